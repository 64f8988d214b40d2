/*
 * Keeps the menus of a form as a tree in which each item owns its sub-items and points back to its
 * parent and form. Changed properties are passed to the form, while added or removed items make
 * the environment's observer rebuild the menus. Keys are matched against the shortcut text, and a
 * choice by the user ends in the Click handler if the item's state allows it.
 */
#include "platform/forms/Menu.h"

#include <algorithm>
#include <utility>

#include "platform/forms/Form.h"
#include "platform/forms/Keys.h"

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
    // Before the form is loaded, items are added without notice; the observer may also be absent.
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
    // Only direct sub-items are searched. Erasing destroys the item with everything below it, so
    // the caller's reference is dead afterwards.
    std::erase_if(items_, [&](const std::unique_ptr<Menu>& m) { return m.get() == &item; });
    if (form_->IsLoaded() && form_->env().observer())
        form_->env().observer()->MenusRebuilt(*form_);
}

Menu* Menu::Find(const std::string& name, int index)
{
    // The search tests the item itself, then goes depth first; name and index must both match.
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

bool Menu::HasShortcut(int keyCode, int shift) const
{
    if (shortcut_.empty() || IsSeparator())
        return false;
    int masque = 0;
    std::string reste = shortcut_;
    // Prefixes are taken off in this order, so a shortcut must name Ctrl, Shift and Alt in that
    // order. "Ctrl+Shift+A" gives masque 2 | 1 = 3 and leaves "A", code 65.
    for (auto [mot, bit] :
         {std::pair{"Ctrl+", vbCtrlMask}, {"Shift+", vbShiftMask}, {"Alt+", vbAltMask}}) {
        size_t n = std::string(mot).size();
        while (reste.compare(0, n, mot) == 0) {
            masque |= bit;
            reste.erase(0, n);
        }
    }
    int code = 0;
    if (reste.size() == 1 &&
        ((reste[0] >= 'A' && reste[0] <= 'Z') || (reste[0] >= '0' && reste[0] <= '9')))
        code = reste[0];
    else if (reste == "Del")
        code = vbKeyDelete;
    else if (reste == "Ins")
        code = vbKeyInsert;
    else if (reste.size() >= 2 && reste[0] == 'F' &&
             reste.find_first_not_of("0123456789", 1) == std::string::npos)
        code = vbKeyF1 + std::stoi(reste.substr(1)) - 1;
    // Text that names no known key leaves code 0 and matches nothing, not even key code 0.
    return code != 0 && code == keyCode && masque == shift;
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
    // One disabled or hidden ancestor is enough to block the click.
    for (Menu* m = this; m; m = m->parent_)
        if (!m->enabled_ || !m->visible_)
            return;
    if (Click)
        Click();
}

} // namespace forms
