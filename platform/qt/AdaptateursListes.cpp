// Combo boxes, list boxes, the folder list and the drive list.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>

#include "platform/FileSystem.h"
#include "platform/forms/Controls.h"
#include "platform/qt/Adaptateurs.h"
#include "platform/qt/Renderer.h"
#include "platform/qt/Texte.h"

namespace platform::qt {

using forms::Aspect;
using forms::Kind;

namespace {

// Copies the model's entries in order, so an entry's row in the widget is its index in the model.
// The adapters rely on this when they pass row numbers back and forth.
QStringList Items(const forms::ListControl& liste)
{
    QStringList items;
    for (int i = 0; i < liste.ListCount(); ++i)
        items << EnQString(liste.List(i));
    return items;
}

// The DropDown event comes before the list opens.
class ListeDeroulante : public QComboBox {
public:
    using QComboBox::QComboBox;
    // Called at each opening, before the list is shown, so what it adds to the combo is already
    // visible in the popup. May stay empty.
    std::function<void()> avantOuverture;
    void showPopup() override
    {
        // The callback runs foreign code that can destroy this combo. The QPointer then becomes
        // null, and the base call, which would touch a dead object, is skipped.
        QPointer<ListeDeroulante> vivant(this);
        if (avantOuverture)
            avantOuverture();
        if (vivant)
            QComboBox::showPopup();
    }
};

// Keeps a ComboBox and its QComboBox in step: signals report the user's choice, typing and opening
// to the model, and Propre writes the model's state back one aspect at a time.
class AdaptateurCombo : public Adaptateur {
public:
    using Adaptateur::Adaptateur;

protected:
    QWidget* Fabrique(QWidget* parent) override
    {
        auto* combo = new ListeDeroulante(parent);
        // Without this, Return in the edit field would add the typed text to Qt's list alone, and
        // rows would no longer match the model's indexes.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->avantOuverture = [this] {
            Utilisateur([](forms::Control& c) {
                auto& combo = static_cast<forms::ComboBox&>(c);
                if (combo.Enabled() && combo.DropDown)
                    combo.DropDown();
            });
        };
        // activated comes only from a choice by the user, not from setCurrentIndex, so Propre can
        // move the index without reporting a choice. It also comes when the same entry is chosen
        // again.
        Relie(combo, &QComboBox::activated, [this](int i) {
            Utilisateur([i](forms::Control& c) { static_cast<forms::ComboBox&>(c).UserSelect(i); },
                        {Aspect::Text});
        });
        return combo;
    }

    void Propre(Aspect a) override
    {
        auto& c = modele<forms::ComboBox>();
        auto* combo = static_cast<QComboBox*>(widget());
        switch (a) {
        case Aspect::Style:
            // Style 2 is the one without an edit field. setEditable(true) creates a new QLineEdit,
            // so textEdited has to be connected after each such switch; the test keeps a repeated
            // Style from connecting the same field twice.
            if (combo->isEditable() != (c.Style != 2)) {
                combo->setEditable(c.Style != 2);
                if (QLineEdit* ligne = combo->lineEdit())
                    Relie(ligne, &QLineEdit::textEdited, [this](const QString& t) {
                        // The text is copied before the model is told, so the handler works on a
                        // value that later changes to the field cannot alter.
                        std::string texte = DepuisQString(t);
                        Utilisateur([&](forms::Control& c) {
                            static_cast<forms::ComboBox&>(c).UserEdited(texte);
                        });
                    });
            }
            break;
        // Refilling disturbs the index and the edit field, so Items goes on to Selection and
        // Selection to Text. With ListIndex -1 and the text "xyz", setCurrentIndex(-1) empties the
        // field, then the Text case puts "xyz" back.
        case Aspect::Items:
            RemplitCombo(*combo, Items(c));
            Propre(Aspect::Selection);
            break;
        case Aspect::Selection:
            combo->setCurrentIndex(c.ListIndex());
            Propre(Aspect::Text);
            break;
        case Aspect::Text:
            // Writing an equal text would still move the caret to the end while the user types. A
            // combo without an edit field shows its current entry and needs nothing here.
            if (combo->isEditable() && combo->currentText() != EnQString(c.Text()))
                combo->setEditText(EnQString(c.Text()));
            break;
        default:
            break;
        }
    }

