/*
 * Keeps a tree of nodes and the user's work on it. The tree owns its nodes through nodes_, in the
 * order of adding, while roots_, each node's children_ and keys_ hold plain pointers to them, so
 * adding and removing must keep these in step. Changes to the nodes are announced through
 * NodesChanged. Event handlers may alter the tree while they run, which is why label editing looks
 * a node up again after calling one.
 */
#include "platform/forms/TreeView.h"

#include <algorithm>
#include <stdexcept>

#include "platform/forms/Form.h"

namespace forms {

namespace {

// Compares bytes, so capitals come before small letters: "Zoo" sorts before "ami".
bool ParTexte(const Node* a, const Node* b)
{
    return a->Text() < b->Text();
}

} // namespace

// ---- Node ----

int Node::Index() const
{
    // Found by a linear search, so the number drops when a node added earlier is removed. A node
    // its tree doesn't hold gets 0.
    const auto& nodes = tree_->nodes_;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].get() == this)
            return int(i) + 1;
    return 0;
}

void Node::SetText(const std::string& text)
{
    if (text_ == text)
        return;
    text_ = text;
    // The order of a list is governed by its owner: the parent's flag for a child, the tree's for
    // a root. A new text may move the node, so the list is sorted again before the renderer is
    // told.
    if (parent_ ? parent_->sorted_ : tree_->sorted_)
        tree_->SortChildren(Siblings());
    tree_->NodesChanged();
}

void Node::SetImage(const std::string& key)
{
    if (image_ != key)
        image_ = key, tree_->NodesChanged();
}

void Node::SetSelectedImage(const std::string& key)
{
    if (selectedImage_ != key)
        selectedImage_ = key, tree_->NodesChanged();
}

void Node::SetExpandedImage(const std::string& key)
{
    if (expandedImage_ != key)
        expandedImage_ = key, tree_->NodesChanged();
}

// Returns the real list, not a copy: Add and Remove change the tree through it.
std::vector<Node*>& Node::Siblings() const
{
    return parent_ ? parent_->children_ : tree_->roots_;
}

Node* Node::FirstSibling() const
{
    return Siblings().front();
}

Node* Node::LastSibling() const
{
    return Siblings().back();
}

Node* Node::Next() const
{
    auto& s = Siblings();
    auto it = std::find(s.begin(), s.end(), this);
    return it == s.end() || it + 1 == s.end() ? nullptr : *(it + 1);
}

Node* Node::Previous() const
{
    auto& s = Siblings();
    auto it = std::find(s.begin(), s.end(), this);
    return it == s.end() || it == s.begin() ? nullptr : *(it - 1);
}

Node* Node::Root() const
{
    const Node* n = this;
    while (n->parent_)
        n = n->parent_;
    return const_cast<Node*>(n);
}

std::string Node::FullPath() const
{
    // Recursion ends at the root. With the default separator, Paris under France under Europe
    // gives Europe\France\Paris.
    return parent_ ? parent_->FullPath() + tree_->PathSeparator + text_ : text_;
}

void Node::SetExpanded(bool expanded)
{
    // Setting the present state again fires nothing, so a handler that repeats it doesn't loop.
    if (expanded_ == expanded)
        return;
    expanded_ = expanded;
    tree_->NodesChanged();
    // The handler comes last: it sees the new state, and nothing of this node is read after it
    // returns.
    auto& handler = expanded ? tree_->Expand : tree_->Collapse;
    if (handler)
        handler(*this);
}

bool Node::Selected() const
{
    return tree_->selected_ == this;
}

void Node::SetSelected(bool selected)
{
    if (selected)
        tree_->SetSelectedItem(this);
    else if (Selected())
        tree_->SetSelectedItem(nullptr);
}

void Node::SetSorted(bool sorted)
{
    sorted_ = sorted;
    // Sorts the direct children only. Turning the flag off keeps the present order; the order
    // before sorting isn't stored.
    if (sorted) {
        tree_->SortChildren(children_);
        tree_->NodesChanged();
    }
}

void Node::EnsureVisible()
{
    // Starts at the parent, so the node itself isn't opened. Each ancestor that was closed fires
    // Expand, the nearest first.
    for (Node* p = parent_; p; p = p->parent_)
        p->SetExpanded(true);
}

// ---- TreeView ----

TreeView::TreeView(Form& form, std::string name) : Control(form, std::move(name), Kind::TreeView)
{
    SetBackColor(platform::vbWindowBackground);
}

TreeView::~TreeView() = default;

