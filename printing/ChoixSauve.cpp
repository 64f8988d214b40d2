/*
 * Runs the save dialog: one group of options says what to save, the other where. Picking what
 * enables the destinations that suit it, picking where enables OK, and OK either shows a library
 * in filing mode or works out a file name and hands it to DialogueEnregistrer. The calling window
 * is known through sFenetreCourante and iCourant in the shared Partage, and DialogueOK there
 * carries the outcome, 0 meaning nothing saved. Several steps reuse DialogueOK, so the order in
 * which it is reset and read matters.
 */
#include "printing/ChoixSauve.h"

#include "core/Bibliotheque.h"
#include "core/Genres.h"
#include "core/NewTheme.h"
#include "core/Tessiva1.h"
#include "core/Visionneuse.h"
#include "files/Sauvegarde.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"

namespace {

const char* const TitreEnregistrer = "Enregistrer";

// The title of line i of an array, or "" when i lies outside it.
std::string TitreDe(const std::vector<SequenceRec>& lignes, int32_t dernier, int32_t i)
{
    return i >= 0 && i <= dernier && size_t(i) < lignes.size() ? lignes[size_t(i)].Titre : "";
}

// For a kind with Multiple set, iCourant is the slot of a window; for the others it is a line
// index, as NomElementPointe uses it, and the window is fetched by name. Callers must allow for
// null.
forms::Form* FenetreAppelante(Contexte& ctx, const Genre& genre)
{
    Partage& p = ctx.partage;
    return genre.Multiple ? TableSlots(p, genre).Fenetre(p.iCourant)
                          : ctx.fenetres.Charge(genre.Nom);
}

bool EstVisionneuseOuPlot(const std::string& tag)
{
    for (const char* nom : {"Photo", "Word", "Video", "Exec", "Web", "DotPlot"})
        if (tag == nom)
            return true;
    return false;
}

// "page.html" gives "page": the last dot is one of the last five characters.
std::string SansExtensionWeb(const std::string& legende)
{
    // InStrRev counts from 1 and gives 0 without a dot. In "page.html" the dot is at 5 and 5 >= 9
    // - 4, so the 4 characters before it are kept. The size is cast before subtracting, or a
    // caption under 4 characters would wrap round to a huge number.
    const long long point = vb::InStrRev(legende, ".");
    return point > 0 && point >= (long long)legende.size() - 4 ? vb::Left(legende, point - 1)
                                                               : legende;
}

} // namespace

// Drops an extension of exactly three characters: in "gene.adn", 8 - 5 = 3 gives "gene", while
// "page.html" has 4 after the dot and comes back whole. NomElementPointe compares result and input
// to learn whether there was one.
std::string SansExtensionDeTrois(const std::string& texte)
{
    const long long point = vb::InStrRev(texte, ".");
    return point > 0 && (long long)texte.size() - point == 3 ? vb::Left(texte, point - 1) : texte;
}

// Slashes, backslashes and control characters each become "-", so "a/b" gives "a-b" and the length
// is unchanged. The cast to unsigned char keeps accented CP1252 letters, which would be negative,
// and so below 32, where char is signed.
std::string NomDeFichierSur(const std::string& nom)
{
    std::string sur = nom;
    for (char& c : sur)
        if (c == '/' || c == '\\' || (unsigned char)c < 32 || c == 127)
            c = '-';
    return sur;
}

