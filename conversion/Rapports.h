#pragma once
// The information window's reports: what it tells of a line, of a whole block, of a map pair
// or of an enzyme-action row or cell, as text whose lines end with CR LF. The report and the
// comment to show are built here; the window shows them and writes the comment back.
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "companion/Comparaison.h"
#include "companion/Composition.h"
#include "companion/Enzymes.h"
#include "companion/Traduction.h"
#include "core/Partage.h"

// The library's counts the reports lay out; a test puts exact counts in their place.
struct CompagnonRapports {
    std::function<void(const std::string&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&,
                       int32_t&)>
        ComposBases = companion::ComposBases;
    std::function<int32_t(const std::string&, bool, std::array<int32_t, 20>&, int32_t&)> ComposPM =
        companion::ComposPM;
    std::function<int32_t(const std::string&, const std::string&, int32_t, int32_t, int32_t&)>
        CompteIdentites = companion::CompteIdentites;
    std::function<int32_t(const std::string&, int32_t&, int32_t&, int32_t&)> CompteConsensus =
        companion::CompteConsensus;
    std::function<int32_t(const std::string&, int32_t, int32_t&, companion::ParcoursPhases&)>
        CompteOrf = companion::CompteOrf,
        CompteTrad = companion::CompteTrad;
    std::function<int32_t(const std::string&, std::string&, const std::string&, int32_t)> Enzyme =
        companion::Enzyme;
    std::function<int32_t(const std::string&, int32_t, int32_t&, int32_t&,
                          companion::ParcoursFragments&)>
        CompteEnz = companion::CompteEnz,
        CompteEnzAvecTri = companion::CompteEnzAvecTri;
};

// A report that cannot be built: its text is shown under "Informations".
struct ErreurRapport : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Percentages and ratios of two counts, rounded half away from zero on the exact ratio; a zero
// denominator writes "-" in the number's place ("    -" in FormatPourcent's 5 columns).
std::string PourcentCadre(int64_t compte, int64_t total, char separateur); // "##0.0" in 5
std::string PourcentTexte(int64_t compte, int64_t total, char separateur); // "##0.0 %"
std::string RapportFixe(int64_t a, int64_t b, char separateur);            // "Fixed"

class Rapports {
public:
    Rapports(const Partage& p, const CompagnonRapports& compagnon, char separateur);

    std::string sInfos;
    std::string Commentaire; // what the comment box shows
    bool LectureSeule = false;

    // The reports on a text.
    void InfoTexte(const std::string& texte);
    void InfoADN(const std::string& texte);
    void InfoARN(const std::string& texte);
    void InfoPeptide(const std::string& texte);
    // The reports on line i of their window's array.
    void InfoEditeur(int64_t i);
    void InfoCompare(int64_t i);
    void InfoAligne(int64_t i);
    void InfoConvert(int64_t i);
    // Convert, Compare or Aligne: the whole block when line i is its header, else the line.
    // The comment is line i's.
    void InfoTraitement(const std::string& genre, int64_t i);
    // The sorted fragment table of marks cut into n fragments; its last row has no line end.
    void AffFragments(const std::string& marques, int32_t n);
    // The restriction map's pair (sequence s, enzyme e), from what the map offers of it.
    void InfoCarteEnz(int64_t s, int64_t e, const std::string& marques, int32_t nbre,
                      const std::string& seuil);
    // The enzyme-action window: a row (line mode) or a packed cell.
    void InfoActionEnz(int64_t position);

private:
    struct Cellule {
        std::string nom, site, site50;
        int32_t pourcent;
    };
    Cellule CelluleDe(int64_t entete, int64_t colonne) const;
    void Fragments(const std::string& sequence, const Cellule& c);
    void Coupure(const Cellule& c);
    void ActionEnzCellule(int64_t rang, int64_t colonne);
    void ActionEnzLigne(int64_t rang);
    void Compositions(const std::string& texte, bool adn);
    void TableOrf(const SequenceRec& l, bool traduction);
    std::string Pc(int64_t a, int64_t b) const { return PourcentTexte(a, b, separateur_); }
    std::string Fp(int64_t a, int64_t b) const { return PourcentCadre(a, b, separateur_); }

    const Partage& p_;
    const CompagnonRapports& c_;
    char separateur_;
};

// Whether the position names a line of the kind's array ("Editeur", "Convert", "Compare",
// "Aligne") or a row or cell of the enzyme-action table ("ActionEnz"). Other kinds: true.
bool PositionDesigne(const Partage& p, const std::string& genre, int64_t position);
// Line i of an array and the header of line i's block; an index outside them throws
// ErreurRapport, so no report reads past its array.
const SequenceRec& LigneRapport(const std::vector<SequenceRec>& t, int32_t dernier, int64_t i);
int64_t EnteteRapport(const std::vector<int16_t>& bloc, int64_t i);
// The 10-column cell that holds column c (1-based): its first column. Column 15 → 11.
int64_t DebutCellule(int64_t c);
// The sentences a kind of line is named by in the reports.
std::string NomType(int16_t type);
