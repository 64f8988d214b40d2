#pragma once
// What the commands read of the save dialog and set on it before it shows.
#include <cstdint>
#include <string>

class FenetreChoixSauve {
public:
    // The options of Quoi, in their order.
    enum Choix : int16_t { Aucun = -1, Pointee = 0, Selection = 1, Fenetre = 2, Tout = 3 };
    virtual ~FenetreChoixSauve() = default;
    virtual Choix QuoiChoisi() const = 0;
    // The caption of the option that saves the calling window.
    virtual void SetLegendeFenetre(const std::string& legende) = 0;
};
