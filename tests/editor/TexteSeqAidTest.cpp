#include <gtest/gtest.h>

#include "core/SequenceRec.h"
#include "editor/TexteSeqAid.h"

namespace {

struct Cas {
    int16_t type;
    const char* sequence;
    const char* montre;
};

TEST(TexteSeqAid, LeTypeChoisiDecideDeLaCasseEtDuCode)
{
    const Cas cas[] = {
        // A protein in capitals is written three letters per residue; in small or mixed
        // letters it is left as extracted.
        {TypeProt, "MKV", "MetLysVal"},
        {TypeProt, "MKV*", "MetLysVal~~~"},
        {TypeProt, "mkv", "mkv"},
        {TypeProt, "MkV", "MkV"},
        // A nucleic acid in small letters is upper-cased; capitals or mixed stay as they are.
        {TypeADN, "acgt", "ACGT"},
        {TypeARN, "acgu", "ACGU"},
        {TypeADN, "ACGT", "ACGT"},
        {TypeADN, "AcGt", "AcGt"},
        // A text is never changed.
        {TypeTexte, "acgt", "acgt"},
        {TypeTexte, "MKV", "MKV"},
        {TypeProt, "", ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TexteSeqAid(c.type, c.sequence, true), c.montre)
            << "type " << c.type << " " << c.sequence;
    // The one-letter display of the options keeps three columns per residue.
    EXPECT_EQ(TexteSeqAid(TypeProt, "MKV", false), "  M  K  V");
}

} // namespace
