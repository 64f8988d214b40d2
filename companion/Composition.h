#pragma once
// Base composition, amino-acid composition and molar mass.
#include <array>
#include <cstdint>
#include <string>

namespace companion {

// Counts without regard to case; n counts N and the other IUPAC letters of undetermined bases.
void ComposBases(const std::string& sequence, int32_t& a, int32_t& t, int32_t& u, int32_t& g,
                 int32_t& c, int32_t& n);

// Order of the twenty counts: the one-letter codes in alphabetical order.
enum Acide { AcA, AcC, AcD, AcE, AcF, AcG, AcH, AcI, AcK, AcL, AcM, AcN, AcP, AcQ, AcR, AcS,
             AcT, AcV, AcW, AcY };
// The peptide in three columns per residue (either form); x counts the residues that are not
// one of the twenty (Xxx, Asx, Glx, unknown codes); stops, gaps and blank groups count nowhere.
// Returns the molar mass in tenths of a dalton, rounded: the average masses of the identified
// residues plus one water, 0 for a text without any residue.
int32_t ComposPM(const std::string& peptide, bool code3, std::array<int32_t, 20>& comptes,
                 int32_t& x);

} // namespace companion
