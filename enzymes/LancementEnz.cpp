// The launch: the ticked enzymes on the editor's selected lines, as the restriction map's lists
// and as a table of site counts.
#include "companion/Enzymes.h"
#include "core/Carte.h"
#include "core/FenetreDefilante.h"
#include "core/Tessiva1.h"
#include "enzymes/OptionsEnzyme.h"
#include "files/OutilsCommandes.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "platform/forms/Keys.h"

namespace {

// The header row and its companion hold one fixed-width cell per accepted enzyme, so a cell is
// found by position: the third enzyme's name starts at offset 20 and its key at offset 100.
constexpr const char* TitreTableau = "Tableau des sites";
constexpr size_t CelluleNom = 10;
constexpr size_t CelluleCle = 50;

// Pads on the left, so the text ends at the cell's right edge: "EcoRI" in 10 gets five spaces
// before it. A text already longer than the cell comes back uncut, so the caller must shorten it
// first or the cells after it shift.
std::string CadreGauche(std::string texte, size_t largeur)
{
    if (texte.size() < largeur)
        texte.insert(0, largeur - texte.size(), ' ');
    return texte;
}

std::string Complete(std::string texte, size_t largeur)
{
    if (texte.size() < largeur)
        texte.append(largeur - texte.size(), ' ');
    return texte;
}

// The pointers lead into SeqEditeur itself and hold only while that array isn't resized.
// NbSeqEditeur is the last index, not a count, hence the inclusive bound; the size test stops the
// loop if the array is shorter.
std::vector<const SequenceRec*> LignesChoisies(const Partage& p)
{
    std::vector<const SequenceRec*> lignes;
    for (int32_t i = 0; i <= p.NbSeqEditeur && size_t(i) < p.SeqEditeur.size(); ++i)
        if (p.SeqEditeur[size_t(i)].Selection != 0)
            lignes.push_back(&p.SeqEditeur[size_t(i)]);
    return lignes;
}

// A window holds at most 32768 lines, as its files do.
bool Deborde(int64_t dernier, int64_t ajoutees)
{
    // The first argument is a last index, so the sum is the last index after the addition. With
    // 32767 as the limit, 7 lines added after index 32760 fit and 8 don't.
    return dernier + ajoutees > LimiteLignes;
}

} // namespace

void OptionsEnzyme::Demarrer_Click()
{
    // A threshold being typed is taken as the box loses the focus.
    Demarrer.SetFocus();
    if (Action(0).Value() != 1 && Action(1).Value() != 1) {
        ctx_.services.ui.MsgBox("Sélectionnez au moins une représentation !",
                                platform::vbExclamation, "Action Enzymatique");
        // Leaving before Hide keeps the options window open, so a representation can still be
        // ticked.
        return;
    }
    Hide();
    forms::Form* editeur = ctx_.fenetres.Charge("Editeur");
    if (editeur)
        editeur->Refresh();
    Sablier sablier(ctx_);
    if (Action(0).Value() == 1) {
        std::vector<forms::ListItem*> cochees;
        // List items are numbered from 1, unlike the line arrays, which start at 0.
        for (int i = 1; i <= ListeSites.Count(); ++i)
            if (ListeSites.Item(i).Checked())
                cochees.push_back(&ListeSites.Item(i));
        LanceGraphique(cochees);
    }
    if (Action(1).Value() == 1)
        LanceTableau();

    Partage& p = ctx_.partage;
    // The marks are cleared only after both launches, since each builds its own list of lines from
    // Selection. NbSelEditeur goes down with each mark to stay in step.
    for (int32_t i = 0; i <= p.NbSeqEditeur && size_t(i) < p.SeqEditeur.size(); ++i)
        if (p.SeqEditeur[size_t(i)].Selection != 0) {
            p.SeqEditeur[size_t(i)].Selection = 0;
            --p.NbSelEditeur;
        }
    if (FenetreDocument* doc = ctx_.fenetres.Document(editeur))
        doc->AffForm();
}

// The result window restored when it is loaded, else loaded; the editor restored; both
// placed one above the other.
void OptionsEnzyme::SouligneResultat(const char* nom, bool& ouvert, forms::Form*& fenetre)
{
    // An unset flag, or a load that gives nothing, leads to Montrer. The pointer can still be null
    // on return, so callers test it before going on.
    fenetre = ouvert ? ctx_.fenetres.Charge(nom) : nullptr;
    if (fenetre) {
        if (fenetre->WindowState() == forms::vbMinimized)
            fenetre->SetWindowState(forms::vbNormal);
    } else {
        fenetre = ctx_.fenetres.Montrer(nom);
        if (!fenetre)
            return;
        fenetre->SetWindowState(forms::vbNormal);
    }
    forms::Form* editeur = ctx_.fenetres.Charge("Editeur");
    if (!editeur)
        return;
    if (editeur->WindowState() == forms::vbMinimized)
        editeur->SetWindowState(forms::vbNormal);
    // The placing interface is a separate base of the form, so it takes a dynamic_cast; a window
    // without it, or a null one, is left where it is.
    auto* haut = dynamic_cast<FenetrePlacable*>(editeur);
    auto* bas = dynamic_cast<FenetrePlacable*>(fenetre);
    if (haut && bas)
        SuperposeFenetres(ctx_, *haut, *bas);
}

