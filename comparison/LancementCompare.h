#pragma once
// The treatments that the comparison's options append, from the editor's ticked lines: their
// blocks in SeqCompare / SeqAligne and the result shown under the editor.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Contexte.h"

inline constexpr const char* TitreComparer = "Comparer";

// The indexes of the editor's ticked lines, in order.
std::vector<int32_t> LignesCochees(const Partage& p);

// "séquences d'ADN", "séquences d'ARN", "séquences peptidiques" for types 1, 2, 3.
std::string TexteGenre(int16_t type);

// True when `ajoutees` lines would take a window's last index `dernier` past the 32768 lines a
// window holds, as its files do.
bool Deborde(int32_t dernier, int64_t ajoutees);
void SignaleDepassement(Contexte& ctx);

// Appends a simple comparison of the ticked lines: a header, then a copy of each line, the
// first being the reference. The header names the kind of the LAST line.
void AjouteComparaison(Partage& p);

// Appends an alignment: a header named after the kind `type` of the first ticked line, the
// identities line alignees[0], then alignees[o] for the o-th ticked line, whose name and comment
// it takes.
void AjouteAlignement(Partage& p, const std::vector<std::string>& alignees, int16_t type);

// After a treatment of `ajoutees` lines: the editor's lines unticked, the window `nom` loaded or
// restored below the editor and scrolled to its new header, both laid out again.
void AfficheResultat(Contexte& ctx, const std::string& nom, int32_t dernier, int32_t& lignes,
                     int32_t ajoutees);
