// The main window's load and close: the start-up and the shut-down of the program.
#include "core/Tessiva1.h"
#include "core/Tiroir.h"
#include "libraries/Administration.h"
#include "platform/Texte.h"
#include "printing/Imprime.h"
#include "shell/Tessiva.h"

namespace {

using platform::Status;

// Start-up is a chain in which a failing step stops the rest: it has shown its message and asked
// the application to quit before Form_Load returns. The chain claims the single copy, sets the
// folders, reads the configuration, checks the data and then opens what the command line handed
// over. Closing has two stages: Form_QueryUnload may refuse, then Form_Unload saves the
// configuration, empties the scratch folders and quits. The steps share the paths in ctx_.partage,
// so Dossiers has to run before the steps that read them.
const char* const Initialisation = "Initialisation";

// "/opt/tessiva//" gives "/opt/tessiva"; an empty name comes back unchanged.
std::string SansSeparateurFinal(std::string dossier)
{
    // Stopping at one character keeps a bare "/" as the root and keeps back() off an empty string.
    while (dossier.size() > 1 && (dossier.back() == '/' || dossier.back() == '\\'))
        dossier.pop_back();
    return dossier;
}

// Takes the name the folder already holds for nom, or nom itself when there is none, so that a
// write replaces the file which the same lookup finds at the next start.
std::string Chemin(platform::FileSystem& fs, const std::string& dossier, const std::string& nom)
{
    return platform::JoinPath(dossier, fs.FindName(dossier, nom).value_or(nom));
}

// Decides what may be deleted when a folder is emptied. Directories and links stay where they are.
bool FichierOrdinaire(const platform::FileInfo& f)
{
    return !f.IsDirectory && !f.IsLink;
}

} // namespace

// --- the start-up ---

void Tessiva::Form_Load()
{
    if (!SecondExemplaire())
        return;
    Show();
    AppliqueLigneCommande(lancement_.LigneCommande, ctx_.partage);
    // Has to come before the configuration is read: it sets sPathAppli, where config.txt is looked
    // up, and the default sPathSauve, which would overwrite the configured folder if set later.
    Dossiers();
    LitFichierConfig();
    // Follows the configuration, so the working folder it prepares is the one finally chosen.
    if (!PrepareDossiers())
        return;
    VerifieModeAdmin(ctx_);
    ctx_.services.help.SetHelpFolder(platform::JoinPath(ctx_.partage.sPathAppli, "aide"));
    if (!Initialise())
        return;
    ctx_.partage.NomsMatrices = {"Unité", "Dayhoff"};
    ClasseurPrecedent();
    // A refused name wins over a request. Either way the main window stays open, and a file given
    // at start takes the same RecoitRequete path as one sent by a second copy.
    if (!lancement_.NomRefuse.empty())
        NomInutilisable();
    else if (!lancement_.Requete.empty())
        RecoitRequete(DemandeTransmise(lancement_));
}

// Serves both a full start, which goes on afterwards with no file opened, and a second start,
// which then ends with exit code 1.
void Tessiva::NomInutilisable()
{
    ctx_.services.ui.MsgBox("Le nom du fichier :\n" + lancement_.NomRefuse +
                                "\ncontient des caractères que Tessiva ne peut pas utiliser : le "
                                "fichier ne peut pas être ouvert.\n\nRenommez-le sans ces "
                                "caractères, puis ouvrez-le à nouveau.",
                            platform::vbExclamation, Titre);
}

