// "&Créer..." of the windows that are not the editor.
#include <gtest/gtest.h>

#include <optional>

#include "seqwin/MenusCommuns.h"
#include "tests/editor/BancEditeur.h"

// The viewers run the main window's command instead (the dialog, then the editor on the new
// line); without a main window their item does nothing.
TEST(CreationAilleurs, UneVisionneusePasseParLaFenetrePrincipale)
{
    for (bool principale : {true, false}) {
        SCOPED_TRACE(principale);
        BancEditeur b;
        std::optional<forms::Form> mdi;
        int creations = 0;
        if (principale) {
            mdi.emplace(b.env, "Tessiva", forms::FormKind::MdiParent);
            mdi->AddMenu("MnuFichier", "&Fichier").Add("MnuCreer", "&Créer...").Click =
                [&creations] { ++creations; };
            mdi->Show();
        }
        for (const char* tag : {"Photo", "Word", "Web", "Video", "Exec"}) {
            forms::Form f(b.env, tag, forms::FormKind::MdiChild);
            FenetreDocument doc;
            ConstruitMenusCommuns(f, doc, b.ctx, PresetMenus(tag));
            f.FindMenu("MnuCreer")->UserClick();
        }
        EXPECT_EQ(creations, principale ? 5 : 0);
        EXPECT_TRUE(b.ui.ModalForms().empty());
    }
}

// The dot plot has the handler, but its item is off: a click does nothing.
TEST(CreationAilleurs, LeGraphiqueDeRessemblanceLaGardeEteinte)
{
    BancEditeur b;
    forms::Form f(b.env, "DotPlot", forms::FormKind::MdiChild);
    FenetreDocument doc;
    ConstruitMenusCommuns(f, doc, b.ctx, PresetMenus("DotPlot"));
    forms::Menu& creer = *f.FindMenu("MnuCreer");
    EXPECT_FALSE(creer.Enabled());
    EXPECT_TRUE(bool(creer.Click));
    creer.UserClick();
    EXPECT_TRUE(b.ui.ModalForms().empty());
    // Nor do the treatment windows and the restriction map have one.
    for (const char* tag : {"Convert", "Compare", "Aligne", "ActionEnz", "GrafEnz"}) {
        forms::Form g(b.env, tag, forms::FormKind::MdiChild);
        ConstruitMenusCommuns(g, doc, b.ctx, PresetMenus(tag));
        EXPECT_FALSE(bool(g.FindMenu("MnuCreer")->Click)) << tag;
    }
}
