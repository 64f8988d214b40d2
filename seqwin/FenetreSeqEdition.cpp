// The sequence window's Edition menu: its enabling, the two clipboards, select and deselect
// all, and the search in the pointed line.
#include <algorithm>

#include "core/Tessiva1.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "seqwin/FenetreSeq.h"
#include "seqwin/Recher.h"

namespace {

// A fragment of a sequence window on the clipboard: code 8, then the line's type.
constexpr char MarqueFragment = 8;

// Str puts a space before a number that is not negative, so a one-digit type gives exactly three
// characters, the length that Source and AccepteCollage compare.
std::string Prefixe(int16_t type)
{
    return std::string(1, MarqueFragment) + vb::Str(int64_t(type));
}

std::string Source(const std::string& texte)
{
    const std::string debut = vb::Left(texte, 3);
    if (debut == Prefixe(TypeTexte))
        return "le texte";
    if (debut == Prefixe(TypeADN))
        return "la séquence d'ADN";
    if (debut == Prefixe(TypeARN))
        return "la séquence d'ARN";
    if (debut == Prefixe(TypeProt))
        return "la séquence PEPTIDIQUE";
    return "le contenu";
}

std::string Cible(int16_t type)
{
    switch (type) {
    case TypeADN:
        return "cette séquence d'ADN";
    case TypeARN:
        return "cette séquence d'ARN";
    case TypeProt:
        return "cette séquence PEPTIDIQUE";
    default:
        return "ce texte";
    }
}

// The order has to match the etats array in MnuEdition_Click, which pairs names and states by
// index.
const char* const ItemsEdition[] = {"MnuCouper",     "MnuCopier",   "MnuColler",     "MnuEffacer",
                                    "MnuSelectTout", "MnuDeSelect", "MnuRechercher", "MnuMinus",
                                    "MnuMajus",      "MnuInverser", "MnuTrier"};

} // namespace

std::string TexteSurUneLigne(const std::string& texte)
{
    std::string s;
    s.reserve(texte.size());
    for (size_t i = 0; i < texte.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(texte[i]);
        // The CR of a CR LF pair is dropped so that a line break gives one blank, not two: "AC",
        // CR, LF, "GT" becomes "AC GT".
        if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n')
            continue;
        s += CaractereImprimable(c) ? char(c) : ' ';
    }
    return s;
}

std::string MessageDepassement()
{
    return "Dépassement de capacité : une fenêtre ne peut contenir plus de " +
           vb::CStr(int64_t(LimiteLignes) + 1) + " lignes.";
}

std::string FenetreSeq::CibleCollage(const SequenceRec& l) const
{
    return Cible(l.Type);
}

std::string FenetreSeq::QuestionEffacerLignes() const
{
    return "Effacer les séquences sélectionnées dans \"" + Caption() + "\" ?";
}

// --- enabling ---

EtatEdition FenetreSeq::PolitiqueEdition()
{
    EtatEdition e;
    const bool protege = Protege();
    if (ModeSaisie == 0) {
        const bool lignes = t.NbSel != 0;
        e.Couper = e.Copier = e.Effacer = lignes;
        // -1 means that no lines are copied, because NbLignesCopiees is the last index of the
        // copies, not their count.
        e.Coller = p.NbLignesCopiees != -1;
        e.SelectTout = e.DeSelect = true;
        e.Inverser = !protege;
        e.Trier = t.NbSeq >= 1;
    } else if (ModeSaisie == 1 && !Vide()) {
        const bool sel = SelectionVisible();
        e.Couper = e.Effacer = e.Minus = e.Majus = sel && !protege;
        e.Copier = sel;
        e.Coller = !protege && ctx.services.clipboard.HasText() &&
                   !ctx.services.clipboard.GetText().empty();
        e.SelectTout = e.DeSelect = e.Rechercher = true;
    }
    return e;
}

void FenetreSeq::MnuEdition_Click()
{
    const EtatEdition e = PolitiqueEdition();
    const bool etats[] = {e.Couper,     e.Copier, e.Coller, e.Effacer,  e.SelectTout, e.DeSelect,
                          e.Rechercher, e.Minus,  e.Majus,  e.Inverser, e.Trier};
    for (size_t i = 0; i < std::size(ItemsEdition); ++i)
        if (forms::Menu* m = FindMenu(ItemsEdition[i]))
            m->SetEnabled(etats[i]);
}

