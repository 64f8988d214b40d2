/*
 * Checks what a sequence window displays: its columns and rows for a given size, the visible part
 * of each line, the ruler, the cursor and the tooltips. A test opens the editor window from the
 * one-line notation, acts on it through simulated mouse, keys, scroll bars or menu handlers, then
 * reads the controls and the shared tables back. Sizes are in twips, 120 for a column and 285 for
 * a row. After a direct change of size or data, a test calls AffForm to lay the window out again
 * before reading it. Two tables of cases cover the layout and the ruler; the other tests follow
 * one scenario step by step.
 */
#include <gtest/gtest.h>

#include "platform/Nombres.h"
#include "tests/seqwin/Essai.h"

using namespace banc;

namespace {

// Joins n copies of the text with " / ", the notation's line separator, so the window opens with n
// identical lines.
std::string Lignes(int n, const std::string& texte = "ACGT")
{
    std::string r;
    for (int i = 0; i < n; ++i)
        r += (i ? " / " : "") + texte;
    return r;
}

// dernierRang is the index of the last row shown, so 4 means five rows. The final sizes differ
// from the requested ones where the window has to grow to its minimum.
struct CasMiseEnPage {
    const char* nom;
    int lignes;
    double largeur, hauteur;
    bool maximisee;
    int colonnes, dernierRang;
    double largeurFinale, hauteurFinale;
};

class MiseEnPage : public testing::TestWithParam<CasMiseEnPage> {};

// Width 7590 leaves 4360 twips for text, 36 whole columns; height 2850 leaves 1615, five rows, so
// the last row is 4. Room for 38 columns still gives 36, a multiple of 3. The minimum is 6 columns
// and one row: 3230 + 720 = 3950 wide, 1235 + 285 = 1520 high.
TEST_P(MiseEnPage, TailleDonneColonnesEtRangs)
{
    const CasMiseEnPage& c = GetParam();
    BancEssai b;
    // Fetched by name ahead of Ouvre, so that the window can already be maximised when it receives
    // its lines and size.
    FenetreEssai& f = *b.fenetres.Objet<FenetreEssai>("Editeur");
    if (c.maximisee)
        f.SetWindowState(forms::vbMaximized);
    b.Ouvre(Lignes(c.lignes), c.largeur, c.hauteur);
    EXPECT_EQ(f.NbColonnes, c.colonnes);
    EXPECT_EQ(b.partage.LignesEditeur, c.dernierRang);
    EXPECT_EQ(f.Width(), c.largeurFinale);
    EXPECT_EQ(f.Height(), c.hauteurFinale);
    EXPECT_EQ(f.WindowState(), forms::vbNormal);
    EXPECT_EQ(f.LargeurTexte, c.colonnes * 120.0);
    EXPECT_EQ(f.Ligne.UBound(), std::max(c.dernierRang, 0));
    // The vertical bar works only when lines remain below the last row: with last row 4, ten lines
    // enable it (9 > 4); three lines on rows 0 to 2 do not (2 > 2 is false).
    EXPECT_EQ(f.AscVer.Enabled(), c.lignes - 1 > c.dernierRang);
    EXPECT_EQ(b.partage.LargeurEditeur, int32_t(f.Width()));
}

// Widths: 3230 twips beside the columns (Ligne left 2775, AscVer 255, 200); heights: 1235
// above and below the rows (Ligne top 495, AscHor 240, 500), 285 per row.
INSTANTIATE_TEST_SUITE_P(
    Fenetre, MiseEnPage,
    testing::Values(
        CasMiseEnPage{"dessin", 10, 7590, 2850, false, 36, 4, 7590, 2850},
        CasMiseEnPage{"colonnes_multiples_de_3", 10, 3230 + 38 * 120, 2850, false, 36, 4,
                      3230 + 38 * 120, 2850},
        CasMiseEnPage{"moins_de_lignes_que_de_rangs", 3, 7590, 2850, false, 36, 2, 7590, 2850},
        CasMiseEnPage{"trop_petite_agrandie", 10, 1000, 1000, false, 6, 0, 3950, 1520},
        CasMiseEnPage{"maximisee_restauree_puis_agrandie", 10, 1000, 1000, true, 6, 0, 3950, 1520}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(MiseEnPage, EnFinDeLignesLaVueRemonteEnGardantLaLignePointee)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre(Lignes(10), 7590, HauteurPour(3));
    ASSERT_EQ(b.partage.LignesEditeur, 2);
    f.AscVer.UserChange(7);
    f.Ligne(2).UserMouseDown(1, 0, 0, 0);
    ASSERT_EQ(f.LignePointee, 9);
    f.SetHeight(HauteurPour(5));
    f.AffForm();
    EXPECT_EQ(f.PremiereLigne, 5);
    EXPECT_EQ(f.RangPointe, 4);
    EXPECT_EQ(f.LignePointee, 9);
    EXPECT_EQ(f.AscVer.Max(), 5);
    EXPECT_EQ(f.Ligne(4).Caption(), "ACGT");
}

TEST(MiseEnPage, RangeesDesLignesDecaleesEtCourtes)
{
    BancEssai b;
    // 6 columns: the shift shows as leading blanks, a line shorter than the view stays short,
    // a line shifted past the view is blank.
    FenetreEssai& f = b.Ouvre("...ACGTACGT / AC / ..........A", LargeurPour(6));
    ASSERT_EQ(f.NbColonnes, 6);
    EXPECT_EQ(f.Ligne(0).Caption(), "   ACG");
    EXPECT_EQ(f.Ligne(1).Caption(), "AC");
    EXPECT_EQ(f.Ligne(2).Caption(), "      ");
    EXPECT_EQ(f.Decal(2).Text(), "10");
    EXPECT_EQ(f.NbSel.Caption(), "Sélection : 0/3 lignes");
}

// Shifts are relative: the smallest one is taken off all the lines. Here 2 and 4 become 0 and 2,
// so the second line is drawn with two leading blanks.
TEST(MiseEnPage, LePlusPetitDecalageRevientAZero)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre("..AC / ....GT");
    EXPECT_EQ(b.partage.SeqEditeur[0].Dec, 0);
    EXPECT_EQ(b.partage.SeqEditeur[1].Dec, 2);
    EXPECT_EQ(f.Decal(1).Text(), "2");
    EXPECT_EQ(f.Ligne(1).Caption(), "  GT");
}

// The scroll value never leaves its range: PremiereCol follows it back when the range shrinks.
TEST(MiseEnPage, LaColonneRevientDansLaPorteeApresElargissementOuRaccourcissement)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre(std::string(100, 'A'));
    ASSERT_EQ(f.NbColonnes, 36);
    f.AscHor.UserChange(f.AscHor.Max());
    // The furthest first column is length - (columns - 1) + 12, here 77, which leaves blank room
    // past the end of the line. With 72 columns the same sum gives 41.
    ASSERT_EQ(f.PremiereCol, 100 - 35 + 12);
    // Ties the three positions together: the bar's value starts at -32768 for column 1, it stays
    // within its maximum, and the cursor's screen column is counted from the first visible one.
    auto coherent = [&] {
        EXPECT_EQ(f.AscHor.Value(), f.PremiereCol - 1 - 32768);
        EXPECT_LE(f.AscHor.Value(), f.AscHor.Max());
        EXPECT_EQ(f.ColEcran, f.ColCurseur - f.PremiereCol);
    };
    f.SetWidth(LargeurPour(72));
    f.AffForm();
    EXPECT_EQ(f.PremiereCol, 100 - 71 + 12);
    coherent();
    // Shortened directly in the shared array; the next AffForm has to notice it. From column 13,
    // the 50 bases leave 38 to show.
    b.partage.SeqEditeur[0].Sequence.resize(50);
    f.AffForm();
    EXPECT_EQ(f.PremiereCol, 13); // v = 1: the first column runs from 1 to v + 12
    coherent();
    EXPECT_EQ(f.Ligne(0).Caption(), std::string(38, 'A'));
}

