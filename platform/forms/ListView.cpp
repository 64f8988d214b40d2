/*
 * Keeps the rows of a list view and the state shown for them. The list owns its items in one
 * vector, in display order, while the key map and the item being edited are plain pointers into it
 * and must be dropped together with their item. Changes made by code go through setters that sort
 * again where needed and then announce an aspect for redrawing. The User methods apply what
 * happened on screen and run the program's handlers, which may change the list themselves, so
 * label editing tests membership again after a handler returns.
 */
#include "platform/forms/ListView.h"

#include <algorithm>
#include <stdexcept>

#include "platform/forms/Form.h"

namespace forms {

// ---- ListItem ----

int ListItem::Index() const
{
    // An item stores no position, so inserting, removing and sorting need no renumbering; the
    // price is a search through the list. An item that is not in the list gives 0.
    const auto& items = list_->items_;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == this)
            return int(i) + 1;
    return 0;
}

void ListItem::SetText(const std::string& text)
{
    if (text_ == text)
        return;
    text_ = text;
    // SortKey and SortOrder are plain fields: changing them moves nothing until the next Sort,
    // which this call may be.
    if (list_->sorted_)
        list_->Sort();
    list_->ItemsChanged();
}

std::string ListItem::SubItems(int index) const
{
    if (index < 1)
        throw std::out_of_range("Indice hors limites");
    // Sub-item k is stored at k - 1. One that was never set reads as empty: with two stored,
    // SubItems(3) gives "" and does not throw.
    return size_t(index) <= subItems_.size() ? subItems_[size_t(index - 1)] : std::string();
}

void ListItem::SetSubItems(int index, const std::string& text)
{
    if (index < 1)
        throw std::out_of_range("Indice hors limites");
    // Setting sub-item 3 of an item that has none creates three entries, the first two empty.
    if (subItems_.size() < size_t(index))
        subItems_.resize(size_t(index));
    subItems_[size_t(index - 1)] = text;
    // The order can depend on this text only when its column is the sort key.
    if (list_->sorted_ && list_->SortKey == index)
        list_->Sort();
    list_->ItemsChanged();
}

void ListItem::SetIcon(const std::string& key)
{
    // The comma joins both actions into one statement, so the notification too depends on the
    // test.
    if (icon_ != key)
        icon_ = key, list_->ItemsChanged();
}

void ListItem::SetSmallIcon(const std::string& key)
{
    if (smallIcon_ != key)
        smallIcon_ = key, list_->ItemsChanged();
}

void ListItem::SetChecked(bool checked)
{
    if (checked_ != checked)
        checked_ = checked, list_->Changed(Aspect::Selection);
}

void ListItem::SetGhosted(bool ghosted)
{
    if (ghosted_ != ghosted)
        ghosted_ = ghosted, list_->ItemsChanged();
}

void ListItem::SetSelected(bool selected)
{
    if (selected_ == selected)
        return;
    // In single selection the others are cleared before this one is set. Deselecting skips the
    // loop and leaves the other items alone.
    if (selected && !list_->multiSelect_)
        for (auto& i : list_->items_)
            i->selected_ = false;
    selected_ = selected;
    list_->Changed(Aspect::Selection);
}

void ListItem::SetForeColor(Color c)
{
    if (foreColor_ != c)
        foreColor_ = c, list_->ItemsChanged();
}

void ListItem::SetBold(bool bold)
{
    if (bold_ != bold)
        bold_ = bold, list_->ItemsChanged();
}

void ListItem::EnsureVisible()
{
    int row = Index() - 1;
    if (row < list_->firstRow_)
        list_->firstRow_ = row;
    list_->Changed(Aspect::Selection);
}

// ---- ListView ----

ListView::ListView(Form& form, std::string name) : Control(form, std::move(name), Kind::ListView)
{
    SetBackColor(platform::vbWindowBackground);
}

ListView::~ListView() = default;

ListItem& ListView::Add(int index, const std::string& key, const std::string& text,
                        const std::string& icon, const std::string& smallIcon)
{
    // Both checks come before anything is created, so a throw leaves the list unchanged. Items
    // without a key are not entered in keys_, so any number of them may exist.
    if (!key.empty() && keys_.count(key))
        throw std::invalid_argument("La clé n'est pas unique dans la collection : " + key);
    // With three items, 1 to 4 are accepted; 4 appends, just as 0 does.
    if (index < 0 || index > Count() + 1)
        throw std::out_of_range("Indice hors limites");
    // The constructor is private and open to ListView as a friend, so std::make_unique could not
    // call it.
    auto owned = std::unique_ptr<ListItem>(new ListItem(*this, key, text));
    // This address stays valid when the vector grows or is sorted, since only the owning pointers
    // move. keys_ and editing_ rely on that.
    ListItem* item = owned.get();
    item->icon_ = icon;
    item->smallIcon_ = smallIcon;
    size_t at = index == 0 ? items_.size() : size_t(index - 1);
    items_.insert(items_.begin() + std::ptrdiff_t(at), std::move(owned));
    if (!key.empty())
        keys_[key] = item;
    // In a sorted list the text decides the place, whatever index was asked for.
    if (sorted_)
        Sort();
    ItemsChanged();
    return *item;
}

