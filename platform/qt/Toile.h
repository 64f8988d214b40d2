#pragma once
// The canvas of a container (the form's client area, a frame, a picture box): it paints the
// container's background, picture and drawing, then its lightweight controls (labels, images,
// shapes, lines) in the model's z-order; windowed controls are its child widgets, on top.
#include <QPointer>
#include <QWidget>

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"

class QHelpEvent;

namespace platform::qt {

class Renderer;

class Toile : public QWidget {
public:
    Toile(Renderer& renderer, forms::Form& form, forms::Control* proprietaire, QWidget* parent);

    forms::Form& form() const { return *form_; }
    forms::Control* Proprietaire() const { return proprietaire_; }
    // Where the container's inner area starts (inside a picture box's border).
    QPoint Origine() const;
    // Pixels of a twips rectangle of the container, origin included.
    QRect EnPixels(double left, double top, double width, double height) const;
    // Toolbars aligned to an edge, and the MDI area in the rest.
    void Dispose();
    void SetRemplissage(QWidget* widget);
    void Oublie(); // the model is gone: paint and report nothing
    // Something was drawn on the surface it shows: only the new command's pixels repaint.
    void DessinChange();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    struct Cible {
        forms::Control* control; // nullptr: the form itself
        double x, y;             // in the target's units
    };
    forms::Control* Touche(QPointF position) const; // the owner when no control is there
    void Bulle(QHelpEvent* e);
    Cible Coordonnees(forms::Control* c, QPointF position) const;
    void Souris(QMouseEvent* e, int quoi);
    void PeintFond(QPainter& p);
    void PeintCadre(QPainter& p);
    void PeintLegers(QPainter& p);
    void DemandePeinture();
    forms::Surface* SurfaceDe() const;
    // The surface's raster brought up to date (only the commands drawn since), then shown.
    void PeintSurface(QPainter& p, forms::Surface& surface, const Picture& picture, Color fond,
                      QRect zone);

    struct Trame {
        QImage image;
        uint64_t generation = ~uint64_t(0);
        Color fond = 0;
        const void* picture = nullptr;
    } trame_;

    Renderer& renderer_;
    forms::Form* form_;
    forms::Control* proprietaire_;
    QPointer<QWidget> remplissage_;
    forms::Control* appui_ = nullptr; // where the button went down
    bool appuye_ = false;
    bool apresDouble_ = false;
    bool peintureDemandee_ = false;
};

// Lightweight kinds are painted by the canvas of their container, not by widgets of their own.
bool EstLeger(forms::Kind kind);

} // namespace platform::qt
