/*
 * Builds report text for one line of an array or for a whole block, and checks that a position
 * points at a row that exists. InfoTraitement picks the array and the report from the kind, then
 * runs that report once for a plain line, or once for each line under a header. Lines and headers
 * are looked up through LigneRapport and EnteteRapport, which throw ErreurRapport for an index
 * outside the array. The counts come from the functions held in c_, and the line reports append to
 * sInfos, so text left there by an earlier call stays in front.
 */
#include "conversion/Rapports.h"

#include <algorithm>
#include <cstdlib>

#include "core/Positions.h"
#include "core/Tessiva1.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"

namespace {

const std::string FL = "\r\n";
const std::string Separation = " -------------------------------------------";

// a / b rounded half away from zero to 1 / echelle, exactly: 1 / 8 at 1000 gives 0.125.
double Arrondi(int64_t a, int64_t b, int64_t echelle)
{
    // The signs are set aside so that the half is added to magnitudes: integer division cuts
    // toward zero, and adding it to a negative value would round the wrong way. The denominator
    // must not be zero; each caller tests it first.
    const bool negatif = (a < 0) != (b < 0);
    const int64_t na = std::llabs(a), nb = std::llabs(b);
    // Adding nb before dividing by 2 * nb adds one half to the quotient. 2 / 3 at 1000 gives (4000
    // + 3) / 6 = 667, so 0.667.
    const int64_t q = (2 * echelle * na + nb) / (2 * nb);
    return double(negatif ? -q : q) / double(echelle);
}

} // namespace

std::string PourcentCadre(int64_t compte, int64_t total, char separateur)
{
    // The dash stands in the last of five columns, so a table of percentages stays aligned for an
    // empty text.
    if (total == 0)
        return "    -";
    // The scale of 1000 keeps thousandths of the ratio, which are tenths of a percent: 1 / 3
    // becomes 0.333, shown as 33.3.
    return FormatPourcent(Arrondi(compte, total, 1000), separateur);
}

std::string PourcentTexte(int64_t compte, int64_t total, char separateur)
{
    if (total == 0)
        return "-";
    // The % in the format multiplies by 100, so the ratio itself is passed. Rounding beforehand
    // leaves the formatter no digit to round by its own rule.
    return vb::Format(Arrondi(compte, total, 1000), "##0.0 %", separateur);
}

std::string RapportFixe(int64_t a, int64_t b, char separateur)
{
    if (b == 0)
        return "-";
    // "Fixed" writes two decimals, hence the scale of 100: 2 / 3 becomes 0.67.
    return vb::Format(Arrondi(a, b, 100), "Fixed", separateur);
}

std::string NomType(int16_t type)
{
    switch (type) {
    case TypeTexte:
        return "Ligne de texte";
    case TypeADN:
        return "Séquence d'ADN";
    case TypeARN:
        return "Séquence d'ARN";
    case TypeProt:
        return "Séquence peptidique";
    default:
        return "";
    }
}

// Integer division drops the place inside the cell: columns 11 to 20 all give 11, and 21 gives 21.
int64_t DebutCellule(int64_t c)
{
    return (c - 1) / 10 * 10 + 1;
}

namespace {

// Here dernier is the last valid index, not a count, and the vector may be shorter than it says,
// so both limits are tested. The sign is tested first because a negative index cast to size_t
// would become huge.
bool Dans(int64_t i, int32_t dernier, size_t taille)
{
    return i >= 0 && i <= dernier && size_t(i) < taille;
}

} // namespace

// Line i of an array, or the error a report gives for a line that is not there.
const SequenceRec& LigneRapport(const std::vector<SequenceRec>& t, int32_t dernier, int64_t i)
{
    // The result is a reference into the array, so it holds only while that vector is neither
    // resized nor replaced.
    if (!Dans(i, dernier, t.size()))
        throw ErreurRapport("L'indice n'appartient pas à la sélection.");
    return t[size_t(i)];
}

// The value returned is itself an index, that of the block's header, and it is not checked here: a
// caller that reads a line through it passes it to LigneRapport.
int64_t EnteteRapport(const std::vector<int16_t>& bloc, int64_t i)
{
    if (i < 0 || size_t(i) >= bloc.size())
        throw ErreurRapport("L'indice n'appartient pas à la sélection.");
    return bloc[size_t(i)];
}