// --- text edits ---

std::string FenetreSeq::TexteSelectionne()
{
    // b itself is excluded: anchor 2 and cursor 4 take two characters, at positions 2 and 3.
    int32_t a = std::min(ColAncre, ColCurseur), b = std::max(ColAncre, ColCurseur);
    return vb::Mid(Pointee().Sequence, a, b - a);
}

// Common end of cut, paste and delete, to be run before the cursor is placed: AjusteDecalages may
// change the line's shift and the scroll range, which PlaceApresEffacement and PlaceApresCollage
// then read.
void FenetreSeq::FinitEditionTexte()
{
    SequenceRec& l = Pointee();
    if (MarqueModifications())
        l.Modifie = Vrai;
    AffLigne(RangPointe);
    if (NomLigne.Exists(RangPointe) && PointeeAEcran())
        NomLigne(RangPointe).SetForeColor(p.CouleurModifie[l.Modifie != Faux ? 0 : 1]);
    AjusteDecalages();
}

void FenetreSeq::PlaceApresEffacement()
{
    int32_t dec = Pointee().Dec;
    int32_t x = ColCurseur - PremiereCol + dec;
    // Removing text leaves the cursor at the start of what went, so just the left edge needs a
    // test; beyond it the bar moves and the screen column follows from there.
    if (x >= 0)
        ColEcran = x;
    else
        PosAscHor(ColCurseur + dec);
    AffCurseur();
}

void FenetreSeq::PlaceApresCollage()
{
    int32_t dec = Pointee().Dec;
    int32_t x = ColCurseur - PremiereCol + dec;
    // After a paste just the right edge is tested: column 72 in 60 columns moves the first column
    // on by 12 and leaves the cursor at the edge.
    if (x <= NbColonnes)
        ColEcran = x;
    else
        PosAscHor(ColCurseur + dec - NbColonnes);
    AffCurseur();
}

bool FenetreSeq::PlacePour(int32_t ajoutees, const std::string& titre)
{
    // Both sides are last indices, so reaching LimiteLignes exactly is allowed; the sum is made in
    // 64 bits and cannot overflow.
    if (int64_t(t.NbSeq) + ajoutees <= LimiteLignes)
        return true;
    ctx.services.ui.MsgBox(MessageDepassement(), platform::vbExclamation, titre);
    return false;
}

// --- copy and cut ---

void FenetreSeq::MnuCopier_Click()
{
    if (ModeSaisie == 1)
        CopieTexte(false);
    else if (ModeSaisie == 0)
        CopieLignes(false);
}

void FenetreSeq::MnuCouper_Click()
{
    if (ModeSaisie == 1)
        CopieTexte(true);
    else if (ModeSaisie == 0)
        CopieLignes(true);
}

void FenetreSeq::CopieTexte(bool couper)
{
    if (Vide())
        return;
    if (couper)
        PrepareUndo(true);
    platform::Clipboard& presse = ctx.services.clipboard;
    presse.Clear();
    if (ColAncre != ColCurseur)
        presse.SetText(Prefixe(Pointee().Type) + TexteSelectionne());
    if (couper) {
        EffaceSelection();
        FinitEditionTexte();
    }
    // A text copy empties the line clipboard, just as CopieLignes clears the text one, so that a
    // paste in either mode does not bring back an older copy of the other kind.
    p.NbLignesCopiees = -1;
    p.LignesCopiees.assign(1, SequenceRec{});
    if (couper)
        PlaceApresEffacement();
}

// The lines ticked are counted here, not taken from the selection count, so that the line
// clipboard holds exactly them.
void FenetreSeq::CopieLignes(bool couper)
{
    std::vector<SequenceRec> copies;
    for (int32_t i = 0; i <= t.NbSeq; ++i)
        if (LigneDe(i).Selection != Faux)
            copies.push_back(LigneDe(i));
    if (copies.empty())
        return;
    // Asked before either clipboard changes, so a refusal leaves both as they were.
    if (couper && !ConfirmeCoupeLignes())
        return;
    for (SequenceRec& copie : copies)
        PrepareCopieLigne(copie);
    // Read before the vector is moved from; afterwards its size could not be relied on.
    p.NbLignesCopiees = int32_t(copies.size()) - 1;
    p.LignesCopiees = std::move(copies);
    t.NbSel = p.NbLignesCopiees + 1;
    if (couper) {
        int32_t gardees = RetireLignesSelectionnees(nullptr);
        // Has to come before ApresRetraitLignes, which may unload the window.
        ctx.services.clipboard.Clear();
        ApresRetraitLignes(gardees);
        return;
    }
    AffNbSel();
    ctx.services.clipboard.Clear();
}

