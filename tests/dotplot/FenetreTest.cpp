// The dot-plot window in the running program: its slot, its set-up, its parameters and moves.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "core/Genres.h"
#include "dotplot/DotPlot.h"
#include "dotplot/ErreurDotPlot.h"
#include "files/Ouverture.h"
#include "platform/forms/Keys.h"
#include "tests/printing/BancSauvegarde.h"

namespace {

using banc::Programme;
using platform::FileDialogResult;
using platform::vbOK;

std::string LitDisque(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string DataDay()
{
    return LitDisque(std::string(TESSIVA_DATA) + "/data.day");
}

SequenceRec Ligne(const std::string& titre, const std::string& seq, int16_t type = TypeProt)
{
    SequenceRec l;
    l.Titre = titre;
    l.Sequence = seq;
    l.Type = type;
    return l;
}

// A protein as the program holds it with three-letter codes on.
std::string TroisLettres(const std::string& s)
{
    static const std::map<char, const char*> codes = {
        {'A', "Ala"}, {'R', "Arg"}, {'N', "Asn"}, {'D', "Asp"}, {'C', "Cys"},
        {'Q', "Gln"}, {'E', "Glu"}, {'G', "Gly"}, {'H', "His"}, {'I', "Ile"},
        {'L', "Leu"}, {'K', "Lys"}, {'M', "Met"}, {'F', "Phe"}, {'P', "Pro"},
        {'S', "Ser"}, {'T', "Thr"}, {'W', "Trp"}, {'Y', "Tyr"}, {'V', "Val"}};
    std::string p;
    for (char c : s)
        p += codes.at(c);
    return p;
}

std::string Repete(const std::string& motif, size_t n)
{
    std::string s;
    while (s.size() < n)
        s += motif;
    return s.substr(0, n);
}

struct BancFenetre : banc::Banc {
    explicit BancFenetre(bool avecDataDay = true)
    {
        if (avecDataDay)
            fs.AddFile(Programme + "/data.day", DataDay());
        for (const char* nom : {"Rosace0", "Rosace1", "Rosace2", "Rosace3", "Rosace5", "Rosace6",
                                "Rosace7", "Rosace8", "Loupe", "Loupe_pointeur"})
            fs.AddFile(Programme + "/images/" + nom + ".png",
                       LitDisque(std::string(TESSIVA_DATA) + "/images/" + nom + ".png"));
        principale = Demarre();
    }
    // Opens the pair through the opener, as the editor and the .dtp reader do.
    DotPlot* Ouvre(const SequenceRec& a, const SequenceRec& b)
    {
        partage.SeqNouveauDotPlot = {a, b};
        const int32_t slot = TableSlots(partage, TagFenetre::DotPlot).PremierLibre();
        fenetres.CreDotPlot();
        DotPlot* d = Slot(slot);
        return d && !d->Caption().empty() ? d : nullptr;
    }
    DotPlot* Slot(int32_t i)
    {
        return dynamic_cast<DotPlot*>(TableSlots(partage, TagFenetre::DotPlot).Fenetre(i));
    }
    std::vector<std::string> Temporaires() const
    {
        std::vector<std::string> v;
        for (const std::string& f : services.fs.Files())
            if (f.find("/prog/") != 0)
                v.push_back(f);
        return v;
    }
    Tessiva* principale = nullptr;
};

const std::string Globine =
    "MVLSPADKTNVKAAWGKVGAHAGEYGAEALERMFLSFPTTKTYFPHFDLSHGSAQVKGHGKKVADALTNAVAHVDDMPNALSALSDLHAHKL";

TEST(FenetreDotPlot, LesSlotsSePrennentEtSeRendent)
{
    BancFenetre b;
    Partage& p = b.partage;
    DotPlot* d0 = b.Ouvre(Ligne("a", Globine), Ligne("b", Globine));
    DotPlot* d1 = b.Ouvre(Ligne("c", Globine), Ligne("d", Globine));
    DotPlot* d2 = b.Ouvre(Ligne("e", Globine), Ligne("f", Globine));
    ASSERT_TRUE(d0 && d1 && d2);
    EXPECT_EQ(p.NbDotPlot, 2);
    EXPECT_EQ(d1->CheckLoupeCtl.Tag, "1");

    d1->Unload();
    EXPECT_EQ(p.NbDotPlot, 2);
    EXPECT_EQ(p.DotPlotUtilise[1], 0);
    DotPlot* again = b.Ouvre(Ligne("g", Globine), Ligne("h", Globine));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Slot(), 1);
    EXPECT_EQ(p.SeqDotPlot1[1].Titre, "g");

    d2->Unload();
    EXPECT_EQ(p.NbDotPlot, 1);
    EXPECT_EQ(p.SeqDotPlot1.size(), 3u); // the arrays keep their room; the last index counts
    d0->Unload();
    EXPECT_EQ(p.NbDotPlot, 1);
    EXPECT_EQ(p.DotPlotUtilise[0], 0);
    again->Unload();
    EXPECT_EQ(p.NbDotPlot, -1);
}

TEST(FenetreDotPlot, LaMiseEnPlaceSuitLesValeursParDefaut)
{
    BancFenetre b;
    Partage& p = b.partage;
    // The longer line goes on x, first in the caption.
    DotPlot* d = b.Ouvre(Ligne("court", Globine.substr(0, 60)), Ligne("long", Globine));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), "Dotplot long court");
    EXPECT_EQ(p.SeqDotPlot1[0].Titre, "long");
    EXPECT_EQ(d->TextTaille.Text(), "9");
    EXPECT_EQ(d->TextSeuil.Text(), "8");
    EXPECT_EQ(d->ComboNbPas.ListIndex(), 3);
    EXPECT_TRUE(d->OptUnite.Value());
    EXPECT_TRUE(d->OptDayhoff.Enabled());
    EXPECT_TRUE(d->Text1.Visible());
    EXPECT_TRUE(d->GraphiquePret);
    EXPECT_EQ(d->Slider1.Min(), -2);
    EXPECT_EQ(d->Slider1.Value(), d->Slider1.Max());
    EXPECT_EQ(d->DerniereEchelle, d->Slider1.Max());
    d->CacheTexteAttente();
    EXPECT_FALSE(d->TexteAttente.Visible());
    // Its height is seven tenths of the main window's, never below 380 pixels.
    const double tppY = b.env.TwipsPerPixelY();
    EXPECT_NEAR(d->Height(), std::max(0.7 * b.principale->ScaleHeight(), 380 * tppY), 1);

    // A nucleic pair cannot take the Dayhoff matrix.
    DotPlot* n = b.Ouvre(Ligne("x", Repete("ACGTTGCA", 200), TypeADN),
                         Ligne("y", Repete("ACGGTGCA", 150), TypeADN));
    ASSERT_NE(n, nullptr);
    EXPECT_FALSE(n->OptDayhoff.Enabled());
}