bool PositionDesigne(const Partage& p, const std::string& genre, int64_t position)
{
    // A null bloc means that the kind has no block array to agree with; otherwise the position
    // must exist there too, since the reports read both arrays at the same index.
    auto ligne = [&](const std::vector<SequenceRec>& t, int32_t dernier,
                     const std::vector<int16_t>* bloc) {
        return Dans(position, dernier, t.size()) && (!bloc || size_t(position) < bloc->size());
    };
    if (genre == "Editeur")
        return ligne(p.SeqEditeur, p.NbSeqEditeur, nullptr);
    if (genre == "Convert")
        return ligne(p.SeqConvert, p.NbSeqConvert, &p.BlocConvert);
    if (genre == "Compare")
        return ligne(p.SeqCompare, p.NbSeqCompare, &p.BlocCompare);
    if (genre == "Aligne")
        return ligne(p.SeqAligne, p.NbSeqAligne, &p.BlocAligne);
    // The position packs two indices, the sequence in Haut and the enzyme in Bas, and each is
    // tested against its own array.
    if (genre == "GrafEnz") {
        PositionDouble d = DeballePosition(position);
        return Dans(d.Haut, p.NbSeqCarte, p.SeqCarte.size()) &&
               Dans(d.Bas, p.NbEnzCarte, p.EnzCarte.size());
    }
    if (genre != "ActionEnz")
        return true;
    const bool cellule = PositionCellule(position);
    PositionDouble d = DeballePosition(position);
    // A packed cell counts its rows from 1, a plain position from 0: Haut 4 is row 3.
    const int64_t rang = cellule ? d.Haut - 1 : position;
    // Two arrays run side by side here, so a row counts as present only when the shorter of them
    // reaches it.
    const size_t taille = std::min(p.SeqActionEnz.size(), p.EnzActionEnz.size());
    if (!Dans(rang, p.NbSeqActionEnz, taille) || size_t(rang) >= p.BlocActionEnz.size())
        return false;
    // The enzyme names are read from the block's header row, so that row must exist as well as the
    // one pointed at.
    const int64_t h = p.BlocActionEnz[size_t(rang)];
    if (!Dans(h, p.NbSeqActionEnz, taille))
        return false;
    if (!cellule)
        return true;
    // The start of the cell is what must lie within the header's text, not the column itself. With
    // a header of 12 characters, column 15 is accepted because its cell starts at 11; column 21 is
    // refused.
    return d.Bas >= 1 && DebutCellule(d.Bas) <= int64_t(p.SeqActionEnz[size_t(h)].Sequence.size());
}

// Both p and compagnon are kept as references: they must outlive this object, and a temporary must
// not be passed for either.
Rapports::Rapports(const Partage& p, const CompagnonRapports& compagnon, char separateur)
    : p_(p), c_(compagnon), separateur_(separateur)
{
}

void Rapports::InfoTexte(const std::string& texte)
{
    // The label has no space before the number because vb::Str, like Visual Basic's Str, puts one
    // ahead of a positive value. The other reports lean on this in the same way.
    sInfos += vb::Str(int64_t(texte.size())) + " caractères" + FL + FL;
}

void Rapports::InfoADN(const std::string& texte)
{
    Compositions(texte, true);
}

void Rapports::InfoARN(const std::string& texte)
{
    Compositions(texte, false);
}

// Percentages are taken over the full length, unknown bases included, so they add up to less than
// 100 when x is not zero. An empty text gives n = 0 and dashes in place of the figures.
void Rapports::Compositions(const std::string& texte, bool adn)
{
    const int64_t n = int64_t(texte.size());
    sInfos += vb::Str(n) + " bases" + FL + FL;
    int32_t a = 0, t = 0, u = 0, g = 0, c = 0, x = 0;
    // The six counters share one type and are filled by reference, so a swapped pair would compile
    // and mix up the bases: the order is a, t, u, g, c, x.
    c_.ComposBases(texte, a, t, u, g, c, x);
    sInfos += "Composition, en % du nombre total de bases :" + FL + FL;
    sInfos += " C" + Fp(c, n) + "    G" + Fp(g, n) + FL;
    if (adn) {
        sInfos += " A" + Fp(a, n) + "    T" + Fp(t, n) + FL + FL;
        // One operand is widened before the sum so that two large 32-bit counts cannot overflow.
        sInfos +=
            " CG / AT = " + RapportFixe(int64_t(g) + c, int64_t(t) + a, separateur_) + FL + FL;
        sInfos += " bases inconnues : " + Pc(x, n);
    } else {
        sInfos += " A" + Fp(a, n) + "    U" + Fp(u, n) + FL + FL;
        sInfos +=
            " CG / AU = " + RapportFixe(int64_t(g) + c, int64_t(a) + u, separateur_) + FL + FL;
        sInfos += " bases indéterminées : " + Pc(x, n);
    }
}

