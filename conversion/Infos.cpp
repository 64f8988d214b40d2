/*
 * Shows the report and the comment of one item, found from the kind of window and the position
 * that the caller left in Partage. Form_Load records both, has Designe check that they name
 * something, lets CalcInfos fill a Rapports object, then copies its texts into the two boxes.
 * Closing ends in Form_Unload, which calls EcritCommentaire unless the user cancelled or the load
 * stopped early; bAnnule_ and ecritureAutorisee_ carry that decision between the handlers. Bank
 * entries come from the sequence database or from a personal file and are shown read-only.
 */
#include "conversion/Infos.h"

#include <algorithm>
#include <exception>

#include "core/Bibliotheque.h"
#include "core/Carte.h"
#include "core/Positions.h"
#include "files/FichierTexte.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "seqwin/MenusCommuns.h"

namespace {

const char* const Titre = "Informations";
const char* const TitreBanque = "Accès à la banque de séquences";
const std::string FL = "\r\n";

// The lines of a file, its line ends CR LF or LF.
std::vector<std::string> Lignes(const std::string& texte)
{
    // Empty lines are kept, but a line end that closes the text adds none after it:
    // "a\r\n\r\nb\r\n" gives "a", "" and "b". An empty text gives an empty list.
    std::vector<std::string> lignes;
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos)
            fin = texte.size();
        std::string l = texte.substr(debut, fin - debut);
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        lignes.push_back(std::move(l));
        debut = fin + 1;
    }
    return lignes;
}

// A key from the list file names a file of the working folder, never a path out of it.
bool CleSure(const std::string& cle)
{
    // The two dots are looked for anywhere in the key, so a plain name such as "a..b" is refused
    // as well.
    return cle.find('/') == std::string::npos && cle.find('\\') == std::string::npos &&
           cle.find("..") == std::string::npos;
}

} // namespace

Infos::Infos(Contexte& ctx, CompagnonRapports compagnon)
    : Form(ctx.env, "Infos"), ctx_(ctx), compagnon_(std::move(compagnon))
{
    Tag = "Informations";
    SetCaption("Informations");
    BorderStyle = forms::vbFixedDialog;
    MinButton = MaxButton = false;
    ShowInTaskbar = false;
    // A client area of 9705 × 6135 inside the dialog's frame and caption.
    Move(0, 0, 9705 + 90, 6135 + 405);
    const std::string images = platform::JoinPath(ctx.partage.sPathAppli, "images");
    // A picture that fails to load is replaced by an empty one, so a missing image does not stop
    // the dialog from being built.
    auto image = [&](const char* nom) {
        auto r = ctx.services.pictures.Load(platform::JoinPath(images, nom));
        return r.ok() ? r.value() : platform::Picture{};
    };
    Imprime.SetCaption("&Imprimer");
    Imprime.Style = 1;
    Imprime.SetPicture(image("ButPrint.png"));
    Imprime.Move(240, 240, 855, 735);
    Copie.SetCaption("&Copier");
    Copie.Style = 1;
    Copie.SetPicture(image("ButCopy.png"));
    Copie.Move(1200, 240, 855, 735);
    Ok.SetCaption("&OK");
    Ok.Default = true;
    Ok.Move(8160, 240, 1335, 375);
    Annuler.SetCaption("&Annuler");
    Annuler.Cancel = true;
    Annuler.Move(8160, 720, 1335, 375);
    Inform.Move(240, 1200, 9255, 3495);
    Inform.SetFont(platform::Font{"Fixedsys", 9});
    Inform.Locked = true;
    Inform.SetBackColor(platform::vbButtonFace);
    more.SetCaption(".../...");
    more.SetFont(platform::Font{"Fixedsys", 9});
    more.SetBackColor(platform::vbInfoBackground);
    more.SetForeColor(platform::vbWindowText);
    more.Move(8640, 4680, 855, 255);
    Label1.SetCaption("Commentaires :");
    Label1.Move(240, 4800, 2175, 255);
    Comments.Move(240, 5160, 9255, 735);
    Comments.SetFont(platform::Font{"MS Sans Serif", 8.25});
    Comments.SetBackColor(platform::vbWindowBackground);

    Ok.Click = [this] { Ok_Click(); };
    Annuler.Click = [this] { Annuler_Click(); };
    Copie.Click = [this] { Copie_Click(); };
    Imprime.Click = [this] { Imprime_Click(); };
}

