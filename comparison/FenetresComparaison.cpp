/*
 * Gives the comparison window and the alignment window their behaviour over the arrays that
 * TableauDe picks for their kind. To draw a row, TexteLigne passes the lines, the first visible
 * column and the column count to the row functions of Rangees; a search passes the same lines to
 * those of Chercher. The shared base class holds the editing, copying and repainting, and asks the
 * derived classes through virtual methods where the reference stands and what a mark covers. Rows
 * count from the top of the window, while line numbers are array indexes: PremiereLigne + rang
 * goes from one to the other.
 */
#include "comparison/FenetresComparaison.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "comparison/Chercher.h"
#include "core/Tessiva1.h"
#include "platform/Drawing.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "seqwin/Recher.h"

namespace {

// A shift beyond this would only push a line out of sight.
constexpr int64_t DecalageMax = 1000000;

} // namespace

FenetreComparaison::FenetreComparaison(Contexte& ctx, const std::string& tag, TagFenetre genre,
                                       const std::string& legende)
    : FenetreTraitement(ctx, tag, legende, tag, TableauDe(ctx.partage, genre), PresetMenus(tag))
{
}

void FenetreComparaison::CouleurLigne(int rang)
{
    Ligne(rang).SetForeColor(RangEstEntete(rang) ? platform::vbHighlight : platform::vbWindowText);
}

int32_t FenetreComparaison::BlocDe(int32_t i) const
{
    // Bloc is tested against its own size, not against NbSeq, so a header array shorter than the
    // lines gives -1 instead of a read past its end.
    if (i < 0 || size_t(i) >= t.Bloc->size())
        return -1;
    return (*t.Bloc)[size_t(i)];
}

const SequenceRec* FenetreComparaison::LigneSi(int32_t i) const
{
    // NbSeq is the last index, not a count, so i == NbSeq is accepted; the size test covers an
    // array shorter than NbSeq says.
    if (i < 0 || i > t.NbSeq || size_t(i) >= t.Seq.size())
        return nullptr;
    return &t.Seq[size_t(i)];
}

void FenetreComparaison::RepeintDepuis(int depuis)
{
    // Lignes is the index of the last row, hence the <=. A negative start is raised to 0, and a
    // start past the last row paints nothing.
    for (int r = std::max(depuis, 0); r <= t.Lignes; ++r)
        AffLigne(r);
}

EtatEdition FenetreComparaison::PolitiqueEdition()
{
    EtatEdition e;
    // Mode 0 acts on whole lines and needs a selected one to delete; mode 1 acts on the text of
    // the pointed line. In another mode, or in mode 1 with no line, the state goes back as
    // EtatEdition initialises it.
    if (ModeSaisie == 0) {
        e.Effacer = t.NbSel != 0;
        e.SelectTout = e.DeSelect = true;
    } else if (ModeSaisie == 1 && !Vide()) {
        const bool entete = EstEntete(LignePointee);
        e.Couper = e.Copier = e.Effacer = entete && SelectionVisible();
        e.Coller =
            entete && ctx.services.clipboard.HasText() && !ctx.services.clipboard.GetText().empty();
        e.SelectTout = e.DeSelect = e.Rechercher = true;
    }
    return e;
}

// The fragment carries its line's type, as every sequence window's does; the line clipboard
// is emptied so that a later line paste cannot bring back older lines.
void FenetreComparaison::CopieFragment(bool couper)
{
    platform::Clipboard& presse = ctx.services.clipboard;
    // Cleared before the empty-window test, so copying with no line, or with nothing selected,
    // still leaves the clipboard empty.
    presse.Clear();
    if (Vide())
        return;
    SequenceRec& l = Pointee();
    // The fragment is character 8, the type as vb::Str writes it, then the selected text; equal
    // anchor and cursor columns mean that nothing is selected.
    if (ColAncre != ColCurseur)
        presse.SetText(std::string(1, char(8)) + vb::Str(int64_t(l.Type)) + TexteSelectionne());
    p.NbLignesCopiees = -1;
    p.LignesCopiees.assign(1, SequenceRec{});
    if (!couper)
        return;
    EffaceSelection();
    AffLigne(RangPointe);
    AjusteDecalages();
    // Screen column of the cursor once the text is cut: cursor 12, first column 10 and shift 3
    // give 5. A negative result means that the cursor lies left of the view, which then has to be
    // moved to it. l is a reference, so its shift is read after AjusteDecalages has run.
    const int32_t c = ColCurseur - PremiereCol + l.Dec;
    if (c < 0)
        PosAscHor(ColCurseur + l.Dec);
    else
        ColEcran = c;
    AffCurseur();
}

