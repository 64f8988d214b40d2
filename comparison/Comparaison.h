#pragma once
#include "core/Contexte.h"

// Registers the windows of the comparisons.
void EnregistreComparaison(Contexte& ctx);
