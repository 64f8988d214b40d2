/*
 * Finds a file name not yet used in a folder, then writes or copies the file under it. The
 * services pass a seed and an extension to NouveauNom and stop on an empty name, which means the
 * user has been told. The folder listing is the only record of names taken, so a file has to be
 * created before the next name is asked for. CopierDansBanque stands apart: it keeps the
 * document's own name.
 */
#include "files/NomsUniques.h"

#include <random>
#include <set>

#include "core/Genres.h"
#include "core/Tessiva1.h"
#include "core/Visionneuse.h"
#include "files/EcritureVisionneuses.h"
#include "files/LectureEcriture.h"
#include "files/OutilsCommandes.h"
#include "platform/Texte.h"

namespace {

constexpr const char* TitreEnregistrer = "Enregistrer";
constexpr const char* TitreImporter = "Importer";
// Random draws before every number is tried in turn.
constexpr int TiragesAuHasard = 100;

std::string Racine(const std::string& graine, int longueur)
{
    std::string racine = vb::Left(NomValide(graine), longueur);
    // Left has cut the text to longueur at most, so the subtraction can't go below zero. With a
    // length of 4, "Lac" becomes "Lac-" and an empty seed "----".
    racine.append(size_t(longueur) - racine.size(), '-');
    return racine;
}

platform::Result<std::string> NomUnique(Contexte& ctx, const std::string& dossier,
                                        const std::string& graine, int longueurRacine, int chiffres,
                                        const std::string& extension)
{
    auto listes = ctx.services.fs.List(dossier);
    if (!listes)
        return listes.error();
    // Both the listed names and the candidates are put in capitals, so "Lac-2041.adn" blocks
    // "LAC-2041.ADN".
    std::set<std::string> pris;
    for (const platform::FileInfo& f : *listes)
        pris.insert(vb::UCase(f.Name));
    const std::string racine = Racine(graine, longueurRacine);
    // Three digits give 100 to 999; any other value of chiffres is treated as four, 1000 to 9999.
    const int etendue = chiffres == 3 ? 900 : 9000;
    const int premier = chiffres == 3 ? 100 : 1000;
    auto nom = [&](int numero) { return racine + std::to_string(numero) + extension; };
    auto libre = [&](int numero) { return pris.count(vb::UCase(nom(numero))) == 0; };

    std::minstd_rand generateur(ctx.services.clock.RandomSeed());
    std::uniform_real_distribution<double> hasard(0.0, 1.0);
    int numero = premier;
    for (int i = 0; i < TiragesAuHasard; ++i) {
        // A draw of 0.5 over four digits gives 1000 + 4500 = 5500. The remainder brings a product
        // that rounds up to etendue back to premier.
        numero = premier + int(hasard(generateur) * etendue) % etendue;
        if (libre(numero))
            return nom(numero);
    }
    // Starts after the last number drawn, already known to be taken, and wraps round: from 9999, k
    // = 1 gives 1000 + 9000 % 9000 = 1000. The etendue - 1 steps try each other number once.
    for (int k = 1; k < etendue; ++k) {
        int suivant = premier + (numero - premier + k) % etendue;
        if (libre(suivant))
            return nom(suivant);
    }
    return platform::Error{"Aucun nom de fichier commençant par " + racine +
                           " n'est libre dans le dossier " + dossier + "."};
}

} // namespace

std::string NouveauNom(Contexte& ctx, const std::string& dossier, const std::string& graine,
                       int longueurRacine, int chiffres, const std::string& extension,
                       const char* titreEchec)
{
    auto nom = NomUnique(ctx, dossier, graine, longueurRacine, chiffres, extension);
    if (nom)
        return *nom;
    ctx.services.ui.MsgBox(nom.error().Text, platform::vbExclamation, titreEchec);
    return "";
}

std::string NouveauFichierSequence(Contexte& ctx, const std::string& dossier, SequenceRec& ligne)
{
    // Indexed by Type, so the order must follow the values from TypeTexte to TypeProt; a type
    // outside them gets no extension.
    static const char* const extensions[] = {".CMT", ".ADN", ".ARN", ".PRO"};
    const std::string extension =
        ligne.Type >= TypeTexte && ligne.Type <= TypeProt ? extensions[ligne.Type] : "";
    std::string nom = NouveauNom(ctx, dossier, ligne.Titre, 4, 4, extension, TitreEnregistrer);
    if (nom.empty())
        return "";
    // nom is passed by reference and emptied when the write fails, so the return value tells
    // success without a test here.
    EcrireFichierSequence(ctx, dossier, nom, ligne);
    return nom;
}

