/*
 * Gives the commands their common steps: the wait pointer, reading or writing a file as a whole,
 * and recognising a file by its first characters. The two whole-file functions run the caller's
 * body inside a try, so a body reports a failure by throwing ErreurFichier and leaves the message
 * to them. LitEntete supplies the sixteen characters that GenreDeEntete expects.
 */
#include "files/OutilsCommandes.h"

#include "platform/Texte.h"

Sablier::Sablier(Contexte& ctx) : principale_(ctx.env.MdiForm())
{
    if (principale_) {
        // Keeps the pointer found, not a default, so a Sablier made inside another puts the
        // hourglass back and the outer one restores the first pointer.
        avant_ = principale_->MousePointer();
        principale_->SetMousePointer(forms::vbHourglass);
    }
}

Sablier::~Sablier()
{
    if (principale_)
        principale_->SetMousePointer(avant_);
}

bool LitFichierEntier(Contexte& ctx, const std::string& dossier, const std::string& nomFichier,
                      const std::function<void(FichierLu&)>& corps)
{
    try {
        auto texte = ctx.services.fs.ReadFile(platform::JoinPath(dossier, nomFichier));
        if (!texte)
            throw ErreurFichier(texte.error().Text);
        FichierLu fichier(*texte);
        corps(fichier);
        return true;
    } catch (const ErreurFichier& erreur) {
        ctx.services.ui.MsgBox(erreur.what(), platform::vbExclamation, TitreLecture);
        return false;
    }
}

bool EcritFichierEntier(Contexte& ctx, const std::string& dossier, std::string& nomFichier,
                        const std::string& phraseEchec,
                        const std::function<void(FichierEcrit&)>& corps,
                        const std::function<void()>& ensuite)
{
    std::string erreur;
    try {
        // The body only fills fichier; the disk is written by Enregistre, so an exception before
        // it leaves the old file as it was.
        FichierEcrit fichier(ctx.partage.CodeTroisLettres);
        corps(fichier);
        platform::Status ecrit =
            fichier.Enregistre(ctx.services.fs, platform::JoinPath(dossier, nomFichier));
        if (ecrit) {
            if (ensuite)
                ensuite();
            return true;
        }
        erreur = ecrit.error().Text;
    } catch (const ErreurFichier& e) {
        erreur = e.what();
    }
    ctx.services.ui.MsgBox(erreur + "\n" + phraseEchec, platform::vbExclamation, TitreEcriture);
    nomFichier.clear();
    return false;
}

void AffFormSiChargee(Contexte& ctx, const std::string& fenetre)
{
    // A window that isn't loaded is skipped, not opened.
    if (FenetreDocument* document = ctx.fenetres.Document(fenetre))
        document->AffForm();
}

GenreFichier GenreDeEntete(const std::string& seize)
{
    struct Entete {
        const char* texte;
        GenreFichier genre;
    };
    // The whole text is compared, so each entry must hold exactly sixteen characters: "; Tessiva -
    // Theme" is cut to "; Tessiva - Them".
    static const Entete entetes[] = {
        {"; Tessiva - Type", GenreFichier::Sequence},
        {"; Tessiva - Alig", GenreFichier::Alignement},
        {"; Tessiva - Comp", GenreFichier::Comparaison},
        {"; Tessiva - Conv", GenreFichier::Conversion},
        {"; Tessiva - Acti", GenreFichier::ActionEnz},
        {"; Tessiva - Cart", GenreFichier::Carte},
        {"; Tessiva - Fenê", GenreFichier::Fenetre},
        {"; Tessiva - Them", GenreFichier::Theme},
        {"; Tessiva - Enzy", GenreFichier::Enzymes},
    };
    for (const Entete& e : entetes)
        if (seize == e.texte)
            return e.genre;
    return GenreFichier::Autre;
}

std::optional<std::string> LitEntete(Contexte& ctx, const std::string& dossier,
                                     std::string& fichier, const char* titreEchec)
{
    auto& fs = ctx.services.fs;
    auto& ui = ctx.services.ui;
    std::string chemin = platform::JoinPath(dossier, fichier);
    if (!fs.FileExists(chemin)) {
        // The name may be on disk under another spelling; fichier then takes the disk's, so the
        // caller goes on with a name that exists. A missing file leaves fichier unchanged, but a
        // failed read empties it.
        auto surDisque = fs.FindName(dossier, fichier);
        if (!surDisque || !fs.FileExists(platform::JoinPath(dossier, *surDisque))) {
            ui.MsgBox("Le fichier " + chemin + " est introuvable !", platform::vbInformation,
                      "Ouvrir");
            return std::nullopt;
        }
        fichier = *surDisque;
        chemin = platform::JoinPath(dossier, fichier);
    }
    auto texte = ctx.services.fs.ReadStart(chemin, 30);
    if (!texte) {
        ui.MsgBox(texte.error().Text, platform::vbExclamation, titreEchec);
        fichier.clear();
        return std::nullopt;
    }
    return vb::Left(*texte, 16);
}

bool NomSimple(const std::string& nom)
{
    // Both separators are refused on every platform: "a/b.txt" and "a\b.txt" fail, "b.txt" passes.
    return !nom.empty() && nom != "." && nom != ".." &&
           nom.find_first_of("/\\") == std::string::npos;
}