int32_t FenetreComparaison::LargeurRepetee(const std::string& texte) const
{
    // Ordinary text is as wide as its own length; a mark is one character, but covers three
    // columns where it stands for a residue.
    if (!TexteMarque(texte))
        return int32_t(texte.size());
    return MarqueEnResidus() ? 3 : 1;
}

void FenetreComparaison::PrepareRecherche(Recher& dialogue)
{
    if (Vide() || !IndiceMarques())
        return;
    dialogue.Identites.SetVisible(true);
    dialogue.Message.SetTop(0);
}

// Up, the moved line may have taken a reference's place; down, it may have left one, which
// the line under it took.
void FenetreComparaison::ApresDeplacement(int32_t depart, int32_t arrivee)
{
    if (arrivee < depart) {
        if (PlaceDeReference(arrivee))
            RepeintDepuis(RangPointe + 1);
    } else if (PlaceDeReference(depart)) {
        RepeintDepuis(RangPointe);
    }
}

Compare::Compare(Contexte& ctx)
    : FenetreComparaison(ctx, "Compare", TagFenetre::Compare, "Comparaison simple")
{
}

std::string Compare::TexteLigne(int rang)
{
    // A row past the last line needs no test here, since RangeeCompare returns an empty text for
    // it.
    return RangeeCompare(Lignes(), PremiereLigne + rang, Vue(), p.CodeTroisLettres);
}

std::optional<std::string> Compare::BulleLigne(int32_t i)
{
    return BulleCompare(Lignes(), i);
}

void Compare::PrepareChargement()
{
    FenetreComparaison::PrepareChargement();
    Decal(0).SetEnabled(true);
    Decal(0).SetForeColor(platform::vbBlack);
}

bool Compare::MarqueEnResidus() const
{
    const SequenceRec* l = LigneSi(LignePointee);
    return l && l->Type == TypeProt;
}

int64_t Compare::Trouve(const SequenceRec&, const std::string& texte, int64_t depuis) const
{
    return ChercherCompare(Lignes(), LignePointee, texte, depuis, p.CodeTroisLettres);
}

std::optional<int32_t> Compare::LitDecalage(const std::string& brut) const
{
    // Blank text counts as 0. k skips one sign, and at most seven digits are accepted, so v cannot
    // overflow: "-12" gives -12, while "+" and "1.5" give nothing and so are refused.
    std::string texte = vb::Trim(brut);
    if (texte.empty())
        return 0;
    size_t k = texte[0] == '+' || texte[0] == '-' ? 1 : 0;
    if (k == texte.size() || texte.size() - k > 7)
        return std::nullopt;
    int64_t v = 0;
    for (size_t j = k; j < texte.size(); ++j) {
        // The cast matters for accented letters: isdigit is undefined for a negative char.
        if (!std::isdigit(static_cast<unsigned char>(texte[j])))
            return std::nullopt;
        v = v * 10 + (texte[j] - '0');
    }
    if (texte[0] == '-')
        v = -v;
    // Seven digits still reach 9999999, so the limit itself needs this second test.
    if (v > DecalageMax || v < -DecalageMax)
        return std::nullopt;
    return int32_t(v);
}

