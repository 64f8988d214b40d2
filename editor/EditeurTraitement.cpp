// The hand-off from the editor's ticked lines to the four treatments: one course, the table of
// each treatment gives what differs.
#include <exception>
#include <functional>

#include "core/FenetreDotPlot.h"
#include "editor/Editeur.h"
#include "platform/Texte.h"

// The rules ChoisitLignes applies for one treatment. `refus` must be set, as it is called without
// a test; `genre` may be null when lines need no comparison with each other.
struct Editeur::Traitement {
    const char* titre;
    int32_t minimum; // also the count of lines the editor selects by itself
    // Said when too few lines are ticked at the outset.
    const char* tropPeu;
    // Said when refusals have left too few.
    const char* aucune;
    // The message of a line the treatment refuses, empty when it takes it.
    std::function<std::string(const SequenceRec&)> refus;
    // The message when a line does not go with the first retained one, empty when it does.
    std::function<std::string(const SequenceRec& premiere, const SequenceRec&)> genre;
};

namespace {

// Shared by the four treatments: a text line is dropped with a message, and the others go on.
std::string RefusTexte(const SequenceRec& l)
{
    if (l.Type == TypeTexte)
        return "La séquence '" + l.Titre + "' est un texte : elle sera ignorée.";
    return {};
}

bool Nucleique(int16_t type)
{
    return type == TypeADN || type == TypeARN;
}

const Editeur::Traitement Conversion{
    "Convertir",
    1,
    "Sélectionnez au moins une séquence.",
    "Il n'y a plus de séquences à convertir.",
    RefusTexte,
    [](const SequenceRec& a, const SequenceRec& l) -> std::string {
        // Types must be identical here: DNA and RNA can't be converted together.
        return a.Type == l.Type ? "" : "Les séquences à convertir doivent être du même type !";
    }};

const Editeur::Traitement Comparaison{
    "Comparer",
    2,
    "Sélectionnez au moins deux séquences.",
    "Il n'y a plus de séquences à comparer.",
    RefusTexte,
    [](const SequenceRec& a, const SequenceRec& l) -> std::string {
        // Looser than conversion: DNA goes with RNA, while a peptide goes only with peptides.
        bool ensemble =
            (Nucleique(a.Type) && Nucleique(l.Type)) || (a.Type == TypeProt && l.Type == TypeProt);
        return ensemble ? ""
                        : "Les séquences à comparer doivent être soit toutes nucléiques, soit "
                          "toutes peptidiques !";
    }};

const Editeur::Traitement Enzymes{
    "Action enzymatique",
    1,
    "Sélectionnez au moins une séquence.",
    "Il n'y a plus de séquences à traiter.",
    [](const SequenceRec& l) -> std::string {
        // With RNA, peptides and texts refused, DNA is what remains, so no `genre` test is given.
        if (l.Type == TypeARN)
            return "La séquence '" + l.Titre +
                   "' est de l'ARN : elle n'est pas reconnue par les enzymes.";
        if (l.Type == TypeProt)
            return "La séquence '" + l.Titre +
                   "' est peptidique : elle n'est pas reconnue par les enzymes disponibles.";
        return RefusTexte(l);
    },
    nullptr};

// No `genre` here: MnuDotPlot_Click compares the types itself, after checking that just two lines
// were retained.
const Editeur::Traitement DotPlot{"Graphique de ressemblance",
                                  2,
                                  "Sélectionnez au moins deux séquences.",
                                  "Il n'y a plus de séquences à comparer.",
                                  RefusTexte,
                                  nullptr};

} // namespace

void Editeur::ChoisirLigne(int32_t i, bool sel)
{
    // True when the line has a box on screen.
    if (i >= PremiereLigne && i <= PremiereLigne + p.LignesEditeur &&
        ChoiLigne.Exists(int(i - PremiereLigne))) {
        // Its click handler brings the record's colour, the count and the move keys in line.
        ChoiLigne(int(i - PremiereLigne)).SetValue(sel ? 1 : 0);
        return;
    }
    // A line without a box has no click handler to run, so the count and the move keys are updated
    // here. Doing this for a visible row too would count it twice.
    p.NbSelEditeur += sel ? 1 : -1;
    AffNbSel();
    if (i == LignePointee) {
        // NbSeqEditeur is the last index, so above 0 means at least two lines: a lone line has
        // nowhere to move.
        bool actives = p.NbSeqEditeur > 0 && sel;
        Monte.SetEnabled(actives);
        Descend.SetEnabled(actives);
    }
}

