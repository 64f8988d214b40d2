// Tree views, list views and sliders. Trees and lists are rebuilt from the model once per turn
// of the event loop, however many nodes a handler added; rows have the model's height so that
// its HitTest answers as the screen shows.
#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QTreeWidget>
#include <unordered_map>

#include "platform/forms/ListView.h"
#include "platform/forms/TreeView.h"
#include "platform/qt/Adaptateurs.h"
#include "platform/qt/Clavier.h"
#include "platform/qt/Couleurs.h"
#include "platform/qt/Renderer.h"
#include "platform/qt/Texte.h"

namespace platform::qt {

using forms::Aspect;
using forms::Kind;

namespace {

// The item data role under which Remplit stores the address of the model's node or row; Pointe
// reads it back.
constexpr int kModele = Qt::UserRole + 7;

// Gives nullptr for a null item and for one without a stored address. The cast checks nothing: T
// must be the type Remplit stored, Node in a tree and ListItem in a list. The item does not own
// what it points to.
template <class T> T* Pointe(const QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<T*>(item->data(0, kModele).value<quintptr>()) : nullptr;
}

QIcon IconeDeListe(const forms::ImageList* images, const std::string& cle)
{
    if (!images || cle.empty())
        return {};
    return IconeDe(images->PictureOf(cle));
}

// The label editor: the model's BeforeLabelEdit decides whether it opens, its AfterLabelEdit
// what the label becomes; Escape leaves the label as it was.
class Delegue : public QStyledItemDelegate {
public:
    // The height is a function, not a number, so each size request uses the model's current row
    // height and the present scale.
    Delegue(QObject* parent, std::function<int()> hauteur)
        : QStyledItemDelegate(parent), hauteur_(std::move(hauteur))
    {
    }
    // Receives the text of an editor that commits; set by FabriqueVue, which passes it on to
    // FinEdition.
    std::function<void(const QString&)> valide;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(hauteur_());
        return s;
    }
    // Qt would write the text into the item here. It goes to the model instead, and the row shows
    // whatever the model holds when Remplit next reads it, so a refused label does not appear.
    void setModelData(QWidget* editeur, QAbstractItemModel*, const QModelIndex&) const override
    {
        if (auto* ligne = qobject_cast<QLineEdit*>(editeur); ligne && valide)
            valide(ligne->text());
    }

private:
    std::function<int()> hauteur_;
};

// The view for both trees and lists. It keeps Qt's behaviour but asks the adapter, through its
// function members, before an edit or a drag starts and before a press is handled.
class Arborescence : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    // true: the model let the edit begin (or began it itself, from code or a delayed click).
    std::function<bool(QTreeWidgetItem*)> avantEdition;
    // Runs before Qt handles the press, hence before any currentItemChanged that the press causes;
    // AdaptateurArbre relies on that order.
    std::function<void()> avantPression;
    // The model was told a drag begins; false: no drag.
    std::function<bool()> avantGlisser;

protected:
    // What is dragged is the selection's text, under its icon; nothing of the program takes it.
    void startDrag(Qt::DropActions actions) override
    {
        // The hook runs program code that may destroy this view. The guard is tested after the
        // call, and no member is touched once it is null.
        QPointer<Arborescence> vivant(this);
        if (!avantGlisser || !avantGlisser() || !vivant)
            return;
        QTreeWidgetItem* item = currentItem();
        if (!item)
            return;
        // The QDrag takes ownership of the data. exec returns when the drag has ended.
        auto* donnees = new QMimeData;
        donnees->setText(item->text(0));
        auto* glisse = new QDrag(this);
        glisse->setMimeData(donnees);
        glisse->setPixmap(item->icon(0).pixmap(16, 16));
        glisse->exec(actions, Qt::CopyAction);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (avantPression)
            avantPression();
        QTreeWidget::mousePressEvent(e);
    }
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override
    {
        // Qt calls this for ordinary mouse events too, with triggers that are not enabled. Those
        // go straight on, without asking the model, so that the delegate still gets its event, for
        // instance to toggle a check box. AllEditTriggers is what editItem passes, so an edit
        // begun from code gets through even under NoEditTriggers.
        bool permis = trigger == AllEditTriggers || (editTriggers() & trigger) != 0;
        if (!permis || !index.isValid())
            return QTreeWidget::edit(index, trigger, event);
        // A refusal also covers the control having gone during the handler: the return comes
        // before this view is used again.
        if (avantEdition && !avantEdition(itemFromIndex(index)))
            return false;
        // For a click on the selected item Qt would start a timer and come back later. With
        // AllEditTriggers the editor opens at once, so the model is not left in an edit that has
        // no editor.
        return QTreeWidget::edit(index, AllEditTriggers, event);
    }
};