// grad is the line of ticks, with one leading character before the first column; regle is the line
// of numbers above it. Mode 0 is the ruler with a step of 1, mode 1 the triplets.
struct CasRegle {
    int premiereCol;
    int mode;
    const char* grad;
    const char* regle;
};

class Regle : public testing::TestWithParam<CasRegle> {};

// 24 columns. Step 1: "|" on multiples of 10, "!" on 5s, numbers over their column; triplets:
// a tick on the first base of each codon, a bar every fifth, codon numbers over that base.
TEST_P(Regle, LegendesDeReference)
{
    const CasRegle& c = GetParam();
    BancEssai b;
    FenetreEssai& f = b.Ouvre(std::string(60, 'A'), LargeurPour(24));
    ASSERT_EQ(f.NbColonnes, 24);
    // The window opens on the step 1 ruler, so one click on the menu is enough to reach the
    // triplets.
    if (c.mode == 1)
        f.MnuRegle_Click();
    // The bar's range begins at -32768, which stands for column 1; column 14 is therefore -32755.
    f.AscHor.UserChange(c.premiereCol - 1 - 32768);
    ASSERT_EQ(f.PremiereCol, c.premiereCol);
    EXPECT_EQ(f.Grad.Caption(), c.grad);
    EXPECT_EQ(f.Regle.Caption(), c.regle);
    EXPECT_EQ(f.Grad.ForeColor(), c.mode ? platform::vbHighlight : platform::vbWindowText);
    EXPECT_EQ(f.AscHor.SmallChange(), c.mode ? 3 : 1);
}

