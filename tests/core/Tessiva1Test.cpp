/*
 * Checks the core text helpers, the scroll-bar adjustment and the folder test against exact
 * results. The three parameterised suites share one row type: its input is parsed to a number or
 * passed as it is, and the returned text is compared blank for blank. The later tests make a
 * bench, set its shared state or its files, and hand its context to the function under test.
 */
#include <gtest/gtest.h>

#include "core/Tessiva1.h"
#include "tests/BancContexte.h"
#include "platform/forms/Controls.h"
#include "platform/testing/TestServices.h"

namespace {

struct CasTexte {
    // Becomes the end of the test's name through the lambda of each suite, so it must be unique
    // within the suite and hold just letters, digits or underscores.
    const char* nom;
    std::string entree;
    std::string attendu;
};

class Pourcent : public testing::TestWithParam<CasTexte> {};
TEST_P(Pourcent, CinqColonnesAvecLeSeparateurDeLUtilisateur)
{
    // The fraction is scaled by 100, kept to one decimal and padded on the left to five columns:
    // 0.12345 becomes 12.345, then " 12,3".
    EXPECT_EQ(FormatPourcent(std::stod(GetParam().entree), ','), GetParam().attendu);
}
INSTANTIATE_TEST_SUITE_P(Tessiva1, Pourcent,
                         testing::Values(CasTexte{"moitie", "0.5", " 50,0"},
                                         CasTexte{"tout", "1", "100,0"},
                                         CasTexte{"rien", "0", "  0,0"},
                                         CasTexte{"arrondi", "0.12345", " 12,3"}),
                         [](const auto& i) { return std::string(i.param.nom); });

class Cadre : public testing::TestWithParam<CasTexte> {};
TEST_P(Cadre, DixColonnesEnFormeSignee)
{
    // The minus sign uses one of the ten columns, so -3 is eight blanks and two characters.
    EXPECT_EQ(CadreDroite(std::stod(GetParam().entree)), GetParam().attendu);
}
INSTANTIATE_TEST_SUITE_P(Tessiva1, Cadre,
                         testing::Values(CasTexte{"positif", "25", "        25"},
                                         CasTexte{"negatif", "-3", "        -3"},
                                         CasTexte{"zero", "0", "         0"}),
                         [](const auto& i) { return std::string(i.param.nom); });

class Nom : public testing::TestWithParam<CasTexte> {};
TEST_P(Nom, NeGardeQueLesCaracteresDesNomsDeFichiers)
{
    // Characters are dropped, not replaced: é, °, the blank and the point vanish while _ and -
    // stay. A name can therefore come back empty.
    EXPECT_EQ(NomValide(GetParam().entree), GetParam().attendu);
}
INSTANTIATE_TEST_SUITE_P(
    Tessiva1, Nom,
    testing::Values(CasTexte{"accents_blancs_degre_point", "Hémoglobine 37° v1.2_a-b", "Hmoglobine37v12_a-b"},
                    CasTexte{"vide", "", ""}, CasTexte{"rien_de_valide", "é è.", ""}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(ValTexte, VideZeroNombreEtRefusDuTexte)
{
    struct Cas {
        std::string texte;
        int32_t attendu;
    };
    // Halves round to the even neighbour: 2,5 gives 2 but 3,5 gives 4. Empty text counts as 0 and
    // outer blanks are ignored.
    for (const Cas& c : {Cas{"", 0}, Cas{"42", 42}, Cas{"-7", -7}, Cas{"2,5", 2}, Cas{"3,5", 4},
                         Cas{" 12 ", 12}})
        EXPECT_EQ(ValTexte(c.texte, ','), c.attendu) << c.texte;
    // The whole text must be a number written with the given separator, so "1.5" is refused when
    // that is a comma, and "12x" is not read as 12.
    for (std::string faux : {"abc", "12x", "-", "1.5"})
        EXPECT_THROW(ValTexte(faux, ','), std::invalid_argument) << faux;
}

TEST(CleUnique, AjouteUnBlancParCleDejaPrise)
{
    std::set<std::string> prises{"@1", "@2", "@2 "};
    auto existe = [&](const std::string& k) { return prises.count(k) != 0; };
    EXPECT_EQ(CleUnique(existe, "@0"), "@0");
    EXPECT_EQ(CleUnique(existe, "@1"), "@1 ");
    // "@2" and "@2 " are both taken, so a second blank is needed before existe answers no.
    EXPECT_EQ(CleUnique(existe, "@2"), "@2  ");
}

using Banc = BancContexte;

class FenetreSeqMinimale : public forms::Form, public FenetreDefilante {
public:
    explicit FenetreSeqMinimale(forms::Environment& env) : Form(env, "Editeur")
    {
        Ligne.Move(2775, 495, 4395, 300);
        AscHor.Move(2760, 2040, 4335, 240);
        AscVer.SetMax(0);
        Move(0, 0, 8000, 3000);
    }
    forms::Label Ligne{*this, "Ligne"};
    forms::HScrollBar AscHor{*this, "AscHor"};
    forms::VScrollBar AscVer{*this, "AscVer"};
    forms::Timer Minut{*this, "Minut"};
    forms::Form& Formulaire() override { return *this; }
    const forms::Control& BarreHorizontale() const override { return AscHor; }
    forms::VScrollBar& BarreVerticale() override { return AscVer; }
    const forms::Control& PremiereRangee() const override { return Ligne; }
    forms::Timer& Minuterie() override { return Minut; }
};

TEST(AjusteAscVer, LaisseLaFenetreQuandToutesLesLignesTiennent)
{
    Banc b;
    FenetreSeqMinimale f(b.env);
    f.Ligne.SetIndex(0);
    // (3000 - 240 - 500 - 495) \ (300 - 15) - 1 = 5 rows fit.
    int32_t lignes = 3;
    AjusteAscVer(b.ctx, f, 5, lignes, 2);
    EXPECT_EQ(lignes, 3);
    EXPECT_EQ(f.AscVer.Max(), 0);

    // With 3 rows kept, 20 - 3 = 17, which is also the first added line, 20 - 4 + 1. The bar's
    // maximum and its position thus coincide.
    AjusteAscVer(b.ctx, f, 20, lignes, 4);  // lines 17 … 20 were added
    EXPECT_EQ(lignes, 3);
    EXPECT_EQ(f.AscVer.Max(), 17);
    EXPECT_EQ(f.AscVer.Value(), 17);
}

TEST(Classeur, SeulsLesFichiersArchiveSeulsComptent)
{
    Banc b;
    b.partage.sPathSauve = "/sauve";
    auto& fs = b.services.fs;
    ASSERT_TRUE(fs.CreateDirectory("/sauve"));
    ASSERT_TRUE(fs.CreateDirectory("/sauve/classeur"));
    EXPECT_FALSE(ClasseurNonVide(b.ctx));
    ASSERT_TRUE(fs.WriteFile("/sauve/classeur/repris.edi", "; Tessiva"));
    // Clears the archive mark, so this file does not count; the next one keeps the mark but is
    // read-only as well, and does not count either.
    ASSERT_TRUE(fs.SetAttributes("/sauve/classeur/repris.edi", platform::vbNormal));
    ASSERT_TRUE(fs.WriteFile("/sauve/classeur/lecture.edi", "; Tessiva"));
    ASSERT_TRUE(fs.SetAttributes("/sauve/classeur/lecture.edi",
                                 platform::vbArchive | platform::vbReadOnly));
    EXPECT_FALSE(ClasseurNonVide(b.ctx));
    EXPECT_FALSE(ClasseurActif(b.ctx));
    // Left with the attributes that writing gives it, this file alone turns the answer to true.
    ASSERT_TRUE(fs.WriteFile("/sauve/classeur/mis.edi", "; Tessiva"));
    EXPECT_TRUE(ClasseurNonVide(b.ctx));
    b.partage.NbPhoto = 0;
    EXPECT_TRUE(FenetresOuvertes(b.partage));
}

} // namespace
