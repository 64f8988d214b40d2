// The line operations of the editor and its dialogs Creation, Tri and SeqAid.
#include <gtest/gtest.h>

#include "editor/Dialogues.h"
#include "tests/editor/BancEditeur.h"

using namespace banc;
using namespace forms;

namespace {

// Drives the editor's line commands and three dialogs through a bench, then checks the shared
// state in partage and what the controls show. The script for a modal dialog is registered with
// ExpectModal before the call that shows it, because the script runs while that call is in
// progress. Rows are described by a short notation, which Rangees gives back for comparison.
// NbSeqEditeur is the index of the last line, not a count, so Titres loops up to and including it
// and returns an empty string when it is -1.
std::string Titres(const Partage& p)
{
    std::string s;
    for (int32_t i = 0; i <= p.NbSeqEditeur; ++i)
        s += (i ? " " : "") + p.SeqEditeur[size_t(i)].Titre;
    return s;
}

// --- Creation ---

TEST(Creation, NomsProposesEtSaisieDuNom)
{
    BancEditeur b;
    b.services.ui.ExpectModal("Creation", [&](Form& f) {
        auto* c = &static_cast<Creation&>(f);
        EXPECT_EQ(c->Caption(), "Créer une séquence...");
        const char* attendus[] = {"Texte 1", "A.D.N. 1", "A.R.N. 1", "Prot. 1"};
        for (int i = 0; i < 4; ++i) {
            c->Typ(i).UserClick();
            EXPECT_EQ(c->NomLigne.Text(), attendus[i]);
            EXPECT_TRUE(c->NomLigne.HasFocus());
            // The whole proposal is selected, so the first key typed would replace it.
            EXPECT_EQ(c->NomLigne.SelLength(), int(c->NomLigne.Text().size()));
        }
        // The proposed number is the last index plus 2: the empty editor at -1 gave 1, and an
        // index of 2, meaning three lines, gives 4.
        b.partage.NbSeqEditeur = 2;
        c->Typ(1).UserClick();
        EXPECT_EQ(c->NomLigne.Text(), "A.D.N. 4");

        // The box holds 25 characters. A further key is dropped when nothing is selected, but
        // typing over one selected character keeps the length at 25 and goes through.
        c->NomLigne.UserEdited(std::string(25, 'n'), 25);
        c->NomLigne.UserType('x');
        EXPECT_EQ(c->NomLigne.Text().size(), 25u);
        c->NomLigne.UserSelect(0, 1);
        c->NomLigne.UserType('x');
        EXPECT_EQ(c->NomLigne.Text(), "x" + std::string(24, 'n'));
        c->NomLigne.UserSelect(25, 0);
        // Each of these codes must come back as 0, that is, be cancelled by the box. Backspace,
        // tried just after, still gets through and brings the name from 25 to 24 characters.
        for (int refuse : {22, 3, 24, 10, 9}) {
            int k = c->NomLigne.UserKeyPress(refuse);
            EXPECT_EQ(k, 0) << refuse;
        }
        c->NomLigne.UserType(vbKeyBack);
        EXPECT_EQ(c->NomLigne.Text().size(), 24u);
        c->Annuler.UserClick();
    });
    b.fenetres.Montrer("Creation", vbModal);
}

TEST(Creation, SansTypeLeDialogueResteEtOkAjouteLaLigne)
{
    BancEditeur b;
    b.services.ui.ExpectModal("Creation", [&](Form& f) {
        auto& c = static_cast<Creation&>(f);
        b.services.ui.ExpectTitled(platform::vbOK, "Création de séquence",
                                   "Vous n'avez pas précisé le type de la séquence !");
        c.Ok.UserClick();
        // A missing type gives a message but does not end the dialog, so the same script can go
        // on, choose a type and finish.
        EXPECT_TRUE(c.Visible());
        c.Typ(3).UserClick();
        c.NomLigne.UserEdited("", 0); // an empty name is accepted
        // Return in the name box does the work of the OK button: nothing else is clicked, yet
        // DialogueOK becomes 1.
        c.NomLigne.UserType(vbKeyReturn);
    });
    b.fenetres.Montrer("Creation", vbModal);
    EXPECT_EQ(b.partage.DialogueOK, 1);
    // Index 0 means exactly one line was added. The assertion is fatal so that SeqEditeur[0] is
    // not read when there is none.
    ASSERT_EQ(b.partage.NbSeqEditeur, 0);
    EXPECT_EQ(b.partage.SeqEditeur[0], (SequenceRec{"", "", TypeProt, 0, Faux, Faux, ""}));

    b.services.ui.ExpectModal("Creation",
                              [](Form& f) { static_cast<Creation&>(f).Annuler.UserClick(); });
    b.fenetres.Montrer("Creation", vbModal);
    // Cancelling must overwrite the 1 left by the first dialog, since callers share this one flag.
    EXPECT_EQ(b.partage.DialogueOK, 0);
    EXPECT_EQ(b.partage.NbSeqEditeur, 0);
}

TEST(Creation, DepuisLEditeurProtegeIlPasseEnEdition)
{
    BancEditeur b;
    // The second argument false opens the editor protected; creating a line has to lift the
    // protection by itself.
    Editeur& e = b.Ouvre(">AC / GT", false);
    b.services.ui.ExpectModal("Creation", [](Form& f) {
        auto& c = static_cast<Creation&>(f);
        c.Typ(1).UserClick();
        c.Ok.UserClick();
    });
    e.MnuCreer_Click();
    EXPECT_FALSE(e.Protege());
    EXPECT_EQ(e.Caption(), "Edition des séquences");
    // The two opened lines are titled L0 and L1, so the last index is 1 and the proposed name
    // takes number 1 + 2 = 3.
    EXPECT_EQ(Titres(b.partage), "L0 L1 A.D.N. 3");
    EXPECT_EQ(e.LignePointee, 2);
    EXPECT_TRUE(e.FocTxt.HasFocus());
    EXPECT_TRUE(e.ADN.Visible());
    // Rows are separated by slashes and the bar is the caret: the new row is empty and already
    // holds it, which is why the G typed next lands there without any click.
    EXPECT_EQ(Rangees(e), "AC / GT / |");
    b.Touches({'G'});
    EXPECT_EQ(Rangees(e), "AC / GT / G|");
}

// The new line is pointed in text mode: no row keeps the bullet of the line pointed before.
TEST(Creation, LaPuceNeResteSurAucuneLigne)
{
    BancEditeur b;
    Editeur& e = b.Ouvre("AC / >GT");
    // Makes sure the bullet really is on row 1 beforehand; without that the loop at the end would
    // prove nothing.
    ASSERT_EQ(e.ChoiLigne(1).Picture(), e.Puce.Picture());
    b.services.ui.ExpectModal("Creation", [](Form& f) {
        auto& c = static_cast<Creation&>(f);
        c.Typ(1).UserClick();
        c.Ok.UserClick();
    });
    e.MnuCreer_Click();
    ASSERT_EQ(e.LignePointee, 2);
    // The bound is inclusive so that the row of the new line is checked too, along with both rows
    // above it.
    for (int r = 0; r <= e.RangPointe; ++r)
        EXPECT_TRUE(e.ChoiLigne(r).Picture().Vide()) << r;
}

TEST(Creation, AnnulerLaisseLaPaletteEtLeCurseurCaches)
{
    BancEditeur b;
    Editeur& e = b.Ouvre("AC|");
    // The palette has to be visible first, so that finding it hidden below is the effect of the
    // command and its cancelled dialog.
    ASSERT_TRUE(e.ADN.Visible());
    b.services.ui.ExpectModal("Creation",
                              [](Form& f) { static_cast<Creation&>(f).Annuler.UserClick(); });
    e.MnuCreer_Click();
    EXPECT_FALSE(e.ADN.Visible());
    EXPECT_FALSE(e.Curs.Visible());
    // Still 0, the index of the one line that was opened: nothing was added.
    EXPECT_EQ(b.partage.NbSeqEditeur, 0);
}

// --- Tri ---

struct Ordre {
    const char* nom;
    int option; // -1: cancelled
    // Titles after the command, in the form returned by Titres.
    std::string attendu;
};

// One run per sort option, plus one where the dialog is cancelled.
class Tris : public testing::TestWithParam<Ordre> {};

// Names differing in case keep their order; "Zè" sorts after "ZO".
TEST_P(Tris, TrieLesLignes)
{
    const Ordre& o = GetParam();
    BancEditeur b;
    // The types are mixed on purpose: DNA for rows 0, 1 and 4, text for row 2, protein for row 3
    // and RNA for row 5. Sorting by type and sorting by name therefore give different orders.
    Editeur& e = b.Ouvre(">A / B / T:C / P:D / E / R:F");
    const char* noms[] = {"zo", "b", "Zè", "ZO", "B", "a"};
    for (int i = 0; i < 6; ++i)
        b.partage.SeqEditeur[size_t(i)].Titre = noms[i];
    b.services.ui.ExpectModal("Tri", [&](Form& f) {
        auto& t = static_cast<Tri&>(f);
        // The ascending order is already chosen when the dialog opens, before any click.
        EXPECT_TRUE(t.Typ(0).Value());
        if (o.option < 0) {
            t.Annuler.UserClick();
            return;
        }
        t.Typ(o.option).UserClick();
        t.Ok.UserClick();
    });
    e.MnuTrier_Click();
    EXPECT_EQ(Titres(b.partage), o.attendu);
    // After a sort the name boxes must be redrawn as well, not only the records moved.
    if (o.option >= 0) {
        EXPECT_EQ(e.NomLigne(0).Text(), b.partage.SeqEditeur[0].Titre);
    }
}

// Equal keys keep their original order in both directions: descending still puts zo before ZO. By
// type, option 2 gives the text Zè, then the DNA lines zo, b and B as they stood, then the RNA
// line a, then the protein ZO; option 3 takes the types the other way round but leaves zo, b, B as
// they are.
INSTANTIATE_TEST_SUITE_P(Editeur, Tris,
                         testing::Values(Ordre{"Croissant", 0, "a b B zo ZO Zè"},
                                         Ordre{"Inverse", 1, "Zè zo ZO b B a"},
                                         Ordre{"AdnArnPeptide", 2, "Zè zo b B a ZO"},
                                         Ordre{"PeptideArnAdn", 3, "ZO a zo b B Zè"},
                                         Ordre{"Annule", -1, "zo b Zè ZO B a"}),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST(Tri, AnnulerLaissePaletteEtCurseurCaches)
{
    BancEditeur b;
    Editeur& e = b.Ouvre("AC| / GT");
    b.services.ui.ExpectModal("Tri", [](Form& f) { static_cast<Tri&>(f).Annuler.UserClick(); });
    e.MnuTrier_Click();
    // A cancelled sort leaves -1, which is none of the options 0 to 3.
    EXPECT_EQ(b.partage.TypeTri, -1);
    EXPECT_FALSE(e.ADN.Visible());
    EXPECT_FALSE(e.Curs.Visible());
}

// Some window managers show a close box on the dialogs anyway: it cancels them.
TEST(Tri, LaCaseDeFermetureAnnuleTriEtCreation)
{
    BancEditeur b;
    Editeur& e = b.Ouvre(">B / A");
    b.services.ui.ExpectModal("Tri", [](Form& f) {
        // The descending order would swap L0 and L1, so unchanged rows show that the choice was
        // dropped with the dialog.
        static_cast<Tri&>(f).Typ(1).UserClick();
        f.UserClose();
    });
    e.MnuTrier_Click();
    EXPECT_EQ(Rangees(e), ">B / A");
    EXPECT_EQ(b.partage.SeqEditeur[0].Titre, "L0");
    b.services.ui.ExpectModal("Creation", [&](Form& f) {
        static_cast<Creation&>(f).Typ(1).UserClick();
        // Forced to 1 so that the 0 found afterwards can only come from closing the dialog.
        b.partage.DialogueOK = 1;
        f.UserClose();
    });
    e.MnuCreer_Click();
    EXPECT_EQ(b.partage.DialogueOK, 0);
    EXPECT_EQ(b.partage.NbSeqEditeur, 1);
}

// --- reverse and case ---

TEST(Lignes, InverserUneSequence)
{
    BancEditeur b;
    Editeur& e = b.Ouvre(">ACGT / G / P:AlaGly");
    e.MnuInverser_Click();
    EXPECT_EQ(Rangees(e), ">TGCA / G / P:AlaGly");
    EXPECT_EQ(b.partage.SeqEditeur[0].Titre, "i-L0");
    EXPECT_EQ(b.partage.SeqEditeur[0].Modifie, Vrai);
    // A second reversal adds another prefix instead of removing the first.
    e.MnuInverser_Click();
    EXPECT_EQ(b.partage.SeqEditeur[0].Titre, "i-i-L0");
    // The undo copy was taken at the first reversal.
    e.Ligne(0).UserMouseDown(vbLeftButton, 0, 0, 0);
    e.UNDO(0).UserClick();
    EXPECT_EQ(b.partage.SeqEditeur[0].Titre, "L0");
    EXPECT_EQ(b.partage.SeqEditeur[0].Sequence, "ACGT");
    EXPECT_EQ(e.NomLigne(0).Text(), "L0");

    // A click on the form itself leaves text mode, so the down key now moves the pointed line,
    // first to L1 and later to L2.
    e.UserClick();
    b.Touches({vbKeyDown});
    e.MnuInverser_Click();
    // A single letter reads the same reversed, but the title still takes the prefix.
    EXPECT_EQ(b.partage.SeqEditeur[1].Sequence, "G");
    EXPECT_EQ(b.partage.SeqEditeur[1].Titre, "i-L1");
    b.Touches({vbKeyDown});
    // Reversing letter by letter would turn AlaGly into ylGalA and destroy the three-letter codes,
    // so a peptide is refused and left as it is.
    b.services.ui.ExpectTitled(platform::vbOK, "Inverser",
                               "Impossible d'inverser une séquence peptidique !");
    e.MnuInverser_Click();
    EXPECT_EQ(b.partage.SeqEditeur[2].Sequence, "AlaGly");
}

TEST(Lignes, ChangerLaCasseMarqueLaLigne)
{
    BancEditeur b;
    // A text line holding abcd, with bc selected and the caret after c: only the bracketed part
    // may change case.
    Editeur& e = b.Ouvre("T:a[bc|]d");
    e.MnuMajus_Click();
    EXPECT_EQ(Rangees(e), "T:a[BC|]d");
    EXPECT_EQ(b.partage.SeqEditeur[0].Modifie, Vrai);
    EXPECT_EQ(e.NomLigne(0).ForeColor(), b.partage.CouleurModifie[0]);
    // Changing case marks the line as modified but takes no undo copy.
    EXPECT_FALSE(e.UNDO(0).Enabled());
    e.MnuMinus_Click();
    EXPECT_EQ(Rangees(e), "T:a[bc|]d");
    // The mark is cleared by hand. The selection is already in small letters, so the second
    // command changes nothing and must not set the mark again.
    b.partage.SeqEditeur[0].Modifie = Faux;
    e.MnuMinus_Click();
    EXPECT_EQ(b.partage.SeqEditeur[0].Modifie, Faux);
}

// --- SeqAid ---

struct Extrait {
    const char* nom;
    std::string sequence;
    // Serves both as the option to preselect and as the type expected in the stored record.
    int type;
    std::string montre;
};

// Each case gives an extracted sequence and the text expected both on screen and in the new line.
class SeqAides : public testing::TestWithParam<Extrait> {};

TEST_P(SeqAides, MontreEtRangeCeQuiEstMontre)
{
    const Extrait& x = GetParam();
    BancEditeur b;
    // The window is loaded without being shown, which leaves time to fill its fields before it
    // goes modal.
    auto* a = dynamic_cast<SeqAid*>(b.fenetres.Charger("SeqAid"));
    ASSERT_NE(a, nullptr);
    a->SetCaption("seq.txt");
    a->Tag = "un commentaire";
    a->Sequence = x.sequence;
    // Comes after Sequence is set, because the text box shows the converted sequence as soon as
    // this returns.
    a->Preselectionne(int16_t(x.type));
    EXPECT_EQ(a->Texte.Text(), x.montre);
    EXPECT_TRUE(a->Texte.Locked);
    b.services.ui.ExpectModal("SeqAid", [](Form& f) { static_cast<SeqAid&>(f).Ok.UserClick(); });
    b.fenetres.Montrer("SeqAid", vbModal);
    ASSERT_EQ(b.partage.NbSeqEditeur, 0);
    // The caption becomes the title and Tag the comment. What is stored is the displayed text, not
    // the extracted one: MKV goes in as MetLysVal.
    EXPECT_EQ(b.partage.SeqEditeur[0],
              (SequenceRec{x.montre, "seq.txt", int16_t(x.type), 0, Faux, Faux, "un commentaire"}));
}

INSTANTIATE_TEST_SUITE_P(Editeur, SeqAides,
                         testing::Values(Extrait{"ProteineMajuscules", "MKV", 3, "MetLysVal"},
                                         Extrait{"ProteineMinuscules", "mkv", 3, "mkv"},
                                         Extrait{"AdnMinuscules", "acgt", 1, "ACGT"},
                                         Extrait{"Texte", "acgt", 0, "acgt"}),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST(SeqAid, AbandonNAjouteRien)
{
    BancEditeur b;
    auto* a = dynamic_cast<SeqAid*>(b.fenetres.Charger("SeqAid"));
    ASSERT_NE(a, nullptr);
    a->Sequence = "ACGT";
    a->Preselectionne(1);
    EXPECT_EQ(a->Annuler.Caption(), "&Abandon");
    b.services.ui.ExpectModal("SeqAid",
                              [](Form& f) { static_cast<SeqAid&>(f).Annuler.UserClick(); });
    b.fenetres.Montrer("SeqAid", vbModal);
    // -1 means that the editor still has no line at all.
    EXPECT_EQ(b.partage.NbSeqEditeur, -1);
}

// Creation and SeqAid refuse a line past 32768, and nothing changes.
TEST(Lignes, LaLimiteDesLignes)
{
    BancEditeur b;
    // LimiteLignes is the highest last index allowed, so indices 0 to LimiteLignes need one more
    // element than its value. The editor is full from the start.
    b.partage.SeqEditeur.resize(size_t(LimiteLignes) + 1);
    b.partage.NbSeqEditeur = LimiteLignes;
    const std::string message =
        "Dépassement de capacité : une fenêtre ne peut contenir plus de 32768 lignes.";
    b.services.ui.ExpectModal("Creation", [&](Form& f) {
        auto& c = static_cast<Creation&>(f);
        c.Typ(1).UserClick();
        b.services.ui.ExpectTitled(platform::vbOK, "Création de séquence", message);
        c.Ok.UserClick();
    });
    b.fenetres.Montrer("Creation", vbModal);
    // Clicking OK is not enough: a refused line must not be reported to the caller as created.
    EXPECT_EQ(b.partage.DialogueOK, 0);
    auto* a = dynamic_cast<SeqAid*>(b.fenetres.Charger("SeqAid"));
    ASSERT_NE(a, nullptr);
    a->Sequence = "ACGT";
    a->Preselectionne(1);
    b.services.ui.ExpectModal("SeqAid", [&](Form& f) {
        b.services.ui.Expect(platform::vbOK, message);
        static_cast<SeqAid&>(f).Ok.UserClick();
    });
    b.fenetres.Montrer("SeqAid", vbModal);
    EXPECT_EQ(b.partage.NbSeqEditeur, LimiteLignes);
    // The vector is checked beside the index, since a record appended before the refusal would
    // leave the index right and the size wrong.
    EXPECT_EQ(b.partage.SeqEditeur.size(), size_t(LimiteLignes) + 1);
}

} // namespace
