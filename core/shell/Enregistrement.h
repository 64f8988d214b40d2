#pragma once
#include "core/Contexte.h"
#include "core/shell/Lancement.h"

// Every window of the program, by the name the others call it by. A window of a later part of
// the program is its stand-in from Provisoires.h until it exists: one line to replace.
void EnregistreFenetres(Contexte& ctx, const Lancement& lancement);