void OptionsEnzyme::LanceGraphique(const std::vector<forms::ListItem*>& cochees)
{
    Partage& p = ctx_.partage;
    std::vector<const SequenceRec*> lignes = LignesChoisies(p);
    // Both arrays are checked before either grows, so a refusal leaves the map's data as it was.
    if (Deborde(p.NbEnzCarte, int64_t(cochees.size())) ||
        Deborde(p.NbSeqCarte, int64_t(lignes.size()))) {
        ctx_.services.ui.MsgBox("Dépassement de capacité : une fenêtre ne peut contenir plus de " +
                                    vb::CStr(int64_t(LimiteLignes) + 1) + " lignes.",
                                platform::vbExclamation, "Action Enzymatique");
        return;
    }
    // The last index before the additions; this launch's first enzyme will be at e0 + 1.
    const int32_t e0 = p.NbEnzCarte;
    for (const forms::ListItem* item : cochees) {
        SequenceRec e;
        e.Sequence = item->Key();
        e.Titre = item->Text();
        e.Dec = SeuilIdentites;
        // The counter is raised first and the size is one more than it: from 4 it becomes 5, the
        // array gets 6 elements and the new one is element 5.
        p.EnzCarte.resize(size_t(++p.NbEnzCarte) + 1);
        p.EnzCarte[size_t(p.NbEnzCarte)] = std::move(e);
    }
    const int32_t s0 = p.NbSeqCarte;
    for (const SequenceRec* ligne : lignes) {
        p.SeqCarte.resize(size_t(++p.NbSeqCarte) + 1);
        SequenceRec& copie = p.SeqCarte[size_t(p.NbSeqCarte)];
        // Growing SeqCarte doesn't disturb this pointer, which leads into SeqEditeur.
        copie = *ligne;
        copie.Modifie = Vrai;
    }

    forms::Form* carte = nullptr;
    SouligneResultat("GrafEnz", p.GrafEnzOuvert, carte);
    if (!carte)
        return;
    // The map's layout refills its lists and keeps these choices: the first line and the
    // first enzyme of this launch become the current ones.
    if (auto* listes = dynamic_cast<FenetreCarte*>(carte))
        for (auto [liste, position] : {std::pair{&listes->ListeSequences(), s0 + 1},
                                       std::pair{&listes->ListeEnzymes(), e0 + 1}}) {
            // The new elements aren't in the lists yet, so a blank item gives the choice a place.
            // If s0 is 4 and the list shows items 0 to 4, the blank becomes item 5, the first new
            // line. A shorter list fails the test below and keeps its choice.
            liste->AddItem("");
            if (position < liste->ListCount())
                liste->SetListIndex(position);
        }
    forms::Form* editeur = ctx_.fenetres.Charge("Editeur");
    if (FenetreDocument* doc = ctx_.fenetres.Document(editeur)) {
        doc->AffForm();
        editeur->Refresh();
    }
    if (FenetreDocument* doc = ctx_.fenetres.Document(carte))
        doc->AffForm();
}

// Adds one row to SeqActionEnz and BlocActionEnz, which share their indices. The caller must set
// iEnteteEnz beforehand, as it is stored as the row's header, and must grow EnzActionEnz itself.
void OptionsEnzyme::AjouteLigneEnz(const std::string& texte, const std::string& titre, int16_t type)
{
    Partage& p = ctx_.partage;
    ++p.NbSeqActionEnz;
    p.SeqActionEnz.resize(size_t(p.NbSeqActionEnz) + 1);
    p.BlocActionEnz.resize(size_t(p.NbSeqActionEnz) + 1);
    SequenceRec& ligne = p.SeqActionEnz[size_t(p.NbSeqActionEnz)];
    ligne = SequenceRec{};
    ligne.Sequence = texte;
    ligne.Titre = titre;
    ligne.Type = type;
    ligne.Modifie = type != 0 ? Vrai : Faux;
    p.BlocActionEnz[size_t(p.NbSeqActionEnz)] = iEnteteEnz;
}

