// The enzymes' action driven through its handlers: cells under the mouse and the keys, the map
// and legend of the pointed cell, moves and deletions that keep the three arrays parallel, the
// information window's position, closing.
#include <gtest/gtest.h>

#include <functional>

#include "tests/enzymes/BancEnzymes.h"

#include "core/Positions.h"
#include "enzymes/ActionEnz.h"
#include "platform/forms/Keys.h"
#include "seqwin/Recher.h"

namespace {

using platform::vbCancel;
using platform::vbOK;

std::string Cle(const std::string& cle)
{
    return cle + std::string(50 - cle.size(), ' ');
}

SequenceRec Rangee(const std::string& texte, int16_t type, int32_t dec = 0)
{
    SequenceRec l;
    l.Sequence = texte;
    l.Type = type;
    l.Titre = type == TypeTexte ? "Enzymes (100%)" : "adn";
    l.Modifie = type != TypeTexte ? Vrai : Faux;
    l.Dec = dec;
    return l;
}

SequenceRec Compagnon(const std::string& texte, int32_t dec = 0)
{
    SequenceRec e;
    e.Sequence = texte;
    e.Dec = dec;
    return e;
}

// Two treatments. The first: EcoRI, BamHI, HindIII over a line with 3, 1 and 0 sites and a
// shorter row of one cell (from a file); the second: EcoRI over one line.
const std::string Adn = "GAATTCAAAAGAATTCAAAAGAATTCAAAAGGATCCAAAA";

struct BancAction : BancEnzymes {
    ActionEnz* a = nullptr;
    // `avant` runs before the window loads.
    explicit BancAction(const std::function<void(BancAction&)>& avant = {})
    {
        EnregistreActionEnz(ctx);
        EnregistreRecherche(ctx);
        if (avant)
            avant(*this);
        Partage& p = partage;
        p.SeqActionEnz = {Rangee("     EcoRI     BamHI   HindIII", TypeTexte),
                          Rangee("         3         1         0", TypeSitesEnz),
                          Rangee("         1", TypeSitesEnz), Rangee("     EcoRI", TypeTexte),
                          Rangee("         1", TypeSitesEnz)};
        p.BlocActionEnz = {0, 0, 0, 3, 3};
        p.EnzActionEnz = {Compagnon(Cle("6,G^AATTC") + Cle("6,G^GATCC") + Cle("6,A^AGCTT"), 100),
                          Compagnon(Adn), Compagnon("GAATTC"), Compagnon(Cle("6,G^AATTC"), 80),
                          Compagnon("AAGAATTCAA")};
        p.NbSeqActionEnz = 4;
        a = dynamic_cast<ActionEnz*>(fenetres.Montrer("ActionEnz"));
        EXPECT_NE(a, nullptr);
        a->Move(0, 0, 12000, 6000);
        a->AffForm();
    }
    void Clic(int rang, double x, int shift = 0)
    {
        a->Ligne_MouseDown(rang, forms::vbLeftButton, shift, x, 10);
    }
    void Touche(int code, int shift = 0) { a->FocTxt_KeyDown(code, shift); }
    // The search dialog answers `texte`.
    void Cherche(const std::string& texte)
    {
        services.ui.ExpectModal("Recher", [texte](forms::Form& d) {
            auto& r = static_cast<Recher&>(d);
            r.Texte.UserEdited(texte, int(texte.size()));
            r.Texte.UserType(forms::vbKeyReturn);
        });
        a->MnuRechercher_Click();
    }
    // The items the Edition menu enables once opened, without their "Mnu".
    std::string Actifs()
    {
        a->FindMenu("MnuEdition")->UserClick();
        std::string s;
        for (const char* nom :
             {"MnuCouper", "MnuCopier", "MnuColler", "MnuEffacer", "MnuSelectTout", "MnuDeSelect",
              "MnuRechercher", "MnuMinus", "MnuMajus", "MnuInverser", "MnuTrier"})
            if (a->FindMenu(nom)->Enabled())
                s += (s.empty() ? "" : " ") + std::string(nom + 3);
        return s;
    }
};

TEST(ActionEnz, LaDispositionEnCellulesEtLaBandeEnBas)
{
    BancAction b;
    ActionEnz& a = *b.a;
    EXPECT_GT(a.NbColonnes, 0);
    EXPECT_EQ(a.NbColonnes % 10, 0);
    EXPECT_EQ(a.Ecran.Top() + a.Ecran.Height(), a.ScaleHeight());
    EXPECT_EQ(a.Ecran.Width(), a.ScaleWidth());
    EXPECT_FALSE(a.Decal(0).Visible());
    EXPECT_FALSE(a.Regle.Visible());
    EXPECT_EQ(a.AscHor.SmallChange(), 10);
    EXPECT_EQ(a.NbSel.Caption(), "Sélect : 0/5 lignes");
    // Headers and counts in the same columns, the legend over them.
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(a.Ligne(r).Left(), a.Ligne(0).Left());
    EXPECT_EQ(a.Legende.Left(), a.Ligne(0).Left());
    // The text column and the legend where the design has them; the bars right beside the
    // rows, the vertical one a pixel to the right, the horizontal one under the last row and
    // above the strip.
    EXPECT_EQ(a.Ligne(0).Left(), 1920);
    EXPECT_EQ(a.Ligne(0).Top(), 480);
    EXPECT_EQ(a.Legende.Top(), 120);
    const double n = b.partage.nTwipsX;
    EXPECT_EQ(a.AscVer.Left(), 1920 + a.LargeurTexte + n);
    EXPECT_EQ(a.AscHor.Top(), (a.Tableau().Lignes + 1) * a.HauteurLigne + 480);
    EXPECT_EQ(a.AscVer.Height(), a.AscHor.Top() - 480 + b.partage.nTwipsY);
    EXPECT_EQ(a.GrandCurs.Height(), a.AscVer.Height() - b.partage.nTwipsY);
    EXPECT_LE(a.AscHor.Top() + a.AscHor.Height(), a.Ecran.Top());
    a.SetWidth(500);
    a.AffForm();
    EXPECT_GE(a.AscHor.LargeChange(), 1);
    EXPECT_EQ(a.Ecran.Top() + a.Ecran.Height(), a.ScaleHeight());
    // Too low: the rows keep one row, the bar and the strip.
    a.SetHeight(300);
    a.AffForm();
    EXPECT_EQ(a.Height(), 480 + a.HauteurLigne + a.AscHor.Height() + 735 + 500);
    EXPECT_EQ(a.Ecran.Top() + a.Ecran.Height(), a.ScaleHeight());
}

TEST(ActionEnz, UnClicPointeUneCelluleEtLaCarteLaSuit)
{
    BancAction b;
    ActionEnz& a = *b.a;
    b.Clic(1, 1145);
    EXPECT_EQ(a.ModeSaisie, 1);
    EXPECT_EQ(a.ColAncre, 1);
    EXPECT_EQ(a.Curs.Width(), 10 * 120.0);
    EXPECT_EQ(a.Legende.Caption(), "EcoRI (100% d'identités) : 3 sites de coupure");
    EXPECT_FALSE(a.Ecran.Drawing().Commandes.empty());
    b.Clic(1, 1146);
    EXPECT_EQ(a.ColAncre, 11);
    EXPECT_EQ(a.Legende.Caption(), "BamHI (100% d'identités) : 1 site de coupure");
    b.Clic(1, 9000);
    EXPECT_EQ(a.ColAncre, 21);
    EXPECT_EQ(a.Legende.Caption(), "HindIII (100% d'identités) : pas de site de coupure");
    // Shift on the same row spans the cells: the frame covers the span and one more cell.
    b.Clic(1, 100, forms::vbShiftMask);
    EXPECT_EQ(a.ColAncre, 21);
    EXPECT_EQ(a.ColCurseur, 1);
    EXPECT_EQ(a.Curs.Width(), 30 * 120.0);
    // A header: no legend. The second treatment: its own percentage.
    b.Clic(0, 100);
    EXPECT_EQ(a.Legende.Caption(), "");
    b.Clic(4, 100);
    EXPECT_EQ(a.Legende.Caption(), "EcoRI (80% d'identités) : 1 site de coupure");
    // Line mode empties it.
    a.FocSeq.SetFocus();
    a.FocSeq_GotFocus();
    EXPECT_EQ(a.Legende.Caption(), "");
    // No drag selection.
    b.Clic(1, 100);
    a.Ligne_MouseMove(1, forms::vbLeftButton, 0, 2500, 10);
    EXPECT_EQ(a.ColCurseur, 1);
}

TEST(ActionEnz, LesTouchesVontDeCelluleEnCellule)
{
    BancAction b;
    ActionEnz& a = *b.a;
    b.Clic(1, 100);
    b.Touche(forms::vbKeyEnd);
    EXPECT_EQ(a.ColAncre, 21);
    b.Touche(forms::vbKeyHome);
    EXPECT_EQ(a.ColAncre, 1);
    b.Touche(forms::vbKeyRight);
    EXPECT_EQ(a.ColAncre, 11);
    b.Touche(forms::vbKeyRight, forms::vbShiftMask);
    EXPECT_EQ(a.ColAncre, 21);
    EXPECT_EQ(a.ColCurseur, 21);
    b.Touche(forms::vbKeyRight);
    EXPECT_EQ(a.ColAncre, 21);
    b.Touche(forms::vbKeyLeft);
    EXPECT_EQ(a.ColAncre, 11);
    for (int k : {forms::vbKeyF3, forms::vbKeyDelete, forms::vbKeyBack, int('A')}) {
        b.Touche(k);
        EXPECT_EQ(a.ColAncre, 11);
    }
    // Down onto a row of one cell: its last cell.
    b.Touche(forms::vbKeyRight);
    b.Touche(forms::vbKeyDown);
    EXPECT_EQ(a.LignePointee, 2);
    EXPECT_EQ(a.ColAncre, 1);
    EXPECT_EQ(a.Legende.Caption(), "EcoRI (100% d'identités) : 1 site de coupure");
}

// A row from a file shorter than one cell: no map, no legend, no fault.
TEST(ActionEnz, UneRangeeSansCelluleEntiereNaPasDeCarte)
{
    BancAction b;
    b.partage.SeqActionEnz[2].Sequence = "  1";
    b.partage.EnzActionEnz.resize(3);
    b.a->AffForm();
    b.Clic(2, 500);
    EXPECT_EQ(b.a->ColAncre, 1);
    EXPECT_EQ(b.a->Legende.Caption(), "");
    b.Clic(4, 500);
    EXPECT_EQ(b.a->Legende.Caption(), "");
}

TEST(ActionEnz, UnDeplacementEmporteSonCompagnon)
{
    BancAction b;
    Partage& p = b.partage;
    ActionEnz& a = *b.a;
    a.ChoiLigne(0).UserClick();
    ASSERT_EQ(p.SeqActionEnz[1].Selection, Vrai);
    a.FocSeq.SetFocus();
    a.LignePointee = 1;
    a.RangPointe = 1;
    int k = forms::vbKeyDown;
    a.FocSeq_KeyDown(k, forms::vbCtrlMask);
    EXPECT_EQ(a.LignePointee, 2);
    EXPECT_EQ(p.SeqActionEnz[2].Sequence, "         3         1         0");
    EXPECT_EQ(p.EnzActionEnz[2].Sequence, Adn);
    EXPECT_EQ(p.EnzActionEnz[1].Sequence, "GAATTC");
    EXPECT_EQ(p.BlocActionEnz, (std::vector<int16_t>{0, 0, 0, 3, 3}));
}

TEST(ActionEnz, EffacerLePremierTraitementGardeLesTableauxParalleles)
{
    BancAction b;
    Partage& p = b.partage;
    ActionEnz& a = *b.a;
    a.ChoiLigne(0).UserClick();
    a.FocSeq.SetFocus();
    a.MnuEdition_Click();
    ASSERT_TRUE(a.FindMenu("MnuEffacer")->Enabled());
    b.ui.ExpectTitled(vbOK, "Effacer", "Effacer la sélection dans Action enzymatique ?");
    a.MnuEffacer_Click();
    b.ui.VerifyDone();
    EXPECT_EQ(p.NbSeqActionEnz, 1);
    EXPECT_EQ(p.SeqActionEnz[0].Sequence, "     EcoRI");
    EXPECT_EQ(p.BlocActionEnz, (std::vector<int16_t>{0, 0}));
    ASSERT_EQ(p.EnzActionEnz.size(), 2u);
    EXPECT_EQ(p.EnzActionEnz[1].Sequence, "AAGAATTCAA");
    EXPECT_EQ(p.EnzActionEnz[0].Dec, 80);
}

TEST(ActionEnz, LesInformationsRecoiventLaCellulePointee)
{
    BancAction b;
    int64_t recu = -2;
    b.fenetres.Enregistre("Infos", [&b] {
        return std::make_unique<forms::Form>(b.env, "Infos", forms::FormKind::Normal);
    });
    auto attend = [&] {
        b.ui.ExpectModal("Infos", [&](forms::Form& f) {
            recu = b.partage.iCourant;
            f.Hide();
        });
    };
    b.Clic(0, 2500);
    attend();
    b.a->MnuInfoSel_Click();
    EXPECT_EQ(b.partage.sFenetreCourante, "ActionEnz");
    PositionDouble d = DeballePosition(recu);
    EXPECT_EQ(d.Haut, 1);
    EXPECT_EQ(d.Bas, 21);
    b.a->FocSeq.SetFocus();
    b.a->FocSeq_GotFocus();
    attend();
    b.a->MnuInfoSel_Click();
    EXPECT_EQ(recu, 0);
}

TEST(ActionEnz, LaFermetureDemandeUneFoisSansProposerDEnregistrer)
{
    BancAction b;
    Partage& p = b.partage;
    const std::string question = "Fermer la fenêtre de Action enzymatique ? \n\nAttention, elle "
                                 "contient des données non sauvegardées !";
    b.ui.ExpectTitled(vbCancel, "Fermer", question);
    EXPECT_FALSE(b.a->UserClose());
    EXPECT_EQ(p.NbSeqActionEnz, 4);
    b.ui.ExpectTitled(vbOK, "Fermer", question);
    EXPECT_TRUE(b.a->UserClose());
    b.ui.VerifyDone();
    EXPECT_EQ(b.ui.Messages().size(), 2u);
    EXPECT_FALSE(p.ActionEnzOuvert);
    EXPECT_EQ(p.NbSeqActionEnz, -1);
    EXPECT_EQ(p.SeqActionEnz.size(), 1u);
    EXPECT_EQ(p.EnzActionEnz.size(), 5u);
}

// The search of the pointed row: from its first character, case-blind; the keys then go on by
// cells from the cell holding the found text.
TEST(ActionEnz, LaRechercheDansLaRangeePointee)
{
    BancAction b;
    ActionEnz& a = *b.a;
    b.Clic(1, 2500);
    ASSERT_EQ(a.ColAncre, 21);
    b.Cherche("1");
    EXPECT_EQ(a.ColAncre, 20);
    EXPECT_EQ(a.ColCurseur, 21);
    EXPECT_EQ(a.Curs.Width(), 11 * 120.0);
    EXPECT_EQ(a.Legende.Caption(), "BamHI (100% d'identités) : 1 site de coupure");
    b.Touche(forms::vbKeyLeft);
    EXPECT_EQ(a.ColAncre, 1);
    EXPECT_EQ(a.ColCurseur, 1);
    b.Clic(0, 100);
    b.Cherche("bamhi");
    EXPECT_EQ(a.ColAncre, 16);
    EXPECT_EQ(a.ColCurseur, 21);
    b.Touche(forms::vbKeyRight);
    EXPECT_EQ(a.ColAncre, 21);
    // A miss: the message, the text forgotten, the cursor where it was.
    b.Clic(1, 1300);
    b.ui.ExpectTitled(vbOK, "Rechercher", "Texte introuvable !");
    b.Cherche("EcoRI");
    b.ui.VerifyDone();
    EXPECT_EQ(b.ui.Messages().back().Icon, platform::vbInformation);
    EXPECT_EQ(a.TexteCherche, "");
    EXPECT_EQ(a.ColAncre, 11);
    EXPECT_EQ(b.env.FocusedControl(), &a.FocTxt);
}

// Only line mode offers deletion and (de)selection; the search is offered in text mode.
TEST(ActionEnz, LeMenuEditionSelonLeMode)
{
    BancAction b;
    ActionEnz& a = *b.a;
    a.FocSeq.SetFocus();
    EXPECT_EQ(b.Actifs(), "SelectTout DeSelect");
    a.ChoiLigne(0).UserClick();
    EXPECT_EQ(b.Actifs(), "Effacer SelectTout DeSelect");
    b.Clic(1, 100);
    EXPECT_EQ(b.Actifs(), "Rechercher");
    a.NomLigne(1).SetFocus();
    EXPECT_EQ(a.ModeSaisie, 2);
    EXPECT_EQ(b.Actifs(), "");
}

// In text mode select all frames the whole row; deselecting goes back to one whole cell, the
// last one here, never past the row.
TEST(ActionEnz, ToutSelectionnerPuisDeselectionnerEnModeTexte)
{
    BancAction b;
    ActionEnz& a = *b.a;
    b.Clic(1, 1300);
    a.MnuSelectTout_Click();
    EXPECT_EQ(a.ColAncre, 1);
    EXPECT_EQ(a.ColCurseur, 31);
    EXPECT_EQ(a.Curs.Left(), a.OrigineX);
    EXPECT_EQ(a.Curs.Width(), 40 * 120.0);
    EXPECT_EQ(a.Legende.Caption(), "EcoRI (100% d'identités) : 3 sites de coupure");
    a.FindMenu("MnuDeSelect")->Click();
    EXPECT_EQ(a.ColAncre, 21);
    EXPECT_EQ(a.ColCurseur, 21);
    EXPECT_EQ(a.Curs.Width(), 10 * 120.0);
    EXPECT_EQ(a.Legende.Caption(), "HindIII (100% d'identités) : pas de site de coupure");
    b.Touche(forms::vbKeyLeft);
    EXPECT_EQ(a.ColAncre, 11);
    // Line mode: every row, then none.
    a.FocSeq.SetFocus();
    a.MnuSelectTout_Click();
    EXPECT_EQ(b.partage.NbSelActionEnz, 5);
    EXPECT_EQ(a.NbSel.Caption(), "Sélect : 5/5 lignes");
    a.MnuDeSelect_Click();
    EXPECT_EQ(b.partage.NbSelActionEnz, 0);
    EXPECT_EQ(b.partage.SeqActionEnz[3].Selection, Faux);
}

// A name box taking the focus empties the legend, as line mode does.
TEST(ActionEnz, UneBoiteDeNomViderLaLegende)
{
    BancAction b;
    ActionEnz& a = *b.a;
    b.Clic(1, 100);
    ASSERT_NE(a.Legende.Caption(), "");
    a.NomLigne(2).SetFocus();
    EXPECT_EQ(a.ModeSaisie, 2);
    EXPECT_EQ(a.LignePointee, 2);
    EXPECT_EQ(a.Legende.Caption(), "");
    b.Clic(1, 100);
    ASSERT_NE(a.Legende.Caption(), "");
    a.FocSeq.SetFocus();
    EXPECT_EQ(a.Legende.Caption(), "");
}

// The table has no triplet ruler, whatever the editor shows: nothing checked, printing in
// columns.
TEST(ActionEnz, SansRegleEnTriplets)
{
    BancAction b([](BancAction& b) {
        b.fenetres.Enregistre("Editeur", [&b] {
            auto f = std::make_unique<forms::Form>(b.env, "Editeur", forms::FormKind::Normal);
            f->AddMenu("MnuRegle", "&Règle en triplets").SetChecked(true);
            return f;
        });
        b.partage.EditeurOuvert = true;
        ASSERT_NE(b.fenetres.Charger("Editeur"), nullptr);
    });
    EXPECT_EQ(b.a->RegleTriplets, 0);
    EXPECT_FALSE(b.a->FindMenu("MnuRegle")->Checked());
    EXPECT_FALSE(b.a->FindMenu("MnuRegle")->Enabled());
}

} // namespace
