// The grouped sequence window: blocks of a header and its result lines.
#include "seqwin/FenetreTraitement.h"

#include <algorithm>
#include <stdexcept>

#include "core/Tessiva1.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"

namespace {

TableauFenetre AvecCurseur(const TableauFenetre& t, double& hautCurseur)
{
    if (!t.Bloc)
        throw std::logic_error("Une fenêtre de traitements demande un tableau d'en-têtes");
    return {t.Seq,     t.NbSeq,  t.NbSel,     t.Lignes, t.Hauteur,
            t.Largeur, t.Ouvert, hautCurseur, t.Bloc,   t.Compagnon};
}

} // namespace

FenetreTraitement::FenetreTraitement(Contexte& contexte, const std::string& nom,
                                     const std::string& legende, const std::string& tag,
                                     TableauFenetre tableau, const VarianteMenus& menus)
    : FenetreSeq(contexte, nom, AvecCurseur(tableau, HautCurseur), menus)
{
    Tag = tag;
    SetCaption(legende);
    if (forms::Menu* proteger = FindMenu("MnuProteger"))
        proteger->Click = [this] { MnuProteger_Click(); };
}

FenetreTraitement::~FenetreTraitement() = default;

bool FenetreTraitement::EstEntete(int32_t i) const
{
    return i >= 0 && i <= t.NbSeq && size_t(i) < t.Bloc->size() && (*t.Bloc)[size_t(i)] == i;
}

void FenetreTraitement::MnuProteger_Click()
{
    forms::Menu& item = Item("MnuProteger");
    item.SetChecked(!item.Checked());
}

void FenetreTraitement::RetireSelectionnees(std::vector<SequenceRec>* copies)
{
    ApresRetraitLignes(RetireLignesSelectionnees(copies));
}

// --- selection and moves ---

int32_t FenetreTraitement::PasDecalage(const SequenceRec& l) const
{
    return TroisColonnes(l) ? 3 : 1;
}

// Every line of the block takes the box's state; only the lines that change move the count,
// so that it stays the number of selected lines.
void FenetreTraitement::AppliqueSelection(int rang, bool selection)
{
    const int32_t cliquee = PremiereLigne + rang;
    if (cliquee < 0 || cliquee > t.NbSeq || size_t(cliquee) >= t.Bloc->size())
        return;
    const int16_t bloc = (*t.Bloc)[size_t(cliquee)];
    const int16_t etat = selection ? Vrai : Faux;
    for (int32_t i = 0; i <= t.NbSeq && size_t(i) < t.Bloc->size(); ++i) {
        if ((*t.Bloc)[size_t(i)] != bloc)
            continue;
        SequenceRec& l = LigneDe(i);
        if (l.Selection != etat)
            t.NbSel += selection ? 1 : -1;
        l.Selection = etat;
    }
    AffNbSel();
    {
        SansEvenements sans(*this);
        for (int r = 0; r <= t.Lignes; ++r) {
            const int32_t i = PremiereLigne + r;
            if (i > t.NbSeq || size_t(i) >= t.Bloc->size() || (*t.Bloc)[size_t(i)] != bloc ||
                !NomLigne.Exists(r))
                continue;
            NomLigne(r).SetBackColor(p.CouleurSelection[selection ? 0 : 1]);
            ChoiLigne(r).SetValue(EnZeroUn(etat));
        }
    }
    MajFleches(Occasion::Selection);
}

// A header never moves; a redraw of the rows leaves the arrows as they are.
void FenetreTraitement::MajFleches(Occasion quand)
{
    if (quand == Occasion::Rangees || Vide())
        return;
    const bool actives = !EstEntete(LignePointee) && t.NbSeq >= 1 && Pointee().Selection != Faux;
    Monte.SetEnabled(actives);
    Descend.SetEnabled(actives);
}

// A line never leaves its block: neither it nor its neighbour may be a header.
bool FenetreTraitement::DeplacementPermis(int sens) const
{
    const int32_t autre = LignePointee + sens;
    if (autre < 0 || autre > t.NbSeq)
        return false;
    return !EstEntete(LignePointee) && !EstEntete(autre);
}