// A plain second start says why it stops and brings the first copy forward; a second start
// that hands over a file says nothing. A copy that runs but does not answer is never joined
// by a second full one: this start says so and ends.
bool Tessiva::SecondExemplaire()
{
    auto& instance = ctx_.services.instance;
    // Three outcomes are told apart: InstanceBusy ends this start, a false value means another
    // copy is running, and true, or any other error, lets this copy start. The request travels
    // with the claim, so the running copy can receive it.
    auto premier = instance.Claim(DemandeTransmise(lancement_));
    if (!premier.ok() && premier.error().Number == platform::InstanceBusy) {
        std::string texte = "Tessiva est déjà lancé, mais ne répond pas pour le moment : il est "
                            "peut-être occupé par un long travail.\nRéessayez dans un instant.";
        if (!lancement_.Fichier.empty())
            texte += "\n\nLe fichier suivant n'a pas été ouvert :\n" + lancement_.Fichier;
        ctx_.services.ui.MsgBox(texte, platform::vbExclamation, Titre);
        ctx_.services.application.Quit(1);
        return false;
    }
    // The value may be read only once ok() has been tested.
    if (premier.ok() && !*premier) {
        if (!lancement_.NomRefuse.empty())
            NomInutilisable();
        else if (lancement_.Requete.empty())
            ctx_.services.ui.MsgBox("Attention, cette application est déjà active et ne peut "
                                    "fonctionner qu'en un seul exemplaire.",
                                    platform::vbCritical, Titre);
        // Exit code 1 tells the caller that the file was not opened because of its name; a request
        // handed over, or a plain second start, gives 0.
        ctx_.services.application.Quit(lancement_.NomRefuse.empty() ? 0 : 1);
        return false;
    }
    Fenetres& fenetres = ctx_.fenetres;
    // The handler captures the window registry and not this window: it looks the main window up at
    // each request, so one that arrives when the window is no longer loaded is dropped.
    instance.OnRequest = [&fenetres](const std::string& requete) {
        if (auto* principale = dynamic_cast<Tessiva*>(fenetres.Charge("Tessiva")))
            principale->RecoitRequete(requete);
    };
    return true;
}

// sPathData ends up equal to sPathAppli whatever the current directory, so config.txt is read and
// written in the same folder. The value given to sPathSauve is only the default.
void Tessiva::Dossiers()
{
    Partage& p = ctx_.partage;
    p.sPathAppli = SansSeparateurFinal(lancement_.DossierProgramme);
    p.sPathData = SansSeparateurFinal(ctx_.services.fs.CurrentDirectory());
    if (p.sPathData != p.sPathAppli)
        p.sPathData = p.sPathAppli;
    p.sPathBanque = platform::JoinPath(p.sPathAppli, "banque");
    p.sPathWeb = platform::JoinPath(p.sPathAppli, "web");
    p.sPathSauve = platform::JoinPath(p.sPathData, "sauve");
}

// A config.txt that can't be read leaves the working folder at its default.
bool Tessiva::LitFichierConfig()
{
    auto& fs = ctx_.services.fs;
    // A missing config.txt is no error: the default folder stands and nothing is shown.
    auto nom = fs.FindName(ctx_.partage.sPathAppli, "config.txt");
    if (!nom)
        return true;
    auto texte = fs.ReadFile(platform::JoinPath(ctx_.partage.sPathAppli, *nom));
    if (!texte.ok()) {
        // sPathSauve still holds the default here, since LitConfig has not run, so the message
        // names the folder really used. Form_Load goes on in spite of the false result.
        ctx_.services.ui.MsgBox(texte.error().Text + "\n" +
                                    "Incident avec le fichier de configuration ! (CONFIG.TXT)\n" +
                                    "Le répertoire de travail sera " + ctx_.partage.sPathSauve +
                                    ".",
                                platform::vbExclamation, Initialisation);
        return false;
    }
    LitConfig(*texte, ctx_.partage.sPathSauve);
    return true;
}

// Looks for the data files before creating anything, so a start from the wrong place leaves no new
// folders behind. Both kinds of failure quit with code 1.
bool Tessiva::PrepareDossiers()
{
    Partage& p = ctx_.partage;
    auto& fs = ctx_.services.fs;
    auto& ui = ctx_.services.ui;
    // Returns false so that each failing step can report, quit and leave in one statement.
    auto incident = [&](const platform::Error& erreur) {
        ui.MsgBox(erreur.Text + "\n" + "Incident avec un des répertoires de travail !",
                  platform::vbExclamation, Initialisation);
        ctx_.services.application.Quit(1);
        return false;
    };
    // One match is enough, for example abcdpers.dat; a directory of that name does not count.
    auto personnelles = fs.List(p.sPathData, "????pers.dat");
    if (!personnelles.ok())
        return incident(personnelles.error());
    bool trouvee = false;
    for (const platform::FileInfo& f : *personnelles)
        trouvee = trouvee || !f.IsDirectory;
    if (!trouvee) {
        ui.MsgBox("Le répertoire de travail :\n" + p.sPathData +
                      "\nest certainement incorrect : en effet, les fichiers de données "
                      "....pers.dat en sont absents.\n\nLancez Tessiva depuis l'icône créée par "
                      "l'installation, ou corrigez les paramètres associés à celle-ci.",
                  platform::vbExclamation, Initialisation);
        ctx_.services.application.Quit(1);
        return false;
    }
    // The binder and the scratch folder are emptied at exit: only when the program made them.
    for (auto [dossier, marque] :
         {std::pair{p.sPathSauve, false}, {p.sPathTemp(), true}, {p.sPathTmp(), true}})
        if (Status s = PrepareDossier(fs, dossier, marque); !s)
            return incident(s.error());
    return true;
}