TEST(FenetreDotPlot, UneMiseEnPlaceQuiEchoueNeLaisseRien)
{
    BancFenetre b;
    Partage& p = b.partage;
    const auto avant = b.Temporaires();
    b.ui.ExpectTitled(vbOK, "Graphique de ressemblance",
                      "Utilisation d'un caractère interdit dans une séquence");
    EXPECT_EQ(b.Ouvre(Ligne("a", "ACGT-" + Repete("ACGGT", 300), TypeADN),
                      Ligne("b", Repete("ACGTT", 200), TypeADN)),
              nullptr);
    EXPECT_EQ(p.NbDotPlot, -1);
    EXPECT_EQ(b.Temporaires(), avant);
    EXPECT_EQ(b.Slot(0), nullptr);
}

TEST(FenetreDotPlot, SansDataDayLeMessageEtAucuneFenetre)
{
    BancFenetre b(false);
    b.ui.ExpectTitled(vbOK, "Erreur fatale.", "incorrect ou absent.");
    int16_t echec = 0;
    b.partage.SeqNouveauDotPlot = {Ligne("a", Globine), Ligne("b", Globine)};
    b.fenetres.LoadNewDotPlot(echec);
    EXPECT_EQ(echec, -1);
    EXPECT_EQ(b.partage.NbDotPlot, -1);
    EXPECT_EQ(b.ui.Messages().back().Prompt,
              "Fichier " + b.partage.sPathAppli + "/Data.Day\r\nincorrect ou absent.");
}

