#pragma once
// What the program is started with: its folder, its command line and the desktop's request.
#include <string>
#include <vector>

#include "core/Partage.h"

struct Lancement {
    std::string DossierProgramme; // without a final "/"
    std::string LigneCommande;    // as typed, without the option below
    std::string Requete;          // "[open(\"FILE\")]" from "--open FILE", "" for a plain start
    // FILE made absolute, handed beside the command: the command's reader stops at the first
    // '"' followed by ")]", which a file name may hold.
    std::string Fichier;
    // The FILE of "--open" when the code page cannot hold its name, as it can be shown.
    std::string NomRefuse;
};

// An argument as the system gave it, in the code page: "?" for each character it cannot hold,
// and then Entier is false.
struct Argument {
    std::string Texte;
    bool Entier = true;
};

// "--open FILE" (what the desktop entry runs) becomes the request to open FILE, made absolute
// from the current folder; the other arguments, joined by blanks, are the command line (one
// that the code page cannot hold is left out: it could never be "1" or "Admin").
Lancement AnalyseLancement(const std::vector<Argument>& arguments,
                           const std::string& dossierCourant, const std::string& dossierProgramme);
// Arguments that the code page holds whole.
Lancement AnalyseArguments(const std::vector<std::string>& arguments,
                           const std::string& dossierCourant, const std::string& dossierProgramme);

// What a start hands to the running copy: the command, then the file beside it after a NUL
// byte, which neither a command line nor a file name can hold.
std::string DemandeTransmise(const Lancement& l);
struct Demande {
    std::string Commande, Fichier;
};
Demande LitDemande(const std::string& transmise);

// The trimmed command line, compared exactly: "1" selects the one-letter amino-acid code,
// "Admin" the administrator mode of the three libraries; anything else the defaults.
void AppliqueLigneCommande(const std::string& ligne, Partage& p);

// config.txt: every line holding "tmp;" (any case, anywhere) names the working folder with the
// rest of the line, unchanged; the last one wins.
void LitConfig(const std::string& texte, std::string& sPathSauve);
// The five lines written at every exit.
std::string TexteConfig(const std::string& sPathSauve);
