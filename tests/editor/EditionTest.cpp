// The Edition menu on the editor: its table, the two clipboards, delete, select all.
#include <gtest/gtest.h>

#include "tests/editor/BancEditeur.h"
#include "tests/seqwin/Essai.h"

using namespace banc;
using namespace forms;

namespace {

// Only the sequence is set; the other fields keep their defaults.
SequenceRec LigneDe(const char* sequence)
{
    SequenceRec l;
    l.Sequence = sequence;
    return l;
}

// Actifs walks this table in order, so it also fixes the order of the words in all the expected
// strings below.
const char* const NomsEdition[] = {"MnuCouper",     "MnuCopier",   "MnuColler",     "MnuEffacer",
                                   "MnuSelectTout", "MnuDeSelect", "MnuRechercher", "MnuMinus",
                                   "MnuMajus",      "MnuInverser", "MnuTrier"};

// The items the Edition menu enables once opened, without their "Mnu".
std::string Actifs(Editeur& e)
{
    // The items are enabled or disabled when the menu opens, so it has to be clicked before they
    // are read.
    e.FindMenu("MnuEdition")->UserClick();
    std::string s;
    for (const char* nom : NomsEdition)
        if (e.FindMenu(nom)->Enabled())
            s += (s.empty() ? "" : " ") + std::string(nom + 3);
    return s;
}

// --- the paste matrix: four prefixes, plain text and an empty text into every line type ---

struct Collage {
    // One paste: the clipboard text, the line before and after in the bench's notation, and the
    // message if it is refused. With both apres and message empty, the paste must do nothing and
    // say nothing.
    const char* nom;
    std::string presse;
    std::string avant;
    std::string apres; // "" when refused or nothing happens
    std::string message;
};

// The mark the editor puts before text it copies: character 8, then two characters for the type,
// such as " 1" for DNA. The text itself starts at the fourth character.
std::string Fragment(const char* type, const char* texte)
{
    return std::string("\x08") + type + texte;
}

class MatriceCollage : public testing::TestWithParam<Collage> {};

TEST_P(MatriceCollage, CollerSelonLeType)
{
    const Collage& c = GetParam();
    BancEditeur b;
    Editeur& e = b.Ouvre(c.avant);
    b.PressePapier().SetText(c.presse);
    // The answer has to be scripted before the key is sent, since the box opens while the paste is
    // running.
    if (!c.message.empty())
        b.services.ui.ExpectTitled(platform::vbOK, "Coller", c.message);
    b.Touches({Ctrl('V')});
    const SequenceRec& l = b.partage.SeqEditeur[0];
    // A refusal must leave no trace: same text, no Modifie mark and no undo step.
    if (c.apres.empty()) {
        EXPECT_EQ(Rangees(e), c.avant);
        EXPECT_EQ(l.Modifie, Faux);
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(e.UNDO(i).Enabled()) << "pas de copie pour annuler après un refus";
    } else {
        EXPECT_EQ(Rangees(e), c.apres);
        EXPECT_EQ(l.Modifie, Vrai);
    }
    if (!c.message.empty()) {
        ASSERT_NE(b.services.ui.LastMessage(), nullptr);
        EXPECT_EQ(b.services.ui.LastMessage()->Prompt, c.message);
        EXPECT_EQ(b.services.ui.LastMessage()->Icon, platform::vbExclamation);
    }
}

// Crosses six clipboard contents with four line types, 24 cases in all. The expected result is
// worked out from the two types, so a new source or target only needs a row in its table.
std::vector<Collage> CasCollage()
{
    struct Source {
        const char* nom;
        std::string texte;
        int type; // the line type that takes it; -1 none but text, -2 nothing at all
        const char* mot;
    };
    const Source sources[] = {
        {"texte", Fragment(" 0", "ab"), TypeTexte, "le texte"},
        {"adn", Fragment(" 1", "ACG"), TypeADN, "la séquence d'ADN"},
        {"arn", Fragment(" 2", "ACG"), TypeARN, "la séquence d'ARN"},
        {"proteine", Fragment(" 3", "Ala"), TypeProt, "la séquence PEPTIDIQUE"},
        {"brut", "xy", TypeTexte, "le contenu"},
        {"vide", "", -2, ""},
    };
    struct Cible {
        const char* nom;
        const char* prefixe;
        int type;
        const char* mot;
    };
    const Cible cibles[] = {{"DansTexte", "T:", TypeTexte, "ce texte"},
                            {"DansAdn", "", TypeADN, "cette séquence d'ADN"},
                            {"DansArn", "R:", TypeARN, "cette séquence d'ARN"},
                            {"DansProteine", "P:", TypeProt, "cette séquence PEPTIDIQUE"}};
    std::vector<Collage> cas;
    // Collage holds only a pointer to its name, so the strings are static to outlive this
    // function.
    static std::vector<std::string> noms;
    for (const Source& s : sources)
        for (const Cible& c : cibles) {
            noms.push_back(std::string(s.nom) + c.nom);
            std::string avant = std::string(c.prefixe) + (c.type == TypeProt ? "Gly|" : "GG|");
            // The cursor is at the end of the line, so an accepted paste is appended: ACG into GG
            // gives GGACG. The mark is cut off first, while unmarked text such as xy goes in
            // whole.
            Collage k{nullptr, s.texte, avant, "", ""};
            if (s.type == c.type)
                k.apres = std::string(c.prefixe) + (c.type == TypeProt ? "Gly" : "GG") +
                          (s.texte[0] == 8 ? s.texte.substr(3) : s.texte) + "|";
            else if (s.type != -2)
                k.message = std::string("Impossible de coller ") + s.mot +
                            " du Presse-Papier dans " + c.mot + " !";
            cas.push_back(k);
        }
    // The pointers are taken only now that the list is complete: while it grows, its strings can
    // move and leave earlier pointers dangling.
    for (size_t i = 0; i < cas.size(); ++i)
        cas[i].nom = noms[i].c_str();
    return cas;
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores only.
INSTANTIATE_TEST_SUITE_P(Editeur, MatriceCollage, testing::ValuesIn(CasCollage()),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST(Edition, UnCollageRemplaceLaSelectionEtNeGardeNiRetourNiControle)
{
    BancEditeur b;
    Editeur& e = b.Ouvre("T:a[bc|]d");
    // A return and line feed together become one space; the tab and the lone line feed become one
    // each.
    b.PressePapier().SetText("un\r\ndeux\tfin\n");
    b.Touches({Ctrl('V')});
    EXPECT_EQ(Rangees(e), "T:aun deux fin |d");
}

// --- text copy and cut ---

TEST(Edition, CopierEtCouperDuTexte)
{
    BancEditeur b;
    Editeur& e = b.Ouvre("A[CG|]T / P:AlaGly");
    // Starts as if one line had been copied, so that the -1 below shows a text copy cancelling it.
    b.partage.NbLignesCopiees = 0;
    b.Touches({Ctrl('C')});
    EXPECT_EQ(b.PressePapier().Text(), std::string("\x08 1CG"));
    EXPECT_EQ(b.partage.NbLignesCopiees, -1);
    EXPECT_EQ(b.partage.SeqEditeur[0].Modifie, Faux);

    // The cut also marks the line as changed, recolours its name and makes undo available, none of
    // which a copy may do.
    b.Touches({Ctrl('X')});
    EXPECT_EQ(Rangees(e), "A|T / P:AlaGly");
    EXPECT_EQ(b.partage.SeqEditeur[0].Modifie, Vrai);
    EXPECT_EQ(e.NomLigne(0).ForeColor(), b.partage.CouleurModifie[0]);
    EXPECT_TRUE(e.UNDO(0).Enabled());
    // A fragment of DNA goes back only into DNA.
    b.Touches({vbKeyEnd, Ctrl('V')});
    EXPECT_EQ(Rangees(e), "ATCG| / P:AlaGly");
}

// --- delete ---

TEST(Edition, SupprAvecEtSansSelection)
{
    BancEditeur b;
    Editeur& e = b.Ouvre("A[CG|]T");
    // The first press removes only the selection, the second the character after the cursor, and
    // the third finds nothing at the end of the line.
    b.Touches({vbKeyDelete});
    EXPECT_EQ(Rangees(e), "A|T");
    b.Touches({vbKeyDelete});
    EXPECT_EQ(Rangees(e), "A|");
    // Reset by hand, because the earlier deletions set it: the press at the end must not set it
    // again.
    b.partage.SeqEditeur[0].Modifie = Faux;
    b.Touches({vbKeyDelete});
    EXPECT_EQ(Rangees(e), "A|");
    EXPECT_EQ(b.partage.SeqEditeur[0].Modifie, Faux);
}

TEST(Edition, EffacerParLeMenuSurUneProteineEtEnFinDeLigne)
{
    BancEditeur b;
    Editeur& e = b.Ouvre("P:Ala|GlyLeu / ACGT");
    // On a protein one deletion takes a whole residue, the three letters of Gly, never a single
    // letter.
    e.MnuEffacer_Click();
    EXPECT_EQ(Rangees(e), "P:Ala|Leu / ACGT");
    b.Touches({vbKeyEnd});
    b.partage.SeqEditeur[0].Modifie = Faux;
    e.MnuEffacer_Click();
    EXPECT_EQ(Rangees(e), "P:AlaLeu| / ACGT");
    EXPECT_EQ(b.partage.SeqEditeur[0].Modifie, Faux);
}

// --- line copy, cut and paste ---

TEST(Edition, CopierDesLignesPuisLesCollerDeuxFois)
{
    BancEditeur b;
    Editeur& e = b.Ouvre(">*A / B / *C");
    // Text left on the clipboard, to show that copying lines empties it: only one of the two
    // stores is filled at a time.
    b.PressePapier().SetText("x");
    b.partage.NbSelEditeur = 5; // a count gone wrong: the ticks are what count
    b.Touches({Ctrl('C')});
    // The count is the index of the last copied line, so 1 means two lines and -1 none.
    EXPECT_EQ(b.partage.NbLignesCopiees, 1);
    EXPECT_EQ(b.partage.NbSelEditeur, 2);
    EXPECT_FALSE(b.PressePapier().HasText());
    // Each paste goes in just after the current line, which stays where it is, so the second lands
    // ahead of the first. The pasted lines come in unticked, and the copies remain available for
    // another paste.
    b.Touches({Ctrl('V'), Ctrl('V')});
    EXPECT_EQ(Rangees(e), ">*A / A / C / A / C / B / *C");
    EXPECT_EQ(e.LignePointee, 0);
    EXPECT_EQ(b.partage.NbSelEditeur, 2);
    EXPECT_EQ(b.partage.NbLignesCopiees, 1);
    EXPECT_EQ(e.NbSel.Caption(), "Sélection : 2/7 lignes");
}

TEST(Edition, CollerDansUnEditeurVide)
{
    BancEditeur b;
    // Copied lines put straight into the shared state, as an earlier editor would have left them.
    b.partage.LignesCopiees = {SequenceRec{"A", "a", TypeADN, 0, Vrai, Vrai, ""},
                               SequenceRec{"B", "b", TypeTexte, 0, Vrai, Faux, ""}};
    b.partage.NbLignesCopiees = 1;
    Editeur& e = b.OuvreVide();
    // With no line at all, pasting is still possible because there are copied lines to bring in.
    EXPECT_EQ(Actifs(e), "Coller SelectTout DeSelect");
    b.Touches({Ctrl('V')});
    ASSERT_EQ(b.partage.NbSeqEditeur, 1);
    EXPECT_EQ(Rangees(e), ">A / T:B");
    // Each pasted line keeps the Modifie mark it was copied with, rather than being marked by the
    // paste.
    EXPECT_EQ(b.partage.SeqEditeur[0].Modifie, Vrai);
    EXPECT_EQ(b.partage.SeqEditeur[1].Modifie, Faux);
}

TEST(Edition, CouperToutesLesLignesFermeLEditeurEtUnNouveauLesReprend)
{
    BancEditeur b;
    Editeur& e = b.Ouvre(">*A / B / *C");
    b.Touches({Ctrl('A')});
    EXPECT_EQ(e.NbSel.Caption(), "Sélection : 3/3 lignes");
    b.Touches({Ctrl('X')});
    // An editor left without lines by a cut closes itself, but the cut lines live in the shared
    // state and survive it.
    EXPECT_FALSE(b.fenetres.EstCharge("Editeur"));
    EXPECT_EQ(b.partage.NbSeqEditeur, -1);
    EXPECT_EQ(b.partage.NbLignesCopiees, 2);
    // Lets the environment dispose of the closed window before another is opened; the old
    // reference is not used from here on.
    b.env.CollectGarbage();

    Editeur& nouveau = b.OuvreVide();
    b.Touches({Ctrl('V')});
    EXPECT_EQ(Rangees(nouveau), ">A / B / C");
}

TEST(Edition, CouperDesLignesEtLeRaccourciSansLigneCochee)
{
    BancEditeur b;
    Editeur& e = b.Ouvre("A / >B / C");
    b.partage.NbLignesCopiees = 0;
    // A known line in the store, to catch a cut that would overwrite it although no line is
    // ticked.
    b.partage.LignesCopiees = {LigneDe("Z")};
    b.partage.NbSelEditeur = 1; // stale: no line is ticked
    b.Touches({Ctrl('X')});
    EXPECT_EQ(Rangees(e), "A / >B / C");
    EXPECT_EQ(b.partage.LignesCopiees[0].Sequence, "Z");

    // Space ticks the current line and Down moves on, so B and C are ticked and cut, leaving A as
    // the current line.
    b.Touches({vbKeySpace, vbKeyDown, vbKeySpace, Ctrl('X')});
    EXPECT_EQ(Rangees(e), ">A");
    EXPECT_EQ(b.partage.NbSelEditeur, 0);
    ASSERT_EQ(b.partage.NbLignesCopiees, 1);
    EXPECT_EQ(b.partage.LignesCopiees[1].Sequence, "C");
    // The stored copies keep their tick; it is removed when they are pasted.
    EXPECT_EQ(b.partage.LignesCopiees[1].Selection, Vrai);
}

TEST(Edition, CollerEstInactifDansLAutreModeApresUneCopie)
{
    BancEditeur b;
    Editeur& e = b.Ouvre(">*A / CGT");
    b.PressePapier().SetText("x");
    b.Touches({Ctrl('C')});
    EXPECT_FALSE(b.PressePapier().HasText());
    // A click in the sequence switches to text mode. Copied lines can't go inside a text and the
    // clipboard is empty, so Coller is off.
    e.Ligne(1).UserMouseDown(vbLeftButton, 0, 0, 0);
    EXPECT_EQ(Actifs(e), "SelectTout DeSelect Rechercher");
    b.Touches({vbKeyEnd, Maj(vbKeyLeft), Ctrl('C')});
    // The text copy has dropped the copied lines, so back in line mode Coller is off again.
    EXPECT_EQ(b.partage.NbLignesCopiees, -1);
    e.UserClick();
    EXPECT_EQ(Actifs(e), "Couper Copier Effacer SelectTout DeSelect Inverser Trier");
}

TEST(Edition, EffacerDesLignesDemandeEtAnnulerNeChangeRien)
{
    BancEditeur b;
    Editeur& e = b.Ouvre(">*A / B / *C");
    b.services.ui.ExpectTitled(platform::vbCancel, "Effacer");
    // Runs while the question is on screen: the bullet of the current line is hidden then, and
    // must be back after the answer.
    b.services.ui.WhileNextBox([&] { EXPECT_TRUE(e.ChoiLigne(0).Picture().Vide()); });
    b.Touches({vbKeyDelete});
    EXPECT_EQ(b.services.ui.LastMessage()->Prompt,
              "Effacer les séquences sélectionnées dans \"Edition des séquences\" ?");
    EXPECT_EQ(b.services.ui.LastMessage()->Icon, platform::vbQuestion);
    EXPECT_EQ(Rangees(e), ">*A / B / *C");
    EXPECT_EQ(e.ChoiLigne(0).Picture(), e.Puce.Picture());

    // Stays at -1 after the deletion, which shows that deleting, unlike cutting, keeps no copy.
    b.partage.NbLignesCopiees = -1;
    b.services.ui.Expect(platform::vbOK);
    b.Touches({vbKeyDelete});
    EXPECT_EQ(Rangees(e), ">B");
    EXPECT_EQ(b.partage.NbLignesCopiees, -1);
    EXPECT_EQ(b.partage.NbSelEditeur, 0);
}

// --- the table ---

TEST(Edition, LaTableParMode)
{
    BancEditeur b;
    // Opened without leaving protect mode, where nothing that changes a line is offered.
    Editeur& e = b.Ouvre(">A / B", false);
    EXPECT_EQ(Actifs(e), "SelectTout DeSelect Trier");
    e.MnuProteger_Click();
    e.UserClick();
    EXPECT_EQ(Actifs(e), "SelectTout DeSelect Inverser Trier");
    // Ticking the line turns on the commands that need a selection.
    b.Touches({vbKeySpace});
    EXPECT_EQ(Actifs(e), "Couper Copier Effacer SelectTout DeSelect Inverser Trier");

    e.Ligne(1).UserMouseDown(vbLeftButton, 0, 0, 0);
    EXPECT_EQ(Actifs(e), "SelectTout DeSelect Rechercher");
    b.PressePapier().SetText("x");
    // Coller is on although plain text can't go into a DNA line: the menu only looks for text, and
    // the type is checked when the paste is run, as the matrix above shows.
    b.Touches({Maj(vbKeyEnd)});
    EXPECT_EQ(Actifs(e), "Couper Copier Coller Effacer SelectTout DeSelect Rechercher Minus Majus");
    e.MnuProteger_Click();
    // Protected again: the shifted click remakes a selection, which can be copied but not changed.
    e.Ligne(1).UserMouseDown(vbLeftButton, vbShiftMask, 120, 0);
    EXPECT_EQ(Actifs(e), "Copier SelectTout DeSelect Rechercher");

    e.MnuProteger_Click();
    // With the focus in a name box, neither the lines nor the sequence are being edited and the
    // whole menu is off.
    e.NomLigne(0).SetFocus();
    EXPECT_EQ(Actifs(e), "");
}

TEST(Edition, UneSelectionHorsDeLaVueNeSeCopiePas)
{
    BancEditeur b;
    Editeur& e = *b.fenetres.Objet<Editeur>("Editeur");
    // This test opens the editor itself rather than through the bench, because the window must be
    // sized before it is shown: six characters wide, so that the selection can be scrolled away.
    auto lignes = BancSeq::Remplit(e.Tableau(), "[AC|]GTACGTACGTACGTACGTACGTACGTACGTACGT");
    e.Move(0, 0, LargeurPour(6), HauteurPour(2));
    b.fenetres.Montrer("Editeur");
    e.MnuProteger_Click();
    PlaceCurseur(e, lignes);
    EXPECT_EQ(Actifs(e), "Couper Copier Effacer SelectTout DeSelect Rechercher Minus Majus");
    // Twelve characters along, the selection at the start of the line is out of view and no longer
    // counts as one.
    e.AscHor.SetValue(e.AscHor.Value() + 12);
    EXPECT_EQ(Actifs(e), "SelectTout DeSelect Rechercher");
    // The copy does nothing, and Delete takes just the G after the cursor, as if nothing were
    // selected: ACGTAC becomes ACTAC.
    b.Touches({Ctrl('C'), vbKeyDelete});
    EXPECT_FALSE(b.PressePapier().HasText());
    EXPECT_EQ(b.partage.SeqEditeur[0].Sequence.substr(0, 4), "ACTA");
}

TEST(Edition, ToutSelectionnerEtDeselectionnerDansLesDeuxModes)
{
    BancEditeur b;
    Editeur& e = b.Ouvre("AC|GT / T:texte");
    // In text mode this selects the whole current line and no other. Deselecting then leaves the
    // cursor at its end, not back where it was.
    b.Touches({Ctrl('A')});
    EXPECT_EQ(Rangees(e), "[ACGT|] / T:texte");
    e.MnuDeSelect_Click();
    EXPECT_EQ(Rangees(e), "ACGT| / T:texte");
    // The same two commands in line mode act on the ticks of all the lines instead.
    e.UserClick();
    e.MnuSelectTout_Click();
    EXPECT_EQ(Rangees(e), ">*ACGT / *T:texte");
    EXPECT_EQ(e.ChoiLigne(1).Value(), 1);
    EXPECT_EQ(e.NomLigne(1).BackColor(), b.partage.CouleurSelection[0]);
    e.MnuDeSelect_Click();
    EXPECT_EQ(Rangees(e), ">ACGT / T:texte");
    EXPECT_EQ(e.NbSel.Caption(), "Sélection : 0/2 lignes");
}

TEST(Edition, LaLimiteDesLignesRefuseLeCollage)
{
    BancEditeur b;
    Editeur& e = b.Ouvre(">A");
    b.partage.SeqEditeur.resize(size_t(LimiteLignes));
    // NbSeqEditeur is the index of the last line and may go up to LimiteLignes, so just one place
    // is left: two lines are refused together, not cut down to one.
    b.partage.NbSeqEditeur = LimiteLignes - 1;
    b.partage.LignesCopiees = {LigneDe("X"), LigneDe("Y")};
    b.partage.NbLignesCopiees = 1;
    b.services.ui.ExpectTitled(platform::vbOK, "Coller",
                               "Dépassement de capacité : une fenêtre ne peut contenir plus de "
                               "32768 lignes.");
    e.MnuColler_Click();
    EXPECT_EQ(b.partage.NbSeqEditeur, LimiteLignes - 1);
    // Now only X counts as copied, and it takes the last free place, just after the current line.
    b.partage.NbLignesCopiees = 0;
    e.MnuColler_Click();
    EXPECT_EQ(b.partage.NbSeqEditeur, LimiteLignes);
    EXPECT_EQ(b.partage.SeqEditeur[1].Sequence, "X");
}

} // namespace

namespace {

// An empty editor: every command does nothing, in line mode and in text mode.
TEST(Edition, SurUnEditeurVideRienNeSePasse)
{
    BancEditeur b;
    Editeur& e = b.OuvreVide();
    // Out of protect mode, so that it is the lack of lines that stops the commands and not the
    // protection.
    e.MnuProteger_Click();
    // A marked DNA fragment, so that the paste has something it could insert.
    b.PressePapier().SetText(std::string("\x08 1ACG"));
    for (bool texte : {false, true}) {
        if (texte)
            e.FocTxt.SetFocus();
        EXPECT_EQ(Actifs(e), texte ? "" : "SelectTout DeSelect Inverser");
        // The handlers are called directly, past the disabled items, because each must cope by
        // itself with a table that has no line.
        e.MnuCouper_Click();
        e.MnuCopier_Click();
        e.MnuColler_Click();
        e.MnuEffacer_Click();
        e.MnuSelectTout_Click();
        e.MnuDeSelect_Click();
        e.MnuRechercher_Click();
        e.MnuInverser_Click();
        e.MnuMajus_Click();
        e.MnuMinus_Click();
        e.UNDO_Click(0);
        e.BasADN_Click(0);
        e.Acid_Click(0);
        b.Touches({'A', vbKeyBack, vbKeyDelete});
        // No line created, none stored and no box shown, in either mode.
        EXPECT_EQ(b.partage.NbSeqEditeur, -1);
        EXPECT_EQ(b.partage.NbLignesCopiees, -1);
        EXPECT_TRUE(b.services.ui.Messages().empty());
    }
}

} // namespace
