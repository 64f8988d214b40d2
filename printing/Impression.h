#pragma once
#include "core/Contexte.h"

// Registers the windows of printing, saving and the binder: the save dialog ChoixSauve, the
// binder Tiroir and the print dialog Imprime, and fills the registry's DialogueImprimer and
// LanceImpression with the dialog and the print engine.
void EnregistreImpression(Contexte& ctx);
