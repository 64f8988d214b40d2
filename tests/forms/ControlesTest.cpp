// The value setters and the user's actions reach the handlers exactly as the windows rely on:
// once per real change, never for an unchanged value.
#include <type_traits>

#include <gtest/gtest.h>

#include "Banc.h"

using namespace forms;

namespace {

// A copy would be a second control under the same name that its form never knew of.
static_assert(!std::is_copy_constructible_v<Control> && !std::is_copy_assignable_v<Control>);
// A derived class can declare copying of its own, so two concrete controls are checked as well as
// the base.
static_assert(!std::is_copy_constructible_v<TextBox> && !std::is_copy_constructible_v<Label>);

// One form holding the controls that these tests act on. The Form base is complete before the
// members are built, so the *this passed to each control already refers to a usable form.
class Fenetre : public Form {
public:
    explicit Fenetre(Environment& env) : Form(env, "Fenetre") {}
    CheckBox Case{*this, "Case"};
    OptionButton Un{*this, "Un"}, Deux{*this, "Deux"};
    Frame Cadre{*this, "Cadre"};
    OptionButton Trois{*this, "Trois"};
    HScrollBar Asc{*this, "Asc"};
    TextBox Texte{*this, "Texte"};
    ListBox Liste{*this, "Liste"};
    ComboBox Combo{*this, "Combo"};
    UpDown Spin{*this, "Spin"};
};

// One row of the table below. Its lambdas take the form and the journal as parameters because
// neither exists yet when the table is built.
struct Cas {
    const char* nom;
    std::function<void(Fenetre&, Journal&)> branche;  // wires the handler to the journal
    std::function<void(Fenetre&)> action;
    // The journal lines expected once the action is done, which is the number of times the handler
    // ran.
    int appels;
};

class Setter : public testing::TestWithParam<Cas> {};

// The lists and the scroll range are filled before the handler is wired, so their set-up cannot be
// counted. Load comes after the wiring, so an event raised by loading would be counted and would
// break the cases that expect 0.
TEST_P(Setter, DeclencheUneFoisEtSeulementSurChangement)
{
    // The bench is declared first so that it is destroyed last: the form is built on its env.
    Banc banc;
    Fenetre f(banc.env);
    f.Liste.AddItem("a");
    f.Liste.AddItem("b");
    f.Combo.AddItem("x");
    f.Combo.AddItem("y");
    f.Asc.SetMax(100);
    Journal j;
    GetParam().branche(f, j);
    f.Load();
    GetParam().action(f);
    EXPECT_EQ(int(j.lignes.size()), GetParam().appels) << j.Tout();
}

// Most rows set the same value twice and expect 1: the first call changes the value and the second
// finds it already there. The two user clicks give 2 because each one toggles the box. Setting the
// scroll bar to -3 is clamped to the lowest value, where it already stands, hence 0. The inner
// lambdas capture j, itself a reference, so they write to the test's own Journal after the wiring
// lambda has returned.
INSTANTIATE_TEST_SUITE_P(
    Controles, Setter,
    testing::Values(
        Cas{"case_change", [](Fenetre& f, Journal& j) { f.Case.Click = [&] { j("c"); }; },
            [](Fenetre& f) { f.Case.SetValue(1); }, 1},
        Cas{"case_meme_valeur", [](Fenetre& f, Journal& j) { f.Case.Click = [&] { j("c"); }; },
            [](Fenetre& f) { f.Case.SetValue(0); }, 0},
        Cas{"case_clic_utilisateur",
            [](Fenetre& f, Journal& j) { f.Case.Click = [&] { j("c"); }; },
            [](Fenetre& f) { f.Case.UserClick(); f.Case.UserClick(); }, 2},
        Cas{"case_desactivee_ignore_le_clic",
            [](Fenetre& f, Journal& j) { f.Case.Click = [&] { j("c"); }; },
            [](Fenetre& f) { f.Case.SetEnabled(false); f.Case.UserClick(); }, 0},
        Cas{"ascenseur_change", [](Fenetre& f, Journal& j) { f.Asc.Change = [&] { j("a"); }; },
            [](Fenetre& f) { f.Asc.SetValue(5); f.Asc.SetValue(5); }, 1},
        Cas{"ascenseur_borne_ne_change_pas",
            [](Fenetre& f, Journal& j) { f.Asc.Change = [&] { j("a"); }; },
            [](Fenetre& f) { f.Asc.SetValue(-3); }, 0},
        Cas{"texte_change", [](Fenetre& f, Journal& j) { f.Texte.Change = [&] { j("t"); }; },
            [](Fenetre& f) { f.Texte.SetText("ab"); f.Texte.SetText("ab"); }, 1},
        Cas{"liste_index", [](Fenetre& f, Journal& j) { f.Liste.Click = [&] { j("l"); }; },
            [](Fenetre& f) { f.Liste.SetListIndex(1); f.Liste.SetListIndex(1); }, 1},
        Cas{"combo_index", [](Fenetre& f, Journal& j) { f.Combo.Click = [&] { j("k"); }; },
            [](Fenetre& f) { f.Combo.SetListIndex(0); f.Combo.SetListIndex(0); }, 1},
        Cas{"option_vraie", [](Fenetre& f, Journal& j) { f.Un.Click = [&] { j("o"); }; },
            [](Fenetre& f) { f.Un.SetValue(true); f.Un.SetValue(true); }, 1},
        Cas{"spin_valeur", [](Fenetre& f, Journal& j) { f.Spin.Change = [&] { j("s"); }; },
            [](Fenetre& f) { f.Spin.SetValue(3); f.Spin.SetValue(3); }, 1}),
    [](const auto& i) { return std::string(i.param.nom); });

// Narrowing the range goes through the same notification as setting a value: Change fires when the
// clamp really moves the value, and stays silent otherwise.
TEST(Ascenseur, UnePlageQuiNeContientPlusLaValeurLaRameneParChange)
{
    Banc banc;
    Fenetre f(banc.env);
    f.Asc.SetMax(100);
    f.Asc.SetValue(80);
    int changes = 0;
    f.Asc.Change = [&] { ++changes; };
    // 80 no longer fits in 0 to 50, so the value falls to 50 and Change fires once.
    f.Asc.SetMax(50);
    EXPECT_EQ(f.Asc.Value(), 50);
    EXPECT_EQ(changes, 1);
    f.Asc.SetMin(60);  // min above max: the range is 50 … 60
    // 50 is one end of the reversed range, so nothing moves and the count stays at 1.
    EXPECT_EQ(f.Asc.Value(), 50);
    EXPECT_EQ(changes, 1);
}

// Both handlers read Value() themselves, so the journal also proves that the new value is stored
// before the event is raised.
TEST(Ascenseur, LeGlissementDonneScrollPuisChangeAuRelachement)
{
    Banc banc;
    Fenetre f(banc.env);
    Journal j;
    f.Asc.Scroll = [&] { j("scroll" + std::to_string(f.Asc.Value())); };
    f.Asc.Change = [&] { j("change" + std::to_string(f.Asc.Value())); };
    f.Asc.UserScroll(10);
    f.Asc.UserScroll(20);
    // The value is already 20 from the drag, yet the release still raises Change. SetValue with an
    // unchanged value would not.
    f.Asc.UserChange(20);
    EXPECT_EQ(j.Tout(), "scroll10,scroll20,change20");
}

TEST(Options, UneSeuleCocheeParConteneur)
{
    Banc banc;
    Fenetre f(banc.env);
    // The option moves from the form to the frame before anything is ticked, which makes two
    // groups: Un and Deux on the form, Trois alone in the frame.
    f.Trois.SetContainer(&f.Cadre);
    f.Un.SetValue(true);
    f.Trois.SetValue(true);
    EXPECT_TRUE(f.Un.Value());  // another container
    // A click ticks Deux and clears Un, its neighbour on the form. Trois keeps its tick because
    // the exclusion stops at the container.
    f.Deux.UserClick();
    EXPECT_FALSE(f.Un.Value());
    EXPECT_TRUE(f.Deux.Value());
    EXPECT_TRUE(f.Trois.Value());
}

TEST(Texte, KeyPressParReferenceAnnuleOuRemplaceAvantQueLaBoiteEdite)
{
    Banc banc;
    Fenetre f(banc.env);
    // The key arrives by reference and the box edits with whatever is left in it: 0 drops the key,
    // and subtracting 32 turns a lower-case ASCII letter into its capital. Backspace is outside
    // 'a' to 'z' and passes through unchanged.
    f.Texte.KeyPress = [](int& k) {
        if (k == 'x')
            k = 0;
        else if (k >= 'a' && k <= 'z')
            k -= 32;
    };
    int changes = 0;
    f.Texte.Change = [&] { ++changes; };
    // The text goes "A", "A" (x cancelled), "AB", "A" (backspace), "AC". The cancelled key changes
    // nothing, so five keys make four Change events.
    for (int k : {int('a'), int('x'), int('b'), vbKeyBack, int('c')})
        f.Texte.UserType(k);
    EXPECT_EQ(f.Texte.Text(), "AC");
    EXPECT_EQ(changes, 4);
    // The text already has two characters, so the next one is dropped and the box stays as it was.
    f.Texte.MaxLength = 2;
    f.Texte.UserType('d');
    EXPECT_EQ(f.Texte.Text(), "AC");
}

TEST(Texte, LApercuDuFormulairePasseAvantLeControle)
{
    class Apercu : public Form {
    public:
        // KeyPreview makes the form receive keys ahead of the control that has the focus.
        explicit Apercu(Environment& env) : Form(env, "Apercu") { KeyPreview = true; }
        TextBox Boite{*this, "Boite"};
        Journal j;
        void Form_KeyDown(int& key, int) override
        {
            j("form" + std::to_string(key));
            // Zeroing the key consumes it: the box's own handler is not called, and UserKeyDown
            // returns 0 to its caller.
            if (key == vbKeyF5)
                key = 0;
        }
    };
    Banc banc;
    Apercu f(banc.env);
    f.Boite.KeyDown = [&](int& key, int) { f.j("boite" + std::to_string(key)); };
    EXPECT_EQ(f.Boite.UserKeyDown(vbKeyF5, 0), 0);
    EXPECT_EQ(f.Boite.UserKeyDown(vbKeyLeft, 0), vbKeyLeft);
    // 116 is F5, seen by the form alone. 37 is the left arrow, which the form leaves untouched and
    // the box then receives.
    EXPECT_EQ(f.j.Tout(), "form116,form37,boite37");
}

TEST(Liste, AjoutTrieEtIndexQuiSuitLesInsertions)
{
    Banc banc;
    Fenetre f(banc.env);
    // Set before the first item, so that each AddItem finds its sorted place.
    f.Liste.Sorted = true;
    for (const char* s : {"Thymine", "adénine", "Guanine"})
        f.Liste.AddItem(s);
    // "adénine" comes before "Guanine" and "Thymine", so the order ignores case: by character code
    // a small letter would follow all the capitals.
    EXPECT_EQ(f.Liste.List(0), "adénine");
    EXPECT_EQ(f.Liste.List(2), "Thymine");
    f.Liste.SetListIndex(1);
    f.Liste.AddItem("Cytosine");  // before the selected item
    // "Cytosine" goes in at 1 and pushes the selected "Guanine" from 1 to 2. The index follows the
    // item, not the position.
    EXPECT_EQ(f.Liste.ListIndex(), 2);
    f.Liste.RemoveItem(2);
    // Removing the selected item leaves no selection, rather than passing it to the neighbour.
    EXPECT_EQ(f.Liste.ListIndex(), -1);
    EXPECT_THROW(f.Liste.SetListIndex(9), std::out_of_range);
}

// The simulated clock moves only through Advance, so the beats can be counted exactly: 1000 ms at
// an interval of 500 makes 2.
TEST(Minuterie, NeBatQueFormulaireChargeEtMinuterieActive)
{
    Banc banc;
    class AvecMinuterie : public Form {
    public:
        explicit AvecMinuterie(Environment& env) : Form(env, "M")
        {
            Minut.SetInterval(500);
            Minut.Tick = [this] { ++battements; };
        }
        Timer Minut{*this, "Minut"};
        int battements = 0;
    } f(banc.env);
    // The interval and the handler are set, but the form is not loaded yet, so no beat comes.
    banc.services.clock.Advance(1000);
    EXPECT_EQ(f.battements, 0);
    f.Load();
    banc.services.clock.Advance(1000);
    EXPECT_EQ(f.battements, 2);
    f.Minut.SetEnabled(false);
    banc.services.clock.Advance(1000);
    EXPECT_EQ(f.battements, 2);
    // Enabled again before the unload, so that the silence that follows can be due to the
    // unloading alone.
    f.Minut.SetEnabled(true);
    f.Unload();
    banc.services.clock.Advance(1000);
    EXPECT_EQ(f.battements, 2);
}

// Coordinates are converted to twips when the command is recorded. A later change of scale
// therefore leaves the commands already stored as they are.
TEST(Dessin, LesCommandesSontEnregistreesEnTwipsDepuisLEchelleDeLaBoite)
{
    Banc banc;
    Form f(banc.env, "F");
    PictureBox boite(f, "Boite");
    // Without a border the whole width is drawing area: 3000 twips at 15 per pixel give the 200
    // pixels checked below.
    boite.BorderStyle = 0;
    boite.Move(0, 0, 3000, 1500);
    boite.SetScaleMode(vbPixels);
    EXPECT_DOUBLE_EQ(boite.ScaleWidth(), 200);
    boite.Line(10, 20, 30, 40, platform::vbRed, PictureBox::Box::BF);
    boite.CurrentX = 2;
    boite.CurrentY = 3;
    boite.Print("ATG");
    EXPECT_DOUBLE_EQ(boite.CurrentX, 0);  // Print goes to the next line
    // A line is 195 twips high, or 13 pixels, so CurrentY goes from 3 to 16.
    EXPECT_DOUBLE_EQ(boite.CurrentY, 3 + 195 / 15.0);  // one line of the default font
    // The box now measures 100 by 100 units, so one unit is 30 twips across and 15 down. The point
    // (50, 50) lands at (1500, 750).
    boite.Scale(0, 0, 100, 100);
    boite.PSet(50, 50, platform::vbBlue);

    const auto& c = boite.Drawing().Commandes;
    ASSERT_EQ(c.size(), 3u);
    auto ligne = std::get<platform::LineCmd>(c[0]);
    // Recorded in pixels: 10 × 15 = 150 here, 40 × 15 = 600 for Y2, and 2 × 15 = 30 for the text's
    // X.
    EXPECT_EQ(ligne.X1, 150);
    EXPECT_EQ(ligne.Y2, 600);
    EXPECT_EQ(ligne.Mode, platform::LineCmd::CadrePlein);
    auto texte = std::get<platform::TextCmd>(c[1]);
    EXPECT_EQ(texte.Texte, "ATG");
    EXPECT_EQ(texte.X, 30);
    auto point = std::get<platform::PointCmd>(c[2]);
    EXPECT_EQ(point.X, 1500);
    EXPECT_EQ(point.Y, 750);
    boite.Cls();
    EXPECT_TRUE(boite.Drawing().Commandes.empty());
}

} // namespace
