// The start-up: what the user sees when it goes wrong, and what is ready when it goes right.
#include <functional>

#include "Banc.h"
#include "core/Tessiva1.h"
#include "editor/Dialogues.h"
#include "enzymes/OptionsEnzyme.h"
#include "libraries/Bibliotheques.h"

namespace banc {
namespace {

struct CasDemarrage {
    const char* nom;
    // Spoils one thing in the program folder or the services; it has to run before the start-up
    // looks at them.
    std::function<void(Banc&)> prepare;
    std::string message;
    std::string titre;
    bool termine; // the program ends
};

class EchecDemarrage : public ::testing::TestWithParam<CasDemarrage> {};

// Each case expects a single box with the whole message, then checks whether the program ended or
// went on to a visible main window.
TEST_P(EchecDemarrage, DitPourquoiEtSArreteOuContinue)
{
    const CasDemarrage& c = GetParam();
    Banc b;
    c.prepare(b);
    // Queued before the start, since the box is answered during it.
    b.ui.ExpectTitled(vbOK, c.titre, c.message);
    Tessiva* principale = b.Demarre();
    ASSERT_EQ(b.Invites(), std::vector<std::string>{c.message});
    EXPECT_EQ(b.ui.Messages()[0].Icon, vbExclamation);
    EXPECT_EQ(b.Termine(), c.termine);
    if (c.termine) {
        // The table of names serves as a marker: still empty when the start-up stopped at the
        // message, filled when it went on.
        EXPECT_TRUE(b.partage.NomsMatrices[0].empty()) << "the start-up went on";
    } else {
        ASSERT_NE(principale, nullptr);
        EXPECT_TRUE(principale->Visible());
        EXPECT_EQ(b.partage.NomsMatrices[1], "Dayhoff");
    }
}

// Second line of the message for both faults of the working folder; the first line is the text of
// the error itself, hence the leading line break.
const std::string Travail = "\nIncident avec un des répertoires de travail !";

// What the program cannot do without ends it: the personal lists, the working folder, the
// database, the enzyme file, the associations. A missing picture, an unreadable config.txt or a
// missing tree.dat is reported and the start-up goes on.
INSTANTIATE_TEST_SUITE_P(
    Tessiva, EchecDemarrage,
    ::testing::Values(
        CasDemarrage{"sans_liste_personnelle",
                     [](Banc& b) {
                         // All three personal lists are removed, which is taken as a wrong folder.
                         // With treepers.dat alone missing, a later case gets the shorter message
                         // about the sequence lists.
                         for (const char* f : {"treepers.dat", "thempers.dat", "Docspers.dat"})
                             ASSERT_TRUE(b.fs.Remove(Programme + "/" + f));
                     },
                     "Le répertoire de travail :\n/prog\nest certainement incorrect : en effet, "
                     "les fichiers de données ....pers.dat en sont absents.\n\nLancez Tessiva "
                     "depuis l'icône créée par l'installation, ou corrigez les paramètres associés "
                     "à celle-ci.",
                     "Initialisation", true},
        CasDemarrage{"dossier_de_travail_sans_parent",
                     [](Banc& b) { b.fs.AddFile("/prog/config.txt", "tmp;/absent/sauve\r\n"); },
                     "Chemin d'accès introuvable" + Travail, "Initialisation", true},
        CasDemarrage{"fichier_au_nom_du_classeur",
                     [](Banc& b) { b.fs.AddFile("/prog/sauve/classeur", "pas un dossier"); },
                     "Erreur d'accès au chemin/fichier" + Travail, "Initialisation", true},
        CasDemarrage{"base_absente",
                     [](Banc& b) {
                         // The text of the error becomes the first line of the box; the start-up
                         // adds the line that names the kind of file.
                         b.services.db.SetOpenFailure(
                             Error{"La base de données /prog/tessiva.mdb est introuvable", 3024});
                     },
                     "La base de données /prog/tessiva.mdb est introuvable\nIncident avec le "
                     "fichier de données ! (.MDB)",
                     "Initialisation", true},
        CasDemarrage{"liste_de_sequences_absente",
                     [](Banc& b) { ASSERT_TRUE(b.fs.Remove("/prog/treepers.dat")); },
                     "Fichier introuvable\nIncident avec une des listes de séquences ! (.DAT)",
                     "Initialisation", true},
        CasDemarrage{"attributs_de_la_liste_de_documents",
                     [](Banc& b) { b.fs.FailNext(Operation::Stat, "Docspers.dat", FileError(70)); },
                     "Permission refusée\nIncident avec une des listes de documents ! (.DAT)",
                     "Initialisation", true},
        CasDemarrage{"rsites_absent", [](Banc& b) { ASSERT_TRUE(b.fs.Remove("/prog/rsites.txt")); },
                     "Le fichier d'enzymes (RSITES.TXT) est absent !", "Initialisation", true},
        CasDemarrage{"dossier_au_nom_de_rsites",
                     [](Banc& b) {
                         // A folder under the file's name is not the same as no file: the "absent"
                         // message does not apply, and the error from reading it is shown.
                         ASSERT_TRUE(b.fs.Remove("/prog/rsites.txt"));
                         b.fs.AddDirectory("/prog/rsites.txt");
                     },
                     "Erreur d'accès au chemin/fichier\nIncident avec un des fichiers d'enzymes ! "
                     "(RSITES.TXT ou *.ZYM)",
                     "Initialisation", true},
        CasDemarrage{"assoc_avec_une_ligne_vide",
                     [](Banc& b) { b.fs.AddFile("/prog/assoc.txt", "PDF;xdg-open %1\r\n\r\n"); },
                     "La ligne 2 ne contient pas de \";\".\nIncident avec le fichier "
                     "d'extensions ! (ASSOC.TXT)",
                     "Initialisation", true},
        CasDemarrage{"image_de_presentation_absente",
                     [](Banc& b) { ASSERT_TRUE(b.fs.Remove("/prog/tessiva.ima")); },
                     "Fichier introuvable\nIncident avec le fichier de l'image de présentation !",
                     "Initialisation", false},
        CasDemarrage{"config_illisible",
                     [](Banc& b) {
                         // The file names another folder, but reading it fails, so the message
                         // announces the usual /prog/sauve.
                         b.fs.AddFile("/prog/config.txt", "tmp;/ailleurs\r\n");
                         b.fs.FailNext(Operation::Read, "config.txt", FileError(57));
                     },
                     "Erreur d'entrée/sortie\nIncident avec le fichier de configuration ! "
                     "(CONFIG.TXT)\nLe répertoire de travail sera /prog/sauve.",
                     "Initialisation", false},
        CasDemarrage{"liste_fournie_illisible",
                     [](Banc& b) { ASSERT_TRUE(b.fs.Remove("/prog/tree.dat")); },
                     "Fichier introuvable\nIncident avec une des listes de séquences ! (.DAT)",
                     "Initialisation", false}),
    [](const auto& i) { return std::string(i.param.nom); });

// The whole state after a normal start: toolbar, splash, hidden windows, folders and shared data,
// then how the splash goes away. It is the reference for changes to the start-up.
TEST(Demarrage, MontreLaFenetrePrincipalePreteAuTravail)
{
    Banc b;
    Tessiva* principale = b.Demarre();
    ASSERT_NE(principale, nullptr);
    EXPECT_TRUE(b.Invites().empty());
    EXPECT_FALSE(b.Termine());
    EXPECT_TRUE(principale->Visible());
    EXPECT_EQ(principale->Caption(), "OMRA-VELT Tessiva");

    // Key and text in the toolbar's own order, because the loop below compares them by position.
    const std::vector<std::pair<std::string, std::string>> bulles = {
        {"ButBanque", "Banque de séquences"},
        {"ButThemes", "Thèmes d'étude"},
        {"ButDocs", "Programmes et documents"},
        {"ButClas", "Voir le classeur"},
        {"ButSave", "Enregistrer"},
        {"ButPrint", "Imprimer"},
        {"ButCut", "Couper et placer dans le presse-papiers"},
        {"ButCopy", "Copier et placer dans le presse-papiers"},
        {"ButPaste", "Coller le contenu du presse-papiers"},
        {"ButDel", "Effacer"},
        {"ButConv", "Convertir les séquences"},
        {"ButComp", "Comparer les séquences"},
        {"ButEnz", "Action enzymatique"},
        {"ButDot", "Graphique de ressemblance"},
        {"ButInf", "Informations sur la ligne pointée"},
        {"ButCod", "Tableau du code génétique"},
        {"ButCurs", "Grand curseur"},
        {"ButCloseAll", "Fermer toutes les fenêtres"}};
    // Stops the test if the number differs, since the loop would otherwise read past the end of a
    // list.
    ASSERT_EQ(principale->Barre.ButtonCount(), 18);
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(principale->Barre.Buttons(i).Key, bulles[size_t(i)].first);
        EXPECT_EQ(principale->Barre.Buttons(i).ToolTipText, bulles[size_t(i)].second);
    }
    // Off because the binder is empty; the test on an earlier session's binder shows it on.
    EXPECT_FALSE(principale->Barre.Find("ButClas")->Enabled);
    EXPECT_TRUE(principale->Barre.Find("ButBanque")->Enabled);

