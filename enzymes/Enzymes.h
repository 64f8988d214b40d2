#pragma once
#include "core/Contexte.h"

// Registers the windows of the restriction enzymes.
void EnregistreEnzymes(Contexte& ctx);
