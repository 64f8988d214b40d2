#pragma once
// The tree view: nodes with a key unique in the tree, a text, image keys of the tree's image
// list, parent and children in display order, and the collection order (Index, from 1) in which
// they were added.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/forms/Control.h"

namespace forms {

class ImageList;
class TreeView;

// How Add places a node relative to another one.
constexpr int tvwFirst = 0;
constexpr int tvwLast = 1;
constexpr int tvwNext = 2;
constexpr int tvwPrevious = 3;
constexpr int tvwChild = 4;

// Label editing: automatic (a click on the selected node's label starts it) or manual
// (StartLabelEdit only).
constexpr int tvwAutomatic = 0;
constexpr int tvwManual = 1;

class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    TreeView& tree() const { return *tree_; }
    const std::string& Key() const { return key_; }
    // The position in the collection, from 1.
    int Index() const;
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    const std::string& Image() const { return image_; }
    void SetImage(const std::string& key);
    const std::string& SelectedImage() const { return selectedImage_; }
    void SetSelectedImage(const std::string& key);
    const std::string& ExpandedImage() const { return expandedImage_; }
    void SetExpandedImage(const std::string& key);
    std::string Tag;

    Node* Parent() const { return parent_; }
    Node* Child() const { return children_.empty() ? nullptr : children_.front(); }
    int Children() const { return int(children_.size()); }
    const std::vector<Node*>& ChildNodes() const { return children_; }
    Node* FirstSibling() const;
    Node* LastSibling() const;
    Node* Next() const;
    Node* Previous() const;
    Node* Root() const;
    // The texts from the root down, joined by the tree's PathSeparator.
    std::string FullPath() const;

    bool Expanded() const { return expanded_; }
    // Fires the tree's Expand or Collapse.
    void SetExpanded(bool expanded);
    bool Selected() const;
    void SetSelected(bool selected);
    // Sorts its children by text.
    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    // Expands its ancestors.
    void EnsureVisible();

private:
    friend class TreeView;
    Node(TreeView& tree, std::string key, std::string text)
        : tree_(&tree), key_(std::move(key)), text_(std::move(text))
    {
    }
    std::vector<Node*>& Siblings() const;
    TreeView* tree_;
    std::string key_, text_, image_, selectedImage_, expandedImage_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool expanded_ = false;
    bool sorted_ = false;
};

class TreeView : public Control {
public:
    TreeView(Form& form, std::string name);
    ~TreeView() override;

    // --- Nodes ---
    // relative: a key or nullptr for a root. Throws std::invalid_argument (its text is the
    // message a window shows) when the key is already in the tree or the relative is unknown.
    Node& Add(const Node* relative, int relationship, const std::string& key,
              const std::string& text, const std::string& image = "",
              const std::string& selectedImage = "");
    Node& Add(const std::string& relativeKey, int relationship, const std::string& key,
              const std::string& text, const std::string& image = "",
              const std::string& selectedImage = "");
    // Removes the node and its descendants.
    void Remove(Node& node);
    void Remove(const std::string& key);
    void Clear();
    int Count() const { return int(nodes_.size()); }
    Node* Find(const std::string& key) const; // nullptr when none has that key
    Node& Item(const std::string& key) const; // throws std::out_of_range
    Node& Item(int index) const;              // from 1; throws std::out_of_range
    const std::vector<Node*>& Roots() const { return roots_; }
    bool Contains(const Node* node) const;

    Node* SelectedItem() const { return selected_; }
    // Selects without NodeClick, as code does.
    void SetSelectedItem(Node* node);
    ImageList* Images = nullptr;
    Property<int> LabelEdit{*this, Aspect::Style, tvwAutomatic};
    // 1: a drag with the left button over the selection starts a drag (StartDrag), which no
    // window of the program accepts; 0: none.
    Property<int> OLEDragMode{*this, Aspect::Style, 0};
    std::string PathSeparator = "\\";
    bool Sorted() const { return sorted_; } // sorts the roots by text
    void SetSorted(bool sorted);
    int Indentation = 285;
    int LineStyle = 0;
    int Style = 7;
    bool HideSelection = true;

    // The rows shown (roots, then children of expanded nodes), top to bottom.
    std::vector<Node*> VisibleNodes() const;
    // The height of a row in twips; the renderer draws rows at this height so that HitTest
    // answers as the screen shows.
    double RowHeight() const;
    // The first row shown (the renderer reports scrolling).
    int FirstVisibleRow() const { return firstRow_; }
    // The node of the row at y (twips from the top of the control), or nullptr.
    Node* HitTest(double x, double y) const;

    // Starts editing the selected node's label: BeforeLabelEdit may cancel it.
    void StartLabelEdit();
    // The node whose label is being edited; nullptr when none.
    Node* Editing() const { return editing_; }

    std::function<void(Node&node)> NodeClick, Expand, Collapse;
    std::function<void(int& cancel)> BeforeLabelEdit;
    std::function<void(int& cancel, std::string& newString)> AfterLabelEdit;
    std::function<void(int& effect)> StartDrag; // a drag of the selected node begins

    // --- what the user did ---
    void UserClickNode(Node& node); // selects it, then NodeClick
    void UserExpand(Node& node, bool expanded);
    // Returns false when BeforeLabelEdit refused the edit.
    bool UserBeginLabelEdit(Node& node);
    // The user typed the new label and pressed Enter: AfterLabelEdit, then the label changes
    // unless cancelled (the handler may also remove the node).
    void UserEndLabelEdit(const std::string& text);
    void UserCancelLabelEdit(); // Escape: the label keeps its text
    void UserScrolled(int firstRow) { firstRow_ = firstRow; }
    void UserStartDrag();

    // Tells the renderer that a node changed (its text, images, place).
    void NodesChanged() { Changed(Aspect::Items); }
    bool HasToolTip() const override { return true; }

private:
    friend class Node;
    void Place(Node* node, Node* parent, std::vector<Node*>& siblings, size_t at);
    void SortChildren(std::vector<Node*>& siblings);
    void Forget(Node* node, std::vector<std::unique_ptr<Node>>& gone);
    std::vector<std::unique_ptr<Node>> nodes_; // collection order
    std::unordered_map<std::string, Node*> keys_;
    std::vector<Node*> roots_;
    Node* selected_ = nullptr;
    Node* editing_ = nullptr;
    bool sorted_ = false;
    int firstRow_ = 0;
};

} // namespace forms
