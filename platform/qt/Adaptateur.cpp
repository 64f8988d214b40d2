/*
 * Ties one control of the forms model to the Qt widget that shows it, in both directions. Cree
 * builds the widget and copies the whole state; afterwards Reflete copies one aspect at a time
 * from model to widget, while eventFilter turns Qt's focus, key and mouse events into calls on the
 * model. A control without a widget is painted by its container's canvas, so its changes only ask
 * that canvas to repaint. Handlers run through renderer_.Appelle and may detach or destroy this
 * object, hence the checks of vivant and control_ after such calls.
 */
#include "platform/qt/Adaptateur.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/qt/Clavier.h"
#include "platform/qt/Couleurs.h"
#include "platform/qt/Polices.h"
#include "platform/qt/Renderer.h"
#include "platform/qt/Texte.h"
#include "platform/qt/Toile.h"

namespace platform::qt {

using forms::Aspect;

namespace {

// Mirrored in this order: items before the selection among them, the range before the value.
constexpr Aspect kTout[] = {
    Aspect::Geometry, Aspect::Visible, Aspect::Enabled,     Aspect::Font,    Aspect::Colors,
    Aspect::ToolTip,  Aspect::ZOrder,  Aspect::Style,       Aspect::Caption, Aspect::Picture,
    Aspect::Items,    Aspect::Range,   Aspect::Text,        Aspect::Value,   Aspect::Selection,
    Aspect::Buttons,  Aspect::Drawing, Aspect::MousePointer};

} // namespace

// Only stores the references; there is no widget until Cree runs.
Adaptateur::Adaptateur(Renderer& renderer, forms::Control& control)
    : renderer_(renderer), control_(&control)
{
}

Adaptateur::~Adaptateur() = default;

Toile* Adaptateur::toile() const
{
    return dynamic_cast<Toile*>(widget_.data());
}

// A scroll area receives the mouse on its viewport, not on itself, so both the filter and the
// coordinates have to start from there.
QWidget* Adaptateur::CibleSouris()
{
    if (auto* zone = qobject_cast<QAbstractScrollArea*>(widget_.data()))
        return zone->viewport();
    return widget_;
}

// Qt paints entry fields and lists with Base and Text, and buttons with Button and ButtonText; a
// colour set on the wrong pair wouldn't show. The last value decides whether the widget fills its
// own background.
Adaptateur::Roles Adaptateur::RolesDeCouleur() const
{
    if (qobject_cast<QAbstractScrollArea*>(widget_.data()) ||
        qobject_cast<QLineEdit*>(widget_.data()) || qobject_cast<QComboBox*>(widget_.data()))
        return {QPalette::Base, QPalette::Text, false};
    return {QPalette::Button, QPalette::ButtonText, false};
}

void Adaptateur::Cree()
{
    Construit();
    RefleteTout();
}

void Adaptateur::Construit()
{
    toileParent_ = renderer_.ToileDe(control_->form(), control_->Container());
    widget_ = Fabrique(toileParent_);
    fabrique_ = true;
    if (!widget_)
        return;
    widget_->installEventFilter(this);
    if (QWidget* souris = CibleSouris(); souris && souris != widget_)
        souris->installEventFilter(this);
    // Without TabStop the control leaves the Tab chain but can still be clicked into; a widget
    // that takes no focus at all stays that way.
    if (!control_->TabStop)
        widget_->setFocusPolicy(widget_->focusPolicy() == Qt::NoFocus ? Qt::NoFocus
                                                                      : Qt::ClickFocus);
}

// Cut first, then hidden: the focus that leaves a hidden box reaches nothing; destroyed later,
// as this may run inside one of the widget's own handlers.
void Adaptateur::Detache()
{
    // From here on Reflete, RefleteTout and eventFilter return at once, so events set off by the
    // teardown no longer reach the model.
    control_ = nullptr;
    if (widget_) {
        Delie(widget_);
        if (auto* t = toile())
            t->Oublie();
    } else if (toileParent_) {
        toileParent_->update();
    }
}

// Removes neither the event filter nor the links; Detache does that and must come first.
void Adaptateur::Retire()
{
    if (widget_) {
        widget_->hide();
        widget_->deleteLater();
    }
    deleteLater();
}

// Takes the widget as an argument because RefleteTout also uses it on the old widget during a
// replacement. It undoes both filters set in Construit.
void Adaptateur::Delie(QWidget* widget)
{
    liens_.Coupe();
    widget->removeEventFilter(this);
    if (auto* zone = qobject_cast<QAbstractScrollArea*>(widget))
        zone->viewport()->removeEventFilter(this);
}

void Adaptateur::Reflete(Aspect aspect)
{
    if (!control_)
        return;
    // No widget: whatever the aspect, the container's canvas repaints. Refresh also paints the
    // control's own area, grown by one pixel on each side: a 20 by 5 rectangle at (10, 10) becomes
    // 22 by 7 at (9, 9).
    if (!widget_) {
        MetAJourToiles();
        if (aspect == Aspect::Refresh && toileParent_) {
            forms::Control& c = *control_;
            renderer_.PeintMaintenant(
                toileParent_, toileParent_->EnPixels(c.Left(), c.Top(), c.Width(), c.Height())
                                  .adjusted(-1, -1, 1, 1));
        }
        return;
    }
    if (aspect == Aspect::Refresh || ARefaire()) {
        RefleteTout();
        if (aspect == Aspect::Refresh)
            renderer_.PeintMaintenant(widget_, widget_->rect());
        else
            widget_->update();
        return;
    }
    // Copying the model's state must not make the widget signal a change, which would come back as
    // if the user had made it.
    QSignalBlocker bloque(widget_);
    RefleteCommun(aspect);
    Propre(aspect);
}

void Adaptateur::RefleteTout()
{
    if (!control_)
        return;
    if (widget_ && ARefaire()) {
        // The kind's widget changes: a new one takes the old one's place.
        QWidget* ancien = widget_;
        // The old widget is unlinked and hidden before Construit overwrites widget_, the only
        // other pointer to it. The new one starts with Qt's defaults, so the loop below copies
        // every aspect in kTout again. Construit may also leave no widget, which is why it is
        // tested once more.
        Delie(ancien);
        ancien->hide();
        ancien->deleteLater();
        Construit();
    }
    if (!widget_) {
        MetAJourToiles();
        return;
    }
    QSignalBlocker bloque(widget_);
    for (Aspect a : kTout) {
        RefleteCommun(a);
        Propre(a);
    }
}

// Lightweight controls: their container's canvas repaints (both, after a move between two).
void Adaptateur::MetAJourToiles()
{
    Toile* actuelle = renderer_.ToileDe(control_->form(), control_->Container());
    if (toileParent_ && toileParent_ != actuelle)
        toileParent_->update();
    toileParent_ = actuelle;
    if (actuelle)
        actuelle->update();
}

// Handles what all widgets share; other aspects fall through to default and are left to Propre,
// which both callers run next. Needs widget_ and control_ to be set.
void Adaptateur::RefleteCommun(Aspect aspect)
{
    forms::Control& c = *control_;
    switch (aspect) {
    case Aspect::Geometry:
        Place();
        break;
    case Aspect::Visible:
        widget_->setVisible(c.Visible());
        if (toileParent_)
            toileParent_->Dispose();
        break;
    case Aspect::Enabled:
        widget_->setEnabled(c.Enabled());
        break;
    case Aspect::Font:
        widget_->setFont(PoliceQt(c.GetFont()));
        break;
    case Aspect::Colors: {
        Roles roles = RolesDeCouleur();
        QPalette palette = widget_->palette();
        // This form of setColor covers all colour groups, the disabled one included, unlike the
        // text colour below.
        palette.setColor(roles.fond, CouleurQt(c.BackColor()));
        // The disabled group keeps the style's grey, so a disabled control looks disabled.
        for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive})
            palette.setColor(groupe, roles.texte, CouleurQt(c.ForeColor()));
        widget_->setPalette(palette);
        widget_->setAutoFillBackground(roles.remplit);
        break;
    }
    case Aspect::ToolTip:
        widget_->setToolTip(EnQString(c.ToolTipText()));
        break;
    case Aspect::ZOrder:
        Empile();
        break;
    case Aspect::MousePointer:
        AppliqueCurseur(*widget_, c.MousePointer, c.MouseIcon());
        break;
    default:
        break;
    }
}

