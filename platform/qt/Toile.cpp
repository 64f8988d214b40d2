/*
 * Paints a container with its lightweight controls on one widget, and turns Qt's mouse events into
 * calls on the model. A paint goes from background to frame to lightweight controls; the
 * container's own drawing is kept in the raster trame_, which receives only the new commands while
 * it stays valid. Mouse events meet in Souris, which finds the target with Touche, converts the
 * position with Coordonnees and calls the model through renderer_.Appelle. Once Oublie has cleared
 * form_, these paths stop before reaching the model.
 */
#include "platform/qt/Toile.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <QtWidgets/qdrawutil.h>
#include <algorithm>
#include <cmath>

#include "platform/forms/Controls.h"
#include "platform/forms/PictureBox.h"
#include "platform/qt/Adaptateur.h"
#include "platform/qt/Clavier.h"
#include "platform/qt/Couleurs.h"
#include "platform/qt/Dessin.h"
#include "platform/qt/Legers.h"
#include "platform/qt/Renderer.h"
#include "platform/qt/Texte.h"

namespace platform::qt {

using forms::Kind;

bool EstLeger(Kind kind)
{
    return kind == Kind::Label || kind == Kind::Image || kind == Kind::Shape ||
           kind == Kind::LineShape;
}

namespace {

enum { Appui, Relache, Double, Mouvement };

// Gives null for the form itself (a null owner) and for other kinds, so callers need to test only
// the result.
const forms::PictureBox* CommeBoite(const forms::Control* c)
{
    return c && c->kind() == Kind::PictureBox ? static_cast<const forms::PictureBox*>(c) : nullptr;
}

} // namespace

Toile::Toile(Renderer& renderer, forms::Form& form, forms::Control* proprietaire, QWidget* parent)
    : QWidget(parent), renderer_(renderer), form_(&form), proprietaire_(proprietaire)
{
    // Without tracking, Qt reports moves only while a button is held, and UserMouseMove would miss
    // the others.
    setMouseTracking(true);
    // Form and picture box canvases fill their whole area when they paint, so Qt need not erase it
    // first. Other containers keep Qt's own erasing.
    setAttribute(Qt::WA_OpaquePaintEvent,
                 proprietaire_ == nullptr || proprietaire_->kind() == Kind::PictureBox);
}

// A null form_ is what the handlers test before using the model. appui_ may keep its old value,
// because Souris returns before reading it.
void Toile::Oublie()
{
    form_ = nullptr;
    proprietaire_ = nullptr;
}

QPoint Toile::Origine() const
{
    auto* boite = CommeBoite(proprietaire_);
    // The 2 pixels are the width of the panel PeintCadre draws; the two must change together.
    return boite && boite->BorderStyle == 1 ? QPoint(2, 2) : QPoint(0, 0);
}

QRect Toile::EnPixels(double left, double top, double width, double height) const
{
    double t = renderer_.TwipsParPixel();
    int x = int(std::lround(left / t)), y = int(std::lround(top / t));
    // The far edges are rounded, not the sizes, so touching controls stay touching. At 15 twips
    // per pixel, left 20 and width 20 give x = 1 and r = 3, thus 2 pixels; a neighbour at left 40
    // starts at 3 as well.
    int r = int(std::lround((left + width) / t)), b = int(std::lround((top + height) / t));
    return QRect(x, y, r - x, b - y).translated(Origine());
}

void Toile::SetRemplissage(QWidget* widget)
{
    remplissage_ = widget;
    Dispose();
}

// Stacks the visible toolbars in Controls() order: Align 1 downwards from the top, Align 2 upwards
// from the bottom, each at its preferred height. The filler widget gets the rest: on a canvas 400
// high, a top bar of 30 and a bottom bar of 20 leave it y = 30 and height 350.
void Toile::Dispose()
{
    if (!form_)
        return;
    int haut = 0, bas = height();
    for (forms::Control* c : form_->Controls()) {
        if (c->kind() != Kind::Toolbar || c->Container() != proprietaire_ || !c->Visible())
            continue;
        auto* barre = static_cast<forms::Toolbar*>(c);
        QWidget* w = renderer_.Widget(*c);
        if (!w || (barre->Align != 1 && barre->Align != 2))
            continue;
        int h = w->sizeHint().height();
        if (barre->Align == 1) {
            w->setGeometry(0, haut, width(), h);
            haut += h;
        } else {
            bas -= h;
            w->setGeometry(0, bas, width(), h);
        }
    }
    if (remplissage_) {
        remplissage_->setGeometry(0, haut, width(), std::max(0, bas - haut));
        // A bar that appears or grows changes what the model holds as the inner size.
        renderer_.ApresEvenement(*form_, QEvent::Resize);
    }
}

void Toile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!form_)
        return;
    // Back to front: the background covers the whole canvas and would wipe out anything painted
    // before it.
    PeintFond(p);
    PeintCadre(p);
    PeintLegers(p);
}

