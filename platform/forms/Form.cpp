/*
 * Drives a window through its life and reports its changes to the observer while it is loaded.
 * Load registers the form with the environment, starts the timers and runs Form_Load; Show loads
 * if needed, then activates; Unload asks the handlers and, if none cancels, FinishUnload takes the
 * form out again. Setters store the new value before they report it. UserResize, UserMove and
 * UserWindowState store what the screen already shows and send nothing back. Handlers can unload
 * the form, so loaded_ is tested again after some of them.
 */
#include "platform/forms/Form.h"

#include <algorithm>

#include "platform/forms/Controls.h"

namespace forms {

Form::Form(Environment& env, std::string name, FormKind kind)
    : env_(&env), name_(std::move(name)), kind_(kind)
{
    // The inner size is the outer one less the frame: 4800 - 120 = 4680 wide and 3600 - 465 = 3135
    // high with the default frame.
    scaleWidth_ = width_ - env.FrameWidth;
    scaleHeight_ = height_ - env.FrameHeight;
    if (kind == FormKind::MdiParent)
        backColor_ = platform::vbApplicationWorkspace;  // the MDI area, as on the platform
    BackgroundIs(backColor_);
    SizeChanged();
}

Form::~Form()
{
    // Covers a form destroyed while still loaded. Neither Form_Unload nor Unloaded runs on this
    // path; the observer and the environment only drop their references.
    if (loaded_) {
        loaded_ = false;
        visible_ = false;
        if (env_->observer())
            env_->observer()->FormUnloaded(*this);
        env_->Unregister(*this);
    }
}

void Form::Changed(Aspect what)
{
    // Changes made before Load, such as those in a window's constructor, are stored without a
    // report.
    if (loaded_ && env_->observer())
        env_->observer()->FormChanged(*this, what);
}

void Form::ControlChanged(Control& control, Aspect what)
{
    if (loaded_ && env_->observer())
        env_->observer()->ControlChanged(control, what);
}

void Form::MenuChanged(Menu& menu, Aspect what)
{
    if (loaded_ && env_->observer())
        env_->observer()->MenuChanged(*this, menu, what);
}

void Form::Register(Control& control)
{
    controls_.push_back(&control);
    control.z_ = NextZ();
}

void Form::Unregister(Control& control)
{
    std::erase(controls_, &control);
    if (activeControl_ == &control)
        activeControl_ = nullptr;
    // The environment may hold the control as the focused one, even when it is no longer this
    // form's active control.
    env_->ForgetControl(control);
    if (loaded_ && env_->observer())
        env_->observer()->ControlUnloaded(control);
}

Control* Form::FindControl(const std::string& name, int index) const
{
    for (Control* c : controls_)
        if (c->Name() == name && c->Index() == index)
            return c;
    return nullptr;
}

Menu& Form::AddMenu(const std::string& name, const std::string& caption)
{
    // Each menu is allocated on its own, so the reference returned stays valid when menus_ grows.
    menus_.push_back(std::make_unique<Menu>(*this, nullptr, name, caption));
    if (loaded_ && env_->observer())
        env_->observer()->MenusRebuilt(*this);
    return *menus_.back();
}

Menu* Form::FindMenu(const std::string& name, int index) const
{
    for (auto& m : menus_)
        if (Menu* found = m->Find(name, index))
            return found;
    return nullptr;
}

CommandButton* Form::DefaultButton() const
{
    // The first marked button in creation order wins. The kind is tested before the cast, as
    // controls_ mixes all sorts of controls.
    for (Control* c : controls_)
        if (c->kind() == Kind::CommandButton && static_cast<CommandButton*>(c)->Default)
            return static_cast<CommandButton*>(c);
    return nullptr;
}

CommandButton* Form::CancelButton() const
{
    for (Control* c : controls_)
        if (c->kind() == Kind::CommandButton && static_cast<CommandButton*>(c)->Cancel)
            return static_cast<CommandButton*>(c);
    return nullptr;
}

void Form::SetCaption(const std::string& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    Changed(Aspect::Caption);
}

void Form::Move(double left, double top, double width, double height)
{
    width = std::max(0.0, width);
    height = std::max(0.0, height);
    bool resized = width != width_ || height != height_;
    if (!resized && left == left_ && top == top_)
        return;
    // The inner size grows by as much as the outer one, which keeps the frame's thickness: from
    // 4800 to 6000 wide, 4680 becomes 5880. This must come before width_ and height_ are
    // overwritten.
    scaleWidth_ = std::max(0.0, scaleWidth_ + width - width_);
    scaleHeight_ = std::max(0.0, scaleHeight_ + height - height_);
    SizeChanged();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed(Aspect::Geometry);
    // A move that keeps the size reports Geometry but runs no Form_Resize.
    if (resized && loaded_)
        Form_Resize();
}

void Form::SetWindowState(int state)
{
    if (windowState_ == state)
        return;
    windowState_ = state;
    Changed(Aspect::WindowState);
}

void Form::SetEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    Changed(Aspect::Enabled);
}

void Form::SetMouseIcon(const platform::Picture& picture)
{
    mouseIcon_ = picture;
    Changed(Aspect::MousePointer);
}

