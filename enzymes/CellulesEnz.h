#pragma once
// The table of the enzymes' action in cells of 10 columns: where a click or a key puts the
// cell cursor, what the pointed cell names, and the legend of its map. Rows come from the
// launch or from files, so a row shorter than one cell or a cell cut short is expected.
#include <cstdint>
#include <string>

namespace enzymes {

constexpr int32_t LargeurCellule = 10; // columns of a cell in a row
constexpr int32_t LargeurCle = 50;     // characters of a cell's key in the header's companion

// The first screen column of the cell under a click x twips from the row's left edge: the
// last 0.45 of a cell's tenth character already points the next cell. With 120-twip
// characters, x = 1145 is in cell 0 and x = 1146 (1080 + 0.55 × 120) in cell 1.
int32_t ColonneEcranClic(double x, int32_t largeurCar);

// The first column of the cell that holds column `col` (1-based): 1, 11, 21...
int32_t DebutCellule(int32_t col);

// The cursor on a row: c the column in the row (1-based), colEcran its screen column.
struct PlaceCellule {
    int32_t c, colEcran;
};
// The cell a screen column points in a row of `longueur` characters shown with its shift
// `dec` from `premiereCol`: at least the row's first cell, at most its last; a row without a
// whole cell keeps column 1.
PlaceCellule CelluleDansLigne(int32_t colEcran, int32_t premiereCol, int32_t dec, int64_t longueur);

// The pointed cell of a block: the enzyme's name (the header row's cell, blanks trimmed) and
// its key (the header companion's 50 characters, trailing blanks kept). Cells beyond the
// texts are empty.
struct CelluleEnzyme {
    std::string nom, cle;
};
CelluleEnzyme CelluleDe(const std::string& entete, const std::string& cles, int32_t colAncre);

// "EcoRI (100% d'identités) : 3 sites de coupure", " 1 site de coupure",
// " pas de site de coupure".
std::string LegendeCarte(const std::string& nom, int32_t pourcent, int32_t sites);

} // namespace enzymes
