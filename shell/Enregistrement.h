#pragma once
#include "core/Contexte.h"
#include "shell/Lancement.h"

// Every window of the program, by the name the others call it by: the one place that wires
// the program together. Each subsystem registers its own windows, or its stand-ins until it
// is built.
void EnregistreFenetres(Contexte& ctx, const Lancement& lancement);
