// Stand-ins of the windows the file commands reach: the result windows, the viewers, the save
// dialog and the sequence-type dialog.
#include "core/shell/Provisoires.h"
#include "editor/TexteSeqAid.h"
#include "files/EnregSequence.h"
#include "files/Sauvegarde.h"
#include "platform/Cp1252.h"
#include "platform/Texte.h"

namespace provisoire {

namespace {

constexpr size_t LongueurAffichee = 200;

std::string Apercu(const SequenceRec& l)
{
    // A sequence of exactly 200 characters is shown whole; at 201 it is cut to 200 and the
    // ellipsis is added.
    std::string texte = l.Titre + " : " + vb::Left(l.Sequence, LongueurAffichee);
    if (l.Sequence.size() > LongueurAffichee)
        texte += "…";
    return texte;
}

} // namespace

// --- the result windows ---

Resultat::Resultat(Contexte& ctx, const std::string& nom, const std::string& legende,
                   const std::string& fonction, Tableau tableau)
    : Form(ctx.env, nom, forms::FormKind::MdiChild), ctx_(ctx), t_(tableau)
{
    Tag = nom;
    SetCaption(legende);
    Avis.SetCaption(fonction + " viendra plus tard ; voici les lignes reçues.");
    Avis.Move(60, 60, 9000, 285);
    Liste.Move(60, 405, 9000, 2400);
}

void Resultat::Form_Load()
{
    // t_ holds references into the shared data, so this raises the flag of Partage itself, and
    // Form_Unload lowers it.
    t_.ouvert = true;
    AffForm();
}

void Resultat::Form_Unload(int&)
{
    t_.ouvert = false;
}

void Resultat::Form_Resize()
{
    if (WindowState() == forms::vbMinimized)
        return;
    // 120 is the 60 margin on both sides, and 465 below is the top of 405 plus 60. The floor of 0
    // keeps a very small window from giving a negative size.
    Avis.SetWidth(std::max(0.0, ScaleWidth() - 120));
    Liste.Move(60, 405, std::max(0.0, ScaleWidth() - 120), std::max(0.0, ScaleHeight() - 465));
}

void Resultat::AffForm()
{
    // The list is a copy of the shared lines and does not follow them, so AffForm must be called
    // after they change. It goes through the virtual AjouteLignes, which lets GrafEnz add its
    // enzymes.
    Liste.Clear();
    AjouteLignes();
    if (Liste.ListCount() > 0)
        Liste.SetListIndex(Liste.ListCount() - 1);
}

void Resultat::AjouteLignes()
{
    AjouteTableau(t_.lignes, t_.dernier);
}

void Resultat::AjouteTableau(const std::vector<SequenceRec>& lignes, int32_t dernier)
{
    // dernier is the index of the last line, -1 for none. The second test stops at the real end of
    // an array shorter than the count says.
    for (int32_t i = 0; i <= dernier && size_t(i) < lignes.size(); ++i)
        Liste.AddItem(Apercu(lignes[size_t(i)]));
}

GrafEnz::GrafEnz(Contexte& ctx)
    : Resultat(ctx, "GrafEnz", "Carte de restriction", "La carte de restriction",
               {ctx.partage.SeqCarte, ctx.partage.NbSeqCarte, ctx.partage.GrafEnzOuvert})
{
    ListeSeq.Move(60, 405, 4000, 315);
    ListeEnz.Move(4200, 405, 4000, 315);
    Liste.Move(60, 800, 9000, 2000);
}

void GrafEnz::Form_Load()
{
    // The two combo boxes are filled here, at load; AffForm refreshes only Liste.
    Partage& p = ctx_.partage;
    for (int32_t i = 0; i <= p.NbSeqCarte && size_t(i) < p.SeqCarte.size(); ++i)
        ListeSeq.AddItem(p.SeqCarte[size_t(i)].Titre);
    for (int32_t i = 0; i <= p.NbEnzCarte && size_t(i) < p.EnzCarte.size(); ++i)
        ListeEnz.AddItem(p.EnzCarte[size_t(i)].Titre);
    Resultat::Form_Load();
}

void GrafEnz::AjouteLignes()
{
    // Sequences come first, so with three of them the enzymes start at index 3 of the list.
    Resultat::AjouteLignes();
    AjouteTableau(ctx_.partage.EnzCarte, ctx_.partage.NbEnzCarte);
}

std::unique_ptr<forms::Form> Convert(Contexte& ctx)
{
    Partage& p = ctx.partage;
    // The Tableau binds references to the shared array, its last index and its open flag, so the
    // window shows live data and the shared data must outlive it.
    return std::make_unique<Resultat>(
        ctx, "Convert", "Conversion", "La conversion",
        Resultat::Tableau{p.SeqConvert, p.NbSeqConvert, p.ConvertOuvert});
}

std::unique_ptr<forms::Form> Compare(Contexte& ctx)
{
    Partage& p = ctx.partage;
    return std::make_unique<Resultat>(
        ctx, "Compare", "Comparaison", "La comparaison",
        Resultat::Tableau{p.SeqCompare, p.NbSeqCompare, p.CompareOuvert});
}

std::unique_ptr<forms::Form> Aligne(Contexte& ctx)
{
    Partage& p = ctx.partage;
    return std::make_unique<Resultat>(
        ctx, "Aligne", "Alignement", "L'alignement",
        Resultat::Tableau{p.SeqAligne, p.NbSeqAligne, p.AligneOuvert});
}

std::unique_ptr<forms::Form> ActionEnz(Contexte& ctx)
{
    Partage& p = ctx.partage;
    return std::make_unique<Resultat>(
        ctx, "ActionEnz", "Action enzymatique", "L'action enzymatique",
        Resultat::Tableau{p.SeqActionEnz, p.NbSeqActionEnz, p.ActionEnzOuvert});
}

// --- the viewers ---

namespace {

// Its members are references: writing to dernier or to a slot changes Partage directly, even
// through a copy of the struct.
struct TableVisionneuses {
    std::vector<forms::Form*>& fenetres;
    std::vector<int16_t>& utilise;
    int32_t& dernier;
};

TableVisionneuses TableDe(Partage& p, Visionneuse::Genre genre)
{
    switch (genre) {
    case Visionneuse::Photo:
        return {p.FenPhoto, p.PhotoUtilise, p.NbPhoto};
    case Visionneuse::Video:
        return {p.FenVideo, p.VideoUtilise, p.NbVideo};
    case Visionneuse::Exec:
        return {p.FenExec, p.ExecUtilise, p.NbExec};
    case Visionneuse::Word:
        return {p.FenWord, p.WordUtilise, p.NbWord};
    case Visionneuse::Web:
        // Web is served by the return after the switch, which gives the function a result on all
        // its paths.
        break;
    }
    return {p.FenWeb, p.WebUtilise, p.NbWeb};
}

const char* TagDe(Visionneuse::Genre genre)
{
    // The genre's number is the index, so the order here must follow the enumeration; entry 0 only
    // fills the place before Photo. The same holds for FonctionDe.
    static const char* const tags[] = {"", "Photo", "Video", "Exec", "Word", "Web"};
    return tags[genre];
}

const char* FonctionDe(Visionneuse::Genre genre)
{
    static const char* const fonctions[] = {"",
                                            "L'affichage des images",
                                            "La lecture des vidéos",
                                            "Le lancement des programmes",
                                            "L'affichage des textes",
                                            "L'affichage des pages web"};
    return fonctions[genre];
}

// The first free slot, or one more at the end of the table.
int32_t SlotLibre(TableVisionneuses t)
{
    // A slot beyond the end of utilise counts as free. With slots 0 and 2 used the result is 1;
    // with 0, 1 and 2 used it is 3. Nothing is reserved until Ouvre writes the tables.
    for (int32_t i = 0; i <= t.dernier; ++i)
        if (size_t(i) >= t.utilise.size() || t.utilise[size_t(i)] == 0)
            return i;
    return t.dernier + 1;
}

void Ouvre(Contexte& ctx, Visionneuse::Genre genre, const std::string& dossier,
           const std::string& fichier, const std::string& parametres)
{
    Partage& p = ctx.partage;
    // Set before anything can fail: after a read error it still says -1, and no window or slot has
    // been taken.
    p.iDernierOuvert = -1;
    const std::string chemin = platform::JoinPath(dossier, fichier);
    platform::Picture image;
    std::string texte;
    // Pictures and texts are read now; the other kinds only keep the path, so a missing file is
    // not noticed here.
    if (genre == Visionneuse::Photo || genre == Visionneuse::Word) {
        std::string erreur;
        if (genre == Visionneuse::Photo) {
            auto lue = ctx.services.pictures.Load(chemin);
            // Both branches are cast to void to give the conditional expression one type.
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
    TableVisionneuses t = TableDe(p, genre);
    const int32_t slot = SlotLibre(t);
    auto nouvelle = std::make_unique<Visionneuse>(ctx, genre, slot);
    Visionneuse& v = *nouvelle;
    v.SetCaption(fichier);
    v.CheminEtNomFichier.SetCaption(chemin);
    v.FichData.SetCaption(parametres);
    // Takes the last four characters, so "IMAGE.JPG" gives ".jpg".
    v.ext.SetCaption(vb::LCase(vb::Right(fichier, 4)));
    v.Ima.SetPicture(image);
    v.Texte.SetText(texte);
    // The registry becomes the owner. The form itself does not move, so v stays valid, and the
    // slot table below keeps a plain pointer that Form_Unload must clear.
    ctx.fenetres.Adopte(std::move(nouvelle));
    AgranditTableau(t.fenetres, slot);
    AgranditTableau(t.utilise, slot);
    t.fenetres[size_t(slot)] = &v;
    t.utilise[size_t(slot)] = Vrai;
    // A reused slot in the middle must not lower the last index.
    t.dernier = std::max(t.dernier, slot);
    // The slot and its number are published before Show, so that code run by showing the window
    // finds them complete.
    p.iDernierOuvert = int16_t(slot);
    p.TypeDernierOuvert = genre;
    v.Show();
}

} // namespace

Visionneuse::Visionneuse(Contexte& ctx, Genre genre, int32_t slot)
    : Form(ctx.env, TagDe(genre), forms::FormKind::MdiChild), ctx_(ctx), genre_(genre), slot_(slot)
{
    Tag = TagDe(genre);
    Avis.SetCaption(std::string(FonctionDe(genre)) + " viendra plus tard.");
    Avis.Move(60, 60, 6000, 285);
    CheminEtNomFichier.Move(60, 405, 6000, 285);
    FichData.Move(60, 750, 6000, 285);
    // The hidden controls carry data: the FenetreVisionneuse methods read them, and ChoixSauve
    // looks up "ext" by name, so that name must stay.
    ext.SetVisible(false);
    Ima.SetVisible(false);
    Texte.SetVisible(false);
}

// A closed window frees its slot; the last slot shrinks the table, past the free slots before
// it, so that a table of free slots reads as empty.
void Visionneuse::Form_Unload(int&)
{
    TableVisionneuses t = TableDe(ctx_.partage, genre_);
    if (size_t(slot_) < t.utilise.size())
        t.utilise[size_t(slot_)] = 0;
    if (size_t(slot_) < t.fenetres.size())
        t.fenetres[size_t(slot_)] = nullptr;
    // Closing a window in the middle leaves the count alone, because the later windows keep their
    // slot numbers.
    if (slot_ != t.dernier)
        return;
    // The slot just freed is dropped without a test. With slot 0 used, 1 free and 2 closing,
    // dernier goes to 1, then to 0 and stops. The vectors keep their length.
    do
        --t.dernier;
    while (t.dernier >= 0 && size_t(t.dernier) < t.utilise.size() &&
           t.utilise[size_t(t.dernier)] == 0);
}

void BrancheVisionneuses(Contexte& ctx)
{
    Fenetres& f = ctx.fenetres;
    f.OuvrirImage = [&ctx](const std::string& d, const std::string& n) {
        Ouvre(ctx, Visionneuse::Photo, d, n, "");
    };
    f.OuvrirVideo = [&ctx](const std::string& d, const std::string& n) {
        Ouvre(ctx, Visionneuse::Video, d, n, "");
    };
    f.OuvrirExecutable = [&ctx](const std::string& d, const std::string& n,
                                const std::string& parametres) {
        Ouvre(ctx, Visionneuse::Exec, d, n, parametres);
    };
    f.OuvrirTexte = [&ctx](const std::string& d, const std::string& n) {
        Ouvre(ctx, Visionneuse::Word, d, n, "");
    };
    f.OuvrirPageWeb = [&ctx](const std::string& d, const std::string& n) {
        Ouvre(ctx, Visionneuse::Web, d, n, "");
    };
    // A form that is not a Visionneuse is ignored.
    f.EtatModif = [](forms::Form& exec, int16_t etat) {
        if (auto* v = dynamic_cast<Visionneuse*>(&exec))
            v->EtatModif = etat;
    };
}

// --- the save dialog ---

namespace {

// The name proposed: the text without a three-letter extension it ends with.
std::string SansExtension(const std::string& nom)
{
    // Any three characters after the dot count: "gene.edi" gives "gene" and "notes.v12" gives
    // "notes", while "page.html" is kept whole.
    return nom.size() >= 4 && nom[nom.size() - 4] == '.' ? nom.substr(0, nom.size() - 4) : nom;
}

// The extension of a window kind's files.
std::string ExtensionFenetre(const std::string& tag)
{
    // Photo has no entry: it would give an empty string, and SurDisque_Click takes its extension
    // from the viewer instead.
    static const std::pair<const char*, const char*> extensions[] = {
        {"Editeur", ".edi"},   {"Aligne", ".alg"},  {"Compare", ".cmp"}, {"Convert", ".cnv"},
        {"ActionEnz", ".enz"}, {"GrafEnz", ".crt"}, {"DotPlot", ".dtp"}, {"Word", ".txt"},
        {"Web", ".web"},       {"Video", ".vid"},   {"Exec", ".exc"},
    };
    for (auto [t, e] : extensions)
        if (tag == t)
            return e;
    return "";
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
        // Element 0 is used directly and the others are loaded from it. The buttons stay hidden,
        // yet their values still decide what SurDisque_Click saves.
        forms::OptionButton& q = i == 0 ? Quoi(0) : Quoi.Load(i);
        q.SetCaption(choix[i]);
        q.SetVisible(false);
    }
    Quoi(0).SetValue(true);
    Avis.SetCaption("Le choix de ce qui est enregistré, et de l'endroit, viendra plus tard.");
    Avis.Move(120, 120, 5000, 500);
    Fermer.SetCaption("Fermer");
    // Both Escape and Enter thus close the dialog.
    Fermer.Cancel = Fermer.Default = true;
    Fermer.Move(3840, 840, 1200, 375);
    Fermer.Click = [this] { Fermer_Click(); };
}

void ChoixSauve::Form_Load()
{
    // Without an active form the caption stored is empty.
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
    // The tests go from the widest choice down. Outside the editor choices 0 and 1 mean the whole
    // window, since lines are saved from the editor only.
    if (Quoi(3).Value()) {
        nom = NomTheme;
        extension = ".thm";
    } else if (Quoi(2).Value() || tag != "Editeur") {
        // Windows of a single kind are found by name; for the others iCourant is tried as a slot
        // in each table. The Tag check matters because one number can be valid in several: with
        // "Word" and slot 1, a photo in slot 1 is passed over.
        forms::Form* fenetre = ctx_.fenetres.Charge(tag);
        for (auto* table :
             {&p.FenPhoto, &p.FenWord, &p.FenWeb, &p.FenVideo, &p.FenExec, &p.FenDotPlot})
            if (!fenetre && p.iCourant >= 0 && size_t(p.iCourant) < table->size() &&
                (*table)[size_t(p.iCourant)] && (*table)[size_t(p.iCourant)]->Tag == tag)
                fenetre = (*table)[size_t(p.iCourant)];
        nom = SansExtension(fenetre ? fenetre->Caption() : tag);
        extension = ExtensionFenetre(tag);
        // A ".jpg" or ".gif" picture is proposed as ".bmp"; another extension is kept.
        if (tag == "Photo" && fenetre)
            if (auto* e = dynamic_cast<forms::Label*>(fenetre->FindControl("ext")))
                extension =
                    e->Caption() == ".jpg" || e->Caption() == ".gif" ? ".bmp" : e->Caption();
    } else {
        // Indexed by the line's type, 0 to 3. A type outside that range, such as a negative result
        // line, gets ".cmt".
        static const char* const extensions[] = {".cmt", ".adn", ".arn", ".pro"};
        // iCourant must lie within both the count and the array. Otherwise an empty record stands
        // in, giving an empty name and ".cmt".
        const bool pointee = p.iCourant >= 0 && p.iCourant <= p.NbSeqEditeur &&
                             size_t(p.iCourant) < p.SeqEditeur.size();
        const SequenceRec ligne = pointee ? p.SeqEditeur[size_t(p.iCourant)] : SequenceRec{};
        nom = SansExtension(ligne.Titre);
        extension =
            ligne.Type >= TypeTexte && ligne.Type <= TypeProt ? extensions[ligne.Type] : ".cmt";
    }
    // Hidden, not unloaded, before the file dialog opens.
    Hide();
    DialogueEnregistrer(ctx_, nom, extension);
}

// --- the sequence-type dialog ---

SeqAid::SeqAid(Contexte& ctx) : Form(ctx.env, "SeqAid"), ctx_(ctx)
{
    // Caption and Tag double as data: Ok_Click copies them into the line's title and comment, so
    // the caller can set them beforehand.
    Tag = "";
    SetCaption("Chargement en cours");
    BorderStyle = forms::vbFixedDialog;
    ShowInTaskbar = false;
    const char* types[] = {"Texte", "ADN", "ARN", "Protéine"};
    for (int i = 0; i < 4; ++i)
        (i == 0 ? typ(0) : typ.Load(i)).SetCaption(types[i]);
    // Each handler captures its button's index, which is also the sequence type.
    typ.Wire([this](forms::OptionButton& b, int i) { b.Click = [this, i] { typ_Click(i); }; });
    Texte.SetFont(platform::Font{"Courier New", 10.5});
}

void SeqAid::typ_Click(int index)
{
    TypeChoisi = int16_t(index);
    // Rebuilt from Sequence each time, so changing type does not pile up conversions. Sequence
    // must be set before a type is chosen.
    Texte.SetText(TexteSeqAid(TypeChoisi, Sequence, ctx_.partage.CodeTroisLettres));
}

void SeqAid::Form_Activate()
{
    // Shown modally, the dialog accepts at once the type already preselected.
    if (IsModal())
        Ok_Click();
}

void SeqAid::Ok_Click()
{
    Partage& p = ctx_.partage;
    try {
        AjouteLigne(p.SeqEditeur, p.NbSeqEditeur);
        // Taken after AjouteLigne, since growing the vector can move its elements and leave an
        // earlier reference dangling.
        SequenceRec& l = p.SeqEditeur[size_t(p.NbSeqEditeur)];
        l = SequenceRec{};
        // With no type chosen TypeChoisi is still -1 and the line becomes text.
        l.Type = TypeChoisi < 0 ? TypeTexte : TypeChoisi;
        l.Titre = Caption();
        l.Commentaire = Tag;
        // The line receives the text as typ_Click prepared it, not the raw Sequence.
        l.Sequence = Texte.Text();
    } catch (const ErreurFichier& erreur) {
        ctx_.services.ui.MsgBox(erreur.what(), platform::vbExclamation, "Lecture de fichier");
    }
    // Runs after a failure too, so the dialog closes once the message has been shown.
    Unload();
}

} // namespace provisoire
