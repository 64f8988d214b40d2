// The grouped window on a small window of its own, over the conversion window's arrays. In the
// notation the "T:" lines are the headers: each other line belongs to the header above it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "seqwin/FenetreTraitement.h"
#include "tests/seqwin/BancSeq.h"

using namespace banc;
using namespace forms;

namespace {

// The smallest concrete grouped window: it hands the base class the conversion window's arrays and
// menus, and adds only the rule for lines drawn three columns to a unit.
class Groupes : public FenetreTraitement {
public:
    explicit Groupes(Contexte& ctx)
        : FenetreTraitement(ctx, "Convert", "Conversion", "Convert",
                            TableauDe(ctx.partage, TagFenetre::Convert), PresetMenus("Convert"))
    {
    }

protected:
    bool TroisColonnes(const SequenceRec& l) const override
    {
        // Besides proteins, types below -1 count in threes; -1 itself does not. The peptide case
        // of the Saisie tests relies on this for its cursor step.
        return l.Type == TypeProt || l.Type < -1;
    }
};

// Builds the block table that goes with a notation: for each line, the index of the header it
// belongs to, a header giving its own index. "T:a / AC / GG / T:b / TT" yields 0, 0, 0, 3, 3.
// Lines placed before any header get 0.
std::vector<int16_t> BlocsDe(const std::string& notation)
{
    std::vector<int16_t> blocs;
    int16_t entete = 0;
    for (const std::string& s : Decoupe(notation)) {
        LigneNotee l = LitLigne(s);
        // The size before the push is the index this line is about to take, so the header has to
        // be noted before its own entry is added.
        if (l.rec.Type == TypeTexte)
            entete = int16_t(blocs.size());
        blocs.push_back(entete);
    }
    return blocs;
}

struct BancGroupes : BancSeq {
    // Set by Ouvre and not owned here: the window belongs to the window registry, so the pointer
    // is good only while "Convert" stays loaded.
    Groupes* f = nullptr;

    BancGroupes()
    {
        fenetres.Enregistre("Convert", [this] { return std::make_unique<Groupes>(ctx); });
    }

    // Opens the window on the notated lines. The lines and BlocConvert are filled from the same
    // notation, so that their indexes run parallel, and this is done before the window is shown;
    // the cursor and selection are placed last, on the visible window.
    Groupes& Ouvre(const std::string& notation, double largeur = 7590, double hauteur = 4000)
    {
        f = fenetres.Objet<Groupes>("Convert");
        auto lignes = Remplit(f->Tableau(), notation);
        partage.BlocConvert = BlocsDe(notation);
        f->Move(0, 0, largeur, hauteur);
        fenetres.Montrer("Convert");
        PlaceCurseur(*f, lignes);
        return *f;
    }

