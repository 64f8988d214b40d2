#include "platform/forms/Menu.h"

#include <algorithm>

#include "platform/forms/Form.h"

namespace forms {

Menu::Menu(Form& form, Menu* parent, std::string name, std::string caption, std::string shortcut,
           int index)
    : form_(&form), parent_(parent), name_(std::move(name)), caption_(std::move(caption)),
      shortcut_(std::move(shortcut)), index_(index)
{
}

Menu& Menu::Add(const std::string& name, const std::string& caption, const std::string& shortcut,
                int index)
{
    items_.push_back(std::make_unique<Menu>(*form_, this, name, caption, shortcut, index));
    if (form_->IsLoaded() && form_->env().observer())
        form_->env().observer()->MenusRebuilt(*form_);
    return *items_.back();
}

Menu& Menu::AddSeparator(const std::string& name)
{
    return Add(name, "-");
}

void Menu::Remove(Menu& item)
{
    std::erase_if(items_, [&](const std::unique_ptr<Menu>& m) { return m.get() == &item; });
    if (form_->IsLoaded() && form_->env().observer())
        form_->env().observer()->MenusRebuilt(*form_);
}

Menu* Menu::Find(const std::string& name, int index)
{
    if (name_ == name && index_ == index)
        return this;
    for (auto& item : items_)
        if (Menu* found = item->Find(name, index))
            return found;
    return nullptr;
}

void Menu::Changed(Aspect what)
{
    form_->MenuChanged(*this, what);
}

void Menu::SetCaption(const std::string& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    Changed(Aspect::Caption);
}

void Menu::SetShortcut(const std::string& shortcut)
{
    if (shortcut_ == shortcut)
        return;
    shortcut_ = shortcut;
    Changed(Aspect::Shortcut);
}

void Menu::SetChecked(bool checked)
{
    if (checked_ == checked)
        return;
    checked_ = checked;
    Changed(Aspect::Checked);
}

void Menu::SetEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    Changed(Aspect::Enabled);
}

void Menu::SetVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    Changed(Aspect::Visible);
}

void Menu::UserChoose()
{
    if (enabled_ && visible_ && Click)
        Click();
}

void Menu::UserClick()
{
    for (Menu* m = this; m; m = m->parent_)
        if (!m->enabled_ || !m->visible_)
            return;
    if (Click)
        Click();
}

} // namespace forms
