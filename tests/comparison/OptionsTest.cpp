// The comparison's options: the design, the rules of the two kinds and what OK and Annuler keep.
#include <gtest/gtest.h>

#include <algorithm>

#include "comparison/Comparaison.h"
#include "comparison/OptionsCompare.h"
#include "tests/seqwin/BancSeq.h"

namespace {

// The constructor registers the comparison's windows in the context, which has to happen before
// Ouvre asks for one by its name.
struct BancOptions : banc::BancSeq {
    BancOptions() { EnregistreComparaison(ctx); }
    OptionsCompare& Ouvre()
    {
        fenetres.Charger("OptionsCompare");
        return *fenetres.Objet<OptionsCompare>("OptionsCompare");
    }
};

// The kind chosen ("S" simple, "A" alignment), then each box upper case when ticked, "-" after
// it when disabled: "S d q-".
std::string Etat(OptionsCompare& o)
{
    // The "?" stands for no kind chosen, so a dialog opened without a ticked option fails the
    // comparison of states visibly.
    std::string s = o.Comparaison(0).Value() ? "S" : o.Comparaison(1).Value() ? "A" : "?";
    for (auto [b, lettre] : {std::pair{&o.Decalage, 'd'}, std::pair{&o.Quick, 'q'}}) {
        s += ' ';
        // Lower and upper case letters lie 32 apart in ASCII: 'd' is 100 and 'D' is 68. A box
        // value other than 1 shows as lower case.
        s += b->Value() == 1 ? char(lettre - 32) : lettre;
        if (!b->Enabled())
            s += '-';
    }
    return s;
}

TEST(Options, LaDisposition)
{
    BancOptions b;
    // The screen is set before the dialog opens because the position is checked against its
    // middle: 15360 / 2 = 7680 and 11520 / 2 = 5760.
    b.ui.SetScreen({15360, 11520, 15, 15, 24});
    OptionsCompare& o = b.Ouvre();
    EXPECT_EQ(o.Caption(), "Options de comparaison");
    EXPECT_EQ(o.Comp.Caption(), " Type de comparaison : ");
    EXPECT_EQ(o.Comparaison(0).Caption(), "Comparaison simple");
    EXPECT_EQ(o.Comparaison(1).Caption(), "Alignement avec discontinuité");
    EXPECT_EQ(o.Quick.Caption(), "Alignement par paires accéléré (attention : moins précis)");
    EXPECT_EQ(o.Decalage.Caption(), "Ignorer le décalage courant");
    EXPECT_EQ(o.Demarrer.Caption(), "&OK");
    EXPECT_EQ(o.Annuler.Caption(), "&Annuler");
    EXPECT_TRUE(o.Demarrer.Default);
    EXPECT_TRUE(o.Annuler.Cancel);
    EXPECT_TRUE(o.CadreRapide.Caption().empty());
    EXPECT_EQ(o.Comparaison(1).Container(), &o.Comp);
    EXPECT_EQ(o.Quick.Container(), &o.CadreRapide);
    EXPECT_EQ(o.CadreRapide.Container(), &o.Comp);
    // Centred on the screen.
    EXPECT_EQ(o.Left(), 7680 - int(o.Width()) / 2);
    EXPECT_EQ(o.Top(), 5760 - int(o.Height()) / 2);

    std::vector<forms::Control*> ordre;
    for (forms::Control* c : o.Controls())
        ordre.push_back(c);
    // The expected list is the tab order, not the order of creation. The stable sort leaves
    // controls of equal TabIndex in the order in which Controls() gives them.
    std::stable_sort(ordre.begin(), ordre.end(),
                     [](auto* a, auto* c) { return a->TabIndex < c->TabIndex; });
    std::vector<std::string> noms;
    for (forms::Control* c : ordre)
        noms.push_back(c->Name() + (c->Index() >= 0 ? std::to_string(c->Index()) : ""));
    EXPECT_EQ(noms, (std::vector<std::string>{"Demarrer", "Comparaison0", "Comparaison1", "Annuler",
                                              "Comp", "CadreRapide", "Quick", "Decalage"}));
    o.Annuler_Click();
}

// Each row: the settings when the dialog opens, then a course of clicks ('S', 'A' the kinds, 'q'
// the quick box) and the state after each.
TEST(Options, LesReglesDesDeuxGenres)
{
    struct Pas {
        char clic;
        const char* apres;
    };
    struct Cas {
        const char* nom;
        int16_t ignorer, rapide, type;
        const char* ouverture;
        std::vector<Pas> pas;
    };
    // The rows show IgnorerDecalage as two digits: the units tick the box and the tens disable it,
    // so 10 gives "d-" and 11 gives "D-" in the simple kind. The alignment ticks and disables that
    // box whatever the setting, and going back to simple restores it. In the second row 'q'
    // unticks the quick box, yet it is ticked again after 'S' then 'A': the value comes back from
    // the accepted setting, not from the last click.
    const Cas cas[] = {
        {"premiere ouverture", 0, 0, 0, "S d q-", {{'A', "A D- q"}, {'S', "S d q-"}}},
        {"les choix acceptes reviennent",
         1,
         1,
         0,
         "S D q-",
         {{'A', "A D- Q"}, {'q', "A D- q"}, {'S', "S D q-"}, {'A', "A D- Q"}}},
        {"ouvert sur l'alignement", 10, 0, 1, "A D- q", {{'S', "S d- q-"}}},
        {"sans decalage la boite est montree seulement", 11, 0, 0, "S D- q-", {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        BancOptions b;
        b.partage.IgnorerDecalage = c.ignorer;
        b.partage.AlignRapide = c.rapide;
        b.partage.TypeComparaison = c.type;
        OptionsCompare& o = b.Ouvre();
        EXPECT_EQ(Etat(o), c.ouverture);
        for (const Pas& p : c.pas) {
            SCOPED_TRACE(std::string(1, p.clic));
            if (p.clic == 'q')
                o.Quick.UserClick();
            else
                o.Comparaison(p.clic == 'A' ? 1 : 0).UserClick();
            EXPECT_EQ(Etat(o), p.apres);
        }
        o.Annuler_Click();
        // Annuler keeps every setting.
        EXPECT_EQ(b.partage.IgnorerDecalage, c.ignorer);
        EXPECT_EQ(b.partage.AlignRapide, c.rapide);
        EXPECT_EQ(b.partage.TypeComparaison, c.type);
        EXPECT_FALSE(b.fenetres.EstCharge("OptionsCompare"));
    }
}

TEST(Options, AnnulerRouvreSurLeGenreAccepte)
{
    BancOptions b;
    OptionsCompare& o = b.Ouvre();
    o.Comparaison(1).UserClick();
    o.Annuler_Click();
    // Annuler has unloaded the form that o refers to, so the state is read from a second Ouvre,
    // which starts from the shared settings.
    EXPECT_EQ(Etat(b.Ouvre()), "S d q-");
}

} // namespace