// The starting columns cut the patterns at different places. Column 13 is the first base of codon
// 5, since (13 - 1) / 3 + 1 = 5, so its bar opens the view; starting at 14, both the bar and the 5
// are gone and the first tick is codon 6, at column 16.
INSTANTIATE_TEST_SUITE_P(
    Fenetre, Regle,
    testing::Values(
        CasRegle{1, 0, " ''''!''''|''''!''''|''''", "  1        10        20        30       "},
        CasRegle{11, 0, " ''''!''''|''''!''''|''''", "           20        30        40       "},
        CasRegle{13, 0, " ''!''''|''''!''''|''''!'", "         20        30        40       "},
        CasRegle{14, 0, " '!''''|''''!''''|''''!''", "        20        30        40       "},
        CasRegle{1, 1, " !  !  !  !  |  !  !  !  ", "  1           5              10            "},
        CasRegle{11, 1, "   |  !  !  !  !  |  !  !", "    5              10            "},
        CasRegle{13, 1, " |  !  !  !  !  |  !  !  ", "  5              10            "},
        CasRegle{14, 1, "   !  !  !  !  |  !  !  !",
                 "                10             15            "}),
    [](const auto& i) {
        return "col" + std::to_string(i.param.premiereCol) + (i.param.mode ? "_triplets" : "_pas1");
    });

// Guards against ticks that stop short of the right edge. The size is asserted first, because the
// characters up to index 298 are read next. In triplets, column 283 starts codon 95 and column 298
// codon 100, both multiples of 5, hence the bars.
TEST(Regle, LesGraduationsCouvrentToutesLesColonnesDUneFenetreLarge)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre(std::string(400, 'A'), LargeurPour(300));
    ASSERT_EQ(f.NbColonnes, 300);
    const std::string& grad = f.Grad.Caption();
    ASSERT_EQ(grad.size(), 301u);
    EXPECT_EQ(grad[250], '|'); // column c is character c + 1 (1-based)
    EXPECT_EQ(grad[295], '!');
    f.MnuRegle_Click();
    EXPECT_EQ(f.Grad.Caption()[283], '|'); // 283 mod 15 = 13
    EXPECT_EQ(f.Grad.Caption()[298], '|');
}

