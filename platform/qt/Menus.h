#pragma once
// The menus of one form as Qt menus: captions with "&", separators, check marks, shortcuts,
// hidden and disabled items. Opening a menu is its Click (the program updates the items there);
// choosing an item, or pressing its shortcut, is the item's Click.
#include <QPointer>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/qt/Liens.h"

class QAction;
class QMenu;
class QMenuBar;
class QPoint;
class QWidget;

namespace platform::qt {

class Renderer;

class MenusDeForm {
public:
    MenusDeForm(Renderer& renderer, forms::Form& form, QWidget* proprietaire);
    // The form's menus go with it, perhaps inside the handler of one of their items: they are
    // cut from the model now and destroyed once Qt is out of them.
    ~MenusDeForm();
    MenusDeForm(const MenusDeForm&) = delete;
    MenusDeForm& operator=(const MenusDeForm&) = delete;

    void Reconstruit();
    void Change(forms::Menu& menu, forms::Aspect aspect);
    bool AUnMenuVisible() const;
    void Installe(QMenuBar& barre) const;
    // The Qt action of a menu item (tests look at what it shows).
    QAction* Action(const forms::Menu& menu) const;

private:
    QMenu* Sous(forms::Menu& m, QWidget* parent);
    void Remplit(QMenu& q, forms::Menu& m);
    void Applique(QAction& action, const forms::Menu& m) const;
    void Ouverture(forms::Menu& m, QMenu& q);
    void ListeDesFenetres(QMenu& q);

    Renderer& renderer_;
    forms::Form& form_;
    QPointer<QWidget> proprietaire_;
    std::vector<std::pair<forms::Menu*, QPointer<QMenu>>> hauts_;
    std::unordered_map<const forms::Menu*, QAction*> actions_;
    std::unordered_map<const forms::Menu*, QMenu*> menus_;
    // A handler may unload the form and with it these menus: what follows a call into the
    // model checks first that they still exist.
    std::shared_ptr<int> vivant_ = std::make_shared<int>(0);
    Liens liens_;
};

} // namespace platform::qt