// Keeps the unticked lines in order, every one unticked; returns how many remain. In a grouped
// window a kept header is its block's header at its new place, and when a header goes the
// next kept line of its block takes its place.
int32_t FenetreSeq::RetireLignesSelectionnees(std::vector<SequenceRec>* copies)
{
    std::vector<SequenceRec> gardees, compagnons;
    std::vector<int16_t> blocs;
    int16_t entete = 0;
    bool enteteRetire = false;
    for (int32_t i = 0; i <= t.NbSeq; ++i) {
        SequenceRec& l = LigneDe(i);
        // A header is a line whose Bloc entry is its own index.
        const bool estEntete = t.Bloc && size_t(i) < t.Bloc->size() && (*t.Bloc)[size_t(i)] == i;
        if (l.Selection != Faux) {
            if (copies)
                copies->push_back(l);
            if (estEntete)
                enteteRetire = true;
            continue;
        }
        const auto k = int16_t(gardees.size());
        if (estEntete || enteteRetire) {
            entete = k;
            enteteRetire = false;
        }
        blocs.push_back(entete);
        gardees.push_back(l);
        // One companion is added per kept line, blank where the list was too short, so that both
        // lists keep the same indices.
        if (t.Compagnon)
            compagnons.push_back(size_t(i) < t.Compagnon->size() ? (*t.Compagnon)[size_t(i)]
                                                                 : SequenceRec{});
    }
    for (SequenceRec& l : gardees)
        l.Selection = Faux;
    t.NbSel = 0;
    t.NbSeq = int32_t(gardees.size()) - 1;
    if (gardees.empty()) {
        // One blank record stays although NbSeq is already -1: AjusteDecalages, for one, reads
        // record 0 even without lines. The value returned is still 0.
        gardees.resize(1);
        blocs.assign(1, 0);
    }
    t.Seq = std::move(gardees);
    if (t.Bloc)
        *t.Bloc = std::move(blocs);
    // Kept as they were when no line is left: nothing reads them while the window is empty.
    if (t.Compagnon && t.NbSeq >= 0)
        *t.Compagnon = std::move(compagnons);
    return t.NbSeq + 1;
}

// No line left: the window goes, with nothing to ask.
void FenetreSeq::ApresRetraitLignes(int32_t gardees)
{
    if (gardees == 0) {
        Unload();
        return;
    }
    // The pointed line may have lain beyond the new end. It is moved to the last line before
    // AffForm, which computes the rows and the view from it.
    if (LignePointee > t.NbSeq) {
        LignePointee = t.NbSeq;
        RangPointe = LignePointee - PremiereLigne;
    }
    AffForm();
}

// --- paste ---

void FenetreSeq::MnuColler_Click()
{
    if (ModeSaisie == 1)
        CollerTexte();
    else if (ModeSaisie == 0)
        CollerLignes();
}

bool FenetreSeq::AccepteCollage(const std::string& texte, const SequenceRec& l,
                                std::string& insere) const
{
    const bool fragment = !texte.empty() && texte[0] == MarqueFragment;
    // Unmarked text goes into text lines as it is. Otherwise the mark and the type must be those
    // of the line, so a DNA fragment is refused by a protein line and by a text line. insere is
    // written just when the answer is true.
    if (l.Type == TypeTexte && !fragment) {
        insere = texte;
        return true;
    }
    if (vb::Left(texte, 3) != Prefixe(l.Type))
        return false;
    insere = vb::Mid(texte, 4);
    return true;
}

