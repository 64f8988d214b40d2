#pragma once
// The program's own files on disk: a sequence file into the editor and out of one of its
// lines, a block into a treatment window's arrays and out of them, a whole window both ways.
// These map windows to the records of the formats (FichierSequence, FichierBloc,
// FichierFenetre) and tell the user of every failure: readers under "Lecture de fichier",
// writers under "Ecriture de fichier", emptying the file name. A failed write leaves the old
// file whole.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Contexte.h"
#include "core/SequenceRec.h"
#include "files/FichierBloc.h"

// The marker carried from one grouped record to the next, as the shared state holds it.
inline LectureGroupee LectureDe(Partage& p)
{
    return {p.DebutBlocLu, p.CodeTroisLettres};
}

// Appends the line stored in dossier/nomFichier to SeqEditeur; a failure adds no line.
bool LireFichierSequence(Contexte& ctx, const std::string& dossier, const std::string& nomFichier);
// Creates or replaces dossier/nomFichier with the line, then marks it not modified.
bool EcrireFichierSequence(Contexte& ctx, const std::string& dossier, std::string& nomFichier,
                           SequenceRec& ligne);

// Blocks: readers append, block indexes read being absolute indexes in the array.
bool LireBlocTraitement(Contexte& ctx, const std::string& dossier, const std::string& nomFichier,
                        std::vector<SequenceRec>& lignes, int32_t& dernier,
                        std::vector<int16_t>& blocs);
bool LireBlocActionEnz(Contexte& ctx, const std::string& dossier, const std::string& nomFichier,
                       std::vector<SequenceRec>& lignes, std::vector<SequenceRec>& enzymes,
                       int32_t& dernier, std::vector<int16_t>& blocs);
bool LireBlocCarte(Contexte& ctx, const std::string& dossier, const std::string& nomFichier,
                   std::vector<SequenceRec>& lignes, int32_t& dernier,
                   std::vector<SequenceRec>& enzymes, int32_t& dernierEnzymes);
// The block of line iCourant, then `fenetre` redrawn.
bool EcrireBlocTraitement(Contexte& ctx, const std::string& dossier, std::string& nomFichier,
                          std::vector<SequenceRec>& lignes, int32_t dernier,
                          const std::vector<int16_t>& blocs, const std::string& libelle,
                          const std::string& fenetre);
bool EcrireBlocActionEnz(Contexte& ctx, const std::string& dossier, std::string& nomFichier,
                         std::vector<SequenceRec>& lignes, std::vector<SequenceRec>& enzymes,
                         int32_t dernier, const std::vector<int16_t>& blocs,
                         const std::string& libelle, const std::string& fenetre);
// The whole map, SeqCarte and EnzCarte, then `fenetre` redrawn.
bool EcrireBlocCarte(Contexte& ctx, const std::string& dossier, std::string& nomFichier,
                     const std::string& libelle, const std::string& fenetre);

// Writes the window named by sFenetreCourante (slot iCourant) to dossier/nomFichier, then
// redraws it (its lines now not modified), or marks a program window's parameters saved. An
// unknown kind, a slot not in use or a line outside its array writes nothing.
bool EcrireFenetre(Contexte& ctx, const std::string& dossier, std::string& nomFichier);
// Appends the lines of a window file to the arrays of its kind, or opens the dot plot or the
// viewer it describes; an unknown kind or a header alone is a failure. A viewer's file that is
// missing is told under "Ouvrir" and opens nothing. False when nothing was taken.
bool LireFenetre(Contexte& ctx, const std::string& dossier, const std::string& nomFichier);