void Infos::Form_Load()
{
    Partage& p = ctx_.partage;
    platform::Ui& ui = ctx_.services.ui;
    bAnnule_ = false;
    bLectureSeule_ = false;
    genre_ = p.sFenetreCourante;
    iLigneInitiale_ = p.iCourant;
    platform::ScreenInfo ecran = ui.Screen();
    // Centres the dialog with whole-number halves: on a screen 15360 wide, a width of 9795 gives
    // 7680 - 4897 = 2783 for the left edge.
    Move(double(vb::IntDiv(ecran.Width, 2) - vb::IntDiv(vb::Round(Width()), 2)),
         double(vb::IntDiv(ecran.Height, 2) - vb::IntDiv(vb::Round(Height()), 2)), Width(),
         Height());
    Comments.SetText("");
    Inform.SetText("");
    // This test must come before CalcInfos, which uses the bank entry and the map window without
    // checking them again. Leaving here keeps ecritureAutorisee_ from being set, so the unload
    // does not write the emptied comment box into a line.
    if (!Designe()) {
        ui.MsgBox("Il n'y a rien à décrire.", platform::vbExclamation, Titre);
        Unload();
        return;
    }
    ui.SetBusy(true);
    Rapports r(p, compagnon_, ui.DecimalSeparator());
    // When a report fails midway, the window stays open with the comment read so far and no
    // report. The return skips ecritureAutorisee_, so closing with OK then leaves the line as it
    // was.
    try {
        CalcInfos(r);
    } catch (const std::exception& e) {
        Comments.SetText(r.Commentaire);
        ui.SetBusy(false);
        ui.MsgBox(e.what(), platform::vbExclamation, Titre);
        return;
    }
    Inform.SetText(r.sInfos);
    Comments.SetText(r.Commentaire);
    bLectureSeule_ = r.LectureSeule;
    // Fifteen line feeds mean at least sixteen lines of text; from there on the ".../..." label
    // shows under the report box.
    more.SetVisible(std::count(r.sInfos.begin(), r.sInfos.end(), '\n') >= 15);
    if (bLectureSeule_)
        AffLectureSeule();
    // Set only once both boxes hold their final texts, because Form_Unload takes it as leave to
    // copy the comment box back.
    ecritureAutorisee_ = true;
    ui.SetBusy(false);
}

// Tells whether the recorded kind and position name something to describe. The bank asks its own
// list and the map must have its window loaded; the remaining kinds, and the map once its window
// is found, rely on PositionDesigne.
bool Infos::Designe() const
{
    const Partage& p = ctx_.partage;
    if (genre_ == "Banque") {
        auto* banque = dynamic_cast<FenetreBanque*>(ctx_.fenetres.Charge("Banque"));
        // Positions in the bank list start at 1. The upper bound is tested before the cast to
        // int32_t, so the cast cannot change the value.
        return banque && iLigneInitiale_ >= 1 && iLigneInitiale_ <= INT32_MAX &&
               banque->ArticleListe(int32_t(iLigneInitiale_)).has_value();
    }
    if (genre_ == "GrafEnz" && !dynamic_cast<FenetreCarte*>(ctx_.fenetres.Charge("GrafEnz")))
        return false;
    return PositionDesigne(p, genre_, iLigneInitiale_);
}

