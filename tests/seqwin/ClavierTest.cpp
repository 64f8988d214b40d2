/*
 * Checks how a sequence window answers keys, mouse presses, drags and its small boxes. Most tests
 * open the window from the one-line notation, play the user's actions and compare the lines
 * written back by Rangees, so pointed line, cursor, selection, order and shifts are verified
 * together. ModeSaisie tells which input is in force: 0 points whole lines, 1 puts a cursor in the
 * text, 2 edits a name or shift box. Keys go to the control that has the focus, so an action that
 * changes the mode also decides where the next key lands. Several tests also check that Modifie
 * stays unset when lines are selected, moved or shifted.
 */
#include <gtest/gtest.h>

#include "tests/seqwin/Essai.h"

using namespace banc;
using namespace forms;

namespace {

// avant and apres use the notation of BancSeq.h, where ">" marks the pointed line in line mode and
// "|" the cursor in text mode; the starting text therefore also chooses the mode.
struct CasTouches {
    const char* nom;
    const char* avant;
    std::vector<Touche> touches;
    const char* apres;
};

class Touches : public testing::TestWithParam<CasTouches> {};

TEST_P(Touches, DeplacentLeCurseurOuLesLignes)
{
    const CasTouches& c = GetParam();
    BancEssai b;
    FenetreEssai& f = b.Ouvre(c.avant);
    // The focused control is looked up again for each key, so a key that moves the focus changes
    // the target of the following one.
    for (Touche t : c.touches)
        Frappe(b.env, t);
    EXPECT_EQ(Rangees(f), c.apres);
}

// Without Shift, a move drops the selection and starts from the cursor's side of it: "A[C|]GT"
// goes right to "ACG|T". Proteins move by whole three-letter residues, and a cut one such as "Gl"
// stops at the end of the line. Up and down keep the column, or take the end of a shorter line,
// and do not select across lines even with Shift.
INSTANTIATE_TEST_SUITE_P(
    ModeTexte, Touches,
    testing::Values(
        CasTouches{"droite", "ACG|TAC", {vbKeyRight}, "ACGT|AC"},
        CasTouches{"maj_droite", "ACG|TAC", {Maj(vbKeyRight)}, "ACG[T|]AC"},
        CasTouches{"maj_gauche", "ACG|T", {Maj(vbKeyLeft), Maj(vbKeyLeft)}, "A[|CG]T"},
        CasTouches{"maj_gauche_au_debut", "|ACGT", {Maj(vbKeyLeft)}, "|ACGT"},
        CasTouches{"debut_puis_maj_fin", "AC|GT", {vbKeyHome, Maj(vbKeyEnd)}, "[ACGT|]"},
        CasTouches{"fin_de_ligne_decalee", "..|ACGT / GG", {vbKeyEnd}, "..ACGT| / GG"},
        CasTouches{"droite_sans_maj_replie", "A[C|]GT", {vbKeyRight}, "ACG|T"},
        CasTouches{"proteine_droite", "P:Ala|GlySer", {vbKeyRight}, "P:AlaGly|Ser"},
        CasTouches{"proteine_gauche", "P:AlaGly|Ser", {vbKeyLeft}, "P:Ala|GlySer"},
        CasTouches{"proteine_fin_courte", "P:Ala|Gl", {vbKeyRight, vbKeyRight}, "P:AlaGl|"},
        CasTouches{"bas_garde_la_colonne",
                   "ACGTAC|GT / ACGTACGTAC",
                   {vbKeyDown},
                   "ACGTACGT / ACGTAC|GTAC"},
        CasTouches{"bas_vers_ligne_courte", "ACGTAC|GT / AC", {vbKeyDown}, "ACGTACGT / AC|"},
        CasTouches{"haut_replie_la_selection", "ACGTAC / AC[GT|]", {vbKeyUp}, "ACGT|AC / ACGT"},
        CasTouches{"maj_bas_ne_selectionne_pas", "AC|GT / ACGT", {Maj(vbKeyDown)}, "ACGT / AC|GT"},
        CasTouches{"haut_sur_la_premiere", "AC|GT / ACGT", {vbKeyUp}, "AC|GT / ACGT"},
        CasTouches{"lettres_protegees", "T:ab|c", {'X', vbKeyBack}, "T:ab|c"}),
    [](const auto& i) { return std::string(i.param.nom); });

// Ctrl with an arrow moves the pointed line itself, provided that it is selected and has a
// neighbour on that side; otherwise the order is unchanged. A plain arrow moves just the pointer.
INSTANTIATE_TEST_SUITE_P(
    ModeLigne, Touches,
    testing::Values(
        CasTouches{
            "bas_bas_haut", ">AC / GG / TT", {vbKeyDown, vbKeyDown, vbKeyUp}, "AC / >GG / TT"},
        CasTouches{"fin_puis_debut", ">AC / GG / TT", {vbKeyEnd}, "AC / GG / >TT"},
        CasTouches{"debut", "AC / GG / >TT", {vbKeyHome}, ">AC / GG / TT"},
        CasTouches{"entree_selectionne", ">AC / GG", {vbKeyReturn}, ">*AC / GG"},
        CasTouches{"espace_deselectionne", "AC / >*GG", {vbKeySpace}, "AC / >GG"},
        CasTouches{"ctrl_haut", "AC / >*GG / TT", {Ctrl(vbKeyUp)}, ">*GG / AC / TT"},
        CasTouches{"ctrl_bas", ">*AC / GG", {Ctrl(vbKeyDown)}, "GG / >*AC"},
        CasTouches{"ctrl_haut_non_selectionnee", "AC / >GG", {Ctrl(vbKeyUp)}, "AC / >GG"},
        CasTouches{"ctrl_haut_premiere", ">*AC / GG", {Ctrl(vbKeyUp)}, ">*AC / GG"},
        CasTouches{"ctrl_bas_derniere", "AC / >*GG", {Ctrl(vbKeyDown)}, "AC / >*GG"},
        CasTouches{"maj_ne_fait_rien", ">AC / GG", {Maj(vbKeyDown)}, ">AC / GG"}),
    [](const auto& i) { return std::string(i.param.nom); });

// rang is the row on screen and x the distance in twips from the left of that row, shift columns
// included.
struct CasAppui {
    const char* nom;
    const char* avant;
    int rang;
    double x;
    int shift;
    const char* apres;
};

class Appui : public testing::TestWithParam<CasAppui> {};

// 120 twips per column; a press left of 55 % of a cell goes before its character.
TEST_P(Appui, PlaceLeCurseurSurLaLignePressee)
{
    const CasAppui& c = GetParam();
    BancEssai b;
    FenetreEssai& f = b.Ouvre(c.avant);
    f.Ligne(c.rang).UserMouseDown(vbLeftButton, c.shift, c.x, 0);
    f.Ligne(c.rang).UserMouseUp(vbLeftButton, c.shift, c.x, 0);
    EXPECT_EQ(Rangees(f), c.apres);
    // Wherever the press falls, the window ends in text mode with the focus on FocTxt, ready for
    // the keyboard.
    EXPECT_EQ(f.ModeSaisie, 1);
    EXPECT_TRUE(f.FocTxt.HasFocus());
}

// The 55 % limit is tested from both sides: 185 is 65 twips into the second cell, so the cursor
// goes before its character; 186 is 66 twips in, exactly 55 %, and it goes after. In a protein the
// position then snaps to the nearest residue start: column 3 gives 4, column 5 also gives 4,
// column 6 gives 7.
INSTANTIATE_TEST_SUITE_P(
    Souris, Appui,
    testing::Values(
        CasAppui{"dans_les_blancs_du_decalage", "...ACGT / GG", 0, 120, 0, "...|ACGT / GG"},
        CasAppui{"apres_la_fin", "ACGT / GG", 0, 1200, 0, "ACGT| / GG"},
        CasAppui{"gauche_de_la_cellule", "ACGT", 0, 185, 0, "A|CGT"},
        CasAppui{"droite_de_la_cellule", "ACGT", 0, 186, 0, "AC|GT"},
        CasAppui{"proteine_2_donne_1", "P:AlaGly", 0, 120, 0, "P:|AlaGly"},
        CasAppui{"proteine_3_donne_4", "P:AlaGly", 0, 240, 0, "P:Ala|Gly"},
        CasAppui{"proteine_5_donne_4", "P:AlaGly", 0, 480, 0, "P:Ala|Gly"},
        CasAppui{"proteine_6_donne_7", "P:AlaGly", 0, 600, 0, "P:AlaGly|"},
        CasAppui{"proteine_courte_jamais_apres_la_fin", "P:AlaGl", 0, 1200, 0, "P:AlaGl|"},
        CasAppui{"maj_sur_la_ligne_pointee_etend", "AC|GT / TT", 0, 480, vbShiftMask,
                 "AC[GT|] / TT"},
        CasAppui{"maj_sur_une_autre_ligne_recommence", "AC|GT / TTTT", 1, 120, vbShiftMask,
                 "ACGT / T|TTT"}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(Glisser, DefileJusquALaFinDeLaLigneEtRevientJusquASonDebut)
{
    BancEssai b;
    // The cursor set by the notation serves as the anchor of the drag, so the first move can
    // extend the selection without another press.
    FenetreEssai& f = b.Ouvre("|" + std::string(50, 'A'), LargeurPour(6));
    forms::Label& rangee = f.Ligne(0);
    rangee.UserMouseMove(vbLeftButton, 0, 3 * 120, 0);
    EXPECT_EQ(Rangees(f), "[AAA|]" + std::string(47, 'A'));
    // Beyond the right edge the pointer no longer has to move: a 50 ms timer scrolls one column
    // per tick and extends the selection with it.
    rangee.UserMouseMove(vbLeftButton, 0, f.LargeurTexte + 300, 0);
    b.services.clock.Advance(50);
    EXPECT_EQ(f.PremiereCol, 2); // one column per tick
    // A hundred ticks are more than the 43 needed to go from column 2 to 45, which shows that the
    // scrolling stops by itself at the end of the line.
    b.services.clock.Advance(50 * 100);
    EXPECT_EQ(f.PremiereCol, 45); // the end of the line is the last column shown
    EXPECT_EQ(Rangees(f), "[" + std::string(50, 'A') + "|]");
    rangee.UserMouseMove(vbLeftButton, 0, -200, 0);
    b.services.clock.Advance(50 * 100);
    EXPECT_EQ(f.PremiereCol, 1);
    // Back at column 1 the cursor meets its anchor again, so nothing remains selected.
    EXPECT_EQ(Rangees(f), "|" + std::string(50, 'A'));
    rangee.UserMouseUp(vbLeftButton, 0, -200, 0);
    EXPECT_FALSE(f.MinutScroll.Enabled());
    EXPECT_EQ(f.AscHor.Value(), -32768);
}

TEST(ModeLigne, LeCompteDesSelectionsSuitEntreeEspaceEtLesBoites)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre(">AC / GG / TT");
    b.Touches({vbKeyReturn});
    EXPECT_EQ(f.NbSel.Caption(), "Sélection : 1/3 lignes");
    EXPECT_TRUE(f.Monte.Enabled());
    b.Touches({vbKeyDown, vbKeySpace});
    EXPECT_EQ(b.partage.NbSelEditeur, 2);
    // A selected line is also shown by the background of its name box, taken from the shared
    // selection colours.
    EXPECT_EQ(f.NomLigne(1).BackColor(), b.partage.CouleurSelection[0]);
    // A press toggles the box once; the click of its release does not toggle it back.
    f.ChoiLigne(2).UserMouseDown(vbLeftButton, 0, 0, 0);
    f.ChoiLigne(2).UserMouseUp(vbLeftButton, 0, 0, 0);
    f.ChoiLigne(2).UserClick();
    EXPECT_EQ(Rangees(f), "*AC / *GG / >*TT");
    EXPECT_EQ(f.NbSel.Caption(), "Sélection : 3/3 lignes");
    EXPECT_EQ(f.ChoiLigne(2).Value(), 1);
    EXPECT_EQ(f.ChoiLigne(2).Picture(), f.Puce.Picture());
    EXPECT_TRUE(f.ChoiLigne(1).Picture().Vide());
    b.Touches({vbKeySpace});
    EXPECT_EQ(f.NbSel.Caption(), "Sélection : 2/3 lignes");
    EXPECT_FALSE(f.Descend.Enabled());
    // Selecting a line does not count as changing it.
    EXPECT_EQ(b.partage.SeqEditeur[0].Modifie, Faux);
}

TEST(ModeLigne, LesFlechesDeplacentEtLaVueSuitAuBord)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre("AC / >GG / TT / CC", 7590, HauteurPour(2));
    ASSERT_EQ(b.partage.LignesEditeur, 1);
    // An arrow button works when the pointed line is selected and can move that way; GG is pointed
    // but not yet selected.
    EXPECT_FALSE(f.Descend.Enabled());
    b.Touches({vbKeySpace});
    EXPECT_TRUE(f.Descend.Enabled());
    // The move is made once for the whole gesture: the button shows as pressed until the release,
    // and the click that follows must not move the line a second time.
    f.Descend.UserMouseDown(vbLeftButton, 0, 0, 0);
    EXPECT_EQ(f.Descend.Value(), 1);
    f.Descend.UserMouseUp(vbLeftButton, 0, 0, 0);
    f.Descend.UserClick();
    EXPECT_EQ(f.Descend.Value(), 0);
    EXPECT_EQ(Rangees(f), "AC / TT / >*GG / CC");
    EXPECT_EQ(f.PremiereLigne, 1); // the moved line passed the last row: one line down
    EXPECT_EQ(f.RangPointe, 1);
    EXPECT_EQ(f.Ligne(1).Caption(), "GG");
    // The first key takes GG to the last place; the second finds no line below and changes
    // nothing.
    b.Touches({Ctrl(vbKeyDown), Ctrl(vbKeyDown)});
    EXPECT_EQ(Rangees(f), "AC / TT / CC / >*GG");
    f.Monte.UserMouseDown(vbLeftButton, 0, 0, 0);
    f.Monte.UserMouseUp(vbLeftButton, 0, 0, 0);
    EXPECT_EQ(Rangees(f), "AC / TT / >*GG / CC");
    EXPECT_EQ(f.PremiereLigne, 2);
    EXPECT_EQ(f.RangPointe, 0);
    EXPECT_EQ(b.partage.SeqEditeur[2].Modifie, Faux);
}

// Text mode points another line without redrawing the arrows: a press on them then moves only
// a selected line.
TEST(ModeLigne, LesFlechesNeDeplacentQueLaLigneSelectionnee)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre("AC / >GG / TT / CC");
    b.Touches({vbKeySpace});
    ASSERT_TRUE(f.Monte.Enabled());
    f.Ligne(2).UserMouseDown(vbLeftButton, 0, 0, 0);
    f.Ligne(2).UserMouseUp(vbLeftButton, 0, 0, 0);
    // The pointed line TT is not selected, so a press moves nothing, not even the selected GG. It
    // does return the window to line mode and redraws both arrows as disabled; the second pass
    // starts from that state.
    for (CheckBox* fleche : {&f.Monte, &f.Descend}) {
        fleche->UserMouseDown(vbLeftButton, 0, 0, 0);
        fleche->UserMouseUp(vbLeftButton, 0, 0, 0);
        EXPECT_EQ(Rangees(f), "AC / *GG / >TT / CC") << fleche->Name();
        EXPECT_FALSE(f.Monte.Enabled());
        EXPECT_FALSE(f.Descend.Enabled());
    }
}

