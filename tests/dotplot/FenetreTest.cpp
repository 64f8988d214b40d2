// The dot-plot window in the running program: its slot, its set-up, its parameters and moves.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/Genres.h"
#include "dotplot/DotPlot.h"
#include "platform/forms/Keys.h"
#include "tests/printing/BancSauvegarde.h"

namespace {

using banc::Programme;
using platform::FileDialogResult;
using platform::vbOK;

std::string DataDay()
{
    std::ifstream f(std::string(TESSIVA_DATA) + "/data.day", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

SequenceRec Ligne(const std::string& titre, const std::string& seq, int16_t type = TypeProt)
{
    SequenceRec l;
    l.Titre = titre;
    l.Sequence = seq;
    l.Type = type;
    return l;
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

TEST(FenetreDotPlot, CopieEtEnregistrement)
{
    BancFenetre b;
    DotPlot* d = b.Ouvre(Ligne("a", Globine), Ligne("b", Globine));
    ASSERT_NE(d, nullptr);
    d->MnuCopier_Click();
    ASSERT_TRUE(b.services.clipboard.CurrentPicture().has_value());
    EXPECT_NE(b.services.clipboard.CurrentPicture()->Dessin, nullptr);
    EXPECT_FALSE(b.services.clipboard.CurrentPicture()->Dessin->Commandes.empty());

    b.ui.ExpectModal("ChoixSauve", banc::Choisit(2, 3));
    b.ui.ExpectSave(FileDialogResult{{banc::Programme + "/sauve/plot.dtp"}});
    d->MnuEnregistrer_Click();
    EXPECT_EQ(b.partage.sFenetreCourante, "DotPlot");
    EXPECT_EQ(b.partage.iCourant, 0);
    EXPECT_EQ(b.partage.DialogueOK, 1);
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
