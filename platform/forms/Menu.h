#pragma once
// A menu item of a form: its caption ("&" marks the access letter), shortcut, check mark,
// enabled and visible states, and its sub-items. A caption "-" is a separator.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Environment.h"

namespace forms {

class Form;

class Menu {
public:
    Menu(Form& form, Menu* parent, std::string name, std::string caption,
         std::string shortcut = "", int index = -1);
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // Adds a sub-item; shortcut as "F11", "Ctrl+I", "Ctrl+Shift+A", "Del".
    Menu& Add(const std::string& name, const std::string& caption,
              const std::string& shortcut = "", int index = -1);
    Menu& AddSeparator(const std::string& name = "");
    void Remove(Menu& item);  // menus loaded at run time (window lists)

    Form& form() const { return *form_; }
    Menu* Parent() const { return parent_; }
    const std::string& Name() const { return name_; }
    int Index() const { return index_; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    const std::string& Shortcut() const { return shortcut_; }
    void SetShortcut(const std::string& shortcut);
    // Whether the shortcut is this key (vbKey… code) with exactly these shift keys.
    bool HasShortcut(int keyCode, int shift) const;
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool IsSeparator() const { return caption_ == "-"; }
    bool WindowList = false;  // lists the MDI children below its items

    const std::vector<std::unique_ptr<Menu>>& Items() const { return items_; }
    Menu* Find(const std::string& name, int index = -1);

    std::function<void()> Click;
    // The user chose it (or pressed its shortcut): a disabled or hidden item does nothing.
    void UserClick();
    // Chosen in a pop-up menu: its parent is usually hidden from the menu bar, so only the
    // item's own state counts.
    void UserChoose();

private:
    void Changed(Aspect what);
    Form* form_;
    Menu* parent_;
    std::string name_;
    std::string caption_;
    std::string shortcut_;
    int index_;
    bool checked_ = false, enabled_ = true, visible_ = true;
    std::vector<std::unique_ptr<Menu>> items_;
};

} // namespace forms
