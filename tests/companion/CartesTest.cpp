/*
 * Checks the drawing commands that the restriction map and its magnified strip record in a picture
 * box. The fixture runs Enzyme once on a 40-base sequence, and the resulting marks feed the
 * drawing functions. The tests then read the recorded commands back through two filters, by
 * command type and by line colour and shape, and compare the coordinates with positions worked out
 * from the sequence. Expected values depend on the box size and on the scale in force when the
 * drawing is made.
 */
#include <gtest/gtest.h>

#include "Banc.h"
#include "companion/Cartes.h"
#include "companion/Conversions.h"
#include "companion/Enzymes.h"

using namespace companion;
using platform::LineCmd;
using platform::TextCmd;

namespace {

// Keeps the drawing order, which the tests rely on when they index the result. Commands of another
// type are skipped.
template <class T> std::vector<T> Commandes(const forms::PictureBox& boite)
{
    std::vector<T> r;
    for (auto& c : boite.Drawing().Commandes)
        if (auto* x = std::get_if<T>(&c))
            r.push_back(*x);
    return r;
}

// Colour and shape must both match, so that the baseline, the red cuts and the green frame can be
// told apart although all are LineCmd entries in one list.
std::vector<LineCmd> Lignes(const forms::PictureBox& boite, platform::Color couleur,
                            LineCmd::Forme forme)
{
    std::vector<LineCmd> r;
    for (auto& l : Commandes<LineCmd>(boite))
        if (l.Couleur == couleur && l.Mode == forme)
            r.push_back(l);
    return r;
}

// 0         1         2         3
// 0123456789012345678901234567890123456789
// CCCCGAATTCCCCCCCCCCCCCCCCCGAATTCCCCCCCCC   EcoRI at 4 and 26: cuts before 5 and 27
const std::string kSequence = "CCCCGAATTCCCCCCCCCCCCCCCCCGAATTCCCCCCCCC";

struct Carte : testing::Test {
    // Must stay ahead of the two boxes: members are built in declaration order, and both boxes are
    // constructed from b.fenetre.
    banc::Banc b;
    forms::PictureBox boite{b.fenetre, "EcranCarte"};
    forms::PictureBox loupe{b.fenetre, "EcranSites"};
    std::string marques = std::string(kSequence.size(), '.');
    Carte()
    {
        boite.Move(0, 0, 7095, 735);
        loupe.Move(0, 0, 4860, 495);
        Enzyme(kSequence, marques, "6,G^AATTC", 100);
    }
    // Maps a boundary between bases, 0 to 40, onto the baseline, which leaves 2.5 % of the width
    // free on each side. Position 5 falls at 0.025 + 0.95 * 5 / 40 = 0.14375 of the width.
    double X(double position) const
    {
        double w = boite.ScaleWidth();
        return 0.025 * w + 0.95 * w * position / double(kSequence.size());
    }
};

TEST_F(Carte, LigneDeBaseDe2Virgule5A97Virgule5PourCent)
{
    CarteEnzyme(marques, boite, 0, -1);
    const double w = boite.ScaleWidth(), h = boite.ScaleHeight();
    auto base = Lignes(boite, boite.ForeColor(), LineCmd::Segment);
    ASSERT_FALSE(base.empty());
    EXPECT_DOUBLE_EQ(base[0].X1, 0.025 * w);
    EXPECT_DOUBLE_EQ(base[0].X2, 0.975 * w);
    EXPECT_DOUBLE_EQ(base[0].Y1, h / 2);
    EXPECT_DOUBLE_EQ(base[0].Y2, h / 2);
    // The count of -1 asks for no magnified portion, so no frame is expected on the map.
    EXPECT_TRUE(Lignes(boite, platform::vbGreen, LineCmd::Cadre).empty());
}

TEST_F(Carte, UnTraitParCoupureALaPositionDeLaCoupure)
{
    CarteEnzyme(marques, boite, 0, -1);
    auto traits = Lignes(boite, platform::vbRed, LineCmd::Segment);
    ASSERT_EQ(traits.size(), 2u);
    EXPECT_DOUBLE_EQ(traits[0].X1, X(5));
    EXPECT_DOUBLE_EQ(traits[1].X1, X(27));
    for (auto& t : traits)
        EXPECT_DOUBLE_EQ(t.X1, t.X2);
    // The numbers of the bases before the cuts stand over the ticks.
    std::vector<std::string> textes;
    for (auto& t : Commandes<TextCmd>(boite))
        textes.push_back(t.Texte);
    EXPECT_NE(std::find(textes.begin(), textes.end(), "5"), textes.end());
    EXPECT_NE(std::find(textes.begin(), textes.end(), "27"), textes.end());
}

TEST_F(Carte, RedessinerRemplaceLeDessin)
{
    CarteEnzyme(marques, boite, 0, -1);
    size_t avant = boite.Drawing().Commandes.size();
    CarteEnzyme(marques, boite, 0, -1);
    // A second drawing appended to the first would raise the count.
    EXPECT_EQ(boite.Drawing().Commandes.size(), avant);
}

TEST_F(Carte, LoupeUnCaractereParColonneEtCadreSurLaCarte)
{
    std::string complement = kSequence;
    Complement(complement);
    // Shows 10 bases from position 2: column k holds base 2 + k, and the frame on the map spans
    // the boundaries 2 to 12.
    SitesEnzyme(kSequence, complement, loupe, marques, boite, 2, 10);

    auto cadres = Lignes(boite, platform::vbGreen, LineCmd::Cadre);
    ASSERT_EQ(cadres.size(), 1u);
    EXPECT_DOUBLE_EQ(cadres[0].X1, X(2));
    EXPECT_DOUBLE_EQ(cadres[0].X2, X(12));

    auto textes = Commandes<TextCmd>(loupe);
    // Two rows of 10 single characters: entries 0 to 9 are the sequence, 10 to 19 its complement,
    // one character height lower.
    ASSERT_EQ(textes.size(), 20u);
    for (size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(textes[k].Texte, std::string(1, kSequence[2 + k]));
        EXPECT_DOUBLE_EQ(textes[k].X, k * banc::kLargeurCar);
        EXPECT_DOUBLE_EQ(textes[k].Y, 0);
        EXPECT_EQ(textes[10 + k].Texte, std::string(1, complement[2 + k]));
        EXPECT_DOUBLE_EQ(textes[10 + k].X, k * banc::kLargeurCar);
        EXPECT_DOUBLE_EQ(textes[10 + k].Y, banc::kHauteurCar);
    }
    // The site GAATTC at 4 … 9 on a band behind both rows.
    auto bandes = Lignes(loupe, platform::vbYellow, LineCmd::CadrePlein);
    ASSERT_EQ(bandes.size(), 1u);
    // Columns are positions minus the start: the first base of the site is in column 4 - 2 = 2,
    // and its right edge is at 10 - 2 = 8.
    EXPECT_DOUBLE_EQ(bandes[0].X1, 2 * banc::kLargeurCar);
    EXPECT_DOUBLE_EQ(bandes[0].X2, 8 * banc::kLargeurCar);
    // Top strand cut before base 5, bottom before base 9, joined at the rows' border.
    auto coupures = Lignes(loupe, platform::vbRed, LineCmd::Segment);
    ASSERT_EQ(coupures.size(), 3u);
    EXPECT_DOUBLE_EQ(coupures[0].X1, 3 * banc::kLargeurCar);
    EXPECT_DOUBLE_EQ(coupures[1].X1, 7 * banc::kLargeurCar);
    EXPECT_DOUBLE_EQ(coupures[2].Y1, banc::kHauteurCar);
    EXPECT_DOUBLE_EQ(coupures[2].X1, 3 * banc::kLargeurCar);
    EXPECT_DOUBLE_EQ(coupures[2].X2, 7 * banc::kLargeurCar);
}

TEST_F(Carte, LoupeRaccourcieEnFinDeSequence)
{
    // From 35 only 5 of the 40 requested bases exist, which gives 2 * 5 = 10 characters and a
    // frame that stops at the end of the sequence.
    SitesEnzyme(kSequence, kSequence, loupe, marques, boite, 35, 40);
    EXPECT_EQ(Commandes<TextCmd>(loupe).size(), 10u);
    auto cadres = Lignes(boite, platform::vbGreen, LineCmd::Cadre);
    ASSERT_EQ(cadres.size(), 1u);
    EXPECT_DOUBLE_EQ(cadres[0].X2, X(40));
}

TEST_F(Carte, SansPortionLaCarteSeule)
{
    // A zero count, a negative count, a start at the length 40 and a negative start each select
    // nothing, yet the map keeps its two cuts.
    for (auto [debut, nombre] : {std::pair{0, 0}, std::pair{0, -1}, std::pair{40, 5},
                                 std::pair{-3, 5}}) {
        SitesEnzyme(kSequence, kSequence, loupe, marques, boite, debut, nombre);
        EXPECT_TRUE(loupe.Drawing().Commandes.empty());
        EXPECT_TRUE(Lignes(boite, platform::vbGreen, LineCmd::Cadre).empty());
        EXPECT_EQ(Lignes(boite, platform::vbRed, LineCmd::Segment).size(), 2u);
    }
}

TEST_F(Carte, SuitLEchelleDeLaBoite)
{
    // Changes the units of the box before drawing, so ScaleWidth() no longer gives the width in
    // which the commands are recorded.
    boite.Scale(0, 0, 1000, 100);
    CarteEnzyme(marques, boite, 0, -1);
    auto base = Lignes(boite, boite.ForeColor(), LineCmd::Segment);
    ASSERT_FALSE(base.empty());
    // Recorded in twips: the same fractions of the inner width.
    double largeur = boite.Drawing().Largeur;
    EXPECT_NEAR(base[0].X1, 0.025 * largeur, 1e-6);
    EXPECT_NEAR(base[0].X2, 0.975 * largeur, 1e-6);
}

TEST_F(Carte, SequenceVide)
{
    std::string vide;
    // Positions are fractions of the sequence length, so a length of zero is a case of its own;
    // the 10 bases asked for cannot be framed either.
    CarteEnzyme(vide, boite, 0, 10);
    EXPECT_EQ(Lignes(boite, platform::vbRed, LineCmd::Segment).size(), 0u);
    EXPECT_TRUE(Lignes(boite, platform::vbGreen, LineCmd::Cadre).empty());
}

} // namespace
