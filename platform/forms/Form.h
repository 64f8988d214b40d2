#pragma once
// A window: caption, Tag, geometry in twips, state, menus, controls and the form events.
// A window class of the program derives from Form, holds its controls as members and wires
// their handlers in its constructor.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Drawing.h"
#include "platform/forms/Control.h"
#include "platform/forms/Environment.h"
#include "platform/forms/Keys.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Surface.h"

namespace forms {

class CommandButton;

enum class FormKind { Normal, MdiParent, MdiChild };

// Border styles of a form.
constexpr int vbBSNone = 0;
constexpr int vbFixedSingle = 1;
constexpr int vbSizable = 2;
constexpr int vbFixedDialog = 3;

// A form is also a drawing surface, as a picture box is.
class Form : public Surface {
public:
    Form(Environment& env, std::string name, FormKind kind = FormKind::Normal);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Environment& env() const { return *env_; }
    const std::string& Name() const { return name_; }
    FormKind kind() const { return kind_; }
    bool IsMdiChild() const { return kind_ == FormKind::MdiChild; }
    bool IsMdiForm() const { return kind_ == FormKind::MdiParent; }

    std::string Tag;
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double v) { Move(v, top_, width_, height_); }
    void SetTop(double v) { Move(left_, v, width_, height_); }
    void SetWidth(double v) { Move(left_, top_, v, height_); }
    void SetHeight(double v) { Move(left_, top_, width_, v); }
    void Move(double left, double top, double width, double height);
    // The inner size (the client area) is ScaleWidth × ScaleHeight, in twips unless a scale
    // is set.

    int WindowState() const { return windowState_; }
    void SetWindowState(int state);
    bool Visible() const { return visible_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int pointer);
    const platform::Picture& MouseIcon() const { return mouseIcon_; }
    void SetMouseIcon(const platform::Picture& picture);
    const platform::Picture& Picture() const { return picture_; }
    void SetPicture(const platform::Picture& picture);
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color c);
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color c);
    const Font& GetFont() const { return font_; }
    void SetFont(const Font& font);
    int BorderStyle = vbSizable;
    bool ControlBox = true, MinButton = true, MaxButton = true;
    bool KeyPreview = false;
    bool ShowInTaskbar = true;

    // Life cycle. Load runs Form_Load once; Show loads, shows and, when modal, returns only
    // once the form hides or unloads; Unload runs QueryUnload and Unload and returns false when
    // one of them cancelled.
    bool IsLoaded() const { return loaded_; }
    void Load();
    void Show(int modal = vbModeless, Form* owner = nullptr);
    void Hide();
    bool Unload(int mode = vbFormCode);
    bool IsModal() const { return modal_; }
    // Called once the form is unloaded: its owner may then discard it (Environment::Discard).
    std::function<void()> Unloaded;
    Form* Owner() const { return owner_; }
    void SetFocus();  // activates the form
    void Refresh();
    void ZOrder(int position = 0);
    void Arrange(int how);  // MDI parent only
    void PopupMenu(Menu& menu);

    // The MDI parent's child windows, in load order.
    std::vector<Form*> MdiChildren() const;
    Control* ActiveControl() const { return activeControl_; }

    // Controls in creation order; ZValue gives the painting order.
    const std::vector<Control*>& Controls() const { return controls_; }
    Control* FindControl(const std::string& name, int index = -1) const;

    // Top-level menus in order, and lookup by name anywhere in the tree.
    Menu& AddMenu(const std::string& name, const std::string& caption);
    const std::vector<std::unique_ptr<Menu>>& Menus() const { return menus_; }
    Menu* FindMenu(const std::string& name, int index = -1) const;

    // Enter and Escape reach the default and cancel buttons.
    CommandButton* DefaultButton() const;
    CommandButton* CancelButton() const;

    // --- form events ---
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_QueryUnload(int& cancel, int unloadMode) {}
    virtual void Form_Unload(int& cancel) {}
    virtual void Form_Resize() {}
    virtual void Form_Paint() {}
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}
    virtual void Form_GotFocus() {}
    virtual void Form_LostFocus() {}
    virtual void Form_KeyDown(int& keyCode, int shift) {}
    virtual void Form_KeyUp(int& keyCode, int shift) {}
    virtual void Form_KeyPress(int& keyAscii) {}
    virtual void Form_MouseDown(int button, int shift, double x, double y) {}
    virtual void Form_MouseMove(int button, int shift, double x, double y) {}
    virtual void Form_MouseUp(int button, int shift, double x, double y) {}

    // --- what the user did (renderer and tests) ---
    // The window was resized or moved on screen: no echo to the renderer, then Form_Resize.
    void UserResize(double width, double height, double innerWidth, double innerHeight);
    void UserMove(double left, double top);
    void UserWindowState(int state);
    // The close box: Unload with vbFormControlMenu.
    bool UserClose();
    void UserKeyDown(int keyCode, int shift);  // keys that reached the form itself
    // A key pressed in the form, before any control has it: the item whose shortcut it is runs
    // when its menu, brought up to date by its opening handler, enables it (true: the key is
    // taken); otherwise the key goes on to the control. A hidden item keeps its shortcut.
    bool UserShortcut(int keyCode, int shift);
    bool HasShortcut(int keyCode, int shift) const;
    void UserKeyPress(int keyAscii);
    void UserClick();
    void UserDblClick();
    void UserMouseDown(int button, int shift, double x, double y);
    void UserMouseMove(int button, int shift, double x, double y);
    void UserMouseUp(int button, int shift, double x, double y);

    // --- used by Control and Menu ---
    void Register(Control& control);
    void Unregister(Control& control);
    void SetActiveControl(Control* control) { activeControl_ = control; }
    void ControlChanged(Control& control, Aspect what);
    void MenuChanged(Menu& menu, Aspect what);
    int64_t NextZ() { return ++zTop_; }
    int64_t BottomZ() { return --zBottom_; }

protected:
    void Changed(Aspect what);
    double InnerWidth() const override { return scaleWidth_; }
    double InnerHeight() const override { return scaleHeight_; }
    Environment& SurfaceEnv() const override { return *env_; }
    const platform::Font& SurfaceFont() const override { return font_; }
    Color SurfaceForeColor() const override { return foreColor_; }
    Color SurfaceBackColor() const override { return backColor_; }
    void SurfaceChanged() override { Changed(Aspect::Drawing); }

private:
    bool UnloadMdiChildren(int mode);
    void FinishUnload();
    void StartTimers();
    void StopTimers();

    Environment* env_;
    std::string name_;
    FormKind kind_;
    std::string caption_;
    double left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    double scaleWidth_ = 4680, scaleHeight_ = 3135;
    int windowState_ = vbNormal;
    bool visible_ = false, enabled_ = true, loaded_ = false, modal_ = false;
    bool unloading_ = false;
    Form* owner_ = nullptr;
    int mousePointer_ = 0;
    platform::Picture mouseIcon_;
    platform::Picture picture_;
    Color backColor_ = platform::vbButtonFace;
    Color foreColor_ = platform::vbWindowText;
    Font font_;
    Control* activeControl_ = nullptr;
    std::vector<Control*> controls_;
    std::vector<std::unique_ptr<Menu>> menus_;
    int64_t zTop_ = 0, zBottom_ = 0;
    friend class Timer;
};

} // namespace forms