NomPropose NomElementPointe(Contexte& ctx)
{
    Partage& p = ctx.partage;
    const Genre* genre = GenreDe(p.sFenetreCourante);
    // No proposal for an unknown kind, nor for a Multiple one, where iCourant does not point at a
    // line.
    if (!genre || genre->Multiple)
        return {};
    if (genre->Tag == TagFenetre::GrafEnz)
        return {TitreDe(p.SeqCarte, p.NbSeqCarte, p.iCourant), genre->Extension};
    const LignesGenre& l = genre->Lignes;
    // Lignes holds pointers to members of Partage, so this one line reads the array of whichever
    // kind is current. NbSeq is the last index, not a count; an index outside gives an empty
    // title.
    const std::string titre = TitreDe(p.*l.Seq, p.*l.NbSeq, p.iCourant);
    if (genre->Tag != TagFenetre::Editeur)
        return {titre, genre->Extension};
    // A title that already ends in an extension keeps it: "gene.seq" is proposed as "gene" with
    // ".seq", whatever the type of the sequence.
    if (SansExtensionDeTrois(titre) != titre)
        return {SansExtensionDeTrois(titre), vb::Right(titre, 4)};
    // Indexed directly by Type, so the order must follow the codes from TypeTexte to TypeProt. A
    // line out of range counts as TypeTexte, and a type out of range gives ".cmt".
    static const char* const parType[] = {".cmt", ".adn", ".arn", ".pro"};
    const bool dedans =
        p.iCourant >= 0 && p.iCourant <= p.NbSeqEditeur && size_t(p.iCourant) < p.SeqEditeur.size();
    const int16_t type = dedans ? p.SeqEditeur[size_t(p.iCourant)].Type : TypeTexte;
    return {titre, type >= TypeTexte && type <= TypeProt ? parType[type] : ".cmt"};
}

// Proposes the window's caption as the name, less its extension for the viewers. An unknown kind
// gives an empty proposal, a missing window an empty name.
NomPropose NomFenetre(Contexte& ctx)
{
    const Genre* genre = GenreDe(ctx.partage.sFenetreCourante);
    if (!genre)
        return {};
    forms::Form* fenetre = FenetreAppelante(ctx, *genre);
    const std::string legende = fenetre ? fenetre->Caption() : "";
    switch (genre->Tag) {
    case TagFenetre::Photo: {
        auto* photo = dynamic_cast<FenetreVisionneuse*>(fenetre);
        std::string extension = photo ? vb::LCase(photo->Extension()) : "";
        // A ".jpg" or ".gif" becomes ".bmp" with the flag set, which makes SurDisque tell the
        // user. With no known extension ".bmp" is used silently, and any other is kept.
        const bool enBmp = extension == ".jpg" || extension == ".gif";
        if (enBmp || extension.empty())
            extension = ".bmp";
        return {SansExtensionDeTrois(legende), extension, enBmp};
    }
    case TagFenetre::Word:
    case TagFenetre::Video:
    case TagFenetre::Exec:
        return {SansExtensionDeTrois(legende), genre->Extension};
    case TagFenetre::Web:
        return {SansExtensionWeb(legende), genre->Extension};
    default:
        return {legende, genre->Extension};
    }
}

// --- the dialog ---

ChoixSauve::ChoixSauve(Contexte& ctx) : Form(ctx.env, "ChoixSauve"), ctx_(ctx)
{
    Tag = "ChoixSauve";
    SetCaption("Enregistrer...");
    BorderStyle = forms::vbFixedDialog;
    ShowInTaskbar = false;
    Dessine();
}

void ChoixSauve::Dessine()
{
    Move(0, 0, 5190, 3990);
    CadreQuoi.SetCaption(" Que voulez-vous enregistrer ? ");
    CadreQuoi.Move(120, 60, 4815, 1575);
    CadreOu.SetCaption(" Où ? ");
    CadreOu.Move(120, 1695, 4815, 1575);
    const char* quoi[] = {"La séquence pointée", "Les séquences sélectionnées", "La fenêtre",
                          "Toutes les fenêtres"};
    const char* ou[] = {"Dans la banque de séquences", "Dans les thèmes d'étude",
                        "Dans les documents", "Sur disque ou disquette"};
    for (int i = 0; i < 4; ++i) {
        // Element 0 of each group already exists and the other three are loaded from it. The tops
        // run 270, 570, 870, 1170 inside the frame.
        forms::OptionButton& q = i == 0 ? Quoi(0) : Quoi.Load(i);
        q.SetContainer(&CadreQuoi);
        q.Move(240, 270 + 300.0 * i, 4455, 285);
        q.SetCaption(quoi[i]);
        q.SetVisible(true);
        forms::OptionButton& o = i == 0 ? Ou(0) : Ou.Load(i);
        o.SetContainer(&CadreOu);
        o.Move(240, 270 + 300.0 * i, 4455, 285);
        o.SetCaption(ou[i]);
        // No destination can be picked until Quoi_Click enables those that suit the choice.
        o.SetEnabled(false);
        o.SetVisible(true);
    }
    Quoi.Wire([this](forms::OptionButton& b, int i) { b.Click = [this, i] { Quoi_Click(i); }; });
    Ou.Wire([this](forms::OptionButton& b, int i) { b.Click = [this, i] { Ou_Click(i); }; });
    Ok.SetCaption("&OK");
    Ok.Default = true;
    Ok.SetEnabled(false);
    Ok.Move(2280, 3390, 1215, 375);
    Ok.Click = [this] { Ok_Click(); };
    Annuler.SetCaption("&Annuler");
    Annuler.Move(3720, 3390, 1215, 375);
    Annuler.Click = [this] { Annuler_Click(); };
}