// The splash runs the data initialisation in its load.
bool Tessiva::Initialise()
{
    ctx_.fenetres.Montrer("DEPART");
    // A failure during the load is known only through the application's ending state, not through
    // a result of Montrer.
    return !ctx_.services.application.Ending();
}

void Tessiva::ClasseurPrecedent()
{
    // The binder window is loaded just to count its files and is unloaded below, whether or not it
    // holds any.
    forms::Form* tiroir = ctx_.fenetres.Charger("Tiroir");
    if (!tiroir)
        return;
    auto* liste = dynamic_cast<FenetreTiroir*>(tiroir);
    if (liste && liste->NombreFichiers() > 0) {
        ctx_.services.ui.MsgBox("Le classeur contient des fichiers d'une session précédente...\n"
                                "Attention : ceux qui sont issus de l'impression seront écrasés "
                                "par les prochains appels à cette fonction.",
                                platform::vbInformation, Initialisation);
        if (forms::Menu* item = FindMenu("MnuTiroir"))
            item->SetEnabled(true);
        Barre.SetButtonEnabled("ButClas", true);
    }
    ctx_.fenetres.Decharger("Tiroir");
}

// --- the shut-down ---

void Tessiva::Form_QueryUnload(int& cancel, int unloadMode)
{
    auto& ui = ctx_.services.ui;
    Partage& p = ctx_.partage;
    // Any answer but Yes keeps the program open, and the print questions are asked only after a
    // Yes.
    if (ui.MsgBox("Quitter Tessiva ? ", platform::vbExclamation | platform::vbYesNo, "Quitter") !=
        platform::vbYes) {
        cancel = 1;
        return;
    }
    if (p.ImpressionEnCours) {
        ui.MsgBox("L'impression n'est pas terminée ! Impossible de quitter maintenant.",
                  platform::vbInformation, "Quitter");
        cancel = 1;
        return;
    }
    // Zero already counts as work left; only a negative value skips the question.
    if (p.NbTravauxImpr >= 0 && !ViderImpression())
        cancel = 1;
}

// Jobs left by an interrupted print: resumed (and the program stays), or dropped.
bool Tessiva::ViderImpression()
{
    // ProposeReprise answers true when printing resumes, which must stop the close, hence the
    // negation.
    return !ProposeReprise(ctx_);
}

void Tessiva::Form_Unload(int& cancel)
{
    EcritFichierConfig();
    VideRepTemporaire(ctx_.partage.sPathTmp());
    DechargeFenetresCachees();
    // The close can still be refused here. In that case the database stays open and nothing quits;
    // the steps above simply run again at the next close.
    switch (VideClasseur(cancel)) {
    case Classeur::Garde:
        return;
    case Classeur::Vide:
        ctx_.services.db.Close();
        FermeAide(ctx_);
        break;
    case Classeur::Incident:
        break;
    }
    ctx_.services.application.Quit(0);
}

// Written beside the old file and renamed over it: a failed write keeps the old one.
void Tessiva::EcritFichierConfig()
{
    auto& fs = ctx_.services.fs;
    platform::WriteOptions options;
    // Lets a config.txt marked read-only be replaced too.
    options.IgnoreReadOnly = true;
    Status s = fs.WriteFile(Chemin(fs, ctx_.partage.sPathData, "config.txt"),
                            TexteConfig(ctx_.partage.sPathSauve), options);
    // A failure is reported but does not hold up the shut-down.
    if (!s)
        ctx_.services.ui.MsgBox(s.error().Text + "\n" +
                                    "Le fichier de configuration (CONFIG.TXT) n'a pas été "
                                    "enregistré.",
                                platform::vbExclamation, "Accès aux fichiers");
}

