/*
 * Installs the opener callbacks that turn a folder and a file name into a viewer window shown on
 * screen. The callbacks share one routine, to which each passes its own window tag. That routine
 * reads a picture or a text first, then finds a slot, builds the window, fills its controls and
 * hands ownership to the window registry. The window keeps its slot number for the save and binder
 * commands and frees the slot when it unloads.
 */
#include "viewers/Provisoires.h"

#include "platform/Cp1252.h"
#include "platform/Texte.h"
#include "seqwin/MenusCommuns.h"

namespace provisoire {

// --- the viewers ---

namespace {

const char* FonctionDe(const Genre& genre)
{
    // Indexed directly by the genre's type number, which must stay within 0 to 5; the blank first
    // entry makes the real kinds start at 1.
    static const char* const fonctions[] = {"",
                                            "L'affichage des images",
                                            "La lecture des vidéos",
                                            "Le lancement des programmes",
                                            "L'affichage des textes",
                                            "L'affichage des pages web"};
    return fonctions[genre.TypeDernierOuvert];
}

void Ouvre(Contexte& ctx, TagFenetre tag, const std::string& dossier, const std::string& fichier,
           const std::string& parametres)
{
    Partage& p = ctx.partage;
    // Reset before anything can fail: after a read error the early return leaves -1, not the slot
    // of an earlier window.
    p.iDernierOuvert = -1;
    const Genre& genre = GenreDe(tag);
    const std::string chemin = platform::JoinPath(dossier, fichier);
    platform::Picture image;
    std::string texte;
    if (tag == TagFenetre::Photo || tag == TagFenetre::Word) {
        std::string erreur;
        if (tag == TagFenetre::Photo) {
            auto lue = ctx.services.pictures.Load(chemin);
            lue ? void(image = *lue) : void(erreur = lue.error().Text);
        } else {
            auto lu = ctx.services.fs.ReadFile(chemin);
            lu ? void(texte = p.ConversionOem ? platform::OemToAnsi(*lu) : *lu)
               : void(erreur = lu.error().Text);
        }
        if (!erreur.empty()) {
            ctx.services.ui.MsgBox(erreur, platform::vbExclamation, "Lecture de fichier");
            return;
        }
    }
    TableSlots table(p, genre);
    const int32_t slot = table.PremierLibre();
    auto nouvelle = std::make_unique<Visionneuse>(ctx, genre);
    // The unique_ptr is emptied by the move into Adopte below, so the window is reached through
    // this reference from here on.
    Visionneuse& v = *nouvelle;
    v.Slot = slot;
    v.SetCaption(fichier);
    v.CheminEtNomFichier.SetCaption(chemin);
    v.FichData.SetCaption(parametres);
    // Takes four characters, dot or not: "PHOTO.JPG" gives ".jpg", while "page.html" gives "html".
    v.ext.SetCaption(vb::LCase(vb::Right(fichier, 4)));
    v.Ima.SetPicture(image);
    v.Texte.SetText(texte);
    table.Occupe(slot, ctx.fenetres.Adopte(std::move(nouvelle)));
    p.iDernierOuvert = int16_t(slot);
    p.TypeDernierOuvert = genre.TypeDernierOuvert;
    v.Show();
}

} // namespace

Visionneuse::Visionneuse(Contexte& ctx, const ::Genre& genre)
    : Form(ctx.env, genre.Nom, forms::FormKind::MdiChild), ctx_(ctx), genre_(genre)
{
    Tag = genre.Nom;
    Avis.SetCaption(std::string(FonctionDe(genre)) + " viendra plus tard.");
    Avis.Move(60, 60, 6000, 285);
    CheminEtNomFichier.Move(60, 405, 6000, 285);
    FichData.Move(60, 750, 6000, 285);
    // The hidden controls only store values; the overrides in the class read them back for the
    // file layer.
    ext.SetVisible(false);
    Ima.SetVisible(false);
    Texte.SetVisible(false);
}

void Visionneuse::Form_Unload(int&)
{
    TableSlots(ctx_.partage, genre_).Libere(Slot);
}

void Visionneuse::MnuEnregistrer_Click()
{
    Commandes::Enregistrer(ctx_, *this, Slot);
}

void Visionneuse::MnuTiroir_Click()
{
    Commandes::Tiroir(ctx_, *this, Slot);
}

} // namespace provisoire

void EnregistreVisionneuses(Contexte& ctx)
{
    // The lambdas hold the context by reference, so it has to outlive the registry entries.
    Fenetres& f = ctx.fenetres;
    f.OuvrirImage = [&ctx](const std::string& d, const std::string& n) {
        provisoire::Ouvre(ctx, TagFenetre::Photo, d, n, "");
    };
    f.OuvrirVideo = [&ctx](const std::string& d, const std::string& n) {
        provisoire::Ouvre(ctx, TagFenetre::Video, d, n, "");
    };
    f.OuvrirExecutable = [&ctx](const std::string& d, const std::string& n,
                                const std::string& parametres) {
        provisoire::Ouvre(ctx, TagFenetre::Exec, d, n, parametres);
    };
    f.OuvrirTexte = [&ctx](const std::string& d, const std::string& n) {
        provisoire::Ouvre(ctx, TagFenetre::Word, d, n, "");
    };
    f.OuvrirPageWeb = [&ctx](const std::string& d, const std::string& n) {
        provisoire::Ouvre(ctx, TagFenetre::Web, d, n, "");
    };
}
