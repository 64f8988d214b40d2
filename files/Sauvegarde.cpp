#include "files/Sauvegarde.h"

#include "files/FichierBloc.h"
#include "files/FichierFenetre.h"
#include "files/FichierSequence.h"
#include "files/Theme.h"
#include "platform/Texte.h"
#include "platform/forms/Controls.h"

namespace {

bool Quoi(forms::Form* choix, int indice)
{
    auto* option =
        choix ? dynamic_cast<forms::OptionButton*>(choix->FindControl("Quoi", indice)) : nullptr;
    return option && option->Value();
}

// The control of the viewer window in slot iCourant, or a failure's text.
template <class C>
C* ControleDuSlot(Partage& p, const std::vector<forms::Form*>& fenetres,
                  const std::vector<int16_t>& utilise, int32_t dernier, const char* nom,
                  std::string& erreur)
{
    const int32_t slot = p.iCourant;
    if (slot < 0 || slot > dernier || size_t(slot) >= utilise.size() ||
        size_t(slot) >= fenetres.size() || utilise[size_t(slot)] == 0 || !fenetres[size_t(slot)]) {
        erreur = "Indice hors limites : aucune fenêtre n'occupe cette place.";
        return nullptr;
    }
    auto* controle = dynamic_cast<C*>(fenetres[size_t(slot)]->FindControl(nom));
    if (!controle)
        erreur =
            "La fenêtre " + fenetres[size_t(slot)]->Caption() + " n'a pas de contrôle " + nom + ".";
    return controle;
}

bool Echec(Contexte& ctx, const std::string& erreur, const char* phrase, std::string& fichier)
{
    ctx.services.ui.MsgBox(erreur + "\n" + phrase, platform::vbExclamation, TitreEcriture);
    fichier.clear();
    return false;
}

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
    ContexteFichiers fc = FichiersDe(ctx);
    bool ecrit = EcrireFichierSequence(fc, dossier, fichier, p.SeqEditeur[size_t(p.iCourant)]);
    AffFormSiChargee(fc, "Editeur");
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
    auto choisi = ctx.services.ui.ShowSave(o);
    if (choisi && !choisi->Paths.empty()) {
        std::string chemin = choisi->Paths.front();
        // A name typed without an extension gets the kind's.
        if (platform::NameOf(chemin).find('.') == std::string::npos)
            chemin += extension;
        const std::string dossier = platform::FolderOf(chemin);
        std::string fichier = platform::NameOf(chemin);
        forms::Form* choix = ctx.fenetres.Charge("ChoixSauve");
        if (Quoi(choix, 0) || Quoi(choix, 1))
            EnregistrerBloc(ctx, dossier, fichier);
        else if (Quoi(choix, 2))
            EnregistrerFenetreSous(ctx, dossier, fichier);
        else if (Quoi(choix, 3))
            EcrireTheme(ctx, dossier, fichier, nom);
    }
    ctx.fenetres.Decharger("ChoixSauve");
}

bool EnregistrerBloc(Contexte& ctx, const std::string& dossier, std::string& fichier)
{
    Partage& p = ctx.partage;
    ContexteFichiers fc = FichiersDe(ctx);
    const std::string tag = p.sFenetreCourante;
    if (tag == "Editeur")
        return EnregistrerLigneEditeur(ctx, dossier, fichier);
    if (tag == "Aligne")
        return EcrireBlocTraitement(fc, dossier, fichier, p.SeqAligne, p.NbSeqAligne, p.BlocAligne,
                                    "Alignement", tag);
    if (tag == "Compare")
        return EcrireBlocTraitement(fc, dossier, fichier, p.SeqCompare, p.NbSeqCompare,
                                    p.BlocCompare, "Comparaison", tag);
    if (tag == "Convert")
        return EcrireBlocTraitement(fc, dossier, fichier, p.SeqConvert, p.NbSeqConvert,
                                    p.BlocConvert, "Conversion", tag);
    if (tag == "ActionEnz")
        return EcrireBlocActionEnz(fc, dossier, fichier, p.SeqActionEnz, p.EnzActionEnz,
                                   p.NbSeqActionEnz, p.BlocActionEnz, "Action enzymatique", tag);
    if (tag == "GrafEnz")
        return EcrireBlocCarte(fc, dossier, fichier, "Carte de restriction", tag);
    return false;
}

bool EnregistrerFenetreSous(Contexte& ctx, const std::string& dossier, std::string& fichier)
{
    const std::string& tag = ctx.partage.sFenetreCourante;
    if (tag == "Photo")
        return EcrireImage(ctx, dossier, fichier);
    if (tag == "Word")
        return EcrireTexte(ctx, dossier, fichier);
    ContexteFichiers fc = FichiersDe(ctx);
    return EcrireFenetre(fc, dossier, fichier);
}

bool EcrireImage(Contexte& ctx, const std::string& dossier, std::string& fichier)
{
    constexpr const char* phrase = "L'image n'a pas été correctement enregistrée !";
    Partage& p = ctx.partage;
    std::string erreur;
    auto* ima =
        ControleDuSlot<forms::Image>(p, p.FenPhoto, p.PhotoUtilise, p.NbPhoto, "Ima", erreur);
    if (!ima)
        return Echec(ctx, erreur, phrase, fichier);
    platform::Status ecrit =
        ctx.services.pictures.Save(ima->Picture(), platform::JoinPath(dossier, fichier), "bmp");
    if (!ecrit)
        return Echec(ctx, ecrit.error().Text, phrase, fichier);
    return true;
}

bool EcrireTexte(Contexte& ctx, const std::string& dossier, std::string& fichier)
{
    constexpr const char* phrase = "Le texte n'a pas été correctement enregistré !";
    Partage& p = ctx.partage;
    std::string erreur;
    auto* texte =
        ControleDuSlot<forms::RichTextBox>(p, p.FenWord, p.WordUtilise, p.NbWord, "Texte", erreur);
    if (!texte)
        return Echec(ctx, erreur, phrase, fichier);
    platform::Status ecrit =
        ctx.services.fs.WriteFile(platform::JoinPath(dossier, fichier), texte->Text() + "\r\n");
    if (!ecrit)
        return Echec(ctx, ecrit.error().Text, phrase, fichier);
    return true;
}