// Only a folder the program made is emptied, and only of its plain files: a working folder
// chosen where "temp" already held the user's files loses nothing.
void Tessiva::VideRepTemporaire(const std::string& dossier)
{
    auto& fs = ctx_.services.fs;
    if (!fs.IsOwned(dossier))
        return;
    auto erreur = [&](const platform::Error& e) {
        ctx_.services.ui.MsgBox("Exception dans VideRepTemporaire :" + e.Text + " (" +
                                    std::to_string(e.Number) + ")",
                                platform::vbOKOnly, "");
    };
    auto fichiers = fs.List(dossier);
    // The first error, in listing or removing, ends the clean-up with one message; the files not
    // yet reached stay, and the shut-down goes on.
    if (!fichiers.ok())
        return erreur(fichiers.error());
    for (const platform::FileInfo& f : *fichiers)
        if (FichierOrdinaire(f))
            if (Status s = fs.Remove(platform::JoinPath(dossier, f.Name)); !s)
                return erreur(s.error());
}

void Tessiva::DechargeFenetresCachees()
{
    for (const char* nom : {"Banque", "Themes", "Documents", "OptionsEnzyme"})
        ctx_.fenetres.Decharger(nom);
    // The loop runs over its own copy of the list, so it stays valid if unloading a form changes
    // the environment's list.
    std::vector<forms::Form*> chargees = ctx_.env.Forms();
    for (forms::Form* f : chargees)
        if (f->IsLoaded() && f->Tag == "DEPART")
            f->Unload();
}

// Items never taken back are offered to the user before the binder is emptied.
Tessiva::Classeur Tessiva::VideClasseur(int& cancel)
{
    Partage& p = ctx_.partage;
    auto& fs = ctx_.services.fs;
    const std::string classeur = p.sPathTemp();
    // The folder must be the program's own and have "classeur" in its path; InStr gives 0 when the
    // text is absent. Otherwise nothing is touched, and Vide lets the close go on.
    if (!fs.IsOwned(classeur) || vb::InStr(classeur, "classeur") == 0)
        return Classeur::Vide;
    auto incident = [&](const platform::Error& e) {
        ctx_.services.ui.MsgBox(e.Text, platform::vbExclamation, "Accès aux fichiers");
        return Classeur::Incident;
    };
    auto fichiers = fs.List(classeur);
    if (!fichiers.ok())
        return incident(fichiers.error());
    bool nonRepris = false;
    for (const platform::FileInfo& f : *fichiers) {
        if (!FichierOrdinaire(f))
            continue;
        auto attributs = fs.GetAttributes(platform::JoinPath(classeur, f.Name));
        if (!attributs.ok())
            return incident(attributs.error());
        // This is an equality, not a bit test: a file with another attribute besides archive does
        // not count as never taken back.
        nonRepris = nonRepris || *attributs == platform::vbArchive;
    }
    // When every item has been taken back, the binder is emptied without a question.
    if (nonRepris) {
        int reponse = ctx_.services.ui.MsgBox(
            "Le classeur va être vidé. Voulez-vous voir ce qu'il contient ?",
            platform::vbQuestion | platform::vbYesNoCancel, "Quitter");
        if (reponse == platform::vbCancel) {
            cancel = 1;
            return Classeur::Garde;
        }
        if (reponse == platform::vbYes) {
            p.sFenetreCourante = Tag;
            p.DialogueOK = 0; // a binder closed by its close box took nothing back
            ctx_.fenetres.Montrer("Tiroir", forms::vbModal, this);
            // A non-zero value means something was taken back in the window, so the program stays
            // open and the binder is kept.
            if (p.DialogueOK != 0) {
                cancel = 1;
                return Classeur::Garde;
            }
        }
        // The user may have removed files while the window was open; deleting from the first list
        // could then fail on a name already gone.
        fichiers = fs.List(classeur);
        if (!fichiers.ok())
            return incident(fichiers.error());
    }
    for (const platform::FileInfo& f : *fichiers)
        if (FichierOrdinaire(f))
            if (Status s = fs.Remove(platform::JoinPath(classeur, f.Name)); !s)
                return incident(s.error());
    return Classeur::Vide;
}
