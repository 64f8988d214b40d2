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
#include <string>

#include "files/ContexteFichiers.h"
#include "files/FichierTexte.h"

inline constexpr const char* EnteteFichierFenetre = "; Tessiva - Fenêtre ";

// The body of the window named by sFenetreCourante (slot iCourant); an unknown kind, a slot
// not in use or a line outside its array is an ErreurFichier.
void EcritFenetre(ContexteFichiers& contexte, FichierEcrit& fichier);
// Appends the lines of a window file to the arrays of its kind, or opens the dot plot or the
// viewer it describes. An unknown kind, a grouped file whose first record has no block marker,
// a dot plot of other than two sequences of one type, a map without its second marker: an
// ErreurFichier, the records read before staying. A viewer's file that is missing is told
// under "Ouvrir" and opens nothing (false).
bool LitFenetre(ContexteFichiers& contexte, FichierLu& fichier, const std::string& nomFichier);

// Writes the window named by sFenetreCourante to dossier/nomFichier, replacing it, then redraws
// the window (its lines now not modified). On failure the old file stays whole, the user is
// told under "Ecriture de fichier" and nomFichier is emptied.
bool EcrireFenetre(ContexteFichiers& contexte, const std::string& dossier, std::string& nomFichier);
// Reads dossier/nomFichier; a failure is shown under "Lecture de fichier". False when a message
// was shown.
bool LireFenetre(ContexteFichiers& contexte, const std::string& dossier,
                 const std::string& nomFichier);
