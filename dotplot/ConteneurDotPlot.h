#pragma once
// What the dot plot's classes read and change of their window: the form they draw on (in
// pixels), a few of its controls, its smallest size, and the strip and legend it holds.
// The dot-plot window implements it; tests use a bare form.
#include <cstdint>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

class CPrésentationSéquences;
class CSubMatVis;
class CLégende;

class ConteneurDotPlot {
public:
    virtual ~ConteneurDotPlot() = default;
    // The surface, with its scale mode in pixels.
    virtual forms::Form& Fenetre() = 0;
    // Its Tag holds the window's slot in the dot-plot slot table.
    virtual forms::CheckBox& CheckLoupe() = 0;
    virtual forms::HScrollBar& HScroll1() = 0;
    virtual forms::VScrollBar& VScroll1() = 0;
    // The window's smallest size, in twips; the plot only ever raises them.
    virtual double& Minwidth() = 0;
    virtual double& MinHeight() = 0;
    virtual CSubMatVis& SubMatvis() = 0;
    virtual CPrésentationSéquences& PrésentationSéquences() = 0;
    virtual CLégende& Légende() = 0;
};
