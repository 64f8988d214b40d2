#pragma once
// What every control's adapter shares: one mirroring mechanism (common aspects, then the kind's
// own, always with the widget's signals blocked), the keyboard, mouse and focus of the widget,
// and the way back into the model. A kind supplies its widget and its own aspects.
//
// Lifetime: the model's control may go inside one of its widget's own handlers. Every signal a
// kind connects goes through Relie, and Detache cuts them all, with the event filters, before
// the widget is hidden and handed to deleteLater; nothing Qt emits afterwards reaches the model.
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <type_traits>

#include "platform/forms/Control.h"
#include "platform/qt/Liens.h"

class QKeyEvent;
class QMouseEvent;

namespace platform::qt {

class Renderer;
class Toile;

class Adaptateur : public QObject {
public:
    Adaptateur(Renderer& renderer, forms::Control& control);
    ~Adaptateur() override;

    forms::Control* control() const { return control_; }
    // nullptr: painted by its container's canvas, or nothing to show (a timer).
    QWidget* widget() const { return widget_; }
    // Containers (frames, picture boxes) are canvases themselves.
    Toile* toile() const;

    void Cree();
    void Reflete(forms::Aspect aspect);
    void RefleteTout();
    // The model's control is going: nothing more is read from it, nothing reaches it.
    void Detache();
    // Then (once every adapter of a form is cut): the widget hidden, it and this adapter
    // deleted later.
    void Retire();

    bool eventFilter(QObject* objet, QEvent* evenement) override;

protected:
    // The kind's widget, its signals connected to the model; nullptr for none.
    virtual QWidget* Fabrique(QWidget* parent) = 0;
    virtual void Propre(forms::Aspect aspect) {}
    // The widget no longer fits the model (a text box turned multi-line, a check box a button).
    virtual bool ARefaire() const { return false; }
    // A KeyPress handler changed the key: the widget inserts that character instead.
    virtual void InsereCaractere(const QString& caractere) {}
    // The widget whose mouse events are the control's (a scroll area's viewport);
    // nullptr when the widget reports the mouse itself.
    // (default: a scroll area's viewport, else the widget itself).
    virtual QWidget* CibleSouris();

    // The palette roles that take BackColor and ForeColor; autoFill paints the background.
    // Default: Base and Text for boxes and lists, Button and ButtonText for the rest.
    struct Roles {
        QPalette::ColorRole fond, texte;
        bool remplit;
    };
    virtual Roles RolesDeCouleur() const;

    template <class C> C& modele() const { return static_cast<C&>(*control_); }
    // Connects a signal of the widget (or of a part of it) to the kind: dropped once the
    // model's control is gone, cut when it goes. The action takes the signal's arguments or none.
    template <class Emetteur, class Signal, class Action>
    void Relie(Emetteur* emetteur, Signal signal, Action action)
    {
        liens_.Relie(emetteur, signal, this, [this, action](auto&&... arguments) {
            if (!control_)
                return;
            if constexpr (std::is_invocable_v<const Action&, decltype(arguments)...>)
                action(arguments...);
            else
                action();
        });
    }
    // A call into the model for what the user did, then the aspects to mirror back (the widget
    // may show what the model refused).
    void Utilisateur(const std::function<void(forms::Control&)>& action,
                     std::initializer_list<forms::Aspect> apres = {});

    // What a mouse click on the widget means: Click and DblClick of the control (text boxes).
    bool clicSouris_ = false;
    bool doubleClicSouris_ = false;
    Renderer& renderer_;

private:
    void Construit();
    // Cuts the widget from the model: signals, event filters.
    void Delie(QWidget* widget);
    void RefleteCommun(forms::Aspect aspect);
    void Place();
    void Empile();
    void MetAJourToiles();
    bool Touche(QKeyEvent* e);
    bool Relache(QKeyEvent* e);
    void Souris(QMouseEvent* e);

    forms::Control* control_;
    QPointer<QWidget> widget_;
    QPointer<Toile> toileParent_;
    Liens liens_;
    bool fabrique_ = false;
};

} // namespace platform::qt