void ListView::Remove(int index)
{
    ListItem& item = Item(index);
    if (editing_ == &item)
        editing_ = nullptr;
    // The key must go first: erasing from items_ destroys the item, and item then refers to
    // nothing.
    if (!item.key_.empty())
        keys_.erase(item.key_);
    items_.erase(items_.begin() + (index - 1));
    ItemsChanged();
}

void ListView::Remove(const std::string& key)
{
    Remove(Item(key).Index());
}

void ListView::Clear()
{
    items_.clear();
    keys_.clear();
    editing_ = nullptr;
    firstRow_ = 0;
    ItemsChanged();
}

ListItem* ListView::Find(const std::string& key) const
{
    auto it = keys_.find(key);
    return it == keys_.end() ? nullptr : it->second;
}

ListItem& ListView::Item(int index) const
{
    if (index < 1 || index > Count())
        throw std::out_of_range("Indice hors limites");
    return *items_[size_t(index - 1)];
}

ListItem& ListView::Item(const std::string& key) const
{
    if (ListItem* i = Find(key))
        return *i;
    throw std::out_of_range("L'élément est introuvable : " + key);
}

bool ListView::Contains(const ListItem* item) const
{
    return std::any_of(items_.begin(), items_.end(),
                       [item](const auto& i) { return i.get() == item; });
}

ListItem* ListView::FindItem(const std::string& text, bool whole) const
{
    // A prefix search with an empty text matches the first item. Case counts in both kinds of
    // search.
    for (const auto& i : items_)
        if (whole ? i->text_ == text : i->text_.compare(0, text.size(), text) == 0)
            return i.get();
    return nullptr;
}

ColumnHeader& ListView::AddColumn(const std::string& text, double width, int alignment,
                                  const std::string& key)
{
    columns_.push_back(ColumnHeader{text, width, alignment, key, int(columns_.size()) + 1});
    Changed(Aspect::Style);
    // The reference points into the vector, so the next AddColumn may invalidate it.
    return columns_.back();
}

void ListView::ClearColumns()
{
    columns_.clear();
    Changed(Aspect::Style);
}

void ListView::SetView(int view)
{
    Set(view_, view, Aspect::Style);
}

void ListView::SetMultiSelect(bool multi)
{
    if (!Set(multiSelect_, multi, Aspect::Style) || multi)
        return;
    // One selected item at most from now on: the first.
    bool seen = false;
    // With items 2, 4 and 5 selected, only 2 stays selected.
    for (auto& i : items_) {
        if (i->selected_ && seen)
            i->selected_ = false;
        seen = seen || i->selected_;
    }
    Changed(Aspect::Selection);
}

void ListView::SetCheckboxes(bool on)
{
    Set(checkboxes_, on, Aspect::Style);
}

void ListView::SetSorted(bool sorted)
{
    if (Set(sorted_, sorted, Aspect::Items) && sorted) {
        Sort();
        ItemsChanged();
    }
}

void ListView::Sort()
{
    int key = SortKey;
    bool down = SortOrder == lvwDescending;
    // Items with equal texts keep their present order. Texts compare character by character, not
    // as numbers: "10" comes before "9".
    std::stable_sort(items_.begin(), items_.end(), [key, down](const auto& a, const auto& b) {
        std::string ta = key == 0 ? a->text_ : a->SubItems(key);
        std::string tb = key == 0 ? b->text_ : b->SubItems(key);
        // Descending swaps the operands instead of negating the result, because equal texts must
        // compare false both ways for the sort to be valid.
        return down ? tb < ta : ta < tb;
    });
}

ListItem* ListView::SelectedItem() const
{
    for (const auto& i : items_)
        if (i->selected_)
            return i.get();
    return nullptr;
}

void ListView::SetSelectedItem(ListItem* item)
{
    // An item of another list leaves the selection as it is, whereas nullptr clears it.
    if (item && !Contains(item))
        return;
    for (auto& i : items_)
        i->selected_ = i.get() == item;
    Changed(Aspect::Selection);
}