void Adaptateur::Place()
{
    forms::Control& c = *control_;
    Toile* cible = renderer_.ToileDe(c.form(), c.Container());
    if (cible && widget_->parentWidget() != cible) {
        // setParent hides the widget, so its visibility is set again. Stacking counts among the
        // children of one parent, so the order is rebuilt too. toileParent_ still names the old
        // canvas until the end of this block, which lets that canvas be told of the departure.
        widget_->setParent(cible);
        widget_->setVisible(c.Visible());
        if (toileParent_)
            toileParent_->Dispose();
        Empile();
    }
    toileParent_ = cible;
    if (cible) {
        widget_->setGeometry(cible->EnPixels(c.Left(), c.Top(), c.Width(), c.Height()));
        cible->Dispose();
    }
}

// Windowed siblings stack in the model's order, above the canvas that paints the light ones.
void Adaptateur::Empile()
{
    // Siblings share the container and have a widget of their own. They are raised from the lowest
    // ZValue up, so the last one ends on top: values 2, 0, 1 are raised as 0, 1, 2. The stable
    // sort keeps equal values in the order of Controls().
    std::vector<forms::Control*> freres;
    for (forms::Control* c : control_->form().Controls())
        if (c->Container() == control_->Container() && renderer_.Widget(*c))
            freres.push_back(c);
    std::stable_sort(freres.begin(), freres.end(),
                     [](auto* a, auto* b) { return a->ZValue() < b->ZValue(); });
    for (forms::Control* c : freres)
        renderer_.Widget(*c)->raise();
}