// What trees and lists share: the deferred rebuild, the row height, the label editor, the
// scrolling reported to the model.
class AdaptateurVue : public Adaptateur {
public:
    using Adaptateur::Adaptateur;

protected:
    Arborescence* Vue() const { return static_cast<Arborescence*>(widget()); }

    // Builds the view and the hooks common to both kinds; each Fabrique then adds its own. The
    // hooks are plain functions, not signals, so Detache does not cut them: each one tests the
    // adapter and its control itself.
    Arborescence* FabriqueVue(QWidget* parent)
    {
        doubleClicSouris_ = true;
        auto* vue = new Arborescence(parent);
        // Qt then measures one row and applies its height to all, which is valid as the delegate
        // answers the same height for each.
        vue->setUniformRowHeights(true);
        // Scrolling by item makes the scroll bar's value a row number, the unit that Defile passes
        // to the model and that FirstVisibleRow is compared with.
        vue->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        QPointer<AdaptateurVue> moi(this);
        delegue_ = new Delegue(vue, [moi] {
            if (!moi || !moi->control())
                return 16;
            // Twips to pixels, rounded to the nearest: 250 twips at 15 per pixel is 16.67, so 17.
            // The minimum of 1 keeps a tiny height from giving rows of no height.
            return std::max(1, int(moi->HauteurLigne() / moi->renderer_.TwipsParPixel() + 0.5));
        });
        vue->setItemDelegate(delegue_);
        vue->setDragDropMode(QAbstractItemView::DragOnly);
        vue->avantGlisser = [moi] {
            if (!moi || !moi->control())
                return false;
            // The program's drag handler may remove the control, so both are tested again before
            // the drag is allowed.
            moi->Utilisateur([&](forms::Control&) { moi->Glisse(); });
            return moi && moi->control();
        };
        delegue_->valide = [moi](const QString& texte) {
            std::string t = DepuisQString(texte);
            if (moi && moi->control())
                moi->Utilisateur([&](forms::Control&) { moi->FinEdition(&t); });
        };
        // Qt commits before it closes an editor, so an accepted text has already reached
        // FinEdition through valide. A model that is still editing at this point had no commit, as
        // with Escape, and gets the cancel.
        Relie(delegue_, &QAbstractItemDelegate::closeEditor, [this] {
            if (control() && EnEdition())
                Utilisateur([&](forms::Control&) { FinEdition(nullptr); });
        });
        Relie(vue->verticalScrollBar(), &QScrollBar::valueChanged, [this](int ligne) {
            if (control())
                Defile(ligne);
        });
        return vue;
    }

    // The model changed its items: one rebuild at the next turn of the loop.
    void Plus_Tard()
    {
        // The first change queues the rebuild and later ones in the same turn return here: adding
        // 500 nodes in a handler costs one rebuild, not 500.
        if (enAttente_)
            return;
        enAttente_ = true;
        // This adapter is the context of the queued call, so Qt drops the call if the adapter is
        // deleted first. The flag is tested again because AJour may already have done the rebuild.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (enAttente_ && control() && widget())
                    Reconstruit();
            },
            Qt::QueuedConnection);
    }
    void Reconstruit()
    {
        // Cleared before the rest, because Propre(Selection) calls AJour: with the flag still set,
        // that would start another rebuild without end.
        enAttente_ = false;
        // A rebuild from the event loop runs outside the mirroring that blocks signals. Unblocked,
        // clearing and refilling the view would reach the model as selections made by the user.
        QSignalBlocker bloque(widget());
        Remplit();
        Propre(Aspect::Selection);
    }
    // A read of the widget must see the model's items.
    void AJour()
    {
        if (enAttente_)
            Reconstruit();
    }

    // In twips, as the model gives it; the delegate converts it to pixels.
    virtual double HauteurLigne() const = 0;
    virtual void Remplit() = 0;
    virtual bool EnEdition() const = 0;
    virtual void FinEdition(const std::string* texte) = 0; // nullptr: Escape
    virtual void Defile(int ligne) = 0;
    virtual void Glisse() = 0;

    // Owned by the view, its parent, and gone with it.
    Delegue* delegue_ = nullptr;
    // A rebuild is queued and not yet done: the view and the item tables lag behind the model.
    bool enAttente_ = false;
};