// Sends the request to the report that suits the recorded kind. It expects Designe to have
// returned true just before; a kind that is not listed leaves the report empty without an error.
void Infos::CalcInfos(Rapports& r)
{
    const int64_t i = iLigneInitiale_;
    if (genre_ == "Banque") {
        InfoBanque(r);
    } else if (genre_ == "Editeur") {
        r.InfoEditeur(i);
    } else if (genre_ == "Convert" || genre_ == "Compare" || genre_ == "Aligne") {
        r.InfoTraitement(genre_, i);
    } else if (genre_ == "GrafEnz") {
        auto& carte = dynamic_cast<FenetreCarte&>(*ctx_.fenetres.Charge("GrafEnz"));
        // For the map, the single recorded position holds two numbers, which are unpacked here to
        // give the pair to the report.
        const PositionDouble d = DeballePosition(i);
        r.InfoCarteEnz(d.Haut, d.Bas, carte.Carte(), carte.Nbre(), carte.SeuilAff());
    } else if (genre_ == "ActionEnz") {
        r.InfoActionEnz(i);
    }
}

void Infos::InfoBanque(Rapports& r)
{
    Partage& p = ctx_.partage;
    platform::Ui& ui = ctx_.services.ui;
    // Set before anything can fail, so the early returns below also leave the view read-only. They
    // raise no exception: after the message, Form_Load carries on and shows whatever was filled
    // in.
    r.LectureSeule = true;
    auto* banque = dynamic_cast<FenetreBanque*>(ctx_.fenetres.Charge("Banque"));
    const ArticleBanque article = *banque->ArticleListe(int32_t(iLigneInitiale_));
    const std::string cle = vb::Trim(article.Cle);
    // A supplied entry takes its text from the list and its type and comment from the database.
    // The list text is stored first, so it still shows when the lookup fails or finds no record.
    if (article.Fourni) {
        r.sInfos = "Séquence fournie :" + FL + article.Texte;
        auto lu = ctx_.services.db.Seek(cle);
        if (!lu.ok()) {
            ui.MsgBox(lu.error().Text, platform::vbExclamation, TitreBanque);
        } else if (!lu.value()) {
            ui.MsgBox("La séquence \"" + cle + "\" n'est pas dans la banque de séquences.",
                      platform::vbExclamation, TitreBanque);
        } else {
            const platform::SequenceRecord& fiche = *lu.value();
            // The range is checked on the record's own value before it is narrowed to int16_t; a
            // type outside it just adds no type line.
            if (fiche.Type >= TypeADN && fiche.Type <= TypeProt)
                r.sInfos += FL + FL + NomType(int16_t(fiche.Type));
            if (fiche.Informations)
                r.Commentaire = *fiche.Informations;
        }
        return;
    }
    if (!CleSure(cle)) {
        ui.MsgBox("Le fichier \"" + cle + "\" ne peut pas être lu.", platform::vbExclamation,
                  Titre);
        return;
    }
    auto lu = ctx_.services.fs.ReadFile(platform::JoinPath(p.sPathSauve, cle));
    if (!lu.ok()) {
        ui.MsgBox(lu.error().Text, platform::vbExclamation, Titre);
        return;
    }
    // The first line gives the type and the second the text shown under the heading, so a file
    // with fewer than two lines is refused before either is indexed.
    const std::vector<std::string> lignes = Lignes(lu.value());
    if (lignes.size() < 2) {
        ui.MsgBox("L'entrée dépasse la fin de fichier.", platform::vbExclamation, Titre);
        return;
    }
    // The type is read from characters 17 to 19 of the first line, counted from 1. A number
    // outside the known range leaves the name empty, and the report keeps a blank line in its
    // place.
    const int64_t type = vb::ReadNumber(vb::Mid(lignes[0], 17, 3));
    const std::string nom = type >= TypeTexte && type <= TypeProt ? NomType(int16_t(type)) : "";
    // Mid from 3 drops the first two characters of the second line: "; abc" shows as "abc". The
    // comment lines below lose theirs in the same way and are joined with nothing between them.
    r.sInfos = "Séquence personnelle :" + FL + vb::Mid(lignes[1], 3) + FL + FL + nom + FL + FL +
               "Fichier :" + FL + cle;
    // The comment is stored in slices, one a line; the end of the file ends it too.
    for (size_t k = 2; k < lignes.size() && !lignes[k].empty() && lignes[k][0] == ';'; ++k)
        r.Commentaire += vb::Mid(lignes[k], 3);
}

