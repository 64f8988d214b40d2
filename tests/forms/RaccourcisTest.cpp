// Menu shortcuts: the enabling is computed when the key is pressed, by the menu's opening
// handler; a disabled item lets the key go on to the control.
#include <gtest/gtest.h>

#include "Banc.h"

using namespace forms;

namespace {

TEST(Raccourcis, LOuvertureDuMenuDecideAuMomentDeLaTouche)
{
    Banc b;
    Form f(b.env, "F");
    Menu& edition = f.AddMenu("MnuEdition", "&Edition");
    Menu& couper = edition.Add("MnuCouper", "&Couper", "Ctrl+X");
    Menu& effacer = edition.Add("MnuEffacer", "E&ffacer", "Del");
    Menu& cache = f.AddMenu("MnuInfos", "&Informations");
    cache.SetVisible(false);
    Menu& infos = cache.Add("MnuInfoSel", "Sur la ligne...", "F2");
    Menu& options = f.AddMenu("MnuOptions", "&Options");
    Menu& fenetres = options.Add("MnuMosaique", "&Mosaïque", "Shift+F5");
    bool permis = false;
    std::string fait;
    edition.Click = [&] {
        couper.SetEnabled(permis);
        effacer.SetEnabled(permis);
    };
    couper.Click = [&] { fait += "couper "; };
    effacer.Click = [&] { fait += "effacer "; };
    infos.Click = [&] { fait += "infos "; };
    fenetres.Click = [&] { fait += "mosaique "; };
    couper.SetEnabled(true); // stale from an earlier opening

    EXPECT_FALSE(f.UserShortcut('X', vbCtrlMask));
    EXPECT_FALSE(couper.Enabled());
    permis = true;
    EXPECT_TRUE(f.UserShortcut(vbKeyDelete, 0));
    EXPECT_FALSE(f.UserShortcut(vbKeyDelete, vbShiftMask));
    EXPECT_FALSE(f.UserShortcut('X', 0));
    EXPECT_TRUE(f.UserShortcut(vbKeyF2, 0));
    EXPECT_TRUE(f.UserShortcut(vbKeyF5, vbShiftMask));
    EXPECT_FALSE(f.UserShortcut(vbKeyF5, 0));
    EXPECT_EQ(fait, "effacer infos mosaique ");
    EXPECT_TRUE(f.HasShortcut('X', vbCtrlMask));
    EXPECT_FALSE(f.HasShortcut('C', vbCtrlMask));
}

} // namespace