// The index of the button is cast to Choix, so the values of the enum must follow the order of the
// Quoi buttons.
FenetreChoixSauve::Choix ChoixSauve::QuoiChoisi() const
{
    for (int i = 0; i < 4; ++i)
        if (Quoi(i).Value())
            return Choix(i);
    return Aucun;
}

void ChoixSauve::Form_Load()
{
    // Only a file really written or an item really filed during this show counts as saved.
    ctx_.partage.DialogueOK = 0;
    Centre();
    LegendesParAppelant();
    forms::Form* active = ctx_.env.ActiveForm();
    ctx_.partage.FenetreActiveTheme = active ? active->Caption() : "";
}

void ChoixSauve::Centre()
{
    const platform::ScreenInfo ecran = ctx_.services.ui.Screen();
    // Fix cuts to whole units: on a screen of 15360 by 11520, the form of 5190 by 3990 goes to
    // 5085, 3765.
    Move(double(vb::Fix(ecran.Width / 2 - Width() / 2)),
         double(vb::Fix(ecran.Height / 2 - Height() / 2)), Width(), Height());
}

void ChoixSauve::LegendesParAppelant()
{
    const std::string& tag = ctx_.partage.sFenetreCourante;
    if (tag == "Editeur") {
        Quoi(0).SetCaption("La séquence pointée");
        Quoi(1).SetCaption("Les séquences sélectionnées");
        return;
    }
    // Outside the editor the selection cannot be saved, and for viewers and plots neither can the
    // pointed element, which leaves the window or all windows.
    const bool element = EstVisionneuseOuPlot(tag);
    Quoi(0).SetCaption(element ? "L'élément pointé" : "Le traitement pointé");
    Quoi(0).SetEnabled(!element);
    Quoi(1).SetCaption(element ? "Les éléments sélectionnés" : "Les traitements sélectionnés");
    Quoi(1).SetEnabled(false);
}

void ChoixSauve::Form_Activate()
{
    const std::string& legende = Quoi(2).Caption();
    // The cut text has 45 + 4 = 49 characters, under the limit, so a later activation does not
    // shorten it again.
    if (legende.size() > 50)
        Quoi(2).SetCaption(vb::Left(legende, 45) + "...\"");
    int16_t vrai = Vrai;
    CursSeqVisibleAppelant(ctx_, vrai);
}

void ChoixSauve::Form_Unload(int&)
{
    // The active window's caption serves only a theme written from this dialog: left behind,
    // the next load (a file opened, an item taken back) would maximise that window over it.
    ctx_.partage.FenetreActiveTheme.clear();
    // Vrai when nothing was saved, Faux after a save, so DialogueOK must have its final value
    // before Unload is called.
    int16_t visible = ctx_.partage.DialogueOK == 0 ? Vrai : Faux;
    CursSeqVisibleAppelant(ctx_, visible);
}

void ChoixSauve::Destinations(bool banque, bool themes, bool documents, bool disque)
{
    Ou(0).SetEnabled(banque);
    Ou(1).SetEnabled(themes);
    Ou(2).SetEnabled(documents);
    Ou(3).SetEnabled(disque);
}

