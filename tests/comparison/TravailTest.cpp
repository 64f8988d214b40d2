// The comparison and alignment windows at work: line moves and the reference repaint, the
// shifts typed and spun, the text keys, the Edition menu and the search with "=" and "#".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "comparison/Chercher.h"
#include "seqwin/Recher.h"
#include "tests/comparison/BancComparaison.h"

using banc::BancFenetres;
using banc::L;
using forms::vbCtrlMask;
using forms::vbShiftMask;

namespace {

// The comparison window counting the repaints of each row.
struct CompareEspion : Compare {
    using Compare::Compare;
    // Keyed by the row on screen, not by the line. Reading a row with [] adds it at 0, so a test
    // that checks for an empty map has to do so before it reads any row.
    std::map<int, int> peints;
    std::string TexteLigne(int rang) override
    {
        // Counts each request for a row's text as a repaint, then returns the window's own text,
        // so the behaviour under test is unchanged.
        ++peints[rang];
        return Compare::TexteLigne(rang);
    }
};

// The same counter for the alignment window; the two spies share no base of their own, which is
// why Banc::Peints has to try both.
struct AligneEspion : Aligne {
    using Aligne::Aligne;
    std::map<int, int> peints;
    std::string TexteLigne(int rang) override
    {
        ++peints[rang];
        return Aligne::TexteLigne(rang);
    }
};

// A bench whose windows are the spies: the factories are registered under the names that the tests
// give to Ouvre, so they have to be in place before the first window opens.
struct Banc : BancFenetres {
    Banc()
    {
        ctx.fenetres.Enregistre("Compare", [this] { return std::make_unique<CompareEspion>(ctx); });
        ctx.fenetres.Enregistre("Aligne", [this] { return std::make_unique<AligneEspion>(ctx); });
        EnregistreRecherche(ctx);
    }
    // Returns the window's own counter by reference, so that a test can clear it just before the
    // action it measures. The pointer cast gives null for an alignment; the reference cast after
    // it throws std::bad_cast if the window is neither spy.
    std::map<int, int>& Peints(FenetreSeq& f)
    {
        if (auto* c = dynamic_cast<CompareEspion*>(&f))
            return c->peints;
        return dynamic_cast<AligneEspion&>(f).peints;
    }
};

// Two DNA treatments of a comparison: header, reference, two compared lines; header,
// reference, one compared line.
std::vector<L> DeuxTraitements()
{
    // The first number of a line is the index of its treatment's header: 0 for the first four
    // lines, 4 for the three of the second treatment. Then come the type, the shift and the
    // sequence.
    return {{0, 0, 0, "Comparaison"}, {0, 1, 0, "ATGC"}, {0, 1, 0, "ATGA"}, {0, 1, 0, "TTGC"},
            {4, 0, 0, "Seconde"},     {4, 1, 0, "GGGG"}, {4, 1, 0, "GGGA"}};
}

std::string Titres(FenetreSeq& f)
{
    std::string r;
    // NbSeq is the index of the last line, not a count, hence the <= in the loop. The titles L0,
    // L1 and so on follow their lines, so the string shows the order after a move.
    TableauFenetre t = f.Tableau();
    for (int32_t i = 0; i <= t.NbSeq; ++i)
        r += t.Seq[size_t(i)].Titre + (i < t.NbSeq ? " " : "");
    return r;
}

// Ticks the box of a row as the user clicks it.
void Coche(FenetreSeq& f, int rang)
{
    f.ChoiLigne(rang).UserMouseDown(forms::vbLeftButton, 0, 0, 0);
    f.ChoiLigne(rang).UserMouseUp(forms::vbLeftButton, 0, 0, 0);
    f.ChoiLigne(rang).UserClick();
}

// Points line i in line mode, its treatment ticked or not.
void PointeLigne(FenetreSeq& f, int32_t i, bool coche)
{
    // Rows count from the first visible line, so line i has to be in view when this is called.
    const int rang = i - f.PremiereLigne;
    f.Ligne(rang).UserMouseDown(1, 0, 0, 0);
    f.Ligne(rang).UserMouseUp(1, 0, 0, 0);
    // Clicking a box that is already ticked would untick it, so the click is made when its value
    // is 0.
    if (coche && f.ChoiLigne(rang).Value() == 0)
        Coche(f, rang);
    // Puts the keyboard back on the line mode's control, since a click on a row or a box may have
    // left it elsewhere.
    f.FocSeq.SetFocus();
    // A failed ASSERT leaves this helper but not the test that called it, so later failures of the
    // same test may follow from this one.
    ASSERT_EQ(f.ModeSaisie, 0);
    ASSERT_EQ(f.LignePointee, i);
}

// Sends a key to the handler of the current mode, 0 being the line mode. The mode is read at each
// call, so a key that changes it sends the next one to the other handler.
void Touche(FenetreSeq& f, int code, int shift = 0)
{
    if (f.ModeSaisie == 0)
        f.FocSeq_KeyDown(code, shift);
    else
        f.FocTxt_KeyDown(code, shift);
}

// --- moves ---

TEST(Deplacements, RefusAuxEntetesAuxBoutsEtSansCoche)
{
    struct Cas {
        int32_t ligne;
        int touche;
        bool coche;
        std::string attendu;
    };
    // The order before any move; a case that expects this same string is a refused move.
    const std::string depart = "L0 L1 L2 L3 L4 L5 L6";
    const Cas cas[] = {
        {2, forms::vbKeyUp, true, "L0 L2 L1 L3 L4 L5 L6"},   // into the reference's place
        {1, forms::vbKeyDown, true, "L0 L2 L1 L3 L4 L5 L6"}, // the reference hands it over
        {1, forms::vbKeyUp, true, depart},                   // onto the header
        {3, forms::vbKeyDown, true, depart},                 // across the next header
        {6, forms::vbKeyDown, true, depart},                 // the window's last line
        {0, forms::vbKeyDown, true, depart},                 // a header never moves
        {2, forms::vbKeyUp, false, depart},                  // an unticked line
    };
    for (const Cas& c : cas) {
        // A fresh bench for each case, as a move changes the order of the lines that the next case
        // would start from.
        Banc b;
        FenetreSeq& f = b.Ouvre("Compare", DeuxTraitements(), 6);
        PointeLigne(f, c.ligne, c.coche);
        Touche(f, c.touche, vbCtrlMask);
        EXPECT_EQ(Titres(f), c.attendu) << c.ligne << " " << c.touche;
        const bool bouge = c.attendu != depart;
        // The pointer follows the line that moved, one up or one down, and stays where it was when
        // the move is refused.
        EXPECT_EQ(f.LignePointee,
                  bouge ? c.ligne + (c.touche == forms::vbKeyUp ? -1 : 1) : c.ligne);
        // A move changes the order but marks no line as modified.
        for (const SequenceRec& l : f.Tableau().Seq)
            EXPECT_EQ(l.Modifie, Faux);
    }
}

// A change of reference repaints every row below once; a move among compared lines only
// the two rows.
TEST(Deplacements, RepeintLesRangeesSousLaNouvelleReference)
{
    struct Cas {
        int32_t ligne;
        int touche;
        std::vector<int> dessous; // rows repainted beyond the two of the move
    };
    const Cas cas[] = {{2, forms::vbKeyUp, {2, 3, 4, 5, 6}},
                       {1, forms::vbKeyDown, {3, 4, 5, 6}},
                       {3, forms::vbKeyUp, {}}};
    for (const Cas& c : cas) {
        Banc b;
        FenetreSeq& f = b.Ouvre("Compare", DeuxTraitements(), 6);
        // Seven lines have to fit in the view: each row number is then also a line number, and a
        // row out of view could not be counted.
        ASSERT_GE(f.Tableau().Lignes, 6);
        PointeLigne(f, c.ligne, true);
        // Opening the window and ticking the box may paint rows too, so the counts are reset just
        // before the key.
        b.Peints(f).clear();
        Touche(f, c.touche, vbCtrlMask);
        // The two exchanged rows, p where the line was and q where it goes. They are left out of
        // both checks below, whatever their counts.
        const int p = c.ligne, q = c.ligne + (c.touche == forms::vbKeyUp ? -1 : 1);
        for (int r = 0; r <= 6; ++r) {
            const bool dessous =
                std::find(c.dessous.begin(), c.dessous.end(), r) != c.dessous.end();
            if (dessous) {
                EXPECT_GE(b.Peints(f)[r], 1) << "rang " << r;
            } else if (r != p && r != q) {
                EXPECT_EQ(b.Peints(f)[r], 0) << "rang " << r;
            }
        }
    }
}

TEST(Deplacements, LaLignePointeeHorsDeVueRevientDAbord)
{
    Banc b;
    std::vector<L> lignes = {{0, 0, 0, "Comparaison"}};
    // Twenty lines under one header give a last index of 20, enough to scroll the pointed line out
    // of view.
    for (int k = 0; k < 20; ++k)
        lignes.push_back({0, 1, 0, "ACGT"});
    FenetreSeq& f = b.Ouvre("Compare", lignes, 6);
    const int32_t derniere = f.Tableau().Lignes;
    ASSERT_LT(derniere, 19);
    PointeLigne(f, 3, true);
    f.AscVer.SetValue(10);
    ASSERT_LT(f.RangPointe, 0);
    // The button moves the pointed line even though it is out of view: L3 goes from index 3 to
    // index 2, and the view comes back so that its row lies between 0 and the last one.
    f.Monte_MouseDown(forms::vbLeftButton);
    f.Monte_MouseUp();
    EXPECT_EQ(f.LignePointee, 2);
    EXPECT_EQ(f.Tableau().Seq[2].Titre, "L3");
    EXPECT_TRUE(f.RangPointe >= 0 && f.RangPointe <= derniere) << f.RangPointe;
}

TEST(Deplacements, LaLigneDesIdentitesResteSousSonEnTete)
{
    const std::vector<L> avecIdentites = {{0, 0, 0, "Alignement"},
                                          {0, TypeIdentitesNuc, 0, "** *"},
                                          {0, 1, 0, "ATGC"},
                                          {0, 1, 0, "ATCC"},
                                          {0, 1, 0, "TTGC"}};
    // As a file may hold it: the reference right under the header moves as in a comparison.
    const std::vector<L> sansIdentites = {{0, 0, 0, "Alignement"},
                                          {0, 1, 0, "ATGC"},
                                          {0, 1, 0, "ATCC"},
                                          {0, 1, 0, "TTGC"},
                                          {0, 1, 0, "TAGC"}};
    struct Cas {
        const std::vector<L>* lignes;
        int32_t ligne;
        int touche;
        bool bouge;
    };
    const Cas cas[] = {
        {&avecIdentites, 1, forms::vbKeyDown, false}, {&avecIdentites, 2, forms::vbKeyUp, false},
        {&avecIdentites, 3, forms::vbKeyUp, true},    {&avecIdentites, 2, forms::vbKeyDown, true},
        {&sansIdentites, 1, forms::vbKeyDown, true},  {&sansIdentites, 2, forms::vbKeyUp, true},
        {&sansIdentites, 1, forms::vbKeyUp, false}};
    for (const Cas& c : cas) {
        Banc b;
        FenetreSeq& f = b.Ouvre("Aligne", *c.lignes, 6);
        PointeLigne(f, c.ligne, true);
        b.Peints(f).clear();
        Touche(f, c.touche, vbCtrlMask);
        EXPECT_EQ(Titres(f) != "L0 L1 L2 L3 L4", c.bouge) << c.ligne;
        // The reference changed: the row under the two moved ones is compared again.
        if (c.bouge) {
            // Each accepted case exchanges two lines among the first four, the reference being one
            // of them, so row 4 is always below the pair.
            EXPECT_GE(b.Peints(f)[4], 1) << c.ligne;
        }
    }
}

// --- shifts ---

// Header, peptide reference at `decRef`, two peptide compared lines at 0.
std::vector<L> Peptides(int32_t decRef, int32_t decC1 = 0)
{
    // A residue takes three columns, so two peptide lines match up when their shifts differ by a
    // multiple of 3. The tests that use these lines rely on that.
    return {{0, 0, 0, "Peptides"},
            {0, 3, decRef, "MetAlaGly"},
            {0, 3, decC1, "MetAlaSer"},
            {0, 3, 0, "MetGlyGly"}};
}

void Tape(FenetreSeq& f, int rang, const std::string& texte)
{
    // The shift is taken when the box loses the focus: the text is set with the focus in the box,
    // then the focus moves to the line mode's control.
    f.Decal(rang).SetFocus();
    f.Decal(rang).SetText(texte);
    f.FocSeq.SetFocus();
}

// The shifts of all the lines, headers included, because lowering one line below 0 raises the
// others.
std::vector<int32_t> Decalages(FenetreSeq& f)
{
    std::vector<int32_t> r;
    TableauFenetre t = f.Tableau();
    for (int32_t i = 0; i <= t.NbSeq; ++i)
        r.push_back(t.Seq[size_t(i)].Dec);
    return r;
}

TEST(Decalages, ArrondisAuResiduVersLaReference)
{
    struct Cas {
        int32_t decRef;
        int rang;
        std::string tape;
        std::vector<int32_t> attendus;
    };
    // What is rounded is the distance to the reference, toward 0 in steps of 3: 8 gives 6, 2 gives
    // 0 and -5 gives -3. With the reference at 1, a typed 0 is a distance of -1, rounded to 0, so
    // the line lands on 1. A typed -2 is a distance of -3, kept as it is; the line would be at -2,
    // so every shift rises by 2 and the reference ends at 3. An empty box counts as 0.
    const Cas cas[] = {
        {0, 2, "7", {0, 0, 6, 0}}, {0, 2, "8", {0, 0, 6, 0}},
        {0, 2, "2", {0, 0, 0, 0}}, {0, 2, "-5", {3, 3, 0, 3}}, // -3, then every shift up by 3
        {1, 2, "0", {0, 1, 1, 0}}, {1, 2, "-2", {2, 3, 0, 2}}, // -2, then every shift up by 2
        {0, 1, "4", {0, 3, 0, 0}}, // the reference against the line after it
        {0, 2, "", {0, 0, 0, 0}},
    };
    for (const Cas& c : cas) {
        Banc b;
        FenetreSeq& f = b.Ouvre("Compare", Peptides(c.decRef), 6);
        Tape(f, c.rang, c.tape);
        EXPECT_EQ(Decalages(f), c.attendus) << c.decRef << " " << c.tape;
        // The box shows the shift kept after rounding and raising, not the text typed.
        EXPECT_EQ(f.Decal(c.rang).Text(), std::to_string(c.attendus[size_t(c.rang)]));
        EXPECT_TRUE(b.ui.Messages().empty());
    }
}

TEST(Decalages, LADNGardeLaValeurEtLaReferenceRepeintLesRangeesDessous)
{
    Banc b;
    FenetreSeq& f = b.Ouvre("Compare", DeuxTraitements(), 6);
    // Nucleotides take one column each, so 5 stays 5 where a peptide line would have gone to 3.
    Tape(f, 2, "5");
    EXPECT_EQ(Decalages(f)[2], 5);
    b.Peints(f).clear();
    Tape(f, 1, "2");
    EXPECT_EQ(Decalages(f)[1], 2);
    // The rows of the second treatment are painted again too, although their own reference has not
    // moved; the header above the reference is not.
    for (int r = 1; r <= 6; ++r)
        EXPECT_GE(b.Peints(f)[r], 1) << r;
    EXPECT_EQ(b.Peints(f)[0], 0);
    b.Peints(f).clear();
    Tape(f, 3, "1");
    EXPECT_EQ(b.Peints(f)[4], 0) << "a compared line repaints its own row only";
    for (const SequenceRec& l : f.Tableau().Seq)
        EXPECT_EQ(l.Modifie, Faux);
}

TEST(Decalages, TexteRefuseGardeLAncienDecalage)
{
    // Decimals, a sign without digits, letters, an inner space and values beyond 1000000 either
    // way are refused alike.
    for (const std::string texte : {"50.5", "+", "-", "abc", "1000001", "-1000001", "1 2"}) {
        Banc b;
        // The line starts at 3 rather than 0, so keeping the old shift can be told from falling
        // back to 0.
        FenetreSeq& f = b.Ouvre("Compare", Peptides(0, 3), 6);
        // The answer to the message has to be queued before the text is typed, since leaving the
        // box brings the message up.
        b.ui.ExpectTitled(platform::vbOK, " Décalage", "Valeur incorrecte !");
        b.Peints(f).clear();
        Tape(f, 2, texte);
        b.ui.VerifyDone();
        ASSERT_FALSE(b.ui.Messages().empty()) << texte;
        EXPECT_EQ(b.ui.Messages().back().Icon, platform::vbExclamation);
        EXPECT_EQ(Decalages(f), (std::vector<int32_t>{0, 0, 3, 0})) << texte;
        EXPECT_EQ(f.Decal(2).Text(), "3") << texte;
        // The map was cleared and has not been read since, so an empty map means that no row was
        // painted, not even the line's own.
        EXPECT_TRUE(b.Peints(f).empty()) << texte;
    }
    Banc b;
    FenetreSeq& f = b.Ouvre("Compare", Peptides(0), 6);
    // The limit itself is accepted and then rounded like any value: 1000000 is one more than
    // 333333 * 3, which gives 999999 without a message.
    Tape(f, 2, "1000000");
    EXPECT_EQ(Decalages(f)[2], 999999);
    EXPECT_TRUE(b.ui.Messages().empty());
}

TEST(Decalages, UneReferenceSansLigneSuivanteGardeLaValeurTapee)
{
    Banc b;
    FenetreSeq& f = b.Ouvre("Compare",
                            {{0, 0, 0, "Seule"},
                             {0, 3, 0, "MetAla"},
                             {2, 0, 0, "Autre"},
                             {2, 3, 0, "GlyGly"},
                             {2, 3, 0, "GlySer"}},
                            6);
    Tape(f, 1, "5");
    EXPECT_EQ(Decalages(f), (std::vector<int32_t>{0, 5, 0, 0, 0}));
}

TEST(Decalages, HautEtBasAuxBordsVontAuDebutDAffichage)
{
    Banc b;
    FenetreSeq& f = b.Ouvre("Compare", DeuxTraitements(), 6);
    const int derniere = f.Tableau().Lignes;
    struct Cas {
        int rang, touche;
        forms::Control* attendu;
    };
    // From the first row up and from the last row down there is no neighbouring shift box, so the
    // focus goes to DebAffich; between them it goes to the box of the next row.
    const Cas cas[] = {{0, forms::vbKeyUp, &f.DebAffich},
                       {derniere, forms::vbKeyDown, &f.DebAffich},
                       {2, forms::vbKeyUp, &f.Decal(1)},
                       {2, forms::vbKeyDown, &f.Decal(3)}};
    for (const Cas& c : cas) {
        f.Decal(c.rang).SetFocus();
        // The key is passed by reference, hence a variable rather than the table's constant.
        int k = c.touche;
        f.Decal(c.rang).UserKeyDown(k, 0);
        EXPECT_EQ(b.env.FocusedControl(), c.attendu) << c.rang;
    }
}

TEST(Decalages, LeProtegeLaisseLesBoitesEditables)
{
    Banc b;
    FenetreSeq& f = b.Ouvre("Compare", DeuxTraitements(), 6);
    // The menu item switches the protection on; the assertion makes sure that the shifts below are
    // typed in a protected window.
    f.FindMenu("MnuProteger")->Click();
    ASSERT_TRUE(f.Protege());
    // Row 0 is a header: its shift can be typed like that of a sequence.
    Tape(f, 0, "2");
    EXPECT_EQ(Decalages(f)[0], 2);
    Tape(f, 3, "2");
    EXPECT_EQ(Decalages(f)[3], 2);
}

TEST(Spinners, ParResiduOuParColonneLeCurseurGardantSonCaractere)
{
    Banc b;
    FenetreSeq& f = b.Ouvre("Compare",
                            {{0, 0, 0, "Mixte"},
                             {0, 3, 0, "MetAla"},
                             {0, 3, 0, "MetGly"},
                             {3, 0, 0, "ADN"},
                             {3, 1, 0, "ACGT"},
                             {3, 1, 0, "ACGA"}},
                            12);
    // One click moves a peptide line by a whole residue, 0 to 3 and back, while the DNA lines of
    // the same window move by one column.
    f.Spin_UpClick(2);
    EXPECT_EQ(Decalages(f)[2], 3);
    f.Spin_DownClick(2);
    EXPECT_EQ(Decalages(f)[2], 0);
    // Down from 0: every other line rises by 1, this one stays at 0.
    f.Spin_DownClick(5);
    EXPECT_EQ(Decalages(f), (std::vector<int32_t>{1, 1, 1, 1, 1, 0}));
    // On the pointed row the cursor stays before its character.
    f.Ligne(4).UserMouseDown(1, 0, 120.0 * 3, 0);
    f.Ligne(4).UserMouseUp(1, 0, 0, 0);
    const int32_t col = f.ColCurseur, ecran = f.ColEcran;
    f.Spin_UpClick(4);
    // The cursor's place in the sequence does not change; its column on screen follows the shift
    // by one. The last check ties the two: screen column = cursor - first column + shift.
    EXPECT_EQ(f.ColCurseur, col);
    EXPECT_EQ(f.ColEcran, ecran + 1);
    EXPECT_EQ(f.ColEcran, f.ColCurseur - f.PremiereCol + f.Tableau().Seq[4].Dec);
    // The reference spun repaints the rows below.
    b.Peints(f).clear();
    f.Spin_UpClick(1);
    for (int r = 1; r <= 5; ++r)
        EXPECT_GE(b.Peints(f)[r], 1) << r;
}

TEST(Spinners, LAlignementNeDecalePas)
{
    Banc b;
    FenetreSeq& f = b.Ouvre("Aligne",
                            {{0, 0, 0, "Alignement"},
                             {0, TypeIdentitesNuc, 0, "** *"},
                             {0, 1, 0, "ATGC"},
                             {0, 1, 0, "ATCC"}},
                            6);
    // Both directions are tried, on the reference and on an aligned line: the shifts of an
    // alignment stay at 0.
    f.Spin_UpClick(2);
    f.Spin_DownClick(3);
    EXPECT_EQ(Decalages(f), (std::vector<int32_t>{0, 0, 0, 0}));
}

// --- search procedures ---

struct Lignes {
    // Builds the arrays that the search procedures take, without any window, so their results can
    // be checked on their own.
    std::vector<SequenceRec> seq;
    std::vector<int16_t> bloc;
    explicit Lignes(const std::vector<L>& l)
    {
        for (const L& x : l) {
            SequenceRec r;
            r.Type = x.type;
            r.Dec = x.dec;
            r.Sequence = x.seq;
            seq.push_back(r);
            bloc.push_back(x.bloc);
        }
    }
    // The third value is the index of the last line, one less than the number of lines.
    LignesTraitement Vue() const { return {seq, bloc, int32_t(seq.size()) - 1}; }
};

// Positions count from 1 in the line's own characters, its shift left out; an expected 0 means not
// found.
struct CasRecherche {
    int32_t ligne;
    std::string texte;
    int64_t depuis, attendu;
};

TEST(Recherche, MarquesDeLaComparaisonAvecDecalages)
{
    const Lignes l({{0, 0, 0, "Comparaison ATG"},
                    {0, 1, 0, "ATGCGTAC"},
                    {0, 1, 0, "ATGAGTAC"}, // ---A----
                    {0, 1, 2, "GCATAC"},   //   --A---
                    {4, 0, 0, "Seconde"},
                    {4, 1, 2, "ATGC"},
                    {4, 1, 0, "TTATGA"}, // against "  ATGC": TT---A
                    {7, 0, 0, "Peptides"},
                    {7, 3, 0, "AlaGlyLeu"},
                    {7, 3, 0, "AlaSerLeu"}}); // -  S  -
    const CasRecherche cas[] = {
        {2, "#", 1, 4},    {2, "#", 5, 0}, {2, "=", 1, 1},   {2, "=", 4, 5},   {3, "#", 1, 3},
        {3, "=", 1, 1},    {3, "=", 3, 4}, {6, "#", 1, 1},   {6, "#", 3, 6},   {6, "=", 1, 3},
        {9, "#", 1, 4},    {9, "=", 2, 7}, {9, "#", 5, 0},   {6, "tga", 1, 4}, {1, "#", 1, 0},
        {0, "atg", 1, 13}, {5, "=", 1, 0}, {2, "GAG", 1, 3}, {2, "gag", 4, 0},
    };
    for (const CasRecherche& c : cas)
        EXPECT_EQ(ChercherCompare(l.Vue(), c.ligne, c.texte, c.depuis, true), c.attendu)
            << c.ligne << " " << c.texte << " " << c.depuis;
    EXPECT_EQ(l.seq[2].Sequence, "ATGAGTAC") << "the search works on copies";
}

TEST(Recherche, MarquesDeLAlignementEtDesIdentites)
{
    const Lignes l({{0, 0, 0, "Alignement"},
                    {0, TypeIdentitesNuc, 0, "** *"},
                    {0, 1, 0, "ATGC"},
                    {0, 1, 0, "ATCC"}, // --C-
                    {4, 0, 0, "Peptides"},
                    {4, TypeIdentitesProt, 0, "*  .     *  "},
                    {4, 3, 0, "AlaGlyLeuSer"},
                    {4, 3, 0, "AlaAlaTrpSer"}}); // -  A  W  -
    const CasRecherche cas[] = {
        {3, "#", 1, 3}, {3, "=", 3, 4},  {3, "#", 4, 0},   {1, "#", 1, 3},  {1, "=", 3, 4},
        {1, "*", 1, 0}, {1, "AT", 1, 0}, {2, "tg", 1, 2},  {2, "#", 1, 0},  {5, "#", 1, 4},
        {5, "#", 5, 7}, {5, "=", 1, 1},  {5, "=", 2, 4},   {5, "=", 5, 10}, {7, "#", 1, 4},
        {7, "#", 5, 7}, {7, "=", 2, 10}, {7, "trp", 1, 7},
    };
    for (const CasRecherche& c : cas)
        EXPECT_EQ(ChercherAligne(l.Vue(), c.ligne, c.texte, c.depuis, true), c.attendu)
            << c.ligne << " " << c.texte << " " << c.depuis;
}

TEST(Recherche, AuDelaDeLaColonne32767)
{
    std::string ref(40000, 'A'), autre = ref;
    // Index 38999 is position 39000, beyond what a 16-bit integer holds. The second search starts
    // on the difference itself and finds the identity just after it.
    autre[38999] = 'C';
    const Lignes l({{0, 0, 0, "Alignement"},
                    {0, TypeIdentitesNuc, 0, std::string(40000, '*')},
                    {0, 1, 0, ref},
                    {0, 1, 0, autre}});
    EXPECT_EQ(ChercherAligne(l.Vue(), 3, "#", 33000, true), 39000);
    EXPECT_EQ(ChercherAligne(l.Vue(), 3, "=", 39000, true), 39001);
}

// --- text mode ---

// Puts the text cursor before position `depuis` of line i (shift and first column counted)
// and, with `jusqua`, selects up to that position as a Shift+click does.
void Clique(FenetreSeq& f, int32_t i, int32_t depuis, int32_t jusqua = 0)
{
    const int rang = i - f.PremiereLigne;
    const int32_t dec = f.Tableau().Seq[size_t(i)].Dec;
    // The inverse of the window's reckoning: with the first column at 1 and a shift of 1, position
    // 3 lies three columns from the left edge, at 360. The position has to be in view for the
    // click to reach it.
    auto x = [&](int32_t pos) { return double(pos - f.PremiereCol + dec) * 120; };
    f.Ligne(rang).UserMouseDown(1, 0, x(depuis), 0);
    f.Ligne(rang).UserMouseUp(1, 0, 0, 0);
    // Positions start at 1, so 0 can stand for no selection. The Shift+click leaves the anchor at
    // the first click and moves the cursor.
    if (jusqua) {
        f.Ligne(rang).UserMouseDown(1, vbShiftMask, x(jusqua), 0);
        f.Ligne(rang).UserMouseUp(1, vbShiftMask, 0, 0);
    }
    ASSERT_EQ(f.ModeSaisie, 1);
    ASSERT_EQ(f.LignePointee, i);
}

const std::vector<L>& Mixte()
{
    // Two peptide lines, then two DNA lines, the last shifted by 1: one window in which the keys
    // step by three columns or by one according to the line. It is built once and shared, so tests
    // must not expect changes to it.
    static const std::vector<L> l = {{0, 0, 0, "Description"}, {0, 3, 0, "AlaGlyLeu"},
                                     {0, 3, 0, "AlaSerLeu"},   {3, 0, 0, "ADN"},
                                     {3, 1, 0, "ACGTAC"},      {3, 1, 1, "CGTAA"}};
    return l;
}

TEST(Texte, LesTouchesParResiduOuParColonne)
{
    struct Cas {
        std::string fenetre;
        int32_t ligne, depuis;
        std::vector<int> touches;
        int32_t attendu;
    };
    const std::vector<L> alignement = {{0, 0, 0, "Alignement"},
                                       {0, TypeIdentitesProt, 0, "*  .  *  "},
                                       {0, 3, 0, "AlaGlyLeu"},
                                       {0, 3, 0, "AlaSerLeu"}};
    // Left and Right move by a residue on peptide lines and by a character on DNA and description
    // lines. On the identities line of a protein alignment they move by three as well. End goes
    // after the last character: 7 for the six of "ACGTAC". Down keeps the position when the next
    // line reaches that far, and otherwise stops at its end.
    const Cas cas[] = {
        {"Compare", 1, 1, {forms::vbKeyRight}, 4},
        {"Compare", 2, 4, {forms::vbKeyLeft}, 1},
        {"Compare", 4, 1, {forms::vbKeyRight}, 2},
        {"Compare", 5, 1, {forms::vbKeyRight, forms::vbKeyRight}, 3},
        {"Compare", 4, 3, {forms::vbKeyEnd}, 7},
        {"Compare", 4, 3, {forms::vbKeyHome}, 1},
        {"Compare", 2, 4, {forms::vbKeyDown}, 4}, // the header "ADN" ends at 4
        {"Compare", 1, 7, {forms::vbKeyDown}, 7},
        {"Aligne", 1, 1, {forms::vbKeyRight}, 4},
        {"Aligne", 2, 4, {forms::vbKeyRight}, 7},
        {"Aligne", 0, 1, {forms::vbKeyRight}, 2},
    };
    for (const Cas& c : cas) {
        Banc b;
        FenetreSeq& f = b.Ouvre(c.fenetre, c.fenetre == "Compare" ? Mixte() : alignement, 12);
        Clique(f, c.ligne, c.depuis);
        for (int t : c.touches)
            Touche(f, t);
        EXPECT_EQ(f.ColCurseur, c.attendu) << c.fenetre << " " << c.ligne << " " << c.depuis;
        // A move without Shift leaves no selection: the anchor comes along with the cursor.
        EXPECT_EQ(f.ColAncre, f.ColCurseur);
    }
}

TEST(Texte, RetourEtSupprSeulementDansLaDescription)
{
    Banc b;
    FenetreSeq& f = b.Ouvre("Compare", Mixte(), 12);
    // Sequences are read-only here: Backspace, Delete and letters leave the DNA line as it was.
    Clique(f, 4, 3);
    for (int t : {int(forms::vbKeyBack), int(forms::vbKeyDelete), int('A'), int('T')})
        Touche(f, t);
    EXPECT_EQ(f.Tableau().Seq[4].Sequence, "ACGTAC");
    // From before the third character, Backspace takes the "e" and Delete then takes the "s":
    // "Description" becomes "Dcription" with the cursor at 2. The 'X' sent as a key code types
    // nothing.
    Clique(f, 0, 3);
    Touche(f, forms::vbKeyBack);
    Touche(f, forms::vbKeyDelete);
    Touche(f, 'X');
    EXPECT_EQ(f.Tableau().Seq[0].Sequence, "Dcription");
    EXPECT_EQ(f.ColCurseur, 2);
    EXPECT_EQ(f.Tableau().Seq[0].Modifie, Faux);
    // Once the window is protected, the description refuses Delete as well.
    f.FindMenu("MnuProteger")->Click();
    Touche(f, forms::vbKeyDelete);
    EXPECT_EQ(f.Tableau().Seq[0].Sequence, "Dcription");
}

TEST(Texte, F3ChercheAuResiduEtRepartDuDebut)
{
    Banc b;
    FenetreSeq& f = b.Ouvre("Compare", Mixte(), 12);
    // The anchor is at 7 and the only difference is at 4, so the search finds nothing further on
    // and starts again from the beginning. The selection runs from 4 to 7, one whole residue.
    Clique(f, 2, 7);
    f.TexteCherche = "#";
    Touche(f, forms::vbKeyF3);
    EXPECT_EQ(f.ColAncre, 4); // the only difference lies before the anchor
    EXPECT_EQ(f.ColCurseur, 7);
    // The anchor is at 1, itself an identity, yet "=" gives 2: the search starts after the anchor.
    // On a DNA line the selection is one character wide.
    Clique(f, 5, 1);
    f.TexteCherche = "=";
    Touche(f, forms::vbKeyF3);
    EXPECT_EQ(f.ColAncre, 2) << "CGTAA shifted by 1 against ACGTAC: \" ----A\"";
    EXPECT_EQ(f.ColCurseur, 3);
    Touche(f, forms::vbKeyRight);
    EXPECT_EQ(f.ColCurseur, 4);
    EXPECT_EQ(f.ColEcran, f.ColCurseur - f.PremiereCol + 1);
    // Unlike the menu command, F3 gives no message when nothing is found, and the cursor stays.
    f.TexteCherche = "zz";
    Touche(f, forms::vbKeyF3);
    EXPECT_EQ(f.ColCurseur, 4);
    EXPECT_TRUE(b.ui.Messages().empty());
}

TEST(Texte, F3DeLAlignementALaLargeurDuTypeDeLaReference)
{
    Banc b;
    FenetreSeq& f = b.Ouvre("Aligne",
                            {{0, 0, 0, "Alignement"},
                             {0, TypeIdentitesProt, 0, "*  .  *  "},
                             {0, 3, 0, "AlaGlyLeu"},
                             {0, 3, 0, "AlaSerLeu"}},
                            12);
    // The type of the identities line is not that of a sequence, so the width selected comes from
    // the reference: a residue, 4 to 7. The point at 4 counts as an identity.
    Clique(f, 1, 1);
    f.TexteCherche = "=";
    Touche(f, forms::vbKeyF3);
    EXPECT_EQ(f.ColAncre, 4);
    EXPECT_EQ(f.ColCurseur, 7);
}

TEST(Texte, LaFinDeLAlignementNePassePasLaBarre)
{
    Banc b;
    FenetreSeq& f = b.Ouvre("Aligne",
                            {{0, 0, 0, "Alignement"},
                             {0, TypeIdentitesNuc, 0, std::string(30, '*')},
                             {0, 1, 0, std::string(30, 'A')},
                             {0, 1, 0, std::string(30, 'A')}},
                            6);
    Clique(f, 2, 1);
    Touche(f, forms::vbKeyEnd);
    // The scroll bar's values start at -32768, so adding 32768 gives its travel; divided by the
    // scale, plus 1, this is the greatest first column it can show. End must not scroll further
    // than that.
    const int32_t fin = int32_t(std::lround((f.AscHor.Max() + 32768.0) / f.EchelleAscHor + 1));
    EXPECT_GT(f.PremiereCol, 1);
    EXPECT_LE(f.PremiereCol, fin);
    // The shift is 0 here, so the cursor's screen column is simply its distance from the first
    // column.
    EXPECT_EQ(f.ColCurseur - f.PremiereCol, f.ColEcran);
}

TEST(Texte, LaBoiteDuNomPrendVingtCinqCaracteresEtEntreeRevientAuModeLigne)
{
    Banc b;
    FenetreSeq& f = b.Ouvre("Compare", Mixte(), 12);
    // Giving the focus to a name box is enough to enter mode 2.
    f.NomLigne(2).SetFocus();
    ASSERT_EQ(f.ModeSaisie, 2);
    f.NomLigne(2).SetText(std::string(25, 'n'));
    int k = 'x';
    f.NomLigne_KeyPress(2, k);
    // The key is passed by reference and set to 0 to swallow it, for the character over the limit
    // and for Return alike.
    EXPECT_EQ(k, 0) << "the 26th character is refused";
    k = forms::vbKeyReturn;
    f.NomLigne_KeyPress(2, k);
    EXPECT_EQ(k, 0);
    // Return leaves the box for the line mode with the name stored and the line not marked as
    // modified.
    EXPECT_EQ(f.ModeSaisie, 0);
    EXPECT_EQ(f.Tableau().Seq[2].Titre, std::string(25, 'n'));
    EXPECT_EQ(f.Tableau().Seq[2].Modifie, Faux);
}

// --- the Edition menu ---

std::string Items(FenetreSeq& f)
{
    // Opening the menu is what refreshes its items, so this has to come before their state is
    // read.
    f.MnuEdition_Click();
    std::string r;
    for (const char* nom : {"MnuCouper", "MnuCopier", "MnuColler", "MnuEffacer", "MnuSelectTout",
                            "MnuDeSelect", "MnuRechercher"})
        if (forms::Menu* m = f.FindMenu(nom); m && m->Enabled())
            r += std::string(nom).substr(3, 4) + " ";
    return r;
}

TEST(Edition, LesItemsParModeEtParRole)
{
    struct Cas {
        std::string fenetre;
        int mode;       // 0 line, 1 text, 2 a name box
        int32_t ligne;  // pointed line
        bool selection; // a span selected (text mode) or a treatment ticked (line mode)
        bool defile;    // the view scrolled away from the span
        bool presse;    // text on the clipboard
        std::string attendu;
    };
    // In line mode Effacer needs a ticked treatment. In text mode cutting, copying, pasting and
    // clearing are for the description alone: the description needs a visible selection for them,
    // and pasting also needs text on the clipboard. Reference, compared, aligned and identities
    // lines keep the two selection items and the search. In a name box every item is off.
    const Cas cas[] = {
        {"Compare", 0, 1, false, false, true, "Sele DeSe "},
        {"Compare", 0, 1, true, false, true, "Effa Sele DeSe "},
        {"Compare", 1, 0, true, false, false, "Coup Copi Effa Sele DeSe Rech "},
        {"Compare", 1, 0, true, false, true, "Coup Copi Coll Effa Sele DeSe Rech "},
        {"Compare", 1, 0, true, true, false, "Sele DeSe Rech "},
        {"Compare", 1, 0, false, false, false, "Sele DeSe Rech "},
        {"Compare", 1, 1, true, false, true, "Sele DeSe Rech "}, // reference
        {"Compare", 1, 2, true, false, true, "Sele DeSe Rech "}, // compared
        {"Compare", 2, 1, true, false, true, ""},
        {"Aligne", 1, 1, true, false, true, "Sele DeSe Rech "}, // identities
        {"Aligne", 1, 3, true, false, true, "Sele DeSe Rech "}, // aligned
        {"Aligne", 1, 0, true, false, true, "Coup Copi Coll Effa Sele DeSe Rech "},
    };
    const std::vector<L> alignement = {{0, 0, 0, "Alignement multiple de séquences"},
                                       {0, TypeIdentitesNuc, 0, "** ***** ***** ****"},
                                       {0, 1, 0, "ACGTTAACGTTAACGTTAA"},
                                       {0, 1, 0, "ACCTTAACGTTAACGTTAA"}};
    const std::vector<L> comparaison = {{0, 0, 0, "Comparaison simple de séquences"},
                                        {0, 1, 0, "ACGTTAACGTTAACGTTAA"},
                                        {0, 1, 0, "ACCTTAACGTTAACGTTAA"}};
    for (const Cas& c : cas) {
        Banc b;
        FenetreSeq& f = b.Ouvre(c.fenetre, c.fenetre == "Compare" ? comparaison : alignement, 6);
        // The clipboard is filled before the menu is opened, since Coller depends on what it holds
        // at that moment.
        if (c.presse)
            b.services.clipboard.SetText("texte");
        if (c.mode == 0) {
            PointeLigne(f, c.ligne, c.selection);
        } else {
            // The selection covers positions 1 and 2, so scrolling to the right takes it out of
            // view without undoing it.
            Clique(f, c.ligne, 1, c.selection ? 3 : 0);
            if (c.defile)
                f.AscHor.SetValue(f.AscHor.Value() + 10);
            if (c.mode == 2)
                f.NomLigne(0).SetFocus();
        }
        EXPECT_EQ(Items(f), c.attendu) << c.fenetre << " mode " << c.mode << " ligne " << c.ligne;
        // The shortcut obeys the same table.
        if (c.mode == 1 && c.attendu.find("Copi") == std::string::npos) {
            // A known text is put on the clipboard first: if Ctrl+C copied in spite of the
            // disabled item, it would be replaced.
            b.services.clipboard.SetText("avant");
            f.UserShortcut('C', vbCtrlMask);
            EXPECT_EQ(b.services.clipboard.GetText(), "avant");
        }
    }
}

TEST(Edition, CopierEtCouperUnFragmentDeLaDescription)
{
    Banc b;
    FenetreSeq& f = b.Ouvre("Compare", Mixte(), 12);
    // NbLignesCopiees is the index of the last copied line, so 1 goes with two lines and -1 means
    // none. Copying text has to empty this line clipboard, or a later paste could find both.
    b.partage.NbLignesCopiees = 1;
    b.partage.LignesCopiees.assign(2, SequenceRec{});
    Clique(f, 0, 1, 5);
    f.UserShortcut('C', vbCtrlMask);
    // A copied fragment carries a prefix whose digit is the type of its line: 0 for text here, 1
    // for the DNA fragment further down. Positions 1 to 5 select the four characters "Desc".
    EXPECT_EQ(b.services.clipboard.GetText(), "\x08 0Desc");
    EXPECT_EQ(b.partage.NbLignesCopiees, -1);
    // Anchor on the cursor: the clipboard is left empty, the line clipboard too.
    b.partage.NbLignesCopiees = 0;
    // With nothing selected, the copy still empties both clipboards instead of leaving the former
    // contents.
    Clique(f, 0, 3);
    f.MnuCopier_Click();
    EXPECT_FALSE(b.services.clipboard.HasText() && !b.services.clipboard.GetText().empty());
    EXPECT_EQ(b.partage.NbLignesCopiees, -1);
    // Cutting the whole description leaves it empty and the line unmarked.
    b.partage.NbLignesCopiees = 0;
    // The description has 11 characters, so 12 is the position after its last one.
    Clique(f, 0, 1, 12);
    f.UserShortcut('X', vbCtrlMask);
    EXPECT_EQ(b.services.clipboard.GetText(), "\x08 0Description");
    EXPECT_EQ(f.Tableau().Seq[0].Sequence, "");
    EXPECT_EQ(f.Tableau().Seq[0].Modifie, Faux);
    EXPECT_EQ(b.partage.NbLignesCopiees, -1);
    EXPECT_EQ(f.ColCurseur, 1);
    // Pasted back, the fragment of a text line goes in; a DNA fragment is refused.
    f.UserShortcut('V', vbCtrlMask);
    EXPECT_EQ(f.Tableau().Seq[0].Sequence, "Description");
    // The digit 1 in the prefix says DNA, which a text line refuses with a message, leaving the
    // description unchanged.
    b.services.clipboard.SetText("\x08 1ACGT");
    b.ui.ExpectTitled(platform::vbOK, "Coller",
                      "Impossible de coller la séquence d'ADN du Presse-Papier dans ce texte !");
    f.UserShortcut('V', vbCtrlMask);
    b.ui.VerifyDone();
    EXPECT_EQ(f.Tableau().Seq[0].Sequence, "Description");
}

TEST(Edition, EffacerUnCaractereOuLaSelectionDeLaDescription)
{
    Banc b;
    FenetreSeq& f = b.Ouvre("Compare", Mixte(), 12);
    // Positions 2 to 5 select "esc", which leaves "Dription" with the cursor at 2; the next call
    // then takes the "r".
    Clique(f, 0, 2, 5);
    f.MnuEffacer_Click();
    EXPECT_EQ(f.Tableau().Seq[0].Sequence, "Dription");
    f.MnuEffacer_Click(); // no selection: the character after the cursor
    EXPECT_EQ(f.Tableau().Seq[0].Sequence, "Diption");
    // "Diption" has 7 characters, so 8 is its end and there is nothing left to clear.
    Clique(f, 0, 8);
    f.MnuEffacer_Click(); // nothing follows the cursor
    EXPECT_EQ(f.Tableau().Seq[0].Sequence, "Diption");
    EXPECT_EQ(f.Tableau().Seq[0].Modifie, Faux);
}

TEST(Edition, EffacerDesTraitementsCompacteEtRenumerote)
{
    Banc b;
    FenetreSeq& f = b.Ouvre("Compare", DeuxTraitements(), 6);
    PointeLigne(f, 6, true); // ticks the second treatment
    // The first answer is Cancel: the last index stays 6, so nothing has been removed and the
    // treatment is still ticked for the second try.
    b.ui.ExpectTitled(platform::vbCancel, "Effacer",
                      "Effacer les traitements sélectionnés dans \"Comparaison simple\" ?");
    f.UserShortcut(forms::vbKeyDelete, 0);
    EXPECT_EQ(b.partage.NbSeqCompare, 6);
    b.ui.ExpectTitled(platform::vbOK, "Effacer");
    f.UserShortcut(forms::vbKeyDelete, 0);
    b.ui.VerifyDone();
    EXPECT_EQ(b.ui.Messages().back().Icon, platform::vbQuestion);
    EXPECT_EQ(b.partage.NbSeqCompare, 3);
    EXPECT_EQ(f.LignePointee, 3);
    EXPECT_EQ(b.partage.NbSelCompare, 0);

    // The first treatment goes: the second one's header index follows it.
    Banc c;
    FenetreSeq& g = c.Ouvre("Compare", DeuxTraitements(), 6);
    PointeLigne(g, 1, true);
    c.ui.ExpectTitled(platform::vbOK, "Effacer");
    g.MnuEffacer_Click();
    EXPECT_EQ(Titres(g), "L4 L5 L6");
    EXPECT_EQ(c.partage.BlocCompare, (std::vector<int16_t>{0, 0, 0}));

    // Everything goes: the window is unloaded and its toolbar keys are off.
    Banc d;
    FenetreSeq& h = d.Ouvre("Compare", DeuxTraitements(), 6);
    PointeLigne(h, 1, true);
    // The second treatment's box is ticked on its header's row, so both treatments are now
    // selected.
    Coche(h, 4);
    d.ui.ExpectTitled(platform::vbOK, "Effacer");
    h.MnuEffacer_Click();
    // The window has been unloaded, so h must not be used any more; the checks go through the
    // bench.
    EXPECT_EQ(d.fenetres.Charge("Compare"), nullptr);
    EXPECT_FALSE(d.Active("ButDel"));
    EXPECT_FALSE(d.Active("ButCut"));
}

// --- the search command ---

TEST(Rechercher, LIndiceSelonLaLigneEtIntrouvableVideLeTexte)
{
    struct Cas {
        std::string fenetre;
        int32_t ligne;
        bool indice;
    };
    const std::vector<L> alignement = {{0, 0, 0, "Alignement"},
                                       {0, TypeIdentitesNuc, 0, "** *"},
                                       {0, 1, 0, "ATGC"},
                                       {0, 1, 0, "ATCC"}};
    // The hint about the marks is shown where they have a meaning: on compared and aligned lines
    // and on the identities line, but not on a description or a reference.
    const Cas cas[] = {{"Compare", 0, false}, {"Compare", 1, false}, {"Compare", 2, true},
                       {"Aligne", 1, true},   {"Aligne", 2, false},  {"Aligne", 3, true}};
    for (const Cas& c : cas) {
        Banc b;
        FenetreSeq& f = b.Ouvre(c.fenetre, c.fenetre == "Compare" ? Mixte() : alignement, 12);
        Clique(f, c.ligne, 1);
        // The dialog is modal, so what the user does in it has to be queued before the command
        // that opens it; it then runs while MnuRechercher_Click is waiting.
        b.services.ui.ExpectModal("Recher", [&](forms::Form& d) {
            auto& r = static_cast<Recher&>(d);
            EXPECT_EQ(r.Identites.Visible(), c.indice) << c.fenetre << " " << c.ligne;
            if (c.indice) {
                EXPECT_EQ(r.Message.Top(), 0);
            }
            r.Texte.UserEdited("zzz", 3);
            // Return confirms the dialog with the text just typed.
            r.Texte.UserType(forms::vbKeyReturn);
        });
        b.ui.ExpectTitled(platform::vbOK, "Rechercher", "Introuvable !");
        f.MnuRechercher_Click();
        b.ui.VerifyDone();
        EXPECT_EQ(b.ui.Messages().back().Prompt, "Introuvable !");
        EXPECT_EQ(b.ui.Messages().back().Icon, platform::vbInformation);
        // A failed search clears the text, so it is not kept for F3, and the focus goes back to
        // the text mode's control.
        EXPECT_EQ(f.TexteCherche, "");
        EXPECT_EQ(b.env.FocusedControl(), &f.FocTxt);
    }
}

TEST(Rechercher, UneMarqueTrouveeSelectionneUnCaractere)
{
    Banc b;
    FenetreSeq& f = b.Ouvre("Compare", Mixte(), 12);
    Clique(f, 2, 1);
    b.services.ui.ExpectModal("Recher", [](forms::Form& d) {
        auto& r = static_cast<Recher&>(d);
        r.Texte.UserEdited("#", 1);
        r.Texte.UserType(forms::vbKeyReturn);
    });
    f.MnuRechercher_Click();
    // The difference is found at 4 as with F3, but the command selects one character, up to 5,
    // where F3 takes the whole residue up to 7.
    EXPECT_EQ(f.ColAncre, 4);
    EXPECT_EQ(f.ColCurseur, 5);
    // A text that was found is kept, so F3 can go on with it.
    EXPECT_EQ(f.TexteCherche, "#");
}

} // namespace
