/*
 * Describes each kind of document window once, as a table of pointers to members of Partage, so
 * that the same code can work on the state of any kind. A caller finds a row by tag, by name or by
 * viewer type, then reaches the state through TableauDe for a kind opened once or through
 * TableSlots for a kind opened several times. Both hand out references into the caller's Partage,
 * so what one view writes the next one sees. PremierLibre only proposes an index: Occupe must
 * follow to take it, and Libere gives it back.
 */
#include "core/Genres.h"

#include <stdexcept>

#include "platform/forms/Form.h"

namespace {

using P = Partage;

// Fields a row leaves out stay null, zero or empty, and the lookups count on it: GrafEnz names no
// NbSel or Lignes, which is how TableauDe refuses it, and Editeur names no Bloc, which gives a
// null block pointer.
std::vector<Genre> Catalogue()
{
    return {
        {.Tag = TagFenetre::GrafEnz,
         .Nom = "GrafEnz",
         .Mot = "Carte de restriction",
         .Extension = ".crt",
         .Graine = "Carte.crt",
         .Multiple = false,
         .Ouvert = &P::GrafEnzOuvert,
         .Lignes = {.Seq = &P::SeqCarte,
                    .NbSeq = &P::NbSeqCarte,
                    .NbSeqAvant = &P::NbSeqCarteAvant,
                    .Hauteur = &P::HauteurGrafEnz,
                    .Largeur = &P::LargeurGrafEnz},
         .MenuBulles = "MnuBulleGraf"},
        {.Tag = TagFenetre::ActionEnz,
         .Nom = "ActionEnz",
         .Mot = "Action enzymatique",
         .Extension = ".enz",
         .Graine = "Action.enz",
         .Multiple = false,
         .Ouvert = &P::ActionEnzOuvert,
         .Lignes = {.Seq = &P::SeqActionEnz,
                    .NbSeq = &P::NbSeqActionEnz,
                    .NbSeqAvant = &P::NbSeqActionEnzAvant,
                    .NbSel = &P::NbSelActionEnz,
                    .Lignes = &P::LignesActionEnz,
                    .Hauteur = &P::HauteurActionEnz,
                    .Largeur = &P::LargeurActionEnz,
                    .Bloc = &P::BlocActionEnz},
         .MenuBulles = "MnuBulleEnz"},
        {.Tag = TagFenetre::Aligne,
         .Nom = "Aligne",
         .Mot = "Alignement",
         .Extension = ".alg",
         .Graine = "Aligne.alg",
         .Multiple = false,
         .Ouvert = &P::AligneOuvert,
         .Lignes = {.Seq = &P::SeqAligne,
                    .NbSeq = &P::NbSeqAligne,
                    .NbSeqAvant = &P::NbSeqAligneAvant,
                    .NbSel = &P::NbSelAligne,
                    .Lignes = &P::LignesAligne,
                    .Hauteur = &P::HauteurAligne,
                    .Largeur = &P::LargeurAligne,
                    .Bloc = &P::BlocAligne},
         .MenuBulles = "MnuBulleAli"},
        {.Tag = TagFenetre::Compare,
         .Nom = "Compare",
         .Mot = "Comparaison",
         .Extension = ".cmp",
         .Graine = "Compare.cmp",
         .Multiple = false,
         .Ouvert = &P::CompareOuvert,
         .Lignes = {.Seq = &P::SeqCompare,
                    .NbSeq = &P::NbSeqCompare,
                    .NbSeqAvant = &P::NbSeqCompareAvant,
                    .NbSel = &P::NbSelCompare,
                    .Lignes = &P::LignesCompare,
                    .Hauteur = &P::HauteurCompare,
                    .Largeur = &P::LargeurCompare,
                    .Bloc = &P::BlocCompare},
         .MenuBulles = "MnuBulleComp"},
        {.Tag = TagFenetre::Convert,
         .Nom = "Convert",
         .Mot = "Conversion",
         .Extension = ".cnv",
         .Graine = "Convert.cnv",
         .Multiple = false,
         .Ouvert = &P::ConvertOuvert,
         .Lignes = {.Seq = &P::SeqConvert,
                    .NbSeq = &P::NbSeqConvert,
                    .NbSeqAvant = &P::NbSeqConvertAvant,
                    .NbSel = &P::NbSelConvert,
                    .Lignes = &P::LignesConvert,
                    .Hauteur = &P::HauteurConvert,
                    .Largeur = &P::LargeurConvert,
                    .Bloc = &P::BlocConvert},
         .MenuBulles = "MnuBulleConv"},
        {.Tag = TagFenetre::Editeur,
         .Nom = "Editeur",
         .Mot = "Edition",
         .Extension = ".edi",
         .Graine = "Editeur.edi",
         .Multiple = false,
         .Ouvert = &P::EditeurOuvert,
         .Lignes = {.Seq = &P::SeqEditeur,
                    .NbSeq = &P::NbSeqEditeur,
                    .NbSeqAvant = &P::NbSeqEditeurAvant,
                    .NbSel = &P::NbSelEditeur,
                    .Lignes = &P::LignesEditeur,
                    .Hauteur = &P::HauteurEditeur,
                    .Largeur = &P::LargeurEditeur},
         .MenuBulles = "MnuBulleEd"},
        {.Tag = TagFenetre::DotPlot,
         .Nom = "DotPlot",
         .Mot = "DotPlot",
         .Extension = ".dtp",
         .Graine = "DotPlot.Dtp",
         .Multiple = true,
         .Slots = {&P::FenDotPlot, &P::DotPlotUtilise, &P::NbDotPlot},
         .MenuBulles = "MnuBulleDot"},
        {.Tag = TagFenetre::Photo,
         .Nom = "Photo",
         .Mot = "",
         .Extension = ".bmp",
         .Graine = "",
         .Multiple = true,
         .Slots = {&P::FenPhoto, &P::PhotoUtilise, &P::NbPhoto},
         .TypeDernierOuvert = 1},
        {.Tag = TagFenetre::Word,
         .Nom = "Word",
         .Mot = "",
         .Extension = ".txt",
         .Graine = "",
         .Multiple = true,
         .Slots = {&P::FenWord, &P::WordUtilise, &P::NbWord},
         .TypeDernierOuvert = 4},
        {.Tag = TagFenetre::Web,
         .Nom = "Web",
         .Mot = "Web",
         .Extension = ".web",
         .Graine = "",
         .Multiple = true,
         .Slots = {&P::FenWeb, &P::WebUtilise, &P::NbWeb},
         .TypeDernierOuvert = 5},
        {.Tag = TagFenetre::Video,
         .Nom = "Video",
         .Mot = "Video",
         .Extension = ".vid",
         .Graine = "",
         .Multiple = true,
         .Slots = {&P::FenVideo, &P::VideoUtilise, &P::NbVideo},
         .TypeDernierOuvert = 2},
        {.Tag = TagFenetre::Exec,
         .Nom = "Exec",
         .Mot = "Executable",
         .Extension = ".exc",
         .Graine = "",
         .Multiple = true,
         .Slots = {&P::FenExec, &P::ExecUtilise, &P::NbExec},
         .TypeDernierOuvert = 3},
    };
}

} // namespace

