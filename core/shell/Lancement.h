#pragma once
// What the program is started with: its folder, its command line and the desktop's request.
#include <string>
#include <vector>

#include "core/Partage.h"

struct Lancement {
    std::string DossierProgramme; // without a final "/"
    std::string LigneCommande;    // as typed, without the option below
    std::string Requete;          // "[open(\"FILE\")]" from "--open FILE", "" for a plain start
};

// "--open FILE" (what the desktop entry runs) becomes the request to open FILE, made absolute
// from the current folder; the other arguments, joined by blanks, are the command line.
Lancement AnalyseArguments(const std::vector<std::string>& arguments,
                           const std::string& dossierCourant, const std::string& dossierProgramme);

// The trimmed command line, compared exactly: "1" selects the one-letter amino-acid code,
// "Admin" the administrator mode of the three libraries; anything else the defaults.
void AppliqueLigneCommande(const std::string& ligne, Partage& p);

// config.txt: every line holding "tmp;" (any case, anywhere) names the working folder with the
// rest of the line, unchanged; the last one wins.
void LitConfig(const std::string& texte, std::string& sPathSauve);
// The five lines written at every exit.
std::string TexteConfig(const std::string& sPathSauve);
