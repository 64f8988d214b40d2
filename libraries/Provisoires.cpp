#include "libraries/Provisoires.h"

#include "core/Genres.h"
#include "core/Visionneuse.h"
#include "files/Sauvegarde.h"
#include "libraries/Banque.h"
#include "libraries/Documents.h"
#include "libraries/Themes.h"
#include "platform/Texte.h"

void EnregistreBibliotheques(Contexte& ctx)
{
    Fenetres& f = ctx.fenetres;
    f.Enregistre("Banque", [&ctx] { return std::make_unique<Banque>(ctx); });
    f.Enregistre("Themes", [&ctx] { return std::make_unique<Themes>(ctx); });
    f.Enregistre("Documents", [&ctx] { return std::make_unique<Documents>(ctx); });
    f.Enregistre("Tiroir", [&ctx] { return std::make_unique<provisoire::Tiroir>(ctx); });
    f.Enregistre("ChoixSauve", [&ctx] { return std::make_unique<provisoire::ChoixSauve>(ctx); });
}

namespace provisoire {

// --- the binder ---

Tiroir::Tiroir(Contexte& ctx) : Fenetre(ctx, "Tiroir", "Le classeur")
{
    Liste.Move(120, 120, 4200, 2400);
}

void Tiroir::Form_Load()
{
    auto& fs = ctx_.services.fs;
    const std::string classeur = ctx_.partage.sPathTemp();
    auto fichiers = fs.List(classeur);
    if (!fichiers.ok())
        return;
    for (const platform::FileInfo& f : *fichiers) {
        if (f.IsDirectory || f.IsLink)
            continue;
        auto contenu = fs.ReadFile(platform::JoinPath(classeur, f.Name));
        if (contenu.ok() && vb::Left(*contenu, 9) == "; Tessiva")
            Liste.AddItem(f.Name);
    }
}

// --- the save dialog ---

namespace {

// The name proposed: the text without a three-letter extension it ends with.
std::string SansExtension(const std::string& nom)
{
    return nom.size() >= 4 && nom[nom.size() - 4] == '.' ? nom.substr(0, nom.size() - 4) : nom;
}

} // namespace

ChoixSauve::ChoixSauve(Contexte& ctx) : Form(ctx.env, "ChoixSauve"), ctx_(ctx)
{
    Tag = "ChoixSauve";
    SetCaption("Enregistrer...");
    BorderStyle = forms::vbFixedDialog;
    ShowInTaskbar = false;
    Move(0, 0, 5400, 1800);
    const char* choix[] = {"La séquence pointée", "Les séquences sélectionnées", "La fenêtre",
                           "Toutes les fenêtres"};
    for (int i = 0; i < 4; ++i) {
        forms::OptionButton& q = i == 0 ? Quoi(0) : Quoi.Load(i);
        q.SetCaption(choix[i]);
        q.SetVisible(false);
    }
    Quoi(0).SetValue(true);
    Avis.SetCaption("Le choix de ce qui est enregistré, et de l'endroit, viendra plus tard.");
    Avis.Move(120, 120, 5000, 500);
    Fermer.SetCaption("Fermer");
    Fermer.Cancel = Fermer.Default = true;
    Fermer.Move(3840, 840, 1200, 375);
    Fermer.Click = [this] { Fermer_Click(); };
}

FenetreChoixSauve::Choix ChoixSauve::QuoiChoisi() const
{
    for (int i = 0; i < 4; ++i)
        if (Quoi(i).Value())
            return Choix(i);
    return Aucun;
}

void ChoixSauve::Form_Load()
{
    forms::Form* active = ctx_.env.ActiveForm();
    ctx_.partage.FenetreActiveTheme = active ? active->Caption() : "";
}

void ChoixSauve::Fermer_Click()
{
    ctx_.partage.DialogueOK = 0;
    Unload();
}

// As the dialog's confirmation of a save to disk: the name and the extension of what Quoi
// chose, then the file dialog.
void ChoixSauve::SurDisque_Click()
{
    Partage& p = ctx_.partage;
    const std::string tag = p.sFenetreCourante;
    std::string nom, extension;
    if (Quoi(3).Value()) {
        nom = NomTheme;
        extension = ".thm";
    } else if (Quoi(2).Value() || tag != "Editeur") {
        const Genre* genre = GenreDe(tag);
        forms::Form* fenetre = ctx_.fenetres.Charge(tag);
        if (!fenetre && genre && genre->Multiple)
            fenetre = TableSlots(p, *genre).Fenetre(p.iCourant);
        nom = SansExtension(fenetre ? fenetre->Caption() : tag);
        extension = genre && genre->Tag != TagFenetre::Photo ? genre->Extension : "";
        if (auto* photo = dynamic_cast<FenetreVisionneuse*>(fenetre);
            photo && genre && genre->Tag == TagFenetre::Photo)
            extension = photo->Extension() == ".jpg" || photo->Extension() == ".gif"
                            ? ".bmp"
                            : photo->Extension();
    } else {
        static const char* const extensions[] = {".cmt", ".adn", ".arn", ".pro"};
        const bool pointee = p.iCourant >= 0 && p.iCourant <= p.NbSeqEditeur &&
                             size_t(p.iCourant) < p.SeqEditeur.size();
        const SequenceRec ligne = pointee ? p.SeqEditeur[size_t(p.iCourant)] : SequenceRec{};
        nom = SansExtension(ligne.Titre);
        extension =
            ligne.Type >= TypeTexte && ligne.Type <= TypeProt ? extensions[ligne.Type] : ".cmt";
    }
    Hide();
    DialogueEnregistrer(ctx_, nom, extension);
}

} // namespace provisoire