// Runs a user action on the model, then copies the aspects in apres back to the widget, since the
// handlers may have changed what the user entered. The lambda captures by reference, so it relies
// on Appelle running it before returning.
void Adaptateur::Utilisateur(const std::function<void(forms::Control&)>& action,
                             std::initializer_list<Aspect> apres)
{
    QPointer<Adaptateur> vivant(this);
    renderer_.Appelle([&] {
        if (control_)
            action(*control_);
    });
    // vivant is tested first: if this object is gone, control_ can't be read.
    if (vivant && control_)
        for (Aspect a : apres)
            Reflete(a);
}

bool Adaptateur::eventFilter(QObject* objet, QEvent* e)
{
    if (!control_)
        return false;
    // Returning true keeps the event from the widget; false lets the widget handle it as usual.
    switch (e->type()) {
    case QEvent::FocusIn:
        // A handler that sent the focus on (a name box of protected lines hands it to the
        // keyboard box) leaves this widget without it: it must not start its caret.
        return objet == widget_ &&
               (!renderer_.FocusEntre(*control_, static_cast<QFocusEvent*>(e)->reason()) ||
                !widget_->hasFocus());
    case QEvent::ShortcutOverride: {
        // The menus' shortcuts are the model's: the key comes here, which runs them.
        auto* touche = static_cast<QKeyEvent*>(e);
        if (objet != widget_ ||
            !control_->form().HasShortcut(CodeTouche(*touche), MasqueVb(touche->modifiers())))
            return false;
        // An accepted ShortcutOverride makes Qt deliver the key as an ordinary KeyPress, which
        // then reaches Touche.
        e->accept();
        return true;
    }
    case QEvent::KeyPress:
        return objet == widget_ && Touche(static_cast<QKeyEvent*>(e));
    case QEvent::KeyRelease:
        return objet == widget_ && Relache(static_cast<QKeyEvent*>(e));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // With a scroll area the filter sits on both the area and its viewport; only the
        // viewport's events count, so a click isn't reported twice.
        if (objet == CibleSouris())
            Souris(static_cast<QMouseEvent*>(e));
        return false;
    default:
        return false;
    }
}

