/*
 * Holds the behaviour shared by the controls of a form: registration, geometry, appearance, focus
 * and user input. Setters store a value and go through Changed, which lets the control itself
 * react before the form is told. Input arrives through the User... methods, which run the handlers
 * a window has attached; for keys the form gets the first look. Focus is only requested here: the
 * form and its environment keep the record of which control has it. The form is used from
 * constructor to destructor, so it must outlive its controls.
 */
#include "platform/forms/Control.h"

#include "platform/forms/Form.h"

namespace forms {

Control::Control(Form& form, std::string name, Kind kind)
    : form_(&form), name_(std::move(name)), kind_(kind)
{
    // The derived part does not exist yet, so a virtual call made during registration reaches
    // Control's own version. Kind and name are already set and can be read.
    form.Register(*this);
}

Control::~Control()
{
    form_->Unregister(*this);
}

void Control::Changed(Aspect what)
{
    OnChanged(what);
    form_->ControlChanged(*this, what);
}

void Control::SetContainer(Control* container)
{
    Set(container_, container, Aspect::Geometry);
}

void Control::Move(double left, double top, double width, double height)
{
    // Negative sizes become 0 before the comparison, so asking for width -5 on a control of width
    // 0 changes nothing and stays silent.
    if (width < 0)
        width = 0;
    if (height < 0)
        height = 0;
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed(Aspect::Geometry);
}

void Control::SetVisible(bool v)
{
    Set(visible_, v, Aspect::Visible);
}

void Control::SetEnabled(bool v)
{
    Set(enabled_, v, Aspect::Enabled);
}

void Control::SetToolTipText(const std::string& text)
{
    Set(toolTip_, text, Aspect::ToolTip);
}

void Control::SetFont(const Font& font)
{
    Set(font_, font, Aspect::Font);
}

void Control::SetFontName(const std::string& name)
{
    Font f = font_;
    f.Name = name;
    SetFont(f);
}

void Control::SetFontSize(double size)
{
    Font f = font_;
    f.Size = size;
    SetFont(f);
}

void Control::SetFontBold(bool bold)
{
    Font f = font_;
    f.Bold = bold;
    SetFont(f);
}

void Control::SetMouseIcon(const platform::Picture& picture)
{
    // Pictures are not compared here, so setting the same icon again still notifies.
    mouseIcon_ = picture;
    Changed(Aspect::MousePointer);
}

void Control::SetForeColor(Color c)
{
    Set(foreColor_, c, Aspect::Colors);
}

void Control::SetBackColor(Color c)
{
    Set(backColor_, c, Aspect::Colors);
}

bool Control::CanFocus() const
{
    switch (kind_) {
    case Kind::Label:
    case Kind::Frame:
    case Kind::Image:
    case Kind::Shape:
    case Kind::LineShape:
    case Kind::Timer:
        return false;
    default:
        break;
    }
    // A control inside a hidden or disabled frame cannot take the focus even if its own flags are
    // set. The walk ends at a null container, so containers must never form a loop.
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_ || !c->enabled_)
            return false;
    return true;
}

void Control::SetFocus()
{
    if (!CanFocus() || !form_->IsLoaded())
        return;
    if (!form_->Visible()) {
        // The focus goes there when the form shows.
        form_->SetActiveControl(this);
        return;
    }
    Environment& env = form_->env();
    // An MDI child that is not the active form is activated first, so that the focus lands in the
    // active window.
    if (form_->IsMdiChild() && env.ActiveForm() != form_)
        env.Activate(form_, true);
    env.SetFocusInternal(this, true);
}

bool Control::HasFocus() const
{
    return form_->env().FocusedControl() == this;
}

void Control::ZOrder(int position)
{
    // Only 0 means front; every other position goes to the back.
    z_ = position == 0 ? form_->NextZ() : form_->BottomZ();
    Changed(Aspect::ZOrder);
}

void Control::Refresh()
{
    Changed(Aspect::Refresh);
}

int Control::UserKeyDown(int keyCode, int shift)
{
    if (form_->KeyPreview)
        form_->Form_KeyDown(keyCode, shift);
    // The handler takes the key by reference, so it may change the returned value; a key already 0
    // never reaches it.
    if (keyCode != 0 && KeyDown)
        KeyDown(keyCode, shift);
    return keyCode;
}

int Control::UserKeyUp(int keyCode, int shift)
{
    if (form_->KeyPreview)
        form_->Form_KeyUp(keyCode, shift);
    if (keyCode != 0 && KeyUp)
        KeyUp(keyCode, shift);
    return keyCode;
}

int Control::UserKeyPress(int keyAscii)
{
    if (form_->KeyPreview)
        form_->Form_KeyPress(keyAscii);
    if (keyAscii != 0 && KeyPress)
        KeyPress(keyAscii);
    return keyAscii;
}

void Control::UserClick()
{
    if (enabled_)
        Fire(Click);
}

void Control::UserDblClick()
{
    if (enabled_)
        Fire(DblClick);
}

void Control::UserMouseDown(int button, int shift, double x, double y)
{
    if (enabled_ && MouseDown)
        MouseDown(button, shift, x, y);
}

void Control::UserMouseMove(int button, int shift, double x, double y)
{
    if (enabled_ && MouseMove)
        MouseMove(button, shift, x, y);
}

void Control::UserMouseUp(int button, int shift, double x, double y)
{
    if (enabled_ && MouseUp)
        MouseUp(button, shift, x, y);
}

// Fields are written directly, without a notification for each. Name, index, tab order, stacking
// and handlers remain the copy's own.
void Control::CopyPropertiesFrom(const Control& source)
{
    container_ = source.container_;
    left_ = source.left_;
    top_ = source.top_;
    width_ = source.width_;
    height_ = source.height_;
    visible_ = source.visible_;
    enabled_ = source.enabled_;
    toolTip_ = source.toolTip_;
    font_ = source.font_;
    foreColor_ = source.foreColor_;
    backColor_ = source.backColor_;
    Tag = source.Tag;
    TabStop = source.TabStop;
    // This one is a Property, so the assignment does notify if the pointer differs.
    MousePointer = source.MousePointer;
    mouseIcon_ = source.mouseIcon_;
}

} // namespace forms
