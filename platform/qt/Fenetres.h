#pragma once
// The windows of the forms: a QMainWindow for the MDI parent and the other top-level forms, a
// QMdiSubWindow for MDI children; both hand their events to the renderer.
#include <QEvent>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <memory>

#include "platform/qt/Menus.h"
#include "platform/qt/Renderer.h"
#include "platform/qt/Toile.h"

namespace platform::qt {

struct FenetreForm {
    forms::Form* form = nullptr;
    QWidget* fenetre = nullptr;        // the main window or the sub-window
    QMainWindow* principale = nullptr; // a top-level form
    QMdiSubWindow* sous = nullptr;     // an MDI child
    Toile* client = nullptr;
    std::unique_ptr<MenusDeForm> menus;
    bool montree = false; // shown once: the frame's size is known
};

// Close, resize, move, state, activation and keys of any form window.
template <class Base> class FenetreDe : public Base {
public:
    template <class... Args>
    FenetreDe(Renderer& renderer, forms::Form& form, Args&&... args)
        : Base(std::forward<Args>(args)...), renderer_(renderer), form_(&form)
    {
    }
    void Oublie() { form_ = nullptr; }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::DeferredDelete)
            return Base::event(e);
        if (form_ && renderer_.AvantEvenement(*form_, e))
            return true;
        QEvent::Type type = e->type();
        bool resultat = Base::event(e);
        if (form_)
            renderer_.ApresEvenement(*form_, type);
        return resultat;
    }

private:
    Renderer& renderer_;
    forms::Form* form_;
};

using FenetreHaute = FenetreDe<QMainWindow>;
using SousFenetre = FenetreDe<QMdiSubWindow>;

} // namespace platform::qt
