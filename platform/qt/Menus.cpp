/*
 * Mirrors a form's menus as Qt menus and turns Qt's signals into UserClick on the model.
 * Reconstruit refills the top-level menus through Remplit, which recurses through Sous for items
 * that have items of their own. actions_ and menus_ hold the Qt objects current for each model
 * menu, and handlers compare against them to detect a rebuild. A click may also destroy this
 * object, so code after a call into the model tests vivant_ before touching a member. Installe
 * shows what the last Reconstruit left, so a bar needs it again when top-level menus change.
 */
#include "platform/qt/Menus.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/Renderer.h"
#include "platform/qt/Texte.h"

namespace platform::qt {

namespace {
// Marks the actions added by ListeDesFenetres, so that the next opening removes those and no
// others.
const char* const kListe = "tessivaListeFenetres";
}

MenusDeForm::MenusDeForm(Renderer& renderer, forms::Form& form, QWidget* proprietaire)
    : renderer_(renderer), form_(form), proprietaire_(proprietaire)
{
    Reconstruit();
}

MenusDeForm::~MenusDeForm()
{
    liens_.Coupe();
    // Submenus are children of these and go with them. A null pointer means that Qt has already
    // destroyed the menu.
    for (auto& [m, q] : hauts_)
        if (q)
            q->deleteLater();
}

// The top-level Qt menus stay (one may be opening right now); their contents are made anew.
void MenusDeForm::Reconstruit()
{
    // Both maps hold raw pointers to objects that are about to be deleted, so they are emptied
    // first.
    actions_.clear();
    menus_.clear();
    std::vector<std::pair<forms::Menu*, QPointer<QMenu>>> hauts;
    for (auto& m : form_.Menus()) {
        QMenu* q = nullptr;
        for (auto& [ancien, qa] : hauts_)
            if (ancien == m.get() && qa)
                q = qa;
        if (!q) {
            q = new QMenu(proprietaire_);
            forms::Menu* menu = m.get();
            // Connected only on creation: a reused menu still has its link, and a second one would
            // send two clicks per opening.
            liens_.Relie(q, &QMenu::aboutToShow, q, [this, menu, q] { Ouverture(*menu, *q); });
        }
        // clear() does not delete submenus, whose actions belong to them. Deletion is deferred
        // because one of them may be emitting the signal that led here.
        for (QMenu* sous : q->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
            sous->deleteLater();
        q->clear();
        actions_[m.get()] = q->menuAction();
        menus_[m.get()] = q;
        Applique(*q->menuAction(), *m);
        Remplit(*q, *m);
        hauts.emplace_back(m.get(), q);
    }
    // What remains are the Qt menus whose model menu has left the form.
    for (auto& [ancien, qa] : hauts_)
        if (qa && std::none_of(hauts.begin(), hauts.end(), [&](auto& h) { return h.second == qa; }))
            qa->deleteLater();
    hauts_ = std::move(hauts);
}

QMenu* MenusDeForm::Sous(forms::Menu& m, QWidget* parent)
{
    auto* q = new QMenu(parent);
    liens_.Relie(q, &QMenu::aboutToShow, q, [this, menu = &m, q] { Ouverture(*menu, *q); });
    actions_[&m] = q->menuAction();
    menus_[&m] = q;
    Applique(*q->menuAction(), m);
    Remplit(*q, m);
    return q;
}

void MenusDeForm::Remplit(QMenu& q, forms::Menu& m)
{
    for (auto& item : m.Items()) {
        forms::Menu* menu = item.get();
        // An item with items of its own gets its click from aboutToShow when it opens, not from
        // triggered.
        if (!menu->Items().empty()) {
            q.addMenu(Sous(*menu, &q));
            continue;
        }
        QAction* action = menu->IsSeparator() ? q.addSeparator() : q.addAction(QString());
        actions_[menu] = action;
        Applique(*action, *menu);
        if (menu->IsSeparator())
            continue;
        liens_.Relie(action, &QAction::triggered, action, [this, menu, action] {
            // An action of menus rebuilt since it showed answers nothing.
            auto it = actions_.find(menu);
            if (it == actions_.end() || it->second != action)
                return;
            // Taken before the call: if the handler unloads the form, this object is gone and only
            // the local weak pointer can still be read.
            std::weak_ptr<int> vivant = vivant_;
            renderer_.Appelle([menu] { menu->UserClick(); });
            if (vivant.expired())
                return;
            // Looked up again because the handler may have rebuilt the menus and deleted the
            // action. Applying the model's state also undoes the toggle Qt makes by itself when a
            // checked item is clicked.
            it = actions_.find(menu);
            if (it != actions_.end() && it->second == action)
                Applique(*action, *menu);
        });
    }
}

void MenusDeForm::Applique(QAction& action, const forms::Menu& m) const
{
    action.setVisible(m.Visible());
    if (m.IsSeparator())
        return;
    action.setText(EnQString(m.Caption()));
    action.setShortcut(QKeySequence(EnQString(m.Shortcut())));
    // An unchecked item is not checkable either, so a click alone never ticks it; the tick comes
    // from the model.
    action.setCheckable(m.Checked());
    action.setChecked(m.Checked());
    action.setEnabled(m.Enabled());
}

void MenusDeForm::Change(forms::Menu& menu, forms::Aspect)
{
    // Whatever the aspect, all properties are applied again; a menu without an action is ignored.
    if (QAction* action = Action(menu))
        Applique(*action, menu);
}

QAction* MenusDeForm::Action(const forms::Menu& menu) const
{
    auto it = actions_.find(&menu);
    return it == actions_.end() ? nullptr : it->second;
}

bool MenusDeForm::AUnMenuVisible() const
{
    return std::any_of(form_.Menus().begin(), form_.Menus().end(),
                       [](auto& m) { return m->Visible(); });
}

void MenusDeForm::Installe(QMenuBar& barre) const
{
    barre.clear();
    for (auto& [m, q] : hauts_)
        if (q)
            barre.addMenu(q);
}

void MenusDeForm::Ouverture(forms::Menu& m, QMenu& q)
{
    QPointer<QMenu> ouvert(&q);
    std::weak_ptr<int> vivant = vivant_;
    renderer_.Appelle([&m] { m.UserClick(); });
    // The order of the tests matters: once vivant has expired, neither m nor menus_ may be read.
    // The last test rejects a Qt menu that a rebuild has replaced.
    if (!vivant.expired() && ouvert && m.WindowList && menus_.count(&m) && menus_[&m] == &q)
        ListeDesFenetres(q);
}

// The MDI children below the menu's own items, the active one checked.
void MenusDeForm::ListeDesFenetres(QMenu& q)
{
    // actions() returns a copy of the list, so deleting while looping is possible; a deleted
    // action leaves the menu by itself.
    for (QAction* a : q.actions())
        if (a->property(kListe).toBool())
            delete a;
    forms::Form* mdi = renderer_.env().MdiForm();
    if (!mdi)
        return;
    bool premier = true;
    for (forms::Form* enfant : mdi->MdiChildren()) {
        if (!enfant->Visible())
            continue;
        // The separator waits for the first visible child, so that none is left hanging when there
        // are no windows to list.
        if (premier) {
            q.addSeparator()->setProperty(kListe, true);
            premier = false;
        }
        QAction* a = q.addAction(EnQString(enfant->Caption()));
        a->setProperty(kListe, true);
        a->setCheckable(true);
        a->setChecked(enfant == renderer_.env().ActiveForm());
        // The child may close while its entry remains; the QPointer then turns null and the click
        // does nothing.
        QPointer<QMdiSubWindow> sous = qobject_cast<QMdiSubWindow*>(renderer_.Fenetre(*enfant));
        liens_.Relie(a, &QAction::triggered, a, [this, sous] {
            if (sous && renderer_.ZoneMdi())
                renderer_.ZoneMdi()->setActiveSubWindow(sous);
        });
    }
}

} // namespace platform::qt
