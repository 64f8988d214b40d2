#pragma once
// The list view: items with a key, a text, sub-items, icons of the image lists, a check box,
// a dimmed (ghosted) look and a colour, in icon, list or report view with column headers.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/forms/Controls.h"

namespace forms {

class ListView;

constexpr int lvwIcon = 0;
constexpr int lvwSmallIcon = 1;
constexpr int lvwList = 2;
constexpr int lvwReport = 3;

constexpr int lvwAutomatic = 0;
constexpr int lvwManual = 1;

constexpr int lvwAscending = 0;
constexpr int lvwDescending = 1;

class ListItem {
public:
    ListItem(const ListItem&) = delete;
    ListItem& operator=(const ListItem&) = delete;

    ListView& list() const { return *list_; }
    const std::string& Key() const { return key_; }
    int Index() const; // from 1, in display order
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    // Sub-items of the report view's later columns, from 1.
    std::string SubItems(int index) const;
    void SetSubItems(int index, const std::string& text);
    const std::string& Icon() const { return icon_; }
    void SetIcon(const std::string& key);
    const std::string& SmallIcon() const { return smallIcon_; }
    void SetSmallIcon(const std::string& key);
    std::string Tag;
    bool Checked() const { return checked_; }
    void SetChecked(bool checked); // code: no ItemCheck
    bool Ghosted() const { return ghosted_; }
    void SetGhosted(bool ghosted);
    bool Selected() const { return selected_; }
    void SetSelected(bool selected);
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color c);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    void EnsureVisible();

private:
    friend class ListView;
    ListItem(ListView& list, std::string key, std::string text)
        : list_(&list), key_(std::move(key)), text_(std::move(text))
    {
    }
    ListView* list_;
    std::string key_, text_, icon_, smallIcon_;
    std::vector<std::string> subItems_;
    bool checked_ = false, ghosted_ = false, selected_ = false, bold_ = false;
    Color foreColor_ = platform::vbWindowText;
};

struct ColumnHeader {
    std::string Text;
    double Width = 1440; // twips
    int Alignment = 0;   // 0 left, 1 right, 2 centre
    std::string Key;
    int Index = 0; // from 1
};

class ListView : public Control, public ItemsReader {
public:
    ListView(Form& form, std::string name);
    ~ListView() override;

    // --- ListItems ---
    // index: from 1, 0 appends. Throws std::invalid_argument when the key is already used.
    ListItem& Add(int index = 0, const std::string& key = "", const std::string& text = "",
                  const std::string& icon = "", const std::string& smallIcon = "");
    void Remove(int index);
    void Remove(const std::string& key);
    void Clear();
    int Count() const { return int(items_.size()); }
    ListItem* Find(const std::string& key) const;
    ListItem& Item(int index) const; // from 1; throws std::out_of_range
    ListItem& Item(const std::string& key) const;
    bool Contains(const ListItem* item) const;
    // The first item whose text starts with (or equals, whole) the text.
    ListItem* FindItem(const std::string& text, bool whole = true) const;

    // --- columns of the report view ---
    ColumnHeader& AddColumn(const std::string& text, double width = 1440, int alignment = 0,
                            const std::string& key = "");
    void ClearColumns();
    int ColumnCount() const { return int(columns_.size()); }
    const ColumnHeader& Column(int index) const { return columns_.at(size_t(index - 1)); }

    int View() const { return view_; }
    void SetView(int view);
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool multi);
    bool Checkboxes() const { return checkboxes_; }
    void SetCheckboxes(bool on);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    int SortKey = 0; // 0 the text, k the k-th sub-item
    int SortOrder = lvwAscending;
    Property<int> LabelEdit{*this, Aspect::Style, lvwAutomatic};
    // 1: a drag with the left button over the selection starts a drag (StartDrag), which no
    // window of the program accepts; 0: none.
    Property<int> OLEDragMode{*this, Aspect::Style, 0};
    bool HideSelection = true;
    bool HideColumnHeaders = false;
    ImageList* Icons = nullptr;
    ImageList* SmallIcons = nullptr;

    ListItem* SelectedItem() const;
    // Selects it alone (or none); code raises no ItemClick.
    void SetSelectedItem(ListItem* item);
    int SelCount() const;

    // Rows of the list and report views; the renderer draws rows at this height.
    double RowHeight() const;
    int FirstVisibleRow() const { return firstRow_; }
    // The item under the point (twips from the control's top left), or nullptr.
    ListItem* HitTest(double x, double y) const;

    void StartLabelEdit();
    ListItem* Editing() const { return editing_; }

    std::function<void(ListItem&item)> ItemClick, ItemCheck;
    std::function<void(const ColumnHeader& column)> ColumnClick;
    std::function<void(int& cancel)> BeforeLabelEdit;
    std::function<void(int& cancel, std::string& newString)> AfterLabelEdit;
    std::function<void(int& effect)> StartDrag;

    // --- ItemsReader (from 0) ---
    int ItemCount() const override { return Count(); }
    std::string ItemText(int i) const override { return Item(i + 1).Text(); }
    bool ItemSelected(int i) const override { return Item(i + 1).Selected(); }

    // --- what the user did ---
    // A click on an item: alone selected (or toggled with Ctrl in a multiple selection), then
    // ItemClick.
    void UserClickItem(ListItem& item, int shift = 0);
    // The screen already selected what the click selects: only ItemClick.
    void UserItemClick(ListItem& item);
    // The user ticked or unticked the item's box: Checked, then ItemCheck.
    void UserCheck(ListItem& item, bool checked);
    void UserClickColumn(int index); // from 1
    // The selection the screen shows after a drag or Shift-click (no ItemClick).
    void UserSelect(const std::vector<ListItem*>& selected);
    bool UserBeginLabelEdit(ListItem& item);
    void UserEndLabelEdit(const std::string& text);
    void UserCancelLabelEdit();
    void UserScrolled(int firstRow) { firstRow_ = firstRow; }
    void UserStartDrag();

    void ItemsChanged() { Changed(Aspect::Items); }

private:
    friend class ListItem;
    void Sort();
    std::vector<std::unique_ptr<ListItem>> items_; // display order
    std::unordered_map<std::string, ListItem*> keys_;
    std::vector<ColumnHeader> columns_;
    int view_ = lvwIcon;
    bool multiSelect_ = false, checkboxes_ = false, sorted_ = false;
    ListItem* editing_ = nullptr;
    int firstRow_ = 0;
};

} // namespace forms