void Form::SetMousePointer(int pointer)
{
    if (mousePointer_ == pointer)
        return;
    mousePointer_ = pointer;
    Changed(Aspect::MousePointer);
}

void Form::SetPicture(const platform::Picture& picture)
{
    picture_ = picture;
    Changed(Aspect::Picture);
}

void Form::SetBackColor(Color c)
{
    if (backColor_ == c)
        return;
    backColor_ = c;
    Changed(Aspect::Colors);
}

void Form::SetForeColor(Color c)
{
    if (foreColor_ == c)
        return;
    foreColor_ = c;
    Changed(Aspect::Colors);
}

void Form::SetFont(const Font& font)
{
    if (font_ == font)
        return;
    font_ = font;
    Changed(Aspect::Font);
}

void Form::StartTimers()
{
    // Works on a copy, so the loop holds even if controls_ changes during an update.
    for (Control* c : std::vector<Control*>(controls_))
        if (c->kind() == Kind::Timer)
            static_cast<Timer*>(c)->Update();
}

void Form::StopTimers()
{
    StartTimers();  // Update stops every timer of a form that is no longer loaded
}

void Form::Load()
{
    if (loaded_)
        return;
    // Set before anything else, so a Load or Show called from Form_Load does not load twice, and
    // what Form_Load changes is reported.
    loaded_ = true;
    env_->Register(*this);
    if (env_->observer())
        env_->observer()->FormLoaded(*this);
    StartTimers();
    Form_Load();
}

void Form::Show(int modal, Form* owner)
{
    Load();
    if (!loaded_)
        return;  // Form_Load unloaded it
    // Without an owner given, the one from an earlier Show is kept.
    if (owner)
        owner_ = owner;
    if (modal == vbModal) {
        modal_ = true;
        visible_ = true;
        Changed(Aspect::Visible);
        // Pushed before activation, so an action given to WhenNoModal by the handlers below
        // already has to wait.
        env_->PushModal(*this);
        env_->Activate(this, true);
        Control* first = activeControl_;
        if (first && first->CanFocus())
            env_->SetFocusInternal(first, true);
        try {
            env_->RunModal(*this);
        } catch (...) {
            // Without this, ModalActive would stay true after the exception and the waiting
            // actions would never run.
            env_->PopModal(*this);
            modal_ = false;
            throw;
        }
        // Cleared before PopModal, which may run waiting actions at once: they must find the form
        // no longer modal.
        modal_ = false;
        env_->PopModal(*this);
        return;
    }
    // Showing a form that is already visible only activates it again; its focus is left alone.
    bool wasVisible = visible_;
    visible_ = true;
    if (!wasVisible)
        Changed(Aspect::Visible);
    if (IsMdiChild())
        env_->ChildShown(*this);
    else
        env_->Activate(this, true);
    if (!wasVisible && activeControl_ && activeControl_->CanFocus())
        env_->SetFocusInternal(activeControl_, true);
}

void Form::Hide()
{
    if (!visible_)
        return;
    // The form stays loaded and registered, so the next Show does not run Form_Load again.
    visible_ = false;
    Changed(Aspect::Visible);
}

void Form::SetFocus()
{
    if (loaded_ && visible_)
        env_->Activate(this, true);
}

void Form::Refresh()
{
    Changed(Aspect::Refresh);
}

void Form::ZOrder(int position)
{
    if (position == 0 && loaded_)
        env_->Activate(this, true);
}

void Form::Arrange(int how)
{
    if (loaded_ && env_->observer())
        env_->observer()->Arrange(*this, how);
}

void Form::PopupMenu(Menu& menu)
{
    if (!loaded_)
        return;
    // Opening it is its Click: the window updates the items there.
    if (menu.Click)
        menu.Click();
    std::vector<std::pair<std::string, int>> shown;  // name and index, to find it again
    std::vector<platform::PopupItem> items;
    for (auto& item : menu.Items()) {
        if (!item->Visible())
            continue;
        // shown and items grow together, so one index serves both. With three items and the second
        // hidden, a choice of 1 means the third.
        shown.emplace_back(item->Name(), item->Index());
        items.push_back({item->Name(), item->Caption(), item->Enabled(), item->Checked(),
                         item->IsSeparator()});
    }
    if (items.empty())
        return;
    int chosen = env_->ui().PopupMenu(items);
    // A negative answer, an index out of range or a separator chooses nothing, and neither does a
    // form unloaded while the menu was up.
    if (chosen < 0 || size_t(chosen) >= shown.size() || items[size_t(chosen)].Separator ||
        !loaded_)
        return;
    // While the menu was up the window may have rebuilt its menus: the item is found again.
    auto& [name, index] = shown[size_t(chosen)];
    if (Menu* item = FindMenu(name, index))
        item->UserChoose();
}

std::vector<Form*> Form::MdiChildren() const
{
    std::vector<Form*> children;
    if (!IsMdiForm())
        return children;
    for (Form* f : env_->Forms())
        if (f->IsMdiChild())
            children.push_back(f);
    return children;
}