TEST(FenetreDotPlot, LesParametres)
{
    BancFenetre b;
    DotPlot* d = b.Ouvre(Ligne("a", Globine), Ligne("b", Globine));
    ASSERT_NE(d, nullptr);
    CSubMatVis& s = d->SubMatvis();

    // Only digits and Backspace reach the boxes.
    int k = 'x';
    d->TextTaille.KeyPress(k);
    EXPECT_EQ(k, 0);
    k = '7';
    d->TextTaille.KeyPress(k);
    EXPECT_EQ(k, '7');

    // An even length is raised by one; a length above the bound keeps the focus.
    d->TextTaille.SetText("10");
    int cancel = 0;
    d->TextTaille.Validate(cancel);
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(d->TextTaille.Text(), "11");
    d->TextTaille.SetText("999");
    b.ui.ExpectTitled(vbOK, "Erreur !", "Fenêtre de calcul trop grande.");
    d->TextTaille.Validate(cancel);
    EXPECT_EQ(cancel, 1);
    cancel = 0;
    d->TextSeuil.SetText("");
    d->TextSeuil.Validate(cancel);
    EXPECT_EQ(cancel, 1);

    // OK refuses what the boxes refuse, even if the focus never left them: nothing applied.
    d->TextSeuil.SetText("8");
    d->TextTaille.SetText("911");
    b.ui.ExpectTitled(vbOK, "Erreur !", "Fenêtre de calcul trop grande.");
    d->CommandOK_Click();
    EXPECT_EQ(s.TailleFenêtreDeCalcul(), 9);
    EXPECT_EQ(b.env.FocusedControl(), &d->TextTaille);
    d->TextTaille.SetText("");
    d->CommandOK_Click();
    EXPECT_EQ(s.TailleFenêtreDeCalcul(), 9);
    d->TextTaille.SetText("10");
    d->TextSeuil.SetText("");
    d->CommandOK_Click();
    EXPECT_EQ(s.TailleFenêtreDeCalcul(), 9);
    EXPECT_EQ(b.env.FocusedControl(), &d->TextSeuil);
    d->TextSeuil.SetText("8");
    d->CommandOK_Click();
    EXPECT_EQ(s.TailleFenêtreDeCalcul(), 11);
    EXPECT_EQ(d->TextTaille.Text(), "11");
    d->TextTaille.SetText("9");
    d->CommandOK_Click();
    ASSERT_EQ(s.TailleFenêtreDeCalcul(), 9);

    // OK with the values unchanged recomputes nothing.
    d->TextTaille.SetText("9");
    d->TextSeuil.SetText("8");
    d->CommandOK_Click();
    EXPECT_EQ(s.TailleFenêtreDeCalcul(), 9);

    // A new length and threshold apply with OK; a typed value beyond 16 bits stays 32767.
    d->TextTaille.SetText("11");
    d->TextSeuil.SetText("99999");
    d->CommandOK_Click();
    EXPECT_EQ(s.TailleFenêtreDeCalcul(), 11);
    EXPECT_EQ(s.Seuil(), 32767);
    // The legend's position keeps the window inside both lines.
    EXPECT_GE(d->Légende().X(), 6);
    EXPECT_GE(d->Légende().Y(), 6);

    // "D" rescales at once with the scorer's length, not the one typed.
    d->TextTaille.SetText("5");
    d->OptDayhoff.UserClick();
    EXPECT_EQ(s.TypeMatrice(), 2);
    EXPECT_EQ(s.TailleFenêtreDeCalcul(), 11);

    // One step: the legend and the scorer take it.
    d->ComboNbPas.SetListIndex(0);
    EXPECT_EQ(s.NbPas(), 1);
    EXPECT_EQ(d->Légende().NbPas(), 1);
}

