// "&Créer..." of the windows that are not the editor: one more editor line, the editor unseen.
#include <gtest/gtest.h>

#include "editor/Dialogues.h"
#include "seqwin/MenusCommuns.h"
#include "tests/editor/BancEditeur.h"

TEST(CreationAilleurs, UneVisionneuseAjouteUneLigneALEditeur)
{
    for (const char* tag : {"Photo", "Word", "Web", "Video", "Exec"})
        for (bool accepte : {true, false}) {
            SCOPED_TRACE(std::string(tag) + (accepte ? " OK" : " Annuler"));
            BancEditeur b;
            forms::Form f(b.env, tag, forms::FormKind::MdiChild);
            FenetreDocument doc;
            ConstruitMenusCommuns(f, doc, b.ctx, PresetMenus(tag));
            const int32_t avant = b.partage.NbSeqEditeur;
            b.ui.ExpectModal("Creation", [accepte](forms::Form& d) {
                auto& creation = static_cast<Creation&>(d);
                creation.Typ(1).UserClick();
                (accepte ? creation.Ok : creation.Annuler).UserClick();
            });
            f.FindMenu("MnuCreer")->UserClick();
            EXPECT_EQ(b.partage.NbSeqEditeur, avant + (accepte ? 1 : 0));
            if (accepte) {
                EXPECT_EQ(b.partage.SeqEditeur[size_t(b.partage.NbSeqEditeur)].Type, 1);
            }
            EXPECT_FALSE(b.fenetres.EstCharge("Editeur"));
            EXPECT_EQ(b.ui.ModalForms(), std::vector<std::string>{"Creation"});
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
