#pragma once
// The one renderer that shows any form of the forms layer: a main window with an MDI area for
// the MDI parent, sub-windows for its children, top-level windows for the other forms. It makes
// the widgets of the controls, mirrors their properties with Qt's own signals blocked, and turns
// what the user does into the model's User... calls.
//
//     forms::Environment env(clock, metrics, ui, fs);
//     platform::qt::Renderer renderer(env);   // becomes env's observer and event loop
//
// Every call from Qt into the model goes through Appelle: what a handler lets escape is shown
// in a message box and the program goes on; between top-level events the environment collects
// the forms that were discarded.
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/forms/Environment.h"
#include "platform/forms/Form.h"

class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QMenuBar;
class QWidget;
class QEvent;
class QEventLoop;
class QRect;

namespace platform::qt {

class Adaptateur;
class Toile;
class MenusDeForm;
struct FenetreForm;

class Renderer : public QObject, public forms::Observer, public forms::EventLoop {
public:
    explicit Renderer(forms::Environment& env);
    ~Renderer() override;

    // --- forms::Observer ---
    void FormLoaded(forms::Form&) override;
    void FormUnloaded(forms::Form&) override;
    void FormChanged(forms::Form&, forms::Aspect) override;
    void FormActivated(forms::Form&) override;
    void ControlLoaded(forms::Control&) override;
    void ControlUnloaded(forms::Control&) override;
    void ControlChanged(forms::Control&, forms::Aspect) override;
    void MenuChanged(forms::Form&, forms::Menu&, forms::Aspect) override;
    void MenusRebuilt(forms::Form&) override;
    void FocusSet(forms::Control&) override;
    void Arrange(forms::Form& mdiForm, int how) override;

    // --- forms::EventLoop ---
    void RunModal(forms::Form& form) override;
    void DoEvents() override;

    // Runs a call into the model: anything it lets escape is shown, and the program goes on.
    void Appelle(const std::function<void()>& action);

    forms::Environment& env() const { return env_; }
    // The components the screen may make when they are built in; off, a control goes without
    // (the web page viewer shows local pages as rich text, the player nothing).
    struct Composants {
        bool web = true;
        bool media = true;
    };
    Composants composants;
    // The form's window: a QMainWindow, or the QMdiSubWindow of an MDI child.
    QWidget* Fenetre(const forms::Form& form) const;
    // The control's own widget; nullptr for lightweight controls and timers.
    QWidget* Widget(const forms::Control& control) const;
    // The canvas that paints a container's lightweight controls (nullptr: the form's client).
    Toile* ToileDe(forms::Form& form, const forms::Control* conteneur);
    QMainWindow* FenetrePrincipale() const;
    QMdiArea* ZoneMdi() const;
    // The menu bar where the form's menus are shown (the main window's for MDI children).
    QMenuBar* BarreDe(const forms::Form& form) const;

    // --- used by the windows, canvases and adapters ---
    Adaptateur* AdaptateurDe(const forms::Control& control) const;
    double TwipsParPixel() const { return env_.TwipsPerPixelX(); }
    // Qt gave the control's widget the focus for this reason; false when the model's focus
    // stays where it was and the widget is to ignore it.
    bool FocusEntre(forms::Control& control, Qt::FocusReason raison);
    // The user's Tab is moving the focus, until the events of this key are over.
    void ToucheTab();
    // A Refresh: the part of the widget is painted before the model goes on.
    void PeintMaintenant(QWidget* widget, const QRect& partie);
    // Enter and Escape reach the default and cancel buttons before the focused control.
    bool BoutonsDuClavier(forms::Form& form, int code);
    void FenetreActivee(forms::Form& form);
    // Events of a form's window: before Qt's handling (true: consumed) and after it.
    bool AvantEvenement(forms::Form& form, QEvent* e);
    void ApresEvenement(forms::Form& form, int type);
    void SousFenetreActivee(QMdiSubWindow* sousFenetre);
    void MetAJourBarre();
    // The menus of a form, as Qt shows them (nullptr before it loads).
    MenusDeForm* MenusDe(const forms::Form& form) const;

private:
    FenetreForm* Trouve(const forms::Form& form) const;
    // An MDI child whose frame the user cannot resize.
    bool TailleFixe(const QMdiSubWindow* sous) const;
    FenetreForm& Cree(forms::Form& form);
    void CreeControles(FenetreForm& f);
    Adaptateur& CreeAdaptateur(forms::Control& control);
    void Montre(FenetreForm& f);
    void AppliqueGeometrie(FenetreForm& f);
    void AppliqueEtat(FenetreForm& f);
    void AppliqueStyle(FenetreForm& f);
    void OrdreTabulation(forms::Form& form);
    void QuitteBoucle(const forms::Form& form);
    void Detruit(FenetreForm& f);
    void Signale(const std::string& texte);
    bool ToucheDeFenetre(forms::Form& form, QEvent* e);
    void RapporteGeometrie(FenetreForm& f);
    void Oublie(FenetreForm& f);

    forms::Environment& env_;
    std::unordered_map<const forms::Form*, std::unique_ptr<FenetreForm>> fenetres_;
    std::unordered_map<const forms::Control*, Adaptateur*> adaptateurs_;
    std::unordered_map<const forms::Form*, QEventLoop*> boucles_;
    QPointer<QMdiArea> zoneMdi_;
    int profondeur_ = 0;
    bool signalement_ = false;
    bool tabDuClavier_ = false;
};

} // namespace platform::qt
