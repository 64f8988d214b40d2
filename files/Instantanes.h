#pragma once
// Readers only append lines; a caller that loads files takes the six snapshots first, so that
// the windows that grew can be shown after the batch.
#include "core/Partage.h"

// The last indexes of the six windows, before a batch of files is loaded.
void PrendInstantanes(Partage& p);