    // The splash shows its picture, its text gone, until the user acts.
    forms::Form* depart = b.fenetres.Charge("DEPART");
    ASSERT_NE(depart, nullptr);
    EXPECT_TRUE(depart->Visible());
    EXPECT_FALSE(depart->Picture().Vide());
    // The text has been hidden by the time the start-up is over, leaving the picture.
    EXPECT_FALSE(depart->FindControl("Texte")->Visible());
    EXPECT_EQ(depart->MousePointer(), forms::vbDefault);

    // The libraries and the enzyme options stay loaded and hidden; the database is open.
    for (const char* cachee : {"Banque", "Themes", "Documents", "OptionsEnzyme"}) {
        ASSERT_NE(b.fenetres.Charge(cachee), nullptr) << cachee;
        EXPECT_FALSE(b.fenetres.Charge(cachee)->Visible()) << cachee;
    }
    // The bubbles are on from the start, in this hidden window too.
    EXPECT_EQ(b.fenetres.Objet<OptionsEnzyme>("OptionsEnzyme")->ListeSites.ToolTipText(),
              "Enzymes sélectionnées pour le traitement");
    EXPECT_EQ(b.services.db.OpenedPaths(), std::vector<std::string>{"/prog/tessiva.mdb"});
    EXPECT_TRUE(b.services.db.IsOpen());
    EXPECT_EQ(b.services.help.Folder(), "/prog/aide");