    // Plays the whole event sequence of a real click on the tick box. The argument is a row on the
    // screen, counted from 0, which equals the line index as long as the view starts at the first
    // line.
    void Coche(int rang)
    {
        f->ChoiLigne(rang).UserMouseDown(vbLeftButton, 0, 0, 0);
        f->ChoiLigne(rang).UserMouseUp(vbLeftButton, 0, 0, 0);
        f->ChoiLigne(rang).UserClick();
    }
};

TEST(Groupes, CocherUneLigneCocheToutSonBloc)
{
    BancGroupes b;
    Groupes& f = b.Ouvre(">T:a / AC / GG / T:b / T:c / TT");
    b.Coche(1);
    EXPECT_EQ(Rangees(f), "*T:a / >*AC / *GG / T:b / T:c / TT");
    EXPECT_EQ(f.NbSel.Caption(), "Sélection : 3/6 lignes");
    for (int r : {0, 2}) {
        EXPECT_EQ(f.ChoiLigne(r).Value(), 1) << r;
        EXPECT_EQ(f.NomLigne(r).BackColor(), b.partage.CouleurSelection[0]) << r;
    }
    // The pointed line is AC, which may move; the arrows go grey once a header is pointed.
    EXPECT_TRUE(f.Descend.Enabled());
    // A block of its header alone moves the count by one; a header never moves.
    b.Coche(3);
    EXPECT_EQ(b.partage.NbSelConvert, 4);
    EXPECT_FALSE(f.Monte.Enabled());
    EXPECT_FALSE(f.Descend.Enabled());
    // Row 2 is already marked, so this click unmarks its whole block: 4 minus 3 leaves the lone
    // header T:b. The click also brings the pointer to that row.
    b.Coche(2);
    EXPECT_EQ(Rangees(f), "T:a / AC / >GG / *T:b / T:c / TT");
    EXPECT_EQ(f.NbSel.Caption(), "Sélection : 1/6 lignes");
    EXPECT_EQ(f.ChoiLigne(0).Value(), 0);
    // Index 0 of the colour pair is for marked lines and index 1 for the others.
    EXPECT_EQ(f.NomLigne(1).BackColor(), b.partage.CouleurSelection[1]);
}

enum class Commande { CtrlHaut, CtrlBas, Monte, Descend };

// One move: the lines before, the command, and the lines expected after it. The stars in the
// expected text come from the tick the test makes first, which marks the pointed line's whole
// block.
struct CasDeplacement {
    const char* nom;
    const char* avant;
    Commande commande;
    const char* apres;
};

class Deplacement : public testing::TestWithParam<CasDeplacement> {};

TEST_P(Deplacement, NeQuitteJamaisSonBloc)
{
    const CasDeplacement& c = GetParam();
    BancGroupes b;
    Groupes& f = b.Ouvre(c.avant);
    // A copy taken before the move. Lines change places only within their block and the header
    // keeps its index, so the table must come out identical.
    const std::vector<int16_t> blocs = b.partage.BlocConvert;
    b.Coche(f.RangPointe);
    // A line is a header exactly when its block entry is its own index.
    const bool entete = b.partage.BlocConvert[size_t(f.LignePointee)] == f.LignePointee;
    EXPECT_EQ(f.Monte.Enabled(), !entete);
    EXPECT_EQ(f.Descend.Enabled(), !entete);
    switch (c.commande) {
    case Commande::CtrlHaut:
    case Commande::CtrlBas:
        Frappe(b.env, Ctrl(c.commande == Commande::CtrlHaut ? vbKeyUp : vbKeyDown));
        break;
    case Commande::Monte:
    case Commande::Descend: {
        CheckBox& fleche = c.commande == Commande::Monte ? f.Monte : f.Descend;
        // Press and release alone, with no click event: the arrow has to act on the mouse events
        // themselves.
        fleche.UserMouseDown(vbLeftButton, 0, 0, 0);
        fleche.UserMouseUp(vbLeftButton, 0, 0, 0);
        break;
    }
    }
    EXPECT_EQ(Rangees(f), c.apres);
    EXPECT_EQ(b.partage.BlocConvert, blocs);
}

// Inside a block the pointed line swaps with its neighbour: AC and GG change places under T:a. At
// the edges nothing moves: a line directly under its header cannot go up, the last line cannot go
// down past the next header, and a header stays put in both directions. The pointer follows the
// line that moved.
INSTANTIATE_TEST_SUITE_P(
    Groupes, Deplacement,
    testing::Values(CasDeplacement{"ctrl_bas_dans_le_bloc", "T:a / >AC / GG / T:b / TT",
                                   Commande::CtrlBas, "*T:a / *GG / >*AC / T:b / TT"},
                    CasDeplacement{"ctrl_bas_vers_l_en_tete", "T:a / AC / >GG / T:b / TT",
                                   Commande::CtrlBas, "*T:a / *AC / >*GG / T:b / TT"},
                    CasDeplacement{"ctrl_haut_vers_l_en_tete", "T:a / >AC / GG", Commande::CtrlHaut,
                                   "*T:a / >*AC / *GG"},
                    CasDeplacement{"ctrl_haut_sur_un_en_tete", "T:a / AC / >T:b / GG",
                                   Commande::CtrlHaut, "T:a / AC / >*T:b / *GG"},
                    CasDeplacement{"ctrl_bas_sur_un_en_tete", ">T:a / AC / GG", Commande::CtrlBas,
                                   ">*T:a / *AC / *GG"},
                    CasDeplacement{"monte_dans_le_bloc", "T:a / AC / >GG", Commande::Monte,
                                   "*T:a / >*GG / *AC"},
                    CasDeplacement{"monte_apres_l_en_tete", "T:a / AC / T:b / >GG / TT",
                                   Commande::Monte, "T:a / AC / *T:b / >*GG / *TT"},
                    CasDeplacement{"descend_en_fin_de_bloc", "T:a / AC / >GG / T:b",
                                   Commande::Descend, "*T:a / *AC / >*GG / T:b"}),
    [](const auto& i) { return std::string(i.param.nom); });

// One removal: the lines before, the lines left, and the block table renumbered for them. The
// table's size also serves as the line total in the expected caption.
struct CasRetrait {
    const char* nom;
    const char* avant;
    const char* apres;
    std::vector<int16_t> blocs;
};

class Retrait : public testing::TestWithParam<CasRetrait> {};

// Marked lines are removed after the question is accepted. The block table must then be
// recomputed, since its entries are line indexes and shift with each line taken out above them.
TEST_P(Retrait, GardeLesBlocsEntiers)
{
    const CasRetrait& c = GetParam();
    BancGroupes b;
    Groupes& f = b.Ouvre(c.avant);
    b.ui.ExpectTitled(platform::vbOK, "Effacer",
                      "Effacer les traitements sélectionnés dans \"Conversion\" ?");
    f.MnuEffacer_Click();
    b.ui.VerifyDone();
    EXPECT_EQ(Rangees(f), c.apres);
    EXPECT_EQ(b.partage.BlocConvert, c.blocs);
    EXPECT_EQ(b.partage.NbSelConvert, 0);
    EXPECT_EQ(f.NbSel.Caption(), "Sélection : 0/" + std::to_string(c.blocs.size()) + " lignes");
}

INSTANTIATE_TEST_SUITE_P(
    Groupes, Retrait,
    testing::Values(CasRetrait{"deux_blocs_sur_trois",
                               "*T:a / *AC / *GG / >T:b / TT / CC / *T:c / *AA / *TT",
                               "T:b / TT / >CC",
                               {0, 0, 0}},
                    CasRetrait{"en_tete_seul_retire",
                               ">*T:a / AC / GG / T:b / TT",
                               ">AC / GG / T:b / TT",
                               {0, 0, 2, 2}},
                    CasRetrait{
                        "la_pointee_passe_la_fin", "T:a / AC / *T:b / >*TT", "T:a / >AC", {0, 0}}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(Groupes, ToutRetirerFermeLaFenetreEtAnnulerNeChangeRien)
{
    BancGroupes b;
    Groupes& f = b.Ouvre("*T:a / >*AC / *T:b");
    // Cancelling must leave the marks, the pointer and its bullet picture as they were.
    b.ui.Expect(platform::vbCancel, "Effacer les traitements");
    f.MnuEffacer_Click();
    EXPECT_EQ(Rangees(f), "*T:a / >*AC / *T:b");
    EXPECT_EQ(f.ChoiLigne(1).Picture(), f.Puce.Picture());
    b.ui.Expect(platform::vbOK, "Effacer les traitements");
    f.MnuEffacer_Click();
    b.ui.VerifyDone();
    // The window is unloaded by now, so the checks go through the shared state and no longer
    // through f.
    EXPECT_FALSE(b.partage.ConvertOuvert);
    EXPECT_FALSE(b.fenetres.EstCharge("Convert"));
    // NbSeqConvert holds the index of the last line, so -1 means an empty table. BlocConvert
    // nevertheless keeps one zero entry.
    EXPECT_EQ(b.partage.NbSeqConvert, -1);
    EXPECT_EQ(b.partage.BlocConvert, std::vector<int16_t>{0});
}

// One typing case. The keys in touches are sent first, through the environment; the characters in
// tape follow as key presses given directly to the text field.
struct CasSaisie {
    const char* nom;
    const char* avant;
    std::vector<Touche> touches;
    std::string tape;
    bool protege;
    const char* apres;
};

class Saisie : public testing::TestWithParam<CasSaisie> {};

TEST_P(Saisie, SeulementSurLesEnTetesEtSansMarquer)
{
    const CasSaisie& c = GetParam();
    BancGroupes b;
    Groupes& f = b.Ouvre(c.avant);
    if (c.protege)
        f.MnuProteger_Click();
    for (Touche t : c.touches)
        Frappe(b.env, t);
    for (char ch : c.tape) {
        int k = ch;
        f.FocTxt.UserKeyPress(k);
    }
    EXPECT_EQ(Rangees(f), c.apres);
    // The bound is inclusive because NbSeqConvert is a last index, not a count.
    for (int32_t i = 0; i <= b.partage.NbSeqConvert; ++i)
        EXPECT_EQ(b.partage.SeqConvert[size_t(i)].Modifie, Faux) << i;
}

// Header text is edited at the cursor with its case kept. For "ab|cd", Backspace gives "a|cd" and
// Delete then gives "a|d". Backspace at the start and Delete at the end do nothing, so
// neighbouring lines are not joined. Result lines and a protected window ignore the keys. On the
// peptide, Left jumps from after column 6 to after column 3, one whole residue.
INSTANTIATE_TEST_SUITE_P(
    Groupes, Saisie,
    testing::Values(
        CasSaisie{"frappe_sur_l_en_tete", "T:ab|c / AC", {}, "Zy", false, "T:abZy|c / AC"},
        CasSaisie{"retour_arriere_et_suppr",
                  "T:ab|cd / AC",
                  {vbKeyBack, vbKeyDelete},
                  "",
                  false,
                  "T:a|d / AC"},
        CasSaisie{"retour_arriere_au_debut", "T:|ab / AC", {vbKeyBack}, "", false, "T:|ab / AC"},
        CasSaisie{"suppr_en_fin", "T:ab| / AC", {vbKeyDelete}, "", false, "T:ab| / AC"},
        CasSaisie{"rien_sur_une_ligne_resultat",
                  "T:abc / AC|GT",
                  {'X', vbKeyBack, vbKeyDelete},
                  "z",
                  false,
                  "T:abc / AC|GT"},
        CasSaisie{"protege", "T:ab|c / AC", {vbKeyBack, vbKeyDelete}, "z", true, "T:ab|c / AC"},
        CasSaisie{"gauche_par_trois_sur_un_peptide",
                  "T:a / P:AlaGly|Ser",
                  {vbKeyLeft},
                  "",
                  false,
                  "T:a / P:Ala|GlySer"}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(Groupes, ProtegerNeBasculeQueLaCoche)
{
    BancGroupes b;
    Groupes& f = b.Ouvre("T:ab|c / AC");
    const std::string legende = f.FindMenu("MnuProteger")->Caption();
    const double haut = f.Ligne(0).Top();
    f.MnuProteger_Click();
    EXPECT_TRUE(f.Protege());
    // Neither the menu caption nor the position of the lines may change with the protection;
    // Protege() alone tells the two states apart.
    EXPECT_EQ(f.FindMenu("MnuProteger")->Caption(), legende);
    EXPECT_EQ(f.Ligne(0).Top(), haut);
    f.NomLigne(1).SetFocus();
    // Under protection a name cannot hold the focus: it is sent on to the sequence field.
    EXPECT_EQ(b.env.FocusedControl(), &f.FocSeq);
    f.MnuProteger_Click();
    EXPECT_FALSE(f.Protege());
}

TEST(Groupes, UnNomChangeSansMarquerLaLigne)
{
    BancGroupes b;
    Groupes& f = b.Ouvre(">T:a / AC");
    f.NomLigne(1).SetFocus();
    int k = 'x';
    f.NomLigne(1).UserKeyPress(k);
    f.NomLigne(1).SetText("Neuf");
    // Moving the focus away ends the edit of the name; the record's title is checked only after
    // that.
    f.FocSeq.SetFocus();
    EXPECT_EQ(b.partage.SeqConvert[1].Titre, "Neuf");
    EXPECT_EQ(b.partage.SeqConvert[1].Modifie, Faux);
    EXPECT_EQ(f.NomLigne(1).ForeColor(), b.partage.CouleurModifie[1]);
}

TEST(Groupes, CollerDansUnEnTete)
{
    BancGroupes b;
    Groupes& f = b.Ouvre("T:ab|c / AC");
    // The space also ends the \x08 escape, which would otherwise run on into any hexadecimal
    // digits that followed. The window takes this content for a DNA sequence and refuses it in a
    // header.
    b.services.clipboard.SetText("\x08 1ACGT");
    b.ui.ExpectTitled(platform::vbOK, "Coller",
                      "Impossible de coller la séquence d'ADN du Presse-Papier dans ce texte !");
    f.MnuColler_Click();
    b.ui.VerifyDone();
    EXPECT_EQ(b.ui.Messages().back().Icon, platform::vbExclamation);
    EXPECT_EQ(Rangees(f), "T:ab|c / AC");
    // Plain text is accepted and goes in at the cursor, which ends up after it; as with typing,
    // the line is not marked as modified.
    b.services.clipboard.SetText("xy");
    f.MnuColler_Click();
    EXPECT_EQ(Rangees(f), "T:abxy|c / AC");
    EXPECT_EQ(b.partage.SeqConvert[0].Modifie, Faux);
}

TEST(Groupes, EditionSurUnEnTeteOuUneLigneResultat)
{
    BancGroupes b;
    Groupes& f = b.Ouvre("T:abc / A[CG|]T");
    b.services.clipboard.SetText("xy");
    // The menu items are enabled or greyed when the Edit menu opens, so this call has to be
    // repeated after each change of selection.
    f.MnuEdition_Click();
    EXPECT_TRUE(f.FindMenu("MnuCopier")->Enabled());
    for (const char* nom : {"MnuCouper", "MnuEffacer", "MnuColler"})
        EXPECT_FALSE(f.FindMenu(nom)->Enabled()) << nom;
    // Moves the selection to the header without refilling the table.
    PlaceCurseur(f, {LitLigne("T:a[bc|]"), LitLigne("ACGT")});
    f.MnuEdition_Click();
    for (const char* nom : {"MnuCopier", "MnuCouper", "MnuEffacer", "MnuColler"})
        EXPECT_TRUE(f.FindMenu(nom)->Enabled()) << nom;
}

TEST(Groupes, LaBoiteDePositionSuitLaRegle)
{
    BancGroupes b;
    Groupes& f = b.Ouvre(std::string(">T:a / ") + std::string(200, 'A'));
    EXPECT_EQ(f.RegleTriplets, 0);
    EXPECT_EQ(f.AscHor.SmallChange(), 1);
    EXPECT_EQ(f.DebAffich.Left(), f.Grad.Left() - f.LargeurCar);
    // The bar starts at -32768 for column 1, so an offset of 30 makes column 31 the first in view.
    // The 200 letters give the line enough length to scroll that far.
    f.AscHor.SetValue(-32768 + 30);
    ASSERT_EQ(f.PremiereCol, 31);
    f.MnuRegle_Click();
    // With the triplet ruler on, the 30 hidden columns count as 10 triplets and the bar steps by
    // 3; with it off, the box shows 30 again.
    EXPECT_EQ(f.DebAffich.Text(), " 10");
    EXPECT_EQ(f.DebAffich.ForeColor(), platform::vbHighlight);
    EXPECT_EQ(f.AscHor.SmallChange(), 3);
    f.MnuRegle_Click();
    EXPECT_EQ(f.DebAffich.Text(), " 30");
    EXPECT_EQ(f.DebAffich.ForeColor(), platform::vbWindowText);
}

TEST(Groupes, SOuvreAvecLaRegleDeLEditeur)
{
    BancGroupes b;
    // A bare form with a ticked MnuRegle is enough of an editor here, since the ruler's starting
    // state is taken from that menu item. It has to be loaded and flagged open before the window
    // under test opens.
    b.fenetres.Enregistre("Editeur", [&b] {
        auto e = std::make_unique<Form>(b.env, "Editeur", FormKind::MdiChild);
        e->AddMenu("MnuOptions", "&Options").Add("MnuRegle", "&Règle").SetChecked(true);
        return e;
    });
    ASSERT_NE(b.fenetres.Charger("Editeur"), nullptr);
    b.partage.EditeurOuvert = true;
    const double hautEditeur = b.partage.HautCurseur;
    Groupes& f = b.Ouvre(">T:a / AC");
    EXPECT_EQ(f.RegleTriplets, 1);
    EXPECT_EQ(f.AscHor.SmallChange(), 3);
    EXPECT_TRUE(f.FindMenu("MnuRegle")->Checked());
    // The window's cursor top is its own: the editor's shared one is left alone.
    EXPECT_EQ(f.HautCurseur, f.Curs.Top());
    EXPECT_EQ(b.partage.HautCurseur, hautEditeur);
}

TEST(Groupes, ActiveNeufTouchesDeLaBarre)
{
    BancGroupes b;
    b.Ouvre(">T:a / AC");
    for (const char* cle : {"ButCloseAll", "ButSave", "ButPrint", "ButCut", "ButCopy", "ButPaste",
                            "ButDel", "ButCurs", "ButInf"})
        EXPECT_TRUE(b.Active(cle)) << cle;
    for (const char* cle : {"ButConv", "ButComp", "ButEnz", "ButDot"})
        EXPECT_FALSE(b.Active(cle)) << cle;
}

} // namespace