// The tree: expansion, selection and labels go to the model as the user acts, and return as
// aspects. Clicks take two signals to report, with cliqueA_ keeping one press from counting twice.
class AdaptateurArbre : public AdaptateurVue {
public:
    using AdaptateurVue::AdaptateurVue;

protected:
    forms::TreeView& Arbre() const { return modele<forms::TreeView>(); }

    QWidget* Fabrique(QWidget* parent) override
    {
        auto* vue = FabriqueVue(parent);
        vue->setHeaderHidden(true);
        vue->setColumnCount(1);
        QPointer<AdaptateurArbre> moi(this);
        vue->avantEdition = [moi, this](QTreeWidgetItem* item) {
            auto* n = Pointe<forms::Node>(item);
            if (!moi || !n || !control())
                return false;
            // The model is already editing this node when the edit was begun from code; asking
            // again would announce the same edit twice.
            if (Arbre().Editing() == n)
                return true;
            bool permis = false;
            Utilisateur([&](forms::Control&) { permis = Arbre().UserBeginLabelEdit(*n); });
            // The handler may have removed the control, in which case no editor must open even if
            // it agreed.
            return permis && control();
        };
        Relie(vue, &QTreeWidget::itemExpanded, [this](QTreeWidgetItem* i) { Ouvre(i, true); });
        Relie(vue, &QTreeWidget::itemCollapsed, [this](QTreeWidgetItem* i) { Ouvre(i, false); });
        Relie(vue, &QTreeWidget::currentItemChanged,
              [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
                  auto* n = Pointe<forms::Node>(item);
                  // Fires for the keyboard as well as the mouse. The comparison ignores a move to
                  // the node the model already has. Selection is mirrored back afterwards, in case
                  // a handler chose another node.
                  if (n && control() && Arbre().SelectedItem() != n) {
                      cliqueA_ = n;
                      Utilisateur(
                          [n](forms::Control& c) {
                              static_cast<forms::TreeView&>(c).UserClickNode(*n);
                          },
                          {Aspect::Selection});
                  }
              });
        // A click on the node already selected is a NodeClick too.
        vue->avantPression = [moi] {
            if (moi)
                moi->cliqueA_ = nullptr;
        };
        // Pressing on a new node B first sets cliqueA_ to B and reports it through
        // currentItemChanged, so the click that follows reports nothing. Pressing on the selected
        // node changes no current item, cliqueA_ stays null, and the click is reported here.
        Relie(vue, &QTreeWidget::itemClicked, [this](QTreeWidgetItem* item, int) {
            auto* n = Pointe<forms::Node>(item);
            if (n && control() && cliqueA_ == nullptr && Arbre().SelectedItem() == n)
                Utilisateur(
                    [n](forms::Control& c) { static_cast<forms::TreeView&>(c).UserClickNode(*n); });
            cliqueA_ = nullptr;
        });
        return vue;
    }

    void Ouvre(QTreeWidgetItem* item, bool ouvert)
    {
        auto* n = Pointe<forms::Node>(item);
        // A node already in the wanted state has nothing to report.
        if (!n || !control() || n->Expanded() == ouvert)
            return;
        Utilisateur([n, ouvert](forms::Control& c) {
            static_cast<forms::TreeView&>(c).UserExpand(*n, ouvert);
        });
        // The rebuild must wait: it deletes every item, including the one whose expansion Qt is
        // still handling. The control is tested because the handler may have removed it.
        if (control())
            Plus_Tard(); // the expanded image
    }

