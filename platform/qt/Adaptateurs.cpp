// The factory, and the kinds without a widget of their own: lightweight controls, timers, and
// the containers that are canvases.
#include "platform/qt/Adaptateurs.h"

#include <stdexcept>
#include <string>

#include "platform/forms/Controls.h"
#include "platform/forms/PictureBox.h"
#include "platform/qt/Renderer.h"
#include "platform/qt/Toile.h"

namespace platform::qt {

using forms::Aspect;
using forms::Kind;

namespace {

// Labels, images, shapes and lines are painted by their container's canvas; a timer ticks
// through the clock; an image list only holds pictures.
class SansWidget : public Adaptateur {
public:
    using Adaptateur::Adaptateur;

protected:
    QWidget* Fabrique(QWidget*) override { return nullptr; }
};

// Frames and picture boxes: a canvas that is also the parent of their windowed controls.
class AdaptateurConteneur : public Adaptateur {
public:
    using Adaptateur::Adaptateur;

protected:
    QWidget* Fabrique(QWidget* parent) override
    {
        auto* toile = new Toile(renderer_, control()->form(), control(), parent);
        toile->setFocusPolicy(control()->kind() == Kind::PictureBox ? Qt::StrongFocus
                                                                    : Qt::NoFocus);
        return toile;
    }

    QWidget* CibleSouris() override { return nullptr; } // the canvas reports it

    Roles RolesDeCouleur() const override
    {
        return {QPalette::Window, QPalette::WindowText, false};
    }

    void Propre(Aspect a) override
    {
        if (a == Aspect::Drawing)
            toile()->DessinChange();
        else if (a == Aspect::Caption || a == Aspect::Picture ||
            a == Aspect::Colors || a == Aspect::Style)
            widget()->update();
    }
};

} // namespace

Adaptateur* NouvelAdaptateur(Renderer& renderer, forms::Control& control)
{
    if (control.kind() == Kind::Frame || control.kind() == Kind::PictureBox)
        return new AdaptateurConteneur(renderer, control);
    if (Adaptateur* a = AdaptateurDeBouton(renderer, control))
        return a;
    if (Adaptateur* a = AdaptateurDeListe(renderer, control))
        return a;
    if (Adaptateur* a = AdaptateurDeTexte(renderer, control))
        return a;
    if (Adaptateur* a = AdaptateurCommun(renderer, control))
        return a;
    if (Adaptateur* a = AdaptateurDeComposant(renderer, control))
        return a;
    switch (control.kind()) {
    case Kind::Label:
    case Kind::Image:
    case Kind::Shape:
    case Kind::LineShape:
    case Kind::Timer:
    case Kind::ImageList:
        return new SansWidget(renderer, control);
    default:
        throw std::logic_error("Le contrôle " + control.Name() + " (genre " +
                               std::to_string(int(control.kind())) +
                               ") n'a pas de représentation à l'écran");
    }
}

} // namespace platform::qt
