#include "files/FichierFenetre.h"

#include "core/Genres.h"
#include "core/Visionneuse.h"
#include "files/EnregSequence.h"
#include "files/FichierBloc.h"
#include "platform/forms/Controls.h"

namespace {

constexpr const char* PhraseFenetre = "La fenêtre n'a pas été correctement enregistrée !";

// The kind of a window file, from the word after its header's prefix.
const Genre* GenreDuMot(const std::string& debut)
{
    for (const Genre& g : Genres())
        if (*g.Mot && vb::Left(g.Mot, 4) == debut)
            return &g;
    return nullptr;
}

// The viewer in slot iCourant, or an ErreurFichier.
FenetreVisionneuse& VisionneuseDuSlot(Partage& p, const Genre& genre)
{
    forms::Form* fenetre = TableSlots(p, genre).Fenetre(p.iCourant);
    auto* visionneuse = dynamic_cast<FenetreVisionneuse*>(fenetre);
    if (!visionneuse)
        throw ErreurFichier("Indice hors limites : aucune fenêtre n'occupe cette place.");
    return *visionneuse;
}

void EcritDotPlot(FichierEcrit& fichier, Partage& p)
{
    const int32_t slot = p.iCourant;
    if (!TableSlots(p, TagFenetre::DotPlot).Utilise(slot))
        throw ErreurFichier("Indice hors limites : aucun graphique n'occupe cette place.");
    fichier.Ligne(MarqueDebutBloc);
    EcrireSequence(fichier, Element(p.SeqDotPlot1, slot));
    fichier.Ligne(MarqueDebutBloc);
    EcrireSequence(fichier, Element(p.SeqDotPlot2, slot));
}

// The pair of a dot plot: exactly two records, both sequences of one type.
void LitDotPlot(ContexteFichiers& contexte, FichierLu& fichier)
{
    Partage& p = contexte.partage;
    std::vector<SequenceRec> paire;
    int32_t dernier = -1;
    while (!fichier.Eof() && dernier < 2)
        LireSequence(fichier, paire, dernier, nullptr, p.DebutBlocLu, p.CodeTroisLettres);
    auto sequence = [](const SequenceRec& l) { return l.Type >= TypeADN && l.Type <= TypeProt; };
    if (dernier != 1 || !fichier.Eof() || !sequence(paire[0]) || paire[1].Type != paire[0].Type)
        throw ErreurFichier(
            "Un graphique de ressemblance compare deux séquences de même type : le fichier "
            "n'en contient pas exactement deux.");
    p.SeqNouveauDotPlot[0] = paire[0];
    p.SeqNouveauDotPlot[1] = paire[1];
    contexte.fenetres.CreDotPlot();
}

// The stored path from column 3; a file that no longer exists is told and opens nothing.
bool LitVisionneuse(ContexteFichiers& contexte, FichierLu& fichier, const std::string& genre,
                    const std::string& nomFichier)
{
    const std::string chemin = vb::Mid(fichier.LireLigne(), 3);
    if (!contexte.fs.FileExists(chemin)) {
        contexte.ui.MsgBox("Le fichier '" + chemin + "'\nlié à la fenêtre '" + nomFichier +
                               "' est introuvable !",
                           platform::vbExclamation, "Ouvrir");
        return false;
    }
    const std::string dossier = platform::FolderOf(chemin);
    const std::string nom = platform::NameOf(chemin);
    if (genre == "Web")
        contexte.fenetres.OuvrirPageWeb(dossier, nom);
    else if (genre == "Vide")
        contexte.fenetres.OuvrirVideo(dossier, nom);
    else
        contexte.fenetres.OuvrirExecutable(dossier, nom, vb::Mid(fichier.LireLigne(), 3));
    return true;
}

// The windows whose names take the colour of lines not modified once written.
bool FenetreDeLignes(const Genre& genre)
{
    return genre.Lignes.Seq != nullptr;
}

} // namespace

