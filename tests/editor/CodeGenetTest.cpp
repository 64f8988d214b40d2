/*
 * Checks the genetic code window: the text of its grid, where that text is drawn, and the codon
 * box that typing and clicks both fill. Bases are numbered in the order U, C, A, G throughout: the
 * first base picks a group of four rows, the second a column, the third a row inside the group.
 * The bench sets the shared code form and the name tables, then loads the window, and the tests
 * drive its controls as a user would. The last test starts from the editor instead and opens
 * windows by their keys.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/Tessiva1.h"
#include "editor/CodeGenet.h"
#include "tests/editor/BancEditeur.h"

namespace {

// The standard genetic code, codon by codon.
const std::map<std::string, std::string> Standard = {
    {"UUU", "Phe"}, {"UUC", "Phe"}, {"UUA", "Leu"}, {"UUG", "Leu"}, {"UCU", "Ser"}, {"UCC", "Ser"},
    {"UCA", "Ser"}, {"UCG", "Ser"}, {"UAU", "Tyr"}, {"UAC", "Tyr"}, {"UAA", "~~~"}, {"UAG", "~~~"},
    {"UGU", "Cys"}, {"UGC", "Cys"}, {"UGA", "~~~"}, {"UGG", "Trp"}, {"CUU", "Leu"}, {"CUC", "Leu"},
    {"CUA", "Leu"}, {"CUG", "Leu"}, {"CCU", "Pro"}, {"CCC", "Pro"}, {"CCA", "Pro"}, {"CCG", "Pro"},
    {"CAU", "His"}, {"CAC", "His"}, {"CAA", "Gln"}, {"CAG", "Gln"}, {"CGU", "Arg"}, {"CGC", "Arg"},
    {"CGA", "Arg"}, {"CGG", "Arg"}, {"AUU", "Ile"}, {"AUC", "Ile"}, {"AUA", "Ile"}, {"AUG", "Met"},
    {"ACU", "Thr"}, {"ACC", "Thr"}, {"ACA", "Thr"}, {"ACG", "Thr"}, {"AAU", "Asn"}, {"AAC", "Asn"},
    {"AAA", "Lys"}, {"AAG", "Lys"}, {"AGU", "Ser"}, {"AGC", "Ser"}, {"AGA", "Arg"}, {"AGG", "Arg"},
    {"GUU", "Val"}, {"GUC", "Val"}, {"GUA", "Val"}, {"GUG", "Val"}, {"GCU", "Ala"}, {"GCC", "Ala"},
    {"GCA", "Ala"}, {"GCG", "Ala"}, {"GAU", "Asp"}, {"GAC", "Asp"}, {"GAA", "Glu"}, {"GAG", "Glu"},
    {"GGU", "Gly"}, {"GGC", "Gly"}, {"GGA", "Gly"}, {"GGG", "Gly"}};

// Stop codons have no entry, so at() would throw on "~~~"; callers must test for it first.
const std::map<std::string, char> UneLettre = {
    {"Ala", 'A'}, {"Arg", 'R'}, {"Asn", 'N'}, {"Asp", 'D'}, {"Cys", 'C'},
    {"Gln", 'Q'}, {"Glu", 'E'}, {"Gly", 'G'}, {"His", 'H'}, {"Ile", 'I'},
    {"Leu", 'L'}, {"Lys", 'K'}, {"Met", 'M'}, {"Phe", 'F'}, {"Pro", 'P'},
    {"Ser", 'S'}, {"Thr", 'T'}, {"Trp", 'W'}, {"Tyr", 'Y'}, {"Val", 'V'}};

// The position of a letter here is its group, column or row number in the grid, so this order
// can't change without breaking all the expected places below.
const std::string Bases = "UCAG";

// Ouvre hides the method of the same name in BancEditeur, which is why Ouvre_ exists: it is the
// way back to an editor filled from a notation.
struct BancCode : BancEditeur {
    CodeGenet& Ouvre(bool troisLettres = true)
    {
        // The code form and the name tables are in the shared state before the window is created
        // and loaded, so they are there whenever it reads them.
        partage.CodeTroisLettres = troisLettres;
        RemplitTablesNoms(partage);
        auto* f = fenetres.Objet<CodeGenet>("CodeGenet");
        EXPECT_NE(f, nullptr);
        fenetres.Charger("CodeGenet");
        return *f;
    }
    Editeur& Ouvre_(const std::string& notation) { return BancEditeur::Ouvre(notation); }
};

// Sends only the typed characters, without the key-down that BancEditeur::Tape sends first. The
// box keeps its text between calls, so successive calls build up one codon.
void Tape(CodeGenet& f, const std::string& texte)
{
    for (char c : texte)
        f.Codon.UserType((unsigned char)c);
}

} // namespace

TEST(CodeGenet, LaGrilleSuitLeCodeStandardSousSesDeuxFormes)
{
    for (bool trois : {true, false}) {
        const std::string legende = LegendeAcides(trois);
        // 64 cells of four characters make 256, less the space after the last cell.
        ASSERT_EQ(legende.size(), 255u);
        for (int premiere = 0; premiere < 4; ++premiere)
            for (int deuxieme = 0; deuxieme < 4; ++deuxieme)
                for (int troisieme = 0; troisieme < 4; ++troisieme) {
                    std::string codon{Bases[size_t(premiere)], Bases[size_t(deuxieme)],
                                      Bases[size_t(troisieme)]};
                    const std::string& aa = Standard.at(codon);
                    size_t rang = size_t(4 * premiere + troisieme), colonne = size_t(deuxieme);
                    // The added space gives the last cell its full four characters. AUG, with
                    // bases 2, 0 and 3, is on row 4 * 2 + 3 = 11 in column 0, so its cell starts
                    // at 176.
                    std::string cellule = (legende + " ").substr(16 * rang + 4 * colonne, 4);
                    // A stop reads the same in both forms. A single letter sits on the second
                    // character of its cell, as in " M  " against "Met ".
                    std::string attendu = aa == "~~~" ? "~~~ "
                                          : trois     ? aa + " "
                                                      : std::string(" ") + UneLettre.at(aa) + "  ";
                    EXPECT_EQ(cellule, attendu) << codon;
                }
    }
    // The first group written out in full, as a check that doesn't go through the index arithmetic
    // above: four rows of 16 characters, less the final space.
    EXPECT_EQ(LegendeAcides(true).substr(0, 63),
              "Phe Ser Tyr Cys Phe Ser Tyr Cys Leu Ser ~~~ ~~~ Leu Ser ~~~ Trp");
}

TEST(CodeGenet, LaFenetreChargee)
{
    BancCode b;
    // Set before loading, so that the window comes up with its tooltips already in place.
    b.partage.BullesAide = true;
    CodeGenet& f = b.Ouvre();
    EXPECT_EQ(f.Caption(), "Tableau du code génétique");
    EXPECT_FALSE(f.ControlBox);
    EXPECT_EQ(f.TexteAcides, LegendeAcides(true));
    EXPECT_EQ(f.AA.Caption(), "...");
    EXPECT_EQ(f.Nom.Caption(), "");
    for (forms::Shape* s : {&f.Horiz1, &f.Vertic, &f.Horiz2, &f.cible})
        EXPECT_FALSE(s->Visible());
    EXPECT_EQ(f.Fermer.Caption(), "&Fermer");
    // One button answers both Enter and Escape.
    EXPECT_EQ(f.DefaultButton(), &f.Fermer);
    EXPECT_EQ(f.CancelButton(), &f.Fermer);
    EXPECT_EQ(f.Codon.ToolTipText(), "Entrer un codon");
    EXPECT_EQ(f.Base2.ToolTipText(), "Sélectionner la deuxième base du codon");
    // Turning the tooltips off must empty them on each of these controls, and turning them on
    // again must bring the same texts back without reloading the window.
    f.AffToolTips(false);
    for (forms::Control* c :
         {(forms::Control*)&f.Codon, (forms::Control*)&f.Nom, (forms::Control*)&f.AA,
          (forms::Control*)&f.Acides, (forms::Control*)&f.Base1, (forms::Control*)&f.Base2,
          (forms::Control*)&f.Base3})
        EXPECT_EQ(c->ToolTipText(), "") << c->Name();
    f.AffToolTips(true);
    EXPECT_EQ(f.AA.ToolTipText(), "Code de l'acide aminé");
    EXPECT_EQ(f.Base1.ToolTipText(), "Sélectionner la première base du codon");
    EXPECT_EQ(f.Base3.ToolTipText(), "Sélectionner la troisième base du codon");
    EXPECT_EQ(f.Acides.ToolTipText(), "Sélectionner un codon");
    EXPECT_EQ(f.Nom.ToolTipText(), "Nom de l'acide aminé");
    f.Fermer.UserClick();
    EXPECT_FALSE(b.fenetres.EstCharge("CodeGenet"));
}

namespace {
// The texts drawn on the form, by their place.
std::map<std::pair<double, double>, std::string> Textes(const CodeGenet& f)
{
    // The key is Y then X, so walking the map goes row by row and from left to right. Texts drawn
    // at the same place are joined rather than lost.
    std::map<std::pair<double, double>, std::string> textes;
    for (const auto& c : f.Drawing().Commandes)
        if (auto* t = std::get_if<platform::TextCmd>(&c))
            textes[{t->Y, t->X}] += t->Texte;
    return textes;
}
} // namespace

// Each row of the grid on one line, its third base beside it, and each header base over the
// letters of its column, in both forms.
TEST(CodeGenet, LaGrilleDessineeEstAlignee)
{
    for (bool trois : {true, false}) {
        SCOPED_TRACE(trois);
        BancCode b;
        CodeGenet& f = b.Ouvre(trois);
        const auto textes = Textes(f);
        // A group holds four rows, so a quarter of its height is the step from one row to the
        // next.
        const double ligne = f.HauteurGroupe / 4, lc = f.LargeurColonne;
        // The header places are counted in characters, measured in the font of the form itself.
        const double car = b.env.metrics().TextWidth(f.GetFont(), "X");
        const std::string legende = LegendeAcides(trois) + " ";
        std::map<double, std::string> rangs, troisiemes;
        for (const auto& [place, texte] : textes) {
            const auto [y, x] = place;
            // The right and bottom limits are excluded, so a text that starts exactly on the edge
            // of the grid isn't taken for a cell.
            if (x >= f.Acides.Left() && x < f.Acides.Left() + f.Acides.Width() &&
                y >= f.Acides.Top() && y < f.Acides.Top() + f.Acides.Height()) {
                // Cells start on their column, every one of the four.
                const double colonne = (x - f.Acides.Left()) / lc;
                // The quotient must be whole: a cell drawn even slightly off its column fails
                // here.
                EXPECT_EQ(colonne, double(int(colonne))) << texte;
                // The cells of a row arrive in order of X, so joining them rebuilds that row of
                // the legend.
                rangs[y] += texte;
            } else if (x >= f.Base3.Left() && y >= f.Acides.Top()) {
                troisiemes[y] += texte;
            }
        }
        ASSERT_EQ(rangs.size(), 16u);
        int r = 0;
        for (const auto& [y, texte] : rangs) {
            EXPECT_EQ(y, f.Acides.Top() + r * ligne);
            // The drawn legend lacks its final space, so only the last row needs one added to
            // reach 16 characters.
            EXPECT_EQ(texte + (r == 15 ? " " : ""), legende.substr(size_t(16 * r), 16));
            ++r;
        }
        // The third-base column starts on the first row, one letter per row.
        std::string colonne3;
        for (const auto& [y, texte] : troisiemes) {
            // Texts to the right but below the grid don't belong to the column of third bases.
            if (y >= f.Acides.Top() + f.Acides.Height())
                continue;
            // The heights are compared exactly: each letter must share the Y of a grid row, not
            // just be near it.
            EXPECT_EQ(rangs.count(y), 1u) << texte;
            colonne3 += texte;
        }
        EXPECT_EQ(colonne3, "UCAGUCAGUCAGUCAG");
        // The header: its title, then U C A G each over the second character of its column.
        EXPECT_EQ(textes.at({f.Base2.Top(), f.Base2.Left() + 3 * car}), "2ème base");
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(textes.at({f.Base2.Top() + ligne, f.Base2.Left() + c * lc + car}),
                      std::string(1, Bases[size_t(c)]));
        // The four columns must end before the third-base column begins, or their texts would
        // overlap.
        EXPECT_LE(f.Base2.Left() + 4 * lc, f.Base3.Left());
    }
}

TEST(CodeGenet, UnCodonTapeSeTraduit)
{
    // What is typed, what the box keeps of it, and the two captions that follow. Lower case goes
    // in as upper case, and a codon that is incomplete or holds an X shows "..." with no name.
    struct Cas {
        bool trois;
        std::string tape, codon, aa, nom;
    };
    const std::vector<Cas> cas = {
        {true, "aug", "AUG", "Met", "Methionine"},
        {false, "AUG", "AUG", "M", "Methionine"},
        {true, "UGA", "UGA", "~~~", "Codon STOP"},
        {false, "uga", "UGA", "~~~", "Codon STOP"},
        {true, "uuu", "UUU", "Phe", "Phénylalanine"},
        {false, "GGc", "GGC", "G", "Glycine"},
        {true, "AXG", "AXG", "...", ""},
        {true, "AUGC", "AUG", "Met", "Methionine"}, // a fourth character is refused
        {true, "A1 B-U", "AU", "...", ""},          // only A, C, G, U and X go in
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        // A new window for each case, because the code form is set before loading and the box must
        // start empty.
        BancCode b;
        CodeGenet& f = b.Ouvre(c.trois);
        Tape(f, c.tape);
        EXPECT_EQ(f.Codon.Text(), c.codon);
        EXPECT_EQ(f.AA.Caption(), c.aa);
        EXPECT_EQ(f.Nom.Caption(), c.nom);
    }
}

// The highlights in grid units: a group of four rows, a column, one row.
TEST(CodeGenet, LesFormesSuiventLeCodon)
{
    BancCode b;
    CodeGenet& f = b.Ouvre();
    const double hg = f.HauteurGroupe, lc = f.LargeurColonne;
    const double haut = f.Acides.Top(), gauche = f.Base2.Left();
    auto rect = [](const forms::Control& c) {
        return std::vector<double>{c.Left(), c.Top(), c.Width(), c.Height()};
    };
    // A is base 2, so its band starts two groups down. With no second base yet, the target covers
    // the whole width of the header.
    Tape(f, "A");
    EXPECT_TRUE(f.Horiz1.Visible());
    EXPECT_TRUE(f.cible.Visible());
    EXPECT_FALSE(f.Vertic.Visible());
    EXPECT_EQ(f.Horiz1.Top(), haut + 2 * hg);
    EXPECT_EQ(rect(f.cible), (std::vector<double>{gauche, haut + 2 * hg, f.Base2.Width(), hg}));
    // C is base 1: the target narrows to the second column but keeps the height of the group, as
    // the third base is still open.
    Tape(f, "C");
    EXPECT_TRUE(f.Vertic.Visible());
    EXPECT_EQ(f.Vertic.Left(), gauche + lc);
    EXPECT_EQ(rect(f.cible), (std::vector<double>{gauche + lc, haut + 2 * hg, lc, hg}));
    EXPECT_FALSE(f.Horiz2.Visible());
    // G is base 3, the last quarter of the group, so the target shrinks to the single cell of ACG.
    Tape(f, "G");
    EXPECT_TRUE(f.Horiz2.Visible());
    EXPECT_EQ(rect(f.cible),
              (std::vector<double>{gauche + lc, haut + 2 * hg + 3 * hg / 4, lc, hg / 4}));
    EXPECT_EQ(f.AA.Caption(), "Thr");
    // Emptying the box hides them all.
    for (int i = 0; i < 3; ++i)
        f.Codon.UserType(forms::vbKeyBack);
    EXPECT_EQ(f.Codon.Text(), "");
    for (forms::Shape* s : {&f.Horiz1, &f.Vertic, &f.Horiz2, &f.cible})
        EXPECT_FALSE(s->Visible());
    EXPECT_EQ(f.AA.Caption(), "...");

    // A and an unknown second base: only the first band.
    Tape(f, "AX");
    // An X counts as typed but gives no column, so the target goes too, though it was shown for A
    // alone.
    EXPECT_TRUE(f.Horiz1.Visible());
    EXPECT_FALSE(f.Vertic.Visible());
    EXPECT_FALSE(f.cible.Visible());
    EXPECT_EQ(f.AA.Caption(), "...");
}

// Each click turns its position into base numbers and rewrites only the letters it determines; the
// others stay, and a missing one before them is filled with X. The offsets of 5 and 10 keep the
// clicks inside a cell, clear of its borders.
TEST(CodeGenet, LesClicsEcriventLeCodon)
{
    BancCode b;
    CodeGenet& f = b.Ouvre();
    const double hg = f.HauteurGroupe, lc = f.LargeurColonne;
    // The header first: the first base is not known yet.
    f.Base2.UserMouseDown(forms::vbLeftButton, 0, 2 * lc + 10, 5);
    // Column 2 is A, and X holds the place of the first base.
    EXPECT_EQ(f.Codon.Text(), "XA");
    f.Base1.UserMouseDown(forms::vbLeftButton, 0, 5, hg + 10);
    EXPECT_EQ(f.Codon.Text(), "CA");
    // The third-base column runs down the whole grid, so a click there gives the group as well.
    // Group 3 and row 3 turn CA into GAG: the first base changes too, and only the second is kept.
    f.Base3.UserMouseDown(forms::vbLeftButton, 0, 5, 3 * hg + 3 * hg / 4 + 10);
    EXPECT_EQ(f.Codon.Text(), "GAG");
    EXPECT_EQ(f.AA.Caption(), "Glu");
    // A click in the grid sets all three bases: column 3 is G, group 2 is A and row 1 is C, hence
    // AGC.
    f.Acides.UserMouseDown(forms::vbLeftButton, 0, 3 * lc + 10, 2 * hg + hg / 4 + 10);
    EXPECT_EQ(f.Codon.Text(), "AGC");
    EXPECT_EQ(f.AA.Caption(), "Ser");
    EXPECT_EQ(f.Nom.Caption(), "Sérine");
    // The right button writes nothing.
    f.Acides.UserMouseDown(forms::vbRightButton, 0, 5, 5);
    EXPECT_EQ(f.Codon.Text(), "AGC");

    // On the far edges every index stays within the four bases.
    f.Acides.UserMouseDown(forms::vbLeftButton, 0, f.Acides.Width(), f.Acides.Height());
    // A click at exactly the full width or height divides to 4, one past the last base, and must
    // be brought back to 3, which is G.
    EXPECT_EQ(f.Codon.Text(), "GGG");
    EXPECT_EQ(f.AA.Caption(), "Gly");
    f.Codon.SetText("");
    f.Base1.UserMouseDown(forms::vbLeftButton, 0, 5, f.Base1.Height());
    EXPECT_EQ(f.Codon.Text(), "G");
    f.Base2.UserMouseDown(forms::vbLeftButton, 0, f.Base2.Width(), 5);
    EXPECT_EQ(f.Codon.Text(), "GG");
    f.Codon.SetText("");
    f.Base3.UserMouseDown(forms::vbLeftButton, 0, 5, f.Base3.Height());
    // Third-base click on an empty box: first and third bases are known, and X fills the gap
    // between them.
    EXPECT_EQ(f.Codon.Text(), "GXG");
}

// F11, F2 and Ctrl+G reach what the toolbar keys ButClas, ButInf and ButCod call on the
// editor, while their items stay hidden.
TEST(CodeGenet, LesRaccourcisDesItemsCachesAgissent)
{
    BancCode b;
    // Plain forms stand in under these two names, so the test sees which window a key opens
    // without needing the real ones.
    for (const char* nom : {"Tiroir", "Infos"})
        b.fenetres.Enregistre(nom, [&b, nom] { return std::make_unique<forms::Form>(b.env, nom); });
    Editeur& e = b.Ouvre_("ACGT / UUU|");
    EXPECT_FALSE(e.FindMenu("MnuInformations")->Visible());
    EXPECT_FALSE(e.FindMenu("MnuTiroir")->Visible());
    const std::vector<std::pair<banc::Touche, std::string>> cas = {{{forms::vbKeyF11, 0}, "Tiroir"},
                                                                   {{forms::vbKeyF2, 0}, "Infos"},
                                                                   {banc::Ctrl('G'), "CodeGenet"}};
    for (const auto& [touche, fenetre] : cas) {
        SCOPED_TRACE(fenetre);
        // Cleared for each key, so that the values checked afterwards come from this key and not
        // from the one before.
        b.partage.sFenetreCourante.clear();
        b.partage.iCourant = -1;
        std::string vu;
        // The form must unload itself here, otherwise the modal display started by the key would
        // not end.
        b.ui.ExpectModal(fenetre, [&vu](forms::Form& f) {
            vu = f.Name();
            f.Unload();
        });
        banc::Frappe(b.env, touche);
        EXPECT_EQ(vu, fenetre);
        // Tiroir and Infos need to know the calling window and its line; the code table is not
        // checked for either.
        if (fenetre != "CodeGenet") {
            EXPECT_EQ(b.partage.sFenetreCourante, "Editeur");
            EXPECT_EQ(b.partage.iCourant, e.LignePointee);
        }
    }
    // One window per key and in this order, so no key opened a second one.
    EXPECT_EQ(b.ui.ModalForms(), (std::vector<std::string>{"Tiroir", "Infos", "CodeGenet"}));
}
