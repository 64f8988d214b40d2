/*
 * Turns enzyme text into records and back, one enzyme to a line as length, name and site separated
 * by commas. Both readers split the text into lines, skip those that don't start with a digit from
 * 1 to 9 and pass the rest to one parser. A bad line raises ErreurLot with its number counted from
 * 1, and nothing is returned.
 */
#include "enzymes/LotsEnzymes.h"

#include "platform/Nombres.h"
#include "platform/Texte.h"

namespace enzymes {

namespace {

std::string Ligne(size_t numero)
{
    return "Ligne " + std::to_string(numero) + " : ";
}

} // namespace

bool EstLigneEnzyme(std::string_view ligne)
{
    return !ligne.empty() && ligne[0] >= '1' && ligne[0] <= '9';
}

EnzymeLue LitLigneEnzyme(const std::string& ligne, size_t numero)
{
    size_t virgule1 = ligne.find(',');
    // A missing first comma carries over into virgule2, so one test covers both. Only two commas
    // split the line: "6,EcoRI,GAATTC" gives 6, EcoRI and GAATTC, and later commas stay in the
    // site.
    size_t virgule2 = virgule1 == std::string::npos ? virgule1 : ligne.find(',', virgule1 + 1);
    if (virgule2 == std::string::npos)
        throw ErreurLot(Ligne(numero) + "il manque une virgule dans \"" + ligne + "\".");
    double longueur = vb::Val(std::string_view(ligne).substr(0, virgule1));
    if (!(longueur >= 0.5 && longueur < LongueurSiteMax + 0.5))
        throw ErreurLot(Ligne(numero) + "la longueur du site doit aller de 1 à " +
                        std::to_string(LongueurSiteMax) + " bases.");
    EnzymeLue e;
    e.longueur = int(vb::Round(longueur));
    e.nom = ligne.substr(virgule1 + 1, virgule2 - virgule1 - 1);
    e.site = ligne.substr(virgule2 + 1);
    return e;
}

std::string GroupeLu::Cle() const
{
    return "#" + vb::Str(int64_t(longueur));
}

std::string GroupeLu::Texte() const
{
    // vb::Str puts a space before a positive number, so none is typed after "à".
    return "Sites à" + vb::Str(int64_t(longueur)) + " bases";
}

std::vector<GroupeLu> LitBanque(std::string_view texte)
{
    std::vector<GroupeLu> groupes;
    std::vector<std::string> lignes = vb::SplitLines(texte);
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (!EstLigneEnzyme(lignes[i]))
            continue;
        EnzymeLue e = LitLigneEnzyme(lignes[i], i + 1);
        // A group is a run of equal lengths: 4, 4, 6 makes two groups, while 4, 6, 4 raises an
        // error at the third line.
        if (groupes.empty() || groupes.back().longueur != e.longueur) {
            for (const GroupeLu& g : groupes)
                if (g.longueur == e.longueur)
                    throw ErreurLot(Ligne(i + 1) + "les sites à " + std::to_string(e.longueur) +
                                    " bases ne se suivent pas.");
            groupes.push_back({e.longueur, {}});
        }
        groupes.back().enzymes.push_back(std::move(e));
    }
    return groupes;
}

LotLu LitLot(std::string_view texte, const std::string& fichier)
{
    LotLu lot;
    std::vector<std::string> lignes = vb::SplitLines(texte);
    size_t suivante = 0;
    if (!lignes.empty()) {
        const std::string& premiere = lignes[0];
        // The first line is never read as an enzyme, whichever header it holds.
        suivante = 1;
        if (vb::Left(premiere, 15) == "; Tessiva - Enz") {
            if (lignes.size() > 1)
                lot.nom = vb::Mid(lignes[1], 2);
            suivante = 2;
        } else if (vb::Left(premiere, 1) == ":") {
            lot.nom = vb::Mid(premiere, 2);
            lot.nomEnLigne1 = true;
        }
    }
    lot.nom = vb::Trim(lot.nom);
    if (lot.nom.empty())
        lot.nom = fichier;
    for (size_t i = suivante; i < lignes.size(); ++i)
        if (EstLigneEnzyme(lignes[i]))
            lot.enzymes.push_back(LitLigneEnzyme(lignes[i], i + 1));
    return lot;
}

std::string LigneLot(const std::string& nom, const std::string& cle)
{
    size_t virgule = cle.find(',');
    if (virgule == std::string::npos)
        return cle + "," + nom;
    // The name goes in after the length: key "6,GAATTC" with "EcoRI" gives "6,EcoRI,GAATTC", the
    // form LitLigneEnzyme reads.
    return cle.substr(0, virgule) + "," + nom + cle.substr(virgule);
}

} // namespace enzymes
