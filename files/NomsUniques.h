#pragma once
// New files under unique short names, and copies into the working and bank folders.
//
// A new name has at most 8 characters before its dot: a stem from a seed text (its characters
// "-", digits, unaccented letters and "_", cut to 4, 5 for themes and copies, and filled up
// with "-"), then a number drawn at random (1000 to 9999; 100 to 999 for themes and copies),
// then the extension. A name taken in the folder, whatever its case, is drawn again; after a
// bounded number of draws every number is tried in turn, and a stem with no number left fails.
// The services return the new file's name, or "" when it failed (the user is told).
#include <string>

#include "core/Contexte.h"

// A name free in `dossier`; `extension` carries its dot ("" for none). When none is left, or
// the folder can't be listed, the user is told under `titreEchec` and the name is "".
std::string NouveauNom(Contexte& ctx, const std::string& dossier, const std::string& graine,
                       int longueurRacine, int chiffres, const std::string& extension,
                       const char* titreEchec);

// One line as a sequence file; the extension by its type (CMT, ADN, ARN, PRO).
std::string NouveauFichierSequence(Contexte& ctx, const std::string& dossier, SequenceRec& ligne);
// The window named by sFenetreCourante (slot iCourant) as a window file; the extension is the
// seed's last three characters, "web", "vid" or "exc" for those viewers.
std::string NouveauFichierFenetre(Contexte& ctx, const std::string& dossier,
                                  const std::string& graine);
// The picture of picture window iCourant, as a bitmap: its own extension, .jpg and .gif
// becoming .bmp.
std::string NouveauFichierImage(Contexte& ctx, const std::string& dossier,
                                const std::string& graine);
// The text of text window iCourant, as a .txt file.
std::string NouveauFichierTexte(Contexte& ctx, const std::string& dossier,
                                const std::string& graine);
// A copy of dossier/fichier in the working folder: a 5-character stem, 3 digits, then the last
// four characters of the name.
std::string NouvelleCopieFichier(Contexte& ctx, const std::string& dossier,
                                 const std::string& fichier);
// A document copied into the bank folder under its own name; a name already there is kept and
// used (the user is told), a document already in the bank folder is not copied.
std::string CopierDansBanque(Contexte& ctx, const std::string& dossier, const std::string& fichier);
