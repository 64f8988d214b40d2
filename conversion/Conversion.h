#pragma once
#include "core/Contexte.h"

// Registers the windows of the conversions.
void EnregistreConversion(Contexte& ctx);