std::string NouveauFichierFenetre(Contexte& ctx, const std::string& dossier,
                                  const std::string& graine)
{
    // A viewer's file takes its kind's extension; the others the one their seed ends with.
    const Genre* genre = GenreDe(ctx.partage.sFenetreCourante);
    const bool visionneuse =
        genre && (genre->Tag == TagFenetre::Web || genre->Tag == TagFenetre::Video ||
                  genre->Tag == TagFenetre::Exec);
    // substr drops the dot the kind's extension starts with, since one is put back in the call
    // below.
    std::string extension =
        visionneuse ? std::string(genre->Extension).substr(1) : vb::Right(graine, 3);
    std::string nom = NouveauNom(ctx, dossier, graine, 4, 4, "." + extension, TitreEnregistrer);
    if (nom.empty())
        return "";
    EcrireFenetre(ctx, dossier, nom);
    return nom;
}

std::string NouveauFichierImage(Contexte& ctx, const std::string& dossier,
                                const std::string& graine)
{
    Partage& p = ctx.partage;
    std::string extension = ".bmp";
    // If the slot holds no viewer, the cast gives null and ".bmp" stays.
    if (auto* photo =
            dynamic_cast<FenetreVisionneuse*>(TableSlots(p, TagFenetre::Photo).Fenetre(p.iCourant)))
        extension = photo->Extension();
    // Pictures are always saved as bitmaps.
    if (extension == ".jpg" || extension == ".gif")
        extension = ".bmp";
    std::string nom = NouveauNom(ctx, dossier, graine, 4, 4, extension, TitreEnregistrer);
    if (!nom.empty())
        EcrireImage(ctx, dossier, nom);
    return nom;
}

std::string NouveauFichierTexte(Contexte& ctx, const std::string& dossier,
                                const std::string& graine)
{
    std::string nom = NouveauNom(ctx, dossier, graine, 4, 4, ".txt", TitreEnregistrer);
    if (!nom.empty())
        EcrireTexte(ctx, dossier, nom);
    return nom;
}

std::string NouvelleCopieFichier(Contexte& ctx, const std::string& dossier,
                                 const std::string& fichier)
{
    if (!NomSimple(fichier)) {
        ctx.services.ui.MsgBox("Le nom " + fichier + " n'est pas celui d'un fichier du dossier " +
                                   dossier + " : il n'est pas copié.",
                               platform::vbExclamation, TitreImporter);
        return "";
    }
    const std::string& sauve = ctx.partage.sPathSauve;
    // The last four characters bring the dot along: "Phot7304.bmp" gives the stem "Phot7" and the
    // extension ".bmp", hence a name like "Phot7512.bmp".
    std::string nom = NouveauNom(ctx, sauve, fichier, 5, 3, vb::Right(fichier, 4), TitreImporter);
    if (nom.empty())
        return "";
    platform::Status copie =
        ctx.services.fs.Copy(platform::JoinPath(dossier, fichier), platform::JoinPath(sauve, nom));
    if (!copie) {
        ctx.services.ui.MsgBox(copie.error().Text, platform::vbExclamation, TitreImporter);
        return "";
    }
    return nom;
}

std::string CopierDansBanque(Contexte& ctx, const std::string& dossier, const std::string& fichier)
{
    const std::string& banque = ctx.partage.sPathBanque;
    // A plain text comparison: the bank folder spelled another way goes on to FindName, which
    // finds the document there, and the same name is returned after a message.
    if (dossier == banque)
        return fichier;
    auto& fs = ctx.services.fs;
    if (fs.FindName(banque, fichier)) {
        ctx.services.ui.MsgBox("La banque contient déjà un fichier de ce nom : c'est celui-ci qui "
                               "sera utilisé.",
                               platform::vbInformation);
        return fichier;
    }
    platform::Status copie =
        fs.Copy(platform::JoinPath(dossier, fichier), platform::JoinPath(banque, fichier));
    if (!copie) {
        ctx.services.ui.MsgBox(copie.error().Text, platform::vbExclamation, TitreImporter);
        return "";
    }
    return fichier;
}
