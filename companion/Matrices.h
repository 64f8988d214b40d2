#pragma once
// Scoring tables of the alignment. Internal to the library.
#include <cstdint>
#include <string_view>

namespace companion::matrices {

// Residue codes: proteins "ARNDCQEGHILKMFPSTWYVBZX" (X for anything else), nucleic "ACGTN"
// (U as T, N for anything else).
constexpr std::string_view kProteines = "ARNDCQEGHILKMFPSTWYVBZX";
constexpr std::string_view kNucleiques = "ACGTN";
uint8_t CodeProteine(unsigned char c);
uint8_t CodeNucleique(unsigned char c);

// BLOSUM62 (NCBI, half bits) over the 23 protein codes.
int Blosum62(uint8_t a, uint8_t b);

// The identities mark of an alignment column of one-letter residues, gaps excluded by the
// caller: '*' all the same, and for proteins ':' all in one strong group, '.' all in one weak
// group (the public conservation groups of the Clustal programs), else ' '.
char MarqueColonne(std::string_view residus, bool proteine);

} // namespace companion::matrices
