#pragma once
// The controls of a form, in the words of the Parts (Caption, Value, ListIndex …).
// Geometry is always in twips, relative to the control's container. Every setter tells the
// renderer what changed; value setters fire their handler at once, and only on a real change.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Drawing.h"
#include "platform/forms/Environment.h"

namespace forms {

using platform::Color;
using platform::Font;

class Form;
class Control;

// A property that reads and writes like a plain field and tells the renderer when it changes,
// so that a window may set it at design time or at run time alike.
template <class T> class Property {
public:
    Property(Control& owner, Aspect what, T initial)
        : owner_(&owner), what_(what), value_(std::move(initial)) {}
    Property(const Property&) = delete;
    Property& operator=(const T& value);
    Property& operator=(const Property& other) { return *this = other.value_; }
    operator const T&() const { return value_; }
    const T& get() const { return value_; }

private:
    Control* owner_;
    Aspect what_;
    T value_;
};

enum class Kind {
    Label, TextBox, CheckBox, OptionButton, CommandButton, ComboBox, ListBox, Frame, PictureBox,
    Image, Shape, LineShape, HScrollBar, VScrollBar, UpDown, Timer, RichTextBox, Toolbar,
    DirListBox, DriveListBox, TreeView, ListView, Slider, ImageList, WebBrowser, MediaPlayer
};

class Control {
public:
    Control(Form& form, std::string name, Kind kind);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return kind_; }
    Form& form() const { return *form_; }
    const std::string& Name() const { return name_; }
    int Index() const { return index_; }  // -1 outside a control array
    bool InArray() const { return index_ >= 0; }

    // Frame or picture box holding it; nullptr for the form itself.
    Control* Container() const { return container_; }
    void SetContainer(Control* container);

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double v) { Move(v, top_, width_, height_); }
    void SetTop(double v) { Move(left_, v, width_, height_); }
    virtual void SetWidth(double v) { Move(left_, top_, v, height_); }
    virtual void SetHeight(double v) { Move(left_, top_, width_, v); }
    void Move(double left, double top, double width, double height);
    void Move(double left, double top) { Move(left, top, width_, height_); }

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    const std::string& ToolTipText() const { return toolTip_; }
    void SetToolTipText(const std::string& text);
    // Controls without a tooltip (timers, shapes, lines) refuse it.
    virtual bool HasToolTip() const { return true; }

    std::string Tag;
    int TabIndex = 0;
    bool TabStop = true;
    // The system pointers (vbHourglass …) or vbCustom with MouseIcon.
    Property<int> MousePointer{*this, Aspect::MousePointer, 0};
    const platform::Picture& MouseIcon() const { return mouseIcon_; }
    void SetMouseIcon(const platform::Picture& picture);

    const Font& GetFont() const { return font_; }
    void SetFont(const Font& font);
    void SetFontName(const std::string& name);
    void SetFontSize(double size);
    void SetFontBold(bool bold);
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color c);
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color c);

    // Focus: runs the old control's LostFocus and this one's GotFocus before it returns.
    // Does nothing for a control that is hidden, disabled, or on a hidden form.
    void SetFocus();
    bool HasFocus() const;
    virtual bool CanFocus() const;
    void ZOrder(int position = 0);  // 0 in front, 1 behind
    int64_t ZValue() const { return z_; }
    void Refresh();

    std::function<void()> Click, DblClick, GotFocus, LostFocus;
    std::function<void(int& keyCode, int shift)> KeyDown, KeyUp;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(int button, int shift, double x, double y)> MouseDown, MouseMove, MouseUp;

    // --- what the user did (called by the renderer, and by tests acting as the user) ---
    // Returns the key left after the handlers (0 when cancelled); the form's KeyPreview
    // handlers run first.
    int UserKeyDown(int keyCode, int shift);
    int UserKeyUp(int keyCode, int shift);
    int UserKeyPress(int keyAscii);
    virtual void UserClick();
    void UserDblClick();
    void UserMouseDown(int button, int shift, double x, double y);
    void UserMouseMove(int button, int shift, double x, double y);
    void UserMouseUp(int button, int shift, double x, double y);

    // Control arrays copy element 0; the copy starts hidden, with no handlers.
    virtual void CopyPropertiesFrom(const Control& source);
    void SetIndex(int index) { index_ = index; }

protected:
    template <class T> friend class Property;
    void Changed(Aspect what);
    virtual void OnChanged(Aspect what) {}
    // Sets a property and tells the renderer, only when the value differs.
    template <class T, class U>
    bool Set(T& member, const U& value, Aspect what)
    {
        if (member == value)
            return false;
        member = value;
        Changed(what);
        return true;
    }
    static void Fire(const std::function<void()>& handler)
    {
        if (handler)
            handler();
    }

private:
    friend class Form;
    Form* form_;
    std::string name_;
    Kind kind_;
    int index_ = -1;
    Control* container_ = nullptr;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true, enabled_ = true;
    std::string toolTip_;
    Font font_;
    Color foreColor_ = platform::vbWindowText;
    Color backColor_ = platform::vbButtonFace;
    int64_t z_ = 0;
    platform::Picture mouseIcon_;
};

template <class T> Property<T>& Property<T>::operator=(const T& value)
{
    if (!(value_ == value)) {
        value_ = value;
        owner_->Changed(what_);
    }
    return *this;
}

} // namespace forms
