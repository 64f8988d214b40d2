#pragma once
#include "core/Contexte.h"

// Registers the printing windows. None is built yet: DialogueImprimer and LanceImpression keep
// the registry's answer that printing is not there yet.
void EnregistreImpression(Contexte& ctx);