// Steps 1 to 4 of every hand-off; the retained lines' indexes, or nothing when it stopped.
std::optional<std::vector<int32_t>> Editeur::ChoisitLignes(const Traitement& tr)
{
    auto& ui = ctx.services.ui;
    // With just as many lines as the treatment needs, there is no choice to make and they are
    // ticked for the user. For a comparison, NbSeqEditeur = 1 gives 1 + 1 = 2, so both lines are
    // taken.
    if (p.NbSeqEditeur + 1 == tr.minimum)
        for (int32_t i = 0; i <= p.NbSeqEditeur; ++i)
            if (p.SeqEditeur[size_t(i)].Selection == Faux) {
                // The record is written before ChoisirLigne, which relies on it. Lines already
                // ticked are skipped so that they are not counted again.
                p.SeqEditeur[size_t(i)].Selection = Vrai;
                ChoisirLigne(i, true);
            }
    if (p.NbSelEditeur < tr.minimum) {
        ui.MsgBox(tr.tropPeu, platform::vbInformation, tr.titre);
        return std::nullopt;
    }
    std::vector<int32_t> retenues;
    for (int32_t i = 0; i <= p.NbSeqEditeur; ++i) {
        SequenceRec& l = p.SeqEditeur[size_t(i)];
        if (l.Selection == Faux)
            continue;
        // Refusal comes before the comparison of types, so a refused line can never become the
        // reference. It is unticked and the loop goes on.
        if (std::string refus = tr.refus(l); !refus.empty()) {
            ui.MsgBox(refus, platform::vbInformation, tr.titre);
            l.Selection = Faux;
            ChoisirLigne(i, false);
            continue;
        }
        if (tr.genre && !retenues.empty()) {
            // The first retained line is the reference. A mismatch stops the whole treatment but
            // leaves the ticks as they are.
            std::string message = tr.genre(p.SeqEditeur[size_t(retenues.front())], l);
            if (!message.empty()) {
                ui.MsgBox(message, platform::vbExclamation, tr.titre);
                return std::nullopt;
            }
        }
        retenues.push_back(i);
    }
    // Counted again because of refusals: a DNA line and a text pass the first test of a
    // comparison, but only one is retained and the treatment stops here.
    if (int32_t(retenues.size()) < tr.minimum) {
        ui.MsgBox(tr.aucune, platform::vbInformation, tr.titre);
        return std::nullopt;
    }
    return retenues;
}

void Editeur::MnuConvert_Click()
{
    auto retenues = ChoisitLignes(Conversion);
    if (!retenues)
        return;
    // The list holds at least `minimum` indexes, so front() is valid. Its type stands for the
    // others, as mixed types were stopped: -1 for nucleic, 0 for peptidic.
    p.TypeSeqTraitees = p.SeqEditeur[size_t(retenues->front())].Type != TypeProt ? -1 : 0;
    ctx.fenetres.Montrer("OptionsConvert", forms::vbModal);
}

void Editeur::MnuCompare_Click()
{
    auto retenues = ChoisitLignes(Comparaison);
    if (!retenues)
        return;
    int16_t premier = p.SeqEditeur[size_t(retenues->front())].Type;
    // Nucleic lines may be mixed, in which case the first one's type is passed on.
    p.TypeSeqTraitees = premier == TypeProt ? 0 : premier;
    int64_t decalages = 0;
    for (int32_t i : *retenues)
        decalages += p.SeqEditeur[size_t(i)].Dec;
    // The units digit is kept and the tens digit is worked out afresh: 11 becomes 1 when the
    // shifts add up to something other than zero, and 1 becomes 11 when they add up to zero.
    p.IgnorerDecalage = int16_t(p.IgnorerDecalage % 10 + (decalages == 0 ? 10 : 0));
    ctx.fenetres.Montrer("OptionsCompare", forms::vbModal);
}

void Editeur::MnuEnzyme_Click()
{
    if (ChoisitLignes(Enzymes))
        ctx.fenetres.Montrer("OptionsEnzyme", forms::vbModal, ctx.env.MdiForm());
}

void Editeur::MnuDotPlot_Click()
{
    auto& ui = ctx.services.ui;
    // Cleared first, so a hand-off that stops leaves no earlier pair behind.
    p.SeqNouveauDotPlot = {};
    auto retenues = ChoisitLignes(DotPlot);
    if (!retenues)
        return;
    // At least two lines are retained, so front and back are different lines; with just two they
    // are the pair.
    p.SeqNouveauDotPlot[0] = p.SeqEditeur[size_t(retenues->front())];
    p.SeqNouveauDotPlot[1] = p.SeqEditeur[size_t(retenues->back())];
    const SequenceRec &a = p.SeqNouveauDotPlot[0], &b = p.SeqNouveauDotPlot[1];
    if (retenues->size() > 2)
        ui.MsgBox("Sélectionnez seulement deux séquences.", platform::vbInformation, DotPlot.titre);
    else if (a.Type != b.Type)
        ui.MsgBox("Les séquences à comparer doivent être du même type !", platform::vbExclamation,
                  DotPlot.titre);
    else if (a.Sequence.size() > 8 && b.Sequence.size() > 8)
        CreDotPlot();
    else
        ui.MsgBox("Les séquences à comparer doivent être de longueur supérieure à 8 !",
                  platform::vbExclamation, DotPlot.titre);
}

void Editeur::CreDotPlot()
{
    OuvreDotPlot(ctx);
}

void OuvreDotPlot(Contexte& ctx)
{
    Partage& p = ctx.partage;
    // The first sequence decides for both, since MnuDotPlot_Click lets through only pairs of one
    // type.
    std::string genre = p.SeqNouveauDotPlot[0].Type == TypeProt ? "PRO" : "NUC";
    int16_t echec = 0;
    ctx.fenetres.LoadNewDotPlot(echec);
    if (echec != 0)
        return;
    // The new window is not returned by the call, so it is fetched as the active form; if that is
    // not a dot plot, nothing is loaded.
    forms::Form* active = ctx.env.ActiveForm();
    try {
        if (auto* dot = dynamic_cast<FenetreDotPlot*>(active)) {
            dot->LoadFile(p.NomsMatrices[0], 9, 8, genre);
            dot->CacheTexteAttente();
        }
    } catch (const std::exception& e) {
        ctx.services.ui.MsgBox(e.what(), platform::vbExclamation, "Graphique de ressemblance");
    }
    // Reached after a successful drawing and after a reported exception alike.
    ctx.services.ui.SetBusy(false);
}