TEST(Defilement, LaLignePointeeResteEtPeutSortirDeLaVue)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre(">AC / GG / TT / CC", 7590, HauteurPour(2));
    f.AscVer.UserChange(2);
    // The row is the pointed line minus the first visible one, 0 - 2; a negative value means that
    // the line is above the view, and no visible box carries the bullet.
    EXPECT_EQ(f.RangPointe, -2);
    EXPECT_EQ(f.Ligne(0).Caption(), "TT");
    EXPECT_TRUE(f.ChoiLigne(0).Picture().Vide());
    b.Touches({vbKeyDown}); // the pointed line comes back into view first
    EXPECT_EQ(f.PremiereLigne, 0);
    EXPECT_EQ(Rangees(f), "AC / >GG / TT / CC");
    EXPECT_EQ(f.ChoiLigne(1).Picture(), f.Puce.Picture());
}

// saisie is typed character by character into the shift box of the second line, which starts at 3;
// refuse tells whether the window must answer with its error message.
struct CasDecalage {
    const char* nom;
    const char* saisie;
    const char* apres;
    bool refuse;
};

class Decalage : public testing::TestWithParam<CasDecalage> {};

// Characters are filtered as they are typed and the number is checked on Return. "x4" loses its x
// and gives 4; "0000012" stops after six characters, "000001", and gives 1; "1-2" passes the
// typing but is refused on Return.
TEST_P(Decalage, LaBoiteDonneLeDecalageOuLeRefuse)
{
    const CasDecalage& c = GetParam();
    BancEssai b;
    FenetreEssai& f = b.Ouvre("AC / ...GG / TT");
    b.env.UserFocus(f.Decal(1));
    EXPECT_EQ(f.ModeSaisie, 2);
    // Taking the focus selects the whole content, here the single digit 3, so one Backspace
    // empties the box.
    EXPECT_EQ(f.Decal(1).SelLength(), 1);
    f.Decal(1).UserType(vbKeyBack);
    for (const char* ch = c.saisie; *ch; ++ch)
        f.Decal(1).UserType(static_cast<unsigned char>(*ch));
    // The expected message is declared before Return is typed, because it appears while that key
    // is being handled.
    if (c.refuse)
        b.services.ui.ExpectTitled(platform::vbOK, "Décalage", "Valeur incorrecte !");
    f.Decal(1).UserType(vbKeyReturn);
    EXPECT_TRUE(f.FocTxt.HasFocus());
    EXPECT_EQ(Rangees(f), c.apres);
    if (c.refuse) {
        ASSERT_NE(b.services.ui.LastMessage(), nullptr);
        EXPECT_EQ(b.services.ui.LastMessage()->Prompt, "Valeur incorrecte !");
        EXPECT_EQ(b.services.ui.LastMessage()->Icon, platform::vbExclamation);
    }
    // The box is rewritten from the stored shift, also after a refusal, so the wrong entry does
    // not stay on screen.
    EXPECT_EQ(f.Decal(1).Text(), std::to_string(b.partage.SeqEditeur[1].Dec));
    EXPECT_EQ(b.partage.SeqEditeur[1].Modifie, Faux);
}

