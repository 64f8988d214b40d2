#pragma once
// The search of the comparison and alignment windows: besides plain text, "=" finds the next
// identity and "#" the next difference of a line with its treatment's reference, and on the
// identities line of an alignment the marks the library wrote there. Both work on copies.
#include <cstdint>
#include <string>

#include "comparison/Rangees.h"

// Whether the searched text stands for a mark rather than for itself.
bool TexteMarque(const std::string& texte);

// Position in line i's text of the next match at or after `depuis`, 0 when there is none.
int64_t ChercherCompare(const LignesTraitement& l, int32_t i, const std::string& texte,
                        int64_t depuis, bool code3);
int64_t ChercherAligne(const LignesTraitement& l, int32_t i, const std::string& texte,
                       int64_t depuis, bool code3);