void Rapports::InfoPeptide(const std::string& texte)
{
    // Both name tables follow the alphabetical order of the one-letter codes, and index j must
    // mean the same residue in each and in comptes. Reordering one alone would put counts under
    // the wrong names.
    static const char* const Trois[20] = {"Ala", "Cys", "Asp", "Glu", "Phe", "Gly", "His",
                                          "Ile", "Lys", "Leu", "Met", "Asn", "Pro", "Gln",
                                          "Arg", "Ser", "Thr", "Val", "Trp", "Tyr"};
    static const char Une[] = "ACDEFGHIKLMNPQRSTVWY";
    // A residue takes three characters of the text whichever code is displayed; one or two left
    // over at the end are not counted.
    const int64_t r = int64_t(texte.size()) / 3;
    std::array<int32_t, 20> comptes{};
    int32_t x = 0;
    const int32_t masse = c_.ComposPM(texte, p_.CodeTroisLettres, comptes, x);
    // Known residues are measured against k, undetermined ones against the whole r = x + k. With
    // 300 characters and x = 4, r is 100 and k is 96: 24 alanines show as 25.0 and the
    // undetermined ones as 4.0 %.
    const int64_t k = r - x;
    // The mass arrives in tenths, hence the division by 10. Once a residue is undetermined the
    // mass is a lower bound, and ">" replaces ":".
    sInfos += vb::Str(r) + " acides aminés" + ", Masse Molaire" + (x == 0 ? " : " : " > ") +
              vb::Format(masse / 10.0, "#####0.00", separateur_) + " Da" +
              (x != 0 ? " (a.a. indéterminés)" : "") + FL + FL;
    sInfos += "Composition, en % du nombre total d'acides aminés :" + FL + FL;
    // With no known residue the table is left out rather than filled with dashes; the line on
    // undetermined residues still follows.
    if (k != 0) {
        for (size_t j = 0; j < 20; ++j) {
            const std::string nom = p_.CodeTroisLettres ? Trois[j] : std::string(1, Une[j]);
            sInfos += (j % 4 == 0 ? " " : "    ") + nom + Fp(comptes[j], k);
            // Four names to a row give five rows, and the last one is followed by a blank line.
            if (j % 4 == 3)
                sInfos += j == 19 ? FL + FL : FL;
        }
    }
    sInfos += " acides aminés indéterminés : " + Pc(x, x + k);
}

void Rapports::InfoEditeur(int64_t i)
{
    const SequenceRec& l = LigneRapport(p_.SeqEditeur, p_.NbSeqEditeur, i);
    // The comment first: a report that fails leaves the box holding the stored comment.
    Commentaire = l.Commentaire;
    sInfos += l.Titre + FL + FL;
    // Types outside this range get the title alone. The test relies on the numeric order of the
    // type constants, so renumbering them changes which lines are reported.
    if (l.Type < TypeTexte || l.Type > TypeProt)
        return;
    sInfos += NomType(l.Type) + FL + FL;
    switch (l.Type) {
    case TypeTexte:
        InfoTexte(l.Sequence);
        break;
    case TypeADN:
        InfoADN(l.Sequence);
        break;
    case TypeARN:
        InfoARN(l.Sequence);
        break;
    default:
        InfoPeptide(l.Sequence);
    }
}

void Rapports::InfoCompare(int64_t i)
{
    const SequenceRec& l = LigneRapport(p_.SeqCompare, p_.NbSeqCompare, i);
    const int64_t h = EnteteRapport(p_.BlocCompare, i);
    sInfos += l.Titre + FL + FL + NomType(l.Type) + FL + FL;
    // Text lines leave before the reference is looked up, so they can be reported even in a block
    // that has no line at h + 1.
    if (l.Type == TypeTexte) {
        sInfos += " longueur :" + vb::Str(int64_t(l.Sequence.size())) + " caractères";
        return;
    }
    // The first line after the header is the reference of its block.
    const SequenceRec& ref = LigneRapport(p_.SeqCompare, p_.NbSeqCompare, h + 1);
    const bool prot = l.Type == TypeProt;
    int32_t identiques = 0;
    // The difference of the two Dec values gives the shift between the lines. The reference also
    // goes through this call, against itself with a shift of 0, to obtain its length.
    const int64_t longueur =
        c_.CompteIdentites(ref.Sequence, l.Sequence, l.Type, l.Dec - ref.Dec, identiques);
    sInfos += " longueur :" + vb::Str(longueur) + (prot ? " acides aminés" : " bases") + FL + FL;
    if (i == h + 1) {
        sInfos += " -> référence pour la comparaison" + FL + FL;
    } else {
        // With a length of 120 and 114 identities, 6 differences are reported, or 5.0 %.
        const int64_t differences = longueur - identiques;
        sInfos += " ->" + vb::Str(differences) +
                  (prot ? " a.a. différents" : " bases différentes") +
                  " de la séquence de référence " + ref.Titre + "," + FL + FL;
        sInfos += "    soit " + Pc(differences, longueur) + " de différence" + FL + FL;
    }
    sInfos += FL + " le signe - représente les identités";
}

