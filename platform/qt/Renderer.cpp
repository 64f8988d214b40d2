/*
 * Mirrors the model's forms, controls and menus in Qt windows and widgets. The environment reports
 * changes to this observer, which finds the window in fenetres_ or the adapter in adaptateurs_ and
 * updates it; a missing entry means there is nothing on screen to update. In the other direction,
 * user events reach the model through Appelle, which catches exceptions and collects garbage once
 * the outermost call is over. FormLoaded builds a window, Montre shows it and Detruit takes it
 * down. zoneMdi_ exists from the creation of the main MDI form to its unload, and the child
 * windows depend on it.
 */
#include "platform/qt/Renderer.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Cp1252.h"

#include "platform/forms/Controls.h"
#include "platform/qt/Adaptateurs.h"
#include "platform/qt/Clavier.h"
#include "platform/qt/Couleurs.h"
#include "platform/qt/Fenetres.h"
#include "platform/qt/Polices.h"
#include "platform/qt/Texte.h"

namespace platform::qt {

using forms::Aspect;

Renderer::Renderer(forms::Environment& env) : env_(env)
{
    env_.SetObserver(this);
    env_.SetEventLoop(this);
}

Renderer::~Renderer()
{
    // Unregistered first, so that the model calls nothing here while the windows are being
    // destroyed.
    env_.SetObserver(nullptr);
    env_.SetEventLoop(nullptr);
    // Sub-windows and dialogs go with the main window that holds them.
    std::vector<QPointer<QWidget>> fenetres;
    for (auto& [form, f] : fenetres_) {
        Oublie(*f);
        fenetres.emplace_back(f->fenetre);
    }
    // Deleting the main window deletes its children as well. Their QPointers then turn null, and
    // deleting null does nothing, so no window is deleted twice.
    for (QPointer<QWidget>& w : fenetres)
        delete w.data();
    for (auto& [control, a] : adaptateurs_)
        delete a;
    // Runs the deletions put off with deleteLater, such as those of Detruit, since the event loop
    // may not turn again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- calls into the model ----

void Renderer::Appelle(const std::function<void()>& action)
{
    // Calls nest when an action opens a box whose events call the model again. Collection waits
    // for the outermost one, because the outer actions may still be using their objects. Both
    // catches let execution go on to the decrement, and Signale runs before it, so events handled
    // during the error box do not collect either.
    ++profondeur_;
    try {
        action();
    } catch (const std::exception& e) {
        Signale(e.what());
    } catch (...) {
        Signale("Erreur inattendue");
    }
    if (--profondeur_ == 0)
        env_.CollectGarbage();
}

// One box at a time: a timer that fails at every tick must not pile them up.
void Renderer::Signale(const std::string& texte)
{
    if (signalement_) {
        std::fprintf(stderr, "%s\n", Cp1252ToUtf8(texte).c_str());
        return;
    }
    // Set while the box is open, as its event loop lets timers fail in the meantime. MsgBox may
    // throw too; catching that here makes sure the flag is cleared.
    signalement_ = true;
    try {
        env_.ui().MsgBox(texte, vbCritical, "Erreur");
    } catch (...) {
        std::fprintf(stderr, "%s\n", Cp1252ToUtf8(texte).c_str());
    }
    signalement_ = false;
}

// ---- lookups ----

bool Renderer::TailleFixe(const QMdiSubWindow* sous) const
{
    // A borderless child counts as resizable, so Arrange may stretch it. A sub-window that belongs
    // to no known form gives false.
    for (const auto& [form, f] : fenetres_)
        if (f->sous == sous)
            return form->BorderStyle != forms::vbSizable && form->BorderStyle != forms::vbBSNone;
    return false;
}

FenetreForm* Renderer::Trouve(const forms::Form& form) const
{
    auto it = fenetres_.find(&form);
    return it == fenetres_.end() ? nullptr : it->second.get();
}

QWidget* Renderer::Fenetre(const forms::Form& form) const
{
    FenetreForm* f = Trouve(form);
    return f ? f->fenetre : nullptr;
}

Adaptateur* Renderer::AdaptateurDe(const forms::Control& control) const
{
    auto it = adaptateurs_.find(&control);
    return it == adaptateurs_.end() ? nullptr : it->second;
}

QWidget* Renderer::Widget(const forms::Control& control) const
{
    Adaptateur* a = AdaptateurDe(control);
    return a ? a->widget() : nullptr;
}

Toile* Renderer::ToileDe(forms::Form& form, const forms::Control* conteneur)
{
    if (!conteneur) {
        FenetreForm* f = Trouve(form);
        return f ? f->client : nullptr;
    }
    Adaptateur* a = AdaptateurDe(*conteneur);
    // A control may be created before the container it sits in. The container's adapter is then
    // made on demand, provided the form has a window, and CreeControles skips it later.
    if (!a && Trouve(form))
        a = &CreeAdaptateur(const_cast<forms::Control&>(*conteneur));
    return a ? a->toile() : nullptr;
}

QMainWindow* Renderer::FenetrePrincipale() const
{
    forms::Form* mdi = env_.MdiForm();
    FenetreForm* f = mdi ? Trouve(*mdi) : nullptr;
    return f ? f->principale : nullptr;
}

QMdiArea* Renderer::ZoneMdi() const
{
    return zoneMdi_;
}

MenusDeForm* Renderer::MenusDe(const forms::Form& form) const
{
    FenetreForm* f = Trouve(form);
    return f ? f->menus.get() : nullptr;
}

QMenuBar* Renderer::BarreDe(const forms::Form& form) const
{
    // An MDI child has no bar of its own: its menus appear in the main window's.
    if (form.IsMdiChild())
        return FenetrePrincipale() ? FenetrePrincipale()->menuBar() : nullptr;
    FenetreForm* f = Trouve(form);
    return f && f->principale ? f->principale->menuBar() : nullptr;
}

// ---- forms ----

void Renderer::FormLoaded(forms::Form& form)
{
    // The window has to be registered before the controls are created, since ToileDe finds their
    // parent canvas through it. Nothing is shown yet; that waits for the form to become visible.
    FenetreForm& f = Cree(form);
    CreeControles(f);
    AppliqueStyle(f);
    AppliqueGeometrie(f);
    MetAJourBarre();
}

FenetreForm& Renderer::Cree(forms::Form& form)
{
    auto f = std::make_unique<FenetreForm>();
    f->form = &form;
    // A child becomes a sub-window only if the main form has already created the area; otherwise
    // it gets a window of its own.
    if (form.IsMdiChild() && zoneMdi_) {
        auto* sous = new SousFenetre(*this, form);
        // Closing must not delete the window, because FenetreForm still points to it. Detruit
        // decides when it goes.
        sous->setAttribute(Qt::WA_DeleteOnClose, false);
        f->client = new Toile(*this, form, nullptr, sous);
        sous->setWidget(f->client);
        zoneMdi_->addSubWindow(sous);
        f->sous = sous;
        f->fenetre = sous;
    } else {
        QWidget* parent = form.IsMdiForm() ? nullptr : FenetrePrincipale();
        auto* principale = new FenetreHaute(*this, form, parent, Qt::Window);
        f->client = new Toile(*this, form, nullptr, principale);
        principale->setCentralWidget(f->client);
        if (form.IsMdiForm()) {
            zoneMdi_ = new QMdiArea(f->client);
            zoneMdi_->setBackground(CouleurQt(form.BackColor()));
            f->client->SetRemplissage(zoneMdi_);
            QObject::connect(zoneMdi_, &QMdiArea::subWindowActivated, this,
                             [this](QMdiSubWindow* s) { SousFenetreActivee(s); });
        }
        f->principale = principale;
        f->fenetre = principale;
    }
    f->fenetre->setWindowTitle(EnQString(form.Caption()));
    f->menus = std::make_unique<MenusDeForm>(*this, form, f->fenetre);
    // The main form is left out: its bar is shared with the children, and MetAJourBarre chooses
    // what it shows.
    if (f->principale && !form.IsMdiForm())
        f->menus->Installe(*f->principale->menuBar());
    // The reference stays good after the move, as only the pointer to the heap object changes
    // hands.
    FenetreForm& ref = *f;
    fenetres_[&form] = std::move(f);
    return ref;
}

void Renderer::CreeControles(FenetreForm& f)
{
    // Works on a copy of the list, so a change to the form's controls during creation does not
    // upset the loop.
    for (forms::Control* c : std::vector<forms::Control*>(f.form->Controls()))
        if (!AdaptateurDe(*c))
            CreeAdaptateur(*c);
}

Adaptateur& Renderer::CreeAdaptateur(forms::Control& control)
{
    Adaptateur* a = NouvelAdaptateur(*this, control);
    // Registered before Cree, so that a lookup during creation finds this adapter instead of
    // making a second one.
    adaptateurs_[&control] = a;
    a->Cree();
    return *a;
}

// Every widget of the form is cut from the model before any is hidden: hiding the focused one
// moves the focus to another, which must find nothing to call.
void Renderer::Oublie(FenetreForm& f)
{
    std::vector<Adaptateur*> partants;
    for (auto it = adaptateurs_.begin(); it != adaptateurs_.end();) {
        forms::Control* c = it->second->control();
        // An adapter whose control is already gone is removed along with whichever form is being
        // forgotten.
        if (!c || &c->form() == f.form) {
            it->second->Detache();
            partants.push_back(it->second);
            it = adaptateurs_.erase(it);
        } else {
            ++it;
        }
    }
    f.client->Oublie();
    if (auto* p = dynamic_cast<FenetreHaute*>(f.fenetre))
        p->Oublie();
    if (auto* s = dynamic_cast<SousFenetre*>(f.fenetre))
        s->Oublie();
    f.menus.reset();
    // Second pass: by now the adapters, the canvas and the window are all cut off from the model,
    // so the events this causes reach no form.
    for (Adaptateur* a : partants)
        a->Retire();
}

// The window may be the one whose event unloads the form: hidden now, destroyed later.
void Renderer::Detruit(FenetreForm& f)
{
    bool mdi = f.form->IsMdiForm();
    Oublie(f);
    f.fenetre->hide();
    if (f.sous && zoneMdi_)
        zoneMdi_->removeSubWindow(f.sous);
    // The area is a child of the main window and goes with it. Clearing the pointer now makes
    // later calls behave as if there were no area, although the deletion itself is deferred.
    if (mdi)
        zoneMdi_ = nullptr;
    f.fenetre->deleteLater();
}

void Renderer::FormUnloaded(forms::Form& form)
{
    QuitteBoucle(form);
    auto it = fenetres_.find(&form);
    if (it == fenetres_.end())
        return;
    // Taken out of the map before the window is torn down, so that calls arriving meanwhile find
    // no window for this form. The local pointer keeps the structure alive until Detruit is done.
    std::unique_ptr<FenetreForm> f = std::move(it->second);
    fenetres_.erase(it);
    Detruit(*f);
    MetAJourBarre();
}

void Renderer::FormChanged(forms::Form& form, Aspect aspect)
{
    FenetreForm* f = Trouve(form);
    if (!f)
        return;
    switch (aspect) {
    case Aspect::Caption:
        f->fenetre->setWindowTitle(EnQString(form.Caption()));
        break;
    case Aspect::Geometry:
        AppliqueGeometrie(*f);
        break;
    case Aspect::Visible:
        if (form.Visible()) {
            Montre(*f);
        } else {
            f->fenetre->hide();
            QuitteBoucle(form);
            MetAJourBarre();
        }
        break;
    case Aspect::Enabled:
        f->fenetre->setEnabled(form.Enabled());
        break;
    case Aspect::WindowState:
        AppliqueEtat(*f);
        break;
    case Aspect::MousePointer:
        AppliqueCurseur(*f->fenetre, form.MousePointer(), form.MouseIcon());
        break;
    case Aspect::Drawing:
        f->client->DessinChange();
        break;
    case Aspect::Font:
        f->client->setFont(PoliceQt(form.GetFont()));
        break;
    case Aspect::Refresh:
        // Refresh copies the current state of the form's controls first and paints at once
        // afterwards, so the paint shows current values. It then falls through to renew the
        // background and queue an ordinary update.
        for (auto& [c, a] : adaptateurs_)
            if (&c->form() == &form)
                a->RefleteTout();
        PeintMaintenant(f->client, f->client->rect());
        [[fallthrough]];
    default:
        if (zoneMdi_ && form.IsMdiForm())
            zoneMdi_->setBackground(CouleurQt(form.BackColor()));
        f->client->update();
        break;
    }
}

// What the window class set after load (Form_Load, plain fields) is mirrored as it shows.
void Renderer::Montre(FenetreForm& f)
{
    forms::Form& form = *f.form;
    for (auto& [c, a] : adaptateurs_)
        if (&c->form() == &form)
            a->RefleteTout();
    OrdreTabulation(form);
    if (!f.montree)
        AppliqueStyle(f);
    AppliqueGeometrie(f);
    AppliqueEtat(f);
    // Qt applies a change of modality only to a hidden window, so this comes before show.
    if (form.IsModal())
        f.fenetre->setWindowModality(Qt::ApplicationModal);
    f.fenetre->show();
    f.fenetre->raise();
    // activateWindow is for top-level windows; a child is activated through its area.
    if (!f.sous)
        f.fenetre->activateWindow();
    else if (zoneMdi_)
        zoneMdi_->setActiveSubWindow(f.sous);
    MetAJourBarre();
}

void Renderer::AppliqueStyle(FenetreForm& f)
{
    forms::Form& form = *f.form;
    Qt::WindowFlags drapeaux = f.sous ? Qt::SubWindow : Qt::Window;
    if (form.BorderStyle == forms::vbBSNone) {
        drapeaux |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint turns off Qt's default decorations, so each button has to be asked
        // for. A sizable form with ControlBox and MinButton but no MaxButton gets a title, system
        // menu, close and minimise; without ControlBox only the title is left.
        drapeaux |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (form.BorderStyle == forms::vbFixedDialog && !f.sous)
            drapeaux |= Qt::Dialog;
        if (form.ControlBox)
            drapeaux |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        bool redimensionnable = form.BorderStyle == forms::vbSizable;
        if (form.ControlBox && form.MinButton && form.BorderStyle != forms::vbFixedDialog)
            drapeaux |= Qt::WindowMinimizeButtonHint;
        if (form.ControlBox && form.MaxButton && redimensionnable)
            drapeaux |= Qt::WindowMaximizeButtonHint;
    }
    // setWindowFlags hides the window, so it is called only for a real change, and a window that
    // was visible is shown again.
    if (f.fenetre->windowFlags() != drapeaux) {
        bool visible = f.fenetre->isVisible();
        f.fenetre->setWindowFlags(drapeaux);
        if (visible)
            f.fenetre->show();
    }
}

// Left, Top, Width and Height are the outer frame's; Qt sizes the client area.
void Renderer::AppliqueGeometrie(FenetreForm& f)
{
    forms::Form& form = *f.form;
    double t = TwipsParPixel();
    // Twips to pixels, rounded to the nearest: at 15 twips a pixel, a Width of 4815 gives 321 and
    // a Left of 100 gives 7. Sizes are kept to at least one pixel.
    QRect r(int(std::lround(form.Left() / t)), int(std::lround(form.Top() / t)),
            std::max(1, int(std::lround(form.Width() / t))),
            std::max(1, int(std::lround(form.Height() / t))));
    // A visible window that is minimised or maximised keeps the size its state gives it. A hidden
    // one goes on, so that it has its normal size before the state is applied.
    if (form.WindowState() != forms::vbNormal && f.fenetre->isVisible())
        return;
    // A sub-window's geometry includes its frame, so the model's rectangle fits as it is.
    if (f.sous) {
        f.sous->setGeometry(r);
        return;
    }
    // The space taken by the frame: with 16 pixels of borders across, a Width of 400 pixels leaves
    // 384 for the client. While Qt knows of no frame, both sizes are equal and the margins are 0.
    QSize marges = f.fenetre->frameGeometry().size() - f.fenetre->geometry().size();
    QSize client(std::max(1, r.width() - marges.width()),
                 std::max(1, r.height() - marges.height()));
    f.fenetre->move(r.topLeft());
    if (form.BorderStyle == forms::vbSizable || form.BorderStyle == forms::vbBSNone) {
        // An earlier setFixedSize may have pinned both limits, and resize would stay within them,
        // so they are lifted first.
        f.fenetre->setMinimumSize(0, 0);
        f.fenetre->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        f.fenetre->resize(client);
    } else {
        f.fenetre->setFixedSize(client);
    }
}

void Renderer::AppliqueEtat(FenetreForm& f)
{
    // Only the minimised and maximised bits are replaced; the window's other states, such as
    // active, stay as they are.
    Qt::WindowStates etat = f.fenetre->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (f.form->WindowState() == forms::vbMinimized)
        etat |= Qt::WindowMinimized;
    else if (f.form->WindowState() == forms::vbMaximized)
        etat |= Qt::WindowMaximized;
    if (f.fenetre->windowState() != etat)
        f.fenetre->setWindowState(etat);
}

void Renderer::OrdreTabulation(forms::Form& form)
{
    std::vector<forms::Control*> ordre;
    for (forms::Control* c : form.Controls())
        if (QWidget* w = Widget(*c); w && w->focusPolicy() != Qt::NoFocus)
            ordre.push_back(c);
    // The sort is stable, so controls with the same TabIndex keep their order in the form. With
    // indexes 2, 0 and 1 for A, B and C, the chain becomes B, C, A. Fewer than two controls leave
    // nothing to link.
    std::stable_sort(ordre.begin(), ordre.end(),
                     [](auto* a, auto* b) { return a->TabIndex < b->TabIndex; });
    for (size_t i = 1; i < ordre.size(); ++i)
        QWidget::setTabOrder(Widget(*ordre[i - 1]), Widget(*ordre[i]));
}

void Renderer::FormActivated(forms::Form& form)
{
    FenetreForm* f = Trouve(form);
    // Activating does not show a form: a hidden one stays hidden.
    if (!f || !form.Visible())
        return;
    if (f->sous && zoneMdi_) {
        zoneMdi_->setActiveSubWindow(f->sous);
    } else {
        f->fenetre->raise();
        f->fenetre->activateWindow();
    }
    MetAJourBarre();
}

// ---- controls ----

// An array element copied element 0 silently: all of it is mirrored now.
void Renderer::ControlLoaded(forms::Control& control)
{
    // Without an adapter one is created, but only if the form has a window. Before that nothing is
    // done, as CreeControles goes through the form's controls when the window is built.
    if (Adaptateur* a = AdaptateurDe(control))
        a->RefleteTout();
    else if (Trouve(control.form()))
        CreeAdaptateur(control);
}

void Renderer::ControlUnloaded(forms::Control& control)
{
    auto it = adaptateurs_.find(&control);
    if (it == adaptateurs_.end())
        return;
    Adaptateur* a = it->second;
    // Leaves the map first, so a focus change caused by removing the widget cannot find this
    // adapter again.
    adaptateurs_.erase(it);
    a->Detache();
    a->Retire();
}

void Renderer::ControlChanged(forms::Control& control, Aspect aspect)
{
    if (Adaptateur* a = AdaptateurDe(control))
        a->Reflete(aspect);
    else if (Trouve(control.form()))
        CreeAdaptateur(control);
}

void Renderer::FocusSet(forms::Control& control)
{
    // FocusEntre does not count OtherFocusReason as a choice of the user, so a focus set from here
    // is not mistaken for a click or a Tab.
    if (QWidget* w = Widget(control))
        w->setFocus(Qt::OtherFocusReason);
}

// Qt also moves the focus on its own: a sub-window hidden and shown again as it is maximised
// or restored hands it to the first box of its chain. Only a click, a shortcut or the user's
// Tab moves the model's focus; otherwise the control the form holds takes it back, and the
// widget Qt chose must not handle the focus it never had (no selection, no caret): false.
bool Renderer::FocusEntre(forms::Control& control, Qt::FocusReason raison)
{
    // Nothing to tell the model: it already has this focus, or the control cannot take it.
    if (env_.FocusedControl() == &control || !control.CanFocus())
        return true;
    bool tab = raison == Qt::TabFocusReason || raison == Qt::BacktabFocusReason;
    // Qt can give a Tab reason without a key press, hence the flag that ToucheTab sets.
    bool voulu = raison == Qt::MouseFocusReason || raison == Qt::ShortcutFocusReason ||
                 (tab && tabDuClavier_);
    forms::Control* garde = control.form().ActiveControl();
    // If the form holds B and Qt moves to A unasked, B gets the focus back and A is told false.
    // When B is disabled in the model or its widget takes no focus, A is accepted instead, so the
    // focus is not sent to a widget that would refuse it.
    if (!voulu && garde && garde != &control && garde->CanFocus())
        if (QWidget* w = Widget(*garde); w && w->focusPolicy() != Qt::NoFocus) {
            w->setFocus(Qt::OtherFocusReason);
            return false;
        }
    // Goes through Appelle because the model may run the program's own focus handlers, and their
    // exceptions must not pass into Qt.
    Appelle([&] { env_.UserFocus(control); });
    return true;
}

// The long work that often follows a Refresh gives the event loop no turn: the paint is done
// now, once the display has shown a window that was just opened (it paints nothing before).
void Renderer::PeintMaintenant(QWidget* widget, const QRect& partie)
{
    if (!widget || !widget->isVisible())
        return;
    QWindow* fenetre = widget->window()->windowHandle();
    QElapsedTimer attente;
    attente.start();
    // Waits at most two seconds, in turns of up to 20 ms, then repaints in either case. User input
    // is held back, so no click or key reaches the program in the middle of its work; other
    // events, timers among them, still run.
    while (fenetre && !fenetre->isExposed() && attente.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    widget->repaint(partie);
}

void Renderer::ToucheTab()
{
    tabDuClavier_ = true;
    // The zero delay clears the flag when the event loop next handles timers. The focus change
    // made by this key press still sees it, while later ones from Qt do not.
    QTimer::singleShot(0, this, [this] { tabDuClavier_ = false; });
}

// ---- menus ----

void Renderer::MenuChanged(forms::Form& form, forms::Menu& menu, Aspect aspect)
{
    if (MenusDeForm* m = MenusDe(form))
        m->Change(menu, aspect);
    // A menu with no parent stands on the bar itself. Hiding or showing one can change whether a
    // child has a visible menu, and so whose menus the main window shows.
    if (!menu.Parent() && aspect == Aspect::Visible)
        MetAJourBarre();
}

void Renderer::MenusRebuilt(forms::Form& form)
{
    FenetreForm* f = Trouve(form);
    if (!f)
        return;
    f->menus->Reconstruit();
    // The rebuilt menus have to be put on the form's own bar again. Those of the main form and its
    // children go through MetAJourBarre.
    if (f->principale && !form.IsMdiForm())
        f->menus->Installe(*f->principale->menuBar());
    MetAJourBarre();
}

// The main window shows the active child's menus when it has some, else its own.
void Renderer::MetAJourBarre()
{
    forms::Form* mdi = env_.MdiForm();
    FenetreForm* principale = mdi ? Trouve(*mdi) : nullptr;
    if (!principale)
        return;
    forms::Form* enfant = env_.ActiveForm();
    FenetreForm* f = enfant ? Trouve(*enfant) : nullptr;
    // The main form's menus come back when no child is active, when it is hidden, or when none of
    // its menus is visible.
    if (!f || !enfant->Visible() || !f->menus->AUnMenuVisible())
        f = principale;
    f->menus->Installe(*principale->principale->menuBar());
}

// Tiling leaves the minimised children where they are; the others share the area, as
// full-width strips one under the other (horizontally) or full-height columns side by side. A
// child with a fixed frame keeps its size: it is only placed at the start of its share.
void Renderer::Arrange(forms::Form&, int how)
{
    if (!zoneMdi_)
        return;
    if (how == forms::vbCascade) {
        zoneMdi_->cascadeSubWindows();
        return;
    }
    const QSize zone = zoneMdi_->viewport()->size();
    QList<QMdiSubWindow*> fenetres;
    // Arranging icons takes only the minimised children and tiling only the others, which is why
    // the two conditions are compared with each other.
    for (QMdiSubWindow* w : zoneMdi_->subWindowList(QMdiArea::CreationOrder))
        if (w->isVisible() && ((how == forms::vbArrangeIcons) == w->isMinimized()))
            fenetres.push_back(w);
    if (fenetres.isEmpty())
        return;
    if (how == forms::vbTileHorizontal || how == forms::vbTileVertical) {
        const int n = int(fenetres.size());
        for (int i = 0; i < n; ++i) {
            QMdiSubWindow* w = fenetres[i];
            // A maximised child goes back to normal first, or it would not take its share of the
            // area.
            if (w->isMaximized())
                w->showNormal();
            QRect part;
            if (how == forms::vbTileHorizontal) {
                // Each strip ends where the next begins, as both edges come from the same formula.
                // A height of 100 for 3 children gives edges at 0, 33, 66 and 100, so the rounding
                // leaves no gap and no overlap.
                const int haut = zone.height() * i / n, bas = zone.height() * (i + 1) / n;
                part = QRect(0, haut, zone.width(), bas - haut);
            } else {
                const int gauche = zone.width() * i / n, droite = zone.width() * (i + 1) / n;
                part = QRect(gauche, 0, droite - gauche, zone.height());
            }
            if (TailleFixe(w))
                w->move(part.topLeft());
            else
                w->setGeometry(part);
        }
    } else if (how == forms::vbArrangeIcons) {
        // Left to right along the bottom, a further row above when one is full.
        int x = 0, y = zone.height();
        int hauteurRang = 0;
        for (QMdiSubWindow* w : fenetres) {
            const QSize taille = w->size();
            // With an area 500 wide and children 200 wide, the third would end at 600 and starts a
            // new row. The test on x lets a child wider than the area stay at the start of its row
            // instead of leaving that row empty.
            if (x > 0 && x + taille.width() > zone.width()) {
                x = 0;
                y -= hauteurRang;
                hauteurRang = 0;
            }
            hauteurRang = std::max(hauteurRang, taille.height());
            // y is the bottom edge of the row, so children of different heights stand on the same
            // line.
            w->move(x, y - taille.height());
            x += taille.width();
        }
    }
}

} // namespace platform::qt
