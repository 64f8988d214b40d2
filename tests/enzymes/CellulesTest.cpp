// The cells of the enzymes' table: a click or a key to a cell, the pointed cell's enzyme, the
// legend of its map.
#include <gtest/gtest.h>

#include "enzymes/CellulesEnz.h"

namespace {

using namespace enzymes;

// Follows a pointer position down to an enzyme: the click's x becomes a screen column, the column
// becomes a cell start kept inside the row, and that start picks a name from the header and a key
// from the line of keys. The legend is checked apart, on its wording for no site, one site and
// several.
TEST(Cellules, UnClicPointeLaCelluleSousLeCurseur)
{
    // Columns are 120 wide here. The first boundary lies between 1145 and 1146 and the next 1200
    // further on, ten columns of 120.
    struct Cas {
        double x;
        int32_t colonne;
    } cas[] = {{0, 0}, {1145, 0}, {1146, 10}, {2345, 10}, {2346, 20}, {-30, 0}};
    for (const Cas& c : cas)
        EXPECT_EQ(ColonneEcranClic(c.x, 120), c.colonne) << c.x;
}

TEST(Cellules, LaCelluleResteDansLaLigne)
{
    // A row of 30 has cells at 1, 11 and 21, so column 40 falls back to 21. Cells count from the
    // view's first column: a view starting at 15 gives 15.
    struct Cas {
        const char* nom;
        int32_t colEcran, premiereCol, dec;
        int64_t longueur;
        PlaceCellule attendue;
    } cas[] = {
        {"premiere", 0, 1, 0, 30, {1, 0}},
        {"deuxieme", 10, 1, 0, 30, {11, 10}},
        {"derniere", 20, 1, 0, 30, {21, 20}},
        {"au_dela_de_la_derniere", 40, 1, 0, 30, {21, 20}},
        {"vue_defilee", 0, 11, 0, 30, {11, 0}},
        {"avant_le_debut_decale", 0, 1, 5, 30, {1, 5}},
        {"defilee_dans_une_cellule", 0, 15, 0, 40, {15, 0}},
        {"ligne_sans_cellule_entiere", 10, 1, 0, 7, {1, 0}},
        {"ligne_vide", 0, 1, 0, 0, {1, 0}},
    };
    for (const Cas& c : cas) {
        PlaceCellule p = CelluleDansLigne(c.colEcran, c.premiereCol, c.dec, c.longueur);
        EXPECT_EQ(p.c, c.attendue.c) << c.nom;
        EXPECT_EQ(p.colEcran, c.attendue.colEcran) << c.nom;
    }
}

TEST(Cellules, LaCellulePointeeDonneSonEnzymeEtSaCle)
{
    const std::string entete = "     EcoRI     BamHI";
    // A cell spans 10 characters of the header but 50 of the keys: 9 of key and 41 blanks put the
    // second key at offset 50.
    const std::string cles = "6,G^AATTC" + std::string(41, ' ') + "6,G^GATCC";
    CelluleEnzyme e = CelluleDe(entete, cles, 1);
    EXPECT_EQ(e.nom, "EcoRI");
    EXPECT_EQ(e.cle, cles.substr(0, 50));
    e = CelluleDe(entete, cles, 11);
    EXPECT_EQ(e.nom, "BamHI");
    EXPECT_EQ(e.cle, "6,G^GATCC");
    // A header or keys shorter than the cell: nothing, no fault.
    e = CelluleDe(entete, cles, 31);
    EXPECT_EQ(e.nom, "");
    EXPECT_EQ(e.cle, "");
}

TEST(Cellules, LaLegendeDitLeNombreDeSites)
{
    EXPECT_EQ(LegendeCarte("X", 100, 3), "X (100% d'identités) : 3 sites de coupure");
    EXPECT_EQ(LegendeCarte("EcoRI", 90, 1), "EcoRI (90% d'identités) : 1 site de coupure");
    EXPECT_EQ(LegendeCarte("EcoRI", 0, 0), "EcoRI (0% d'identités) : pas de site de coupure");
    EXPECT_EQ(LegendeCarte("EcoRI", 80, 40000), "EcoRI (80% d'identités) : 40000 sites de coupure");
}

} // namespace
