#pragma once
// Administrator mode, asked for on the command line, is kept only when what it rewrites can be
// written: the supplied lists (with their backups) and their folder, and the bank folder that
// linked files are copied into. Otherwise the user is told once and the three states go back
// to 0. Called at start-up, after the folders are set and before any library is loaded.
#include "core/Contexte.h"

void VerifieModeAdmin(Contexte& ctx);