// A new window state starts the plot again from the defaults, the "D" option still offered to
// a protein pair; a rebuild that fails is told and leaves no window behind.
TEST(FenetreDotPlot, UnNouvelEtatRepartDesValeursParDefaut)
{
    BancFenetre b;
    DotPlot* d = b.Ouvre(Ligne("a", Globine), Ligne("b", Globine.substr(0, 80)));
    ASSERT_NE(d, nullptr);
    auto choisit = [&] {
        d->OptDayhoff.UserClick();
        d->TextSeuil.SetText("12");
        d->CommandOK_Click();
        d->ComboNbPas.SetListIndex(1);
        ASSERT_EQ(d->SubMatvis().TypeMatrice(), 2);
        ASSERT_EQ(d->SubMatvis().Seuil(), 12);
        ASSERT_EQ(d->SubMatvis().NbPas(), 2);
    };
    auto parDefaut = [&](const char* etat) {
        SCOPED_TRACE(etat);
        CSubMatVis& s = d->SubMatvis();
        EXPECT_EQ(s.TypeMatrice(), 1);
        EXPECT_EQ(s.TailleFenêtreDeCalcul(), 9);
        EXPECT_EQ(s.Seuil(), 8);
        EXPECT_EQ(s.NbPas(), 4);
        EXPECT_EQ(d->Légende().NbPas(), 4);
        EXPECT_TRUE(d->OptUnite.Value());
        EXPECT_TRUE(d->OptDayhoff.Enabled());
        EXPECT_EQ(d->TextSeuil.Text(), "8");
        EXPECT_EQ(d->TextTaille.Text(), "9");
        EXPECT_EQ(d->ComboNbPas.ListIndex(), 3);
        EXPECT_TRUE(d->GraphiquePret);
        EXPECT_EQ(d->Caption(), "Dotplot a b");
    };
    // The inner size in twips, as the screen reports it.
    const double w = d->Width(), h = d->Height(), iw = d->ScaleWidth() * b.env.TwipsPerPixelX(),
                 ih = d->ScaleHeight() * b.env.TwipsPerPixelY();
    choisit();
    d->SetWindowState(forms::vbMaximized);
    d->UserResize(w + 3000, h + 2000, iw + 3000, ih + 2000);
    parDefaut("agrandie");
    choisit();
    d->SetWindowState(forms::vbNormal);
    d->UserResize(w, h, iw, ih);
    parDefaut("rendue");

    // Minimized, nothing is rebuilt; coming back with no temporary folder fails.
    d->SetWindowState(forms::vbMinimized);
    d->UserResize(w, 400, iw, 0);
    EXPECT_TRUE(d->GraphiquePret);
    b.fs.SetTempDirectory("");
    b.ui.ExpectTitled(vbOK, "Tessiva", "(Form_Resize)");
    d->SetWindowState(forms::vbNormal);
    d->UserResize(w, h, iw, ih);
    const platform::testing::MessageBoxRecord* m = b.ui.LastMessage();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Prompt, std::to_string(vbObjectError + 1001) +
                             "-Impossible d'obtenir le nom du répertoire des fichiers "
                             "temporaires (Form_Resize)");
    EXPECT_EQ(m->Icon, platform::vbCritical);
    EXPECT_EQ(b.partage.NbDotPlot, -1);
    EXPECT_EQ(b.Slot(0), nullptr);
}

TEST(FenetreDotPlot, LesFlechesDeplacentLeReticuleEtLaVue)
{
    BancFenetre b;
    DotPlot* d = b.Ouvre(Ligne("a", Repete(Globine, 2000)), Ligne("b", Repete(Globine, 1500)));
    ASSERT_NE(d, nullptr);
    CSubMatVis& s = d->SubMatvis();
    ASSERT_GT(s.Ech(), 1);
    // In a cell, Left moves the legend's position only, then the crosshair one cell.
    const int32_t E = s.Ech(), P = s.PasEntrePixels();
    d->Légende().Setx(E + 2, false);
    const int32_t X = s.cible().X();
    int k = forms::vbKeyLeft;
    d->Form_KeyDown(k, 0);
    EXPECT_EQ(d->Légende().X(), E + 1);
    EXPECT_EQ(s.cible().X(), X);

    // Ctrl + Page Down moves the view one cell both ways; the bars follow.
    d->Slider1.SetValue(2);
    ASSERT_EQ(s.Ech(), 2);
    const int32_t E2 = s.Ech();
    const int h = d->HScroll1Ctl.Value(), v = d->VScroll1Ctl.Value();
    k = forms::vbKeyPageDown;
    d->Form_KeyDown(k, forms::vbCtrlMask);
    EXPECT_EQ(d->HScroll1Ctl.Value(), h + E2);
    EXPECT_EQ(d->VScroll1Ctl.Value(), v + E2);
    EXPECT_EQ(s.iMin, d->HScroll1Ctl.Value());
    EXPECT_EQ(s.jMin, d->VScroll1Ctl.Value());
    // The compass with EtatRosace ticked does the same.
    d->EtatRosace.SetValue(1);
    d->Rosace_Click(8);
    EXPECT_EQ(d->HScroll1Ctl.Value(), h + 2 * E2);
    // A compass button clicked hands the keyboard back to the plot, its frame shown again.
    d->Rosace(5).SetFocus();
    EXPECT_FALSE(s.cible().CadreVisible());
    d->Rosace(5).UserClick();
    EXPECT_EQ(b.env.FocusedControl(), &d->Text1);
    EXPECT_TRUE(s.cible().CadreVisible());
    // A scroll bar value off a cell goes to the first position of its cell.
    d->HScroll1Ctl.SetValue(d->HScroll1Ctl.Value() + 1);
    EXPECT_EQ((d->HScroll1Ctl.Value() - s.PremCar(1)) % E2, 0);
    (void)P;

    // The slider applies a scale; its drag text names it.
    d->Slider1.SetValue(0);
    EXPECT_EQ(s.Ech(), 1);
    EXPECT_EQ(s.PasEntrePixels(), 3);
    d->Slider1_Scroll();
    EXPECT_EQ(d->Slider1.Text(), "Échelle 3:1");
    d->Slider1.SetValue(-2);
    EXPECT_EQ(s.PasEntrePixels(), 8);
}

