// The conversion window's closing question saves the window itself.
#include <gtest/gtest.h>

#include "conversion/Conversion.h"
#include "core/ChoixSauve.h"
#include "tests/seqwin/BancSeq.h"

namespace {

// Stands in for the dialog that asks what to save: it answers Fenetre at once and keeps the
// caption it was given, for the test to read.
struct FauxChoix : forms::Form, FenetreChoixSauve {
    explicit FauxChoix(forms::Environment& env) : Form(env, "ChoixSauve") {}
    Choix QuoiChoisi() const override { return Fenetre; }
    void SetLegendeFenetre(const std::string& l) override { legende = l; }
    std::string legende;
};

TEST(Fermeture, OuiEnregistreLaConversionElleMeme)
{
    banc::BancSeq b;
    EnregistreConversion(b.ctx);
    // Filled by the factory below, so it stays null until the closing code really opens the
    // dialog.
    FauxChoix* choix = nullptr;
    b.fenetres.Enregistre("ChoixSauve", [&] {
        auto f = std::make_unique<FauxChoix>(b.env);
        choix = f.get();
        return f;
    });
    SequenceRec l;
    l.Titre = "Arn-S0";
    l.Type = TypeARN;
    l.Modifie = Vrai;
    b.partage.SeqConvert = {l};
    // The index of the last line: 0 for a single line.
    b.partage.NbSeqConvert = 0;
    b.partage.BlocConvert = {0};
    b.fenetres.Montrer("Convert");

    // Oui, the dialog cancelled: asked again; Annuler stops the closing.
    b.ui.Expect(platform::vbYes, "Attention la fenêtre de Conversion contient");
    // Closing the dialog without setting DialogueOK counts as a cancelled save, so the line stays
    // modified and the question returns.
    b.ui.ExpectModal("ChoixSauve", [](forms::Form& f) { f.Unload(); });
    b.ui.Expect(platform::vbCancel, "Voulez-vous les enregistrer ?");
    EXPECT_FALSE(b.fenetres.Decharger("Convert"));
    b.ui.VerifyDone();
    ASSERT_NE(choix, nullptr);
    EXPECT_EQ(choix->legende, "La fenêtre \"Conversion\"");
    // The window being saved is named in the shared state, and no editor was opened to do the
    // saving.
    EXPECT_EQ(b.partage.sFenetreCourante, "Convert");
    EXPECT_FALSE(b.fenetres.EstCharge("Editeur"));
    EXPECT_TRUE(b.fenetres.EstCharge("Convert"));

    // Oui with a save that wrote the lines: the window goes.
    b.ui.Expect(platform::vbYes, "Voulez-vous les enregistrer ?");
    // Plays a successful save: the line is no longer modified and DialogueOK is 1 before the
    // dialog goes, so no second question follows.
    b.ui.ExpectModal("ChoixSauve", [&b](forms::Form& f) {
        b.partage.SeqConvert[0].Modifie = Faux;
        b.partage.DialogueOK = 1;
        f.Unload();
    });
    EXPECT_TRUE(b.fenetres.Decharger("Convert"));
    b.ui.VerifyDone();
}

} // namespace