    void InsereCaractere(const QString& caractere) override
    {
        auto* combo = static_cast<QComboBox*>(widget());
        // There is no line edit when the combo is not editable, and the character is then dropped.
        // insert() does not emit textEdited, so the new text is reported by hand.
        if (QLineEdit* ligne = combo->lineEdit()) {
            ligne->insert(caractere);
            std::string texte = DepuisQString(ligne->text());
            Utilisateur(
                [&](forms::Control& c) { static_cast<forms::ComboBox&>(c).UserEdited(texte); });
        }
    }
};

// Keeps a ListBox and its QListWidget in step in three forms: single selection, multiple
// selection, and check boxes when Style is 1. In the last two, Bascule works out what the user
// changed.
class AdaptateurListe : public Adaptateur {
public:
    using Adaptateur::Adaptateur;

protected:
    QWidget* Fabrique(QWidget* parent) override
    {
        doubleClicSouris_ = true;
        auto* liste = new QListWidget(parent);
        Relie(liste, &QListWidget::currentRowChanged, [this](int ligne) {
            auto& l = modele<forms::ListBox>();
            // This signal also follows changes made by code. A row equal to ListIndex is only the
            // model's own value coming back, and -1 means no current row, as after clear();
            // neither is a choice.
            if (l.MultiSelect == 0 && ligne >= 0 && ligne != l.ListIndex())
                Utilisateur(
                    [ligne](forms::Control& c) {
                        static_cast<forms::ListBox&>(c).UserSelect(ligne);
                    },
                    {Aspect::Selection});
        });
        Relie(liste, &QListWidget::itemSelectionChanged, [this, liste] {
            // Single selection is reported by the row signal above, and with check boxes the
            // highlight does not count as selected: the check marks do.
            if (modele<forms::ListBox>().MultiSelect == 0 || modele<forms::ListBox>().Style == 1)
                return;
            Bascule(*liste, [liste](int i) { return liste->item(i)->isSelected(); });
        });
        Relie(liste, &QListWidget::itemChanged, [this, liste](QListWidgetItem*) {
            if (modele<forms::ListBox>().Style == 1)
                Bascule(*liste,
                        [liste](int i) { return liste->item(i)->checkState() == Qt::Checked; });
        });
        return liste;
    }