// At the first column the crosshair may hold, with the view at its start, Left is refused and
// nothing moves; at 8 pixels per position the plain arrows scroll the view under the crosshair.
TEST(FenetreDotPlot, LesFlechesAuBordEtAHuitPixels)
{
    BancFenetre b;
    DotPlot* d = b.Ouvre(Ligne("a", Repete(Globine, 2000)), Ligne("b", Repete(Globine, 1500)));
    ASSERT_NE(d, nullptr);
    CSubMatVis& s = d->SubMatvis();
    ASSERT_EQ(d->HScroll1Ctl.Value(), d->HScroll1Ctl.Min());
    ASSERT_EQ(s.cible().X(), s.cible().xMin());
    const int32_t x = d->Légende().X(), X = s.cible().X();
    ASSERT_EQ((x - 1) % s.Ech(), 0);
    int k = forms::vbKeyLeft;
    d->Form_KeyDown(k, 0);
    EXPECT_EQ(k, forms::vbKeyLeft);
    EXPECT_EQ(d->Légende().X(), x);
    EXPECT_EQ(s.cible().X(), X);
    EXPECT_EQ(s.iMin, d->HScroll1Ctl.Min());

    d->Slider1.SetValue(-2);
    ASSERT_EQ(s.PasEntrePixels(), 8);
    const int valeur = d->HScroll1Ctl.Value();
    const int32_t iMin = s.iMin, X8 = s.cible().X(), x8 = d->Légende().X();
    k = forms::vbKeyRight;
    d->Form_KeyDown(k, 0);
    EXPECT_EQ(d->HScroll1Ctl.Value(), valeur + 1);
    EXPECT_EQ(s.iMin, iMin + 1);
    EXPECT_EQ(s.cible().X(), X8);
    EXPECT_EQ(d->Légende().X(), x8 + 1);
}

TEST(FenetreDotPlot, CopieEtEnregistrement)
{
    BancFenetre b;
    DotPlot* d = b.Ouvre(Ligne("a", Globine), Ligne("b", Globine));
    ASSERT_NE(d, nullptr);
    d->MnuCopier_Click();
    ASSERT_TRUE(b.services.clipboard.CurrentPicture().has_value());
    EXPECT_NE(b.services.clipboard.CurrentPicture()->Dessin, nullptr);
    EXPECT_FALSE(b.services.clipboard.CurrentPicture()->Dessin->Commandes.empty());
    // Pixels for the picture, twips for its drawing: the plot fills the picture it is in.
    const platform::Picture& copie = *b.services.clipboard.CurrentPicture();
    EXPECT_NEAR(copie.Largeur, d->ScaleWidth(), 1);
    EXPECT_NEAR(copie.Hauteur, d->ScaleHeight(), 1);
    EXPECT_EQ(copie.Dessin->Largeur, d->ScaleWidth() * b.env.TwipsPerPixelX());
    EXPECT_EQ(copie.Dessin->Hauteur, d->ScaleHeight() * b.env.TwipsPerPixelY());

    b.ui.ExpectModal("ChoixSauve", banc::Choisit(2, 3));
    b.ui.ExpectSave(FileDialogResult{{banc::Programme + "/sauve/plot.dtp"}});
    d->MnuEnregistrer_Click();
    EXPECT_EQ(b.partage.sFenetreCourante, "DotPlot");
    EXPECT_EQ(b.partage.iCourant, 0);
    EXPECT_EQ(b.partage.DialogueOK, 1);
}