void OptionsEnzyme::LanceTableau()
{
    Partage& p = ctx_.partage;
    std::vector<const SequenceRec*> lignes = LignesChoisies(p);
    // One more than the chosen lines, for the header row.
    if (Deborde(p.NbSeqActionEnz, int64_t(lignes.size()) + 1)) {
        ctx_.services.ui.MsgBox("Dépassement de capacité : une fenêtre ne peut contenir plus de " +
                                    vb::CStr(int64_t(LimiteLignes) + 1) + " lignes.",
                                platform::vbExclamation, "Action Enzymatique");
        return;
    }

    // The header pass: keys a cell of 50 can't hold are refused and unticked, long names cut.
    std::string entete, compagnon, noms;
    std::vector<const forms::ListItem*> acceptees;
    for (int i = 1; i <= ListeSites.Count(); ++i) {
        forms::ListItem& item = ListeSites.Item(i);
        if (!item.Checked())
            continue;
        // A key of exactly 50 characters still fits.
        if (item.Key().size() > CelluleCle) {
            ctx_.services.ui.MsgBox("L'enzyme '" + item.Text() +
                                        "' est inutilisable pour le tableau des sites "
                                        "enzymatiques car sa description dépasse 50 caractères.",
                                    platform::vbExclamation, TitreTableau);
            item.SetChecked(false);
            continue;
        }
        std::string nom = item.Text();
        if (nom.size() > CelluleNom) {
            ctx_.services.ui.MsgBox("Le nom de l'enzyme '" + nom +
                                        "' sera tronqué à 10 caractères.",
                                    platform::vbExclamation, TitreTableau);
            nom = nom.substr(0, CelluleNom);
        }
        entete += CadreGauche(nom, CelluleNom);
        noms += nom + ", ";
        compagnon += Complete(item.Key(), CelluleCle);
        acceptees.push_back(&item);
    }
    // Called after the loop, once refused enzymes have been unticked.
    MajBoutonsEnz();
    // No row has been added so far, so leaving here keeps the table unchanged.
    if (acceptees.empty()) {
        ctx_.services.ui.MsgBox("Aucune enzyme n'est utilisable pour le tableau des sites.",
                                platform::vbExclamation, TitreTableau);
        return;
    }

    const int32_t o = p.NbSeqActionEnz;
    // Set before the first row is added, so the header row refers to itself and the rows after it
    // refer to the header. The capacity check above keeps the value within 16 bits.
    iEnteteEnz = int16_t(o + 1);
    AjouteLigneEnz(entete, "Enzymes (" + vb::CStr(SeuilIdentites) + "%)", TypeTexte);
    p.SeqActionEnz[size_t(p.NbSeqActionEnz)].Commentaire = "Enzymes utilisées pour ce traitement.";
    SequenceRec enTete;
    enTete.Titre = "Séquence des sites :";
    enTete.Sequence = compagnon;
    enTete.Dec = SeuilIdentites;
    // EnzActionEnz runs parallel to the rows: at the header's index it holds the enzymes' keys and
    // the threshold, at the others a copy of the editor line counted.
    p.EnzActionEnz.resize(size_t(p.NbSeqActionEnz) + 1);
    p.EnzActionEnz[size_t(p.NbSeqActionEnz)] = enTete;

    std::string marques;
    for (const SequenceRec* ligne : lignes) {
        std::string rangee;
        rangee.reserve(acceptees.size() * CelluleNom);
        for (const forms::ListItem* item : acceptees) {
            // Refilled for each enzyme, at the sequence's length, so that no marks remain from the
            // one before. The table keeps only the count.
            marques.assign(ligne->Sequence.size(), '.');
            int32_t sites =
                companion::Enzyme(ligne->Sequence, marques, item->Key(), SeuilIdentites);
            rangee += CadreDroite(double(sites));
        }
        AjouteLigneEnz(rangee, ligne->Titre, TypeSitesEnz);
        p.SeqActionEnz[size_t(p.NbSeqActionEnz)].Commentaire =
            "Sites de coupure par " + noms + "de " + ligne->Titre + " : " + ligne->Commentaire;
        p.EnzActionEnz.resize(size_t(p.NbSeqActionEnz) + 1);
        p.EnzActionEnz[size_t(p.NbSeqActionEnz)] = *ligne;
    }

    forms::Form* table = nullptr;
    SouligneResultat("ActionEnz", p.ActionEnzOuvert, table);
    if (!table)
        return;
    // The last argument is the number of rows added: three chosen lines give 4 with the header.
    if (auto* defilante = dynamic_cast<FenetreDefilante*>(table))
        AjusteAscVer(ctx_, *defilante, p.NbSeqActionEnz, p.LignesActionEnz, p.NbSeqActionEnz - o);
    forms::Form* editeur = ctx_.fenetres.Charge("Editeur");
    if (FenetreDocument* doc = ctx_.fenetres.Document(editeur)) {
        doc->AffForm();
        editeur->Refresh();
    }
    if (FenetreDocument* doc = ctx_.fenetres.Document(table))
        doc->AffForm();
}