bool Form::Unload(int mode)
{
    // Unloading a form that is not loaded counts as done. The unloading_ test stops a handler that
    // calls Unload on its own form from starting over.
    if (!loaded_ || unloading_)
        return true;
    unloading_ = true;
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    // The children come between the parent's two events. If one refuses, the parent's Form_Unload
    // does not run.
    if (cancel == 0 && IsMdiForm() && !UnloadMdiChildren(vbFormMDIForm))
        cancel = 1;
    if (cancel == 0)
        Form_Unload(cancel);
    // Cleared before the result is looked at, so a refused unload can be tried again.
    unloading_ = false;
    if (cancel != 0)
        return false;
    FinishUnload();
    return true;
}

// Every child is asked first; only when all agree are they unloaded.
bool Form::UnloadMdiChildren(int mode)
{
    std::vector<Form*> children = MdiChildren();
    for (Form* child : children) {
        int cancel = 0;
        child->unloading_ = true;
        child->Form_QueryUnload(cancel, mode);
        child->unloading_ = false;
        if (cancel != 0)
            return false;
    }
    // The list is fetched again, since the handlers of the first pass may have loaded or unloaded
    // children.
    for (Form* child : MdiChildren()) {
        int cancel = 0;
        child->unloading_ = true;
        child->Form_Unload(cancel);
        child->unloading_ = false;
        // A refusal here comes after earlier children have gone: if the second of three cancels,
        // the first stays unloaded and the other two remain.
        if (cancel != 0)
            return false;
        child->FinishUnload();
    }
    return true;
}

void Form::FinishUnload()
{
    // Both flags fall first: StopTimers relies on loaded_ being false, and Unregister may run
    // another child's handlers, which must see this form as gone.
    loaded_ = false;
    visible_ = false;
    StopTimers();
    if (env_->observer())
        env_->observer()->FormUnloaded(*this);
    env_->Unregister(*this);
    // Last, because the owner may discard the form in this callback.
    if (Unloaded)
        Unloaded();
}

void Form::UserResize(double width, double height, double innerWidth, double innerHeight)
{
    // A change of the inner size alone counts too: with the same outer size, an inner height going
    // from 3135 to 2800 still runs Form_Resize.
    bool resized = width != width_ || height != height_ || innerWidth != scaleWidth_ ||
                   innerHeight != scaleHeight_;
    width_ = width;
    height_ = height;
    scaleWidth_ = innerWidth;
    scaleHeight_ = innerHeight;
    SizeChanged();
    if (resized && loaded_)
        Form_Resize();
}

void Form::UserMove(double left, double top)
{
    left_ = left;
    top_ = top;
}

void Form::UserWindowState(int state)
{
    windowState_ = state;
}

bool Form::UserClose()
{
    return Unload(vbFormControlMenu);
}

void Form::UserKeyDown(int keyCode, int shift)
{
    // The handler receives this method's own copy by reference, so a key code it changes does not
    // reach the caller.
    Form_KeyDown(keyCode, shift);
}

namespace {

// Searches depth first, in menu order, and returns the first match. Only an item without items of
// its own can match; for a menu that has some, the search goes on inside it.
Menu* ItemDuRaccourci(const std::vector<std::unique_ptr<Menu>>& items, int keyCode, int shift)
{
    for (const auto& m : items) {
        if (m->Items().empty() && m->HasShortcut(keyCode, shift))
            return m.get();
        if (Menu* trouve = ItemDuRaccourci(m->Items(), keyCode, shift))
            return trouve;
    }
    return nullptr;
}

} // namespace

bool Form::HasShortcut(int keyCode, int shift) const
{
    return ItemDuRaccourci(menus_, keyCode, shift) != nullptr;
}

bool Form::UserShortcut(int keyCode, int shift)
{
    Menu* item = ItemDuRaccourci(menus_, keyCode, shift);
    if (!item)
        return false;
    // The top menu's Click runs before the enabled test because it may enable or disable the
    // items. For an item in a submenu, only the topmost menu's Click runs, not the one between.
    Menu* haut = item;
    while (haut->Parent())
        haut = haut->Parent();
    // When the item is itself a top-level menu, this test keeps its Click from running twice.
    if (haut != item && haut->Click)
        haut->Click();
    // A hidden menu keeps its shortcuts, as the sequence windows' Informations menu does.
    for (Menu* m = item; m; m = m->Parent())
        if (!m->Enabled())
            return false;
    if (item->Click)
        item->Click();
    // An enabled item takes the key even when it has no Click handler.
    return true;
}

void Form::UserKeyPress(int keyAscii)
{
    // As in UserKeyDown, what the handler writes to keyAscii stays in this call.
    Form_KeyPress(keyAscii);
}

void Form::UserClick()
{
    Form_Click();
}

void Form::UserDblClick()
{
    Form_DblClick();
}

void Form::UserMouseDown(int button, int shift, double x, double y)
{
    Form_MouseDown(button, shift, x, y);
}

void Form::UserMouseMove(int button, int shift, double x, double y)
{
    Form_MouseMove(button, shift, x, y);
}

void Form::UserMouseUp(int button, int shift, double x, double y)
{
    Form_MouseUp(button, shift, x, y);
}

} // namespace forms