// The compass and the magnifier key show their pictures; the magnifier's pointer is the
// window's own picture over the plot while the magnifier is on, the default one elsewhere.
TEST(FenetreDotPlot, LesImagesDeLaRosaceEtDeLaLoupe)
{
    BancFenetre b;
    DotPlot* d = b.Ouvre(Ligne("a", Globine), Ligne("b", Globine));
    ASSERT_NE(d, nullptr);
    d->Rosace.ForEach([](forms::CommandButton& r, int i) {
        EXPECT_EQ(r.Style, 1) << i;
        EXPECT_EQ(r.Picture().Largeur, 9) << i;
    });
    EXPECT_EQ(d->CheckLoupeCtl.Picture().Largeur, 20);
    EXPECT_EQ(d->MouseIcon().Largeur, 32);

    CCible& c = d->SubMatvis().cible();
    const double dedansX = c.xMin() + 1, dedansY = c.yMin() + 1;
    d->Form_MouseMove(0, 0, dedansX, dedansY);
    EXPECT_EQ(d->MousePointer(), forms::vbUpArrow);
    d->CheckLoupeCtl.UserClick();
    EXPECT_TRUE(d->ModeLoupe);
    EXPECT_EQ(d->MousePointer(), forms::vbCustom);
    d->Form_MouseMove(0, 0, dedansX, dedansY);
    EXPECT_EQ(d->MousePointer(), forms::vbCustom);
    d->Form_MouseMove(0, 0, c.xMax() + 5, dedansY);
    EXPECT_EQ(d->MousePointer(), forms::vbDefault);
    d->CheckLoupeCtl.UserClick();
    EXPECT_FALSE(d->ModeLoupe);
    d->Form_MouseMove(0, 0, dedansX, dedansY);
    EXPECT_EQ(d->MousePointer(), forms::vbUpArrow);
}

// With the magnifier on, a left click goes one step down the scale ladder, a right click one
// step up, at either end the scale stays; the first click after the magnifier key, which took
// the keyboard, zooms as well as it shows the frame.
TEST(FenetreDotPlot, LaLoupeDescendEtRemonteLEchelle)
{
    BancFenetre b;
    DotPlot* d = b.Ouvre(Ligne("a", Repete(Globine, 2000)), Ligne("b", Repete(Globine, 1500)));
    ASSERT_NE(d, nullptr);
    CSubMatVis& s = d->SubMatvis();
    const std::vector<int32_t> echelle = s.StandardEch();
    ASSERT_GT(echelle.size(), 4u);
    ASSERT_GT(echelle[1], 0);
    auto clic = [&](int bouton) {
        CCible& c = s.cible();
        const double x = (c.xMin() + c.xMax()) / 2.0, y = (c.yMin() + c.yMax()) / 2.0;
        d->Form_MouseDown(bouton, 0, x, y);
        d->Form_MouseUp(bouton, 0, x, y);
    };
    d->CheckLoupeCtl.SetFocus();
    d->CheckLoupeCtl.UserClick();
    ASSERT_TRUE(d->ModeLoupe);
    ASSERT_FALSE(s.cible().CadreVisible());
    clic(forms::vbLeftButton);
    EXPECT_TRUE(s.cible().CadreVisible());
    EXPECT_EQ(d->Slider1.Value(), echelle[1]);
    EXPECT_EQ(s.Ech(), echelle[1]);
    clic(forms::vbRightButton);
    EXPECT_EQ(s.Ech(), echelle[0]);
    clic(forms::vbRightButton);
    EXPECT_EQ(d->Slider1.Value(), echelle[0]);
    EXPECT_EQ(s.Ech(), echelle[0]);
    for (size_t i = 1; i < echelle.size(); ++i)
        clic(forms::vbLeftButton);
    EXPECT_EQ(d->Slider1.Value(), -2);
    EXPECT_EQ(s.PasEntrePixels(), 8);
    clic(forms::vbLeftButton);
    EXPECT_EQ(d->Slider1.Value(), -2);
    EXPECT_EQ(s.PasEntrePixels(), 8);

    // Off again, a click moves the crosshair and leaves the scale.
    d->CheckLoupeCtl.UserClick();
    d->Text1.SetFocus();
    clic(forms::vbLeftButton);
    EXPECT_EQ(d->Slider1.Value(), -2);
}

