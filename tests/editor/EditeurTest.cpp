/*
 * Checks the editor as it first opens: protected, with its palettes built but idle, its tooltips
 * and undo pictures in place, and known to the window registry. The bench fills the table from a
 * notation, shows the window and places the cursor, and never leaves protect mode. The tests then
 * read the controls directly or send keys through the environment.
 */
#include <gtest/gtest.h>

#include "core/Tessiva1.h"
#include "editor/Editeur.h"
#include "tests/seqwin/BancSeq.h"

using namespace banc;
using namespace forms;

namespace {

// A smaller bench than the shared one of the same name: no search dialog, and the window stays
// protected. The unnamed namespace keeps the two types apart.
struct BancEditeur : BancSeq {
    BancEditeur() { EnregistreEditeur(ctx); }

    Editeur& Ouvre(const std::string& notation)
    {
        // The lines go into the table before the window is shown, and the cursor is placed last,
        // once there is a displayed line to hold it.
        Editeur& e = *fenetres.Objet<Editeur>("Editeur");
        auto lignes = Remplit(e.Tableau(), notation);
        fenetres.Montrer("Editeur");
        PlaceCurseur(e, lignes);
        return e;
    }
};

TEST(Editeur, SOuvreProtegeSansPalette)
{
    BancEditeur b;
    Editeur& e = b.Ouvre("ACGT / P:AlaGly|");
    EXPECT_EQ(e.Caption(), "Affichage des séquences");
    EXPECT_EQ(e.Tag, "Editeur");
    EXPECT_TRUE(e.IsMdiChild());
    EXPECT_TRUE(e.Protege());
    EXPECT_FALSE(e.ACIDE.Visible()); // text mode on a protein line, but protected
    EXPECT_EQ(e.ACIDE.Top(), -100);
    EXPECT_EQ(e.ADN.Height(), 465);
    // Centred with whole-number halves: 3795 - 1087 = 2708.
    EXPECT_EQ(e.ADN.Left(), 7590 / 2 - 2175 / 2);
    EXPECT_EQ(e.Acid(0).Caption(), "Ala");
    EXPECT_EQ(e.Acid(20).Caption(), "Xxx");
    EXPECT_EQ(e.BasARN(1).Caption(), "U");
    for (const char* cle : BoutonsDocument)
        EXPECT_TRUE(b.Active(cle)) << cle;
    // Typing and erasing must leave both the text and the Modifie mark untouched while protected.
    Frappe(b.env, 'L');
    Frappe(b.env, vbKeyBack);
    EXPECT_EQ(Rangees(e), "ACGT / P:AlaGly|");
    EXPECT_EQ(b.partage.SeqEditeur[1].Modifie, Faux);
}

TEST(Editeur, BullesDeLaPalette)
{
    BancEditeur b;
    Editeur& e = b.Ouvre("ACGT");
    EXPECT_EQ(e.Acid(13).ToolTipText(), "Phénylalanine");
    // The trailing space is part of the expected text.
    EXPECT_EQ(e.Acid(0).ToolTipText(), "Alanine ");
    EXPECT_EQ(e.BasADN(1).ToolTipText(), "Thymine");
    EXPECT_EQ(e.BasARN(1).ToolTipText(), "Uracile");
    EXPECT_EQ(e.UNDO(2).ToolTipText(), "Effacer");
    EXPECT_EQ(e.AA.ToolTipText(), "Entrer le code d'un acide aminé");
    EXPECT_EQ(e.Ligne(0).ToolTipText(), "Séquence nucléotidique d'ADN");
}

TEST(Editeur, LesTouchesAnnulerMontrentLeurImage)
{
    BancEditeur b;
    // The pictures must be on the fake disk before the editor opens and loads them.
    for (const char* nom : {"Undo.png", "Undo_inactif.png"})
        ASSERT_TRUE(b.fs.WriteFile(std::string("/prog/images/") + nom,
                                   platform::testing::FakePictures::Header("png", 20, 20)));
    Editeur& e = b.Ouvre("ACGT");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(e.UNDO(i).Style, 1) << i;
        EXPECT_FALSE(e.UNDO(i).Picture().Vide()) << i;
        EXPECT_FALSE(e.UNDO(i).DisabledPicture.Vide()) << i;
    }
}

TEST(Editeur, ReduiteElleNePeutPasQuitterLaProtection)
{
    BancEditeur b;
    Editeur& e = b.Ouvre("ACGT");
    // Opening the menu is what refreshes its items, so it is opened again after the window is
    // reduced.
    e.FindMenu("MnuOptions")->UserClick();
    EXPECT_TRUE(e.FindMenu("MnuProteger")->Enabled());
    e.SetWindowState(vbMinimized);
    e.FindMenu("MnuOptions")->UserClick();
    EXPECT_FALSE(e.FindMenu("MnuProteger")->Enabled());
}

TEST(Editeur, LeRegistreLaTrouvePourLesAides)
{
    BancEditeur b;
    Editeur& e = b.Ouvre("ACGT");
    EXPECT_EQ(b.fenetres.Document("Editeur"), &e);
    AffToolTipsPartout(b.ctx, false);
    EXPECT_FALSE(e.FindMenu("MnuBulleEd")->Checked());
    EXPECT_EQ(e.Acid(0).ToolTipText(), "");
    int16_t vis = Faux;
    // CursSeqVisibleAppelant finds its window by this name. The click puts the editor in line
    // mode, where the bullet marks the current line; passing Faux must then remove it.
    b.partage.sFenetreCourante = "Editeur";
    e.UserClick();
    ASSERT_EQ(e.ChoiLigne(0).Picture(), e.Puce.Picture());
    CursSeqVisibleAppelant(b.ctx, vis);
    EXPECT_TRUE(e.ChoiLigne(0).Picture().Vide());
}

} // namespace
