#pragma once
// The texts of the ruler that the sequence windows and the restriction map show over their
// columns: Grad (the ticks) and Regle (the numbers), from the first displayed column.
#include <cstdint>
#include <string>

struct TextesRegle {
    std::string Grad, Regle;
};

// Grad's character k stands over column premiereCol + k - 2 (its first character is a blank),
// Regle's one further left. At premiereCol 11, step 1: the first number is 20, its first digit
// over column 20. In triplets the ticks stand over the first base of every codon and the
// numbers are codon numbers, every fifth codon.
TextesRegle CalculeRegle(int64_t premiereCol, int64_t nbColonnes, bool triplets);
