#pragma once
// Translation by the standard genetic code, reading frames and back-translation. Peptides come
// out in three columns per residue, under the codon they come from: "Met" or "  M", a stop
// "~~~", an undetermined codon "Xxx" or "  X".
#include <cstdint>
#include <string>

namespace companion {

// Translates every whole codon from the start; returns n, the length of the peptide written
// at the start of the buffer (3 per codon); the rest of the buffer is blank.
int32_t Traduire(std::string& arn, bool code3);
// Finds the first start codon (AUG, in any frame) and translates from it to the first stop of
// its frame, stop included, under the bases: the buffer holds p blanks, the peptide, then
// blanks. Returns p (0-based), or -1 when there is no start codon (the buffer is then blank).
// The frame is p mod 3 + 1.
int32_t TradFirst(std::string& arn, bool code3);
// Frame 0, 1 or 2: the open reading frames of that frame (from a start codon to its stop,
// included) translated under their bases, blanks elsewhere.
void RechTrad(std::string& arn, bool code3, int32_t cadre);
// The same frames marked under their bases: ">>>" the start codon, "===" the codons of the open
// frame, "~~~" the stop; blanks elsewhere. A frame still open at the end has no stop mark.
void RechOrf(std::string& arn, int32_t cadre);

// The peptide (three columns per residue) to its possible codons, RNA: six lines, line j
// holding the j-th codon of each residue (three blanks when it has fewer), each line ended by
// "!", then "+". Written only within sortie, which the caller presets to 6 × length + 10.
void InvTrad(const std::string& peptide, std::string& sortie, bool code3);

// State of the frame iterators, owned by the caller for one walk over one text.
struct ParcoursPhases {
    size_t position = 0;
};
// Iterators over the open frames of a line made by RechOrf (CompteOrf) or RechTrad
// (CompteTrad): restart -1 for the first frame, then 0 for each next one on the same text.
// Each returns the 0-based position of the frame's first codon in the text and sets codons
// to its length in codons, start and stop included; -1 (and 0 codons) when none is left.
int32_t CompteOrf(const std::string& marques, int32_t reprise, int32_t& codons,
                  ParcoursPhases& parcours);
int32_t CompteTrad(const std::string& ligne, int32_t reprise, int32_t& codons,
                   ParcoursPhases& parcours);

} // namespace companion
