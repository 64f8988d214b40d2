/*
 * Moves sequences, blocks and windows between files and the program's arrays, telling the user
 * when a file fails. Most public functions hand a lambda to LitFichierEntier or
 * EcritFichierEntier, which do the disk access and turn an ErreurFichier into a message;
 * LireFichierSequence does this itself, as it has a line to undo. For whole windows, the Genre
 * found from the header word or from sFenetreCourante chooses the CorpsFenetre records to fill or
 * write. Callers set iCourant before writing: it is a line index for blocks and a slot for windows
 * opened several times.
 */
#include "files/LectureEcriture.h"

#include "core/Genres.h"
#include "core/Visionneuse.h"
#include "files/EnregSequence.h"
#include "files/FichierFenetre.h"
#include "files/FichierSequence.h"
#include "files/OutilsCommandes.h"

namespace {

constexpr const char* PhraseBloc = "Le bloc n'a pas été correctement enregistré !";
constexpr const char* PhraseFenetre = "La fenêtre n'a pas été correctement enregistrée !";

// The kind of a window file, from the word after its header's prefix.
const Genre* GenreDuMot(const std::string& debut)
{
    // debut is compared with the first four characters of each word, so a longer text never
    // matches. Kinds with an empty word are passed over, or an empty debut would pick one of them.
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

// The records a window file of that kind reads into: the arrays of a kind opened once, the
// pair a new dot plot is made of, or the path of a document.
CorpsFenetre CorpsLu(Partage& p, const Genre& genre)
{
    const LignesGenre& l = genre.Lignes;
    switch (genre.Tag) {
    case TagFenetre::Editeur:
    case TagFenetre::Aligne:
    case TagFenetre::Compare:
    case TagFenetre::Convert:
        // These four kinds need Seq and NbSeq set in their Genre; a kind with no block array
        // passes a null pointer.
        return corps::Lignes{p.*l.Seq, p.*l.NbSeq, l.Bloc ? &(p.*l.Bloc) : nullptr};
    case TagFenetre::ActionEnz:
        return corps::ActionEnz{p.SeqActionEnz, p.EnzActionEnz, p.NbSeqActionEnz, p.BlocActionEnz};
    case TagFenetre::GrafEnz:
        return corps::Carte{p.SeqCarte, p.NbSeqCarte, p.EnzCarte, p.NbEnzCarte};
    case TagFenetre::DotPlot:
        return corps::DotPlot{p.SeqNouveauDotPlot[0], p.SeqNouveauDotPlot[1]};
    default:
        return corps::Document{};
    }
}

// The records of the window of that kind, slot iCourant for the kinds opened several times.
CorpsFenetre CorpsEcrit(Partage& p, const Genre& genre)
{
    switch (genre.Tag) {
    case TagFenetre::DotPlot: {
        const int32_t slot = p.iCourant;
        if (!TableSlots(p, genre).Utilise(slot))
            throw ErreurFichier("Indice hors limites : aucun graphique n'occupe cette place.");
        return corps::DotPlot{Element(p.SeqDotPlot1, slot), Element(p.SeqDotPlot2, slot)};
    }
    case TagFenetre::Web:
    case TagFenetre::Video:
    case TagFenetre::Exec: {
        FenetreVisionneuse& fenetre = VisionneuseDuSlot(p, genre);
        corps::Document document{fenetre.CheminFichier(), std::nullopt};
        if (genre.Tag == TagFenetre::Exec)
            document.parametres = fenetre.Parametres();
        return document;
    }
    default:
        return CorpsLu(p, genre);
    }
}

// An exception from CorpsEcrit comes after the header line is put in, but nothing has reached the
// disk by then: EcritFichierEntier saves only once this returns.
void EcritFenetre(Partage& p, FichierEcrit& fichier)
{
    const std::string& tag = p.sFenetreCourante;
    const Genre* genre = GenreDe(tag);
    if (!genre || !*genre->Mot)
        throw ErreurFichier("Cette fenêtre (" + tag +
                            ") ne s'enregistre pas en fichier de fenêtre.");
    EcritEnteteFenetre(fichier, genre->Mot);
    EcritCorpsFenetre(fichier, CorpsEcrit(p, *genre));
}

// The document a viewer's file names; one that no longer exists is told and opens nothing.
bool OuvreDocument(Contexte& ctx, FichierLu& fichier, const Genre& genre, const std::string& chemin,
                   const std::string& nomFichier)
{
    if (!ctx.services.fs.FileExists(chemin)) {
        ctx.services.ui.MsgBox("Le fichier '" + chemin + "'\nlié à la fenêtre '" + nomFichier +
                                   "' est introuvable !",
                               platform::vbExclamation, "Ouvrir");
        return false;
    }
    const std::string dossier = platform::FolderOf(chemin);
    const std::string nom = platform::NameOf(chemin);
    // A program's parameters come after the path in the file, so LitParametres has to run on the
    // same fichier, once LitCorpsFenetre has read the path.
    if (genre.Tag == TagFenetre::Web)
        ctx.fenetres.OuvrirPageWeb(dossier, nom);
    else if (genre.Tag == TagFenetre::Video)
        ctx.fenetres.OuvrirVideo(dossier, nom);
    else
        ctx.fenetres.OuvrirExecutable(dossier, nom, LitParametres(fichier));
    return true;
}

bool LitFenetre(Contexte& ctx, FichierLu& fichier, const std::string& nomFichier)
{
    Partage& p = ctx.partage;
    // Replaces the marker an earlier file may have left, so that this file's grouped records don't
    // start from it. The block readers below don't reset it and start from the value they find.
    p.DebutBlocLu = -1;
    const std::string mot = MotFenetre(fichier.LireLigne());
    const Genre* genre = GenreDuMot(mot);
    if (!genre)
        throw ErreurFichier("Ce fichier ne décrit aucune fenêtre connue (\"" + mot + "\").");
    CorpsFenetre corps = CorpsLu(p, *genre);
    LitCorpsFenetre(fichier, LectureDe(p), corps);
    if (auto* document = std::get_if<corps::Document>(&corps))
        return OuvreDocument(ctx, fichier, *genre, document->chemin, nomFichier);
    // Comes after LitCorpsFenetre, which has filled the SeqNouveauDotPlot pair the new window is
    // made from.
    if (genre->Tag == TagFenetre::DotPlot)
        ctx.fenetres.CreDotPlot();
    return true;
}

} // namespace

bool LireFichierSequence(Contexte& ctx, const std::string& dossier, const std::string& nomFichier)
{
    Partage& p = ctx.partage;
    try {
        // Unless Garde is reached, lecture takes back the line added below. On an exception it is
        // destroyed before the catch block runs, so the array is already restored when the message
        // opens.
        LectureAnnulable lecture(p.SeqEditeur, p.NbSeqEditeur);
        AjouteLigne(p.SeqEditeur, p.NbSeqEditeur);
        auto texte = ctx.services.fs.ReadFile(platform::JoinPath(dossier, nomFichier));
        if (!texte)
            throw ErreurFichier(texte.error().Text);
        FichierLu fichier(*texte);
        // NbSeqEditeur is the last index, not a count: if it was 2, AjouteLigne makes it 3 and the
        // record goes into SeqEditeur[3].
        p.SeqEditeur[size_t(p.NbSeqEditeur)] = LitFichierSequence(fichier, p.CodeTroisLettres);
        lecture.Garde();
        return true;
    } catch (const ErreurFichier& erreur) {
        ctx.services.ui.MsgBox(erreur.what(), platform::vbExclamation, TitreLecture);
        return false;
    }
}

bool EcrireFichierSequence(Contexte& ctx, const std::string& dossier, std::string& nomFichier,
                           SequenceRec& ligne)
{
    return EcritFichierEntier(ctx, dossier, nomFichier,
                              "La séquence n'a pas été correctement enregistrée !",
                              [&](FichierEcrit& fichier) { EcritFichierSequence(fichier, ligne); });
}

bool LireBlocTraitement(Contexte& ctx, const std::string& dossier, const std::string& nomFichier,
                        std::vector<SequenceRec>& lignes, int32_t& dernier,
                        std::vector<int16_t>& blocs)
{
    return LitFichierEntier(ctx, dossier, nomFichier, [&](FichierLu& fichier) {
        LitBlocTraitement(LectureDe(ctx.partage), fichier, lignes, dernier, blocs);
    });
}

bool LireBlocActionEnz(Contexte& ctx, const std::string& dossier, const std::string& nomFichier,
                       std::vector<SequenceRec>& lignes, std::vector<SequenceRec>& enzymes,
                       int32_t& dernier, std::vector<int16_t>& blocs)
{
    // lignes and enzymes share the one index dernier, so they grow in step: enzymes[i] belongs to
    // lignes[i].
    return LitFichierEntier(ctx, dossier, nomFichier, [&](FichierLu& fichier) {
        LitBlocActionEnz(LectureDe(ctx.partage), fichier, lignes, enzymes, dernier, blocs);
    });
}

bool LireBlocCarte(Contexte& ctx, const std::string& dossier, const std::string& nomFichier,
                   std::vector<SequenceRec>& lignes, int32_t& dernier,
                   std::vector<SequenceRec>& enzymes, int32_t& dernierEnzymes)
{
    // Unlike the enzyme action, the map's lines and enzymes each have their own last index and may
    // differ in length.
    return LitFichierEntier(ctx, dossier, nomFichier, [&](FichierLu& fichier) {
        LitBlocCarte(LectureDe(ctx.partage), fichier, lignes, dernier, enzymes, dernierEnzymes);
    });
}

bool EcrireBlocTraitement(Contexte& ctx, const std::string& dossier, std::string& nomFichier,
                          std::vector<SequenceRec>& lignes, int32_t dernier,
                          const std::vector<int16_t>& blocs, const std::string& libelle,
                          const std::string& fenetre)
{
    // The redraw is the `ensuite` step, run only once the file is saved, so a failed write doesn't
    // redraw the window.
    return EcritFichierEntier(
        ctx, dossier, nomFichier, PhraseBloc,
        [&](FichierEcrit& fichier) {
            EcritBlocTraitement(fichier, ctx.partage.iCourant, lignes, dernier, blocs, libelle);
        },
        [&] { AffFormSiChargee(ctx, fenetre); });
}

bool EcrireBlocActionEnz(Contexte& ctx, const std::string& dossier, std::string& nomFichier,
                         std::vector<SequenceRec>& lignes, std::vector<SequenceRec>& enzymes,
                         int32_t dernier, const std::vector<int16_t>& blocs,
                         const std::string& libelle, const std::string& fenetre)
{
    return EcritFichierEntier(
        ctx, dossier, nomFichier, PhraseBloc,
        [&](FichierEcrit& fichier) {
            EcritBlocActionEnz(fichier, ctx.partage.iCourant, lignes, enzymes, dernier, blocs,
                               libelle);
        },
        [&] { AffFormSiChargee(ctx, fenetre); });
}

bool EcrireBlocCarte(Contexte& ctx, const std::string& dossier, std::string& nomFichier,
                     const std::string& libelle, const std::string& fenetre)
{
    // The arrays come from the shared state, not from the caller, and iCourant plays no part.
    Partage& p = ctx.partage;
    return EcritFichierEntier(
        ctx, dossier, nomFichier, PhraseBloc,
        [&](FichierEcrit& fichier) {
            EcritBlocCarte(fichier, p.SeqCarte, p.NbSeqCarte, p.EnzCarte, p.NbEnzCarte, libelle);
        },
        [&] { AffFormSiChargee(ctx, fenetre); });
}

bool EcrireFenetre(Contexte& ctx, const std::string& dossier, std::string& nomFichier)
{
    // A copy, so the step after the save looks up the kind the call began with, whatever
    // sFenetreCourante holds by then.
    const std::string tag = ctx.partage.sFenetreCourante;
    return EcritFichierEntier(
        ctx, dossier, nomFichier, PhraseFenetre,
        [&](FichierEcrit& fichier) { EcritFenetre(ctx.partage, fichier); },
        [&] {
            const Genre* genre = GenreDe(tag);
            if (genre && genre->Tag == TagFenetre::Exec)
                VisionneuseDuSlot(ctx.partage, *genre).SetEtatModif(Faux);
            else if (genre && genre->Lignes.Seq)
                AffFormSiChargee(ctx, tag);
        });
}

bool LireFenetre(Contexte& ctx, const std::string& dossier, const std::string& nomFichier)
{
    // Kept apart from lu: a viewer's file can be read without error while the document it names is
    // missing, which gives lu true and pris false.
    bool pris = false;
    bool lu = LitFichierEntier(ctx, dossier, nomFichier, [&](FichierLu& fichier) {
        // A header alone would open nothing and say nothing.
        const std::string* entete = fichier.Suivante();
        // Suivante leaves the line in place, since LitFenetre reads the header again with
        // LireLigne. A null entete, like an unknown kind, isn't refused here and goes on to
        // LitFenetre.
        const Genre* genre = entete ? GenreDuMot(MotFenetre(*entete)) : nullptr;
        const bool deLignes = genre && (genre->Lignes.Seq || genre->Tag == TagFenetre::DotPlot);
        if (entete && fichier.DerniereLigne() && deLignes)
            throw ErreurFichier("Aucune séquence n'a pu être lue dans le fichier :\n" +
                                platform::JoinPath(dossier, nomFichier) +
                                "\nVérifiez son format !");
        pris = LitFenetre(ctx, fichier, nomFichier);
    });
    return lu && pris;
}