// "-5" puts the line 5 columns left of the others: the smallest shift comes back to 0.
INSTANTIATE_TEST_SUITE_P(
    Boites, Decalage,
    testing::Values(CasDecalage{"moins_cinq", "-5", ".....AC / |GG / .....TT", false},
                    CasDecalage{"vide_donne_zero", "", "AC / |GG / TT", false},
                    CasDecalage{"six_caracteres_au_plus", "0000012", "AC / .|GG / TT", false},
                    CasDecalage{"plus_seul", "+", "AC / ...|GG / TT", true},
                    CasDecalage{"moins_entre_les_chiffres", "1-2", "AC / ...|GG / TT", true},
                    CasDecalage{"lettres_refusees", "x4", "AC / ....|GG / TT", false}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(Boites, LeSpinDecaleDUneColonneEtLeCurseurResteSurSonCaractere)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre("AC|GT / TT");
    // The cursor belongs to a character: before the third one, with a shift of 1, it lies three
    // columns from the origin. Two steps down then lead to 0 and to -1, which becomes 0 for this
    // line and 1 for the other.
    f.Spin(0).UserUp();
    EXPECT_EQ(Rangees(f), ".AC|GT / TT");
    EXPECT_EQ(f.Decal(0).Text(), "1");
    EXPECT_EQ(f.Curs.Left(), f.OrigineX + 3 * 120);
    f.Spin(0).UserDown();
    f.Spin(0).UserDown();
    EXPECT_EQ(Rangees(f), "AC|GT / .TT");
    EXPECT_EQ(f.Decal(1).Text(), "1");
    EXPECT_EQ(f.Curs.Left(), f.OrigineX + 2 * 120);
    b.Touches({vbKeyRight});
    EXPECT_EQ(Rangees(f), "ACG|T / .TT");
}

TEST(Boites, UnNomAVingtCinqCaracteresAuPlusEtSansCommandes)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre("AC / GG");
    b.env.UserFocus(f.NomLigne(1));
    EXPECT_TRUE(f.FocSeq.HasFocus()); // names cannot be edited while protected
    EXPECT_EQ(f.ModeSaisie, 0);
    f.FindMenu("MnuProteger")->SetChecked(false);
    b.env.UserFocus(f.NomLigne(1));
    ASSERT_EQ(f.ModeSaisie, 2);
    TextBox& nom = f.NomLigne(1);
    // Places the insertion point after "L1"; the control codes and the 0x81 byte typed next must
    // leave the name as it was.
    nom.UserSelect(2, 0);
    for (int k : {3, 22, 24, 10, 4, 9, 127, 0x81})
        nom.UserType(k);
    EXPECT_EQ(nom.Text(), "L1");
    EXPECT_EQ(b.partage.SeqEditeur[1].Modifie, Faux);
    for (int i = 0; i < 30; ++i)
        nom.UserType('a' + i % 26);
    // Thirty letters are typed after the two existing characters; 23 fit and the rest are dropped.
    EXPECT_EQ(nom.Text().size(), 25u);
    nom.UserSelect(0, 2);
    // Replaces the selected "L1", which also makes room under the limit of 25. The cast keeps an
    // accented byte from becoming a negative key code.
    nom.UserType(static_cast<unsigned char>('É'));
    EXPECT_EQ(nom.Text().substr(0, 2), "Éa");
    EXPECT_EQ(nom.ForeColor(), b.partage.CouleurModifie[0]);
    nom.UserType(vbKeyReturn);
    EXPECT_TRUE(f.FocSeq.HasFocus());
    EXPECT_EQ(b.partage.SeqEditeur[1].Titre, nom.Text());
    EXPECT_EQ(b.partage.SeqEditeur[1].Modifie, Vrai);
}

