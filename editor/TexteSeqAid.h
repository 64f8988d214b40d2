#pragma once
// What the sequence-type dialog shows, and its accepted line stores, for the type chosen.
#include <cstdint>
#include <string>

// A protein with no small letter is written in the three-letter form; a DNA or RNA with no
// capital is upper-cased; anything else stays as it was extracted, since a text in mixed case
// (or a protein already in small letters) cannot be told apart from a plain text.
std::string TexteSeqAid(int16_t type, const std::string& sequence, bool codeTroisLettres);