const std::vector<Genre>& Genres()
{
    // Built at the first call and kept until the program ends. The lookups return references and
    // pointers to its elements and TableSlots keeps one, so the vector must not change once built.
    static const std::vector<Genre> genres = Catalogue();
    return genres;
}

const Genre& GenreDe(TagFenetre tag)
{
    for (const Genre& g : Genres())
        if (g.Tag == tag)
            return g;
    // A tag without a row is a programming error, hence the exception; a name or a viewer type
    // without one is an ordinary answer, and those lookups return nullptr.
    throw std::logic_error("genre de fenêtre inconnu");
}

const Genre* GenreDe(const std::string& nom)
{
    // The text is compared, not the pointer, and case counts: "Web" is found, "web" is not.
    for (const Genre& g : Genres())
        if (nom == g.Nom)
            return &g;
    return nullptr;
}

const Genre* GenreDuDernierOuvert(int16_t type)
{
    // Zero is what the rows that are not viewers hold, so without the test on type a value of 0
    // would return the first row, GrafEnz. A value of 3 returns Exec.
    for (const Genre& g : Genres())
        if (type != 0 && g.TypeDernierOuvert == type)
            return &g;
    return nullptr;
}

TableauFenetre TableauDe(Partage& p, TagFenetre tag)
{
    const Genre& g = GenreDe(tag);
    const LignesGenre& l = g.Lignes;
    // Only these three pointers are tested. A row that sets them must also set NbSeq, Hauteur,
    // Largeur and Ouvert, which are followed below without a test.
    if (!l.Seq || !l.NbSel || !l.Lignes)
        throw std::logic_error(std::string(g.Nom) + " n'a pas de tableau de lignes");
    // The values follow the declaration order of TableauFenetre. HautCurseur is one field shared
    // by every kind, and Compagnon stays null for the caller to fill.
    return {p.*l.Seq,    p.*l.NbSeq,    p.*l.NbSel,
            p.*l.Lignes, p.*l.Hauteur,  p.*l.Largeur,
            p.*g.Ouvert, p.HautCurseur, l.Bloc ? &(p.*l.Bloc) : nullptr};
}