TEST(Frappe, SeulsLesCaracteresImprimablesEntrentDansUneLigneDeTexte)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre("T:ab|c / ACGT");
    f.FindMenu("MnuProteger")->SetChecked(false);
    // Non-printing codes are ignored and must not mark the line as modified, unlike the two
    // characters that follow.
    for (int k : {4, 9, 27, 127, 0x81, 0x9D})
        f.FocTxt.UserType(k);
    EXPECT_EQ(Rangees(f), "T:ab|c / ACGT");
    EXPECT_EQ(b.partage.SeqEditeur[0].Modifie, Faux);
    f.FocTxt.UserType('X');
    f.FocTxt.UserType(static_cast<unsigned char>('é'));
    EXPECT_EQ(Rangees(f), "T:abXé|c / ACGT");
    EXPECT_EQ(b.partage.SeqEditeur[0].Modifie, Vrai);
    EXPECT_EQ(f.NomLigne(0).ForeColor(), b.partage.CouleurModifie[0]);
    // FocTxt merely receives the keys: the character goes into the line and the box is empty again
    // for the next one.
    EXPECT_EQ(f.FocTxt.Text(), "");
    f.Ligne(1).UserMouseDown(vbLeftButton, 0, 0, 0);
    f.FocTxt.UserType('A'); // sequence lines take no typed text
    EXPECT_EQ(Rangees(f), "T:abXéc / |ACGT");
}

TEST(Recherche, F3SelectionneLaSuivanteEtRepartDuDebut)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre("|GAATTCGAATTC");
    b.Touches({vbKeyF3});
    EXPECT_EQ(Rangees(f), "|GAATTCGAATTC"); // nothing searched yet
    // Written in lower case to show that the search ignores case. It starts after the cursor, so
    // the occurrence at position 1 is skipped for the one at 7; the next F3 finds nothing further
    // on and wraps to the start.
    f.TexteCherche = "gaa";
    b.Touches({vbKeyF3});
    EXPECT_EQ(Rangees(f), "GAATTC[GAA|]TTC");
    b.Touches({vbKeyF3});
    EXPECT_EQ(Rangees(f), "[GAA|]TTCGAATTC");
    b.Touches({Maj(vbKeyRight)}); // the screen column is the cursor's
    EXPECT_EQ(Rangees(f), "[GAAT|]TCGAATTC");
}

} // namespace
