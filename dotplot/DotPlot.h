#pragma once
#include "core/Contexte.h"

// Registers the dot-plot windows. None is built yet: the editor's CreDotPlot and the main
// window's LoadNewDotPlot keep the registry's answer that they are not there yet.
void EnregistreDotPlot(Contexte& ctx);
