/*
 * Routes a file to a viewer, a reader, a library or an outside program, then shows what came in.
 * Control narrows step by step: a known header settles the matter, then the end of the name, then
 * the user's associations, and a question to the user is the last resort. Readers add to the
 * tables in Partage without showing them, so a batch is framed by snapshots before and a
 * comparison of counts after. The flag OuvertureAuto, false while the user's own picks are
 * handled, decides whether questions such as the text format are asked. File names travel by
 * reference, because reading the header may respell them and a failed read empties them.
 */
#include "files/Ouverture.h"

#include "companion/Conversions.h"
#include "core/Bibliotheque.h"
#include "core/Carte.h"
#include "core/Genres.h"
#include "core/SeqAid.h"
#include "core/Tessiva1.h"
#include "files/LectureEcriture.h"
#include "files/NomsUniques.h"
#include "files/OutilsCommandes.h"
#include "files/Programmes.h"
#include "files/Theme.h"
#include "platform/Cp1252.h"
#include "platform/Texte.h"

namespace {

using platform::vbExclamation;
using platform::vbQuestion;
using platform::vbYes;
using platform::vbYesNo;

// Whether the last four characters of a name, in capitals, are among these.
bool Parmi(const std::string& quatre, std::initializer_list<const char*> liste)
{
    // The comparison is exact, so the caller puts the name's end in capitals first and the list
    // must be in capitals too.
    for (const char* e : liste)
        if (quatre == e)
            return true;
    return false;
}

void ImporteEnzymes(Contexte& ctx, const std::string& dossier, const std::string& fichier)
{
    // The cast gives null both when the window did not load and when it is of another class; in
    // either case nothing is imported and no message is shown here.
    if (auto* options = dynamic_cast<FenetreImportation*>(ctx.fenetres.Charger("OptionsEnzyme")))
        options->ImporterFichier(dossier, fichier);
}

// One file of the program's own, routed by its header.
void OuvrirSelonEntete(Contexte& ctx, GenreFichier genre, const std::string& dossier,
                       std::string& fichier)
{
    Partage& p = ctx.partage;
    switch (genre) {
    case GenreFichier::Sequence:
        LireFichierSequence(ctx, dossier, fichier);
        break;
    case GenreFichier::Alignement:
        // Alignments, comparisons and conversions share one reader; what tells them apart is the
        // set of tables, count and block number passed, which must all belong to the same kind.
        LireBlocTraitement(ctx, dossier, fichier, p.SeqAligne, p.NbSeqAligne, p.BlocAligne);
        break;
    case GenreFichier::Comparaison:
        LireBlocTraitement(ctx, dossier, fichier, p.SeqCompare, p.NbSeqCompare, p.BlocCompare);
        break;
    case GenreFichier::Conversion:
        LireBlocTraitement(ctx, dossier, fichier, p.SeqConvert, p.NbSeqConvert, p.BlocConvert);
        break;
    case GenreFichier::ActionEnz:
        LireBlocActionEnz(ctx, dossier, fichier, p.SeqActionEnz, p.EnzActionEnz, p.NbSeqActionEnz,
                          p.BlocActionEnz);
        break;
    case GenreFichier::Carte:
        LireBlocCarte(ctx, dossier, fichier, p.SeqCarte, p.NbSeqCarte, p.EnzCarte, p.NbEnzCarte);
        break;
    case GenreFichier::Fenetre:
        LireFenetre(ctx, dossier, fichier);
        break;
    case GenreFichier::Theme:
        // OuvrirFichier is handed over as the opener, so each item of a theme comes back through
        // the same routing, a theme inside a theme included. OuvrirTheme stops one that would load
        // itself again.
        OuvrirTheme(ctx, dossier, fichier, OuvrirFichier);
        break;
    case GenreFichier::Enzymes:
        // The one header that leads to a question first: its content goes into the enzyme bank
        // instead of a window, and an answer other than Yes leaves the bank as it was.
        if (ctx.services.ui.MsgBox("Le fichier " + platform::JoinPath(dossier, fichier) +
                                       " contient des enzymes de restriction.\nVoulez-vous "
                                       "l'importer dans la banque d'enzymes ?",
                                   vbQuestion | vbYesNo, "Ouvrir") == vbYes)
            ImporteEnzymes(ctx, dossier, fichier);
        break;
    case GenreFichier::Autre:
        // OuvrirFichier tests for Autre before it calls this, so the case is here to complete the
        // switch.
        break;
    }
}

// A file the viewers show, by its last four characters; false when none does.
bool OuvrirSelonExtension(Contexte& ctx, const std::string& dossier, std::string& fichier)
{
    Partage& p = ctx.partage;
    Fenetres& f = ctx.fenetres;
    // Four characters include the dot for a three-letter extension but not for a longer one:
    // "photo.jpg" gives ".JPG", "page.html" gives "HTML". A new entry in the lists below must
    // follow the same cut.
    const std::string quatre = vb::UCase(vb::Right(fichier, 4));
    if (Parmi(quatre, {".BMP", ".WMF", ".RLE", ".DIB", ".GIF", ".JPG"})) {
        f.OuvrirImage(dossier, fichier);
    } else if (Parmi(quatre, {".HTM", "HTML"})) {
        f.OuvrirPageWeb(dossier, fichier);
    } else if (Parmi(quatre, {".AVI", ".MOV", ".MPG", ".MP2", "MPEG", ".ASF"})) {
        f.OuvrirVideo(dossier, fichier);
    } else if (Parmi(quatre, {".EXE", ".COM", ".BAT", ".PIF"})) {
        f.OuvrirExecutable(dossier, fichier, "");
    } else if (quatre == ".TXT") {
        // With OuvertureAuto set no question is asked and the text is taken as ANSI. Otherwise an
        // answer other than Yes makes it OEM.
        bool oem = false;
        if (!p.OuvertureAuto)
            oem = ctx.services.ui.MsgBox("Ce fichier de texte est-il issu d'une application "
                                         "Windows ? ( Est-il au format ANSI ? )",
                                         vbQuestion | vbYesNo, "Ouvrir un fichier texte") != vbYes;
        // The answer reaches the text window through ConversionOem, which holds it for the length
        // of OuvrirTexte alone. The guard needs its name: an unnamed one would be destroyed at the
        // end of this statement, before the text opens.
        Retabli<bool> conversion(p.ConversionOem, oem);
        f.OuvrirTexte(dossier, fichier);
    } else {
        // False sends OuvrirFichier on to the associations. They are thus consulted after the
        // lists above, and an association for TXT has no effect there.
        return false;
    }
    return true;
}

// The association of the text after the last ".", in capitals; nullptr when there is none.
const AssociationRec* Association(const Partage& p, const std::string& fichier)
{
    // The last dot counts: "essai.v2.pdf" gives "PDF". The extensions in the table must be in
    // capitals and without a dot to be found.
    size_t point = fichier.rfind('.');
    if (point == std::string::npos)
        return nullptr;
    const std::string extension = vb::UCase(fichier.substr(point + 1));
    // NbAssociations is the last index, not a count: 2 means three entries, and a negative value
    // means none. The test on the size keeps the loop inside the table if the two disagree. The
    // first match wins, and the pointer returned leads into the table itself, so it must not
    // outlive a change to it.
    for (int32_t i = 0; i <= p.NbAssociations && size_t(i) < p.Associations.size(); ++i)
        if (p.Associations[size_t(i)].Extension == extension)
            return &p.Associations[size_t(i)];
    return nullptr;
}

// The settings shared by the Open, Import and Link dialogs; each caller chooses the starting
// folder and whether several files may be picked.
platform::FileDialogOptions DialogueFichier(const Partage& p, const std::string& dossier,
                                            bool plusieurs)
{
    platform::FileDialogOptions o;
    o.InitDir = dossier;
    o.Filter = FiltreFichiers(p);
    o.MultiSelect = plusieurs;
    o.FileMustExist = true;
    return o;
}

// The library files the item when the user confirms: filing mode, the file, a modal show.
void Classe(Contexte& ctx, const char* bibliotheque, const std::string& dossier,
            const std::string& fichier)
{
    auto* fenetre = dynamic_cast<FenetreBibliotheque*>(ctx.fenetres.Charger(bibliotheque));
    if (!fenetre)
        return;
    // Filing mode is set and the file handed over before the window shows, because the modal show
    // returns only when the user has closed it.
    fenetre->SetModeEdition(Vrai);
    fenetre->ImporterFichier(dossier, fichier);
    ctx.fenetres.Montrer(bibliotheque, forms::vbModal, ctx.env.MdiForm());
}

// The single windows in the order their new lines are shown, the editor last.
// The window restored when it is loaded, else loaded and shown.
forms::Form* Amene(Contexte& ctx, const char* nom, bool ouvert)
{
    // The caller's flag and the window list must both say the window is there. If either says no,
    // Montrer is used, so a stale flag can't lead to a null window here.
    if (forms::Form* fenetre = ouvert ? ctx.fenetres.Charge(nom) : nullptr) {
        // Only a minimised window changes state; a maximised one stays as the user left it.
        if (fenetre->WindowState() == forms::vbMinimized)
            fenetre->SetWindowState(forms::vbNormal);
        return fenetre;
    }
    return ctx.fenetres.Montrer(nom);
}

void AffForm(Contexte& ctx, forms::Form& fenetre)
{
    if (FenetreDocument* document = ctx.fenetres.Document(&fenetre))
        document->AffForm();
}

// The map's lists get an empty item each, the last one chosen; a map just loaded shows its
// first sequence and enzyme.
void AmeneCarte(Contexte& ctx)
{
    Sablier sablier(ctx);
    // This must be known before Amene, which may load the window: afterwards an old map and a new
    // one would look the same, and the lists would be treated wrongly.
    const bool ouvert = ctx.partage.GrafEnzOuvert && ctx.fenetres.EstCharge("GrafEnz");
    forms::Form* carte = Amene(ctx, "GrafEnz", ouvert);
    if (!carte)
        return;
    if (auto* listes = dynamic_cast<FenetreCarte*>(carte))
        for (forms::ListControl* liste : {&listes->ListeSequences(), &listes->ListeEnzymes()}) {
            // With three items in an open map, the empty one makes four and index 3 is chosen. A
            // map just loaded gets no extra item and index 0.
            if (ouvert)
                liste->AddItem("");
            // An empty list has no index 0 to choose, so it is left without a choice.
            if (liste->ListCount() > 0)
                liste->SetListIndex(ouvert ? liste->ListCount() - 1 : 0);
        }
    AffForm(ctx, *carte);
}

void AmeneLignes(Contexte& ctx, const Genre& genre)
{
    Partage& p = ctx.partage;
    // The catalogue holds pointers to members of Partage, which lets this one function serve each
    // kind with lines. If a count went from 4 to 7, AjusteAscVer gets 7 as the count and 3 as the
    // number of new lines.
    const LignesGenre& l = genre.Lignes;
    Sablier sablier(ctx);
    forms::Form* fenetre = Amene(ctx, genre.Nom, p.*genre.Ouvert);
    if (!fenetre)
        return;
    // Only a sequence window scrolls to its first new line.
    if (auto* defilante = dynamic_cast<FenetreDefilante*>(fenetre))
        AjusteAscVer(ctx, *defilante, p.*l.NbSeq, p.*l.Lignes, p.*l.NbSeq - p.*l.NbSeqAvant);
    AffForm(ctx, *fenetre);
}

// A dot plot takes the focus, any other window is maximised.
void AmeneFenetreTheme(Contexte& ctx)
{
    Partage& p = ctx.partage;
    if (p.FenetreActiveTheme.empty())
        return;
    // The window is found by its caption, so the captions of the theme must be in place by now.
    // The loop does not stop at the first match: windows with the same caption are all treated.
    if (forms::Form* principale = ctx.env.MdiForm())
        for (forms::Form* fenetre : principale->MdiChildren())
            if (fenetre->Caption() == p.FenetreActiveTheme) {
                if (fenetre->Tag == "DotPlot")
                    fenetre->SetFocus();
                else
                    fenetre->SetWindowState(forms::vbMaximized);
            }
    // Cleared even when no window matched, so that the next batch does not bring up the window of
    // an earlier theme.
    p.FenetreActiveTheme.clear();
}

} // namespace