    // Folders: the binder and the scratch folder made and marked; the working folder as found.
    EXPECT_EQ(b.partage.sPathAppli, "/prog");
    EXPECT_EQ(b.partage.sPathData, "/prog");
    EXPECT_EQ(b.partage.sPathBanque, "/prog/banque");
    EXPECT_EQ(b.partage.sPathWeb, "/prog/web");
    EXPECT_EQ(b.partage.sPathSauve, "/prog/sauve");
    EXPECT_TRUE(b.fs.IsOwned("/prog/sauve/classeur"));
    EXPECT_TRUE(b.fs.IsOwned("/prog/sauve/temp"));
    // It was already there, laid out by the bench, so it must not be marked as the program's own.
    EXPECT_FALSE(b.fs.IsOwned("/prog/sauve"));

    // The shared data.
    const Partage& p = b.partage;
    // Each of these is a last index, not a count, so -1 means that nothing is there yet.
    for (int32_t dernier :
         {p.NbLignesCopiees, p.NbSeqEditeur, p.NbSeqCompare, p.NbSeqConvert, p.NbSeqAligne,
          p.NbSeqActionEnz, p.NbSeqCarte, p.NbEnzCarte, p.NbLignesImpr, p.NbTravauxImpr, p.NbExec,
          p.NbPhoto, p.NbVideo, p.NbWord, p.NbWeb, p.NbDotPlot})
        EXPECT_EQ(dernier, -1);
    // These lists keep one element even when nothing has been loaded, so a size of 1 goes together
    // with a last index of -1. Code that counts by size would be one too high here.
    for (size_t taille :
         {p.SeqEditeur.size(), p.SeqCompare.size(), p.SeqConvert.size(), p.SeqAligne.size(),
          p.SeqActionEnz.size(), p.EnzActionEnz.size(), p.SeqCarte.size(), p.EnzCarte.size(),
          p.LignesImpr.size(), p.BlocCompare.size(), p.BlocConvert.size(), p.BlocAligne.size(),
          p.BlocActionEnz.size(), p.TravauxImpr.size()})
        EXPECT_EQ(taille, 1u);
    // The exception: copied lines start as an empty list.
    EXPECT_TRUE(p.LignesCopiees.empty());
    // A last index again: 0 stands for the single association of the bench's assoc.txt, whose
    // first line is a comment.
    EXPECT_EQ(p.NbAssociations, 0);
    EXPECT_EQ(p.Associations[0], (AssociationRec{"PDF", "xdg-open \"%1\""}));
    EXPECT_EQ(p.AcidesAmines[12], "Met Methionine");
    EXPECT_EQ(p.NomsMatrices[0], "Unité");
    EXPECT_TRUE(p.BullesAide);
    EXPECT_FALSE(FenetresOuvertes(p));
    EXPECT_EQ(p.CouleurModifie[0], vbBlue);
    EXPECT_EQ(p.CouleurSelection[1], vbButtonFace);