// With OK hidden, the cancel button moves up into its place and becomes the close button. It still
// runs Annuler_Click, so closing through it writes nothing.
void Infos::AffLectureSeule()
{
    Comments.Locked = true;
    Comments.SetBackColor(platform::vbButtonFace);
    Ok.SetVisible(false);
    Annuler.SetTop(240);
    Annuler.SetCaption("&Fermer");
}

void Infos::Ok_Click()
{
    bAnnule_ = false;
    Unload();
}

void Infos::Annuler_Click()
{
    // Must be set before Unload, since Form_Unload reads it to decide whether to write.
    bAnnule_ = true;
    Unload();
}

void Infos::Form_Unload(int& cancel)
{
    // The close box sets no flag and so counts as OK. The cancel argument is left alone: closing
    // is never refused here.
    if (!bAnnule_ && ecritureAutorisee_)
        EcritCommentaire();
}

// The comment goes back to the line the window was opened on. Its line breaks become blanks,
// as the files store it. The editor's line is marked and its name recoloured when the comment
// changed; the grouped windows never mark their lines.
void Infos::EcritCommentaire()
{
    Partage& p = ctx_.partage;
    // Stays null for the kinds whose comment has no line to return to: bank entries, map pairs and
    // cells of the enzyme window.
    std::vector<SequenceRec>* lignes = nullptr;
    if (genre_ == "Editeur")
        lignes = &p.SeqEditeur;
    else if (genre_ == "Convert")
        lignes = &p.SeqConvert;
    else if (genre_ == "Compare")
        lignes = &p.SeqCompare;
    else if (genre_ == "Aligne")
        lignes = &p.SeqAligne;
    else if (genre_ == "ActionEnz" && !PositionCellule(iLigneInitiale_))
        lignes = &p.SeqActionEnz;
    // The position is checked again at closing time, because the index below is used without a
    // bounds check and the lists are shared with other windows.
    if (!lignes || !PositionDesigne(p, genre_, iLigneInitiale_))
        return;
    SequenceRec& ligne = (*lignes)[size_t(iLigneInitiale_)];
    const std::string texte = SansControles(Comments.Text());
    // The comparison uses the cleaned text, the form that would be stored. When it is equal, the
    // function returns before the line is marked or the editor redrawn.
    if (texte == ligne.Commentaire)
        return;
    ligne.Commentaire = texte;
    if (genre_ != "Editeur")
        return;
    ligne.Modifie = Vrai;
    if (FenetreDocument* editeur = ctx_.fenetres.Document("Editeur"))
        editeur->AffForm();
}

void Infos::Copie_Click()
{
    platform::Clipboard& presse = ctx_.services.clipboard;
    presse.Clear();
    // Both texts are taken from the boxes, so a comment edited but not yet written back is copied
    // as it stands on screen.
    presse.SetText("Informations :" + FL + FL + Inform.Text() + FL + FL + "Commentaires :" + FL +
                   FL + Comments.Text());
    ctx_.services.ui.MsgBox(
        "Les informations et les commentaires ont été envoyés vers le presse-papier.",
        platform::vbInformation, "Copier");
}

void Infos::Imprime_Click()
{
    Commandes::Imprime(ctx_, *this, 0, 0);
}

void EnregistreInfos(Contexte& ctx)
{
    // The factory keeps a reference to the context, which must therefore outlive the registration.
    ctx.fenetres.Enregistre("Infos", [&ctx] { return std::make_unique<Infos>(ctx); });
}