// The kind must be one with Slots, because its member pointers are followed here. The view copies
// nothing, so several views of one kind stay in step, and the Partage must outlive them.
TableSlots::TableSlots(Partage& p, const Genre& genre)
    : p_(p), genre_(genre), fen_(p.*genre.Slots.Fen), utilise_(p.*genre.Slots.Utilise),
      nb_(p.*genre.Slots.Nb)
{
}

forms::Form* TableSlots::Fenetre(int32_t i) const
{
    // Utilise comes first because it rejects a negative index before the cast to size_t.
    return Utilise(i) && size_t(i) < fen_.size() ? fen_[size_t(i)] : nullptr;
}

int32_t TableSlots::PremierLibre() const
{
    // A slot beyond the flags counts as free. With flags -1, 0, -1 and a last index of 2 the
    // answer is 1; with an empty table (-1) the loop does not run and the answer is 0.
    for (int32_t i = 0; i <= nb_; ++i)
        if (size_t(i) >= utilise_.size() || utilise_[size_t(i)] == 0)
            return i;
    return nb_ + 1;
}

void TableSlots::Occupe(int32_t i, forms::Form& fenetre)
{
    // Both arrays must reach index i before they are written.
    AgranditTableau(fen_, i);
    AgranditTableau(utilise_, i);
    fen_[size_t(i)] = &fenetre;
    utilise_[size_t(i)] = -1;
    // Filling a gap must not lower the last index: taking slot 1 of a table that ends at 2 leaves
    // it at 2.
    nb_ = std::max(nb_, i);
}

void TableSlots::Libere(int32_t i)
{
    // Besides guarding the casts, this keeps -1 from matching the last index of an empty table,
    // which would then drop to -2.
    if (i < 0)
        return;
    if (size_t(i) < utilise_.size())
        utilise_[size_t(i)] = 0;
    if (size_t(i) < fen_.size())
        fen_[size_t(i)] = nullptr;
    // A slot freed before the end leaves a gap, which PremierLibre offers again.
    if (i != nb_)
        return;
    // The slot just freed goes first, then the free ones before it. With flags -1, 0, -1, freeing
    // slot 2 takes the last index to 1, then to 0, where the used slot stops it. The arrays keep
    // their size.
    do
        --nb_;
    while (nb_ >= 0 && size_t(nb_) < utilise_.size() && utilise_[size_t(nb_)] == 0);
}

bool TableSlots::Utilise(int32_t i) const
{
    return i >= 0 && i <= nb_ && size_t(i) < utilise_.size() && utilise_[size_t(i)] != 0;
}

void TableSlots::PourChaque(const std::function<void(int32_t, forms::Form&)>& action) const
{
    // The last index is read again at each pass, so an action may free its own slot: with three
    // windows that all do so, freeing slot 2 brings the index to -1 and the loop ends.
    for (int32_t i = 0; i <= nb_; ++i)
        if (forms::Form* f = Fenetre(i))
            action(i, *f);
}
