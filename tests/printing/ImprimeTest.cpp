// The print dialog: its first state, the kept choices, the range, and what OK queues.
#include <gtest/gtest.h>

#include "core/TexteInfos.h"
#include "printing/Imprime.h"
#include "tests/printing/BancImpression.h"

using namespace banc;

namespace {

// Plays the print dialog as a user would and checks what it leaves in the shared record. A test
// hands a lambda to Commande, which registers it as the reaction to the modal form and then issues
// the print command; the lambda gets the form through this cast and must end with the dialog
// closed. Results are read from partage once the command has returned: the DialogueOK flag, the
// kept range and the job queue. A message box has to be announced before the click that raises it.
Imprime& Dlg(forms::Form& f)
{
    return static_cast<Imprime&>(f);
}

struct BancDialogue : BancImpression {
    BancDialogue()
    {
        partage.iVersFichier = 0;
        partage.SeqEditeur = {Seq("s1", std::string(30, 'A')), Seq("s2", "CC", 0, true)};
        // Holds the last index, not the count: 1 for two lines, just as the job queue has -1 when
        // empty.
        partage.NbSeqEditeur = 1;
        partage.sFenetreCourante = "Editeur";
        partage.iCourant = 0;
    }
    // The print command of a window: the dialog, played by `act`.
    void Commande(std::function<void(Imprime&)> act, int16_t regle = 0)
    {
        // Registered first because DialogueImprimer shows the form modally and returns once act
        // has closed it. Clearing DialogueOK makes a later 1 the result of this opening and not of
        // an earlier one.
        ui.ExpectModal("Imprime", [act](forms::Form& f) { act(Dlg(f)); });
        partage.DialogueOK = 0;
        fenetres.DialogueImprimer(regle);
    }
};

TEST(Imprime, PremiereUtilisation)
{
    BancDialogue b;
    b.Commande([](Imprime& d) {
        EXPECT_EQ(d.Caption(), "Imprimer...");
        EXPECT_TRUE(d.Quoi(0).Value());
        EXPECT_EQ(d.Quoi(0).Caption(), "La séquence pointée");
        EXPECT_EQ(d.Quoi(2).Caption(), "Toutes les séquences de la fenêtre");
        EXPECT_TRUE(d.Etendue(0).Value());
        EXPECT_FALSE(d.Debut.Enabled());
        EXPECT_FALSE(d.Fin.Enabled());
        EXPECT_EQ(d.Debut.Text(), " 1");
        EXPECT_EQ(d.Fin.Text(), " 1");
        EXPECT_EQ(d.ToFile.Value(), 0);
        EXPECT_EQ(d.Perso.Text(), "");
        EXPECT_TRUE(d.Config.Enabled());
        d.Annuler.UserClick();
    });
    EXPECT_EQ(b.partage.DialogueOK, 0);
    EXPECT_EQ(b.partage.NbTravauxImpr, -1);
}

TEST(Imprime, TripletsStockesEnColonnesEtRemontres)
{
    BancDialogue b;
    b.ui.ExpectTitled(vbOK, "Imprimer", "La demande d'impression a été enregistrée ...");
    b.Commande(
        [](Imprime& d) {
            EXPECT_EQ(d.RegleCodons.Value(), 1);
            d.Etendue(1).UserClick();
            d.Debut.SetText("2");
            d.Fin.SetText("4");
            d.ToFile.UserClick();
            d.Perso.SetText("Groupe B");
            d.Imprimer.UserClick();
        },
        1);
    EXPECT_EQ(b.partage.DialogueOK, 1);
    // Bounds typed as triplets are stored as columns: triplet 2 starts at 3 * 2 - 2 = 4 and
    // triplet 4 ends at 3 * 4 = 12.
    EXPECT_EQ(b.partage.lDebutChoix, 4);
    EXPECT_EQ(b.partage.lFinChoix, 12);
    ASSERT_EQ(b.partage.NbTravauxImpr, 0);
    const TravailImprRec& t = b.partage.TravauxImpr[0];
    EXPECT_EQ(t.Genre, GenreCodons);
    EXPECT_EQ(t.Debut, 4);
    EXPECT_EQ(t.Fin, 12);
    EXPECT_EQ(t.VersFichier, 1);
    EXPECT_EQ(t.EntetePerso, "Groupe B");
    // Emptied as a finished run would.
    b.partage.NbTravauxImpr = -1;
    // With a job still queued, the command would first ask about resuming it. This opening turns
    // the stored columns back into triplets: (4 + 2) / 3 = 2 and 12 / 3 = 4.
    b.Commande(
        [](Imprime& d) {
            EXPECT_TRUE(d.Etendue(1).Value());
            EXPECT_EQ(d.Debut.Text(), " 2");
            EXPECT_EQ(d.Fin.Text(), " 4");
            // Unticking shows columns again.
            d.RegleCodons.UserClick();
            EXPECT_EQ(d.Debut.Text(), " 4");
            EXPECT_EQ(d.Fin.Text(), " 12");
            d.Annuler.UserClick();
        },
        1);
}

TEST(Imprime, IntervallesRefusesLaissentLeDialogueOuvert)
{
    BancDialogue b;
    b.Commande([&b](Imprime& d) {
        d.Etendue(1).UserClick();
        d.Debut.SetText("10");
        d.Fin.SetText("5");
        b.ui.ExpectTitled(vbOK, "Imprimer", "L'intervalle d'impression n'est pas correct.");
        d.Imprimer.UserClick();
        EXPECT_TRUE(d.IsLoaded());
        // The bounds are stored before they are checked, so a refused range still replaces the
        // kept one.
        EXPECT_EQ(b.partage.lDebutChoix, 10);
        EXPECT_EQ(b.partage.lFinChoix, 5);
        d.Debut.SetText("-");
        // A lone sign isn't a number, so the conversion error goes in front of the usual refusal,
        // in the same message box.
        b.ui.ExpectTitled(vbOK, "Imprimer",
                          "Type incompatible\nL'intervalle d'impression n'est pas correct.");
        d.Imprimer.UserClick();
        EXPECT_TRUE(d.IsLoaded());
        // An empty box counts as 1.
        d.Debut.SetText("");
        d.Fin.SetText("");
        b.ui.ExpectTitled(vbOK, "Imprimer", "La demande d'impression");
        d.Imprimer.UserClick();
    });
    EXPECT_EQ(b.partage.lDebutChoix, 1);
    EXPECT_EQ(b.partage.lFinChoix, 1);
    EXPECT_EQ(b.partage.DialogueOK, 1);
}

TEST(Imprime, FiltreDesTouchesDesBornes)
{
    BancDialogue b;
    b.Commande([](Imprime& d) {
        d.Etendue(1).UserClick();
        struct Cas {
            std::string texte;
            int touche;
            bool passe;
        };
        // The filter refuses a key by setting it to 0. With six characters in the box a further
        // digit is refused but backspace (8) still passes; after five, a sixth is accepted.
        for (const Cas& c : std::vector<Cas>{{"", '5', true},
                                             {"", 'a', false},
                                             {"", '-', true},
                                             {"", '.', true},
                                             {"123456", '7', false},
                                             {"123456", 8, true},
                                             {"12345", '6', true}}) {
            d.Debut.SetText(c.texte);
            d.Debut.SetSelLength(0);
            // A copy, since KeyPress takes the code by reference and may change it.
            int k = c.touche;
            d.Debut.KeyPress(k);
            EXPECT_EQ(k != 0, c.passe) << c.texte << " " << c.touche;
        }
        d.Annuler.UserClick();
    });
}

// The ruler box converts each range box on its own: one holding only "+", "-" or "." (which
// the key filter lets through) stays as typed, the other follows the ruler's unit.
TEST(Imprime, RegleEnTripletsAvecUneBorneQuiNEstPasUnNombre)
{
    BancDialogue b;
    b.Commande([](Imprime& d) {
        d.Etendue(1).UserClick();
        struct Cas {
            int avant; // the ruler box before the click: 0 columns, 1 triplets
            std::string debut, fin;
            std::string debutVu, finVu; // after the click
        };
        // Towards triplets the start rounds up and the end down: 7 gives (7 + 2) / 3 = 3 and 12
        // gives 12 / 3 = 4. Towards columns a start of 2 becomes 3 * 2 - 2 = 4 and an end of 3
        // becomes 9. An empty end box converts as 0 here, whereas OK reads it as 1.
        for (const Cas& c : std::vector<Cas>{{0, "-", " 12", "-", " 4"},
                                             {0, " 7", "+", " 3", "+"},
                                             {0, ".", "", ".", " 0"},
                                             {0, "+", "-", "+", "-"},
                                             {1, " 2", "-", " 4", "-"},
                                             {1, "+", " 3", "+", " 9"},
                                             {1, " 5", ".", " 13", "."}}) {
            d.RegleCodons.SetValue(c.avant);
            d.Debut.SetText(c.debut);
            d.Fin.SetText(c.fin);
            d.RegleCodons.UserClick();
            ASSERT_EQ(d.RegleCodons.Value(), 1 - c.avant);
            EXPECT_EQ(d.Debut.Text(), c.debutVu) << c.debut << " " << c.fin;
            EXPECT_EQ(d.Fin.Text(), c.finVu) << c.debut << " " << c.fin;
        }
        d.Annuler.UserClick();
    });
}

TEST(Imprime, RienDeSelectionneEtRienAImprimer)
{
    BancDialogue b;
    b.partage.SeqEditeur[1].Selection = Faux;
    b.Commande([&b](Imprime& d) {
        d.Quoi(1).UserClick();
        b.ui.ExpectTitled(vbOK, "Imprimer", "Il n'y a aucun élément sélectionné !");
        d.Imprimer.UserClick();
        EXPECT_TRUE(d.IsLoaded());
        d.Annuler.UserClick();
    });
    EXPECT_EQ(b.partage.NbTravauxImpr, -1);
    // The choice is kept even though OK refused it and the dialog was then cancelled.
    EXPECT_EQ(b.partage.iQuoiImpr, 1);
}

// An information window that is both a form and a source of text. Its Tag equals the name the test
// puts in sFenetreCourante. The report is empty unless set while the comment has text, so one form
// gives both a case with nothing to print and one with something.
struct InfosFactice : forms::Form, TexteInfos {
    InfosFactice(forms::Environment& env) : Form(env, "Infos") { Tag = "Informations"; }
    std::string Rapport() const override { return rapport; }
    std::string Commentaire() const override { return "Bien."; }
    std::string rapport;
};

TEST(Imprime, FenetreDInformations)
{
    BancDialogue b;
    InfosFactice* infos = nullptr;
    // The factory gives the form away with the returned unique_ptr; infos only observes it and
    // stays null until Charger has run the factory.
    b.fenetres.Enregistre("Infos", [&] {
        auto f = std::make_unique<InfosFactice>(b.env);
        infos = f.get();
        return f;
    });
    b.fenetres.Charger("Infos");
    ASSERT_NE(infos, nullptr);
    b.partage.sFenetreCourante = "Informations";
    b.Commande([&b](Imprime& d) {
        EXPECT_EQ(d.Quoi(0).Caption(), "Les informations");
        EXPECT_FALSE(d.Quoi(1).Enabled());
        EXPECT_TRUE(d.Quoi(2).Value());
        EXPECT_FALSE(d.RegleCodons.Visible());
        EXPECT_FALSE(d.Etendue(1).Enabled());
        // An empty report alone: nothing queued, the dialog stays.
        d.Quoi(0).UserClick();
        b.ui.ExpectTitled(vbOK, "Imprimer", "Il n'y a rien à imprimer.");
        d.Imprimer.UserClick();
        EXPECT_TRUE(d.IsLoaded());
        // This choice brings in the comment, which isn't empty, so there is now a job to queue.
        d.Quoi(2).UserClick();
        b.ui.ExpectTitled(vbOK, "Imprimer", "La demande d'impression");
        d.Imprimer.UserClick();
    });
    ASSERT_EQ(b.partage.NbTravauxImpr, 0);
    EXPECT_EQ(b.partage.TravauxImpr[0].Titre, "Informations");
    EXPECT_EQ(b.partage.TravauxImpr[0].Genre, GenreTexte);
    // The last choice made was Quoi(2), yet iQuoiImpr is 0: what is chosen for an information
    // window isn't kept there.
    EXPECT_EQ(b.partage.iQuoiImpr, 0);
}

TEST(Imprime, RepriseRefuseeVideLaFilePuisOuvreLeDialogue)
{
    BancDialogue b;
    ImprInfos(b.partage, "x", "y");
    b.ui.ExpectTitled(vbNo, "Impression",
                      "Il reste des données non imprimées suite à une interruption. Voulez-vous "
                      "essayer de les imprimer ?\nAttention : si vous répondez NON ces données "
                      "seront effacées.");
    b.Commande([&b](Imprime& d) {
        // Answering No has already emptied the queue when the dialog appears.
        EXPECT_EQ(b.partage.NbTravauxImpr, -1);
        EXPECT_TRUE(d.Config.Enabled());
        d.Annuler.UserClick();
    });
}

TEST(Imprime, UnDeuxiemeDialoguePendantUnRunAjouteAuRun)
{
    BancDialogue b;
    std::string t;
    for (int i = 0; i < 200; ++i)
        t += "x\r\n";
    ImprInfos(b.partage, "Premier", t);
    b.fenetres.LanceImpression(0);
    b.services.clock.Advance(2);
    ASSERT_TRUE(b.partage.ImpressionEnCours);
    b.partage.iVersFichier = 1;
    b.ui.ExpectModal("Imprime", [&b](forms::Form& f) {
        Imprime& d = Dlg(f);
        EXPECT_FALSE(d.Config.Enabled());
        d.Quoi(2).UserClick();
        d.ToFile.SetValue(1);
        b.ui.ExpectTitled(vbOK, "Imprimer", "La demande d'impression");
        d.Imprimer.UserClick();
    });
    b.partage.DialogueOK = 0;
    // No resume question is expected although the queue isn't empty, because a run is under way.
    b.fenetres.DialogueImprimer(0);
    ASSERT_EQ(b.partage.DialogueOK, 1);
    b.fenetres.LanceImpression(0);
    b.Fin();
    b.Deroule();
    // The destination belongs to the job: the first, queued with iVersFichier at 0, stays on the
    // printer after the switch to 1, and the second goes to file 1.
    EXPECT_EQ(b.services.printer.Documents().size(), 1u);
    EXPECT_EQ(LignesDe(b.Lit(Fichier(1)))[0], "; Tessiva - Impression de Fenêtre de l'éditeur");
}

} // namespace
