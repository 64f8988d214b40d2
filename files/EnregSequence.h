#pragma once
// EnregSequence: one record of the program's multi-record files (window and block files).
//
//   ;* début de bloc      optional, written by the window and block writers
//   ; <Titre>
//   ; Type 3              the type in sign-position form
//   ; Dec  0              the shift in sign-position form
//   ; <68 characters of the comment>, and always a last line "; "
//   <70 characters of the sequence>, one empty line for an empty sequence
//   ;-
//
// Peptide lines (Type 3 and -3) are stored one letter per residue.
#include <cstdint>
#include <string>
#include <vector>

#include "core/SequenceRec.h"
#include "files/FichierTexte.h"

inline constexpr const char* MarqueDebutBloc = ";* début de bloc";
inline constexpr int LongueurTrancheCommentaire = 68;
inline constexpr int LongueurLigneSequence = 70;

// Writes the record into the file being built; the record is marked not modified once the file
// is on disk.
void EcrireSequence(FichierEcrit& fichier, SequenceRec& ligne);

// Reads one record and appends it to the array (last index raised by one). With a block-index
// array, the new line receives debutBlocLu, the index of the last record read that carried the
// block marker; a negative debutBlocLu (no marker yet in this file) is a failure. On any
// failure the half-read record is dropped, debutBlocLu is as before, and the ErreurFichier
// goes on to the caller. A full array (last index 32767) fails before anything is read.
void LireSequence(FichierLu& fichier, std::vector<SequenceRec>& lignes, int32_t& dernier,
                  std::vector<int16_t>* blocs, int16_t& debutBlocLu, bool codeTroisLettres);

// A record being read into an array: unless kept, its end puts the array (and its block-index
// array) back at the last index it had, and the block start as it was, so that a record cut
// short leaves no half of itself behind.
class LectureAnnulable {
public:
    LectureAnnulable(std::vector<SequenceRec>& lignes, int32_t& dernier,
                     std::vector<int16_t>* blocs = nullptr, int16_t* debutBlocLu = nullptr);
    ~LectureAnnulable();
    LectureAnnulable(const LectureAnnulable&) = delete;
    LectureAnnulable& operator=(const LectureAnnulable&) = delete;
    void Garde() { garde_ = true; }

private:
    std::vector<SequenceRec>& lignes_;
    int32_t& dernier_;
    std::vector<int16_t>* blocs_;
    int16_t* debutBlocLu_;
    const int32_t avant_;
    const int16_t debutAvant_;
    bool garde_ = false;
};

// --- shared with the sequence files ---
void EcrireCommentaire(FichierEcrit& fichier, const std::string& commentaire);
// The sequence as stored on disk: one letter per residue for a peptide line.
std::string SequenceSurDisque(const SequenceRec& ligne, bool peptide, bool codeTroisLettres);
// The three-column text of a peptide read in one letter per residue.
std::string SequenceEnMemoire(const std::string& lue, bool codeTroisLettres);
// Raises a last index for one more line, refusing past 32767.
void AjouteLigne(std::vector<SequenceRec>& lignes, int32_t& dernier);