    void Propre(Aspect a) override
    {
        auto& l = modele<forms::ListBox>();
        auto* liste = static_cast<QListWidget*>(widget());
        switch (a) {
        case Aspect::Style:
            // Check boxes keep a single highlighted row whatever MultiSelect says. Otherwise 0 is
            // single, 1 lets each click toggle a row, and other values select ranges with Shift
            // and Ctrl.
            liste->setSelectionMode(l.Style == 1 || l.MultiSelect == 0
                                        ? QAbstractItemView::SingleSelection
                                    : l.MultiSelect == 1 ? QAbstractItemView::MultiSelection
                                                         : QAbstractItemView::ExtendedSelection);
            // The range test covers an empty list and a TopIndex left over from a longer one, for
            // which item() returns null.
            if (l.TopIndex >= 0 && l.TopIndex < liste->count())
                liste->scrollToItem(liste->item(l.TopIndex), QAbstractItemView::PositionAtTop);
            break;
        case Aspect::Items:
            RemplitListe(*liste, Items(l));
            // Done even when RemplitListe found the same texts and kept the rows, since the
            // selected entries may differ all the same.
            Propre(Aspect::Selection);
            break;
        case Aspect::Selection:
            for (int i = 0; i < liste->count(); ++i) {
                QListWidgetItem* item = liste->item(i);
                if (l.Style == 1) {
                    // New items are not checkable by the user until this flag is set, so it is set
                    // again on each pass, before the state.
                    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                    item->setCheckState(l.Selected(i) ? Qt::Checked : Qt::Unchecked);
                } else if (l.MultiSelect != 0) {
                    item->setSelected(l.Selected(i));
                }
            }
            // In single and check box modes the current row is also the highlighted one, and a
            // negative ListIndex clears it. In multiple mode NoUpdate moves only the focus: with
            // rows 1 and 3 selected and ListIndex 3, a plain setCurrentRow could undo the
            // selection made just above.
            if (l.MultiSelect == 0 || l.Style == 1)
                liste->setCurrentRow(l.ListIndex(), l.ListIndex() < 0
                                                        ? QItemSelectionModel::Clear
                                                        : QItemSelectionModel::ClearAndSelect);
            else if (l.ListIndex() >= 0)
                liste->setCurrentRow(l.ListIndex(), QItemSelectionModel::NoUpdate);
            break;
        default:
            break;
        }
    }

private:
    // The items whose state the user changed, one toggle each.
    template <class Etat> void Bascule(QListWidget& liste, Etat etat)
    {
        // With rows 0 and 2 marked in the widget and 0 and 1 in the model, changes becomes {1, 2}:
        // one toggle removes 1, the other adds 2. The differences are collected first because
        // toggling alters the very state they are compared with.
        auto& l = modele<forms::ListBox>();
        std::vector<int> changes;
        for (int i = 0; i < liste.count() && i < l.ListCount(); ++i)
            if (etat(i) != l.Selected(i))
                changes.push_back(i);
        Utilisateur(
            [&](forms::Control& c) {
                // The count is read again before each toggle, so a list that became shorter in the
                // meantime is not indexed past its end.
                for (int i : changes)
                    if (i < static_cast<forms::ListBox&>(c).ListCount())
                        static_cast<forms::ListBox&>(c).UserToggle(i);
            },
            {Aspect::Selection});
    }
};

// The folders above the path, open, then its sub-folders.
class AdaptateurDossiers : public Adaptateur {
public:
    using Adaptateur::Adaptateur;

protected:
    // Each row carries its meaning as data: Qt::UserRole holds the sub-folder's index, or -1 for a
    // folder of the path, whose full path is then in UserRole + 1.
    QWidget* Fabrique(QWidget* parent) override
    {
        auto* liste = new QListWidget(parent);
        Relie(liste, &QListWidget::itemClicked, [this](QListWidgetItem* item) {
            int index = item->data(Qt::UserRole).toInt();
            Utilisateur([index](forms::Control& c) {
                auto& d = static_cast<forms::DirListBox&>(c);
                d.ListIndex = index;
                d.UserClick();
            });
        });
        Relie(liste, &QListWidget::itemDoubleClicked, [this](QListWidgetItem* item) {
            // Both values are copied out of the item first: opening a folder can lead to Propre,
            // whose clear() deletes the items.
            int index = item->data(Qt::UserRole).toInt();
            std::string chemin = DepuisQString(item->data(Qt::UserRole + 1).toString());
            Utilisateur(
                [&](forms::Control& c) {
                    auto& d = static_cast<forms::DirListBox&>(c);
                    // A sub-folder opens by its index, a folder of the path by its stored path.
                    // The last of these is the current folder, so a double click on it changes
                    // nothing.
                    if (index >= 0)
                        d.UserOpen(index);
                    else if (d.Enabled() && chemin != d.Path())
                        d.SetPath(chemin);
                },
                {Aspect::Items});
        });
        return liste;
    }