// The common menus less what a plot cannot do; the toolbar offers close, save and print only.
TEST(FenetreDotPlot, LesMenusEtLesTouchesDeLaFenetre)
{
    BancFenetre b;
    DotPlot* d = b.Ouvre(Ligne("a", Globine), Ligne("b", Globine));
    ASSERT_NE(d, nullptr);
    for (const char* nom : {"MnuCreer", "MnuCouper", "MnuColler", "MnuEffacer", "MnuSelectTout",
                            "MnuDeSelect", "MnuRechercher", "MnuMinus", "MnuMajus", "MnuInverser",
                            "MnuTrier", "MnuProteger", "MnuGrandCurs", "MnuRegle"}) {
        forms::Menu* m = d->FindMenu(nom);
        ASSERT_NE(m, nullptr) << nom;
        EXPECT_FALSE(m->Enabled()) << nom;
    }
    EXPECT_FALSE(d->FindMenu("MnuProteger")->Checked());
    forms::Menu* traiter = d->FindMenu("MnuTraitements");
    EXPECT_FALSE(traiter->Enabled());
    EXPECT_TRUE(traiter->Items().empty());
    EXPECT_TRUE(d->FindMenu("MnuCopier")->Enabled());
    forms::Menu* tiroir = d->FindMenu("MnuTiroir");
    EXPECT_TRUE(tiroir->Visible());
    EXPECT_EQ(tiroir->Caption(), "&Voir le Classeur...");
    EXPECT_EQ(tiroir->Shortcut(), "F11");
    EXPECT_TRUE(d->FindMenu("MnuInformations")->Visible());
    forms::Menu* f2 = d->FindMenu("MnuInfoSel");
    EXPECT_TRUE(f2->Enabled());
    EXPECT_EQ(f2->Shortcut(), "F2");
    const size_t messages = b.ui.Messages().size();
    f2->UserClick();
    EXPECT_EQ(b.ui.Messages().size(), messages);
    EXPECT_TRUE(d->FindMenu("MnuFermer")->Visible());
    ASSERT_NE(d->FindMenu("MnuBulleDot"), nullptr);
    EXPECT_EQ(d->FindMenu("MnuBulleDot")->Shortcut(), "Ctrl+B");

    auto* barre = dynamic_cast<forms::Toolbar*>(b.principale->FindControl("Barre"));
    ASSERT_NE(barre, nullptr);
    d->Form_Activate();
    for (const char* cle : {"ButCloseAll", "ButSave", "ButPrint"})
        EXPECT_TRUE(barre->Find(cle)->Enabled) << cle;
    for (const char* cle : {"ButCut", "ButCopy", "ButPaste", "ButDel", "ButConv", "ButComp",
                            "ButEnz", "ButDot", "ButCurs", "ButInf"})
        EXPECT_FALSE(barre->Find(cle)->Enabled) << cle;
}

// Saved through the save dialog from the second of two plots, after the first was put in the
// binder's context, then opened with the Open command: the same pair, the default parameters.
TEST(FenetreDotPlot, UnDtpEnregistrePuisRouvert)
{
    BancFenetre b;
    b.partage.CodeTroisLettres = true;
    const std::string longue = TroisLettres(Repete(Globine, 140)),
                      courte = TroisLettres(Globine.substr(10, 70));
    DotPlot* premier = b.Ouvre(Ligne("autre", Globine), Ligne("paire", Globine));
    DotPlot* d = b.Ouvre(Ligne("HBB", courte), Ligne("HBA", longue));
    ASSERT_NE(premier, nullptr);
    ASSERT_NE(d, nullptr);
    b.ui.ExpectModal("Tiroir", [](forms::Form& f) { f.Unload(); });
    premier->MnuTiroir_Click();
    EXPECT_EQ(b.partage.iCourant, 0);
    // The user's own parameters, which a reopened window does not keep.
    d->OptDayhoff.UserClick();
    d->ComboNbPas.SetListIndex(1);

    const std::string fichier = banc::Programme + "/sauve/globines.dtp";
    b.ui.ExpectModal("ChoixSauve", banc::Choisit(2, 3));
    b.ui.ExpectSave(FileDialogResult{{fichier}});
    d->MnuEnregistrer_Click();
    ASSERT_EQ(b.partage.DialogueOK, 1);
    ASSERT_TRUE(b.fs.Exists(fichier));
    premier->Unload();
    d->Unload();
    EXPECT_EQ(b.partage.NbDotPlot, -1);

    b.ui.ExpectOpen(FileDialogResult{{fichier}});
    DialogueOuvrir(b.ctx);
    DotPlot* r = b.Slot(0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Caption(), "Dotplot HBA HBB");
    EXPECT_EQ(b.partage.SeqDotPlot1[0].Sequence, longue);
    EXPECT_EQ(b.partage.SeqDotPlot2[0].Sequence, courte);
    EXPECT_EQ(b.partage.SeqDotPlot1[0].Type, TypeProt);
    EXPECT_TRUE(r->GraphiquePret);
    EXPECT_TRUE(r->OptUnite.Value());
    EXPECT_TRUE(r->OptDayhoff.Enabled());
    EXPECT_EQ(r->ComboNbPas.ListIndex(), 3);
    EXPECT_EQ(r->TextTaille.Text(), "9");
    EXPECT_EQ(r->TextSeuil.Text(), "8");
    EXPECT_FALSE(r->TexteAttente.Visible());
}