// KeyDown, then KeyPress for a key that has a character: a handler that sets the key to 0
// cancels it before the widget edits; one that changes it has the changed character inserted.
bool Adaptateur::Touche(QKeyEvent* e)
{
    int code = CodeTouche(*e);
    // Tab raises no KeyDown or KeyPress here; the renderer is told and Qt moves the focus itself.
    if (code == forms::vbKeyTab) {
        renderer_.ToucheTab();
        return false;
    }
    forms::Form& form = control_->form();
    int shift = MasqueVb(e->modifiers());
    QPointer<Adaptateur> vivant(this);
    // The form's shortcuts come before its keyboard buttons, and both before the control's own
    // KeyDown. A shortcut that isn't taken lets the key go on.
    if (code != 0 && form.HasShortcut(code, shift)) {
        bool pris = false;
        renderer_.Appelle([&] { pris = form.UserShortcut(code, shift); });
        if (pris || !vivant || !control_)
            return true;
    }
    if (renderer_.BoutonsDuClavier(form, code))
        return true;
    int ascii = CodeAscii(*e);
    int resteCode = code;
    if (code != 0)
        renderer_.Appelle([&] { resteCode = control_->UserKeyDown(code, shift); });
    if (!vivant || !control_)
        return true;
    // A key without a character, such as an arrow, ends here: the widget gets it unless KeyDown
    // set the code to 0.
    if (ascii < 0)
        return resteCode == 0;
    int resteAscii = ascii;
    renderer_.Appelle([&] { resteAscii = control_->UserKeyPress(ascii); });
    if (!vivant || !control_ || resteAscii == 0)
        return true;
    // Nothing was changed, so the widget edits by itself. If KeyPress turned 97 ("a") into 65, the
    // original event is swallowed instead and "A" is inserted below.
    if (resteAscii == ascii && resteCode != 0)
        return false;
    // Codes below 32, such as 8 or 13, are control characters and are never inserted as text.
    if (resteAscii >= 32 && resteAscii <= 255)
        InsereCaractere(EnQString(std::string(1, char(resteAscii))));
    return true;
}

bool Adaptateur::Relache(QKeyEvent* e)
{
    int code = CodeTouche(*e);
    // While a key is held Qt sends repeated releases; only the real one raises KeyUp. Tab is left
    // out, as in Touche.
    if (code == 0 || code == forms::vbKeyTab || e->isAutoRepeat())
        return false;
    QPointer<Adaptateur> vivant(this);
    int reste = code;
    renderer_.Appelle([&] { reste = control_->UserKeyUp(code, MasqueVb(e->modifiers())); });
    return !vivant || reste == 0;
}

void Adaptateur::Souris(QMouseEvent* e)
{
    double t = renderer_.TwipsParPixel();
    // Viewport positions are moved to the widget's own origin, then converted to twips: at 15
    // twips per pixel, the point (10, 4) becomes (150, 60).
    QPointF p = CibleSouris()->mapTo(widget_, e->position());
    double x = p.x() * t, y = p.y() * t;
    int shift = MasqueVb(e->modifiers());
    QEvent::Type type = e->type();
    // For a move Qt reports no single button, so the set of held buttons is used; a press or
    // release names the one that changed.
    int bouton = BoutonVb(type == QEvent::MouseMove ? e->buttons() : e->button());
    // Worked out before any handler runs, as a handler may move or remove the widget.
    bool dedans = widget_->rect().contains(p.toPoint());
    Utilisateur([&](forms::Control& c) {
        switch (type) {
        case QEvent::MouseButtonPress:
            c.UserMouseDown(bouton, shift, x, y);
            break;
        case QEvent::MouseButtonRelease:
            c.UserMouseUp(bouton, shift, x, y);
            // The click follows MouseUp, and only when the button is released over the widget.
            // control_ is tested again because the MouseUp handler may have detached the control.
            if (clicSouris_ && dedans && control_)
                c.UserClick();
            break;
        case QEvent::MouseButtonDblClick:
            if (doubleClicSouris_)
                c.UserDblClick();
            break;
        default:
            c.UserMouseMove(bouton, shift, x, y);
            break;
        }
    });
}

} // namespace platform::qt