    // The splash goes as soon as the user acts, or another window is activated once the
    // desktop's answers to the start-up have passed.
    b.env.UserActivate(*principale);
    // Activated straight after the start, the main window leaves the splash in place.
    EXPECT_NE(b.fenetres.Charge("DEPART"), nullptr);
    // The splash is made active again, so that the next activation of the main window is a real
    // change.
    b.env.UserActivate(*depart);
    // The same activation as before, now after a delay, closes the splash.
    b.services.clock.Advance(500);
    b.env.UserActivate(*principale);
    EXPECT_EQ(b.fenetres.Charge("DEPART"), nullptr);
}

TEST(Demarrage, LeDepartSeFermeAuPremierClic)
{
    Banc b;
    b.Demarre();
    // A click on the splash itself needs no delay.
    b.fenetres.Charge("DEPART")->UserClick();
    EXPECT_EQ(b.fenetres.Charge("DEPART"), nullptr);
}

TEST(Demarrage, LaListePersonnelleEnLectureSeuleRedevientInscriptible)
{
    Banc b;
    // Two attributes are set so that the check below can tell them apart: the read-only one has to
    // go and the archive one has to stay.
    ASSERT_TRUE(b.fs.SetAttributes("/prog/thempers.dat", vbReadOnly | vbArchive));
    b.Demarre();
    EXPECT_EQ(*b.fs.GetAttributes("/prog/thempers.dat"), vbArchive);
}

// "Admin" is given up at start-up, once and said, when a supplied list is read-only.
TEST(Demarrage, LeModeAdminExigeDesListesFourniesInscriptibles)
{
    {
        Banc b;
        // The bench does not create this folder. The refusal concerns it as well as the lists, so
        // it is added here to leave the lists as the one difference between the two halves.
        b.fs.AddDirectory("/prog/banque");
        b.Demarre({"Admin"});
        EXPECT_TRUE(b.Invites().empty());
        // -1 is the true of Visual Basic, 0 its false.
        EXPECT_EQ(b.partage.ModeAdminThemes, -1);
    }
    Banc b;
    b.fs.AddDirectory("/prog/banque");
    // One supplied list out of reach is enough: all three modes are given up, not just the one for
    // the themes.
    ASSERT_TRUE(b.fs.SetAttributes("/prog/them.dat", vbReadOnly));
    const std::string refus =
        "Mode Admin impossible : les listes fournies ou la banque ne sont pas modifiables.";
    b.ui.ExpectTitled(vbOK, "Initialisation", refus);
    // Giving up the mode does not stop the start-up: the main window is there.
    EXPECT_NE(b.Demarre({"Admin"}), nullptr);
    EXPECT_EQ(b.Invites(), std::vector<std::string>{refus});
    EXPECT_EQ(b.partage.ModeAdminThemes, 0);
    EXPECT_EQ(b.partage.ModeAdminBanque, 0);
    EXPECT_EQ(b.partage.ModeAdminDocuments, 0);
}

TEST(Demarrage, LeClasseurDUneSessionPrecedenteEstSignale)
{
    {
        // Files the binder doesn't list are no leftover items.
        Banc b;
        // A stray file in the folder gives no notice and leaves the button off.
        b.fs.AddFile("/prog/sauve/classeur/autre.txt", "pas un fichier du programme");
        Tessiva* principale = b.Demarre();
        EXPECT_TRUE(b.Invites().empty());
        EXPECT_FALSE(principale->Barre.Find("ButClas")->Enabled);
    }
    Banc b;
    b.fs.AddFile("/prog/sauve/classeur/autre.txt", "pas un fichier du programme");
    // The same stray file as above plus one that the program's binder knows; the second is what
    // brings the notice.
    b.fs.AddFile("/prog/sauve/classeur/Editeur", "; Tessiva - Fenêtre Edition\r\n");
    const std::string notice = "Le classeur contient des fichiers d'une session précédente...\n"
                               "Attention : ceux qui sont issus de l'impression seront écrasés "
                               "par les prochains appels à cette fonction.";
    b.ui.ExpectTitled(vbOK, "Initialisation", notice);
    Tessiva* principale = b.Demarre();
    EXPECT_EQ(b.Invites(), std::vector<std::string>{notice});
    EXPECT_EQ(b.ui.Messages()[0].Icon, vbInformation);
    EXPECT_TRUE(principale->Barre.Find("ButClas")->Enabled);
    // The command is enabled but stays hidden in the main window's menu; the toolbar button is the
    // visible way in.
    EXPECT_TRUE(principale->FindMenu("MnuTiroir")->Enabled());
    EXPECT_FALSE(principale->FindMenu("MnuTiroir")->Visible());
    // The notice informs and nothing more: the binder's window is not loaded.
    EXPECT_EQ(b.fenetres.Charge("Tiroir"), nullptr);
}

TEST(Demarrage, LeDossierDeConfigRemplaceLeDossierDeTravail)
{
    Banc b;
    b.fs.AddDirectory("/autre");
    // Two lines carry the mark, in different cases, with an empty line between them and text
    // before the second. The last one wins, so /autre is used and not /ailleurs.
    b.fs.AddFile("/prog/config.txt", ":\r\nTMP;/ailleurs\r\n\r\nvoir tmp;/autre\r\n");
    b.Demarre();
    EXPECT_EQ(b.partage.sPathSauve, "/autre");
    // Both subfolders are made under the new working folder, not under /prog/sauve.
    EXPECT_TRUE(b.fs.IsOwned("/autre/classeur"));
    EXPECT_TRUE(b.fs.IsOwned("/autre/temp"));
}

TEST(Demarrage, UnEcranDePeuDeCouleursEstSignaleEtLeDemarrageContinue)
{
    // The number is the screen's colour depth in bits: 1 gives two colours, 4 gives sixteen, and
    // each has its own advice.
    for (auto [bits, debut] : {std::pair{1, "Les photographies seront restituées et enregistrées "
                                            "en monochrome. Passez en mode 16 ou 256 couleurs"},
                               {4, "Les photographies seront restituées et enregistrées en 16 "
                                   "couleurs. Passez en mode 256 couleurs si possible..."}}) {
        Banc b;
        b.ui.SetScreen({19200, 14400, 15, 15, bits});
        b.ui.ExpectTitled(vbOK, "Initialisation", debut);
        b.Demarre();
        EXPECT_FALSE(b.Termine());
        forms::Form* depart = b.fenetres.Charge("DEPART");
        ASSERT_NE(depart, nullptr);
        // Centred: (19200 \ 2) - (7200 \ 2).
        EXPECT_EQ(depart->Left(), 6000);
    }
}

// --- the command line and config.txt, as read ---

struct CasLigne {
    const char* nom;
    std::vector<std::string> arguments;
    bool troisLettres;
    // Expected in all three Admin modes: -1 when on, 0 when off.
    int16_t admin;
    // The command made from "--open", or empty when the option is not given.
    std::string requete;
};

class LigneDeCommande : public ::testing::TestWithParam<CasLigne> {};

// Follows a command line through its stages: the arguments are split into line and request, the
// line is applied to the shared data, and the request is packed and read back.
TEST_P(LigneDeCommande, SeuleLaLigneEntiereCompte)
{
    const CasLigne& c = GetParam();
    Lancement l = AnalyseArguments(c.arguments, "/ici", "/prog");
    Partage p;
    AppliqueLigneCommande(l.LigneCommande, p);
    EXPECT_EQ(p.CodeTroisLettres, c.troisLettres);
    EXPECT_EQ(p.ModeAdminBanque, c.admin);
    EXPECT_EQ(p.ModeAdminThemes, c.admin);
    EXPECT_EQ(p.ModeAdminDocuments, c.admin);
    EXPECT_EQ(l.Requete, c.requete);
    // Cuts the path out of the expected command: 7 characters for [open(" in front and 3 for ")]
    // behind, 10 in all. [open("/x/y.adn")] has 18, which leaves the 8 of /x/y.adn. The empty case
    // is handled apart because substr would throw on a start beyond the end.
    EXPECT_EQ(l.Fichier, c.requete.empty() ? "" : c.requete.substr(7, c.requete.size() - 10));
    // The round trip a second copy's request goes through; the command and the file must come back
    // as they went in.
    EXPECT_EQ(LitDemande(DemandeTransmise(l)).Commande, c.requete);
    EXPECT_EQ(LitDemande(DemandeTransmise(l)).Fichier, l.Fichier);
    EXPECT_EQ(l.DossierProgramme, "/prog");
}

// The line counts as a whole: "Admin" may have blanks around it but must keep its capital, and "1"
// with another word turns nothing on. "--open" and its file are taken out first, so "Admin" after
// them is alone again.
INSTANTIATE_TEST_SUITE_P(
    Tessiva, LigneDeCommande,
    ::testing::Values(CasLigne{"vide", {}, true, 0, ""}, CasLigne{"un", {"1"}, false, 0, ""},
                      CasLigne{"admin_entre_blancs", {" Admin "}, true, -1, ""},
                      CasLigne{"admin_minuscules", {"admin"}, true, 0, ""},
                      CasLigne{"un_et_admin", {"1", "Admin"}, true, 0, ""},
                      CasLigne{"un_et_autre_mot", {"1", "x"}, true, 0, ""},
                      CasLigne{"ouvrir_ote_avant_le_test",
                               {"--open", "lignes/a b.adn", "Admin"},
                               true,
                               -1,
                               "[open(\"/ici/lignes/a b.adn\")]"},
                      CasLigne{"ouvrir_un_chemin_absolu",
                               {"1", "--open", "/x/y.adn"},
                               false,
                               0,
                               "[open(\"/x/y.adn\")]"}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(LigneDeCommande, LeCodeAUneLettreChangeLaTableDesAcidesAmines)
{
    Partage p;
    RemplitTablesNoms(p);
    EXPECT_EQ(p.AcidesAmines[12], "Met Methionine");
    EXPECT_EQ(p.AcidesAmines[0], "Ala Alanine ");
    EXPECT_EQ(p.AcidesAmines[21], "___ Discontinuité");
    // Changing the setting does not touch the table, which has to be filled again to follow it.
    p.CodeTroisLettres = false;
    RemplitTablesNoms(p);
    // The order changes with the code, not just the label: index 12 is Methionine under three
    // letters and Proline under one. An index is therefore valid for one setting only. The single
    // letter is padded to three places, so the names stay aligned.
    EXPECT_EQ(p.AcidesAmines[12], "  P Proline");
    EXPECT_EQ(p.AcidesAmines[0], "  A Alanine ");
    EXPECT_EQ(p.AcidesAmines[21], "  _ Discontinuité");
    EXPECT_EQ(p.BasesADN[1], "T Thymine");
    EXPECT_EQ(p.BasesARN[1], "U Uracile");
    EXPECT_EQ(p.BasesARN[5], "  Discontinuité");
}

struct CasConfig {
    const char* nom;
    std::string texte;
    std::string attendu;
};

class FichierConfig : public ::testing::TestWithParam<CasConfig> {};

TEST_P(FichierConfig, LaDerniereLigneMarqueeDonneLeDossier)
{
    // Passed in with the usual folder, which must survive when no line carries the mark.
    std::string sauve = "/prog/sauve";
    LitConfig(GetParam().texte, sauve);
    EXPECT_EQ(sauve, GetParam().attendu);
}

// The mark "tmp;" may stand anywhere in a line and in any case. What follows is taken as it is,
// blanks included, so "tmp; /d " gives " /d ". The last marked line wins, and plain line feeds end
// a line as well.
INSTANTIATE_TEST_SUITE_P(
    Tessiva, FichierConfig,
    ::testing::Values(CasConfig{"vide", "", "/prog/sauve"},
                      CasConfig{"marque_en_capitales", "TMP;/home/eleve\r\n", "/home/eleve"},
                      CasConfig{"texte_avant_blanc_apres", "voir tmp; /d \r\n", " /d "},
                      CasConfig{"la_derniere_gagne", "tmp;/a\r\n:\r\nTmp;/b\r\nrien\r\n", "/b"},
                      CasConfig{"lignes_sans_marque", ":\r\n:  TESSIVA\r\n", "/prog/sauve"},
                      CasConfig{"fins_de_ligne_unix", "tmp;/a\ntmp;/c\n", "/c"}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(Associations, CommentairesCapitalesEtPointVirgulesDansLaCommande)
{
    Partage p;
    // The state the list has before loading: one blank element with nothing counted.
    p.Associations.assign(1, AssociationRec{});
    std::string raison;
    // Comments alone are a valid file: the call succeeds, the last index is -1 and the blank
    // element stays.
    EXPECT_TRUE(LitAssociations(":\r\n: rien\r\n", p, raison));
    EXPECT_EQ(p.NbAssociations, -1);
    EXPECT_EQ(p.Associations.size(), 1u);
    // The line is split at its first semicolon: "odt;a;b %1" gives the extension ODT, in capitals,
    // and the command "a;b %1" with its own semicolon kept.
    EXPECT_TRUE(LitAssociations("pdf;xdg-open \"%1\"\r\nodt;a;b %1\r\n", p, raison));
    ASSERT_EQ(p.NbAssociations, 1);
    EXPECT_EQ(p.Associations[0], (AssociationRec{"PDF", "xdg-open \"%1\""}));
    EXPECT_EQ(p.Associations[1], (AssociationRec{"ODT", "a;b %1"}));
    // A line without a semicolon makes the call fail, and the reason gives its number counted from
    // 1, ready to be shown to the user.
    EXPECT_FALSE(LitAssociations("PDF\r\n", p, raison));
    EXPECT_EQ(raison, "La ligne 1 ne contient pas de \";\".");
}

} // namespace
} // namespace banc