std::string FiltreFichiers(const Partage& p)
{
    std::string filtre = "Tous les fichiers|*.*"
                         "|Séquences|*.cmt;*.adn;*.arn;*.pro;*.edi"
                         "|Traitements|*.cnv;*.cmp;*.alg;*.enz;*.crt;*.dtp"
                         "|Textes|*.txt"
                         "|Internet|*.htm;*.web;*.html"
                         "|Images|*.bmp;*.wmf;*.rle;*.dib;*.gif;*.jpg"
                         "|Videos|*.vid;*.avi;*.mov;*.mpg;*.mp2;*.mpeg;*.asf"
                         "|Programmes|*.exc;*.exe;*.com;*.bat;*.pif"
                         "|Thèmes d'étude|*.thm";
    std::string associes;
    // The first pattern has no separator before it: PDF and XLS give "*.PDF;*.XLS". The bound is
    // the last index, as in Association.
    for (int32_t i = 0; i <= p.NbAssociations && size_t(i) < p.Associations.size(); ++i)
        associes += (associes.empty() ? "*." : ";*.") + p.Associations[size_t(i)].Extension;
    // Without associations the group is left out whole, since a name with no pattern would break
    // the pairs of the filter.
    if (!associes.empty())
        filtre += "|Fichiers associés|" + associes;
    return filtre;
}