// Toward the reference's shift by whole residues; a reference is measured against the line
// after it, and a line with nothing to be measured against keeps the value typed.
int32_t Compare::ArrondiDecalage(int32_t i, int32_t valeur) const
{
    const SequenceRec* l = LigneSi(i);
    if (!l || l->Type != TypeProt)
        return valeur;
    const int32_t h = BlocDe(i);
    // The reference is the line after the header; when i is that line, the next one serves
    // instead, provided it belongs to the same treatment.
    int32_t r = h + 1;
    if (r == i)
        r = i + 1;
    if (h < 0 || r > t.NbSeq || BlocDe(r) != h)
        return valeur;
    const int64_t dr = t.Seq[size_t(r)].Dec;
    // Integer division drops the remainder toward zero, so the value moves toward dr from either
    // side: with dr = 1, 6 gives 4 and -3 gives -2. The 64-bit difference cannot overflow.
    return int32_t(dr + 3 * ((int64_t(valeur) - dr) / 3));
}

void Compare::ApresDecalage(int rang, int32_t i)
{
    // The rows below were compared with the reference at its old shift, so a new shift on it makes
    // their text stale; a shift on another line changes no other row.
    if (PlaceDeReference(i))
        RepeintDepuis(rang + 1);
}

forms::TextBox& Compare::DecalVoisin(int rang, int sens)
{
    // Past the first or last row the neighbour is DebAffich, which keeps the index given to Decal
    // between 0 and Lignes.
    if ((sens < 0 && rang == 0) || (sens > 0 && rang >= t.Lignes))
        return DebAffich;
    return Decal(rang + sens);
}

Aligne::Aligne(Contexte& ctx)
    : FenetreComparaison(ctx, "Aligne", TagFenetre::Aligne, "Comparaison avec alignement")
{
}

std::string Aligne::TexteLigne(int rang)
{
    return RangeeAligne(Lignes(), PremiereLigne + rang, Vue(), p.CodeTroisLettres);
}

std::optional<std::string> Aligne::BulleLigne(int32_t i)
{
    return BulleAligne(Lignes(), i);
}

void Aligne::PrepareChargement()
{
    FenetreComparaison::PrepareChargement();
    Decal(0).SetEnabled(false);
    Decal(0).SetForeColor(platform::vbGrayText);
}

bool Aligne::DeplacementPermis(int sens) const
{
    if (!FenetreComparaison::DeplacementPermis(sens))
        return false;
    // A treatment read from a file may have no identities line: its lines move freely.
    const int32_t h = BlocDe(LignePointee);
    // A negative type marks the identities line; the header test makes sure that line h + 1 is not
    // the start of the next treatment.
    const SequenceRec* identites = LigneSi(h + 1);
    if (!identites || BlocDe(h + 1) != h || identites->Type >= 0)
        return true;
    return LignePointee != h + 1 && !(sens < 0 && LignePointee == h + 2);
}

bool Aligne::PlaceDeReference(int32_t i) const
{
    const int32_t h = BlocDe(i);
    // Both places count because the reference is h + 2 under an identities line and h + 1 without
    // one, as ReferenceAligne chooses.
    return i == h + 1 || i == h + 2;
}

bool Aligne::IndiceMarques() const
{
    const int32_t h = BlocDe(LignePointee);
    // True for the identities line and for the lines after h + 2, false for the header and for
    // line h + 2.
    return LignePointee == h + 1 || LignePointee > h + 2;
}

bool Aligne::MarqueEnResidus() const
{
    // The type is read on line h + 2, not on the pointed line, because the identities line has a
    // negative type of its own and would never equal TypeProt.
    const SequenceRec* r = LigneSi(BlocDe(LignePointee) + 2);
    return r && r->Type == TypeProt;
}

int64_t Aligne::Trouve(const SequenceRec&, const std::string& texte, int64_t depuis) const
{
    return ChercherAligne(Lignes(), LignePointee, texte, depuis, p.CodeTroisLettres);
}

// The scroll bar's end stands for the last first column it can show.
int32_t Aligne::BornePremiereCol(int32_t col) const
{
    // Positions on the bar are measured from -32768: a Max of -32668 with a scale of 1 gives
    // column 101, so 500 is brought back to 101. The lower bound is applied last, so the result is
    // at least 1.
    const auto fin = int32_t(vb::Round((AscHor.Max() + 32768.0) / EchelleAscHor + 1));
    return std::max(1, std::min(col, fin));
}
