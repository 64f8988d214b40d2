#pragma once
// FichierBloc: one treatment block of a grouped window, or the whole restriction map.
//
//   ; Tessiva - Alignement      (or Comparaison, Conversion, Action enzymatique,
//   ;* début de bloc             Carte de restriction)
//   <the records of the block: its header line first>
//
// An enzyme-action block holds, for each line, its record then its enzyme record; a map holds
// every sequence, a second block marker, then every enzyme. The bodies below are shared with
// the window files. Readers append: block indexes read are absolute indexes in the array.
#include <cstdint>
#include <string>
#include <vector>

#include "core/SequenceRec.h"
#include "files/FichierTexte.h"

inline constexpr const char* EnteteFichierBloc = "; Tessiva - ";

// What the readers of grouped records carry from one record to the next: the index where the
// block being read began, and whether peptides are spelled in three letters.
struct LectureGroupee {
    int16_t& DebutBlocLu;
    bool CodeTroisLettres;
};

// --- bodies, to the end of the file (an ErreurFichier keeps the records read before) ---
// Records of a grouped window, the first carrying the block marker.
void LitGroupe(LectureGroupee lecture, FichierLu& fichier, std::vector<SequenceRec>& lignes,
               int32_t& dernier, std::vector<int16_t>* blocs);
// Pairs of an enzyme-action window: the line, then its enzyme record at the same index.
void LitPairesActionEnz(LectureGroupee lecture, FichierLu& fichier,
                        std::vector<SequenceRec>& lignes, std::vector<SequenceRec>& enzymes,
                        int32_t& dernier, std::vector<int16_t>& blocs);
// A restriction map: the sequences up to the second block marker, then the enzymes.
void LitCarte(LectureGroupee lecture, FichierLu& fichier, std::vector<SequenceRec>& lignes,
              int32_t& dernier, std::vector<SequenceRec>& enzymes, int32_t& dernierEnzymes);

// Every line, with the block marker before each block header when blocs is given.
void EcritGroupe(FichierEcrit& fichier, std::vector<SequenceRec>& lignes, int32_t dernier,
                 const std::vector<int16_t>* blocs);
void EcritPairesActionEnz(FichierEcrit& fichier, std::vector<SequenceRec>& lignes,
                          std::vector<SequenceRec>& enzymes, int32_t dernier,
                          const std::vector<int16_t>& blocs);
// A map: the block marker, its sequences, the block marker, its enzymes.
void EcritCarte(FichierEcrit& fichier, std::vector<SequenceRec>& lignes, int32_t dernier,
                std::vector<SequenceRec>& enzymes, int32_t dernierEnzymes);

// --- block files as texts ---
void LitBlocTraitement(LectureGroupee lecture, FichierLu& fichier, std::vector<SequenceRec>& lignes,
                       int32_t& dernier, std::vector<int16_t>& blocs);
void LitBlocActionEnz(LectureGroupee lecture, FichierLu& fichier, std::vector<SequenceRec>& lignes,
                      std::vector<SequenceRec>& enzymes, int32_t& dernier,
                      std::vector<int16_t>& blocs);
void LitBlocCarte(LectureGroupee lecture, FichierLu& fichier, std::vector<SequenceRec>& lignes,
                  int32_t& dernier, std::vector<SequenceRec>& enzymes, int32_t& dernierEnzymes);
// The block that holds line `pointee`; a line outside the array, or a block whose header is
// not met before its lines, is an ErreurFichier.
void EcritBlocTraitement(FichierEcrit& fichier, int32_t pointee, std::vector<SequenceRec>& lignes,
                         int32_t dernier, const std::vector<int16_t>& blocs,
                         const std::string& libelle);
void EcritBlocActionEnz(FichierEcrit& fichier, int32_t pointee, std::vector<SequenceRec>& lignes,
                        std::vector<SequenceRec>& enzymes, int32_t dernier,
                        const std::vector<int16_t>& blocs, const std::string& libelle);
void EcritBlocCarte(FichierEcrit& fichier, std::vector<SequenceRec>& lignes, int32_t dernier,
                    std::vector<SequenceRec>& enzymes, int32_t dernierEnzymes,
                    const std::string& libelle);

// An element the writers need: outside the array, an ErreurFichier.
template <class T> T& Element(std::vector<T>& tableau, int32_t index)
{
    if (index < 0 || size_t(index) >= tableau.size())
        throw ErreurFichier("Indice hors limites.");
    return tableau[size_t(index)];
}
template <class T> const T& Element(const std::vector<T>& tableau, int32_t index)
{
    if (index < 0 || size_t(index) >= tableau.size())
        throw ErreurFichier("Indice hors limites.");
    return tableau[size_t(index)];
}
