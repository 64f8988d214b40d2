#pragma once
// The catalogue of window kinds: what lower layers need to know of a kind of document window,
// written once. A kind opened once has its line table and its loaded flag; a kind opened
// several times has its slot table.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Partage.h"

namespace forms {
class Form;
}

enum class TagFenetre : int16_t {
    Editeur,
    Convert,
    Compare,
    Aligne,
    ActionEnz,
    GrafEnz,
    DotPlot,
    Photo,
    Video,
    Exec,
    Word,
    Web,
};

// The lines of a window opened once, as members of Partage. A map has neither a selection count
// nor visible rows, and only grouped windows have block headers.
struct LignesGenre {
    std::vector<SequenceRec> Partage::*Seq;
    int32_t Partage::*NbSeq;
    int32_t Partage::*NbSeqAvant;
    int32_t Partage::*NbSel = nullptr;
    int32_t Partage::*Lignes = nullptr;
    int32_t Partage::*Hauteur = nullptr;
    int32_t Partage::*Largeur = nullptr;
    std::vector<int16_t> Partage::*Bloc = nullptr;
};

// The slot table of a window opened several times, as members of Partage.
struct SlotsGenre {
    std::vector<forms::Form*> Partage::*Fen;
    std::vector<int16_t> Partage::*Utilise;
    int32_t Partage::*Nb;
};

struct Genre {
    TagFenetre Tag;
    const char* Nom;       // the form's Tag, and its name in the window registry
    const char* Mot;       // the kind after "; Tessiva - Fenêtre " in window files; "" if none
    const char* Extension; // of the files its windows are saved to, with its dot
    const char* Graine;    // the seed of a theme's file for it; "" when its caption is the seed
    bool Multiple;
    bool Partage::*Ouvert = nullptr; // kinds opened once
    LignesGenre Lignes{};            // kinds with lines
    SlotsGenre Slots{};              // kinds opened several times
    int16_t TypeDernierOuvert = 0;   // the viewers' value of TypeDernierOuvert
    const char* MenuBulles = "";     // the window's tooltip menu item
};

// Every kind, the kinds opened once first, in the order a theme writes them.
const std::vector<Genre>& Genres();
const Genre& GenreDe(TagFenetre tag);
// The kind of a form's Tag; nullptr for a window that is not a document kind.
const Genre* GenreDe(const std::string& nom);
// The viewer kind of a TypeDernierOuvert value; nullptr outside 1..5.
const Genre* GenreDuDernierOuvert(int16_t type);

// The lines of a window opened once as the sequence windows hold them. Only for the kinds with
// a selection count and visible rows (not the map).
struct TableauFenetre {
    std::vector<SequenceRec>& Seq;
    int32_t& NbSeq;   // last index, -1 when empty
    int32_t& NbSel;   // selected lines
    int32_t& Lignes;  // last visible row
    int32_t& Hauteur; // size at the last layout
    int32_t& Largeur;
    bool& Ouvert;
    double& HautCurseur;                  // top of Curs on row 0
    std::vector<int16_t>* Bloc = nullptr; // header indexes of a grouped window
    // Records parallel to the lines (the enzymes' action): moves exchange them and deletions
    // compact them with the lines.
    std::vector<SequenceRec>* Compagnon = nullptr;
};
TableauFenetre TableauDe(Partage& p, TagFenetre tag);

// A view over the slot table of a kind opened several times. A slot is in use while its flag
// is -1 and it holds its window; the last index is -1 when no slot was ever used or all were
// freed from the end.
class TableSlots {
public:
    TableSlots(Partage& p, const Genre& genre);
    TableSlots(Partage& p, TagFenetre tag) : TableSlots(p, GenreDe(tag)) {}

    const Genre& genre() const { return genre_; }
    int32_t Dernier() const { return nb_; }
    // Whether slot i is marked in use; any index is accepted.
    bool Utilise(int32_t i) const;
    // The window of slot i when the slot is in use, else nullptr; any index is accepted.
    forms::Form* Fenetre(int32_t i) const;
    // The first free slot, or one more at the end of the table.
    int32_t PremierLibre() const;
    // Puts the window in slot i and grows the table to hold it. The window frees its slot in
    // its Form_Unload (Libere), as every window of these kinds does.
    void Occupe(int32_t i, forms::Form& fenetre);
    // Frees slot i; the last slot shrinks the table past the free slots before it, so that a
    // table of free slots reads as empty.
    void Libere(int32_t i);
    // Every window in use, from the first slot up.
    void PourChaque(const std::function<void(int32_t, forms::Form&)>& action) const;

private:
    Partage& p_;
    const Genre& genre_;
    std::vector<forms::Form*>& fen_;
    std::vector<int16_t>& utilise_;
    int32_t& nb_;
};