    double HauteurLigne() const override { return Arbre().RowHeight(); }
    bool EnEdition() const override { return Arbre().Editing() != nullptr; }
    void FinEdition(const std::string* texte) override
    {
        // A null text is the cancel, distinct from an empty label, which is passed on for the
        // model to judge.
        texte ? Arbre().UserEndLabelEdit(*texte) : Arbre().UserCancelLabelEdit();
    }
    void Defile(int ligne) override { Arbre().UserScrolled(ligne); }
    void Glisse() override { Arbre().UserStartDrag(); }

    void Remplit() override
    {
        auto* vue = Vue();
        // Clearing the view deletes its items, so the map is emptied with it; its pointers would
        // dangle otherwise.
        vue->clear();
        items_.clear();
        // Depth first: a parent's item exists before its children, which are created inside it and
        // so come out in the model's order.
        std::function<void(forms::Node*, QTreeWidgetItem*)> ajoute = [&](forms::Node* n,
                                                                         QTreeWidgetItem* parent) {
            auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(vue);
            item->setText(0, EnQString(n->Text()));
            item->setData(0, kModele, QVariant::fromValue(quintptr(n)));
            // Qt opens no editor on an item without this flag, and tree items lack it by default.
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            items_[n] = item;
            for (forms::Node* c : n->ChildNodes())
                ajoute(c, item);
        };
        for (forms::Node* r : Arbre().Roots())
            ajoute(r, nullptr);
        for (auto& [n, item] : items_) {
            item->setExpanded(n->Expanded());
            item->setIcon(0, Icone(*n));
        }
    }

    // Selected wins over expanded, and an image without a key falls through to the next. A node
    // both selected and expanded with an ExpandedImage but no SelectedImage shows the expanded
    // one; with neither, its plain Image.
    QIcon Icone(const forms::Node& n) const
    {
        const std::string* cle = &n.Image();
        if (n.Selected() && !n.SelectedImage().empty())
            cle = &n.SelectedImage();
        else if (n.Expanded() && !n.ExpandedImage().empty())
            cle = &n.ExpandedImage();
        return IconeDeListe(Arbre().Images, *cle);
    }

    void Propre(Aspect a) override
    {
        auto* vue = Vue();
        switch (a) {
        case Aspect::Items:
            Plus_Tard();
            break;
        case Aspect::Style:
            // With manual editing no gesture of the user opens the editor; StartLabelEdit still
            // does, by way of editItem.
            vue->setEditTriggers(Arbre().LabelEdit == forms::tvwAutomatic
                                     ? QAbstractItemView::SelectedClicked |
                                           QAbstractItemView::EditKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
            // Twips to pixels, cut down to a whole number: 300 twips at 15 per pixel indent by 20.
            vue->setIndentation(int(Arbre().Indentation / renderer_.TwipsParPixel()));
            vue->setDragEnabled(Arbre().OLEDragMode == 1);
            break;
        case Aspect::Selection: {
            // The map must hold the current nodes before the selected one is looked up in it.
            AJour();
            forms::Node* s = Arbre().SelectedItem();
            auto it = items_.find(s);
            // With no selected node the lookup of nullptr finds nothing, and the view is left
            // without a current item.
            vue->setCurrentItem(it == items_.end() ? nullptr : it->second);
            // The icons of all nodes are redone, since the node that loses the selection changes
            // its picture as well as the one that gains it.
            for (auto& [n, item] : items_)
                item->setIcon(0, Icone(*n));
            break;
        }
        case Aspect::Text:
            // StartLabelEdit from code: the model has let it begin.
            AJour();
            // The count is tested before the map is indexed, as indexing a missing node would
            // insert a null item. The edit comes back through avantEdition, which lets it pass
            // because the model is already editing this node.
            if (forms::Node* e = Arbre().Editing(); e && items_.count(e)) {
                vue->editItem(items_[e], 0);
            }
            break;
        default:
            break;
        }
    }

private:
    // The view's item for each node; the view owns the items and the model the nodes. Remplit
    // refills it on each rebuild.
    std::unordered_map<const forms::Node*, QTreeWidgetItem*> items_;
    // The node reported since the last press, or null; it is compared with null and not
    // dereferenced.
    forms::Node* cliqueA_ = nullptr;
};

// The list is a tree view one level deep, with extra columns in report view. Its rows follow the
// model's order, so it finds them by position instead of through a map.
class AdaptateurVueListe : public AdaptateurVue {
public:
    using AdaptateurVue::AdaptateurVue;

protected:
    forms::ListView& Liste() const { return modele<forms::ListView>(); }