void Rapports::InfoAligne(int64_t i)
{
    const SequenceRec& l = LigneRapport(p_.SeqAligne, p_.NbSeqAligne, i);
    const int64_t h = EnteteRapport(p_.BlocAligne, i);
    // No line end is added yet, because the identity rows carry on the same sentence with " des
    // séquences".
    sInfos += l.Titre;
    switch (l.Type) {
    case TypeIdentitesNuc:
    case TypeIdentitesProt:
        sInfos += " des séquences";
        break;
    case TypeTexte:
        sInfos += FL + FL + "Ligne de texte";
        break;
    case TypeADN:
        sInfos += FL + FL + "Séquence d'ADN alignée";
        break;
    case TypeARN:
        sInfos += FL + FL + "Séquence d'ARN alignée";
        break;
    case TypeProt:
        sInfos += FL + FL + "Séquence peptidique alignée";
        break;
    }
    sInfos += FL + FL;
    if (l.Type == TypeTexte) {
        sInfos += " longueur :" + vb::Str(int64_t(l.Sequence.size())) + " caractères" + FL;
        return;
    }
    int32_t id = 0, tres = 0, ress = 0;
    if (l.Type == TypeIdentitesNuc) {
        const int64_t n = c_.CompteConsensus(l.Sequence, id, tres, ress);
        sInfos += " l'alignement comprend" + vb::Str(n) + " bases" + FL + FL;
        sInfos += " ->" + vb::Str(int64_t(id)) + " bases identiques (représentées par le signe *)" +
                  FL + FL;
        sInfos += "    soit " + Pc(id, n) + " d'identité";
        return;
    }
    if (l.Type == TypeIdentitesProt) {
        // The length comes back in characters, three to a residue, so it alone is divided; id,
        // tres and ress are used as they come.
        const int64_t n = c_.CompteConsensus(l.Sequence, id, tres, ress) / 3;
        sInfos += "l'alignement comprend" + vb::Str(n) + " acides aminés" + FL + FL;
        sInfos += " ->" + vb::Str(int64_t(id)) +
                  " acides aminés identiques (représentés par le signe *)" + FL + FL;
        sInfos += " ->" + vb::Str(int64_t(tres)) +
                  " acides aminés très ressemblants (représentés par le signe :)" + FL + FL;
        sInfos += " ->" + vb::Str(int64_t(ress)) +
                  " acides aminés ressemblants (représentés par le signe .)" + FL + FL;
        // Similarity includes the identities: for n = 200, id = 100, tres = 30 and ress = 20, the
        // line reads 50.0 % identity and 75.0 % similarity.
        sInfos += "    soit " + Pc(id, n) + " d'identité," + " et " +
                  Pc(int64_t(id) + tres + ress, n) + " de ressemblance";
        return;
    }
    // Other types stop here, before a reference line that their block may not have is looked up
    // and throws.
    if (l.Type < TypeADN || l.Type > TypeProt)
        return;
    // In an alignment the reference is the second line after the header, where InfoCompare takes
    // the first.
    const SequenceRec& ref = LigneRapport(p_.SeqAligne, p_.NbSeqAligne, h + 2);
    const bool prot = l.Type == TypeProt;
    const int64_t longueur =
        c_.CompteIdentites(ref.Sequence, l.Sequence, l.Type, l.Dec - ref.Dec, id);
    sInfos += " longueur :" + vb::Str(longueur) + (prot ? " acides aminés" : " bases") +
              " (sans compter les discontinuités)" + FL + FL;
    if (i == h + 2) {
        sInfos += " -> référence pour la comparaison" + FL + FL;
    } else {
        sInfos += " ->" + vb::Str(int64_t(id)) + (prot ? " a.a." : " bases") +
                  " identiques à la séquence de référence " + ref.Titre + "," + FL + FL;
        sInfos += "    soit " + Pc(id, longueur) + " d'identité" + FL + FL;
    }
    sInfos += FL + " le signe - représente les identités" + FL +
              " le signe _ représente les discontinuités";
}