TexteSequence LitTexteSequence(std::string_view texte)
{
    // The lines ">gene X", "ACGT" and "TTA" give the sequence "ACGTTTA" and the comment "gene X ".
    // Sequence lines are joined with nothing between them.
    TexteSequence lu;
    for (const std::string& ligne : vb::SplitLines(texte)) {
        if (ligne.empty())
            continue;
        // Only the first character decides. A line that begins with a digit, a blank or an
        // accented letter goes to the comment, even if bases follow.
        const unsigned char c = static_cast<unsigned char>(ligne[0]);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            lu.Sequence += ligne;
        else
            lu.Commentaire += ligne.substr(1) + " ";
    }
    return lu;
}

void OuvrirFichier(Contexte& ctx, const std::string& dossier, std::string& fichier)
{
    Sablier sablier(ctx);
    // An empty result needs no message here, as LitEntete has already told the user. It may also
    // have changed the name to the spelling on disk, which the steps below then use.
    auto entete = LitEntete(ctx, dossier, fichier, "Ouverture de fichier");
    if (!entete)
        return;
    // The header comes before the extension, so a sequence file renamed to .txt is still read as a
    // sequence.
    if (GenreFichier genre = GenreDeEntete(*entete); genre != GenreFichier::Autre) {
        OuvrirSelonEntete(ctx, genre, dossier, fichier);
        return;
    }
    if (OuvrirSelonExtension(ctx, dossier, fichier))
        return;
    if (const AssociationRec* association = Association(ctx.partage, fichier)) {
        // The task number is dropped: ExecuterProgramme shows its own message when the program
        // can't start.
        ExecuterProgramme(ctx, association->Commande, platform::JoinPath(dossier, fichier), "");
        return;
    }
    if (ctx.services.ui.MsgBox("Tessiva ne reconnaît pas le fichier :\n" +
                                   platform::JoinPath(dossier, fichier) +
                                   "\n\nVoulez-vous l'ouvrir comme un fichier de séquence ?",
                               vbQuestion | vbYesNo, "Ouvrir") == vbYes)
        ImporterTexteSequence(ctx, dossier, fichier);
}