// --- text ---

// Backspace and Delete remove one character of a header; nothing else is typed here.
void FenetreTraitement::SaisieTouche(int& key)
{
    if (Protege() || Vide() || !EstEntete(LignePointee))
        return;
    if (key != forms::vbKeyBack && key != forms::vbKeyDelete)
        return;
    SequenceRec& l = Pointee();
    const int32_t longueur = int32_t(l.Sequence.size());
    if (key == forms::vbKeyBack) {
        const int32_t c = std::min(ColCurseur, longueur + 1) - 1;
        if (c < 1)
            return;
        l.Sequence.erase(size_t(c - 1), 1);
        ColCurseur = c;
    } else {
        if (ColCurseur < 1 || ColCurseur > longueur)
            return;
        l.Sequence.erase(size_t(ColCurseur - 1), 1);
    }
    AffLigne(RangPointe);
    AjusteDecalages();
    CurseurDroite(ColCurseur - PremiereCol + l.Dec);
    ColAncre = ColCurseur;
    AffCurseur();
}

EtatEdition FenetreTraitement::PolitiqueEdition()
{
    EtatEdition e;
    if (ModeSaisie == 0) {
        e.Couper = e.Copier = e.Effacer = t.NbSel != 0;
        e.SelectTout = e.DeSelect = true;
    } else if (ModeSaisie == 1 && !Vide()) {
        const bool sel = SelectionVisible();
        const bool entete = EstEntete(LignePointee);
        e.Couper = e.Effacer = sel && entete;
        e.Copier = sel;
        e.Coller =
            entete && ctx.services.clipboard.HasText() && !ctx.services.clipboard.GetText().empty();
        e.SelectTout = e.DeSelect = e.Rechercher = true;
    }
    return e;
}

std::string FenetreTraitement::QuestionEffacerLignes() const
{
    return "Effacer les traitements sélectionnés dans \"" + Caption() + "\" ?";
}

std::string FenetreTraitement::QuestionCouperLignes() const
{
    return "Couper les traitements sélectionnés ?\n\nAttention, vous pourrez seulement les "
           "coller dans la fenêtre \"Affichage des séquences\" !";
}

bool FenetreTraitement::ConfirmeCoupeLignes()
{
    int16_t non = Faux, oui = Vrai;
    CursSeqVisible(non);
    const int reponse = ctx.services.ui.MsgBox(
        QuestionCouperLignes(), platform::vbQuestion | platform::vbOKCancel, "Couper");
    if (reponse == platform::vbOK)
        return true;
    CursSeqVisible(oui);
    return false;
}

// --- life cycle ---

// The position box sits left of the ruler's ticks, as the numbers do. Nothing is ticked at
// load, so the arrows start disabled; the redraws of the rows leave them as they are.
void FenetreTraitement::PrepareChargement()
{
    DebAffich.SetLeft(Grad.Left() - LargeurCar);
    Monte.SetEnabled(false);
    Descend.SetEnabled(false);
}

// The editor's ruler when the editor is open, else step 1.
std::optional<bool> FenetreTraitement::RegleAuChargement() const
{
    if (!p.EditeurOuvert)
        return false;
    forms::Form* editeur = ctx.fenetres.Charge("Editeur");
    forms::Menu* regle = editeur ? editeur->FindMenu("MnuRegle") : nullptr;
    return regle && regle->Checked();
}

void FenetreTraitement::ApresAffRegle(platform::Color couleur)
{
    DebAffich.SetForeColor(couleur);
}

// The position box shows the first displayed column before it in the unit of the new ruler.
void FenetreTraitement::AvantBasculeRegle()
{
    const int64_t avant = int64_t(PremiereCol) - 1;
    DebAffich.SetText(vb::Str(RegleTriplets == 1 ? avant : vb::IntDiv(avant, 3)));
}