    QWidget* Fabrique(QWidget* parent) override
    {
        auto* vue = FabriqueVue(parent);
        vue->setRootIsDecorated(false);
        QPointer<AdaptateurVueListe> moi(this);
        vue->avantEdition = [moi, this](QTreeWidgetItem* item) {
            auto* i = Pointe<forms::ListItem>(item);
            if (!moi || !i || !control())
                return false;
            // The list itself began this edit, from code, so it has already agreed.
            if (Liste().Editing() == i)
                return true;
            bool permis = false;
            Utilisateur([&](forms::Control&) { permis = Liste().UserBeginLabelEdit(*i); });
            return permis && control();
        };
        Relie(vue, &QTreeWidget::itemChanged, [this](QTreeWidgetItem* item, int colonne) {
            auto* i = Pointe<forms::ListItem>(item);
            // itemChanged fires for any change to an item. Column 0 carries the box, and a state
            // equal to the model's means that something else changed. Mirroring Selection
            // afterwards puts the box back if the model refused the tick.
            bool coche = item->checkState(0) == Qt::Checked;
            if (colonne != 0 || !i || !control() || i->Checked() == coche)
                return;
            Utilisateur(
                [&](forms::Control& c) { static_cast<forms::ListView&>(c).UserCheck(*i, coche); },
                {Aspect::Selection});
        });
        Relie(vue, &QTreeWidget::itemSelectionChanged, [this] {
            if (control())
                Utilisateur([this](forms::Control&) { Liste().UserSelect(Selectionnes()); });
        });
        Relie(vue, &QTreeWidget::itemClicked, [this](QTreeWidgetItem* item, int) {
            auto* i = Pointe<forms::ListItem>(item);
            if (!i || !control())
                return;
            Utilisateur([&](forms::Control& c) {
                auto& l = static_cast<forms::ListView&>(c);
                // The selection is passed on before the click, so that an ItemClick handler finds
                // the model's selection up to date.
                l.UserSelect(Selectionnes());
                l.UserItemClick(*i);
            });
        });
        Relie(vue->header(), &QHeaderView::sectionClicked, [this](int s) {
            Utilisateur([s](forms::Control& c) {
                // Qt counts sections from 0 and the model its columns from 1: the first header is
                // column 1.
                static_cast<forms::ListView&>(c).UserClickColumn(s + 1);
            });
        });
        return vue;
    }

    std::vector<forms::ListItem*> Selectionnes() const
    {
        std::vector<forms::ListItem*> r;
        // Until the deferred rebuild, a row may still point to an item the model has removed;
        // Contains keeps such rows out of what the model is given.
        for (QTreeWidgetItem* item : Vue()->selectedItems())
            if (auto* i = Pointe<forms::ListItem>(item); i && Liste().Contains(i))
                r.push_back(i);
        return r;
    }

    double HauteurLigne() const override { return Liste().RowHeight(); }
    bool EnEdition() const override { return Liste().Editing() != nullptr; }
    void FinEdition(const std::string* texte) override
    {
        texte ? Liste().UserEndLabelEdit(*texte) : Liste().UserCancelLabelEdit();
    }
    void Defile(int ligne) override { Liste().UserScrolled(ligne); }
    void Glisse() override { Liste().UserStartDrag(); }