void Rapports::TableOrf(const SequenceRec& l, bool traduction)
{
    sInfos += (traduction ? "Traduction des phases ouvertes de lecture"
                          : "Positions (AUG: >>> , Phase ouverte: === , Stop: ~~~)") +
              FL + FL;
    sInfos += " la séquence explorée fait" + vb::Str(int64_t(l.Sequence.size()) / 3) + " codons" +
              FL + FL;
    sInfos += "Phases ouvertes dans le cadre de lecture" + vb::Str(int64_t(l.Dec) + 1) + FL + FL;
    // Both walkers have the same signature, so a reference to the chosen one serves the whole loop
    // without copying the function.
    const auto& compte = traduction ? c_.CompteTrad : c_.CompteOrf;
    companion::ParcoursPhases parcours;
    int32_t codons = 0;
    // Passing -1 starts the walk and 0 continues it, with parcours holding the state in between;
    // the same object must go to each call. A negative result means that no frame is left.
    int32_t p = compte(l.Sequence, -1, codons, parcours);
    sInfos += "      Début      Fin     Long. " + FL;
    sInfos += "       base      base    codons" + FL;
    // A line holds at most one frame per codon: the walk ends even on a faulty iterator.
    for (size_t tours = 0; p >= 0 && tours <= l.Sequence.size(); ++tours) {
        // Dec shifts the line's offsets to those of the explored sequence, and printed positions
        // count from 1. With Dec = 1, p = 30 and 10 codons, debut is 31 and the row shows 32, 61
        // and 10.
        const int64_t debut = int64_t(l.Dec) + p;
        sInfos += " " + CadreDroite(double(debut + 1)) +
                  CadreDroite(double(debut + 3 * int64_t(codons))) + CadreDroite(codons) + FL;
        p = compte(l.Sequence, 0, codons, parcours);
    }
}

void Rapports::InfoConvert(int64_t i)
{
    const SequenceRec& l = LigneRapport(p_.SeqConvert, p_.NbSeqConvert, i);
    sInfos += l.Titre + FL + FL;
    switch (l.Type) {
    case TypePosPhases:
        TableOrf(l, false);
        break;
    case TypeTradPhases:
        TableOrf(l, true);
        break;
    case TypeCodonsPossibles:
        sInfos += "Codons possibles" + FL + FL;
        break;
    // This strand goes through the DNA report but under its own label, which NomType does not
    // supply. Types with no case here leave the title alone.
    case TypeBrinTranscrit:
        sInfos += "Brin transcrit d'ADN" + FL + FL;
        InfoADN(l.Sequence);
        break;
    case TypeTexte:
        sInfos += NomType(l.Type) + FL + FL;
        InfoTexte(l.Sequence);
        break;
    case TypeADN:
        sInfos += NomType(l.Type) + FL + FL;
        InfoADN(l.Sequence);
        break;
    case TypeARN:
        sInfos += NomType(l.Type) + FL + FL;
        InfoARN(l.Sequence);
        break;
    case TypeProt:
        sInfos += NomType(l.Type) + FL + FL;
        InfoPeptide(l.Sequence);
        break;
    }
}

void Rapports::InfoTraitement(const std::string& genre, int64_t i)
{
    // Convert is the default: a kind other than Compare or Aligne is reported as a conversion
    // line.
    const std::vector<SequenceRec>* lignes = &p_.SeqConvert;
    const std::vector<int16_t>* blocs = &p_.BlocConvert;
    int32_t dernier = p_.NbSeqConvert;
    void (Rapports::*rapport)(int64_t) = &Rapports::InfoConvert;
    if (genre == "Compare") {
        lignes = &p_.SeqCompare, blocs = &p_.BlocCompare, dernier = p_.NbSeqCompare;
        rapport = &Rapports::InfoCompare;
    } else if (genre == "Aligne") {
        lignes = &p_.SeqAligne, blocs = &p_.BlocAligne, dernier = p_.NbSeqAligne;
        rapport = &Rapports::InfoAligne;
    }
    const SequenceRec& l = LigneRapport(*lignes, dernier, i);
    // Set before the report runs, so a report that throws still leaves the line's comment to show.
    Commentaire = l.Commentaire;
    if (EnteteRapport(*blocs, i) != i) {
        (this->*rapport)(i);
        return;
    }
    // Every line after the header is tested: a block may hold its header alone.
    sInfos = l.Sequence + " :" + FL + FL;
    // The walk stops at the first line with another header, so a block's lines must be contiguous.
    // The shorter of the two arrays bounds it, since both are read at j.
    for (int64_t j = i + 1;
         Dans(j, dernier, std::min(lignes->size(), blocs->size())) && (*blocs)[size_t(j)] == i;
         ++j) {
        (this->*rapport)(j);
        sInfos += FL + FL + Separation + FL + FL;
    }
}
