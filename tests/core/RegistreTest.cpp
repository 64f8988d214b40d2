// The window registry: a window is made at its first reference and made afresh once unloaded;
// a name nobody registered says plainly that it is not there yet.
#include <gtest/gtest.h>

#include "tests/BancContexte.h"

namespace {

TEST(Registre, UneFenetreDechargeeEstRemplaceeParUneNeuveALaReferenceSuivante)
{
    BancContexte b;
    int creations = 0;
    b.fenetres.Enregistre("Editeur", [&] {
        ++creations;
        return std::make_unique<forms::Form>(b.env, "Editeur");
    });
    forms::Form* premiere = b.fenetres.Charger("Editeur");
    ASSERT_NE(premiere, nullptr);
    EXPECT_EQ(b.fenetres.Charge("Editeur"), premiere);
    premiere->Unload();
    EXPECT_EQ(b.fenetres.Charge("Editeur"), nullptr);
    b.env.CollectGarbage();
    forms::Form* seconde = b.fenetres.Charger("Editeur");
    EXPECT_EQ(creations, 2);
    EXPECT_TRUE(seconde->IsLoaded());
}

TEST(Registre, UneFenetreAbsenteLeDitClairement)
{
    BancContexte b;
    b.ui.Expect(platform::vbOK, "La fenêtre Banque : pas encore disponible.");
    EXPECT_EQ(b.fenetres.Montrer("Banque", forms::vbModal), nullptr);
    b.ui.Expect(platform::vbOK, "pas encore disponible");
    b.fenetres.OuvrirPageWeb("/web", "tessiva.html");
    b.ui.VerifyDone();
}

} // namespace
