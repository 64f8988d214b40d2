#include "core/Genres.h"

#include <stdexcept>

#include "platform/forms/Form.h"

namespace {

using P = Partage;

std::vector<Genre> Catalogue()
{
    return {
        {TagFenetre::GrafEnz,
         "GrafEnz",
         "Carte de restriction",
         ".crt",
         "Carte.crt",
         false,
         &P::GrafEnzOuvert,
         {&P::SeqCarte, &P::NbSeqCarte, &P::NbSeqCarteAvant, nullptr, nullptr, &P::HauteurGrafEnz,
          &P::LargeurGrafEnz},
         {},
         0,
         "MnuBulleGraf"},
        {TagFenetre::ActionEnz,
         "ActionEnz",
         "Action enzymatique",
         ".enz",
         "Action.enz",
         false,
         &P::ActionEnzOuvert,
         {&P::SeqActionEnz, &P::NbSeqActionEnz, &P::NbSeqActionEnzAvant, &P::NbSelActionEnz,
          &P::LignesActionEnz, &P::HauteurActionEnz, &P::LargeurActionEnz, &P::BlocActionEnz},
         {},
         0,
         "MnuBulleEnz"},
        {TagFenetre::Aligne,
         "Aligne",
         "Alignement",
         ".alg",
         "Aligne.alg",
         false,
         &P::AligneOuvert,
         {&P::SeqAligne, &P::NbSeqAligne, &P::NbSeqAligneAvant, &P::NbSelAligne, &P::LignesAligne,
          &P::HauteurAligne, &P::LargeurAligne, &P::BlocAligne},
         {},
         0,
         "MnuBulleAli"},
        {TagFenetre::Compare,
         "Compare",
         "Comparaison",
         ".cmp",
         "Compare.cmp",
         false,
         &P::CompareOuvert,
         {&P::SeqCompare, &P::NbSeqCompare, &P::NbSeqCompareAvant, &P::NbSelCompare,
          &P::LignesCompare, &P::HauteurCompare, &P::LargeurCompare, &P::BlocCompare},
         {},
         0,
         "MnuBulleComp"},
        {TagFenetre::Convert,
         "Convert",
         "Conversion",
         ".cnv",
         "Convert.cnv",
         false,
         &P::ConvertOuvert,
         {&P::SeqConvert, &P::NbSeqConvert, &P::NbSeqConvertAvant, &P::NbSelConvert,
          &P::LignesConvert, &P::HauteurConvert, &P::LargeurConvert, &P::BlocConvert},
         {},
         0,
         "MnuBulleConv"},
        {TagFenetre::Editeur,
         "Editeur",
         "Edition",
         ".edi",
         "Editeur.edi",
         false,
         &P::EditeurOuvert,
         {&P::SeqEditeur, &P::NbSeqEditeur, &P::NbSeqEditeurAvant, &P::NbSelEditeur,
          &P::LignesEditeur, &P::HauteurEditeur, &P::LargeurEditeur},
         {},
         0,
         "MnuBulleEd"},
        {TagFenetre::DotPlot,
         "DotPlot",
         "DotPlot",
         ".dtp",
         "DotPlot.Dtp",
         true,
         nullptr,
         {},
         {&P::FenDotPlot, &P::DotPlotUtilise, &P::NbDotPlot},
         0,
         "MnuBulleDot"},
        {TagFenetre::Photo,
         "Photo",
         "",
         ".bmp",
         "",
         true,
         nullptr,
         {},
         {&P::FenPhoto, &P::PhotoUtilise, &P::NbPhoto},
         1},
        {TagFenetre::Word,
         "Word",
         "",
         ".txt",
         "",
         true,
         nullptr,
         {},
         {&P::FenWord, &P::WordUtilise, &P::NbWord},
         4},
        {TagFenetre::Web,
         "Web",
         "Web",
         ".web",
         "",
         true,
         nullptr,
         {},
         {&P::FenWeb, &P::WebUtilise, &P::NbWeb},
         5},
        {TagFenetre::Video,
         "Video",
         "Video",
         ".vid",
         "",
         true,
         nullptr,
         {},
         {&P::FenVideo, &P::VideoUtilise, &P::NbVideo},
         2},
        {TagFenetre::Exec,
         "Exec",
         "Executable",
         ".exc",
         "",
         true,
         nullptr,
         {},
         {&P::FenExec, &P::ExecUtilise, &P::NbExec},
         3},
    };
}

} // namespace

const std::vector<Genre>& Genres()
{
    static const std::vector<Genre> genres = Catalogue();
    return genres;
}

const Genre& GenreDe(TagFenetre tag)
{
    for (const Genre& g : Genres())
        if (g.Tag == tag)
            return g;
    throw std::logic_error("genre de fenêtre inconnu");
}

const Genre* GenreDe(const std::string& nom)
{
    for (const Genre& g : Genres())
        if (nom == g.Nom)
            return &g;
    return nullptr;
}

const Genre* GenreDuDernierOuvert(int16_t type)
{
    for (const Genre& g : Genres())
        if (type != 0 && g.TypeDernierOuvert == type)
            return &g;
    return nullptr;
}

TableauFenetre TableauDe(Partage& p, TagFenetre tag)
{
    const Genre& g = GenreDe(tag);
    const LignesGenre& l = g.Lignes;
    if (!l.Seq || !l.NbSel || !l.Lignes)
        throw std::logic_error(std::string(g.Nom) + " n'a pas de tableau de lignes");
    return {p.*l.Seq,    p.*l.NbSeq,    p.*l.NbSel,
            p.*l.Lignes, p.*l.Hauteur,  p.*l.Largeur,
            p.*g.Ouvert, p.HautCurseur, l.Bloc ? &(p.*l.Bloc) : nullptr};
}

TableSlots::TableSlots(Partage& p, const Genre& genre)
    : p_(p), genre_(genre), fen_(p.*genre.Slots.Fen), utilise_(p.*genre.Slots.Utilise),
      nb_(p.*genre.Slots.Nb)
{
}

forms::Form* TableSlots::Fenetre(int32_t i) const
{
    return Utilise(i) && size_t(i) < fen_.size() ? fen_[size_t(i)] : nullptr;
}

int32_t TableSlots::PremierLibre() const
{
    for (int32_t i = 0; i <= nb_; ++i)
        if (size_t(i) >= utilise_.size() || utilise_[size_t(i)] == 0)
            return i;
    return nb_ + 1;
}

void TableSlots::Occupe(int32_t i, forms::Form& fenetre)
{
    AgranditTableau(fen_, i);
    AgranditTableau(utilise_, i);
    fen_[size_t(i)] = &fenetre;
    utilise_[size_t(i)] = -1;
    nb_ = std::max(nb_, i);
}

void TableSlots::Libere(int32_t i)
{
    if (i < 0)
        return;
    if (size_t(i) < utilise_.size())
        utilise_[size_t(i)] = 0;
    if (size_t(i) < fen_.size())
        fen_[size_t(i)] = nullptr;
    if (i != nb_)
        return;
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
    for (int32_t i = 0; i <= nb_; ++i)
        if (forms::Form* f = Fenetre(i))
            action(i, *f);
}