void FenetreSeq::CollerTexte()
{
    if (Vide())
        return;
    // The fragment mark is kept: it is what the paste reads first.
    const std::string brut = ctx.services.clipboard.GetText();
    if (brut.empty())
        return;
    // The mark is set aside while the rest is put on one line, since TexteSurUneLigne blanks what
    // is not printable. brut is known not to be empty here, so its first character can be read.
    const std::string texte = brut[0] == MarqueFragment
                                  ? MarqueFragment + TexteSurUneLigne(brut.substr(1))
                                  : TexteSurUneLigne(brut);
    std::string insere;
    if (!AccepteCollage(texte, Pointee(), insere)) {
        ctx.services.ui.MsgBox("Impossible de coller " + Source(texte) + " du Presse-Papier dans " +
                                   CibleCollage(Pointee()) + " !",
                               platform::vbExclamation | platform::vbOKOnly, "Coller");
        return;
    }
    // Comes after the type check, so a refused paste prepares no undo, and before the selection
    // goes.
    PrepareUndo(true);
    EffaceSelection();
    SequenceRec& l = Pointee();
    size_t a = std::min(size_t(std::max(ColCurseur, 1) - 1), l.Sequence.size());
    l.Sequence.insert(a, insere);
    FinitEditionTexte();
    // Just after the inserted text: 3 characters put in at index 2 fill positions 3 to 5 and leave
    // the cursor at 6.
    ColCurseur = int32_t(a + 1 + insere.size());
    ColAncre = ColCurseur;
    PlaceApresCollage();
}

// After the pointed row's line, or at the top of an empty window; the pasted lines unticked.
void FenetreSeq::CollerLignes()
{
    if (p.NbLignesCopiees < 0)
        return;
    const int32_t nombre = p.NbLignesCopiees + 1;
    if (!PlacePour(nombre, "Coller"))
        return;
    // -1 makes the insertion below start at index 0; otherwise the clamp keeps the place within
    // the existing lines.
    const int32_t apres = Vide() ? -1 : std::clamp(PremiereLigne + RangPointe, 0, t.NbSeq);
    std::vector<SequenceRec> collees(p.LignesCopiees.begin(), p.LignesCopiees.begin() + nombre);
    for (SequenceRec& l : collees)
        l.Selection = Faux;
    // Drops any record past NbSeq, such as the blank one an emptied window keeps, which would
    // otherwise end up after the pasted lines.
    t.Seq.resize(size_t(t.NbSeq + 1));
    t.Seq.insert(t.Seq.begin() + (apres + 1), collees.begin(), collees.end());
    t.NbSeq += nombre;
    AffForm();
}

// --- delete ---

void FenetreSeq::MnuEffacer_Click()
{
    if (ModeSaisie == 1)
        EffacerTexte();
    else if (ModeSaisie == 0)
        EffacerLignes();
}

void FenetreSeq::EffacerTexte()
{
    if (Vide())
        return;
    PrepareUndo(true);
    SequenceRec& l = Pointee();
    if (ColAncre == ColCurseur) {
        size_t n = TroisColonnes(l) ? 3 : 1;
        size_t a = size_t(std::max(ColCurseur, 1) - 1);
        // Without a selection the character at the cursor goes, or three on a three-column line.
        // If fewer remain nothing is deleted: length 5, cursor 4 gives 3 + 3 > 5.
        if (a + n > l.Sequence.size())
            return;
        l.Sequence.erase(a, n);
    } else {
        EffaceSelection();
    }
    FinitEditionTexte();
    PlaceApresEffacement();
}

void FenetreSeq::EffacerLignes()
{
    if (Vide())
        return;
    int16_t non = Faux, oui = Vrai;
    // The bullet is hidden during the question and restored on refusal; after a deletion AffForm
    // draws it again if lines are left.
    CursSeqVisible(non);
    int reponse = ctx.services.ui.MsgBox(QuestionEffacerLignes(),
                                         platform::vbQuestion | platform::vbOKCancel, "Effacer");
    if (reponse != platform::vbOK) {
        CursSeqVisible(oui);
        return;
    }
    ApresRetraitLignes(RetireLignesSelectionnees(nullptr));
}

// --- select and deselect all ---

void FenetreSeq::RafraichitSelections()
{
    for (int r = 0; r <= t.Lignes; ++r)
        AffNomLigne(r);
    AffCurseur();
    AffNbSel();
}