void ChoixSauve::Quoi_Click(int index)
{
    Partage& p = ctx_.partage;
    const bool editeur = p.sFenetreCourante == "Editeur";
    switch (index) {
    case 0:
        Destinations(editeur, false, false, true);
        break;
    case 1:
        if (editeur && p.NbSelEditeur != 0) {
            Destinations(true, false, false, false);
            break;
        }
        // Without a selection in the editor, this option is switched off and the choice falls back
        // to the pointed item.
        ctx_.services.ui.MsgBox("Il n'y a aucune séquence sélectionnée !", platform::vbExclamation,
                                TitreEnregistrer);
        Quoi(1).SetValue(false);
        Quoi(1).SetEnabled(false);
        Quoi(0).SetValue(true);
        break;
    case 2:
        Destinations(false, false, true, true);
        break;
    case 3:
        Destinations(false, true, false, true);
        break;
    default:
        break;
    }
    // A new choice of what cancels the earlier where. Ok_Click looks only at Value, so a
    // destination now disabled but still set would otherwise be acted on.
    for (int i = 0; i < 4; ++i)
        Ou(i).SetValue(false);
    Ok.SetEnabled(false);
}

void ChoixSauve::Ou_Click(int)
{
    Ok.SetEnabled(true);
}

void ChoixSauve::Ok_Click()
{
    if (Ou(0).Value())
        Classe("Banque");
    else if (Ou(2).Value())
        Classe("Documents");
    else if (Ou(1).Value())
        Classe("Themes");
    else if (Ou(3).Value())
        SurDisque();
}

void ChoixSauve::Annuler_Click()
{
    ctx_.partage.DialogueOK = 0;
    Unload();
}

// The library files the item in filing mode, and leaves DialogueOK 1 only when it did.
void ChoixSauve::Classe(const char* bibliotheque)
{
    Partage& p = ctx_.partage;
    if (Quoi(1).Value()) {
        // With the selection chosen, no single line is current: iCourant is set to -1 before the
        // library opens.
        p.iCourant = -1;
        int16_t faux = Faux;
        CursSeqVisibleAppelant(ctx_, faux);
    }
    // Reset before the library shows, so that a library which cannot be loaded, or is closed
    // without filing, leaves 0 for Form_Unload to read.
    p.DialogueOK = 0;
    if (forms::Form* fenetre = ctx_.fenetres.Charger(bibliotheque)) {
        // Filing mode is set between loading and showing, because the modal Montrer returns only
        // once the library has closed.
        if (auto* b = dynamic_cast<FenetreBibliotheque*>(fenetre))
            b->SetModeEdition(Vrai);
        ctx_.fenetres.Montrer(bibliotheque, forms::vbModal, ctx_.env.MdiForm());
    }
    Unload();
}

void ChoixSauve::SurDisque()
{
    NomPropose nom;
    if (Quoi(0).Value() || Quoi(1).Value()) {
        nom = NomElementPointe(ctx_);
    } else if (Quoi(2).Value()) {
        nom = NomFenetre(ctx_);
        if (nom.ImageEnBmp)
            ctx_.services.ui.MsgBox("La phototographie " + nom.Nom +
                                        "\n sera enregistrée au format BMP.",
                                    platform::vbInformation, "Enregistrer...");
    } else if (Quoi(3).Value()) {
        // Without a theme name the dialog stays open, with the destination cleared and OK
        // disabled, so that the user can choose again.
        if (!NomDuTheme(nom.Nom)) {
            Ou(3).SetValue(false);
            Ok.SetEnabled(false);
            return;
        }
        nom.Extension = ".thm";
    } else {
        return;
    }
    Hide();
    // Only the name is cleaned; the extension is passed separately.
    DialogueEnregistrer(ctx_, NomDeFichierSur(nom.Nom), nom.Extension);
}

bool ChoixSauve::NomDuTheme(std::string& nom)
{
    Partage& p = ctx_.partage;
    // DialogueOK is borrowed here as the answer of NewTheme, 0 meaning cancelled.
    p.DialogueOK = 0;
    auto* dialogue = dynamic_cast<NewTheme*>(ctx_.fenetres.Montrer("NewTheme", forms::vbModal));
    const bool donne = dialogue && p.DialogueOK != 0;
    // The text is read while the form is still loaded, before Decharger; on cancel nom is left
    // alone.
    if (donne)
        nom = dialogue->Nom.Text();
    ctx_.fenetres.Decharger("NewTheme");
    // Naming a theme saves nothing yet, so the flag goes back to 0 and cannot pass for a finished
    // save.
    p.DialogueOK = 0;
    return donne;
}