    void Propre(Aspect a) override
    {
        if (a != Aspect::Items && a != Aspect::Selection)
            return;
        auto& d = modele<forms::DirListBox>();
        auto* liste = static_cast<QListWidget*>(widget());
        // Any change rebuilds all rows, since a new path changes the folders above, the indents
        // and the sub-folders together.
        liste->clear();
        // "/home/user": "/", "/home", "/home/user".
        std::vector<std::string> ancetres{"/"};
        std::string cumul;
        // For "/home/user", debut 1 finds the slash at 5 and gives "/home"; debut 6 finds none, so
        // fin becomes the size, 10, and gives "/home/user". A path of "/" alone never enters the
        // loop, and a final slash adds no empty folder.
        for (size_t debut = 1; debut < d.Path().size();) {
            size_t fin = std::min(d.Path().find('/', debut), d.Path().size());
            cumul += '/';
            cumul.append(d.Path(), debut, fin - debut);
            ancetres.push_back(cumul);
            debut = fin + 1;
        }
        QStyle* style = QApplication::style();
        // Counts the folders of the path, two spaces of indent each. After the loop it equals
        // their number, which puts the sub-folders one step deeper than the current folder.
        int niveau = 0;
        for (const std::string& p : ancetres) {
            std::string nom = p == "/" ? "/" : platform::NameOf(p);
            auto* item =
                new QListWidgetItem(style->standardIcon(QStyle::SP_DirOpenIcon),
                                    QString(niveau++ * 2, QChar(u' ')) + EnQString(nom), liste);
            item->setData(Qt::UserRole, -1);
            item->setData(Qt::UserRole + 1, EnQString(p));
        }
        for (int i = 0; i < d.ListCount(); ++i) {
            auto* item = new QListWidgetItem(
                style->standardIcon(QStyle::SP_DirIcon),
                QString(niveau * 2, QChar(u' ')) + EnQString(platform::NameOf(d.List(i))), liste);
            item->setData(Qt::UserRole, i);
        }
        // Sub-folders follow the folders of the path: with 3 of these, ListIndex 1 is row 4. A
        // negative ListIndex marks the current folder, row 2.
        int courant =
            d.ListIndex >= 0 ? int(ancetres.size()) + d.ListIndex : int(ancetres.size()) - 1;
        liste->setCurrentRow(courant);
    }
};

// Works by drive name, not by index: the text of the chosen row goes to the model, and the model's
// Drive is looked up among the rows.
class AdaptateurLecteurs : public Adaptateur {
public:
    using Adaptateur::Adaptateur;

protected:
    QWidget* Fabrique(QWidget* parent) override
    {
        auto* combo = new QComboBox(parent);
        Relie(combo, &QComboBox::activated, [this, combo](int i) {
            std::string lecteur = DepuisQString(combo->itemText(i));
            Utilisateur(
                [&](forms::Control& c) {
                    static_cast<forms::DriveListBox&>(c).UserSelect(lecteur);
                },
                {Aspect::Value});
        });
        return combo;
    }

    void Propre(Aspect a) override
    {
        if (a != Aspect::Items && a != Aspect::Value)
            return;
        auto& d = modele<forms::DriveListBox>();
        auto* combo = static_cast<QComboBox*>(widget());
        QStringList lecteurs;
        for (const std::string& l : d.List())
            lecteurs << EnQString(l);
        RemplitCombo(*combo, lecteurs);
        // Set after the refill, which may have moved the index. findText returns -1 for a drive
        // missing from the list, and the combo then shows no choice.
        combo->setCurrentIndex(combo->findText(EnQString(d.Drive())));
    }
};

} // namespace

// Returns null for a kind that is not a list, so the caller must test the result before using it.
Adaptateur* AdaptateurDeListe(Renderer& renderer, forms::Control& control)
{
    switch (control.kind()) {
    case Kind::ComboBox:
        return new AdaptateurCombo(renderer, control);
    case Kind::ListBox:
        return new AdaptateurListe(renderer, control);
    case Kind::DirListBox:
        return new AdaptateurDossiers(renderer, control);
    case Kind::DriveListBox:
        return new AdaptateurLecteurs(renderer, control);
    default:
        return nullptr;
    }
}

void RemplitListe(QListWidget& liste, const QStringList& items)
{
    // Equal contents are left alone, because clear() would lose the scroll position, the current
    // row and the selection. The size is compared first, which keeps item(i) from being null in
    // the loop.
    bool pareil = liste.count() == items.size();
    for (int i = 0; pareil && i < items.size(); ++i)
        pareil = liste.item(i)->text() == items[i];
    if (pareil)
        return;
    liste.clear();
    liste.addItems(items);
}

void RemplitCombo(QComboBox& combo, const QStringList& items)
{
    // Same test as for the list. A real refill empties the edit field, and Qt makes the first
    // entry added to an empty combo current, so callers set the index and text again afterwards.
    bool pareil = combo.count() == items.size();
    for (int i = 0; pareil && i < items.size(); ++i)
        pareil = combo.itemText(i) == items[i];
    if (pareil)
        return;
    combo.clear();
    combo.addItems(items);
}

} // namespace platform::qt
