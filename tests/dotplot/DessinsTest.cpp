// The rulers, the legend and the residue strip.
#include <gtest/gtest.h>

#include <set>

#include "Banc.h"
#include "dotplot/CGraduation.h"

namespace {

// Draws the rulers, the legend and the residue strip on a test form and judges them by the drawing
// commands the form records. This helper keeps the text commands in drawing order, which lets the
// tests compare whole lists or pick a piece by its index. Where one redraw matters, a test calls
// MarkPainted first, so that Unpainted holds just what came after it. Sizes are given in pixels,
// while recorded coordinates are in twips, 15 to the pixel.
std::vector<platform::TextCmd> Textes(const std::vector<platform::DrawCommand>& commandes)
{
    std::vector<platform::TextCmd> t;
    for (const auto& c : commandes)
        if (auto* texte = std::get_if<platform::TextCmd>(&c))
            t.push_back(*texte);
    return t;
}

TEST(Graduation, UnANeufCentUnSurUnAxeCourtParPasDeDeuxCents)
{
    BancDotPlot banc;
    auto f = banc.Forme();
    f->Taille(600, 400);
    CGraduation g;
    g.Initialize(*f, 100, 50, 0, 140, 0, "MS Sans Serif", 6, 1, 901, 5);
    g.Refresh();
    EXPECT_EQ(g.Pas(), 200);
    std::vector<std::string> nombres;
    for (const auto& t : Textes(f->Drawing().Commandes))
        nombres.push_back(t.Texte);
    // 800 is a multiple of the step but gets no number: on 140 pixels for a span of 900 it would
    // stand about 16 pixels before 901.
    EXPECT_EQ(nombres, (std::vector<std::string>{"1", "200", "400", "600", "901"}));
}

TEST(Graduation, EtendueSousDixParPasDeUn)
{
    BancDotPlot banc;
    auto f = banc.Forme();
    f->Taille(2200, 400);
    CGraduation g;
    g.Initialize(*f, 10, 50, 0, 2000, 0, "MS Sans Serif", 6, 1, 8, 5);
    g.Refresh();
    EXPECT_EQ(g.Pas(), 1);
    // A set, because order and repeated numbers do not matter here, just which ones appear.
    std::set<std::string> nombres;
    for (const auto& t : Textes(f->Drawing().Commandes))
        nombres.insert(t.Texte);
    EXPECT_EQ(nombres, (std::set<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
}

TEST(Graduation, AxeTropCourtSeulsMinEtMax)
{
    BancDotPlot banc;
    auto f = banc.Forme();
    for (int orientation : {0, 1}) {
        CGraduation g;
        g.Initialize(*f, 100, 100, 0, 6, orientation, "MS Sans Serif", 6, 1, 30000, 5);
        g.Refresh();
        // A first tick beyond the last one is an empty range: no tick between the two ends.
        EXPECT_GT(g.PremierTrait(), g.DernierTrait());
        // An axis of length zero has no expected result; Refresh just has to come back from it.
        g.Initialize(*f, 100, 100, 0, 0, orientation, "MS Sans Serif", 6, 1, 30000, 5);
        g.Refresh();
    }
}

TEST(Graduation, TraitAuMilieuDeSaCelluleAQuatrePositionsParCellule)
{
    BancDotPlot banc;
    auto f = banc.Forme();
    f->sub.SetEch(4);
    CGraduation g;
    // 50 cells of 2 pixels from x = 100, positions 1 to 200; the cell of 9–12 is the third.
    g.Initialize(*f, 100, 50, 0, 100, 0, "MS Sans Serif", 6, 1, 200, 5);
    // At 4 positions per cell, (10 - 1) / 4 = 2 cells come before position 10, each 2 pixels wide.
    EXPECT_EQ(g.Position(10), 100 + 2 * 2);
    EXPECT_EQ(g.Position(9), g.Position(12));
    CGraduation v;
    v.Initialize(*f, 50, 100, 3, 400, 1, "MS Sans Serif", 6, 1, 50, 5); // 8-pixel cells
    // Changed after Initialize on purpose: Position must use the current scale. At 4 per cell,
    // position 3 would still be in the first cell instead of the third.
    f->sub.SetEch(1);
    EXPECT_EQ(v.Position(3), 100 + 2 * 8 + 3);
}

TEST(Graduation, ReInitialiseSansEtendueNeFaitRien)
{
    BancDotPlot banc;
    auto f = banc.Forme();
    CGraduation g;
    g.Initialize(*f, 100, 50, 0, 300, 0, "MS Sans Serif", 6, 5, 5, 5);
    // Equal bounds are opened by one, 5 to 6, so the span is not zero.
    EXPECT_EQ(g.Max, 6);
    g.Refresh();
    f->MarkPainted();
    // Equal bounds are refused here instead: nothing is drawn and the old minimum stays.
    g.RéInitialize(7, 7, 0, "", 0);
    EXPECT_TRUE(f->Unpainted().empty());
    EXPECT_EQ(g.Min, 5);
}

struct Legende {
    // Declared before the form, which is built from it and so is destroyed first.
    BancDotPlot banc;
    std::unique_ptr<FormeNue> f = banc.Forme();
    Legende(int largeur, const std::string& matrice, int w, int seuil, int nbPas)
    {
        f->Taille(largeur, 300);
        f->legende.Initialize(*f, matrice, w, seuil);
        f->legende.SetNbPas(nbPas);
    }
};

TEST(Legende, LesMorceauxDansLeursCouleurs)
{
    Legende l(900, "Dayhoff", 9, 8, 4);
    l.f->legende.SetPosition(120, 45);
    l.f->MarkPainted();
    l.f->legende.SetMousePosition(118, 50, true);
    // The scores run up to the threshold in as many steps as asked: 8 with 4 steps starts at 8 - 4
    // + 1 = 5.
    EXPECT_EQ(l.f->legende.Texte(), "Fenêtre de calcul : 9 | Matrice : Dayhoff | Score :  5  6  7 "
                                    ">= 8 | x = 120 | y = 45 (118,50)");
    auto textes = Textes(l.f->Unpainted());
    std::vector<std::string> t;
    for (const auto& x : textes)
        t.push_back(x.Texte);
    EXPECT_EQ(t, (std::vector<std::string>{"Fenêtre de calcul : 9", "Matrice : Dayhoff",
                                           "Score : ", " 5 ", " 6 ", " 7 ", ">= 8", "x = 120",
                                           "y = 45", " (118,50)"}));
    EXPECT_EQ(textes[3].Couleur, platform::RGB(255, 255, 0));
    EXPECT_EQ(textes[4].Couleur, platform::RGB(0, 255, 0));
    EXPECT_EQ(textes[5].Couleur, platform::RGB(0, 0, 255));
    EXPECT_EQ(textes[6].Couleur, platform::RGB(255, 0, 0));
    EXPECT_EQ(textes[7].Couleur, platform::vbBlack);
    // With room to spare the margin is 10. The first piece has 21 characters of 6 pixels, so the
    // second starts (126 + 10) * 15 = 2040 twips after it.
    EXPECT_EQ(l.f->legende.MargeH, 10);
    // A gap of MargeH between the groups.
    EXPECT_EQ(textes[1].X - textes[0].X, (21 * 6 + 10) * 15.0);
}

TEST(Legende, SeuilUnEtUnSeulPas)
{
    Legende l(900, "Unité", 9, 1, 4);
    l.f->legende.SetPosition(3, 4);
    EXPECT_EQ(l.f->legende.Texte(),
              "Fenêtre de calcul : 9 | Matrice : Unité | Score : -2 -1  0 >= 1 | x = 3 | y = 4");
    // With one step no score below the threshold is listed.
    l.f->legende.SetNbPas(1);
    EXPECT_EQ(l.f->legende.Texte(),
              "Fenêtre de calcul : 9 | Matrice : Unité | Score : >= 1 | x = 3 | y = 4");
}

TEST(Legende, MargeEntreUnEtDixEtFenetreElargie)
{
    Legende l(900, "Dayhoff", 9, 8, 4);
    const int32_t minSize = l.f->legende.MinSize();
    l.f->Taille(minSize, 300);
    l.f->legende.ShowMe();
    EXPECT_EQ(l.f->legende.MargeH, 1);
    l.f->Taille(minSize + 30, 300);
    l.f->legende.ShowMe();
    EXPECT_EQ(l.f->legende.MargeH, 6);
    // Narrower than the legend: the window widens to it, and no smaller from now on.
    l.f->Taille(minSize - 40, 300);
    // The value is unchanged, but setting it lays the legend out again, which is what widens the
    // window.
    l.f->legende.SetSeuil(8);
    EXPECT_EQ(l.f->ScaleWidth(), minSize + 5);
    EXPECT_EQ(l.f->minWidth, l.f->Width());
    // The 5 spare pixels are too few to raise the margin, where 30 took it from 1 to 6.
    EXPECT_EQ(l.f->legende.MargeH, 1);
}

// A strip over a zone of the given width, marking x and y.
std::vector<platform::TextCmd> Bande(BancDotPlot& banc, FormeNue& f, int largeur, int x, int y)
{
    f.sub.ZoneUtile().SetLargeurUtilisée(largeur);
    f.legende.SetPosition(x, y);
    // Drops whatever the legend drew, leaving the strip's own commands to be read.
    f.MarkPainted();
    f.strip.ShowMe();
    return Textes(f.Unpainted());
}

TEST(Bande, PositionUnAvecVingtEtUnResidus)
{
    BancDotPlot banc;
    banc.Paire(1, "GATTACAGATTACAGATTACA", "GATCACAGA", "x1", "y1");
    auto f = banc.Graphique(500, 400, "Unité", 3, 2);
    auto t = Bande(banc, *f, 21 * 8, 1, 1);
    ASSERT_EQ(f->strip.NbCar, 21);
    // Two lines, each made of a name, 21 residue cells and a suffix.
    ASSERT_EQ(t.size(), 2u * (21 + 2));
    EXPECT_EQ(t[0].Texte, "x1 : ");
    // The marked position sits in the middle cell, the eleventh, so position 1 has ten blanks
    // before it.
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(t[size_t(i)].Texte, " ");
    EXPECT_EQ(t[11].Texte, "G");
    // The middle residue is blue even though G faces G; the matching A beside it is red.
    EXPECT_EQ(t[11].Couleur, platform::RGB(0, 0, 255));
    EXPECT_EQ(t[12].Texte, "A");
    EXPECT_EQ(t[12].Couleur, platform::RGB(255, 0, 0)); // A under A
    EXPECT_EQ(t[14].Texte, "T");
    EXPECT_EQ(t[14].Couleur, platform::vbBlack); // T over C
    EXPECT_EQ(t[22].Texte, " (séq. en x)");
    EXPECT_EQ(t[23].Texte, "y1 : ");
    EXPECT_EQ(t[45].Texte, " (séq. en y)");
    // Cell 19 shows position 19 - 10 = 9, the length of the second sequence.
    EXPECT_EQ(t[23 + 19].Texte, "A"); // the last of the second sequence, then blanks
    EXPECT_EQ(t[23 + 20].Texte, " ");
    EXPECT_EQ(t[23 + 21].Texte, " ");
}

TEST(Bande, CompteImpairEtSoulignementMesure)
{
    BancDotPlot banc;
    banc.Paire(1, "GATTACAGATTACAGATTACA", "GATCACAGA");
    auto f = banc.Graphique(500, 400, "Unité", 1, 2);
    Bande(banc, *f, 160, 5, 5);
    // 160 pixels hold 20 characters of 8, brought down to an odd 19 so that one residue is in the
    // middle.
    EXPECT_EQ(f->strip.NbCar, 19);
    const double xs = f->sub.ZoneUtile().DX() + f->sub.ZoneUtile().Marge();
    auto soulignement = [&] {
        const platform::LineCmd* l = nullptr;
        for (const auto& c : f->Unpainted())
            if (auto* ligne = std::get_if<platform::LineCmd>(&c))
                l = ligne;
        return *l;
    };
    // d = 0: the middle residue alone.
    platform::LineCmd u = soulignement();
    // Nine of the 19 cells lie to the left of the middle one.
    EXPECT_EQ(u.X1, (xs + 9 * 8) * 15);
    EXPECT_EQ(u.X2, (xs + 10 * 8) * 15);
    // A window wider than the strip: to where the residues end.
    f->sub.SetTailleFenêtreDeCalcul(41);
    Bande(banc, *f, 160, 5, 5);
    u = soulignement();
    // A length of 41 reaches 20 residues each way, but the strip has 9 on either side, so the line
    // is cut at both ends.
    EXPECT_EQ(u.X1, xs * 15);
    EXPECT_EQ(u.X2, (xs + 19 * f->strip.LargeurCaractere()) * 15);
}

TEST(Bande, ZonePlusEtroiteQuUnCaractereSansResidu)
{
    BancDotPlot banc;
    banc.Paire(1, "GATTACA", "GATCACA");
    auto f = banc.Graphique(500, 400);
    auto t = Bande(banc, *f, 5, 1, 1);
    // 5 pixels cannot hold one 8-pixel character, so the count is zero and each line keeps its two
    // outer texts.
    EXPECT_EQ(f->strip.NbCar, 0);
    EXPECT_EQ(t.size(), 4u); // names and suffixes only
}

} // namespace
