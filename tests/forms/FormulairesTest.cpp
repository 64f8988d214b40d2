// Life of forms: focus, unloading and its questions, MDI children, modal shows, control arrays,
// and the window registry that owns the windows.
#include <gtest/gtest.h>

#include "Banc.h"
#include "core/Fenetres.h"

using namespace forms;

namespace {

// A form that writes its life events and the focus moves of its two boxes to a shared journal.
// Several windows can write to the same one, which is how the tests compare order across forms.
// The handlers are wired in the constructor's body, once both boxes exist.
class Fenetre : public Form {
public:
    Fenetre(Environment& env, std::string nom, Journal& j, FormKind kind = FormKind::Normal)
        : Form(env, nom, kind), j_(j)
    {
        A.GotFocus = [this] { j_("A+"); };
        A.LostFocus = [this] { j_("A-"); };
        B.GotFocus = [this] { j_("B+"); };
        B.LostFocus = [this] { j_("B-"); };
    }
    TextBox A{*this, "A"}, B{*this, "B"};
    // Answers given to the two unload questions: 0 accepts and any other value refuses, so the
    // tests use both -1 and 1. They are read at each call and can be changed between two attempts.
    int refusQuestion = 0, refusDechargement = 0;
    void Form_Load() override { j_("load " + Name()); }
    void Form_Activate() override { j_("activate " + Name()); }
    void Form_Deactivate() override { j_("deactivate " + Name()); }
    // First of the two questions. The mode tells who asks: the journals below show 1 for an Unload
    // from code and 4 for a child asked because its MDI parent is closing.
    void Form_QueryUnload(int& cancel, int mode) override
    {
        j_("query " + Name() + " " + std::to_string(mode));
        cancel = refusQuestion;
    }
    // Second question, reached only if the first was accepted. It can still keep the window
    // loaded.
    void Form_Unload(int& cancel) override
    {
        j_("unload " + Name());
        cancel = refusDechargement;
    }

private:
    Journal& j_;
};

TEST(Focus, SetFocusPerdPuisGagneAvantDeRendreLaMain)
{
    Banc banc;
    Journal j;
    Fenetre f(banc.env, "F", j);
    f.Show();
    // Showing the form writes its load and activate lines, which are cleared so that the journal
    // holds the focus moves alone.
    j.Vide();
    f.A.SetFocus();
    f.B.SetFocus();
    // This marker shows that the focus events have run before SetFocus returns, not at some later
    // turn of the loop.
    j("retour");
    // B already has the focus, so nothing follows "retour".
    f.B.SetFocus();
    EXPECT_EQ(j.Tout(), "A+,A-,B+,retour");
}

// The observer stands on the display side. It hears of a focus move made by code, but not of one
// that came from the user, which would send the user's own action back to the display.
TEST(Focus, UnSeulGotFocusParSetFocusEtAucunEchoDuFocusUtilisateur)
{
    Banc banc;
    Journal j;
    Fenetre f(banc.env, "F", j);
    f.Show();
    j.Vide();
    banc.observateur.journal.Vide();
    f.A.SetFocus();
    // The handlers run as they would for SetFocus and ActiveControl follows, yet the observer's
    // journal gains no "focus B".
    banc.env.UserFocus(f.B);
    EXPECT_EQ(j.Tout(), "A+,A-,B+");
    EXPECT_EQ(banc.observateur.journal.Tout(), "focus A");
    EXPECT_EQ(f.ActiveControl(), &f.B);
}

TEST(Dechargement, UnRefusDeQueryUnloadGardeLaFenetre)
{
    Banc banc;
    Journal j;
    Fenetre f(banc.env, "F", j);
    f.Show();
    // The form refuses at the first question, so UserClose returns false and the form stays
    // loaded.
    f.refusQuestion = -1;
    EXPECT_FALSE(f.UserClose());
    EXPECT_TRUE(f.IsLoaded());
    f.refusQuestion = 0;
    // Now the first question passes and the second refuses, with the same result for the caller.
    f.refusDechargement = 1;
    EXPECT_FALSE(f.Unload());
    EXPECT_TRUE(f.IsLoaded());
    f.refusDechargement = 0;
    j.Vide();
    EXPECT_TRUE(f.Unload());
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(j.Tout(), "query F 1,unload F");
}

// Closing the parent takes two passes. The parent and every loaded child are asked first, and
// unloading starts only once all have accepted.
TEST(Mdi, LaFermetureDuParentDemandeAChaqueEnfantAvantDeDechargerQuiQueCeSoit)
{
    Banc banc;
    Journal j;
    Fenetre principale(banc.env, "Principale", j, FormKind::MdiParent);
    Fenetre un(banc.env, "Un", j, FormKind::MdiChild);
    Fenetre deux(banc.env, "Deux", j, FormKind::MdiChild);
    principale.Show();
    un.Show();
    deux.Show();
    EXPECT_EQ(banc.env.ActiveForm(), &deux);

    // The last child asked refuses. Un had already accepted, but it stays loaded too, and the
    // journal holds no "unload" line.
    deux.refusQuestion = 1;
    j.Vide();
    EXPECT_FALSE(principale.Unload());
    EXPECT_EQ(j.Tout(), "query Principale 1,query Un 4,query Deux 4");
    EXPECT_TRUE(un.IsLoaded() && deux.IsLoaded());

    deux.refusQuestion = 0;
    // The parent's own Form_Unload comes after the children have gone, so a refusal there saves
    // the parent but does not bring them back.
    principale.refusDechargement = 1;  // as the binder question's Cancel
    j.Vide();
    EXPECT_FALSE(principale.Unload());
    EXPECT_FALSE(un.IsLoaded());
    EXPECT_FALSE(deux.IsLoaded());
    EXPECT_TRUE(principale.IsLoaded());
    // ActiveForm follows the children here: with none left it is null, although the parent is
    // still loaded.
    EXPECT_EQ(banc.env.ActiveForm(), nullptr);
}

TEST(Mdi, DechargerLEnfantActifActiveLeSuivant)
{
    Banc banc;
    Journal j;
    Fenetre principale(banc.env, "Principale", j, FormKind::MdiParent);
    Fenetre un(banc.env, "Un", j, FormKind::MdiChild);
    Fenetre deux(banc.env, "Deux", j, FormKind::MdiChild);
    principale.Show();
    un.Show();
    deux.Show();
    j.Vide();
    // The old window is deactivated before the new one is activated.
    banc.env.UserActivate(un);
    EXPECT_EQ(j.Tout(), "deactivate Deux,activate Un");
    un.Unload();
    EXPECT_EQ(banc.env.ActiveForm(), &deux);
    // The list holds the loaded children. Un has left it although its object lives until the end
    // of the test.
    EXPECT_EQ(principale.MdiChildren(), std::vector<Form*>{&deux});
}

TEST(Modal, ShowModalRendLaMainQuandLaFenetreEstCacheeOuDechargee)
{
    Banc banc;
    Journal j;
    Fenetre dialogue(banc.env, "Dialogue", j);
    // The script takes the place of the user and runs inside Show(vbModal), while the dialog is
    // up. It must close or hide the form it is given for Show to return.
    banc.boucle.script = [&](Form& f) {
        EXPECT_TRUE(banc.env.ModalActive());
        EXPECT_EQ(banc.env.TopModal(), &f);
        // Hiding is enough to end the modal show, and the form stays loaded, so code can still
        // read its fields afterwards.
        f.Hide();
    };
    dialogue.Show(vbModal);
    EXPECT_FALSE(banc.env.ModalActive());
    EXPECT_TRUE(dialogue.IsLoaded());
    EXPECT_FALSE(dialogue.Visible());
    EXPECT_EQ(banc.boucle.modaux, 1);
}

TEST(Modal, LesDemandesArriveesPendantUnDialogueAttendentSaFermeture)
{
    Banc banc;
    Journal j;
    Fenetre dialogue(banc.env, "Dialogue", j);
    banc.boucle.script = [&](Form& f) {
        // A dialog is up, so the request is queued. It runs once the dialog has been unloaded,
        // after the "unload" line.
        banc.env.WhenNoModal([&] { j("requete"); });
        j("dialogue");
        f.Unload();
    };
    dialogue.Show(vbModal);
    // With no dialog left, the request runs at once, inside the call.
    banc.env.WhenNoModal([&] { j("directe"); });
    EXPECT_EQ(j.Tout(), "load Dialogue,activate Dialogue,dialogue,query Dialogue 1,"
                        "unload Dialogue,requete,directe");
}

// Every kind of box of the runtime's Ui holds requests back until the program is back in its
// event loop with no box up.
struct CasBoite {
    const char* nom;
    // Prepares the scripted user's answer. It must run before montre, which opens the box that
    // takes this answer.
    std::function<void(platform::testing::ScriptedUi&)> attendu;
    std::function<void(platform::Ui&)> montre;
};

class BoiteOuverte : public ::testing::TestWithParam<CasBoite> {};

// Closing the box does not release the request by itself. The code that opened the box first runs
// on, and the request waits for the next turn of the event loop.
TEST_P(BoiteOuverte, LesDemandesAttendentSaFermeture)
{
    Banc banc;
    Journal j;
    GetParam().attendu(banc.services.ui);
    // The callback runs while the box is open, the one moment at which a request has to be held
    // back.
    banc.services.ui.WhileNextBox([&] {
        banc.env.WhenNoModal([&] { j("requete"); });
        j("boite");
    });
    // The answer was prepared on the scripted Ui, but the box is opened through the environment's
    // Ui, as the windows do.
    GetParam().montre(banc.env.ui());
    j("suite");
    // Stands for the return to the event loop. Without it "requete" would not come between "suite"
    // and "directe".
    banc.services.clock.Advance(1);
    banc.env.WhenNoModal([&] { j("directe"); });
    EXPECT_EQ(j.Tout(), "boite,suite,requete,directe");
}

INSTANTIATE_TEST_SUITE_P(
    Modal, BoiteOuverte,
    ::testing::Values(CasBoite{"message", [](auto& ui) { ui.Expect(platform::vbOK); },
                               [](platform::Ui& ui) { ui.MsgBox("?"); }},
                      CasBoite{"saisie", [](auto& ui) { ui.ExpectInput("x"); },
                               [](platform::Ui& ui) { ui.InputBox("?", "t"); }},
                      CasBoite{"ouverture", [](auto& ui) { ui.ExpectOpen(std::nullopt); },
                               [](platform::Ui& ui) { ui.ShowOpen({}); }},
                      CasBoite{"enregistrement", [](auto& ui) { ui.ExpectSave(std::nullopt); },
                               [](platform::Ui& ui) { ui.ShowSave({}); }},
                      CasBoite{"couleur", [](auto& ui) { ui.ExpectColor(std::nullopt); },
                               [](platform::Ui& ui) { ui.ShowColor(0); }},
                      CasBoite{"impression", [](auto& ui) { ui.ExpectPrinter(std::nullopt); },
                               [](platform::Ui& ui) {
                                   platform::PrinterSettings p;
                                   ui.ShowPrinter(p);
                               }}),
    [](const auto& i) { return std::string(i.param.nom); });

// A box inside a dialog: the request waits for both, and then runs at the dialog's close.
TEST(Modal, UneBoiteDansUnDialogueRetientLaDemandeJusquALaFermetureDuDialogue)
{
    Banc banc;
    Journal j;
    Fenetre dialogue(banc.env, "Dialogue", j);
    banc.services.ui.Expect(platform::vbOK);
    banc.boucle.script = [&](Form& f) {
        banc.services.ui.WhileNextBox([&] { banc.env.WhenNoModal([&] { j("requete"); }); });
        banc.env.ui().MsgBox("?");
        // The message box is closed and the loop turns, yet the request stays queued because the
        // dialog around it is still up. That is why "dialogue" comes before "requete".
        banc.services.clock.Advance(1);
        j("dialogue");
        f.Hide();
    };
    dialogue.Show(vbModal);
    EXPECT_EQ(j.Tout(), "load Dialogue,activate Dialogue,dialogue,requete");
}

TEST(GroupeDeControles, ChargerCopieLElementZeroCacheEtBrancheSesEvenements)
{
    Banc banc;
    Form f(banc.env, "F");
    ControlArray<CheckBox> choix(f, "ChoiLigne");
    // Element 0 is the model: what is set on it here is what a later Load copies.
    choix(0).Move(120, 485, 255, 300);
    choix(0).SetToolTipText("Bouton de sélection");
    std::vector<int> clics;
    // Wired while element 0 is alone, yet element 2, loaded later, answers too: the array keeps
    // the wiring and applies it to new elements. The index is captured by value, so each handler
    // keeps its own, while clics is shared by reference.
    choix.Wire([&](CheckBox& c, int i) { c.Click = [&clics, i] { clics.push_back(i); }; });
    f.Load();
    banc.observateur.journal.Vide();

    // Indexes may leave gaps: 1 is never loaded and UBound is still 2. The copy starts hidden,
    // whatever the model shows, so a window can place it before making it visible.
    CheckBox& deux = choix.Load(2);
    EXPECT_FALSE(deux.Visible());
    EXPECT_EQ(deux.Left(), 120);
    EXPECT_EQ(deux.ToolTipText(), "Bouton de sélection");
    EXPECT_EQ(choix.UBound(), 2);
    deux.UserClick();
    choix(0).UserClick();
    EXPECT_EQ(clics, (std::vector<int>{2, 0}));

    choix.Unload(2);
    EXPECT_FALSE(choix.Exists(2));
    // The observer is told of the arrival and of the departure, under the array's name followed by
    // the index.
    EXPECT_EQ(banc.observateur.journal.Tout(), "+ChoiLigne2,-ChoiLigne2");
    // Element 0 cannot be unloaded, since the others are copied from it.
    EXPECT_THROW(choix.Unload(0), std::invalid_argument);
    EXPECT_THROW(choix(5), std::out_of_range);
}

// Charger returns a loaded window and creates it if needed. Charge only looks, and gives null when
// no loaded window has that name.
TEST(Registre, UneFenetreDechargeeEstRemplaceeParUneNeuveALaReferenceSuivante)
{
    Banc banc;
    Journal j;
    Fenetres registre(banc.env, banc.services.ui);
    int creations = 0;
    // The registry keeps this factory and calls it each time it needs a new object, so creations
    // counts the windows really built.
    registre.Enregistre("Editeur", [&] {
        ++creations;
        return std::make_unique<Fenetre>(banc.env, "Editeur", j);
    });
    Form* premiere = registre.Charger("Editeur");
    ASSERT_NE(premiere, nullptr);
    EXPECT_EQ(registre.Charge("Editeur"), premiere);
    premiere->Unload();
    // Null as soon as the window is unloaded, even before the collection below.
    EXPECT_EQ(registre.Charge("Editeur"), nullptr);
    // The test does not use premiere after this call. Code that keeps a window's pointer must ask
    // the registry again in the same way.
    banc.env.CollectGarbage();
    Form* seconde = registre.Charger("Editeur");
    EXPECT_EQ(creations, 2);
    EXPECT_TRUE(seconde->IsLoaded());
}

// No factory is registered under "Banque", so the user gets a message and the caller gets null
// instead of an exception. Opening the web page ends in the same message.
TEST(Registre, UneFenetreAbsenteLeDitClairement)
{
    Banc banc;
    Fenetres registre(banc.env, banc.services.ui);
    banc.services.ui.Expect(platform::vbOK, "pas encore disponible");
    EXPECT_EQ(registre.Montrer("Banque", vbModal), nullptr);
    banc.services.ui.Expect(platform::vbOK, "pas encore disponible");
    registre.OuvrirPageWeb("/web", "tessiva.html");
}

} // namespace
