// The information window's reports, character for character, on fixtures of the shared
// arrays: the library's own counts where they are plain, scripted counts elsewhere.
#include <gtest/gtest.h>

#include "conversion/Rapports.h"
#include "core/Positions.h"
#include "core/Tessiva1.h"

namespace {

// The report notation: "\n" for each CR LF.
std::string Crlf(const std::string& s)
{
    std::string r;
    for (char c : s)
        r += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return r;
}

// Builds a record with the fields the reports read; those not given keep the record's defaults.
// Dec serves as frame offset in the phase lines and as required percentage in the enzyme header.
SequenceRec Ligne(const std::string& titre, int16_t type, const std::string& sequence,
                  int32_t dec = 0, const std::string& commentaire = "")
{
    SequenceRec l;
    l.Titre = titre;
    l.Type = type;
    l.Sequence = sequence;
    l.Dec = dec;
    l.Commentaire = commentaire;
    return l;
}

// Holds the shared arrays and the companion hooks next to each other, so that a test can change
// either before asking for a report. A new Rapports is taken for each report, which keeps one
// expected text free of another's. The comma is the decimal sign in the expected texts.
struct Banc {
    Partage p;
    CompagnonRapports compagnon;
    Rapports Nouveau() { return Rapports(p, compagnon, ','); }
};

// Written with "\n" like the expected texts, so it has to go through Crlf with them before a
// comparison.
const std::string Sep = "\n\n -------------------------------------------\n\n";

TEST(Rapports, CompositionDeLAdnDeVingtBases)
{
    Banc b;
    Rapports r = b.Nouveau();
    r.InfoADN("ACGTACGTACGTACGTACGT");
    // Five of each base in twenty give 25,0 each, and the ratio is 10 / 10, shown with two
    // decimals.
    EXPECT_EQ(r.sInfos, Crlf(" 20 bases\n\nComposition, en % du nombre total de bases :\n\n"
                             " C 25,0    G 25,0\n A 25,0    T 25,0\n\n CG / AT = 1,00\n\n"
                             " bases inconnues : 0,0 %"));
}

TEST(Rapports, CompositionDeLArn)
{
    Banc b;
    Rapports r = b.Nouveau();
    // The unknown N counts in the total: A is 2 of 6, 33,3, and the N itself 1 of 6, 16,7. The
    // ratio leaves it out: two C or G over three A or U, 0,67.
    r.InfoARN("AACGUN");
    EXPECT_EQ(r.sInfos, Crlf(" 6 bases\n\nComposition, en % du nombre total de bases :\n\n"
                             " C 16,7    G 16,7\n A 33,3    U 16,7\n\n CG / AU = 0,67\n\n"
                             " bases indéterminées : 16,7 %"));
}

// Shares of an undefined whole read "-" in their column, and the report goes on.
TEST(Rapports, DenominateursNulsDonnentUnTiret)
{
    Banc b;
    Rapports r = b.Nouveau();
    r.InfoADN("");
    // The dash takes the width of a number, five columns, in the table, but stands alone in the
    // ratio and in the last line.
    EXPECT_EQ(r.sInfos, Crlf(" 0 bases\n\nComposition, en % du nombre total de bases :\n\n"
                             " C    -    G    -\n A    -    T    -\n\n CG / AT = -\n\n"
                             " bases inconnues : -"));
    // Only the ratio has a zero divisor here: C and G are each 2 of 4, while A and T together make
    // none.
    Rapports sansAT = b.Nouveau();
    sansAT.InfoADN("GGCC");
    EXPECT_NE(sansAT.sInfos.find(" CG / AT = -\r\n"), std::string::npos);
    EXPECT_NE(sansAT.sInfos.find(" C 50,0    G 50,0"), std::string::npos);
    Rapports peptide = b.Nouveau();
    peptide.InfoPeptide("");
    // Without a determined residue the table of the twenty is left out altogether, not filled with
    // dashes. The mass keeps its ":" because nothing is undetermined.
    EXPECT_EQ(peptide.sInfos, Crlf(" 0 acides aminés, Masse Molaire : 0,00 Da\n\n"
                                   "Composition, en % du nombre total d'acides aminés :\n\n"
                                   " acides aminés indéterminés : -"));
}

TEST(Rapports, FormatsDesPourcentages)
{
    struct Cas {
        int64_t a, b;
        // The three forms expected for a / b: a percentage padded to five columns, the same
        // without padding but with its sign, and the plain ratio with two decimals.
        const char *cadre, *texte, *fixe;
    };
    // 1 / 8 shows the rounding of a half upwards, 0,125 to 0,13, and 1 / 20 the padding, "  5,0".
    // A zero divisor gives the dash whatever the numerator, 3 here.
    for (const Cas& c :
         {Cas{1, 1, "100,0", "100,0 %", "1,00"}, Cas{1, 20, "  5,0", "5,0 %", "0,05"},
          Cas{1, 8, " 12,5", "12,5 %", "0,13"}, Cas{1, 3, " 33,3", "33,3 %", "0,33"},
          Cas{2, 3, " 66,7", "66,7 %", "0,67"}, Cas{3, 0, "    -", "-", "-"}}) {
        SCOPED_TRACE(std::to_string(c.a) + "/" + std::to_string(c.b));
        EXPECT_EQ(PourcentCadre(c.a, c.b, ','), c.cadre);
        EXPECT_EQ(PourcentTexte(c.a, c.b, ','), c.texte);
        EXPECT_EQ(RapportFixe(c.a, c.b, ','), c.fixe);
    }
    // The decimal sign comes from the argument and is not fixed in the format.
    EXPECT_EQ(PourcentTexte(1, 8, '.'), "12.5 %");
}

// Scripted counts: one Ala, one Cys and one undetermined residue, a mass of 178.1 Da.
CompagnonRapports PeptideCompte(int32_t a, int32_t c, int32_t x, int32_t masse)
{
    CompagnonRapports comp;
    // Stands in for the library's composition count: it fills the twenty counts and the number of
    // undetermined residues, and returns the mass in tenths of a dalton, so 1781 is printed as
    // 178,10.
    comp.ComposPM = [=](const std::string&, bool, std::array<int32_t, 20>& n, int32_t& nx) {
        // Clears the whole array first, so that residues not scripted read 0,0.
        n = {};
        n[companion::AcA] = a;
        n[companion::AcC] = c;
        nx = x;
        return masse;
    };
    return comp;
}

// Two divisors are at work: a residue's share is taken over the determined ones, 1 of 2 for Ala,
// while the undetermined share is over the whole chain, 1 of 3. One undetermined residue also
// turns the mass into a lower bound, written with ">".
TEST(Rapports, PeptideAvecUnResiduIndetermine)
{
    Partage p;
    CompagnonRapports comp = PeptideCompte(1, 1, 1, 1781);
    Rapports r(p, comp, ',');
    r.InfoPeptide("AlaCysXxx");
    EXPECT_EQ(r.sInfos, Crlf(" 3 acides aminés, Masse Molaire > 178,10 Da (a.a. indéterminés)\n\n"
                             "Composition, en % du nombre total d'acides aminés :\n\n"
                             " Ala 50,0    Cys 50,0    Asp  0,0    Glu  0,0\n"
                             " Phe  0,0    Gly  0,0    His  0,0    Ile  0,0\n"
                             " Lys  0,0    Leu  0,0    Met  0,0    Asn  0,0\n"
                             " Pro  0,0    Gln  0,0    Arg  0,0    Ser  0,0\n"
                             " Thr  0,0    Val  0,0    Trp  0,0    Tyr  0,0\n\n"
                             " acides aminés indéterminés : 33,3 %"));
    // One-letter labels when the program runs in one-letter code.
    p.CodeTroisLettres = false;
    Rapports une(p, comp, ',');
    // In one-letter code a residue still takes three columns, so the nine characters are three
    // residues.
    une.InfoPeptide("A  C  X  ");
    EXPECT_NE(une.sInfos.find(" A 50,0    C 50,0    D  0,0    E  0,0\r\n"), std::string::npos);
    EXPECT_NE(une.sInfos.find(" T  0,0    V  0,0    W  0,0    Y  0,0\r\n\r\n"), std::string::npos);
}

TEST(Rapports, PeptideToutIndetermineSansTable)
{
    Partage p;
    CompagnonRapports comp = PeptideCompte(0, 0, 2, 180);
    Rapports r(p, comp, ',');
    r.InfoPeptide("XxxXxx");
    // Two residues, both undetermined: no divisor is left for the table, which is omitted, while
    // their own share is 2 of 2. The mass of 180 tenths is still given, as a lower bound.
    EXPECT_EQ(r.sInfos, Crlf(" 2 acides aminés, Masse Molaire > 18,00 Da (a.a. indéterminés)\n\n"
                             "Composition, en % du nombre total d'acides aminés :\n\n"
                             " acides aminés indéterminés : 100,0 %"));
}

// The library's own counts and mass: the shape of the report around them.
TEST(Rapports, PeptideParLaBibliotheque)
{
    Banc b;
    Rapports sans = b.Nouveau();
    sans.InfoPeptide("AlaCysGly");
    // Searching backwards from position 0 can match only at the start, so this is a test of the
    // prefix; the mass itself is left open.
    EXPECT_EQ(sans.sInfos.rfind(" 3 acides aminés, Masse Molaire : ", 0), 0u) << sans.sInfos;
    EXPECT_NE(sans.sInfos.find(" Da\r\n\r\n"), std::string::npos);
    EXPECT_NE(sans.sInfos.find(" Ala 33,3    Cys 33,3    Asp  0,0"), std::string::npos);
    EXPECT_NE(sans.sInfos.find("indéterminés : 0,0 %"), std::string::npos);
    Rapports avec = b.Nouveau();
    avec.InfoPeptide("AlaCysXxx");
    EXPECT_NE(avec.sInfos.find(" Masse Molaire > "), std::string::npos);
    EXPECT_NE(avec.sInfos.find(" Da (a.a. indéterminés)\r\n"), std::string::npos);
    // Replacing one residue of three by Xxx moves the shares of the others from 33,3 to 50,0,
    // since it leaves their divisor but not the length.
    EXPECT_NE(avec.sInfos.find(" Ala 50,0    Cys 50,0"), std::string::npos);
    EXPECT_NE(avec.sInfos.find("indéterminés : 33,3 %"), std::string::npos);
}

// Header, reference and a line with three differing bases, compared by the library.
void Comparaison(Partage& p, int16_t type = TypeADN)
{
    // Row 0 is the block's header, row 1 the reference, row 2 the compared line. The bases differ
    // at positions 1, 7 and 10.
    p.SeqCompare = {Ligne("Comparaison", TypeTexte, "Comparaison de 2 séquences"),
                    Ligne("Ref", type, "ACGTACGTAC"), Ligne("Mut", type, "TCGTACCTAG")};
    // The index of the last row, not the number of rows; BlocCompare has one entry per row, each
    // pointing to header 0.
    p.NbSeqCompare = 2;
    p.BlocCompare = {0, 0, 0};
}

TEST(Rapports, ComparaisonReferenceEtDifferences)
{
    Banc b;
    Comparaison(b.p);
    Rapports ref = b.Nouveau();
    // The row just after the header is taken as the reference, so it gets its length and no count
    // of differences.
    ref.InfoCompare(1);
    EXPECT_EQ(ref.sInfos, Crlf("Ref\n\nSéquence d'ADN\n\n longueur : 10 bases\n\n"
                               " -> référence pour la comparaison\n\n\n"
                               " le signe - représente les identités"));
    Rapports mut = b.Nouveau();
    mut.InfoCompare(2);
    // Differences are the length less the identities: 10 - 7 = 3, hence 30,0 %.
    EXPECT_EQ(mut.sInfos, Crlf("Mut\n\nSéquence d'ADN\n\n longueur : 10 bases\n\n"
                               " -> 3 bases différentes de la séquence de référence Ref,\n\n"
                               "    soit 30,0 % de différence\n\n\n"
                               " le signe - représente les identités"));
}

TEST(Rapports, ComparaisonPeptidiqueEtLongueurNulle)
{
    Banc b;
    Comparaison(b.p, TypeProt);
    // An empty comparison is scripted, length and identities both 0, so that the percentage has no
    // divisor and reads "-".
    b.compagnon.CompteIdentites = [](const std::string&, const std::string&, int32_t, int32_t,
                                     int32_t& id) {
        id = 0;
        return 0;
    };
    Rapports r = b.Nouveau();
    r.InfoCompare(2);
    EXPECT_EQ(r.sInfos, Crlf("Mut\n\nSéquence peptidique\n\n longueur : 0 acides aminés\n\n"
                             " -> 0 a.a. différents de la séquence de référence Ref,\n\n"
                             "    soit - de différence\n\n\n"
                             " le signe - représente les identités"));
    b.p.SeqCompare[2].Type = TypeTexte;
    Rapports texte = b.Nouveau();
    texte.InfoCompare(2);
    // A text line is measured on its own characters: ten, although the scripted count still
    // answers 0. It gets no reference and no legend of signs.
    EXPECT_EQ(texte.sInfos, Crlf("Mut\n\nLigne de texte\n\n longueur : 10 caractères"));
}

// The answer scripted for an identity line: n is the length returned, the three others the
// identical, very similar and similar positions. The order counts, as the tests fill it without
// names.
struct Consensus {
    int32_t n, id, tres, ress;
};
// Scripts both counts of an alignment: CompteConsensus serves the identity line, CompteIdentites a
// sequence against its reference. The values are captured by copy, so the hooks stay valid after
// this function returns.
CompagnonRapports Compte(Consensus c, int32_t longueur = 0, int32_t identiques = 0)
{
    CompagnonRapports comp;
    comp.CompteConsensus = [c](const std::string&, int32_t& id, int32_t& tres, int32_t& ress) {
        id = c.id, tres = c.tres, ress = c.ress;
        return c.n;
    };
    comp.CompteIdentites = [=](const std::string&, const std::string&, int32_t, int32_t,
                               int32_t& id) {
        id = identiques;
        return longueur;
    };
    return comp;
}

void Alignement(Partage& p, int16_t identites, int16_t type)
{
    // An alignment has one row more than a comparison: the identity marks come at row 1, which
    // puts the reference at row 2 and the other sequence at row 3.
    p.SeqAligne = {Ligne("Alignement", TypeTexte, "Alignement de 2 séquences"),
                   Ligne("Identités", identites, "**:.  *"), Ligne("Ref", type, "ACGT"),
                   Ligne("Autre", type, "AC_T")};
    p.NbSeqAligne = 3;
    p.BlocAligne = {0, 0, 0, 0};
}

TEST(Rapports, AlignementIdentitesEtSequences)
{
    Partage p;
    Alignement(p, TypeIdentitesNuc, TypeADN);
    // The figures in the reports come from these numbers and not from the fixture's strings: 7 of
    // 10 for the marks, 70,0 %, and 3 of 4 for the sequence, 75,0 %.
    CompagnonRapports comp = Compte({10, 7, 0, 0}, 4, 3);
    Rapports nuc(p, comp, ',');
    nuc.InfoAligne(1);
    EXPECT_EQ(nuc.sInfos, Crlf("Identités des séquences\n\n l'alignement comprend 10 bases\n\n"
                               " -> 7 bases identiques (représentées par le signe *)\n\n"
                               "    soit 70,0 % d'identité"));
    Rapports ref(p, comp, ',');
    ref.InfoAligne(2);
    EXPECT_EQ(ref.sInfos, Crlf("Ref\n\nSéquence d'ADN alignée\n\n"
                               " longueur : 4 bases (sans compter les discontinuités)\n\n"
                               " -> référence pour la comparaison\n\n\n"
                               " le signe - représente les identités\n"
                               " le signe _ représente les discontinuités"));
    Rapports autre(p, comp, ',');
    autre.InfoAligne(3);
    EXPECT_EQ(autre.sInfos, Crlf("Autre\n\nSéquence d'ADN alignée\n\n"
                                 " longueur : 4 bases (sans compter les discontinuités)\n\n"
                                 " -> 3 bases identiques à la séquence de référence Ref,\n\n"
                                 "    soit 75,0 % d'identité\n\n\n"
                                 " le signe - représente les identités\n"
                                 " le signe _ représente les discontinuités"));
    p.SeqAligne[3].Type = TypeTexte;
    Rapports texte(p, comp, ',');
    texte.InfoAligne(3);
    // A text row ends with one line break in an alignment, with none in a comparison and with two
    // in a conversion; these ends are part of the expected text.
    EXPECT_EQ(texte.sInfos, Crlf("Autre\n\nLigne de texte\n\n longueur : 4 caractères\n"));
}

TEST(Rapports, AlignementPeptidique)
{
    Partage p;
    Alignement(p, TypeIdentitesProt, TypeProt);
    // The library's count of the marks of "*  :  .  ": nine columns, three residues.
    p.SeqAligne[1].Sequence = "*  :  .  ";
    // No hook is replaced here, so the marks are really counted.
    CompagnonRapports comp;
    Rapports r(p, comp, ',');
    r.InfoAligne(1);
    // A residue takes three columns, so nine columns make three. Identity is 1 of 3, 33,3 %;
    // resemblance adds up the three kinds of mark, identical ones included, for 3 of 3.
    EXPECT_EQ(r.sInfos,
              Crlf("Identités des séquences\n\nl'alignement comprend 3 acides aminés\n\n"
                   " -> 1 acides aminés identiques (représentés par le signe *)\n\n"
                   " -> 1 acides aminés très ressemblants (représentés par le signe :)\n\n"
                   " -> 1 acides aminés ressemblants (représentés par le signe .)\n\n"
                   "    soit 33,3 % d'identité, et 100,0 % de ressemblance"));
    // Under three columns no residue: the percentages are undefined.
    p.SeqAligne[1].Sequence = "* ";
    Rapports court(p, comp, ',');
    court.InfoAligne(1);
    EXPECT_NE(court.sInfos.find("comprend 0 acides aminés"), std::string::npos);
    EXPECT_NE(court.sInfos.find("    soit - d'identité, et - de ressemblance"), std::string::npos);
    // The consensus numbers are zeros because row 3 is a sequence, which needs only the length of
    // 2 and the one identity.
    CompagnonRapports pep = Compte({0, 0, 0, 0}, 2, 1);
    Rapports autre(p, pep, ',');
    autre.InfoAligne(3);
    EXPECT_NE(autre.sInfos.find(" longueur : 2 acides aminés (sans"), std::string::npos);
    EXPECT_NE(autre.sInfos.find(" -> 1 a.a. identiques à la séquence de référence Ref,"),
              std::string::npos);
}

// Frames scripted as (start, codons) pairs, then the end.
CompagnonRapports Phases(std::vector<std::pair<int32_t, int32_t>> phases)
{
    CompagnonRapports comp;
    // An iterator with the shape of the library's: each call returns one start and sets its number
    // of codons. The place reached is kept in the caller's parcours, so the hook has no state of
    // its own.
    auto compte = [phases](const std::string&, int32_t reprise, int32_t& codons,
                           companion::ParcoursPhases& parcours) -> int32_t {
        // A resume value of -1 begins a new scan, and the place has to be reset before it is
        // compared with the list.
        if (reprise == -1)
            parcours.position = 0;
        // The end is told by a start of -1, as 0 is a valid start.
        if (parcours.position >= phases.size()) {
            codons = 0;
            return -1;
        }
        auto [debut, n] = phases[parcours.position++];
        codons = n;
        return debut;
    };
    // The same script serves both kinds of phase line, the positions and the translations.
    comp.CompteOrf = compte;
    comp.CompteTrad = compte;
    return comp;
}

TEST(Rapports, PhasesOuvertesDuCadreDeux)
{
    Partage p;
    // Thirty characters are ten codons, and Dec 1 stands for frame 2.
    p.SeqConvert = {Ligne("Phases 2", TypePosPhases, std::string(30, ' '), 1)};
    p.NbSeqConvert = 0;
    p.BlocConvert = {0};
    CompagnonRapports comp = Phases({{4, 10}});
    Rapports r(p, comp, ',');
    r.InfoConvert(0);
    // The start 4 is 0-based within the frame; adding the offset 1 and one more gives base 6. Ten
    // codons cover thirty bases, so the end is 6 + 30 - 1 = 35.
    EXPECT_EQ(r.sInfos, Crlf("Phases 2\n\nPositions (AUG: >>> , Phase ouverte: === , Stop: ~~~)\n\n"
                             " la séquence explorée fait 10 codons\n\n"
                             "Phases ouvertes dans le cadre de lecture 2\n\n"
                             "      Début      Fin     Long. \n"
                             "       base      base    codons\n"
                             "          6        35        10\n"));
    // No frame: the headings alone; a translated-frames line has its own title.
    p.SeqConvert[0].Type = TypeTradPhases;
    CompagnonRapports aucune = Phases({});
    Rapports vide(p, aucune, ',');
    vide.InfoConvert(0);
    EXPECT_EQ(vide.sInfos, Crlf("Phases 2\n\nTraduction des phases ouvertes de lecture\n\n"
                                " la séquence explorée fait 10 codons\n\n"
                                "Phases ouvertes dans le cadre de lecture 2\n\n"
                                "      Début      Fin     Long. \n"
                                "       base      base    codons\n"));
}

// An iterator that never ends stops at one frame per character of the line.
TEST(Rapports, PhasesSansFinBornees)
{
    Partage p;
    p.SeqConvert = {Ligne("P", TypePosPhases, "AUGAUG")};
    p.NbSeqConvert = 0;
    CompagnonRapports comp;
    // Returns start 0 and one codon on each call, never -1, so only the report's own bound can end
    // its loop. Each row then reads 1, 3, 1.
    comp.CompteOrf = [](const std::string&, int32_t, int32_t& codons, companion::ParcoursPhases&) {
        codons = 1;
        return 0;
    };
    Rapports r(p, comp, ',');
    r.InfoConvert(0);
    size_t lignes = 0;
    // Counts the occurrences of the row, resuming one character after each match.
    for (size_t k = r.sInfos.find("         1         3         1"); k != std::string::npos;
         k = r.sInfos.find("         1         3         1", k + 1))
        ++lignes;
    // Six characters give seven rows: the bound lets one more through than the line's length.
    EXPECT_EQ(lignes, 7u);
}

TEST(Rapports, LignesDeConversionParType)
{
    Partage p;
    p.SeqConvert = {Ligne("Codons", TypeCodonsPossibles, "GCN"),
                    Ligne("Brin", TypeBrinTranscrit, "ACGT"), Ligne("Texte", TypeTexte, "abc")};
    p.NbSeqConvert = 2;
    CompagnonRapports comp;
    struct Cas {
        int64_t ligne;
        std::string attendu;
    };
    // The type alone decides the body: possible codons stop after their heading, a transcribed
    // strand gets the full DNA composition with its T, and text only its length.
    for (const Cas& c :
         {Cas{0, "Codons\n\nCodons possibles\n\n"},
          Cas{1, "Brin\n\nBrin transcrit d'ADN\n\n 4 bases\n\nComposition, en % du nombre "
                 "total de bases :\n\n C 25,0    G 25,0\n A 25,0    T 25,0\n\n CG / AT = 1,00\n\n"
                 " bases inconnues : 0,0 %"},
          Cas{2, "Texte\n\nLigne de texte\n\n 3 caractères\n\n"}}) {
        Rapports r(p, comp, ',');
        r.InfoConvert(c.ligne);
        EXPECT_EQ(r.sInfos, Crlf(c.attendu)) << c.ligne;
    }
}

// A block of three result lines, and after it a block of its header alone.
void Conversions(Partage& p)
{
    p.SeqConvert = {Ligne("Conv", TypeTexte, "Conversion de S1", 0, "le bloc"),
                    Ligne("Codons", TypeCodonsPossibles, "GCN"), Ligne("T", TypeTexte, "ab"),
                    Ligne("C2", TypeCodonsPossibles, "GCN"),
                    Ligne("Conv2", TypeTexte, "Conversion de S2", 0, "seul")};
    // Index of the last of five rows. Row 4 points to itself in BlocConvert, which makes it a
    // header with nothing below it.
    p.NbSeqConvert = 4;
    p.BlocConvert = {0, 0, 0, 0, 4};
}

TEST(Rapports, BlocEntierEtEnteteSeule)
{
    Partage p;
    Conversions(p);
    CompagnonRapports comp;
    Rapports bloc(p, comp, ',');
    bloc.InfoTraitement("Convert", 0);
    // The header's sequence becomes the title, then each result line gives its own report followed
    // by the separator, the last one too. The window's comment is the header's.
    EXPECT_EQ(bloc.sInfos, Crlf("Conversion de S1 :\n\nCodons\n\nCodons possibles\n\n" + Sep +
                                "T\n\nLigne de texte\n\n 2 caractères\n\n" + Sep +
                                "C2\n\nCodons possibles\n\n" + Sep));
    EXPECT_EQ(bloc.Commentaire, "le bloc");
    Rapports seul(p, comp, ',');
    seul.InfoTraitement("Convert", 4);
    EXPECT_EQ(seul.sInfos, Crlf("Conversion de S2 :\n\n"));
    EXPECT_EQ(seul.Commentaire, "seul");
    // A header followed by another block's header reads nothing of it.
    p.BlocConvert = {0, 1, 1, 1, 4};
    // The row after header 0 now belongs to header 1, so the block ends before its first line and
    // only the title remains.
    Rapports avant(p, comp, ',');
    avant.InfoTraitement("Convert", 0);
    EXPECT_EQ(avant.sInfos, Crlf("Conversion de S1 :\n\n"));
    Rapports ligne(p, comp, ',');
    // A row that is not a header gives its own report alone, without title or separator.
    ligne.InfoTraitement("Convert", 3);
    EXPECT_EQ(ligne.sInfos, Crlf("C2\n\nCodons possibles\n\n"));
}

// Enzyme-action table: a header of two enzymes (EcoRI, BamHI) at 100 %, two analysed lines.
const std::string Sequence1 = "AAGAATTCAAAAGAATTCAA"; // EcoRI cuts after bases 3 and 13
void ActionEnzymes(Partage& p)
{
    // Pads each site to fifty characters, the fixed slot in which the sites of the enzymes follow
    // one another in one string.
    auto site = [](const std::string& s) { return s + std::string(50 - s.size(), ' '); };
    // The names and the numbers of cuts share cells of ten columns: EcoRI in columns 1 to 10,
    // BamHI in 11 to 20, with 2 and 0 cuts below them on seq1.
    p.SeqActionEnz = {Ligne("Action", TypeTexte, "EcoRI     BamHI     "),
                      Ligne("seq1", TypeSitesEnz, "         2         0", 0, "ligne 1"),
                      Ligne("seq2", TypeSitesEnz, "         0         0")};
    // Runs parallel to SeqActionEnz, row for row: row 0 has the sites and, in Dec, the percentage
    // of identity required; the others have the analysed sequences. The reports read both at the
    // same index, so they must be kept in step.
    p.EnzActionEnz = {Ligne("", TypeTexte, site("6,G^AATTC") + site("6,G^GATCC"), 100),
                      Ligne("seq1", TypeADN, Sequence1, 0, "c1"),
                      Ligne("seq2", TypeADN, "CCCCCCCCCC", 0, "c2")};
    p.NbSeqActionEnz = 2;
    p.BlocActionEnz = {0, 0, 0};
}

// Sorted by length: 10 from base 4, 7 from 14, 3 from 1.
const std::string TroisFragments = " 3 fragments :\n"
                                   " ==============================\n"
                                   "      Long.     Début      Fin \n"
                                   "      bases      base      base\n"
                                   " ==============================\n"
                                   "         10         4        13\n"
                                   "          7        14        20\n"
                                   "          3         1         3";
// The table for a sequence without a cut: one fragment from base 1, so its length is also its end.
std::string UnFragment(int longueur)
{
    std::string l = std::to_string(longueur);
    // Pads the number to ten columns: for 20, seven spaces, one more, then the two digits.
    std::string c = std::string(10 - l.size() - 1, ' ') + " " + l;
    return " 1 fragment (pas de coupure) :\n"
           " ==============================\n"
           "      Long.     Début      Fin \n"
           "      bases      base      base\n"
           " ==============================\n"
           " " +
           c + "         1" + c;
}

TEST(Rapports, FragmentsTries)
{
    Partage p;
    CompagnonRapports comp;
    Rapports r(p, comp, ',');
    // One mark per base, "." meaning no cut; the library writes the cuts into this string.
    std::string marques(Sequence1.size(), '.');
    ASSERT_EQ(companion::Enzyme(Sequence1, marques, "6,G^AATTC", 100), 2);
    // The second argument is the number of fragments, one more than the two cuts found above.
    r.AffFragments(marques, 3);
    EXPECT_EQ(r.sInfos, Crlf(TroisFragments));
    Rapports aucun(p, comp, ',');
    // Without a mark the whole string is one fragment, and its length alone gives the 20 bases.
    aucun.AffFragments(std::string(20, '.'), 1);
    EXPECT_EQ(aucun.sInfos, Crlf(UnFragment(20)));
}

TEST(Rapports, ActionEnzCelluleDeSequence)
{
    Partage p;
    ActionEnzymes(p);
    CompagnonRapports comp;
    Rapports r(p, comp, ',');
    // A cell is packed as row and column, both counted from 1: row 2 is index 1, seq1, and column
    // 1 falls in the cell of EcoRI. The report of a cell is read-only.
    r.InfoActionEnz(EmballePosition(2, 1));
    EXPECT_TRUE(r.LectureSeule);
    EXPECT_EQ(r.sInfos, Crlf("seq1\n\nCoupure par EcoRI avec 100 % d'identités.\n\n"
                             " sites : 6,G^AATTC\n\n" +
                             TroisFragments + "\n"));
    EXPECT_EQ(r.Commentaire, "Action de EcoRI sur seq1 : c1");
    // A column inside the second cell reads that cell from its start.
    Rapports bam(p, comp, ',');
    // Column 15 lies in 11 to 20, the cell of BamHI, which does not cut seq1: hence one fragment
    // of 20 bases.
    bam.InfoActionEnz(EmballePosition(2, 15));
    EXPECT_EQ(bam.sInfos, Crlf("seq1\n\nCoupure par BamHI avec 100 % d'identités.\n\n"
                               " sites : 6,G^GATCC\n\n" +
                               UnFragment(20) + "\n"));
}

TEST(Rapports, ActionEnzCelluleDEntete)
{
    Partage p;
    ActionEnzymes(p);
    CompagnonRapports comp;
    Rapports r(p, comp, ',');
    // Row 1 is the header, so the cell stands for the enzyme on the whole block: one table for
    // each line below, 20 bases cut in three, then 10 bases uncut. The comment gathers those of
    // the lines in the same order.
    r.InfoActionEnz(EmballePosition(1, 1));
    EXPECT_EQ(r.sInfos, Crlf("Coupure par EcoRI avec 100 % d'identités.\n\n sites : 6,G^AATTC\n\n"
                             "* seq1\n\n" +
                             TroisFragments + Sep + "* seq2\n\n" + UnFragment(10) + Sep));
    EXPECT_EQ(r.Commentaire, "Action de EcoRI sur :  * seq1 : c1   * seq2 : c2  ");
    // A header alone in its block lists no line.
    p.NbSeqActionEnz = 0;
    Rapports seul(p, comp, ',');
    seul.InfoActionEnz(EmballePosition(1, 11));
    EXPECT_EQ(seul.sInfos,
              Crlf("Coupure par BamHI avec 100 % d'identités.\n\n sites : 6,G^GATCC\n\n"));
}

TEST(Rapports, ActionEnzModeLigne)
{
    Partage p;
    ActionEnzymes(p);
    CompagnonRapports comp;
    Rapports entete(p, comp, ',');
    // A plain number is a row counted from 0, not a packed cell. The header row lists the enzymes
    // with their sites, and the window can be edited, unlike for a cell.
    entete.InfoActionEnz(0);
    EXPECT_FALSE(entete.LectureSeule);
    // The site line already ends with two line breaks, so the separator is used here without its
    // own leading two.
    EXPECT_EQ(entete.sInfos, Crlf("Enzyme EcoRI\n\n sites : 6,G^AATTC\n\n" + Sep.substr(2) +
                                  "Enzyme BamHI\n\n sites : 6,G^GATCC\n\n" + Sep.substr(2)));
    Rapports ligne(p, comp, ',');
    ligne.InfoActionEnz(1);
    EXPECT_EQ(ligne.Commentaire, "ligne 1");
    // A sequence row goes through the enzymes of the header one by one, EcoRI with its two cuts,
    // then BamHI with none; the title is given once.
    EXPECT_EQ(ligne.sInfos, Crlf("seq1\n\nCoupure par EcoRI avec 100 % d'identités.\n\n"
                                 " sites : 6,G^AATTC\n\n" +
                                 TroisFragments + Sep +
                                 "Coupure par BamHI avec 100 % d'identités.\n\n"
                                 " sites : 6,G^GATCC\n\n" +
                                 UnFragment(20) + Sep));
}

// Row 1500 in line mode is a row: under a base of 1000 it would read as a cell of row 0.
TEST(Rapports, ActionEnzRangLointainEnModeLigne)
{
    Partage p;
    ActionEnzymes(p);
    // The new rows are copies of seq2, which is why the report below begins with that title. The
    // three arrays grow together because a row is read at the same index in each.
    p.SeqActionEnz.resize(1501, p.SeqActionEnz[2]);
    p.EnzActionEnz.resize(1501, p.EnzActionEnz[2]);
    p.BlocActionEnz.resize(1501, 0);
    p.NbSeqActionEnz = 1500;
    p.SeqActionEnz[1500].Commentaire = "loin";
    // Checks first that the position names a row; the report reads the arrays at that index.
    ASSERT_TRUE(PositionDesigne(p, "ActionEnz", 1500));
    CompagnonRapports comp;
    Rapports r(p, comp, ',');
    r.InfoActionEnz(1500);
    EXPECT_FALSE(r.LectureSeule);
    EXPECT_EQ(r.Commentaire, "loin");
    EXPECT_EQ(r.sInfos.rfind("seq2\r\n\r\nCoupure par EcoRI", 0), 0u);
}

TEST(Rapports, CarteDeRestriction)
{
    Partage p;
    p.SeqCarte = {Ligne("pUC", TypeADN, Sequence1, 0, "plasmide")};
    p.NbSeqCarte = 0;
    p.EnzCarte = {Ligne("EcoRI", TypeTexte, "6,G^AATTC")};
    p.NbEnzCarte = 0;
    std::string marques(Sequence1.size(), '.');
    companion::Enzyme(Sequence1, marques, "6,G^AATTC", 95);
    CompagnonRapports comp;
    Rapports r(p, comp, ',');
    // The arguments are the sequence and the enzyme by index from 0, the marks, the number of cuts
    // and the percentage as text. Here the count is of cuts, 2, where AffFragments takes
    // fragments.
    r.InfoCarteEnz(0, 0, marques, 2, "95");
    EXPECT_TRUE(r.LectureSeule);
    EXPECT_EQ(r.Commentaire, "Action de EcoRI sur pUC : plasmide");
    // The map lists the fragments in the order of the sequence, with start and end before the
    // length, where the table of AffFragments puts the longest first.
    EXPECT_EQ(r.sInfos, Crlf("pUC\n\nCoupure par EcoRI avec95 % d'identités.\n\n"
                             " sites : 6,G^AATTC\n\n"
                             " 3 fragments :\n"
                             " ==============================\n"
                             "      Début      Fin      Long.\n"
                             "       base      base     bases\n"
                             " ==============================\n"
                             "          1         3         3\n"
                             "          4        13        10\n"
                             "         14        20         7\n"));
    Rapports aucun(p, comp, ',');
    // The percentage is inserted as given, so this text brings its own leading space.
    aucun.InfoCarteEnz(0, 0, std::string(20, '.'), 0, " 100");
    EXPECT_NE(aucun.sInfos.find("avec 100 % d'identités."), std::string::npos);
    EXPECT_NE(aucun.sInfos.find(" 1 fragment (pas de coupure) :\r\n"), std::string::npos);
    EXPECT_NE(aucun.sInfos.find("          1        20        20\r\n"), std::string::npos);
}

TEST(Positions, AllerRetour)
{
    struct Cas {
        int64_t haut, bas;
    };
    // The pairs go beyond the sizes of the small fixtures, and include 0 and 0, which must come
    // back as a position and not as nothing.
    for (const Cas& c : {Cas{1, 21}, Cas{32768, 5171}, Cas{40, 1200}, Cas{0, 0}}) {
        const int64_t v = EmballePosition(c.haut, c.bas);
        const PositionDouble d = DeballePosition(v);
        EXPECT_EQ(d.Haut, c.haut);
        EXPECT_EQ(d.Bas, c.bas);
    }
    // One negative half is enough to make the whole position -1, which in turn unpacks to -1 in
    // both halves.
    EXPECT_EQ(EmballePosition(-1, 3), -1);
    EXPECT_EQ(EmballePosition(3, -1), -1);
    EXPECT_EQ(DeballePosition(-1).Haut, -1);
    EXPECT_EQ(DeballePosition(-1).Bas, -1);
    // A row in line mode, however far down, is never a cell.
    EXPECT_FALSE(PositionCellule(1500));
    EXPECT_FALSE(PositionCellule(32767));
    EXPECT_TRUE(PositionCellule(EmballePosition(1, 1)));
}

TEST(Positions, CeQuiNeDesigneRien)
{
    Partage p;
    ActionEnzymes(p);
    Conversions(p);
    p.SeqEditeur = {SequenceRec{}};
    // The array holds one record but the last index says none, so position 0 names nothing: the
    // index decides, not the size.
    p.NbSeqEditeur = -1;
    p.SeqCarte = {Ligne("pUC", TypeADN, "ACGT")};
    p.NbSeqCarte = 0;
    p.EnzCarte = {Ligne("EcoRI", TypeTexte, "6,G^AATTC")};
    p.NbEnzCarte = 0;
    struct Cas {
        const char* genre;
        int64_t position;
        bool designe;
    };
    // Each kind is tried at its edge. Convert ends at row 4; GrafEnz takes a sequence and an
    // enzyme from 0, with one of each. ActionEnz takes rows 0 to 2 in line mode, but rows 1 to 3
    // and columns 1 to 20 for a cell, two enzymes of ten columns: 11 is inside, 21 and 0 are not.
    // The kind "Autre" has no array to check and is accepted.
    for (const Cas& c :
         {Cas{"Editeur", 0, false}, Cas{"Convert", 4, true}, Cas{"Convert", 5, false},
          Cas{"Convert", -1, false}, Cas{"GrafEnz", EmballePosition(0, 0), true},
          Cas{"GrafEnz", EmballePosition(-1, 0), false},
          Cas{"GrafEnz", EmballePosition(0, 1), false}, Cas{"ActionEnz", 2, true},
          Cas{"ActionEnz", 3, false}, Cas{"ActionEnz", EmballePosition(3, 11), true},
          Cas{"ActionEnz", EmballePosition(3, 21), false},
          Cas{"ActionEnz", EmballePosition(4, 1), false},
          Cas{"ActionEnz", EmballePosition(1, 0), false}, Cas{"Autre", 7, true}}) {
        EXPECT_EQ(PositionDesigne(p, c.genre, c.position), c.designe)
            << c.genre << " " << c.position;
    }
}

} // namespace