// Null for an owner that is not a picture box, such as a frame: mouse positions then stay in twips
// and DessinChange repaints everything.
forms::Surface* Toile::SurfaceDe() const
{
    if (!form_)
        return nullptr;
    if (!proprietaire_)
        return form_;
    if (proprietaire_->kind() == Kind::PictureBox)
        return static_cast<forms::PictureBox*>(proprietaire_);
    return nullptr;
}

void Toile::DessinChange()
{
    forms::Surface* s = SurfaceDe();
    // With no raster, or one from another generation, PeintSurface will rebuild it all; with no
    // pending command there is nothing to measure. Either way the whole canvas is repainted.
    if (!s || s->DrawGeneration() != trame_.generation || s->Unpainted().empty() || trame_.image.isNull()) {
        update();
        return;
    }
    // Only the newest command is measured, so this relies on one call per command; Qt merges the
    // areas of successive updates into one paint. An empty extent falls back to a full repaint.
    QRect r = EtendueDe(s->Unpainted().back(), 1 / renderer_.TwipsParPixel(), Origine());
    if (r.isEmpty())
        update();
    else
        update(r);
}

void Toile::PeintSurface(QPainter& p, forms::Surface& s, const Picture& picture, Color fond,
                         QRect zone)
{
    double k = 1 / renderer_.TwipsParPixel();
    // A canvas can have no width or height, and a QImage of that size would be null and could not
    // be painted on.
    QSize taille = zone.size().expandedTo(QSize(1, 1));
    // The picture is recognised by the address of its shared data, which saves comparing pixels.
    const void* identite = picture.Pixels ? static_cast<const void*>(picture.Pixels.get())
                                          : static_cast<const void*>(picture.Dessin.get());
    // A change of size, generation, back colour or picture makes the raster useless. Otherwise it
    // already holds the earlier commands, and the pending ones are added on top.
    bool refaire = trame_.image.size() != taille || trame_.generation != s.DrawGeneration() ||
                   trame_.fond != fond || trame_.picture != identite;
    if (refaire) {
        trame_.image = QImage(taille, QImage::Format_RGB32);
        trame_.image.fill(CouleurQt(fond));
        QPainter q(&trame_.image);
        QImage image = ImageDe(picture);
        if (!image.isNull())
            q.drawImage(0, 0, image);
        RejoueCommandes(q, s.Drawing().Commandes, k);
        trame_.generation = s.DrawGeneration();
        trame_.fond = fond;
        trame_.picture = identite;
    } else if (!s.Unpainted().empty()) {
        QPainter q(&trame_.image);
        RejoueCommandes(q, s.Unpainted(), k);
    }
    // Reached by each branch, since the raster is now up to date whether it was rebuilt, completed
    // or left alone.
    s.MarkPainted();
    p.drawImage(zone.topLeft(), trame_.image);
}

