// The renderer's side of the events: modal loops, what the windows report, keys.
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/forms/Controls.h"
#include "platform/qt/Clavier.h"
#include "platform/qt/Fenetres.h"
#include "platform/qt/Renderer.h"

namespace platform::qt {

// ---- the event loop ----

void Renderer::RunModal(forms::Form& form)
{
    // A modal Show can be running for this form already. Its loop is put aside here and restored
    // at the end, so QuitteBoucle reaches the innermost loop of the form.
    QEventLoop boucle;
    QEventLoop* precedente = boucles_.count(&form) ? boucles_[&form] : nullptr;
    boucles_[&form] = &boucle;
    ++profondeur_; // the caller of the modal Show is still running
    // The conditions are read again after each exec, so a quit that leaves the form loaded and
    // visible just starts the loop again. A form already hidden or unloaded never enters it. The
    // form object must outlive its own unloading, because it is still asked here.
    while (form.IsLoaded() && form.Visible())
        boucle.exec();
    --profondeur_;
    if (precedente)
        boucles_[&form] = precedente;
    else
        boucles_.erase(&form);
    // The window may have gone with the unload, hence the new lookup. A form that was only hidden
    // keeps its window, which must not come back modal at a later plain Show.
    if (FenetreForm* f = Trouve(form))
        f->fenetre->setWindowModality(Qt::NonModal);
}

void Renderer::QuitteBoucle(const forms::Form& form)
{
    auto it = boucles_.find(&form);
    if (it != boucles_.end())
        it->second->quit();
}

void Renderer::DoEvents()
{
    QCoreApplication::processEvents();
}

// ---- what the windows report ----

bool Renderer::AvantEvenement(forms::Form& form, QEvent* e)
{
    // Qt must not close the window by itself: the event is refused and the model decides whether
    // the form goes.
    if (e->type() == QEvent::Close) {
        e->ignore();
        Appelle([&] { form.UserClose(); });
        return true;
    }
    if (e->type() == QEvent::ShortcutOverride) {
        // Keys reaching the window itself run its menus' shortcuts there (ToucheDeFenetre).
        auto* touche = static_cast<QKeyEvent*>(e);
        forms::Control* focus = env_.FocusedControl();
        if ((!focus || !Widget(*focus)) &&
            form.HasShortcut(CodeTouche(*touche), MasqueVb(touche->modifiers()))) {
            // Accepting a ShortcutOverride makes Qt send the key on as an ordinary KeyPress
            // instead of firing a shortcut of its own; that KeyPress then arrives in
            // ToucheDeFenetre.
            e->accept();
            return true;
        }
        return false;
    }
    if (e->type() == QEvent::KeyPress)
        return ToucheDeFenetre(form, e);
    return false;
}

void Renderer::ApresEvenement(forms::Form& form, int type)
{
    FenetreForm* f = Trouve(form);
    if (!f)
        return;
    switch (type) {
    case QEvent::Show:
        // Now that the frame is known, the outer size the model asked for can be kept.
        if (!f->montree) {
            // Done once, at the first showing. Equal frame and inner sizes mean there is no
            // decoration to allow for, so the geometry already applied stands.
            f->montree = true;
            if (!f->sous && f->fenetre->frameGeometry().size() != f->fenetre->geometry().size())
                AppliqueGeometrie(*f);
        }
        // A sub-window is hidden while it is maximised or restored: the size it took then is
        // only told now.
        RapporteGeometrie(*f);
        break;
    case QEvent::Resize:
    case QEvent::Move:
        RapporteGeometrie(*f);
        break;
    case QEvent::WindowStateChange: {
        Qt::WindowStates s = f->fenetre->windowState();
        // Minimised is tested first because Qt can keep the maximised flag along with it: a window
        // with both counts as vbMinimized.
        int etat = s & Qt::WindowMinimized   ? forms::vbMinimized
                   : s & Qt::WindowMaximized ? forms::vbMaximized
                                             : forms::vbNormal;
        if (etat != form.WindowState())
            Appelle([&] { form.UserWindowState(etat); });
        RapporteGeometrie(*f);
        break;
    }
    case QEvent::ActivationChange:
        // This event also comes when the window loses activation, hence the test. Sub-windows are
        // reported through SousFenetreActivee.
        if (!f->sous && f->fenetre->isActiveWindow())
            FenetreActivee(form);
        break;
    default:
        break;
    }
}

void Renderer::RapporteGeometrie(FenetreForm& f)
{
    if (!f.fenetre->isVisible() || f.fenetre->isMinimized())
        return;
    double t = TwipsParPixel();
    // A sub-window draws its frame inside its own widget, so its geometry is already the outer
    // size; a top-level window needs frameGeometry. With 15 twips to the pixel, a frame 200 pixels
    // wide is reported as 3000.
    QRect cadre = f.sous ? f.sous->geometry() : f.fenetre->frameGeometry();
    forms::Form& form = *f.form;
    // The inner size of the main window is the area its children share, without its bars.
    QSize client = form.IsMdiForm() && zoneMdi_ ? zoneMdi_->viewport()->size() : f.client->size();
    double left = cadre.x() * t, top = cadre.y() * t;
    if (left != form.Left() || top != form.Top())
        form.UserMove(left, top);
    Appelle([&] {
        form.UserResize(cadre.width() * t, cadre.height() * t, client.width() * t,
                        client.height() * t);
    });
}

void Renderer::FenetreActivee(forms::Form& form)
{
    // Nothing is sent when the model already holds this form as active, which stops an activation
    // begun by the model from echoing back. The menu bar is refreshed either way.
    bool actif = form.IsMdiChild() ? env_.ActiveForm() == &form : env_.ActiveWindow() == &form;
    if (!actif)
        Appelle([&] { env_.UserActivate(form); });
    MetAJourBarre();
}

void Renderer::SousFenetreActivee(QMdiSubWindow* sous)
{
    for (auto& [form, f] : fenetres_)
        if (f->sous && f->sous == sous) {
            FenetreActivee(*f->form);
            return;
        }
}

// ---- keys ----

bool Renderer::BoutonsDuClavier(forms::Form& form, int code)
{
    if (code != forms::vbKeyReturn && code != forms::vbKeyEscape)
        return false;
    forms::Control* focus = env_.FocusedControl();
    forms::CommandButton* bouton = nullptr;
    // Enter on a focused command button of this form presses that button, ahead of the default
    // one. If the chosen button is missing, hidden or disabled, the result is false and the key
    // continues on its way.
    if (code == forms::vbKeyReturn && focus && &focus->form() == &form &&
        focus->kind() == forms::Kind::CommandButton)
        bouton = static_cast<forms::CommandButton*>(focus);
    else
        bouton = code == forms::vbKeyReturn ? form.DefaultButton() : form.CancelButton();
    if (!bouton || !bouton->Visible() || !bouton->Enabled())
        return false;
    Appelle([&] { bouton->UserClick(); });
    return true;
}

bool Renderer::ToucheDeFenetre(forms::Form& form, QEvent* e)
{
    // A control's own widget has had the key already.
    if (forms::Control* focus = env_.FocusedControl(); focus && Widget(*focus))
        return false;
    auto* touche = static_cast<QKeyEvent*>(e);
    int code = CodeTouche(*touche);
    // Tab is only noted, then left to Qt, which moves the focus.
    if (code == forms::vbKeyTab) {
        ToucheTab();
        return false;
    }
    if (BoutonsDuClavier(form, code))
        return true;
    int ascii = CodeAscii(*touche);
    int shift = MasqueVb(touche->modifiers());
    bool pris = false;
    Appelle([&] {
        if (code != 0 && form.HasShortcut(code, shift))
            pris = form.UserShortcut(code, shift);
        if (pris)
            return;
        if (code != 0)
            form.UserKeyDown(code, shift);
        // The key-down handler may have unloaded the form, so it is checked before the key press
        // follows. Both calls share one Appelle: an error escaping from the first also skips the
        // second.
        if (ascii >= 0 && form.IsLoaded())
            form.UserKeyPress(ascii);
    });
    return code != 0 || ascii >= 0;
}

} // namespace platform::qt