int ListView::SelCount() const
{
    return int(
        std::count_if(items_.begin(), items_.end(), [](const auto& i) { return i->selected_; }));
}

double ListView::RowHeight() const
{
    double px = form().env().TwipsPerPixelY();
    // The margin of four pixels is converted to twips: at 15 twips per pixel it adds 60.
    return form().env().metrics().TextHeight(GetFont()) + 4 * px;
}

ListItem* ListView::HitTest(double, double y) const
{
    // Only the rows of the list and report views have a layout the model knows.
    if (view_ != lvwReport && view_ != lvwList && view_ != lvwSmallIcon)
        return nullptr;
    // Visible column headers take up one row height above the first item.
    double top = view_ == lvwReport && !HideColumnHeaders ? RowHeight() : 0;
    if (y < top)
        return nullptr;
    // With rows of 240 twips, headers shown and firstRow_ 3, y = 500 gives (500 - 240) / 240 = 1,
    // plus 3: items_[4]. The test above keeps a negative value out of the unsigned conversion.
    size_t row = size_t((y - top) / RowHeight()) + size_t(std::max(0, firstRow_));
    return row < items_.size() ? items_[row].get() : nullptr;
}

void ListView::StartLabelEdit()
{
    // An edit started by code takes the user's path, so BeforeLabelEdit can refuse it too.
    if (ListItem* item = SelectedItem(); item && UserBeginLabelEdit(*item))
        Changed(Aspect::Text);
}

bool ListView::UserBeginLabelEdit(ListItem& item)
{
    if (!Enabled() || !Contains(&item))
        return false;
    int cancel = 0;
    if (BeforeLabelEdit)
        BeforeLabelEdit(cancel);
    // The handler may have removed the item. Contains compares addresses without reading through
    // the pointer, so it can be asked even then.
    if (cancel != 0 || !Contains(&item))
        return false;
    editing_ = &item;
    return true;
}

void ListView::UserEndLabelEdit(const std::string& text)
{
    ListItem* item = editing_;
    // Cleared before the handler runs, so Editing() is already nullptr there and a second end of
    // the same edit does nothing.
    editing_ = nullptr;
    if (!item)
        return;
    int cancel = 0;
    // A copy, because the handler may replace the text before it is stored.
    std::string newString = text;
    if (AfterLabelEdit)
        AfterLabelEdit(cancel, newString);
    // The handler may have removed the item or cleared the list.
    if (Contains(item) && cancel == 0)
        item->SetText(newString);
    else
        ItemsChanged();
}

void ListView::UserCancelLabelEdit()
{
    editing_ = nullptr;
    ItemsChanged();
}

void ListView::UserClickItem(ListItem& item, int shift)
{
    if (!Enabled() || !Contains(&item))
        return;
    if (multiSelect_ && (shift & vbCtrlMask))
        item.selected_ = !item.selected_;
    else
        for (auto& i : items_)
            i->selected_ = i.get() == &item;
    // The selection is final before ItemClick runs, so the handler can read it.
    Changed(Aspect::Selection);
    if (ItemClick)
        ItemClick(item);
}

void ListView::UserItemClick(ListItem& item)
{
    if (Enabled() && Contains(&item) && ItemClick)
        ItemClick(item);
}

void ListView::UserCheck(ListItem& item, bool checked)
{
    // A box already in this state raises no ItemCheck.
    if (!Enabled() || !Contains(&item) || item.checked_ == checked)
        return;
    item.checked_ = checked;
    if (ItemCheck)
        ItemCheck(item);
}

void ListView::UserClickColumn(int index)
{
    if (Enabled() && index >= 1 && index <= ColumnCount() && ColumnClick)
        ColumnClick(Column(index));
}

void ListView::UserSelect(const std::vector<ListItem*>& selected)
{
    if (!Enabled())
        return;
    // Walking the list's own items means that pointers in selected that belong to no item here are
    // ignored.
    for (auto& i : items_)
        i->selected_ = std::find(selected.begin(), selected.end(), i.get()) != selected.end();
    // A single selection keeps just the first selected item in display order.
    if (!multiSelect_) {
        bool seen = false;
        for (auto& i : items_) {
            if (i->selected_ && seen)
                i->selected_ = false;
            seen = seen || i->selected_;
        }
    }
}

void ListView::UserStartDrag()
{
    int effect = 0;
    if (Enabled() && SelectedItem() && StartDrag)
        StartDrag(effect);
}

} // namespace forms