    void Remplit() override
    {
        auto& l = Liste();
        auto* vue = Vue();
        vue->clear();
        items_.clear();
        bool rapport = l.View() == forms::lvwReport;
        // Icon view takes the large pictures and the other views the small ones. The key chosen
        // for each row below follows the same test, as a key belongs to its own image list.
        const forms::ImageList* images = l.View() == forms::lvwIcon ? l.Icons : l.SmallIcons;
        for (int k = 1; k <= l.Count(); ++k) {
            forms::ListItem& i = l.Item(k);
            auto* item = new QTreeWidgetItem(vue);
            item->setData(0, kModele, QVariant::fromValue(quintptr(&i)));
            item->setText(0, EnQString(i.Text()));
            // Column 0 holds the text, so Qt's column c is SubItems(c): with three columns,
            // SubItems 1 and 2 fill columns 1 and 2. Other views have one column and skip them.
            for (int c = 1; rapport && c < l.ColumnCount(); ++c)
                item->setText(c, EnQString(i.SubItems(c)));
            item->setIcon(
                0, IconeDeListe(images, l.View() == forms::lvwIcon ? i.Icon() : i.SmallIcon()));
            Qt::ItemFlags drapeaux = item->flags() | Qt::ItemIsEditable;
            if (l.Checkboxes())
                drapeaux |= Qt::ItemIsUserCheckable;
            item->setFlags(drapeaux);
            // A ghosted item is grey whatever its own colour.
            QColor couleur = CouleurQt(i.Ghosted() ? platform::vbGrayText : i.ForeColor());
            // At least one pass, so that a list without columns still gets its text coloured and
            // bold.
            for (int c = 0; c < std::max(1, l.ColumnCount()); ++c) {
                item->setForeground(c, couleur);
                if (i.Bold()) {
                    QFont f = vue->font();
                    f.setBold(true);
                    item->setFont(c, f);
                }
            }
            // Position k - 1 now holds the model's item k; the functions below depend on this
            // match.
            items_.push_back(item);
        }
        EtatDesItems();
    }

    // Applies ticks and selection to existing rows, both after a rebuild and for a change of
    // Selection alone, which therefore needs no rebuild.
    void EtatDesItems()
    {
        auto& l = Liste();
        // Bounded by both counts, so a row missing on either side is not read.
        for (size_t k = 0; k < items_.size() && int(k) < l.Count(); ++k) {
            forms::ListItem& i = l.Item(int(k) + 1);
            if (l.Checkboxes())
                items_[k]->setCheckState(0, i.Checked() ? Qt::Checked : Qt::Unchecked);
            else
                items_[k]->setData(0, Qt::CheckStateRole, QVariant());
            items_[k]->setSelected(i.Selected());
        }
        // NoUpdate moves the current item without touching the selection just applied; the default
        // would select it and, in multiple selection, could drop other rows.
        if (forms::ListItem* s = l.SelectedItem())
            Vue()->setCurrentItem(items_[size_t(s->Index() - 1)], 0, QItemSelectionModel::NoUpdate);
    }