Node& TreeView::Add(const std::string& relativeKey, int relationship, const std::string& key,
                    const std::string& text, const std::string& image,
                    const std::string& selectedImage)
{
    const Node* relative = nullptr;
    // An empty key means no relative, and the node becomes a root. An unknown key throws before
    // anything is created.
    if (!relativeKey.empty()) {
        relative = Find(relativeKey);
        if (!relative)
            throw std::invalid_argument("L'élément est introuvable : " + relativeKey);
    }
    return Add(relative, relationship, key, text, image, selectedImage);
}

Node& TreeView::Add(const Node* relative, int relationship, const std::string& key,
                    const std::string& text, const std::string& image,
                    const std::string& selectedImage)
{
    // Both checks come before the node is made, so a refusal leaves the tree as it was. Empty keys
    // may repeat, for they never enter keys_.
    if (!key.empty() && keys_.count(key))
        throw std::invalid_argument("La clé n'est pas unique dans la collection : " + key);
    if (relative && !Contains(relative))
        throw std::invalid_argument("L'élément relatif n'appartient pas à l'arborescence");
    auto owned = std::unique_ptr<Node>(new Node(*this, key, text));
    Node* node = owned.get();
    node->image_ = image;
    node->selectedImage_ = selectedImage;
    Node* rel = const_cast<Node*>(relative);
    // Without a relative the relationship is ignored and the node goes to the end of the roots.
    if (!rel) {
        Place(node, nullptr, roots_, roots_.size());
    } else if (relationship == tvwChild) {
        Place(node, rel, rel->children_, rel->children_.size());
    } else {
        auto& siblings = rel->Siblings();
        // The relative's own index is the starting point. If it is 2, tvwNext inserts at 3, and
        // tvwPrevious inserts at 2 and pushes the relative down. tvwLast and unknown values
        // append.
        size_t at = std::find(siblings.begin(), siblings.end(), rel) - siblings.begin();
        switch (relationship) {
        case tvwFirst:
            at = 0;
            break;
        case tvwNext:
            ++at;
            break;
        case tvwPrevious:
            break;
        default:
            at = siblings.size();
            break;
        }
        Place(node, rel->parent_, siblings, at);
    }
    nodes_.push_back(std::move(owned));
    if (!key.empty())
        keys_[key] = node;
    NodesChanged();
    return *node;
}

void TreeView::Place(Node* node, Node* parent, std::vector<Node*>& siblings, size_t at)
{
    node->parent_ = parent;
    siblings.insert(siblings.begin() + std::ptrdiff_t(std::min(at, siblings.size())), node);
    // In a sorted list the requested place matters only among equal texts, because the stable sort
    // keeps their order.
    if (parent ? parent->sorted_ : sorted_)
        SortChildren(siblings);
}

void TreeView::SortChildren(std::vector<Node*>& siblings)
{
    std::stable_sort(siblings.begin(), siblings.end(), ParTexte);
}

void TreeView::SetSorted(bool sorted)
{
    sorted_ = sorted;
    if (sorted) {
        SortChildren(roots_);
        NodesChanged();
    }
}

bool TreeView::Contains(const Node* node) const
{
    // Compares addresses without reading the node, so it can also be asked about a pointer whose
    // node a handler has removed.
    return std::any_of(nodes_.begin(), nodes_.end(),
                       [node](const auto& n) { return n.get() == node; });
}

Node* TreeView::Find(const std::string& key) const
{
    auto it = keys_.find(key);
    return it == keys_.end() ? nullptr : it->second;
}

Node& TreeView::Item(const std::string& key) const
{
    if (Node* n = Find(key))
        return *n;
    throw std::out_of_range("L'élément est introuvable : " + key);
}

Node& TreeView::Item(int index) const
{
    if (index < 1 || index > Count())
        throw std::out_of_range("Indice hors limites");
    return *nodes_[size_t(index - 1)];
}

// Takes a whole branch out of the tree, children first, and clears the selection, the edit and the
// keys that point into it. Ownership moves to gone instead of ending here, so the children_ lists
// being walked stay valid. A node with two children and one grandchild puts four nodes there,
// itself last.
void TreeView::Forget(Node* node, std::vector<std::unique_ptr<Node>>& gone)
{
    for (Node* c : node->children_)
        Forget(c, gone);
    if (selected_ == node)
        selected_ = nullptr;
    if (editing_ == node)
        editing_ = nullptr;
    if (!node->key_.empty())
        keys_.erase(node->key_);
    auto it = std::find_if(nodes_.begin(), nodes_.end(),
                           [node](const auto& n) { return n.get() == node; });
    gone.push_back(std::move(*it));
    nodes_.erase(it);
}

