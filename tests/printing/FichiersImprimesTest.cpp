// Whole print files compared byte for byte with files of reference (tests/fixtures/impression):
// an editor window with the columns ruler over two pages, a comparison window with the triplet
// ruler and a range ending inside a slice, an enzyme table 66 wide, a page 1 running past its
// body, an information report with its comment. The clock is fixed, so is the date.
//
// To write the files of reference anew after a deliberate change of layout:
//     TESSIVA_ENREGISTRE_IMPRESSIONS=1 build-test/tests/printing/test_printing
//         --gtest_filter='*FichiersImprimes*'
// then read them again against the layout rules before committing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "tests/printing/BancImpression.h"
#include "tests/printing/SequencesAuHasard.h"

using namespace banc;

namespace {

// The same text with a few bases changed, for the comparison.
std::string Mutee(std::string s, size_t pas)
{
    for (size_t i = pas / 2; i < s.size(); i += pas)
        s[i] = s[i] == 'A' ? 'G' : 'A';
    return s;
}

struct Cas {
    const char* nom;
    std::function<void(Partage&)> file; // the jobs queued
    friend void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }
};

void Editeur(Partage& p)
{
    p.sEntetePerso = "Classe de 1re S - TP 3";
    p.SeqEditeur = {Seq("lacZ", SequenceAuHasard(700, 1)),
                    Seq("lacY décalée", SequenceAuHasard(650, 2), 5),
                    Seq("un nom bien trop long pour sa colonne", SequenceAuHasard(720, 3), 2)};
    p.NbSeqEditeur = 2;
    ImprSeqToutes(p, 1, 2147483647, GenreBases);
}

void Comparaison(Partage& p)
{
    const std::string r1 = SequenceAuHasard(150, 4), r2 = SequenceAuHasard(120, 5);
    p.SeqCompare = {Seq("", "Comparaison de lacZ", 0, false, TypeTexte),
                    Seq("lacZ", r1),
                    Seq("lacZ muté", Mutee(r1, 7), 2),
                    Seq("", "Comparaison de lacY", 0, false, TypeTexte),
                    Seq("lacY", r2, 1),
                    Seq("lacY muté", Mutee(r2, 11), 1)};
    p.NbSeqCompare = 5;
    p.BlocCompare = {0, 0, 0, 3, 3, 3};
    // Columns 4 to 100: the second slice ends at column 100, inside it.
    ImprTraitTous(p, 4, 100, p.SeqCompare, p.NbSeqCompare, p.BlocCompare, "Fenêtre de comparaisons",
                  GenreCodons, 1);
}

void Enzymes(Partage& p)
{
    p.SeqActionEnz = {Seq("", "EcoRI : G^AATTC", 0, false, TypeTexte),
                      Seq("lacZ", "3 sites : 1234, 2567, 3012", 0, false, TypeSitesEnz),
                      Seq("", "BamHI : G^GATCC", 0, false, TypeTexte),
                      Seq("lacZ",
                          "7 sites : 101, 455, 982, 1310, 1777, 2094, 2500, 2871, 3105, 3390", 0,
                          false, TypeSitesEnz)};
    p.NbSeqActionEnz = 3;
    p.BlocActionEnz = {0, 0, 2, 2};
    ImprEnzTous(p, 1, 2147483647, p.SeqActionEnz, p.NbSeqActionEnz, p.BlocActionEnz,
                "Action enzymatique");
}

// 58 lines with a ruler: the first block does not fit under the heading, yet is printed.
void PageUnDebordee(Partage& p)
{
    p.SeqEditeur.clear();
    for (int i = 1; i <= 58; ++i)
        p.SeqEditeur.push_back(Seq("s" + std::to_string(i), SequenceAuHasard(12, unsigned(i))));
    p.NbSeqEditeur = 57;
    ImprSeqToutes(p, 1, 2147483647, GenreBases);
}

void Informations(Partage& p)
{
    p.sEntetePerso = "Groupe B";
    ImprInfosComment(p, "Informations",
                     "Rapport sur lacZ\r\n\r\n" + std::string(100, '=') +
                         "\r\nab\rXcd\r\nfin du rapport",
                     "Bon travail.\r\nÀ revoir : la traduction.");
}

const Cas kCas[] = {{"editeur-colonnes", Editeur},
                    {"comparaison-triplets", Comparaison},
                    {"enzymes", Enzymes},
                    {"page1-debordee", PageUnDebordee},
                    {"infos-commentaires", Informations}};

class FichiersImprimes : public ::testing::TestWithParam<Cas> {};

std::string Reference(const std::string& nom)
{
    return std::string(TESSIVA_FIXTURES) + "/impression/" + nom + ".txt";
}

TEST_P(FichiersImprimes, CommeLeFichierDeReference)
{
    const Cas& c = GetParam();
    BancImpression b;
    c.file(b.partage);
    b.Fin();
    b.Execute();
    const std::string produit = b.Lit(Fichier(1));
    ASSERT_FALSE(produit.empty());
    if (std::getenv("TESSIVA_ENREGISTRE_IMPRESSIONS")) {
        std::ofstream(Reference(c.nom), std::ios::binary) << produit;
        GTEST_SKIP() << "écrit : " << Reference(c.nom);
    }
    std::ifstream f(Reference(c.nom), std::ios::binary);
    ASSERT_TRUE(f) << Reference(c.nom);
    std::stringstream attendu;
    attendu << f.rdbuf();
    const std::vector<std::string> a = LignesDe(attendu.str()), l = LignesDe(produit);
    for (size_t i = 0; i < std::min(a.size(), l.size()); ++i)
        if (a[i] != l[i]) {
            ADD_FAILURE() << "ligne " << i + 1 << " :\n  attendu « " << a[i] << " »\n  écrit   « "
                          << l[i] << " »";
            break;
        }
    EXPECT_EQ(l.size(), a.size());
    EXPECT_TRUE(produit == attendu.str()) << "le fichier diffère de " << Reference(c.nom);
}

INSTANTIATE_TEST_SUITE_P(Impression, FichiersImprimes, ::testing::ValuesIn(kCas),
                         [](const auto& info) {
                             std::string n = info.param.nom;
                             for (char& ch : n)
                                 if (ch == '-')
                                     ch = '_';
                             return n;
                         });

} // namespace
