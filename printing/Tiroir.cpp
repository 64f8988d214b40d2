/*
 * Shows the files of the folder sPathTemp() that begin with "; Tessiva" and lets the user add to
 * them, open them or delete them. The constructor lays out the controls, Form_Load fills the list
 * and Form_Activate selects the first item and gives the list the focus, which enables the
 * buttons. Each item's key is its file name, from which the actions rebuild the path.
 * Prendre_Click and Annuler_Click close the dialog and report through Partage.DialogueOK.
 */
#include "printing/Tiroir.h"

#include <ctime>

#include "core/Genres.h"
#include "files/FichierFenetre.h"
#include "files/LectureEcriture.h"
#include "files/Instantanes.h"
#include "files/NomsUniques.h"
#include "files/Ouverture.h"
#include "platform/FileSystem.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "platform/forms/Keys.h"

namespace {

// The callers whose work does not go into the binder.
bool SansMiseAuClasseur(const std::string& tag)
{
    for (const char* nom : {"Photo", "Tessiva", "Word", "Video", "Exec"})
        if (tag == nom)
            return true;
    return false;
}

// Local time of day only: elements from different days are not told apart by it.
std::string Heure(int64_t secondes)
{
    std::time_t t = std::time_t(secondes);
    std::tm local{};
    localtime_r(&t, &local);
    char texte[16];
    std::snprintf(texte, sizeof texte, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return texte;
}

// Line n (from 1) of a text, without its line end.
std::string LigneDe(const std::string& texte, int n)
{
    // A CR LF pair counts as one line end, and so does a lone CR or LF. A text with fewer than n
    // lines gives an empty string.
    size_t debut = 0;
    for (int i = 1; i < n; ++i) {
        size_t fin = texte.find_first_of("\r\n", debut);
        if (fin == std::string::npos)
            return "";
        debut = fin + (texte.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
    }
    // On the last line find_first_of gives npos; the count is then very large and substr stops at
    // the end of the text.
    return texte.substr(debut, texte.find_first_of("\r\n", debut) - debut);
}

} // namespace

std::string TexteElementClasseur(const std::string& contenu, int64_t modifie)
{
    const std::string description = vb::Left(contenu, 16) == "; Tessiva - Type"
                                        ? vb::Mid(LigneDe(contenu, 2), 3)
                                        : vb::Mid(LigneDe(contenu, 1), 13);
    return Heure(modifie) + " - " + description;
}

Tiroir::Tiroir(Contexte& ctx) : Form(ctx.env, "Tiroir"), ctx_(ctx)
{
    Tag = "Tiroir";
    SetCaption("Classeur");
    BorderStyle = forms::vbFixedDialog;
    ShowInTaskbar = false;
    Dessine();
}

void Tiroir::Dessine()
{
    Move(0, 0, 6360, 4200);
    Liste.Move(120, 120, 4560, 3870);
    Liste.SetView(forms::lvwList);
    Liste.SetMultiSelect(true);
    Liste.HideSelection = false;
    Liste.LabelEdit = forms::lvwManual;
    Liste.SmallIcons = &ImageList1;
    Liste.GotFocus = [this] { Liste_GotFocus(); };
    Liste.ItemClick = [this](forms::ListItem& item) { Liste_ItemClick(item); };
    struct Bouton {
        forms::CommandButton& b;
        const char* legende;
        void (Tiroir::*clic)();
    };
    double haut = 120;
    for (Bouton x : {Bouton{Mettre, "&Sauvegarder", &Tiroir::Mettre_Click},
                     Bouton{Prendre, "&Récupérer", &Tiroir::Prendre_Click},
                     Bouton{Supprimer, "S&upprimer", &Tiroir::Supprimer_Click},
                     Bouton{Annuler, "&Fermer", &Tiroir::Annuler_Click}}) {
        x.b.SetCaption(x.legende);
        x.b.Move(4800, haut, 1335, 375);
        // clic is captured by value because x is a copy that dies with each turn of the loop.
        x.b.Click = [this, clic = x.clic] { (this->*clic)(); };
        haut += 495;
    }
    Prendre.SetEnabled(false);
    Supprimer.SetEnabled(false);
    Annuler.Default = true;
    Annuler.Cancel = true;
    // Moves the close button from its place in the column to the foot of the list: 3615 + 375 =
    // 120 + 3870 = 3990.
    Annuler.SetTop(3615);
    auto image = ctx_.services.pictures.Load(
        platform::JoinPath(platform::JoinPath(ctx_.partage.sPathAppli, "images"), "ButClas.png"));
    // If the picture cannot be loaded an empty one takes its place, so the key "L" that the items
    // use still exists.
    ImageList1.Add("L", image.ok() ? *image : platform::Picture{});
}

void Tiroir::Pointeur(forms::Form* fenetre, int pointeur)
{
    if (fenetre)
        fenetre->SetMousePointer(pointeur);
}

void Tiroir::Form_Load()
{
    Pointeur(ctx_.env.MdiForm(), forms::vbHourglass);
    Centre();
    Bulles();
    if (SansMiseAuClasseur(ctx_.partage.sFenetreCourante))
        Mettre.SetEnabled(false);
    // The pointer is restored before the list is filled, as RemplitListe may stop on a message
    // box.
    Pointeur(ctx_.env.MdiForm(), forms::vbDefault);
    if (!RemplitListe())
        Liste.SetVisible(false);
}

void Tiroir::Centre()
{
    const platform::ScreenInfo ecran = ctx_.services.ui.Screen();
    Move(vb::Fix(ecran.Width / 2 - Width() / 2), vb::Fix(ecran.Height / 2 - Height() / 2), Width(),
         Height());
}

void Tiroir::Bulles()
{
    const bool on = ctx_.partage.BullesAide;
    Mettre.SetToolTipText(on ? "Sauver dans le classeur les données sélectionnées" : "");
    Prendre.SetToolTipText(on ? "Récupérer les données sélectionnées" : "");
    Supprimer.SetToolTipText(on ? "Supprimer du classeur les données sélectionnées" : "");
}

// Rebuilds the list from the folder. The first file that cannot be read ends the filling: the user
// is told, false is returned, and the items added before it remain.
bool Tiroir::RemplitListe()
{
    auto& fs = ctx_.services.fs;
    const Partage& p = ctx_.partage;
    const std::string classeur = p.sPathTemp();
    Liste.Clear();
    auto echec = [&](const platform::Error& e) {
        ctx_.services.ui.MsgBox(e.Text, platform::vbExclamation, "Accès aux fichiers du classeur");
        return false;
    };
    auto fichiers = fs.List(classeur);
    if (!fichiers.ok())
        return echec(fichiers.error());
    for (const platform::FileInfo& f : *fichiers) {
        if (!f.IsRegular)
            continue;
        const std::string chemin = platform::JoinPath(classeur, f.Name);
        auto contenu = fs.ReadFile(chemin);
        if (!contenu.ok())
            return echec(contenu.error());
        if (vb::Left(vb::Left(*contenu, 100), 9) != "; Tessiva")
            continue;
        auto attributs = fs.GetAttributes(chemin);
        if (!attributs.ok())
            return echec(attributs.error());
        forms::ListItem& item =
            Liste.Add(0, f.Name, TexteElementClasseur(*contenu, f.Modified), "", "L");
        // Prendre_Click sets the attributes to vbNormal, so an element already taken out appears
        // ghosted and in colour 1, the others in colour 0.
        const bool marque = *attributs != platform::vbNormal;
        item.SetForeColor(p.CouleurModifie[marque ? 0 : 1]);
        item.SetGhosted(!marque);
    }
    Liste.SetSelectedItem(nullptr);
    return true;
}

void Tiroir::SelectionnePremier()
{
    if (Liste.Count() > 0)
        Liste.SetSelectedItem(&Liste.Item(1));
}

void Tiroir::Form_Activate()
{
    if (Liste.Count() == 0) {
        if (Mettre.Enabled())
            Mettre.SetFocus();
        return;
    }
    // The selection comes before the focus because Liste_GotFocus enables the two buttons from
    // SelCount.
    SelectionnePremier();
    Liste.SetFocus();
}

void Tiroir::Liste_GotFocus()
{
    const bool choix = Liste.SelCount() > 0;
    Prendre.SetEnabled(choix);
    Supprimer.SetEnabled(choix);
}

void Tiroir::Liste_ItemClick(forms::ListItem&)
{
    Prendre.SetEnabled(true);
    Supprimer.SetEnabled(true);
}

// The lines keep their Modifie: a line put aside is not saved.
void Tiroir::MetEditeur(const std::string& classeur)
{
    Partage& p = ctx_.partage;
    std::vector<int32_t> lignes;
    // NbSeqEditeur is the index of the last line, hence <=; the array's size is checked as well.
    for (int32_t i = 0; i <= p.NbSeqEditeur && size_t(i) < p.SeqEditeur.size(); ++i)
        if (p.SeqEditeur[size_t(i)].Selection != Faux)
            lignes.push_back(i);
    // With no line selected the current one is taken, provided iCourant lies within the same
    // bounds.
    if (lignes.empty() && p.iCourant >= 0 && p.iCourant <= p.NbSeqEditeur &&
        size_t(p.iCourant) < p.SeqEditeur.size())
        lignes.push_back(p.iCourant);
    if (lignes.empty()) {
        ctx_.services.ui.MsgBox("Il n'y a rien à mettre dans le classeur.", platform::vbExclamation,
                                "Classeur");
        return;
    }
    for (int32_t i : lignes) {
        SequenceRec& ligne = p.SeqEditeur[size_t(i)];
        const int16_t modifie = ligne.Modifie;
        NouveauFichierSequence(ctx_, classeur, ligne);
        ligne.Modifie = modifie;
    }
}

void Tiroir::Mettre_Click()
{
    Partage& p = ctx_.partage;
    const std::string classeur = p.sPathTemp();
    SetMousePointer(forms::vbHourglass);
    if (p.sFenetreCourante == "Editeur") {
        MetEditeur(classeur);
    } else {
        // EcrireFenetre gets a copy, so sFenetreCourante keeps its value whatever the call does to
        // its argument.
        std::string fichier = p.sFenetreCourante;
        EcrireFenetre(ctx_, classeur, fichier);
    }
    // Rereading the folder makes the new element appear. The result is not tested, as RemplitListe
    // has already told the user of a failure.
    RemplitListe();
    SetMousePointer(forms::vbDefault);
    SelectionnePremier();
    Liste.SetFocus();
}

void Tiroir::Prendre_Click()
{
    Partage& p = ctx_.partage;
    auto& fs = ctx_.services.fs;
    const std::string classeur = p.sPathTemp();
    // The keys are copied out first, since the list is unloaded before the method ends.
    std::vector<std::string> cles;
    for (int i = 1; i <= Liste.Count(); ++i)
        if (Liste.Item(i).Selected())
            cles.push_back(Liste.Item(i).Key());
    Hide();
    forms::Form* principale = ctx_.env.MdiForm();
    Pointeur(principale, forms::vbHourglass);
    // Must stay ahead of the first OuvrirFichier, as AffNouveauxBlocs has to come after the last
    // one: the pair brackets everything the loop opens.
    PrendInstantanes(p);
    bool repris = true;
    for (const std::string& cle : cles) {
        std::string fichier = cle;
        OuvrirFichier(ctx_, classeur, fichier);
        // Marks the element as taken out. The path uses cle and not fichier, which was handed to
        // OuvrirFichier. A failure here stops the loop, leaving the remaining keys unopened.
        if (platform::Status s =
                fs.SetAttributes(platform::JoinPath(classeur, cle), platform::vbNormal);
            !s) {
            Pointeur(principale, forms::vbDefault);
            ctx_.services.ui.MsgBox(s.error().Text, platform::vbExclamation, "Accès aux fichiers");
            repris = false;
            break;
        }
    }
    Pointeur(principale, forms::vbDefault);
    // After a failure the items opened so far are shown all the same, so that no line waits
    // unseen in its window's array; the binder is not shown again.
    Unload();
    AffNouveauxBlocs(ctx_);
    // After a failure DialogueOK keeps the value it had before.
    if (repris)
        p.DialogueOK = 1;
}

void Tiroir::Supprimer_Click()
{
    auto& ui = ctx_.services.ui;
    const std::string classeur = ctx_.partage.sPathTemp();
    int i = 1;
    // i advances only past an item that stays. Removing item 1 brings the former item 2 to index
    // 1, so stepping on would skip it.
    while (i <= Liste.Count()) {
        forms::ListItem& item = Liste.Item(i);
        if (!item.Selected()) {
            ++i;
            continue;
        }
        if (ui.MsgBox("Supprimer l'élément : \n" + item.Text() + " ?",
                      platform::vbQuestion | platform::vbYesNo, "Supprimer") != platform::vbYes) {
            ++i;
            continue;
        }
        // The file goes first and the row only after success, so a file that could not be deleted
        // stays listed.
        if (platform::Status s = ctx_.services.fs.Remove(platform::JoinPath(classeur, item.Key()));
            !s) {
            ui.MsgBox(s.error().Text, platform::vbExclamation, "Supprimer");
            ++i;
            continue;
        }
        Liste.Remove(i);
    }
    // Liste_GotFocus then sets the buttons again from what is still selected.
    Liste.SetFocus();
}

void Tiroir::Annuler_Click()
{
    ctx_.partage.DialogueOK = 0;
    Unload();
}
