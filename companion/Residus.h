#pragma once
// Tables shared by the companion functions: IUPAC bases as bit masks, the standard genetic
// code, and the one-letter / three-column forms of the residues. Internal to the library.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace companion::residus {

// A=1 C=2 G=4 T/U=8; an IUPAC letter is the union of its bases (N = 15); 0 for anything else.
uint8_t MasqueBase(unsigned char c);
// A, C, G, T or U alone (either case): a base the sequence states for certain.
bool BaseCertaine(unsigned char c);
// Blank, "_", "-", ".": a discontinuity in a nucleic or peptide text.
bool EstDiscontinuite(unsigned char c);
char Majuscule(unsigned char c);

// The residue a codon codes for, as a one-letter code: a letter, '*' for a stop, '_' for a
// codon made only of discontinuities, 'X' when undetermined. IUPAC codons are resolved when all
// the codons they stand for code the same residue (GCN is Ala, UAR a stop).
char Traduit(unsigned char b1, unsigned char b2, unsigned char b3);
bool EstCodonStart(std::string_view texte, size_t p); // AUG or ATG at p, either case

// One-letter codes the program knows: the 20 amino acids, B, Z and X.
bool LettreConnue(unsigned char c);
// Three-column form of a one-letter code: "Met" or "  M", "~~~" for a stop, "___" or "  _" for a
// gap, three blanks for a blank; anything unknown is the undetermined residue.
std::string EnTroisColonnes(unsigned char lettre, bool code3);
// One-letter code of a three-column group, whichever of the two forms it is written in: ' ' for a
// blank group, '_' for a gap, '*' for "~~~", 'X' for anything not understood.
char EnUneLettre(std::string_view groupe);
// The group is a residue written in a form EnUneLettre understands (not a cut fragment of one).
bool GroupeReconnu(std::string_view groupe);

// The same code by tables, for the loops over whole sequences. Every character falls in one of
// 17 classes, its IUPAC mask (0–15) or 16 for a discontinuity, and the residue of every triple of
// classes is worked out once by Traduit, so both give the same answer on any codon.
struct TablesCode {
    std::array<uint8_t, 256> classe;
    std::array<char, 17 * 17 * 17> residu;
    std::array<std::array<char, 4>, 256> groupes[2]; // EnTroisColonnes: [code3][lettre]
    std::array<char, 256> complement;
    // Each character's class times 289, 17 and 1, so that a triple's index takes two additions.
    std::array<uint16_t, 256> poids[3];
    // The three columns of every triple's residue, and a fourth byte for a four-byte store.
    std::array<std::array<char, 4>, 17 * 17 * 17> colonnes[2]; // [code3][triple]
};
const TablesCode& Tables();

inline uint32_t IndexCodon(const TablesCode& t, const unsigned char* codon)
{
    return uint32_t(t.poids[0][codon[0]]) + t.poids[1][codon[1]] + t.poids[2][codon[2]];
}
inline char TraduitRapide(const TablesCode& t, const unsigned char* codon)
{
    return t.residu[IndexCodon(t, codon)];
}
// EnTroisColonnes without building a string: three characters.
inline const char* GroupeDe(const TablesCode& t, unsigned char lettre, bool code3)
{
    return t.groupes[code3 ? 1 : 0][lettre].data();
}

// Codons of a one-letter residue, RNA, in the order of the code table (U, C, A, G by base).
std::string_view CodonsDe(char lettre, int rang); // "" past the last
int NombreCodons(char lettre);

} // namespace companion::residus
