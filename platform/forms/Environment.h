#pragma once
// The runtime of the forms: the loaded forms, the MDI parent and its active child, the focus,
// the modal stack, and the one observer (the renderer) that mirrors them on screen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/TextMetrics.h"
#include "platform/Ui.h"

namespace forms {

class Form;
class Control;
class Menu;

// What changed, so that the renderer need not mirror everything each time.
enum class Aspect {
    Geometry, Visible, Enabled, Caption, Text, Value, Font, Colors, ToolTip, Picture, Items,
    Selection, Range, Drawing, ZOrder, Style, Checked, Shortcut, MousePointer, WindowState,
    Buttons, Refresh
};

// The renderer. Every call comes after the model's state has changed.
class Observer {
public:
    virtual ~Observer() = default;
    virtual void FormLoaded(Form&) {}
    virtual void FormUnloaded(Form&) {}
    virtual void FormChanged(Form&, Aspect) {}
    virtual void FormActivated(Form&) {}  // the model made it the active window
    virtual void ControlLoaded(Control&) {}
    virtual void ControlUnloaded(Control&) {}
    virtual void ControlChanged(Control&, Aspect) {}
    virtual void MenuChanged(Form&, Menu&, Aspect) {}
    virtual void MenusRebuilt(Form&) {}
    virtual void FocusSet(Control&) {}  // the model moved the focus: move it, raise nothing
    virtual void Arrange(Form& mdiForm, int how) {}
};

// Runs a modal form until it hides or unloads (a nested event loop in the program, the test's
// script in a test) and lets long loops yield.
class EventLoop {
public:
    virtual ~EventLoop() = default;
    virtual void RunModal(Form& form) = 0;
    virtual void DoEvents() {}
};

class Environment;

// The Ui the program is handed (Environment::ui()): the same boxes and dialogs, each one known
// to the environment while it is up.
class WatchedUi : public platform::Ui {
public:
    WatchedUi(platform::Ui& ui, Environment& env) : ui_(ui), env_(env) {}
    int MsgBox(const std::string& prompt, int flags = platform::vbOKOnly,
               const std::string& title = "") override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText = "") override;
    std::optional<platform::FileDialogResult> ShowOpen(const platform::FileDialogOptions&) override;
    std::optional<platform::FileDialogResult> ShowSave(const platform::FileDialogOptions&) override;
    std::optional<platform::Color> ShowColor(platform::Color initial) override;
    bool ShowPrinter(platform::PrinterSettings&) override;
    void SetBusy(bool busy) override { ui_.SetBusy(busy); }
    void Beep() override { ui_.Beep(); }
    char DecimalSeparator() override { return ui_.DecimalSeparator(); }
    platform::ScreenInfo Screen() override { return ui_.Screen(); }
    int PopupMenu(const std::vector<platform::PopupItem>& items) override;

private:
    platform::Ui& ui_;
    Environment& env_;
};

class Environment {
public:
    Environment(platform::Clock& clock, platform::TextMetrics& metrics, platform::Ui& ui,
                platform::FileSystem& fs);
    ~Environment();
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    void SetObserver(Observer* observer) { observer_ = observer; }
    Observer* observer() const { return observer_; }
    void SetEventLoop(EventLoop* loop) { loop_ = loop; }

    platform::Clock& clock() { return clock_; }
    platform::TextMetrics& metrics() { return metrics_; }
    platform::Ui& ui() { return watched_; } // the boxes shown through it hold back WhenNoModal
    platform::FileSystem& fs() { return fs_; }

    // Loaded forms, in load order.
    const std::vector<Form*>& Forms() const { return forms_; }
    Form* MdiForm() const { return mdiForm_; }
    Form* ActiveForm() const { return activeChild_; }     // the MDI parent's active child
    Form* ActiveWindow() const { return activeWindow_; }  // the top-level window in front
    Control* FocusedControl() const { return focused_; }

    // The user (through the renderer) activated a form or an MDI child: Deactivate, Activate.
    void UserActivate(Form& form);
    // The user's click or Tab put the focus on a control: LostFocus, GotFocus, nothing echoed.
    void UserFocus(Control& control);

    // Modal forms.
    bool ModalActive() const { return !modal_.empty(); }
    Form* TopModal() const { return modal_.empty() ? nullptr : modal_.back(); }
    // Runs now when no modal form, no box of ui() and no earlier action given here is up, else
    // when the last of them ends (after a box: back in the event loop), in the order given:
    // requests from the desktop must not reach the program inside a dialog, nor one another.
    void WhenNoModal(std::function<void()> action);
    void DoEvents();

    // A form unloaded while its own handler runs must outlive that handler: owners hand it here
    // and it is destroyed at the next CollectGarbage (the renderer calls it between events).
    void Discard(std::unique_ptr<Form> form);
    void CollectGarbage();

    double TwipsPerPixelX() { return ui_.Screen().TwipsPerPixelX; }
    double TwipsPerPixelY() { return ui_.Screen().TwipsPerPixelY; }

    // Frame of a form's window, for the inner size until the renderer reports the real one.
    double FrameWidth = 120, FrameHeight = 465;

    // --- used by Form and Control ---
    void Register(Form& form);
    void Unregister(Form& form);
    void ChildShown(Form& child);
    void SetFocusInternal(Control* control, bool echo);
    void ForgetControl(Control& control);
    void PushModal(Form& form);
    void PopModal(Form& form);
    void RunModal(Form& form);
    void Activate(Form* form, bool echo);
    void BoxShown() { ++boxes_; }
    void BoxClosed();

private:
    void RunWaiting();

    platform::Clock& clock_;
    platform::TextMetrics& metrics_;
    platform::Ui& ui_;
    platform::FileSystem& fs_;
    Observer* observer_ = nullptr;
    EventLoop* loop_ = nullptr;
    std::vector<Form*> forms_;
    Form* mdiForm_ = nullptr;
    Form* activeChild_ = nullptr;
    Form* activeWindow_ = nullptr;
    Control* focused_ = nullptr;
    std::vector<Form*> modal_;
    std::vector<std::function<void()>> waiting_;
    int boxes_ = 0;
    bool inWaitingAction_ = false;
    int later_ = -1; // the timer that runs them after a box
    WatchedUi watched_{ui_, *this};
    std::vector<std::unique_ptr<Form>> graveyard_;
};

} // namespace forms
