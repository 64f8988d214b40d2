#pragma once
// Registers the library windows.
#include "core/Contexte.h"

void EnregistreBibliotheques(Contexte& ctx);