void Toile::PeintFond(QPainter& p)
{
    if (!proprietaire_) {
        PeintSurface(p, *form_, form_->Picture(), form_->BackColor(), rect());
        return;
    }
    p.fillRect(rect(), CouleurQt(proprietaire_->BackColor()));
    if (auto* boite = CommeBoite(proprietaire_)) {
        p.save();
        // Leaves the border out on all four sides: a bordered box of 100 by 60 pixels has a raster
        // of 96 by 56, shown at (2, 2).
        QRect zone =
            rect().adjusted(Origine().x(), Origine().y(), -Origine().x(), -Origine().y());
        p.setClipRect(zone);
        PeintSurface(p, *const_cast<forms::PictureBox*>(boite), boite->Picture(),
                     boite->BackColor(), zone);
        p.restore();
    }
}

void Toile::PeintCadre(QPainter& p)
{
    if (auto* boite = CommeBoite(proprietaire_)) {
        if (boite->BorderStyle == 1)
            qDrawShadePanel(&p, rect(), palette(), true, 2);
        return;
    }
    if (!proprietaire_ || proprietaire_->kind() != Kind::Frame)
        return;
    auto* cadre = static_cast<forms::Frame*>(proprietaire_);
    // The caption goes with the border: neither is drawn for BorderStyle 0.
    if (cadre->BorderStyle == 0)
        return;
    QStyleOptionGroupBox option;
    option.initFrom(this);
    option.text = EnQString(cadre->Caption());
    option.subControls = QStyle::SC_GroupBoxFrame;
    // The label part is requested only for a real caption, so that an empty one asks for no gap in
    // the frame line.
    if (!option.text.isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    option.textAlignment = Qt::AlignLeft;
    option.textColor = CouleurQt(cadre->ForeColor());
    option.lineWidth = 1;
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &p, this);
}

void Toile::PeintLegers(QPainter& p)
{
    std::vector<forms::Control*> legers;
    for (forms::Control* c : form_->Controls())
        if (c->Container() == proprietaire_ && EstLeger(c->kind()) && c->Visible())
            legers.push_back(c);
    // Lowest first, so higher controls cover lower ones. The stable sort keeps controls of equal
    // ZValue in Controls() order.
    std::stable_sort(legers.begin(), legers.end(),
                     [](auto* a, auto* b) { return a->ZValue() < b->ZValue(); });
    for (size_t i = 0; i < legers.size(); ++i) {
        forms::Control& c = *legers[i];
        QRect r = EnPixels(c.Left(), c.Top(), c.Width(), c.Height());
        switch (c.kind()) {
        case Kind::Label:
            PeintLabel(p, static_cast<forms::Label&>(c), r);
            break;
        case Kind::Image:
            PeintImage(p, static_cast<forms::Image&>(c), r);
            break;
        case Kind::LineShape:
            PeintLigne(p, static_cast<forms::LineShape&>(c), *this);
            break;
        case Kind::Shape: {
            auto& shape = static_cast<forms::Shape&>(c);
            if (shape.DrawMode() != vbMergeNotPen) {
                PeintShape(p, shape, r);
                break;
            }
            // A selection: the labels under it show in the highlight colours.
            p.save();
            p.setClipRect(r);
            p.fillRect(r, CouleurQt(shape.BorderColor()));
            // Only indices below i lie under the selection. With label, shape, label in z-order,
            // the first label is drawn again in the highlight colour, clipped to the shape; the
            // last is painted later in its own colours, on top.
            for (size_t j = 0; j < i; ++j)
                if (legers[j]->kind() == Kind::Label)
                    PeintLabel(p, static_cast<forms::Label&>(*legers[j]),
                               EnPixels(legers[j]->Left(), legers[j]->Top(), legers[j]->Width(),
                                        legers[j]->Height()),
                               CouleurQt(vbHighlightText));
            p.restore();
            break;
        }
        default:
            break;
        }
    }
}

