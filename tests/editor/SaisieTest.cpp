// Key entry, the palette, undo, protect mode and the help key of the editor.
#include <gtest/gtest.h>

#include "tests/editor/BancEditeur.h"

using namespace banc;
using namespace forms;

namespace {

// Sends keys, clicks and menu commands to an editor opened from a one-line picture of its rows,
// then compares the picture that results, along with the modified mark, the undo button and the
// focus. In the picture the bar is the caret, brackets enclose the selection, and R:, P: and T:
// announce RNA, protein and text, DNA being the default. Frappes is one row of the key table: the
// picture before, the keys, and the picture after. Its flag marquee is kept apart from the
// pictures because a key can mark a line without changing it.
struct Frappes {
    const char* nom;
    std::string avant;
    std::vector<Touche> touches;
    std::string apres;
    bool marquee;
};

class Saisie : public testing::TestWithParam<Frappes> {};

TEST_P(Saisie, ToucheParTouche)
{
    const Frappes& f = GetParam();
    BancEditeur b;
    Editeur& e = b.Ouvre(f.avant);
    for (Touche t : f.touches)
        Frappe(b.env, t);
    EXPECT_EQ(Rangees(e), f.apres);
    EXPECT_EQ(b.partage.SeqEditeur[0].Modifie, f.marquee ? Vrai : Faux);
    // Entry 0 of CouleurModifie is the colour of a modified line and entry 1 that of an unmodified
    // one.
    EXPECT_EQ(e.NomLigne(0).ForeColor(), b.partage.CouleurModifie[f.marquee ? 0 : 1]);
    // Refused letters are dropped silently; a message here would fail the case.
    EXPECT_TRUE(b.services.ui.Messages().empty());
}

// Editing a protein works by residue: X inserts Xxx, and backspace turns AlaGly into Ala by
// removing three letters. A typed letter replaces the selection, while backspace with CG selected
// removes only the letter before the caret and leaves ACT. In DNA, B and X insert nothing but do
// mark the line.
INSTANTIATE_TEST_SUITE_P(
    Editeur, Saisie,
    testing::Values(Frappes{"AdnEnCapitales", "|", {'A', 'C', 'G', 'T'}, "ACGT|", true},
                    Frappes{"AdnRefuseU", "AC|", {'U'}, "AC|", false},
                    Frappes{"AdnMarqueSansChangerB", "AC|", {'B'}, "AC|", true},
                    Frappes{"AdnMarqueSansChangerX", "AC|", {'X'}, "AC|", true},
                    Frappes{"ArnRefuseT", "R:AC|", {'T'}, "R:AC|", false},
                    Frappes{"ArnPrendU", "R:AC|", {'U', 'N'}, "R:ACUN|", true},
                    Frappes{"ProteineX", "P:Ala|", {'X'}, "P:AlaXxx|", true},
                    Frappes{"RetourArriereParResidu", "P:AlaGly|", {vbKeyBack}, "P:Ala|", true},
                    Frappes{"RetourArriereAuDebut", "P:|AlaGly", {vbKeyBack}, "P:|AlaGly", false},
                    Frappes{"SupprParResidu", "P:|AlaGly", {vbKeyDelete}, "P:|Gly", true},
                    Frappes{"FrappeSurUneSelection", "A[CG|]T", {'A'}, "AA|T", true},
                    Frappes{"RetourArriereAvecSelection", "A[CG|]T", {vbKeyBack}, "AC|T", true},
                    Frappes{"LettreDansUnTexte", "T:ab|", {'Q'}, "T:ab|", false},
                    Frappes{"RetourArriereDansUnTexte", "T:ab|", {vbKeyBack}, "T:a|", true}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(Saisie, ProtegeRienNeChange)
{
    BancEditeur b;
    Editeur& e = b.Ouvre("AC|", false);
    b.Touches({'A', vbKeyBack});
    EXPECT_EQ(Rangees(e), "AC|");
    // A refused key must not take an undo copy either.
    EXPECT_FALSE(e.UNDO(0).Enabled());
}

TEST(Saisie, ProteineEnTroisLettresParLaBoiteDeCode)
{
    BancEditeur b;
    Editeur& e = b.Ouvre("P:Gly|");
    // In three-letter mode this letter does not go into the row: it opens the code box, which
    // takes the focus and starts with the L.
    b.Touches({'L'});
    EXPECT_TRUE(e.AA.HasFocus());
    EXPECT_EQ(e.AA.Text(), "L");
    // The third letter completes the code, so Leu is inserted and the focus goes back to the text
    // without any further key.
    BancEditeur::Tape(e.AA, "eu");
    EXPECT_EQ(Rangees(e), "P:GlyLeu|");
    // The caret column counts from 1: after the six letters of GlyLeu it is 7.
    EXPECT_EQ(e.ColCurseur, 7);
    EXPECT_TRUE(e.FocTxt.HasFocus());

    b.Touches({'B'});
    // Must be registered before the third letter, since that is when the code Bbb is looked up and
    // refused.
    b.services.ui.ExpectTitled(platform::vbOK, "Entrée au clavier",
                               "Acide Aminé inconnu : Veuillez recommencer !");
    BancEditeur::Tape(e.AA, "bb");
    EXPECT_EQ(Rangees(e), "P:GlyLeu|");
    EXPECT_EQ(e.AA.Text(), "");
    EXPECT_TRUE(e.FocTxt.HasFocus());

    // Escape empties the box and hands the focus back.
    b.Touches({'M'});
    int echap = vbKeyEscape;
    e.AA.UserKeyDown(echap, 0);
    EXPECT_EQ(e.AA.Text(), "");
    EXPECT_TRUE(e.FocTxt.HasFocus());
}

TEST(Saisie, ProteineEnUneLettre)
{
    BancEditeur b;
    // The option is switched and the name tables refilled before the editor opens, so that rows
    // and palette captions both use one-letter names.
    b.partage.CodeTroisLettres = false;
    RemplitTablesNoms(b.partage);
    Editeur& e = b.Ouvre("P:|");
    b.Touches({'L', 'B', 'X'});
    // A residue keeps three columns, two blanks and its letter, so L and X give six characters. B
    // is ignored without the message that the code box would give.
    EXPECT_EQ(Rangees(e), "P:  L  X|");
    EXPECT_TRUE(b.services.ui.Messages().empty());
    EXPECT_EQ(e.Acid(9).Caption(), "  L");
}

TEST(Saisie, LaPaletteInsereEtRendLeFocus)
{
    BancEditeur b;
    Editeur& e = b.Ouvre("A| / R: / P:");
    EXPECT_TRUE(e.ADN.Visible());
    e.BasADN(2).UserClick();
    EXPECT_EQ(Rangees(e), "AG| / R: / P:");
    // The palette button must hand the focus back, otherwise the next down key would not reach the
    // row.
    EXPECT_TRUE(e.FocTxt.HasFocus());
    b.Touches({vbKeyDown});
    // The palette follows the type of the pointed line: moving down swaps the DNA frame for the
    // RNA one, then for the amino acids.
    EXPECT_TRUE(e.ARN.Visible());
    EXPECT_FALSE(e.ADN.Visible());
    EXPECT_EQ(e.BasARN(1).Caption(), "U");
    e.BasARN(1).UserClick();
    b.Touches({vbKeyDown});
    EXPECT_TRUE(e.ACIDE.Visible());
    e.Acid(17).UserClick();
    EXPECT_EQ(Rangees(e), "AG / R:U / P:Trp|");
}

TEST(Saisie, AnnulerRevientALEtatDAvantLaPremiereModification)
{
    BancEditeur b;
    Editeur& e = b.Ouvre("AC|GT / TT");
    // AC becomes ACAA, then backspace leaves ACA. One undo must go back over all three keys, to
    // the text before the first.
    b.Touches({'A', 'A', vbKeyBack});
    EXPECT_EQ(Rangees(e), "ACA|GT / TT");
    ASSERT_TRUE(e.UNDO(0).Enabled());
    // A treatment deselected the line meanwhile: the undo keeps the line as it is now.
    b.partage.SeqEditeur[0].Selection = Vrai;
    e.UNDO(0).UserClick();
    // The asterisk is a ticked line. Undo restores the text and the mark and puts the caret at the
    // start, but does not touch the tick set in between.
    EXPECT_EQ(Rangees(e), "*|ACGT / TT");
    EXPECT_EQ(b.partage.SeqEditeur[0].Modifie, Faux);
    EXPECT_EQ(e.NomLigne(0).ForeColor(), b.partage.CouleurModifie[1]);
    EXPECT_FALSE(e.UNDO(0).Enabled());
    // Called directly because the button is now disabled: with no copy left, a second undo must
    // change nothing.
    e.UNDO_Click(0);
    EXPECT_EQ(Rangees(e), "*|ACGT / TT");

    // Moving to another line drops the copy.
    b.Touches({'C', vbKeyDown});
    EXPECT_FALSE(e.UNDO(0).Enabled());
    // The G takes a new copy, which a mouse click on another line has to drop just as the arrow
    // key did.
    b.Touches({vbKeyUp, 'G'});
    e.Ligne(1).UserMouseDown(vbLeftButton, 0, 0, 0);
    EXPECT_FALSE(e.UNDO(0).Enabled());
}

// The rows, ruler, arrows, scroll bar and shapes move by the palette's height both ways.
TEST(Saisie, ProtegerEtDeproteger)
{
    BancEditeur b;
    Editeur& e = b.Ouvre("A| / B", false);
    std::vector<Control*> sous = {&e.Monte,    &e.ChoiLigne(0), &e.NomLigne(0), &e.Spin(0),
                                  &e.Decal(0), &e.Ligne(0),     &e.DebAffich,   &e.Regle,
                                  &e.Grad,     &e.AscVer,       &e.GrandCurs,   &e.Fond};
    // Positions are recorded once, before any switch, and both rounds are compared with them.
    std::vector<double> hauts;
    for (Control* c : sous)
        hauts.push_back(c->Top());
    const double curseur = b.partage.HautCurseur;
    // Two rounds, because a shift that is not taken back exactly would add up and show in the
    // second one.
    for (int fois = 0; fois < 2; ++fois) {
        e.MnuProteger_Click();
        EXPECT_EQ(e.Caption(), "Edition des séquences");
        EXPECT_FALSE(e.Protege());
        for (size_t i = 0; i < sous.size(); ++i)
            EXPECT_EQ(sous[i]->Top(), hauts[i] + 465) << sous[i]->Name();
        // The caret height is kept in the shared state rather than in a control, so it has to be
        // moved separately by the same 465.
        EXPECT_EQ(b.partage.HautCurseur, curseur + 465);
        EXPECT_EQ(e.Ligne(1).Top(), e.Ligne(0).Top() + e.HauteurLigne);
        EXPECT_TRUE(e.ADN.Visible());
        e.MnuProteger_Click();
        EXPECT_EQ(e.Caption(), "Affichage des séquences");
        for (size_t i = 0; i < sous.size(); ++i)
            EXPECT_EQ(sous[i]->Top(), hauts[i]) << sous[i]->Name();
        EXPECT_EQ(b.partage.HautCurseur, curseur);
        EXPECT_FALSE(e.ADN.Visible());
    }
    // The frames show only in text mode.
    e.UserClick();
    e.MnuProteger_Click();
    EXPECT_FALSE(e.ADN.Visible());
}

TEST(Saisie, F1OuvreLAideUneFoisEtPNestQuUneLettre)
{
    BancEditeur b;
    Editeur& e = b.Ouvre("AC|");
    b.Touches({vbKeyF1});
    EXPECT_EQ(b.services.help.Contexts(), std::vector<int>{AideSommaire});
    e.NomLigne(0).SetFocus();
    b.Touches({vbKeyF1});
    // In a name box the letter is ordinary input: it goes into the name, and the help list stays
    // at two entries.
    e.NomLigne(0).UserType('p');
    EXPECT_EQ(b.services.help.Contexts(), (std::vector<int>{AideSommaire, AideSommaire}));
    EXPECT_EQ(e.NomLigne(0).Text(), "pL0");
    EXPECT_EQ(Rangees(e), "AC");
}

// A name only shortened is stored and marked when its box loses the focus.
TEST(Saisie, UnNomRaccourciEstMarque)
{
    BancEditeur b;
    Editeur& e = b.Ouvre(">AC / GT");
    e.NomLigne(0).SetFocus();
    e.NomLigne(0).UserEdited("L", 1);
    e.FocSeq.SetFocus();
    EXPECT_EQ(b.partage.SeqEditeur[0].Titre, "L");
    EXPECT_EQ(b.partage.SeqEditeur[0].Modifie, Vrai);
    EXPECT_EQ(e.NomLigne(0).ForeColor(), b.partage.CouleurModifie[0]);
    e.NomLigne(1).SetFocus();
    // A line break cannot stay in a title: it is stored as a space.
    e.NomLigne(1).UserEdited("a\nb", 3);
    e.FocSeq.SetFocus();
    EXPECT_EQ(b.partage.SeqEditeur[1].Titre, "a b");
}

} // namespace
