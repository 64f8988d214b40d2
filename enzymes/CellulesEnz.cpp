/*
 * Does the arithmetic of the cell table without keeping any state: screen columns count from 0,
 * row columns from 1, and integer division brings a column to the start of its cell.
 */
#include "enzymes/CellulesEnz.h"

#include <algorithm>

#include "platform/Nombres.h"
#include "platform/Texte.h"

namespace enzymes {

int32_t ColonneEcranClic(double x, int32_t largeurCar)
{
    if (largeurCar <= 0)
        return 0;
    const int64_t colonne = vb::IntDiv(double(vb::Round(x + 0.45 * largeurCar)), largeurCar);
    return int32_t(colonne / LargeurCellule * LargeurCellule);
}

int32_t DebutCellule(int32_t col)
{
    return (std::max(col, 1) - 1) / LargeurCellule * LargeurCellule + 1;
}

PlaceCellule CelluleDansLigne(int32_t colEcran, int32_t premiereCol, int32_t dec, int64_t longueur)
{
    int64_t c = int64_t(colEcran) + premiereCol - dec;
    if (c < 1)
        c = 1;
    // The last cell is the last ten characters, aligned or not: in a row of 95, column 91 would
    // need 100, so the cursor goes to 86.
    if (c + LargeurCellule > longueur + 1)
        c = std::max<int64_t>(longueur - (LargeurCellule - 1), 1);
    return {int32_t(c), int32_t(c - premiereCol + dec)};
}

CelluleEnzyme CelluleDe(const std::string& entete, const std::string& cles, int32_t colAncre)
{
    const int64_t k = std::max<int64_t>(colAncre - 1, 0) / LargeurCellule;
    return {vb::Trim(vb::Mid(entete, k * LargeurCellule + 1, LargeurCellule)),
            vb::Mid(cles, k * LargeurCle + 1, LargeurCle)};
}

std::string LegendeCarte(const std::string& nom, int32_t pourcent, int32_t sites)
{
    std::string legende = nom + " (" + vb::CStr(int64_t(pourcent)) + "% d'identités) :";
    if (sites < 1)
        return legende + " pas de site de coupure";
    // Str puts a space before a positive number, which parts it from the colon; CStr does not.
    return legende + vb::Str(int64_t(sites)) +
           (sites == 1 ? " site de coupure" : " sites de coupure");
}

} // namespace enzymes
