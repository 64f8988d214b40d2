#pragma once
// Starting external programs, and closing every document window.
//
// A command template (an association's, or the program window's) is split into words as a
// command line is, double quotes grouping blanks, and run as an argument vector, never through a
// shell: "%1", quoted or bare, becomes exactly one argument, the document's full path; a template
// without it gets the path as one more argument. A bare "%1", like the appended path, stands for
// a file that exists: for a missing one it gives nothing. The parameters are split the same way
// and come last.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Contexte.h"

// The argument vector of a template for a document: `existe` tells whether the path names a file.
std::vector<std::string> ArgumentsProgramme(const std::string& modele, const std::string& chemin,
                                            bool existe, const std::string& parametres);
// Starts the program: its task number, or 0 when it could not start (the user is told).
int32_t ExecuterProgramme(Contexte& ctx, const std::string& modele, const std::string& chemin,
                          const std::string& parametres);
// The document goes to the program the desktop opens it with.
void OuvrirParWindows(Contexte& ctx, const std::string& dossier, const std::string& fichier);

// The close-all command (avantTheme false), or the offer before a theme loads (true).
void ProposerFermerTout(Contexte& ctx, int16_t avantTheme);
// Closes the document windows in a fixed order, each through its own close path, so that its
// own question still applies; the libraries and the enzyme options stay.
void DechargerFenetres(Contexte& ctx);
