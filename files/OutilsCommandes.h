#pragma once
// What the file commands share: the hourglass over the main window, a flag set for the time of
// a procedure, a whole file read or written with its failure told, the recognition of the
// program's own files by their first characters, and the rule on the names a theme lists.
#include <functional>
#include <optional>
#include <string>

#include "core/Contexte.h"
#include "files/FichierTexte.h"

// The main window's pointer is the hourglass while this lives; the pointer it had comes back on
// every path.
class Sablier {
public:
    explicit Sablier(Contexte& ctx);
    ~Sablier();
    Sablier(const Sablier&) = delete;
    Sablier& operator=(const Sablier&) = delete;

private:
    forms::Form* principale_;
    int avant_ = 0;
};

// A variable holds `valeur` while this lives, and its value before on every path.
template <class T> class Retabli {
public:
    Retabli(T& variable, T valeur) : variable_(variable), avant_(variable) { variable_ = valeur; }
    ~Retabli() { variable_ = avant_; }
    Retabli(const Retabli&) = delete;
    Retabli& operator=(const Retabli&) = delete;

private:
    T& variable_;
    T avant_;
};

inline constexpr const char* TitreLecture = "Lecture de fichier";
inline constexpr const char* TitreEcriture = "Ecriture de fichier";

// Reads the whole file, then hands its lines to the parser; a failure of either is shown under
// "Lecture de fichier". False when a message was shown.
bool LitFichierEntier(Contexte& ctx, const std::string& dossier, const std::string& nomFichier,
                      const std::function<void(FichierLu&)>& corps);
// Builds the whole text, then writes it in one replacing write. A failure of either is shown
// under "Ecriture de fichier" with the error's text and the phrase, and empties nomFichier;
// `ensuite` runs only once the file is on disk.
bool EcritFichierEntier(Contexte& ctx, const std::string& dossier, std::string& nomFichier,
                        const std::string& phraseEchec,
                        const std::function<void(FichierEcrit&)>& corps,
                        const std::function<void()>& ensuite = {});
// The window redrawn after a write, when it is loaded.
void AffFormSiChargee(Contexte& ctx, const std::string& fenetre);

// The program's own files, by their first 16 characters ("; Tessiva - Type" …).
enum class GenreFichier {
    Sequence,
    Alignement,
    Comparaison,
    Conversion,
    ActionEnz,
    Carte,
    Fenetre,
    Theme,
    Enzymes,
    Autre
};
GenreFichier GenreDeEntete(const std::string& seizePremiers);

// The first 16 characters of dossier/fichier (fewer for a shorter file). A missing file is told
// under "Ouvrir" and gives nothing; one that can't be read is told under `titreEchec`, empties
// the name and gives nothing. A name that differs from the one on disk only by case is taken
// as that file, whose spelling the name then gets.
std::optional<std::string> LitEntete(Contexte& ctx, const std::string& dossier,
                                     std::string& fichier, const char* titreEchec);

// A name a theme may list: a file of the theme's own folder, not a path, "." or "..".
bool NomSimple(const std::string& nom);
