#include "files/FichierFenetre.h"

#include <algorithm>

#include "files/EnregSequence.h"
#include "files/FichierBloc.h"
#include "platform/forms/Controls.h"

namespace {

constexpr const char* PhraseFenetre = "La fenêtre n'a pas été correctement enregistrée !";

struct GenreFenetre {
    const char* tag;
    const char* mot;
};

constexpr GenreFenetre Genres[] = {
    {"Editeur", "Edition"},
    {"Aligne", "Alignement"},
    {"Compare", "Comparaison"},
    {"Convert", "Conversion"},
    {"ActionEnz", "Action enzymatique"},
    {"GrafEnz", "Carte de restriction"},
    {"DotPlot", "DotPlot"},
    {"Video", "Video"},
    {"Web", "Web"},
    {"Exec", "Executable"},
};

const GenreFenetre* GenreDe(const std::string& tag)
{
    for (const GenreFenetre& genre : Genres)
        if (tag == genre.tag)
            return &genre;
    return nullptr;
}

struct Groupe {
    std::vector<SequenceRec>& lignes;
    int32_t& dernier;
    std::vector<int16_t>& blocs;
};

Groupe GroupeDe(Partage& p, const std::string& tag)
{
    if (tag == "Aligne")
        return {p.SeqAligne, p.NbSeqAligne, p.BlocAligne};
    if (tag == "Compare")
        return {p.SeqCompare, p.NbSeqCompare, p.BlocCompare};
    return {p.SeqConvert, p.NbSeqConvert, p.BlocConvert};
}

// The window of a slot in use, or an ErreurFichier.
forms::Form& FenetreDuSlot(const std::vector<forms::Form*>& fenetres,
                           const std::vector<int16_t>& utilise, int32_t dernier, int32_t slot)
{
    if (slot < 0 || slot > dernier || Element(utilise, slot) == 0 || !Element(fenetres, slot))
        throw ErreurFichier("Indice hors limites : aucune fenêtre n'occupe cette place.");
    return *fenetres[size_t(slot)];
}

std::string Etiquette(forms::Form& fenetre, const std::string& nom)
{
    auto* etiquette = dynamic_cast<forms::Label*>(fenetre.FindControl(nom));
    if (!etiquette)
        throw ErreurFichier("La fenêtre " + fenetre.Caption() + " n'a pas d'étiquette " + nom +
                            ".");
    return etiquette->Caption();
}

void EcritDotPlot(FichierEcrit& fichier, Partage& p)
{
    const int32_t slot = p.iCourant;
    if (slot < 0 || slot > p.NbDotPlot || Element(p.DotPlotUtilise, slot) == 0)
        throw ErreurFichier("Indice hors limites : aucun graphique n'occupe cette place.");
    fichier.Ligne(MarqueDebutBloc);
    EcrireSequence(fichier, Element(p.SeqDotPlot1, slot));
    fichier.Ligne(MarqueDebutBloc);
    EcrireSequence(fichier, Element(p.SeqDotPlot2, slot));
}

forms::Form& FenetreVisionneuse(Partage& p, const std::string& tag)
{
    if (tag == "Video")
        return FenetreDuSlot(p.FenVideo, p.VideoUtilise, p.NbVideo, p.iCourant);
    if (tag == "Web")
        return FenetreDuSlot(p.FenWeb, p.WebUtilise, p.NbWeb, p.iCourant);
    return FenetreDuSlot(p.FenExec, p.ExecUtilise, p.NbExec, p.iCourant);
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
bool FenetreDeLignes(const std::string& tag)
{
    return tag == "Editeur" || tag == "Aligne" || tag == "Compare" || tag == "Convert" ||
           tag == "ActionEnz" || tag == "GrafEnz";
}

} // namespace

void EcritFenetre(ContexteFichiers& contexte, FichierEcrit& fichier)
{
    Partage& p = contexte.partage;
    const std::string& tag = p.sFenetreCourante;
    const GenreFenetre* genre = GenreDe(tag);
    if (!genre)
        throw ErreurFichier("Cette fenêtre (" + tag +
                            ") ne s'enregistre pas en fichier de fenêtre.");
    fichier.Ligne(std::string(EnteteFichierFenetre) + genre->mot);
    if (tag == "Editeur") {
        EcritGroupe(fichier, p.SeqEditeur, p.NbSeqEditeur, nullptr);
    } else if (tag == "Aligne" || tag == "Compare" || tag == "Convert") {
        Groupe g = GroupeDe(p, tag);
        EcritGroupe(fichier, g.lignes, g.dernier, &g.blocs);
    } else if (tag == "ActionEnz") {
        EcritPairesActionEnz(fichier, p.SeqActionEnz, p.EnzActionEnz, p.NbSeqActionEnz,
                             p.BlocActionEnz);
    } else if (tag == "GrafEnz") {
        EcritCarte(fichier, p);
    } else if (tag == "DotPlot") {
        EcritDotPlot(fichier, p);
    } else {
        forms::Form& fenetre = FenetreVisionneuse(p, tag);
        fichier.Ligne("; " + Etiquette(fenetre, "CheminEtNomFichier"));
        if (tag == "Exec")
            fichier.Ligne("; " + Etiquette(fenetre, "FichData"));
    }
}

bool LitFenetre(ContexteFichiers& contexte, FichierLu& fichier, const std::string& nomFichier)
{
    Partage& p = contexte.partage;
    p.DebutBlocLu = -1;
    const std::string genre = vb::Mid(fichier.LireLigne(), 21, 4);
    if (genre == "Edit") {
        LitGroupe(contexte, fichier, p.SeqEditeur, p.NbSeqEditeur, nullptr);
    } else if (genre == "Alig" || genre == "Comp" || genre == "Conv") {
        Groupe g = GroupeDe(p, genre == "Alig"   ? "Aligne"
                               : genre == "Comp" ? "Compare"
                                                 : "Convert");
        LitGroupe(contexte, fichier, g.lignes, g.dernier, &g.blocs);
    } else if (genre == "Acti") {
        LitPairesActionEnz(contexte, fichier, p.SeqActionEnz, p.EnzActionEnz, p.NbSeqActionEnz,
                           p.BlocActionEnz);
    } else if (genre == "Cart") {
        LitCarte(contexte, fichier, p.SeqCarte, p.NbSeqCarte, p.EnzCarte, p.NbEnzCarte);
    } else if (genre == "DotP") {
        LitDotPlot(contexte, fichier);
    } else if (genre == "Web" || genre == "Vide" || genre == "Exec") {
        return LitVisionneuse(contexte, fichier, genre, nomFichier);
    } else {
        throw ErreurFichier("Ce fichier ne décrit aucune fenêtre connue (\"" + genre + "\").");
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
            if (tag == "Exec")
                contexte.fenetres.EtatModif(FenetreVisionneuse(contexte.partage, tag), Faux);
            else if (FenetreDeLignes(tag))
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
        const std::string genre = entete ? vb::Mid(*entete, 21, 4) : std::string();
        static const std::string lignes[] = {"Edit", "Alig", "Comp", "Conv",
                                             "Acti", "Cart", "DotP"};
        if (entete && fichier.DerniereLigne() &&
            std::find(std::begin(lignes), std::end(lignes), genre) != std::end(lignes))
            throw ErreurFichier("Aucune séquence n'a pu être lue dans le fichier :\n" +
                                platform::JoinPath(dossier, nomFichier) +
                                "\nVérifiez son format !");
        pris = LitFenetre(contexte, fichier, nomFichier);
    });
    return lu && pris;
}
