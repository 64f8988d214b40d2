#pragma once
// Small procedures that many windows share, and the help.
#include <cstdint>
#include <functional>
#include <string>

#include "core/Contexte.h"
#include "core/FenetreDefilante.h"
#include "platform/forms/Controls.h"

// The first state of the shared data, the supplied database, the library windows and the
// enzyme options loaded hidden, the associations of assoc.txt, the tooltips. On a failure that
// stops the start-up it says why, ends the program and returns false.
bool InitDonnees(Contexte& ctx);
// The first values of the flags, name and colour tables, and the empty line arrays and print
// queue (the data initialisation's steps before the database).
void PremieresValeurs(Partage& p);
// BasesADN, BasesARN and AcidesAmines, the latter by the amino-acid code in use.
void RemplitTablesNoms(Partage& p);
// Appends the lines of assoc.txt to Associations; false, with the reason, when a line that is
// not a comment holds no ";" (an empty line included).
bool LitAssociations(const std::string& texte, Partage& p, std::string& raison);

// A working folder ready for use: created (one level) when nothing has its name, then marked as
// the program's own when `marque`; an existing file of that name is refused, not taken.
platform::Status PrepareDossier(platform::FileSystem& fs, const std::string& dossier, bool marque);

// The sequence window named by sFenetreCourante shows or hides its bullet.
void CursSeqVisibleAppelant(Contexte& ctx, int16_t& vis);
// True when a work window is open.
bool FenetresOuvertes(const Partage& p);
// True when the binder holds an item saved and not taken back (attributes exactly Archive).
bool ClasseurNonVide(Contexte& ctx);
// Whether the binder command is offered.
bool ClasseurActif(Contexte& ctx);
// Tooltips on or off in every window.
void AffToolTipsPartout(Contexte& ctx, bool on);
// After `ajoutees` lines were appended to a sequence window: its vertical range and position.
void AjusteAscVer(Contexte& ctx, FenetreDefilante& fenetre, int32_t dernier, int32_t& lignes,
                  int32_t ajoutees);
// `haut` in the top half, `bas` in the bottom half of the main window.
void SuperposeFenetres(Contexte& ctx, FenetrePlacable& haut, FenetrePlacable& bas);

// The characters allowed in file-name stems: "-", digits, letters A-Z a-z, "_".
std::string NomValide(const std::string& s);
// A fraction as a percentage, "##0.0" right-aligned in 5 columns.
std::string FormatPourcent(double x, char separateur);
// The number in sign-position form, right-aligned in 10 columns.
std::string CadreDroite(double v);
// The box's value, 0 when empty; a text that is not a number throws std::invalid_argument.
int32_t ValTexte(const forms::TextBox& boite, char separateur);
int32_t ValTexte(const std::string& texte, char separateur);
// A key no node uses yet: blanks are appended while `existe` says the key is taken.
std::string CleUnique(const std::function<bool(const std::string&)>& existe, std::string cle);
inline bool EnBooleen(int32_t n)
{
    return n != 0;
}
inline int16_t EnZeroUn(int32_t b)
{
    return b != 0 ? 1 : 0;
}

// The help. Context 50 is the contents page.
constexpr int32_t AideSommaire = 50;
void AfficheAide(Contexte& ctx, int32_t contexte);
void RechercheAide(Contexte& ctx);
void FermeAide(Contexte& ctx);