Toile::Cible Toile::Coordonnees(forms::Control* c, QPointF position) const
{
    double t = renderer_.TwipsParPixel();
    if (c && c != proprietaire_) {
        QRect r = EnPixels(c->Left(), c->Top(), c->Width(), c->Height());
        // Relative to the control's corner in pixels, then in twips: at 15 twips per pixel, a
        // control starting at x = 10 and a mouse at x = 14 give 60.
        return {c, (position.x() - r.x()) * t, (position.y() - r.y()) * t};
    }
    QPointF interieur = position - QPointF(Origine());
    // In the container's own scale, as its drawing is: a form drawn in pixels gets pixels.
    if (forms::Surface* surface = SurfaceDe())
        return {proprietaire_, surface->TwipsToScaleX(interieur.x() * t),
                surface->TwipsToScaleY(interieur.y() * t)};
    return {proprietaire_, interieur.x() * t, interieur.y() * t};
}

forms::Control* Toile::Touche(QPointF position) const
{
    forms::Control* trouve = proprietaire_;
    int64_t z = 0;
    // Shapes and lines are passed over, so the mouse reaches what lies behind them. The first hit
    // is taken whatever its ZValue, even a negative one; after that only a strictly higher one
    // replaces it.
    for (forms::Control* c : form_->Controls())
        if (c->Container() == proprietaire_ && c->Visible() &&
            (c->kind() == Kind::Label || c->kind() == Kind::Image) &&
            (trouve == proprietaire_ || c->ZValue() > z) &&
            EnPixels(c->Left(), c->Top(), c->Width(), c->Height()).contains(position.toPoint())) {
            trouve = c;
            z = c->ZValue();
        }
    return trouve;
}

void Toile::Souris(QMouseEvent* e, int quoi)
{
    if (!form_)
        return;
    forms::Control* sous = Touche(e->position());
    // While a button is held, the control that took it keeps the mouse.
    bool capture = appuye_ && (quoi == Relache || quoi == Mouvement);
    // appui_ outlives the press, and the renderer may have dropped that control since; the owner
    // then receives the rest of the gesture.
    if (capture && appui_ && appui_ != proprietaire_ && !renderer_.AdaptateurDe(*appui_))
        appui_ = proprietaire_;
    forms::Control* c = capture ? appui_ : sous;
    Cible cible = Coordonnees(c, e->position());
    // A move reports all the buttons held, a press or release just the one that changed.
    int bouton = BoutonVb(quoi == Mouvement ? e->buttons() : e->button());
    int shift = MasqueVb(e->modifiers());
    // Down, Up, Click, DblClick, Up: the second release clicks nothing.
    bool clic = quoi == Relache && capture && sous == c && !apresDouble_;
    // The state is settled before the model is called, so an event arriving while a handler runs
    // finds it current. A double click counts as a press, so its release is captured too.
    if (quoi == Appui || quoi == Double) {
        appuye_ = true;
        appui_ = c;
        apresDouble_ = quoi == Double;
    } else if (quoi == Relache) {
        appuye_ = false;
        apresDouble_ = false;
    }
    // Should a handler lead to Oublie, form_ becomes null midway; the lambda goes on with this
    // copy.
    forms::Form* f = form_;
    renderer_.Appelle([&] {
        switch (quoi) {
        case Appui:
            c ? c->UserMouseDown(bouton, shift, cible.x, cible.y)
              : f->UserMouseDown(bouton, shift, cible.x, cible.y);
            break;
        case Relache:
            c ? c->UserMouseUp(bouton, shift, cible.x, cible.y)
              : f->UserMouseUp(bouton, shift, cible.x, cible.y);
            // The UserMouseUp handler may have unloaded the form or removed the control, so both
            // are checked again before the click.
            if (clic && f->IsLoaded() && (!c || renderer_.AdaptateurDe(*c)))
                c ? c->UserClick() : f->UserClick();
            break;
        case Double:
            c ? c->UserDblClick() : f->UserDblClick();
            break;
        default:
            c ? c->UserMouseMove(bouton, shift, cible.x, cible.y)
              : f->UserMouseMove(bouton, shift, cible.x, cible.y);
            break;
        }
    });
}

