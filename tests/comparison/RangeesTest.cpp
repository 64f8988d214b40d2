// The rows of the comparison and alignment windows: slices, residue offsets, comparisons with
// the reference and tooltips by role, with the real companion library.
#include <gtest/gtest.h>

#include "comparison/Rangees.h"

namespace {

struct L {
    int16_t bloc, type;
    int32_t dec;
    const char* seq;
};

struct Fenetre {
    std::vector<SequenceRec> seq;
    std::vector<int16_t> bloc;
    explicit Fenetre(std::initializer_list<L> lignes)
    {
        for (const L& l : lignes) {
            SequenceRec r;
            r.Type = l.type;
            r.Dec = l.dec;
            r.Sequence = l.seq;
            seq.push_back(r);
            bloc.push_back(l.bloc);
        }
    }
    LignesTraitement Lignes() const { return {seq, bloc, int32_t(seq.size()) - 1}; }
    std::vector<std::string> Compare(Colonnes c, bool code3 = true) const
    {
        std::vector<std::string> r;
        for (int32_t i = 0; i < int32_t(seq.size()); ++i)
            r.push_back(RangeeCompare(Lignes(), i, c, code3));
        return r;
    }
    std::vector<std::string> Aligne(Colonnes c, bool code3 = true) const
    {
        std::vector<std::string> r;
        for (int32_t i = 0; i < int32_t(seq.size()); ++i)
            r.push_back(RangeeAligne(Lignes(), i, c, code3));
        return r;
    }
    std::vector<std::string> Bulles(bool aligne) const
    {
        std::vector<std::string> r;
        for (int32_t i = 0; i < int32_t(seq.size()); ++i)
            r.push_back(aligne ? BulleAligne(Lignes(), i) : BulleCompare(Lignes(), i));
        return r;
    }
};

using V = std::vector<std::string>;

TEST(Rangees, LExempleDeLADN)
{
    //  ATGCGTAC   reference
    //  ATGAGTA    ---A--
    //    GCGT       ----
    Fenetre f({{0, 0, 0, "Comparaison simple de séquences d'ADN"},
               {0, 1, 0, "ATGCGTAC"},
               {0, 1, 0, "ATGAGTA"},
               {0, 1, 2, "GCGT"}});
    EXPECT_EQ(f.Compare({1, 6}), (V{"Compar", "ATGCGT", "---A--", "  ----"}));
    EXPECT_EQ(f.Compare({4, 6}), (V{"parais", "CGTAC", "A---", "---"}));
    EXPECT_EQ(f.Bulles(false),
              (V{"Description du traitement", "Séquence de référence",
                 "Séquence comparée à la référence", "Séquence comparée à la référence"}));
}

TEST(Rangees, LExempleDesPeptides)
{
    Fenetre f({{0, 0, 0, "Comparaison simple de séquences peptidiques"},
               {0, 3, 0, "AlaGlyLeu"},
               {0, 3, 0, "AlaSerLeu"}});
    EXPECT_EQ(f.Compare({1, 6})[2], "-  S  ");
    // The residue cut by the left edge is dropped with the offset's blank: columns 2 to 7.
    EXPECT_EQ(f.Compare({2, 6})[2], "  S  -");
    EXPECT_EQ(f.Compare({4, 6})[2], "S  -  ");
    Fenetre g({{0, 0, 0, "Comparaison"}, {0, 3, 0, "  A  G  L"}, {0, 3, 0, "  A  S  L"}});
    EXPECT_EQ(g.Compare({1, 6}, false)[2], "-  S  ");
}

TEST(Rangees, LExempleDeLAlignement)
{
    Fenetre f({{0, 0, 0, "Alignement multiple de séquences d'ADN"},
               {0, -1, 0, "** ***"},
               {0, 1, 0, "ACGTTA"},
               {0, 1, 0, "ACCTTA"}});
    EXPECT_EQ(f.Aligne({1, 6}), (V{"Aligne", "** ***", "ACGTTA", "--C---"}));
    EXPECT_EQ(f.Bulles(true), (V{"Description du traitement", "Identités", "Séquence de référence",
                                 "Séquence alignée à la référence"}));
}

TEST(Rangees, LeDecalageDesResidus)
{
    // Rows: PremiereCol 1 to 4; columns: shift -2 to 2.
    const int32_t attendu[4][5] = {
        {2, 1, 0, 2, 1}, {3, 2, 1, 3, 2}, {4, 3, 2, 4, 3}, {2, 1, 0, 2, 1}};
    for (int32_t col = 1; col <= 4; ++col) {
        for (int32_t dec = -2; dec <= 2; ++dec)
            EXPECT_EQ(DecalageResiduCompare(col, dec), attendu[col - 1][dec + 2])
                << col << " " << dec;
        EXPECT_EQ(DecalageResiduAligne(col), (col - 1) % 3);
    }
}

TEST(Rangees, LesTroisCasDeLaTranche)
{
    SequenceRec l;
    l.Sequence = "ACGTACGTACGT";
    struct Cas {
        const char* nom;
        int32_t dec, premiereCol;
        const char* attendu;
    };
    const Cas cas[] = {
        {"dans la ligne", 0, 3, "GTACGTACG"},
        {"fin de ligne", 0, 8, "TACGT"},
        {"apres la fin", 0, 14, ""},
        {"debut dans la vue", 2, 1, "  ACGTACG"},
        {"debut a la derniere colonne", 5, 1, "     ACGT"},
        {"debut apres la vue", 6, 1, "         "},
        {"decalage negatif", -2, 1, "GTACGTACG"},
    };
    for (const Cas& c : cas) {
        l.Dec = c.dec;
        EXPECT_EQ(Tranche(l, {c.premiereCol, 6}), c.attendu) << c.nom;
    }
}

// In Compare every line after the reference is compared, a text line too; in Aligne only the
// sequences, and the identities line shows as stored wherever it stands.
TEST(Rangees, CeQuiEstCompare)
{
    Fenetre c({{0, 0, 0, "Comparaison"}, {0, 1, 0, "ACGT"}, {0, 0, 0, "ACGA"}});
    EXPECT_EQ(c.Compare({1, 6})[2], "---A");
    Fenetre a({{0, 0, 0, "Alignement"},
               {0, -1, 0, "*** "},
               {0, 1, 0, "ACGT"},
               {0, 0, 0, "ACGA"},
               {0, 1, 0, "ACGA"}});
    EXPECT_EQ(a.Aligne({1, 6}), (V{"Aligne", "*** ", "ACGT", "ACGA", "---A"}));

    // The identities line moved down: the line under the header is the reference.
    Fenetre b({{0, 0, 0, "Alignement"}, {0, 1, 0, "ACGT"}, {0, -1, 0, "*** "}, {0, 1, 0, "ACGA"}});
    EXPECT_EQ(b.Aligne({1, 6}), (V{"Aligne", "ACGT", "*** ", "---A"}));
}

TEST(Rangees, UnAutreLigneSousLEnteteDevientLaReference)
{
    Fenetre f({{0, 0, 0, "Comparaison"}, {0, 1, 0, "ACGT"}, {0, 1, 0, "ACCA"}, {0, 1, 0, "ACGA"}});
    EXPECT_EQ(f.Compare({1, 6}), (V{"Compar", "ACGT", "--CA", "---A"}));
    std::swap(f.seq[1], f.seq[2]);
    EXPECT_EQ(f.Compare({1, 6}), (V{"Compar", "ACCA", "--GT", "--G-"}));
    EXPECT_EQ(f.Bulles(false)[1], "Séquence de référence");
    EXPECT_EQ(f.Bulles(false)[2], "Séquence comparée à la référence");
}

TEST(Rangees, DeuxTraitementsSeSuivent)
{
    Fenetre f({{0, 0, 0, "Comparaison"},
               {0, 1, 0, "ACGT"},
               {0, 1, 0, "ACGA"},
               {3, 0, 0, "Comparaison"},
               {3, 1, 0, "TTTT"},
               {3, 1, 0, "TTGT"}});
    EXPECT_EQ(f.Compare({1, 6}), (V{"Compar", "ACGT", "---A", "Compar", "TTTT", "--G-"}));
}

// A header alone, a header and its reference, an alignment without its reference, and files
// whose header indexes are no headers: rows show their slices, nothing is read past the array.
TEST(Rangees, LesTraitementsIncompletsOuAbimes)
{
    Fenetre seul({{0, 0, 0, "Comparaison"}});
    EXPECT_EQ(seul.Compare({1, 6}), (V{"Compar"}));
    Fenetre unique({{0, 0, 0, "Comparaison"}, {0, 1, 0, "ACGT"}});
    EXPECT_EQ(unique.Compare({1, 6}), (V{"Compar", "ACGT"}));
    EXPECT_EQ(unique.Bulles(false)[1], "Séquence de référence");
    Fenetre sansRef({{0, 0, 0, "Alignement"}, {0, -1, 0, "****"}});
    EXPECT_EQ(sansRef.Aligne({1, 6}), (V{"Aligne", "****"}));
    Fenetre identitesEtRef({{0, 0, 0, "Alignement"}, {0, -1, 0, "****"}, {0, 1, 0, "ACGT"}});
    EXPECT_EQ(identitesEtRef.Aligne({1, 6}), (V{"Aligne", "****", "ACGT"}));

    Fenetre abime({{0, 0, 0, "Comparaison"},
                   {2, 1, 0, "ACGT"},    // points to a line that is no header
                   {1, 1, 0, "ACGA"},    // points to a line that is no header
                   {9, 1, 0, "ACGA"},    // past the array
                   {-3, 1, 0, "ACGA"}}); // negative
    EXPECT_EQ(abime.Compare({1, 6}), (V{"Compar", "ACGT", "ACGA", "ACGA", "ACGA"}));
    EXPECT_EQ(abime.Aligne({1, 6}), (V{"Compar", "ACGT", "ACGA", "ACGA", "ACGA"}));
    const std::string c = "Séquence comparée à la référence", a = "Séquence alignée à la référence";
    EXPECT_EQ(abime.Bulles(false), (V{"Description du traitement", c, c, c, c}));
    EXPECT_EQ(abime.Bulles(true), (V{"Description du traitement", a, a, a, a}));
    // A header index array shorter than the lines.
    Fenetre court({{0, 0, 0, "Comparaison"}, {0, 1, 0, "ACGT"}, {0, 1, 0, "ACGA"}});
    court.bloc.resize(2);
    EXPECT_EQ(court.Compare({1, 6})[2], "ACGA");
    EXPECT_EQ(RangeeCompare(court.Lignes(), 7, {1, 6}, true), "");
}

} // namespace