TEST(Regle, LaLargeurDUneColonneEstCelleDUnCaractereDeLaRegle)
{
    BancEssai b;
    b.services.metrics.SetScaleWithSize(true);
    FenetreEssai& f = b.Ouvre("ACGT");
    EXPECT_EQ(f.Ligne(0).GetFont().Name, "FixedSys");
    EXPECT_EQ(f.Regle.GetFont().Name, "Courier New");
    // One column width has to fit both fonts, the lines' and the ruler's: any difference would add
    // up along the row and push the ticks away from their bases.
    EXPECT_EQ(f.LargeurCar, vb::Round(b.services.metrics.TextWidth(f.Regle.GetFont(), "0")));
    EXPECT_EQ(f.LargeurCar, vb::Round(b.services.metrics.TextWidth(f.Ligne(0).GetFont(), "A")));
    // The numbers start one character left of the ticks, which is why the expected legends have
    // one more leading blank: index 2 of the numbers lies over index 1 of the ticks, column 1.
    EXPECT_EQ(f.Regle.Left(), f.Grad.Left() - f.LargeurCar);
}

TEST(Curseur, ReduitALaZoneDeTexteEtCacheHorsDeVue)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre(std::string(50, 'A') + " / CC", LargeurPour(6), HauteurPour(1));
    const double droite = f.OrigineX + 6 * 120;
    f.Ligne(0).UserMouseDown(1, 0, 6 * 120, 0); // just past the last visible column
    EXPECT_EQ(f.ColCurseur, 7);
    EXPECT_TRUE(f.Curs.Visible());
    // At column 7 the cursor would fall on the edge of the text zone; it is drawn 15 twips inside
    // so that it remains visible.
    EXPECT_EQ(f.Curs.Left(), droite - 15);
    EXPECT_EQ(f.Curs.DrawMode(), platform::vbCopyPen);
    EXPECT_EQ(f.Curs.BorderColor(), platform::vbRed);

    f.Ligne(0).UserMouseDown(1, 0, 0, 0);
    b.Touches({Maj(forms::vbKeyEnd)}); // a selection wider than the view
    // Fifty bases in six columns: the view ends on the last base, 50 - 6 + 1 = 45. The selection
    // rectangle is cut to the zone on both sides and changes pen and colour from those of the
    // plain cursor.
    ASSERT_EQ(f.PremiereCol, 45);
    EXPECT_EQ(f.Curs.Left(), f.OrigineX);
    EXPECT_EQ(f.Curs.Width(), 6 * 120);
    EXPECT_EQ(f.Curs.DrawMode(), platform::vbMergeNotPen);
    EXPECT_EQ(f.Curs.BorderColor(), platform::vbHighlight);

    b.Touches({forms::vbKeyHome});
    f.AscHor.UserChange(f.AscHor.Value() + 3); // the cursor is now left of the view
    EXPECT_FALSE(f.Curs.Visible());
    f.AscHor.UserChange(-32768);
    f.AscVer.UserChange(1); // the pointed line scrolled out of view
    EXPECT_FALSE(f.Curs.Visible());
}

// Above six open forms, an inactive window leaves its cursor where it was when it scrolls. The
// five extra forms pass that limit and take the activation away from the editor.
TEST(Curseur, AuDelaDeSixFenetresUneFenetreInactiveNeLeRedessinePas)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre("ACGTACGT|ACGT");
    std::vector<std::unique_ptr<forms::Form>> autres;
    for (int i = 0; i < 5; ++i) {
        autres.push_back(std::make_unique<forms::Form>(b.env, "Autre" + std::to_string(i),
                                                       forms::FormKind::MdiChild));
        autres.back()->Show();
    }
    ASSERT_GT(b.env.Forms().size(), 6u);
    ASSERT_NE(b.env.ActiveForm(), &f);
    double gauche = f.Curs.Left();
    f.AscHor.UserChange(f.AscHor.Value() + 2);
    EXPECT_EQ(f.Curs.Left(), gauche);
    autres.clear();  // the editor is active again
    f.AscHor.UserChange(f.AscHor.Value() - 1);
    // Scrolled by +2 while inactive, then by -1 once active: the net move is one column, so the
    // cursor ends 120 twips left of its first place.
    EXPECT_EQ(f.Curs.Left(), gauche - 120);
}