void TreeView::Remove(Node& node)
{
    if (!Contains(&node))
        return;
    // Only the top node has to leave a sibling list; its descendants hang on lists that go with
    // it. The nodes are destroyed when gone goes out of scope, after NodesChanged has returned.
    auto& siblings = node.Siblings();
    siblings.erase(std::find(siblings.begin(), siblings.end(), &node));
    std::vector<std::unique_ptr<Node>> gone;
    Forget(&node, gone);
    NodesChanged();
}

void TreeView::Remove(const std::string& key)
{
    Remove(Item(key));
}

void TreeView::Clear()
{
    nodes_.clear();
    keys_.clear();
    roots_.clear();
    selected_ = editing_ = nullptr;
    // Told last, when no list or pointer refers to a destroyed node any more.
    NodesChanged();
}

void TreeView::SetSelectedItem(Node* node)
{
    // A node of another tree is ignored, while nullptr clears the selection.
    if (node && !Contains(node))
        return;
    if (Set(selected_, node, Aspect::Selection) && node)
        node->EnsureVisible();
}

// Walks depth first, each node before its children. With A open over A1 and A2, then B, the rows
// are A, A1, A2, B. A closed node hides its whole branch, even where nodes below it are open.
std::vector<Node*> TreeView::VisibleNodes() const
{
    std::vector<Node*> rows;
    std::function<void(const std::vector<Node*>&)> walk = [&](const std::vector<Node*>& level) {
        for (Node* n : level) {
            rows.push_back(n);
            if (n->expanded_)
                walk(n->children_);
        }
    };
    walk(roots_);
    return rows;
}

double TreeView::RowHeight() const
{
    double px = form().env().TwipsPerPixelY();
    // Four pixels are added to the font's height: 195 twips of text at 15 twips per pixel give a
    // row of 255.
    return form().env().metrics().TextHeight(GetFont()) + 4 * px;
}

Node* TreeView::HitTest(double, double y) const
{
    // Must come before the conversion to an unsigned row. With rows of 255 twips, y = 600 is row 2
    // of the screen; if the first row shown is 3, the answer is rows[5].
    if (y < 0)
        return nullptr;
    auto rows = VisibleNodes();
    size_t row = size_t(y / RowHeight()) + size_t(std::max(0, firstRow_));
    return row < rows.size() ? rows[row] : nullptr;
}

void TreeView::StartLabelEdit()
{
    if (selected_ && UserBeginLabelEdit(*selected_))
        Changed(Aspect::Text);
}

bool TreeView::UserBeginLabelEdit(Node& node)
{
    if (!Enabled() || !Contains(&node))
        return false;
    int cancel = 0;
    if (BeforeLabelEdit)
        BeforeLabelEdit(cancel);
    // The handler may have removed the node, so it is looked up again before editing_ points to
    // it.
    if (cancel != 0 || !Contains(&node))
        return false;
    editing_ = &node;
    return true;
}

void TreeView::UserEndLabelEdit(const std::string& text)
{
    Node* node = editing_;
    // Cleared before the handler runs: it sees no edit in progress, and a second end of the same
    // edit does nothing.
    editing_ = nullptr;
    if (!node)
        return;
    int cancel = 0;
    // The handler gets a copy it may change; what it leaves there becomes the label.
    std::string newString = text;
    if (AfterLabelEdit)
        AfterLabelEdit(cancel, newString);
    // The handler may have removed the node (an empty label deletes it).
    if (Contains(node) && cancel == 0)
        node->SetText(newString);
    else
        NodesChanged(); // the screen shows the label as it is
}

void TreeView::UserCancelLabelEdit()
{
    editing_ = nullptr;
    NodesChanged();
}

void TreeView::UserClickNode(Node& node)
{
    if (!Enabled() || !Contains(&node))
        return;
    // Selected first, so that the NodeClick handler finds this node in SelectedItem.
    SetSelectedItem(&node);
    if (NodeClick)
        NodeClick(node);
}

void TreeView::UserExpand(Node& node, bool expanded)
{
    if (Enabled() && Contains(&node))
        node.SetExpanded(expanded);
}

void TreeView::UserStartDrag()
{
    int effect = 0;
    if (Enabled() && selected_ && StartDrag)
        StartDrag(effect);
}

} // namespace forms