void FenetreSeq::MnuSelectTout_Click()
{
    if (ModeSaisie == 1 && !Vide()) {
        ColAncre = 1;
        ColCurseur = int32_t(Pointee().Sequence.size()) + 1;
        // Has to be set before MontreCurseur, which decides from ColEcran whether the end of the
        // line is out of view.
        ColEcran = ColCurseur - PremiereCol + Pointee().Dec;
        MontreCurseur();
        AffCurseur();
    } else if (ModeSaisie == 0 && !Vide()) {
        for (int32_t i = 0; i <= t.NbSeq; ++i)
            LigneDe(i).Selection = Vrai;
        t.NbSel = t.NbSeq + 1;
        RafraichitSelections();
    }
}

void FenetreSeq::MnuDeSelect_Click()
{
    if (ModeSaisie == 1) {
        ColAncre = ColCurseur;
    } else if (ModeSaisie == 0 && !Vide()) {
        for (int32_t i = 0; i <= t.NbSeq; ++i)
            LigneDe(i).Selection = Faux;
        t.NbSel = 0;
        RafraichitSelections();
    }
    AffCurseur();
}

// --- search ---

int64_t FenetreSeq::Trouve(const SequenceRec& l, const std::string& texte, int64_t depuis) const
{
    // Positions count from 1 and 0 means not found, which is what TrouveEtSelectionne tests.
    return vb::InStrNoCase(l.Sequence, texte, depuis);
}

void FenetreSeq::MnuRechercher_Click()
{
    if (ModeSaisie != 1 || Vide())
        return;
    auto* dialogue = dynamic_cast<Recher*>(ctx.fenetres.Charger("Recher"));
    if (!dialogue)
        return;
    if (ColAncre != ColCurseur)
        dialogue->Texte.SetText(TexteSelectionne());
    PrepareRecherche(*dialogue);
    // Cleared first, so that a dialog closed without setting it counts as cancelled. The pointer
    // is used afterwards just if the same dialog is still loaded.
    p.DialogueOK = 0;
    dialogue->Show(forms::vbModal, this);
    if (p.DialogueOK == 0 || ctx.fenetres.Charge("Recher") != dialogue) {
        ctx.fenetres.Decharger("Recher");
        return;
    }
    TexteCherche = dialogue->Texte.Text();
    dialogue->Unload();
    if (TexteCherche.empty() || TrouveEtSelectionne(1, false))
        return;
    ctx.services.ui.MsgBox(MessageIntrouvable(), platform::vbInformation, "Rechercher");
    FocTxt.SetFocus();
    // A search without result is forgotten, so F3 does not repeat it.
    TexteCherche.clear();
}

// F3 goes on from the character after the selection's start and wraps once.
void FenetreSeq::ChercheSuivant()
{
    int64_t longueur = int64_t(Pointee().Sequence.size());
    // From a selection starting on the last character, the next start would lie past the end, so
    // the search begins again at 1.
    TrouveEtSelectionne(ColAncre == longueur ? 1 : ColAncre + 1, true);
}

// The occurrence is selected with the cursor at its end, as if the user had dragged over it,
// so that Right then moves one column and Shift+Right extends by one; it comes into view by
// its start when it lies left of the view, else by its end when it passes the right edge.
bool FenetreSeq::TrouveEtSelectionne(int64_t depuis, bool reprise)
{
    const SequenceRec& l = Pointee();
    int64_t c = Trouve(l, TexteCherche, depuis);
    if (c == 0 && reprise)
        c = Trouve(l, TexteCherche, 1);
    if (c == 0)
        return false;
    ColAncre = int32_t(c);
    // The cursor goes just after the match: found at 5 with width 3, it stands at 8 and the
    // selection covers 5 to 7. A first search and a repeat measure the width with different
    // functions.
    ColCurseur =
        int32_t(c + (reprise ? LargeurRepetee(TexteCherche) : LargeurTrouvee(TexteCherche)));
    // With 60 columns, PremiereCol 1 and no shift, a match from 70 to 73 puts the cursor at column
    // 73; the bar then goes to 14, which leaves the cursor at column 60.
    ColEcran = ColCurseur - PremiereCol + l.Dec;
    if (ColAncre - PremiereCol + l.Dec < 0)
        PosAscHor(ColAncre + l.Dec);
    else if (ColEcran > NbColonnes)
        PosAscHor(ColCurseur + l.Dec - NbColonnes);
    ApresTrouve();
    AffCurseur();
    return true;
}