void EcritFenetre(ContexteFichiers& contexte, FichierEcrit& fichier)
{
    Partage& p = contexte.partage;
    const std::string& tag = p.sFenetreCourante;
    const Genre* genre = GenreDe(tag);
    if (!genre || !*genre->Mot)
        throw ErreurFichier("Cette fenêtre (" + tag +
                            ") ne s'enregistre pas en fichier de fenêtre.");
    fichier.Ligne(std::string(EnteteFichierFenetre) + genre->Mot);
    const LignesGenre& l = genre->Lignes;
    switch (genre->Tag) {
    case TagFenetre::Editeur:
    case TagFenetre::Aligne:
    case TagFenetre::Compare:
    case TagFenetre::Convert:
        EcritGroupe(fichier, p.*l.Seq, p.*l.NbSeq, l.Bloc ? &(p.*l.Bloc) : nullptr);
        break;
    case TagFenetre::ActionEnz:
        EcritPairesActionEnz(fichier, p.SeqActionEnz, p.EnzActionEnz, p.NbSeqActionEnz,
                             p.BlocActionEnz);
        break;
    case TagFenetre::GrafEnz:
        EcritCarte(fichier, p);
        break;
    case TagFenetre::DotPlot:
        EcritDotPlot(fichier, p);
        break;
    default: {
        FenetreVisionneuse& fenetre = VisionneuseDuSlot(p, *genre);
        fichier.Ligne("; " + fenetre.CheminFichier());
        if (genre->Tag == TagFenetre::Exec)
            fichier.Ligne("; " + fenetre.Parametres());
    }
    }
}

bool LitFenetre(ContexteFichiers& contexte, FichierLu& fichier, const std::string& nomFichier)
{
    Partage& p = contexte.partage;
    p.DebutBlocLu = -1;
    const std::string mot = vb::Mid(fichier.LireLigne(), 21, 4);
    const Genre* genre = GenreDuMot(mot);
    if (!genre)
        throw ErreurFichier("Ce fichier ne décrit aucune fenêtre connue (\"" + mot + "\").");
    const LignesGenre& l = genre->Lignes;
    switch (genre->Tag) {
    case TagFenetre::Editeur:
    case TagFenetre::Aligne:
    case TagFenetre::Compare:
    case TagFenetre::Convert:
        LitGroupe(LectureDe(p), fichier, p.*l.Seq, p.*l.NbSeq, l.Bloc ? &(p.*l.Bloc) : nullptr);
        break;
    case TagFenetre::ActionEnz:
        LitPairesActionEnz(LectureDe(p), fichier, p.SeqActionEnz, p.EnzActionEnz, p.NbSeqActionEnz,
                           p.BlocActionEnz);
        break;
    case TagFenetre::GrafEnz:
        LitCarte(LectureDe(p), fichier, p.SeqCarte, p.NbSeqCarte, p.EnzCarte, p.NbEnzCarte);
        break;
    case TagFenetre::DotPlot:
        LitDotPlot(contexte, fichier);
        break;
    default:
        return LitVisionneuse(contexte, fichier, mot, nomFichier);
    }
    return true;
}

bool EcrireFenetre(ContexteFichiers& contexte, const std::string& dossier, std::string& nomFichier)
{
    const std::string tag = contexte.partage.sFenetreCourante;
    return EcritFichierEntier(
        contexte, dossier, nomFichier, PhraseFenetre,
        [&](FichierEcrit& fichier) { EcritFenetre(contexte, fichier); },
        [&] {
            const Genre* genre = GenreDe(tag);
            if (genre && genre->Tag == TagFenetre::Exec)
                VisionneuseDuSlot(contexte.partage, *genre).SetEtatModif(Faux);
            else if (genre && FenetreDeLignes(*genre))
                AffFormSiChargee(contexte, tag);
        });
}

bool LireFenetre(ContexteFichiers& contexte, const std::string& dossier,
                 const std::string& nomFichier)
{
    bool pris = false;
    bool lu = LitFichierEntier(contexte, dossier, nomFichier, [&](FichierLu& fichier) {
        // A header alone would open nothing and say nothing.
        const std::string* entete = fichier.Suivante();
        const Genre* genre = entete ? GenreDuMot(vb::Mid(*entete, 21, 4)) : nullptr;
        const bool deLignes = genre && (genre->Lignes.Seq || genre->Tag == TagFenetre::DotPlot);
        if (entete && fichier.DerniereLigne() && deLignes)
            throw ErreurFichier("Aucune séquence n'a pu être lue dans le fichier :\n" +
                                platform::JoinPath(dossier, nomFichier) +
                                "\nVérifiez son format !");
        pris = LitFenetre(contexte, fichier, nomFichier);
    });
    return lu && pris;
}