    void Propre(Aspect a) override
    {
        auto& l = Liste();
        auto* vue = Vue();
        switch (a) {
        case Aspect::Items:
            Plus_Tard();
            break;
        case Aspect::Style: {
            bool rapport = l.View() == forms::lvwReport;
            vue->setHeaderHidden(!rapport || l.HideColumnHeaders);
            // Qt shows no rows in a view without columns, so one is kept even when the model has
            // none.
            vue->setColumnCount(rapport ? std::max(1, l.ColumnCount()) : 1);
            QStringList titres;
            for (int c = 1; c <= l.ColumnCount(); ++c)
                titres << EnQString(l.Column(c).Text);
            if (rapport) {
                vue->setHeaderLabels(titres);
                // A width of 1440 twips at 15 per pixel gives 96.
                for (int c = 1; c <= l.ColumnCount(); ++c)
                    vue->setColumnWidth(c - 1, int(l.Column(c).Width / renderer_.TwipsParPixel()));
            }
            vue->header()->setSectionsClickable(true);
            vue->setSelectionMode(l.MultiSelect() ? QAbstractItemView::ExtendedSelection
                                                  : QAbstractItemView::SingleSelection);
            vue->setDragEnabled(l.OLEDragMode == 1);
            vue->setEditTriggers(l.LabelEdit == forms::lvwAutomatic
                                     ? QAbstractItemView::SelectedClicked |
                                           QAbstractItemView::EditKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
            // The view mode decides which icons and columns the rows carry, so they are refilled
            // as well.
            Plus_Tard();
            break;
        }
        case Aspect::Selection:
            // EtatDesItems matches rows to items by position, so a waiting rebuild has to come
            // first.
            AJour();
            EtatDesItems();
            if (l.FirstVisibleRow() != vue->verticalScrollBar()->value())
                vue->verticalScrollBar()->setValue(l.FirstVisibleRow());
            break;
        case Aspect::Text:
            AJour();
            if (forms::ListItem* e = l.Editing()) {
                // Index counts from 1 and the rows from 0. The waiting rebuild was done just
                // above, so an item added and edited in the same handler already has its row.
                vue->editItem(items_[size_t(e->Index() - 1)], 0);
            }
            break;
        default:
            break;
        }
    }

private:
    // Row k belongs to the model's item k + 1; the view owns the rows.
    std::vector<QTreeWidgetItem*> items_;
};

// The slider follows the scroll bar's pattern of scroll during a drag and change at its end, and
// adds ticks and a text shown beside the pointer.
class AdaptateurCurseur : public Adaptateur {
public:
    using Adaptateur::Adaptateur;

protected:
    QWidget* Fabrique(QWidget* parent) override
    {
        auto* curseur = new QSlider(parent);
        // A drag scrolls and shows the drag text; its release, a key or a page click changes.
        Relie(curseur, &QSlider::valueChanged, [this, curseur](int v) {
            bool glisse = curseur->isSliderDown();
            Utilisateur([&](forms::Control& c) {
                auto& s = static_cast<forms::Slider&>(c);
                glisse ? s.UserScroll(v) : s.UserChange(v);
            });
            // The scroll handler may have removed the control, so it is tested before its text is
            // read. The text is read after the call, so a handler can set it for the value just
            // reached.
            if (glisse && control() && !modele<forms::Slider>().Text().empty())
                QToolTip::showText(QCursor::pos(), EnQString(modele<forms::Slider>().Text()),
                                   curseur);
        });
        Relie(curseur, &QSlider::sliderReleased, [this, curseur] {
            // The value is read before the model is called, as the handler may take the slider
            // away.
            int v = curseur->value();
            Utilisateur([&](forms::Control& c) { static_cast<forms::Slider&>(c).UserChange(v); });
        });
        return curseur;
    }

    void Propre(Aspect a) override
    {
        auto& s = modele<forms::Slider>();
        auto* curseur = static_cast<QSlider*>(widget());
        if (a == Aspect::Style || a == Aspect::Range) {
            curseur->setOrientation(s.Orientation == 0 ? Qt::Horizontal : Qt::Vertical);
            static constexpr QSlider::TickPosition kTicks[] = {
                QSlider::TicksBelow, QSlider::TicksAbove, QSlider::TicksBothSides,
                QSlider::NoTicks};
            // TickStyle indexes the table, so it is clamped to its four entries: -1 is treated as
            // 0 and 7 as 3, no ticks.
            curseur->setTickPosition(kTicks[std::clamp(s.TickStyle, 0, 3)]);
        }
        if (a == Aspect::Range) {
            // Bounds given in reverse, such as Min 10 and Max 0, become 0 to 10 with the direction
            // inverted, because Qt expects them in order.
            curseur->setRange(std::min(s.Min(), s.Max()), std::max(s.Min(), s.Max()));
            curseur->setInvertedAppearance(s.Min() > s.Max());
            curseur->setSingleStep(s.SmallChange());
            curseur->setPageStep(s.LargeChange());
            curseur->setTickInterval(s.TickFrequency());
        }
        // The value follows the range here, since Qt would clamp it to the old bounds if it came
        // first.
        if (a == Aspect::Range || a == Aspect::Value)
            curseur->setValue(s.Value());
    }
};

} // namespace

Adaptateur* AdaptateurCommun(Renderer& renderer, forms::Control& control)
{
    switch (control.kind()) {
    case Kind::TreeView:
        return new AdaptateurArbre(renderer, control);
    case Kind::ListView:
        return new AdaptateurVueListe(renderer, control);
    case Kind::Slider:
        return new AdaptateurCurseur(renderer, control);
    default:
        return nullptr;
    }
}

} // namespace platform::qt