void DialogueOuvrir(Contexte& ctx)
{
    Partage& p = ctx.partage;
    auto choisis = ctx.services.ui.ShowOpen(DialogueFichier(p, p.sPathSauve, true));
    if (!choisis || choisis->Paths.empty())
        return;
    // Taken after the dialog, so a cancelled one leaves the earlier snapshots alone, and before
    // the first file, or its lines would not count as new.
    PrendInstantanes(p);
    {
        // The user picked these files, so questions may be asked. The block ends before the
        // windows are brought up, and OuvertureAuto has its former value again by then.
        Retabli<bool> choixUtilisateur(p.OuvertureAuto, false);
        for (const std::string& chemin : choisis->Paths) {
            std::string fichier = platform::NameOf(chemin);
            OuvrirFichier(ctx, platform::FolderOf(chemin), fichier);
        }
    }
    AffNouveauxBlocs(ctx);
}

void AffNouveauxBlocs(Contexte& ctx)
{
    Partage& p = ctx.partage;
    // The map has its own counters and two lists to fill, so it is handled apart from the kinds in
    // the catalogue loop.
    if (p.NbSeqCarte > p.NbSeqCarteAvant) {
        AmeneCarte(ctx);
        // Lets waiting events, such as repainting, be handled before the next window comes up.
        ctx.env.DoEvents();
    }
    // The pointer to the lines is tested first: a kind without lines must be passed over before
    // its counters are followed. A count that is unchanged or lower brings up nothing.
    for (const Genre& g : Genres())
        if (g.Lignes.Lignes && p.*g.Lignes.NbSeq > p.*g.Lignes.NbSeqAvant) {
            AmeneLignes(ctx, g);
            ctx.env.DoEvents();
        }
    // The theme's window comes last, so that the windows brought up above do not take its place.
    AmeneFenetreTheme(ctx);
}

