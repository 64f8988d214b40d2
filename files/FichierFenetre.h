#pragma once
// FichierFenetre: the whole content of one document window.
//
//   ; Tessiva - Fenêtre <kind>     the kind word from column 21
//   <the body of that kind>
//
//   Edition (Editeur)                 every editor line, no block markers
//   Alignement, Comparaison,          every line, the block marker before each block header
//   Conversion (Aligne, Compare, Convert)
//   Action enzymatique (ActionEnz)    the marker before a header, then each line and its
//                                     enzyme record
//   Carte de restriction (GrafEnz)    marker, SeqCarte, marker, EnzCarte
//   DotPlot                           marker, SeqDotPlot1, marker, SeqDotPlot2 of slot iCourant
//   Video, Web                        "; " and the full path shown in slot iCourant
//   Executable (Exec)                 "; " and the program's full path, "; " and its parameters
//
// Text and records only: which window a body comes from or goes to, and what opening a dot
// plot or a viewer does, is the window-file commands' business (LectureEcriture.h).
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/SequenceRec.h"
#include "files/FichierBloc.h"
#include "files/FichierTexte.h"

inline constexpr const char* EnteteFichierFenetre = "; Tessiva - Fenêtre ";

// The body of each kind of window file, as the records and texts it holds. Readers append to
// the arrays a body names; writers write them.
namespace corps {

// The lines of an editor (no blocks) or of a grouped window (its block indexes).
struct Lignes {
    std::vector<SequenceRec>& lignes;
    int32_t& dernier;
    std::vector<int16_t>* blocs;
};
// Each line and its enzyme record at the same index.
struct ActionEnz {
    std::vector<SequenceRec>& lignes;
    std::vector<SequenceRec>& enzymes;
    int32_t& dernier;
    std::vector<int16_t>& blocs;
};
struct Carte {
    std::vector<SequenceRec>& lignes;
    int32_t& dernier;
    std::vector<SequenceRec>& enzymes;
    int32_t& dernierEnzymes;
};
// The two sequences compared; a read sets them only when the file holds exactly such a pair.
struct DotPlot {
    SequenceRec& premiere;
    SequenceRec& seconde;
};
// The document a viewer shows, and a program's parameters.
struct Document {
    std::string chemin;
    std::optional<std::string> parametres;
};

} // namespace corps

using CorpsFenetre =
    std::variant<corps::Lignes, corps::ActionEnz, corps::Carte, corps::DotPlot, corps::Document>;

// The header line, and the kind word it carries (its 4 characters from column 21).
void EcritEnteteFenetre(FichierEcrit& fichier, const std::string& mot);
std::string MotFenetre(const std::string& entete);

// The body; an element outside its array is an ErreurFichier.
void EcritCorpsFenetre(FichierEcrit& fichier, const CorpsFenetre& corps);
// Reads the body to the end of the file. A grouped file whose first record has no block
// marker, a dot plot of other than two sequences of one type, a map without its second marker:
// an ErreurFichier, the records read before staying. A document's body gives its path alone:
// a program's parameters follow on the next line (LitParametres), read once the program is
// known to be there.
void LitCorpsFenetre(FichierLu& fichier, LectureGroupee lecture, CorpsFenetre& corps);
std::string LitParametres(FichierLu& fichier);
