/*
 * Takes the choice made in ChoixSauve and the path picked by the user to the writer that fits, and
 * records in DialogueOK whether a file came of it. The source is not passed along:
 * sFenetreCourante names the window and iCourant the editor's line, so both must be set before the
 * dialog is called. Success is told twice, by the writer's result and by a name that is not empty.
 */
#include "files/Sauvegarde.h"

#include "core/ChoixSauve.h"
#include "core/Genres.h"
#include "files/LectureEcriture.h"
#include "files/OutilsCommandes.h"
#include "files/Theme.h"
#include "platform/Texte.h"

namespace {

bool EnregistrerLigneEditeur(Contexte& ctx, const std::string& dossier, std::string& fichier)
{
    Partage& p = ctx.partage;
    if (p.iCourant < 0 || p.iCourant > p.NbSeqEditeur ||
        size_t(p.iCourant) >= p.SeqEditeur.size()) {
        ctx.services.ui.MsgBox("Aucune séquence n'est pointée : rien n'a été enregistré.",
                               platform::vbExclamation, TitreEcriture);
        fichier.clear();
        return false;
    }
    bool ecrit = EcrireFichierSequence(ctx, dossier, fichier, p.SeqEditeur[size_t(p.iCourant)]);
    // The editor is redrawn whether or not the write succeeded.
    AffFormSiChargee(ctx, "Editeur");
    return ecrit;
}

} // namespace

void DialogueEnregistrer(Contexte& ctx, const std::string& nom, const std::string& extension)
{
    Partage& p = ctx.partage;
    platform::FileDialogOptions o;
    o.InitDir = p.sPathSauve;
    o.FileName = nom + extension;
    o.Filter = "Fichiers *" + extension + "|*" + extension + "|Tous les fichiers|*.*";
    o.OverwritePrompt = true;
    o.FileMustExist = false;
    // Only a file really written counts as saved: a cancelled dialog or a failed write leaves
    // DialogueOK 0, and the closing questions keep their window.
    p.DialogueOK = 0;
    auto choisi = ctx.services.ui.ShowSave(o);
    if (choisi && !choisi->Paths.empty()) {
        std::string chemin = choisi->Paths.front();
        // A name typed without an extension gets the kind's.
        if (platform::NameOf(chemin).find('.') == std::string::npos)
            chemin += extension;
        const std::string dossier = platform::FolderOf(chemin);
        std::string fichier = platform::NameOf(chemin);
        // Charge looks for a window already loaded. Without ChoixSauve the choice falls to Aucun
        // and nothing is written.
        auto* choix = dynamic_cast<FenetreChoixSauve*>(ctx.fenetres.Charge("ChoixSauve"));
        bool ecrit = false;
        switch (choix ? choix->QuoiChoisi() : FenetreChoixSauve::Aucun) {
        case FenetreChoixSauve::Pointee:
        case FenetreChoixSauve::Selection:
            ecrit = EnregistrerBloc(ctx, dossier, fichier);
            break;
        case FenetreChoixSauve::Fenetre:
            ecrit = EnregistrerFenetreSous(ctx, dossier, fichier);
            break;
        case FenetreChoixSauve::Tout:
            // The theme's title is the name proposed to the dialog, not the one the user typed for
            // the file.
            ecrit = EcrireTheme(ctx, dossier, fichier, nom);
            break;
        case FenetreChoixSauve::Aucun:
            break;
        }
        p.DialogueOK = ecrit && !fichier.empty() ? 1 : 0;
    }
    // Unloaded only now, because the choice is read from this window above.
    ctx.fenetres.Decharger("ChoixSauve");
}

bool EnregistrerBloc(Contexte& ctx, const std::string& dossier, std::string& fichier)
{
    Partage& p = ctx.partage;
    const std::string tag = p.sFenetreCourante;
    const Genre* genre = GenreDe(tag);
    // An unknown tag, or a window that can be open several times, has no block to save: the result
    // is false, with no message here and the name untouched.
    if (!genre || genre->Multiple)
        return false;
    const LignesGenre& l = genre->Lignes;
    switch (genre->Tag) {
    case TagFenetre::Editeur:
        return EnregistrerLigneEditeur(ctx, dossier, fichier);
    case TagFenetre::ActionEnz:
        return EcrireBlocActionEnz(ctx, dossier, fichier, p.SeqActionEnz, p.EnzActionEnz,
                                   p.NbSeqActionEnz, p.BlocActionEnz, genre->Mot, tag);
    case TagFenetre::GrafEnz:
        return EcrireBlocCarte(ctx, dossier, fichier, genre->Mot, tag);
    default:
        // The remaining kinds differ only in their tables, reached through the catalogue's
        // pointers to members of Partage.
        return EcrireBlocTraitement(ctx, dossier, fichier, p.*l.Seq, p.*l.NbSeq, p.*l.Bloc,
                                    genre->Mot, tag);
    }
    return false;
}

bool EnregistrerFenetreSous(Contexte& ctx, const std::string& dossier, std::string& fichier)
{
    // Pictures and texts have writers of their own; another tag is saved as a window file.
    const std::string& tag = ctx.partage.sFenetreCourante;
    if (tag == "Photo")
        return EcrireImage(ctx, dossier, fichier);
    if (tag == "Word")
        return EcrireTexte(ctx, dossier, fichier);
    return EcrireFenetre(ctx, dossier, fichier);
}