TEST(FenetreDotPlot, ImprimerEnvoieUnePageOuRienSiAnnule)
{
    BancFenetre b;
    DotPlot* d = b.Ouvre(Ligne("a", Globine), Ligne("b", Globine));
    ASSERT_NE(d, nullptr);
    b.ui.ExpectPrinter(std::nullopt);
    d->MnuImprime_Click();
    EXPECT_TRUE(b.services.printer.Documents().empty());
    b.ui.ExpectPrinter(platform::PrinterSettings{});
    d->MnuImprime_Click();
    ASSERT_EQ(b.services.printer.Documents().size(), 1u);
    const auto& pages = b.services.printer.Documents()[0].Pages;
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].Commandes.size(), 1u);
    const auto& image = std::get<platform::ImageCmd>(pages[0].Commandes[0]);
    EXPECT_LE(image.Largeur, b.services.printer.PageWidth());
    EXPECT_NEAR(image.X, (b.services.printer.PageWidth() - image.Largeur) / 2, 1);
}

TEST(FenetreDotPlot, BullesDAide)
{
    BancFenetre b;
    DotPlot* d = b.Ouvre(Ligne("a", Globine), Ligne("b", Globine));
    ASSERT_NE(d, nullptr);
    int16_t on = -1, off = 0;
    d->AffToolTips(on);
    EXPECT_EQ(d->Slider1.ToolTipText(), "Modifier l'échelle");
    EXPECT_EQ(d->Rosace(3).ToolTipText(), "Bouton de déplacement");
    EXPECT_EQ(d->OptUnite.ToolTipText(), "Matrice unité");
    d->AffToolTips(off);
    for (forms::Control* c : d->Controls()) {
        if (c->HasToolTip()) {
            EXPECT_EQ(c->ToolTipText(), "") << c->Name();
        }
    }
}

} // namespace

namespace {

TEST(FenetreDotPlot, LImpressionAjusteLeDessinALaPage)
{
    struct Cas {
        double w, h, pw, ph;
        DotPlot::Cadre attendu;
    };
    const Cas cas[] = {
        {3000, 2000, 12000, 16000, {4500, 7000, 3000, 2000}}, // smaller: screen size, centred
        {18000, 6000, 12000, 16000, {0, 6000, 12000, 4000}},  // 1.5 × too wide
        {24000, 48000, 12000, 16000, {2000, 0, 8000, 16000}}, // too big both ways
        {40000, 3000, 12000, 16000, {0, 7550, 12000, 900}},   // over 32767 twips wide
    };
    for (const Cas& c : cas) {
        const DotPlot::Cadre r = DotPlot::CadreImpression(c.w, c.h, c.pw, c.ph);
        EXPECT_DOUBLE_EQ(r.x, c.attendu.x) << c.w;
        EXPECT_DOUBLE_EQ(r.y, c.attendu.y) << c.w;
        EXPECT_DOUBLE_EQ(r.w, c.attendu.w) << c.w;
        EXPECT_DOUBLE_EQ(r.h, c.attendu.h) << c.w;
        EXPECT_NEAR(r.h / r.w, c.h / c.w, 0.01 * c.h / c.w);
    }
}

} // namespace
