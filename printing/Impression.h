#pragma once
#include "core/Contexte.h"

// Registers the windows of printing, saving and the binder: the save dialog ChoixSauve and the
// binder Tiroir. The print dialog is not built yet: DialogueImprimer and LanceImpression keep
// the registry's answer that printing is not there yet.
void EnregistreImpression(Contexte& ctx);