// The large cursor asked for in line mode stays hidden; a press that enters text mode allows it.
// It covers one column with the step 1 ruler and three (360 twips) with the triplets.
TEST(Curseur, GrandCurseurSeulementEnModeTexteEtDansLaZone)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre(">ACGTACGT", LargeurPour(6));
    f.MnuGrandCurs_click();
    EXPECT_FALSE(f.GrandCurs.Visible());
    f.Ligne(0).UserMouseDown(1, 0, 5 * 120, 0);
    f.MnuGrandCurs_click();
    EXPECT_TRUE(f.GrandCurs.Visible());
    EXPECT_TRUE(f.FindMenu("MnuGrandCurs")->Checked());
    EXPECT_EQ(f.GrandCurs.Left(), f.Curs.Left());
    EXPECT_EQ(f.GrandCurs.Width(), 120);
    f.MnuRegle_Click();
    b.Touches({forms::vbKeyHome, Ctrl(forms::vbKeyControl)});
    EXPECT_EQ(f.GrandCurs.Left(), f.OrigineX);
    EXPECT_EQ(f.GrandCurs.Width(), 360);
    b.Touches({forms::vbKeyEnd, Ctrl(forms::vbKeyControl)});
    // At the end of the line three columns would pass the edge, so the check is on the right side
    // of the cursor, which has to stop exactly at the sixth column.
    EXPECT_EQ(f.GrandCurs.Left() + f.GrandCurs.Width(), f.OrigineX + 6 * 120);
}

TEST(Bulles, TextesParLigneEtParControleEtEffacement)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre("T:texte / ACGT / R:ACGU / P:AlaGly");
    EXPECT_EQ(f.Ligne(0).ToolTipText(), "Ligne de commentaire");
    EXPECT_EQ(f.Ligne(1).ToolTipText(), "Séquence nucléotidique d'ADN");
    EXPECT_EQ(f.Ligne(2).ToolTipText(), "Séquence nucléotidique d'ARN");
    EXPECT_EQ(f.Ligne(3).ToolTipText(), "Séquence peptidique");
    EXPECT_EQ(f.DerniereBulle, -1);
    EXPECT_EQ(f.Grad.ToolTipText(), "Règle à pas de 1 ; cliquer pour changer de règle");
    EXPECT_EQ(f.Spin(2).ToolTipText(), "Décaler la séquence");
    EXPECT_EQ(f.Decal(2).ToolTipText(), "Décalage de la séquence");
    EXPECT_EQ(f.NomLigne(1).ToolTipText(), "Nom et type de la séquence");
    EXPECT_EQ(f.ChoiLigne(3).ToolTipText(), "Bouton de sélection");
    EXPECT_EQ(f.Monte.ToolTipText(), "Remonte la ligne pointée et sélectionnée");
    EXPECT_EQ(f.DebAffich.ToolTipText(), "Choisir la position initiale");
    // A click on the ruler's ticks has the same effect as its menu: the tooltip changes and the
    // menu entry becomes checked.
    f.Grad.UserClick();
    EXPECT_EQ(f.Regle.ToolTipText(), "Règle en triplets ; cliquer pour changer de règle");
    EXPECT_TRUE(f.FindMenu("MnuRegle")->Checked());
    int16_t non = Faux;
    f.AffToolTips(non);
    EXPECT_EQ(f.Ligne(0).ToolTipText(), "");
    EXPECT_EQ(f.Regle.ToolTipText(), "");
}

} // namespace
