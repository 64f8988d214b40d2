// The shut-down: the questions in their order, and what stays or goes on disk.
#include "Banc.h"
#include "platform/Texte.h"
#include "printing/Tiroir.h"

namespace banc {
namespace {

// The whole of config.txt as the exit writes it: four lines starting with a colon, then the
// working folder after "tmp;". Tests compare it character for character, with its CRLF line ends.
const std::string Config = ":\r\n"
                           ":                 TESSIVA : FICHIER DE CONFIGURATION\r\n"
                           ":\r\n"
                           ":                 REPERTOIRE FICHIER TEMPORAIRE\r\n"
                           "tmp;/prog/sauve\r\n";

const std::string QuestionClasseur =
    "Le classeur va être vidé. Voulez-vous voir ce qu'il contient ?";

// A work window whose closing question the user answers Annuler.
class Refuse : public forms::Form {
public:
    explicit Refuse(forms::Environment& env) : Form(env, "Refuse", forms::FormKind::MdiChild) {}
    void Form_QueryUnload(int& cancel, int mode) override
    {
        // Counts how often the window was asked, so that a test can tell one refusal from a
        // repeated question.
        ++questions;
        // A non-zero value keeps the window loaded and has to stop the whole exit with it.
        cancel = 1;
    }
    int questions = 0;
};

TEST(Arret, NonGardeLeProgrammeOuiEcritLaConfigEtFinit)
{
    Banc b;
    // The folder is read from the "tmp;" line even between foreign lines. The exit rewrites the
    // file entirely, so those other lines are gone afterwards.
    b.fs.AddFile("/prog/config.txt", "n'importe quoi\r\ntmp;/prog/sauve\r\nencore\r\n");
    Tessiva* principale = b.Demarre();
    // Answering No ends the attempt at once, with the program still loaded and not finished.
    b.ui.ExpectTitled(vbNo, "Quitter", "Quitter Tessiva ? ");
    EXPECT_FALSE(principale->Unload());
    EXPECT_TRUE(principale->IsLoaded());
    EXPECT_FALSE(b.Termine());
    EXPECT_EQ(b.ui.Messages().back().Prompt, "Quitter Tessiva ? ");
    EXPECT_EQ(b.ui.Messages().back().Icon, vbExclamation);
    EXPECT_EQ(b.ui.Messages().back().Buttons, vbYesNo);

    EXPECT_TRUE(b.Quitte());
    EXPECT_TRUE(b.Termine());
    EXPECT_EQ(b.Lit("/prog/config.txt"), Config);
    EXPECT_FALSE(b.services.db.IsOpen());
    EXPECT_EQ(b.services.help.Closes(), 1);
    for (const char* nom : {"Banque", "Themes", "Documents", "OptionsEnzyme", "DEPART"})
        EXPECT_EQ(b.fenetres.Charge(nom), nullptr) << nom;
}

TEST(Arret, UneImpressionEnCoursRefuseDeQuitter)
{
    Banc b;
    Tessiva* principale = b.Demarre();
    b.partage.ImpressionEnCours = true;
    b.ui.ExpectTitled(vbYes, "Quitter", "Quitter Tessiva ? ");
    const std::string refus = "L'impression n'est pas terminée ! Impossible de quitter maintenant.";
    // The refusal comes only after the user has said Yes to quitting, and before the configuration
    // is written, which is why no config.txt exists at the end.
    b.ui.ExpectTitled(vbOK, "Quitter", refus);
    EXPECT_FALSE(principale->Unload());
    EXPECT_EQ(b.ui.Messages().back().Icon, vbInformation);
    EXPECT_FALSE(b.Termine());
    EXPECT_FALSE(b.fs.Exists("/prog/config.txt"));
}

TEST(Arret, LesTravauxInterrompusReprennentOuSontEffaces)
{
    Banc b;
    Tessiva* principale = b.Demarre();
    std::vector<int16_t> lancements;
    // Stands in for the print launcher and records the mode of each launch.
    b.fenetres.LanceImpression = [&](int16_t mode) { lancements.push_back(mode); };
    // These counters are last indexes: 0 means one waiting job, and 3 goes with the four lines
    // sized below.
    b.partage.NbTravauxImpr = 0;
    b.partage.TravauxImpr[0].Titre = "travail";
    b.partage.NbLignesImpr = 3;
    b.partage.LignesImpr.resize(4);
    principale->SetCaption("OMRA-VELT Tessiva - Impression interrompue");
    const std::string question =
        "Il reste des données non imprimées suite à une interruption. Voulez-vous essayer de les "
        "imprimer ?\nAttention : si vous répondez NON ces données seront effacées.";

    b.ui.ExpectTitled(vbYes, "Quitter", "Quitter Tessiva ? ");
    b.ui.ExpectTitled(vbYes, "Impression", question);
    // Yes starts the printing again in mode 1 and gives up the exit. The job stays in the queue,
    // so the next attempt asks both questions once more.
    EXPECT_FALSE(principale->Unload());
    EXPECT_EQ(lancements, std::vector<int16_t>{1});
    EXPECT_EQ(b.partage.NbTravauxImpr, 0);

    b.ui.ExpectTitled(vbYes, "Quitter", "Quitter Tessiva ? ");
    b.ui.ExpectTitled(vbNo, "Impression", question);
    EXPECT_TRUE(principale->Unload());
    EXPECT_EQ(lancements.size(), 1u);
    // No empties the queue: both last indexes drop to -1, while each array keeps one element. The
    // mention of the interruption also leaves the main window's caption.
    EXPECT_EQ(b.partage.NbTravauxImpr, -1);
    EXPECT_EQ(b.partage.TravauxImpr, std::vector<TravailImprRec>(1));
    EXPECT_EQ(b.partage.NbLignesImpr, -1);
    EXPECT_EQ(b.partage.LignesImpr.size(), 1u);
    EXPECT_EQ(principale->Caption(), "OMRA-VELT Tessiva");
    EXPECT_TRUE(b.Termine());
}

TEST(Arret, UneFenetreQuiRefuseArreteTout)
{
    Banc b;
    b.fenetres.Enregistre("Refuse", [&] { return std::make_unique<Refuse>(b.env); });
    Tessiva* principale = b.Demarre();
    auto* refuse = b.fenetres.Objet<Refuse>("Refuse");
    refuse->Show();
    // The refusing window stops the exit before config.txt is written; the main window stays
    // loaded too.
    EXPECT_FALSE(b.Quitte());
    EXPECT_EQ(refuse->questions, 1);
    EXPECT_TRUE(refuse->IsLoaded());
    EXPECT_TRUE(principale->IsLoaded());
    EXPECT_FALSE(b.fs.Exists("/prog/config.txt"));
    EXPECT_FALSE(b.Termine());
}

TEST(Arret, AnnulerAuClasseurGardeLaFenetreEtLaSortieSuivanteRedemandeTout)
{
    Banc b;
    Tessiva* principale = b.Demarre();
    // An item saved in the binder and never taken back has the Archive attribute alone.
    ASSERT_TRUE(b.fs.WriteFile("/prog/sauve/classeur/Editeur", "; Tessiva - Fenêtre Edition"));
    ASSERT_TRUE(b.fs.WriteFile("/prog/sauve/classeur/repris", "; Tessiva - Type 1"));
    // Clearing the Archive attribute makes this item count as taken back, so "Editeur" alone is
    // what raises the question.
    ASSERT_TRUE(b.fs.SetAttributes("/prog/sauve/classeur/repris", vbNormal));

    b.ui.ExpectTitled(vbYes, "Quitter", "Quitter Tessiva ? ");
    b.ui.ExpectTitled(vbCancel, "Quitter", QuestionClasseur);
    EXPECT_FALSE(principale->Unload());
    EXPECT_EQ(b.ui.Messages().back().Icon, vbQuestion);
    EXPECT_EQ(b.ui.Messages().back().Buttons, vbYesNoCancel);
    EXPECT_TRUE(principale->IsLoaded());
    EXPECT_FALSE(b.Termine());
    // Cancel comes late in the exit: the configuration is already written and "Banque" is no
    // longer loaded, but the database is still open and the binder untouched. The program goes on
    // from this state.
    EXPECT_TRUE(b.services.db.IsOpen());
    EXPECT_EQ(b.fenetres.Charge("Banque"), nullptr);
    EXPECT_EQ(b.Lit("/prog/config.txt"), Config);
    EXPECT_TRUE(b.fs.Exists("/prog/sauve/classeur/Editeur"));

    // Yes: the binder shows the program's items (a foreign file is not listed); closed with
    // "&Fermer" it took nothing back, and every file goes.
    ASSERT_TRUE(b.fs.WriteFile("/prog/sauve/classeur/lisezmoi.txt", "pas du programme"));
    // The earlier Yes is not remembered: both questions are asked again from the start.
    b.ui.ExpectTitled(vbYes, "Quitter", "Quitter Tessiva ? ");
    b.ui.ExpectTitled(vbYes, "Quitter", QuestionClasseur);
    std::vector<std::string> montres;
    b.ui.ExpectModal("Tiroir", [&montres](forms::Form& f) {
        auto& tiroir = dynamic_cast<Tiroir&>(f);
        // The list is counted from 1, as its Item calls show. Its keys are the file names.
        for (int i = 1; i <= tiroir.Liste.Count(); ++i)
            montres.push_back(tiroir.Liste.Item(i).Key());
        EXPECT_FALSE(tiroir.Mettre.Enabled());
        tiroir.Annuler.UserClick();
    });
    EXPECT_TRUE(principale->Unload());
    EXPECT_EQ(montres, (std::vector<std::string>{"Editeur", "repris"}));
    EXPECT_EQ(b.partage.sFenetreCourante, "Tessiva");
    EXPECT_TRUE(b.Termine());
    // The foreign file was not listed but is deleted with the rest.
    EXPECT_TRUE(b.fs.List("/prog/sauve/classeur")->empty());
}

TEST(Arret, UnObjetReprisAuClasseurGardeLaFenetre)
{
    Banc b;
    Tessiva* principale = b.Demarre();
    // A bare form replaces the real binder dialog, so the script below decides the outcome alone.
    b.fenetres.Enregistre("Tiroir", [&] { return std::make_unique<forms::Form>(b.env, "Tiroir"); });
    ASSERT_TRUE(b.fs.WriteFile("/prog/sauve/classeur/Editeur", "; Tessiva - Fenêtre Edition"));
    b.ui.ExpectTitled(vbYes, "Quitter", "Quitter Tessiva ? ");
    b.ui.ExpectTitled(vbYes, "Quitter", QuestionClasseur);
    b.ui.ExpectModal("Tiroir", [&](forms::Form& tiroir) {
        // DialogueOK at 1 tells the exit that an item was taken. The form is then hidden, which
        // ends the modal call; the exit is given up and the file stays.
        b.partage.DialogueOK = 1; // "Prendre"
        tiroir.Hide();
    });
    EXPECT_FALSE(principale->Unload());
    EXPECT_TRUE(principale->IsLoaded());
    EXPECT_TRUE(b.fs.Exists("/prog/sauve/classeur/Editeur"));
}

TEST(Arret, SansObjetNonReprisLeClasseurEstVideSansQuestion)
{
    Banc b;
    b.Demarre();
    ASSERT_TRUE(b.fs.WriteFile("/prog/sauve/classeur/TesPrt01.txt", "; Tessiva impression"));
    // The question depends on the Archive attribute standing alone. With read-only added, the file
    // counts as nothing pending, and it is still deleted despite that attribute.
    ASSERT_TRUE(b.fs.SetAttributes("/prog/sauve/classeur/TesPrt01.txt", vbReadOnly | vbArchive));
    ASSERT_TRUE(b.fs.WriteFile("/prog/sauve/temp/aligne.tmp", "x"));
    EXPECT_TRUE(b.Quitte());
    // The only prompt of the whole exit is the first one, so the binder was emptied silently.
    EXPECT_EQ(b.Invites(), std::vector<std::string>{"Quitter Tessiva ? "});
    EXPECT_TRUE(b.fs.List("/prog/sauve/classeur")->empty());
    EXPECT_TRUE(b.fs.List("/prog/sauve/temp")->empty());
}

// A working folder whose "temp" and "classeur" were the user's own before: nothing goes.
TEST(Arret, LesDossiersQueLeProgrammeNAPasCreesNeSontPasVides)
{
    Banc b;
    // Both folders must exist before the start-up: they are then found rather than created by the
    // program, and that difference is what spares them at the exit.
    b.fs.AddFile("/home/eleve/temp/brouillon.txt", "à moi");
    b.fs.AddFile("/home/eleve/classeur/cours.odt", "à moi aussi");
    b.fs.AddFile("/prog/config.txt", "tmp;/home/eleve\r\n");
    b.Demarre();
    EXPECT_TRUE(b.Quitte());
    EXPECT_TRUE(b.fs.Exists("/home/eleve/temp/brouillon.txt"));
    EXPECT_TRUE(b.fs.Exists("/home/eleve/classeur/cours.odt"));
    EXPECT_TRUE(b.Termine());
}

TEST(Arret, LeDossierTemporaireNePerdQueSesFichiersOrdinaires)
{
    Banc b;
    // The start-up comes first here so that the program creates the folder itself and is entitled
    // to empty it.
    b.Demarre();
    b.fs.AddFile("/prog/sauve/temp/a.tmp", "a");
    b.fs.AddFile("/prog/sauve/temp/b.tmp", "b");
    b.fs.AddFile("/prog/sauve/temp/sous/c.tmp", "c");
    b.fs.AddFile("/prog/garde.txt", "ne pas suivre le lien");
    b.fs.AddLink("/prog/sauve/temp/lien", "../../garde.txt");
    // One removal is made to fail. a.tmp is already gone by then, and b.tmp with what follows it
    // stays.
    b.fs.FailNext(Operation::Remove, "b.tmp", FileError(70));
    b.ui.ExpectTitled(vbYes, "Quitter", "Quitter Tessiva ? ");
    b.ui.Expect(vbOK, "Exception dans VideRepTemporaire :");
    EXPECT_TRUE(b.Principale()->Unload());
    // The error's text is joined directly after the colon. The incident is reported and the exit
    // still goes through.
    EXPECT_EQ(b.ui.Messages().back().Prompt,
              "Exception dans VideRepTemporaire :Permission refusée (70)");
    EXPECT_EQ(b.ui.Messages().back().Icon, 0);
    EXPECT_FALSE(b.fs.Exists("/prog/sauve/temp/a.tmp"));
    EXPECT_TRUE(b.fs.Exists("/prog/sauve/temp/b.tmp")); // the emptying stops there
    EXPECT_TRUE(b.fs.Exists("/prog/sauve/temp/sous/c.tmp"));
    EXPECT_TRUE(b.fs.Exists("/prog/garde.txt"));
    EXPECT_TRUE(b.Termine());
}

TEST(Arret, UneConfigQuiNePeutEtreEcriteEstSignaleeEtLaSortieContinue)
{
    Banc b;
    b.fs.AddFile("/prog/config.txt", "tmp;/prog/sauve\r\n");
    b.Demarre();
    // The failure is set on the rename that puts the new configuration in place, so the old file
    // must survive whole. The user is told the disk is full, then the exit carries on and closes
    // the database.
    b.fs.FailNext(Operation::Rename, "config.txt", FileError(61));
    b.ui.ExpectTitled(vbYes, "Quitter", "Quitter Tessiva ? ");
    b.ui.ExpectTitled(vbOK, "Accès aux fichiers", "Disque plein");
    EXPECT_TRUE(b.Principale()->Unload());
    EXPECT_EQ(b.Lit("/prog/config.txt"), "tmp;/prog/sauve\r\n");
    EXPECT_TRUE(b.Termine());
    EXPECT_FALSE(b.services.db.IsOpen());
}

TEST(Arret, UnIncidentAuClasseurTermineSansFermerLAide)
{
    Banc b;
    b.Demarre();
    ASSERT_TRUE(b.fs.WriteFile("/prog/sauve/classeur/TesPrt01.txt", "; Tessiva"));
    // With the Archive attribute cleared there is no question about the binder, so the emptying
    // starts directly and meets the failure.
    ASSERT_TRUE(b.fs.SetAttributes("/prog/sauve/classeur/TesPrt01.txt", vbNormal));
    b.fs.FailNext(Operation::Remove, "TesPrt01", FileError(70));
    b.ui.ExpectTitled(vbYes, "Quitter", "Quitter Tessiva ? ");
    b.ui.ExpectTitled(vbOK, "Accès aux fichiers", "Permission refusée");
    EXPECT_TRUE(b.Principale()->Unload());
    EXPECT_TRUE(b.Termine());
    // The error cuts the exit short: the program is finished, but the closing of the database and
    // of the help, which a normal exit performs, is not reached.
    EXPECT_TRUE(b.services.db.IsOpen());
    EXPECT_EQ(b.services.help.Closes(), 0);
}

// The folder chosen in the default-folder dialog is the one config.txt keeps.
TEST(Arret, LeNouveauDossierDeTravailEstDansLaConfig)
{
    Banc b;
    // The folder has to exist beforehand for the dialog to be given a real directory.
    b.fs.AddDirectory("/home/eleve");
    b.Demarre();
    b.ui.ExpectModal("dlgDossiers", [](forms::Form& d) {
        // The second argument is the cursor position, here after the 11 characters of the path.
        static_cast<forms::TextBox*>(d.FindControl("txtRep"))->UserEdited("/home/eleve", 11);
        static_cast<forms::CommandButton*>(d.FindControl("OKButton"))->UserClick();
    });
    b.fenetres.Montrer("dlgDossiers", forms::vbModal);
    // sPathTemp() gives the binder folder under the chosen one, while config.txt keeps the chosen
    // folder itself.
    EXPECT_EQ(b.partage.sPathTemp(), "/home/eleve/classeur");
    EXPECT_TRUE(b.Quitte());
    EXPECT_EQ(vb::SplitLines(b.Lit("/prog/config.txt")).back(), "tmp;/home/eleve");
    // Four comment lines and the folder make five; the final line end does not add an empty sixth.
    EXPECT_EQ(vb::SplitLines(b.Lit("/prog/config.txt")).size(), 5u);
}

} // namespace
} // namespace banc