bool Toile::event(QEvent* e)
{
    if (e->type() != QEvent::ToolTip)
        return QWidget::event(e);
    Bulle(static_cast<QHelpEvent*>(e));
    return true;
}

// The lightweight controls have no widget to carry their tooltip: the canvas shows the one of
// the control under the mouse, read as it is now (a row's changes with its line).
void Toile::Bulle(QHelpEvent* e)
{
    forms::Control* sous = form_ ? Touche(e->pos()) : nullptr;
    if (!sous || sous == proprietaire_ || sous->ToolTipText().empty()) {
        QToolTip::hideText();
        // Ignoring the event lets Qt offer the request to the parent widget.
        e->ignore();
        return;
    }
    // Qt hides the tip once the mouse leaves this rectangle.
    QRect zone = EnPixels(sous->Left(), sous->Top(), sous->Width(), sous->Height());
    QToolTip::showText(e->globalPos(), EnQString(sous->ToolTipText()), this, zone);
}

void Toile::mousePressEvent(QMouseEvent* e)
{
    // Focus moves first, so Qt delivers the focus change before the model hears of the press.
    if (proprietaire_ && proprietaire_->CanFocus())
        setFocus(Qt::MouseFocusReason);
    Souris(e, Appui);
}

void Toile::mouseReleaseEvent(QMouseEvent* e)
{
    Souris(e, Relache);
}

void Toile::mouseDoubleClickEvent(QMouseEvent* e)
{
    Souris(e, Double);
}

void Toile::mouseMoveEvent(QMouseEvent* e)
{
    Souris(e, Mouvement);
}

// The wheel over the canvas (the rows of a sequence window) turns the container's vertical
// scroll bar, as over the bar itself: the same steps, the same Change of the model's bar.
void Toile::wheelEvent(QWheelEvent* e)
{
    QWidget* barre = nullptr;
    if (form_)
        for (forms::Control* c : form_->Controls())
            if (c->kind() == Kind::VScrollBar && c->Container() == proprietaire_ && c->Visible() &&
                c->Enabled())
                if ((barre = renderer_.Widget(*c)))
                    break;
    if (!barre) {
        QWidget::wheelEvent(e);
        return;
    }
    // The bar expects a position in its own coordinates, hence the detour through the global one.
    QPointF ici = barre->mapFromGlobal(e->globalPosition());
    QWheelEvent transmis(ici, e->globalPosition(), e->pixelDelta(), e->angleDelta(), e->buttons(),
                         e->modifiers(), e->phase(), e->inverted(), e->source());
    QApplication::sendEvent(barre, &transmis);
    // If the bar refuses the wheel, the event stays unaccepted and Qt can pass it on to the
    // parent.
    e->setAccepted(transmis.isAccepted());
}

void Toile::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Dispose();
    DemandePeinture();
}

void Toile::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    DemandePeinture();
}

// The model's Paint handlers run after the event that exposed the area, never inside a paint.
void Toile::DemandePeinture()
{
    // Several resizes and shows before the timer fires lead to a single Paint.
    if (peintureDemandee_ || !form_)
        return;
    peintureDemandee_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the handler runs, so a resize it causes can queue another Paint.
        peintureDemandee_ = false;
        // The form may have gone, or the canvas been hidden, since the request.
        if (!form_ || !isVisible())
            return;
        auto* boite = const_cast<forms::PictureBox*>(CommeBoite(proprietaire_));
        if (proprietaire_ && !boite)
            return;
        if (boite && (boite->AutoRedraw() || !boite->Paint))
            return;
        forms::Form* f = form_;
        renderer_.Appelle([&] {
            if (boite)
                boite->UserPaint();
            else
                f->Form_Paint();
        });
    });
}

} // namespace platform::qt
