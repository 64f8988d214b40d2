#pragma once
#include "core/Contexte.h"

// The window registry's file commands become the file layer's own procedures.
void BrancheCommandesFichiers(Contexte& ctx);