void DialogueImporter(Contexte& ctx)
{
    Partage& p = ctx.partage;
    auto choisi = ctx.services.ui.ShowOpen(DialogueFichier(p, p.sPathSauve, false));
    if (!choisi || choisi->Paths.empty())
        return;
    // Lives to the end of the function, so it also covers the time a library window stays open.
    Retabli<bool> choixUtilisateur(p.OuvertureAuto, false);
    const std::string& chemin = choisi->Paths.front();
    std::string fichier = platform::NameOf(chemin);
    ImporterSelonType(ctx, platform::FolderOf(chemin), fichier);
}

void ImporterSelonType(Contexte& ctx, const std::string& dossier, std::string& fichier)
{
    auto entete = LitEntete(ctx, dossier, fichier, TitreLecture);
    if (!entete)
        return;
    // The header alone picks the library; the extension matters only for a file without a known
    // header.
    switch (GenreDeEntete(*entete)) {
    case GenreFichier::Sequence:
        Classe(ctx, "Banque", dossier, fichier);
        break;
    case GenreFichier::Alignement:
    case GenreFichier::Comparaison:
    case GenreFichier::Conversion:
    case GenreFichier::ActionEnz:
    case GenreFichier::Carte:
    case GenreFichier::Fenetre:
        Classe(ctx, "Documents", dossier, fichier);
        break;
    case GenreFichier::Theme:
        Classe(ctx, "Themes", dossier, fichier);
        break;
    case GenreFichier::Enzymes:
        // Unlike opening, importing an enzyme file asks no question here: the user has already
        // chosen the import command.
        ImporteEnzymes(ctx, dossier, fichier);
        break;
    case GenreFichier::Autre:
        // An old enzyme set begins with ":"; another .ZYM file is left alone.
        if (vb::UCase(vb::Right(fichier, 4)) != ".ZYM")
            Classe(ctx, "Documents", dossier, fichier);
        else if (vb::Left(*entete, 1) == ":")
            ImporteEnzymes(ctx, dossier, fichier);
        break;
    }
}

void ImporterTexteSequence(Contexte& ctx, const std::string& dossier, std::string& fichier)
{
    auto& ui = ctx.services.ui;
    // Built before the name can be emptied, because the messages below still need the path.
    const std::string chemin = platform::JoinPath(dossier, fichier);
    auto texte = ctx.services.fs.ReadFile(chemin);
    if (!texte) {
        ui.MsgBox(texte.error().Text, vbExclamation, TitreLecture);
        fichier.clear();
        return;
    }
    TexteSequence lu = LitTexteSequence(*texte);
    // The file was read but no line begins with a letter. The name is kept here, while a failed
    // read empties it.
    if (lu.Sequence.empty()) {
        ui.MsgBox("Aucune séquence n'a pu être lue dans le fichier :\n" + chemin +
                      "\nVérifiez son format !",
                  vbExclamation, TitreLecture);
        return;
    }
    forms::Form* aide = ctx.fenetres.Charger("SeqAid");
    if (!aide)
        return;
    aide->SetWindowState(forms::vbNormal);
    aide->SetCaption(fichier);
    // The comment was read as OEM and is converted here; the form's Tag carries it to the dialog.
    aide->Tag = platform::OemToAnsi(lu.Commentaire);
    if (auto* publique = dynamic_cast<FenetreSeqAid*>(aide)) {
        publique->Sequence = lu.Sequence;
        // A negative type, meaning none was recognised, becomes 0 as the choice offered first: -1
        // gives 0, 2 stays 2.
        const int32_t type = companion::TypeSeq(lu.Sequence);
        publique->Preselectionne(int16_t(type < 0 ? 0 : type));
    }
    // Shown only once the caption, comment, sequence and type are set, since a modal show does not
    // return until the dialog closes.
    ctx.fenetres.Montrer("SeqAid", forms::vbModal);
}

std::string LierFichier(Contexte& ctx)
{
    Partage& p = ctx.partage;
    // Starts in the bank folder, where the Open and Import dialogs start in the saving folder.
    auto choisi = ctx.services.ui.ShowOpen(DialogueFichier(p, p.sPathBanque, false));
    if (!choisi || choisi->Paths.empty())
        return "";
    Retabli<bool> choixUtilisateur(p.OuvertureAuto, false);
    const std::string& chemin = choisi->Paths.front();
    return CopierDansBanque(ctx, platform::FolderOf(chemin), platform::NameOf(chemin));
}
