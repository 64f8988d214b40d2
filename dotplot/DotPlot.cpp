#include "dotplot/DotPlot.h"

void EnregistreDotPlot(Contexte&) {}
