/*
 * Holds the state the loaded forms share: the active window and MDI child, the focus, the modal
 * stack, the count of open boxes and the actions waiting for them to end. Forms register when they
 * load and unregister when they unload, which clears the pointers kept here. Activation and focus
 * store the new state first, then run the old one's handler, tell the observer when echo is set,
 * and run the new one's handler. A handler may call back in, so the state is tested again before
 * that last step. PopModal and BoxClosed set the waiting actions going.
 */
#include "platform/forms/Environment.h"

#include <algorithm>
#include <stdexcept>

#include "platform/forms/Form.h"

namespace forms {

Environment::Environment(platform::Clock& clock, platform::TextMetrics& metrics, platform::Ui& ui,
                         platform::FileSystem& fs)
    : clock_(clock), metrics_(metrics), ui_(ui), fs_(fs)
{
}

Environment::~Environment()
{
    // The timer's callback captures this, so a pending one must not outlive the environment.
    // later_ is -1 when none is pending.
    if (later_ >= 0)
        clock_.StopTimer(later_);
    // Runs while the members still exist, since a form destroyed still loaded calls Unregister.
    CollectGarbage();
}

void Environment::Register(Form& form)
{
    forms_.push_back(&form);
    if (form.IsMdiForm())
        mdiForm_ = &form;
}

void Environment::Unregister(Form& form)
{
    // The focus and active pointers are cleared without LostFocus or Form_Deactivate: the form is
    // already leaving.
    std::erase(forms_, &form);
    std::erase(modal_, &form);
    if (focused_ && &focused_->form() == &form)
        focused_ = nullptr;
    if (mdiForm_ == &form)
        mdiForm_ = nullptr;
    if (activeWindow_ == &form)
        activeWindow_ = nullptr;
    // The form has left forms_ by now, so the search cannot pick it again. With A, B and C loaded
    // in that order and C unloading, B is activated if visible, else A.
    if (activeChild_ == &form) {
        activeChild_ = nullptr;
        // The platform activates the child in front of the others: the last one loaded.
        for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
            if ((*it)->IsMdiChild() && (*it)->Visible()) {
                Activate(*it, true);
                // Activate runs handlers that may load or unload forms, which would invalidate the
                // iterator, so the loop must end here.
                break;
            }
    }
}

void Environment::ChildShown(Form& child)
{
    Activate(&child, true);
}

void Environment::Activate(Form* form, bool echo)
{
    if (!form || !form->IsLoaded())
        return;
    // The active child is tracked apart from the top-level window: activating a child leaves
    // activeWindow_ as it was.
    if (form->IsMdiChild()) {
        if (activeChild_ == form)
            return;
        Form* old = activeChild_;
        activeChild_ = form;
        if (old && old->IsLoaded())
            old->Form_Deactivate();
        if (echo && observer_)
            observer_->FormActivated(*form);
        // If the old form's handler activated another form, that nested call has already run its
        // Form_Activate, and this one must not follow with a stale one.
        if (activeChild_ == form && form->IsLoaded())
            form->Form_Activate();
        return;
    }
    if (activeWindow_ == form)
        return;
    Form* old = activeWindow_;
    activeWindow_ = form;
    if (old && old->IsLoaded())
        old->Form_Deactivate();
    if (echo && observer_)
        observer_->FormActivated(*form);
    if (activeWindow_ == form && form->IsLoaded())
        form->Form_Activate();
}

void Environment::UserActivate(Form& form)
{
    // The parent goes first, so the MDI window is in front before its child's handlers run.
    // Nothing is echoed, as the screen already shows the change.
    if (form.IsMdiChild() && mdiForm_)
        Activate(mdiForm_, false);
    Activate(&form, false);
}

void Environment::SetFocusInternal(Control* control, bool echo)
{
    if (focused_ == control)
        return;
    Control* old = focused_;
    focused_ = control;
    // The form remembers the control even after the focus leaves it, and Show gives the focus back
    // to it.
    if (control)
        control->form().SetActiveControl(control);
    if (old && old->LostFocus)
        old->LostFocus();
    if (focused_ != control || !control)
        return;  // the old control's handler moved the focus elsewhere
    if (echo && observer_)
        observer_->FocusSet(*control);
    if (control->GotFocus)
        control->GotFocus();
}

void Environment::UserFocus(Control& control)
{
    Form& form = control.form();
    // The child is activated first, so its Form_Activate comes before the control's GotFocus.
    if (form.IsMdiChild() && activeChild_ != &form)
        UserActivate(form);
    SetFocusInternal(&control, false);
}

void Environment::ForgetControl(Control& control)
{
    if (focused_ == &control)
        focused_ = nullptr;
}

void Environment::PushModal(Form& form)
{
    modal_.push_back(&form);
}

void Environment::PopModal(Form& form)
{
    // Erased by value, so it does no harm when Unregister has already removed the form during the
    // modal loop.
    std::erase(modal_, &form);
    RunWaiting();
}

// The action that waited does not run inside the caller of the box, which goes on after the
// answer: it runs once the program is back in its event loop.
void Environment::BoxClosed()
{
    // With two boxes nested, the inner one's end takes boxes_ from 2 to 1 and schedules nothing. A
    // timer already pending serves for later boxes too.
    if (--boxes_ > 0 || waiting_.empty() || later_ >= 0)
        return;
    later_ = clock_.StartTimer(0, [this] {
        // later_ is reset before the actions run, so a box opened by one of them can schedule a
        // new timer.
        clock_.StopTimer(later_);
        later_ = -1;
        RunWaiting();
    });
}

void Environment::WhenNoModal(std::function<void()> action)
{
    waiting_.push_back(std::move(action));
    RunWaiting();
}

void Environment::RunWaiting()
{
    // Tested again before each action. A modal form shown by an action calls back here through
    // PopModal, finds inWaitingAction_ set and returns; the outer loop then goes on.
    while (!ModalActive() && boxes_ == 0 && !inWaitingAction_ && !waiting_.empty()) {
        // Taken off the queue before it runs, because the action may itself add to waiting_.
        auto action = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        // The flag falls at the end of each pass, before the loop tests it again, and also when
        // the action throws.
        struct Pendant {
            bool& drapeau;
            explicit Pendant(bool& d) : drapeau(d) { drapeau = true; }
            ~Pendant() { drapeau = false; }
        } pendant(inWaitingAction_);
        action();
    }
}

namespace {

// Known to the environment from the box's showing to its answer, even when it throws.
struct Boite {
    Environment& env;
    explicit Boite(Environment& e) : env(e) { env.BoxShown(); }
    ~Boite() { env.BoxClosed(); }
};

} // namespace

int WatchedUi::MsgBox(const std::string& prompt, int flags, const std::string& title)
{
    Boite b(env_);
    return ui_.MsgBox(prompt, flags, title);
}

std::optional<std::string> WatchedUi::InputBox(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText)
{
    Boite b(env_);
    return ui_.InputBox(prompt, title, defaultText);
}

std::optional<platform::FileDialogResult>
WatchedUi::ShowOpen(const platform::FileDialogOptions& options)
{
    Boite b(env_);
    return ui_.ShowOpen(options);
}

std::optional<platform::FileDialogResult>
WatchedUi::ShowSave(const platform::FileDialogOptions& options)
{
    Boite b(env_);
    return ui_.ShowSave(options);
}

std::optional<platform::Color> WatchedUi::ShowColor(platform::Color initial)
{
    Boite b(env_);
    return ui_.ShowColor(initial);
}

int WatchedUi::PopupMenu(const std::vector<platform::PopupItem>& items)
{
    Boite b(env_);
    return ui_.PopupMenu(items);
}

bool WatchedUi::ShowPrinter(platform::PrinterSettings& settings)
{
    Boite b(env_);
    return ui_.ShowPrinter(settings);
}

void Environment::RunModal(Form& form)
{
    if (!loop_)
        throw std::logic_error("Aucune boucle d'événements pour la fenêtre modale " + form.Name());
    // Blocks until the form's modal run ends. Form::Show pushes the form before this call and pops
    // it afterwards, also when this throws.
    loop_->RunModal(form);
}

void Environment::DoEvents()
{
    if (loop_)
        loop_->DoEvents();
}

void Environment::Discard(std::unique_ptr<Form> form)
{
    if (form)
        graveyard_.push_back(std::move(form));
}

void Environment::CollectGarbage()
{
    // Destroying a form may discard others, so the batch is moved out first and the loop goes on
    // until nothing new has arrived.
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
}

} // namespace forms
