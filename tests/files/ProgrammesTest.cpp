// External programs as argument vectors, the desktop's opener, and closing every window.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Doubles.h"
#include "companion/Processus.h"
#include "files/Ouverture.h"
#include "files/Programmes.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixProcess.h"
#include "platform/testing/TempFolder.h"

namespace {

using platform::vbNo;
using platform::vbOK;
using platform::vbYes;
using Arguments = std::vector<std::string>;

struct CasCommande {
    const char* nom;
    // The command line as an association stores it: quotes group words, and %1 marks where the
    // path goes.
    std::string modele;
    // Whether the document exists. It matters only when the path is not quoted in the template.
    bool existe;
    std::string parametres;
    Arguments attendu;
};

class Commande : public testing::TestWithParam<CasCommande> {};

// The path has a blank in both the folder and the file name, so any splitting after the
// substitution would show up as extra arguments.
TEST_P(Commande, LeCheminResteUnSeulArgument)
{
    const CasCommande& c = GetParam();
    EXPECT_EQ(ArgumentsProgramme(c.modele, "/mes documents/a b.txt", c.existe, c.parametres),
              c.attendu);
}

// An existing file replaces %1, or is added at the end when there is no mark. A missing file
// disappears in both cases: "lecteur %1 -v" gives lecteur and -v. Inside quotes it stays, even if
// absent. Extra parameters come last and are split with the same quote rules, and characters such
// as ";" or "$(x)" remain ordinary text.
INSTANTIATE_TEST_SUITE_P(
    Modeles, Commande,
    testing::Values(
        CasCommande{
            "entre_guillemets", "lecteur \"%1\"", true, "", {"lecteur", "/mes documents/a b.txt"}},
        CasCommande{"nu", "lecteur %1", true, "", {"lecteur", "/mes documents/a b.txt"}},
        CasCommande{"sans_marque", "lecteur", true, "", {"lecteur", "/mes documents/a b.txt"}},
        CasCommande{"absent_entre_guillemets",
                    "lecteur \"%1\"",
                    false,
                    "",
                    {"lecteur", "/mes documents/a b.txt"}},
        CasCommande{"absent_nu", "lecteur %1 -v", false, "", {"lecteur", "-v"}},
        CasCommande{"absent_sans_marque", "lecteur", false, "", {"lecteur"}},
        CasCommande{"dans_un_mot",
                    "lecteur --fichier=\"%1\"",
                    true,
                    "",
                    {"lecteur", "--fichier=/mes documents/a b.txt"}},
        CasCommande{"programme_a_blancs",
                    "\"/opt/mon outil/x\" \"%1\"",
                    true,
                    "",
                    {"/opt/mon outil/x", "/mes documents/a b.txt"}},
        CasCommande{"parametres_apres",
                    "lecteur \"%1\"",
                    true,
                    "-n \"deux mots\"",
                    {"lecteur", "/mes documents/a b.txt", "-n", "deux mots"}},
        CasCommande{"rien_pour_le_shell",
                    "sh -c \"%1\"",
                    true,
                    "; $(x)",
                    {"sh", "-c", "/mes documents/a b.txt", ";", "$(x)"}}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(ExecuterProgramme, UnEchecEstDitEtRendZero)
{
    Banc banc;
    banc.fs.AddFile("/d/a.xyz", "");
    // Has to be set before the call; it applies to the next start only, so the later launch in
    // this test succeeds.
    banc.services.process.FailNextStart(
        {"Impossible de lancer lecteur : programme introuvable", 53});
    banc.ui.ExpectTitled(vbOK, "Exécution d'un programme externe",
                         "Impossible de lancer lecteur : programme introuvable");
    EXPECT_EQ(ExecuterProgramme(banc.ctx, "lecteur %1", "/d/a.xyz", ""), 0);
    EXPECT_EQ(banc.ui.Messages().back().Icon, platform::vbExclamation);

    // An association without its program does not run the document itself.
    banc.ui.ExpectTitled(vbOK, "Exécution d'un programme externe",
                         "Aucun programme n'est indiqué pour ouvrir /d/a.xyz.");
    // Counted just before the call, so the comparison holds however the failed start above was
    // recorded.
    const size_t lances = banc.services.process.Starts().size();
    EXPECT_EQ(ExecuterProgramme(banc.ctx, " ", "/d/a.xyz", ""), 0);
    EXPECT_EQ(banc.services.process.Starts().size(), lances);

    // A successful start returns a task number, which is what ProcessActif takes to tell a running
    // program (non-zero) from a finished one (0). Zero is kept for failure.
    int32_t tache = ExecuterProgramme(banc.ctx, "lecteur %1", "/d/a.xyz", "");
    EXPECT_EQ(banc.services.process.Starts().back().Argv, (Arguments{"lecteur", "/d/a.xyz"}));
    EXPECT_NE(companion::ProcessActif(banc.services.process, tache), 0);
    banc.services.process.SetRunning(tache, false);
    EXPECT_EQ(companion::ProcessActif(banc.services.process, tache), 0);
}

// The association runs a real script, through the system's process launcher: it writes the
// arguments it got, one per line.
TEST(ExecuterProgramme, LAssociationLanceLeScriptAvecLeCheminEntier)
{
    platform::testing::TempFolder dossier;
    platform::PosixFileSystem fs;
    platform::PosixProcess process;
    platform::testing::TestServices doubles;
    // The real file system and process launcher take their places among doubles. The list is
    // positional, so it must follow the member order of Services.
    platform::Services s{doubles.ui,
                         fs,
                         doubles.db,
                         doubles.clipboard,
                         doubles.printer,
                         doubles.help,
                         process,
                         doubles.instance,
                         doubles.application,
                         doubles.clock,
                         doubles.metrics,
                         doubles.pictures};
    forms::Environment env{doubles.clock, doubles.metrics, doubles.ui, fs};
    Fenetres fenetres{env, doubles.ui};
    Partage partage;
    Contexte ctx{partage, fenetres, s, env};

    const std::string sortie = dossier / "argv.out";
    // Each path has its own quotes because the folders may contain blanks. The script gets two
    // arguments: the file to write to, then the document's path in place of %1.
    partage.Associations = {{"XYZ", "/bin/sh \"" + std::string(TESSIVA_FIXTURES) +
                                        "/files/argv.sh\" \"" + sortie + "\" \"%1\""}};
    partage.NbAssociations = 0;
    // Blanks, a semicolon and a command substitution: a shell that interpreted this name would
    // split it and create a file called "pris". Passed as one argument, it is only a name.
    const std::string nom = "notes de cours; $(touch pris).xyz";
    ASSERT_TRUE(fs.WriteFile(dossier / nom, "données"));
    std::string fichier = nom;
    OuvrirFichier(ctx, dossier.Path(), fichier);

    // The program runs on its own; the task number says when it is over.
    ASSERT_TRUE(doubles.ui.Messages().empty());
    // A limit of ten seconds keeps a stuck script from hanging the tests. The steady clock is used
    // because it does not jump when the system time is changed.
    auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Task 1 is the first program started by this new launcher, and OuvrirFichier does not hand
    // the number back.
    while (companion::ProcessActif(process, 1) != 0 && std::chrono::steady_clock::now() < fin)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The loop can also end on the time limit; this tells the two endings apart.
    EXPECT_EQ(companion::ProcessActif(process, 1), 0);
    // Read only after the script has ended, or the output might be missing or incomplete.
    auto lu = fs.ReadFile(sortie);
    ASSERT_TRUE(lu.ok()) << lu.error().Text;
    // A single line holding the full path: split at its blanks, the name would have filled
    // several.
    EXPECT_EQ(*lu, dossier / nom + "\n");
    // Nothing ran the substitution in the name.
    EXPECT_FALSE(fs.Exists(dossier / "pris"));
}

// Folder and name are joined into one path, blank included, for the desktop's opener. When that
// fails, the message gives the name alone and uses its own wording, not the error text from the
// launcher.
TEST(OuvrirParWindows, LeProgrammeDuBureau)
{
    Banc banc;
    OuvrirParWindows(banc.ctx, "/d", "a b.odt");
    EXPECT_EQ(banc.services.process.DesktopOpens(), std::vector<std::string>{"/d/a b.odt"});
    banc.services.process.FailNextOpen({"xdg-open introuvable", 53});
    banc.ui.ExpectTitled(
        vbOK, "Ouverture de fichier",
        "Le bureau ne sait pas ouvrir le fichier :\nc.zz\ncar aucun exécutable n'y "
        "est associé !");
    OuvrirParWindows(banc.ctx, "/d", "c.zz");
    EXPECT_EQ(banc.ui.Messages().back().Icon, platform::vbCritical);
}

// --- closing every window ---

TEST(FermerTout, LOrdreDesFenetresPuisDesPlacesDeLaDerniereALaPremiere)
{
    Banc banc;
    Doubles d(banc);
    // Loaded in an order unlike the one expected on closing, so the result cannot come from the
    // loading order.
    for (const char* nom : {"Editeur", "Convert", "GrafEnz", "Aligne"})
        d.Document(nom);
    d.Slot("Photo", 0);
    // Slot 1 is left free, to see the closing go past a gap in the table.
    d.Slot("Photo", 2);
    d.Slot("Word", 0);
    d.Slot("Exec", 1);
    d.journal.clear();
    banc.ui.ExpectTitled(vbNo, "Fermer tout", "Fermer toutes les fenêtres ? ");
    // Faux asks the plain closing question; Vrai, used further down, asks the one that precedes a
    // study theme.
    ProposerFermerTout(banc.ctx, Faux);
    EXPECT_TRUE(d.journal.empty());
    EXPECT_EQ(banc.ui.Messages().back().Icon, platform::vbExclamation);

    banc.ui.ExpectTitled(vbYes, "Fermer tout");
    ProposerFermerTout(banc.ctx, Faux);
    // Documents first, in a fixed order, then the slots table by table, each from its highest slot
    // down. Going down lets a table shrink from its end while it is being emptied.
    EXPECT_EQ(d.journal,
              (Journal{"Unload GrafEnz", "Unload Aligne", "Unload Convert", "Unload Editeur",
                       "Unload Photo 2", "Unload Photo 0", "Unload Word 0", "Unload Exec 1"}));
    // Slot 1 of the pictures was free: closing slot 2 shrinks the table past it to slot 0, which
    // closes next. Every table ends empty.
    EXPECT_EQ(banc.partage.NbPhoto, -1);
    EXPECT_EQ(banc.partage.NbExec, -1);
}

TEST(FermerTout, UneFenetreQuiRefuseResteOuverte)
{
    Banc banc;
    Doubles d(banc);
    // This window cancels its own unloading. Its open flag must then stay set, since the rest of
    // the program relies on it to know that the window is still there.
    d.Document("Editeur").Refuse = true;
    d.Document("Convert");
    // Called directly, so no question is asked and no answer needs to be queued.
    DechargerFenetres(banc.ctx);
    EXPECT_TRUE(banc.partage.EditeurOuvert);
    EXPECT_FALSE(banc.partage.ConvertOuvert);
}

TEST(FermerTout, AvantUnThemeLaQuestionSeulementSiDesFenetresSontOuvertes)
{
    Banc banc;
    Doubles d(banc);
    Partage& p = banc.partage;
    // With no window open there is nothing to close, so the theme loads without a question.
    ProposerFermerTout(banc.ctx, Vrai);
    EXPECT_TRUE(banc.ui.Messages().empty());

    d.Document("Editeur");
    // The index and its snapshot differ on purpose: only then does it show whether the snapshot
    // was taken again.
    p.NbSeqConvert = 4, p.NbSeqConvertAvant = 2;
    banc.ui.ExpectTitled(vbNo, "Chargement d'un thème d'étude",
                         "Un thème d'étude va être chargé.\nSouhaitez-vous fermer les autres "
                         "fenêtres avant ? ");
    ProposerFermerTout(banc.ctx, Vrai);
    EXPECT_TRUE(p.EditeurOuvert);
    // After No the windows stay and so does the old snapshot, still 2.
    EXPECT_EQ(p.NbSeqConvertAvant, 2);

    // The snapshots are taken again once the windows are closed: the theme's lines count as new.
    banc.ui.ExpectTitled(vbYes, "Chargement d'un thème d'étude");
    ProposerFermerTout(banc.ctx, Vrai);
    EXPECT_FALSE(p.EditeurOuvert);
    // Now equal to the current index, 4. Lines the theme adds will raise the index above it, and
    // only those will make the window count as grown.
    EXPECT_EQ(p.NbSeqConvertAvant, 4);
}

} // namespace
