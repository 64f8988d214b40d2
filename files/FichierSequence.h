#pragma once
// FichierSequence: the single-sequence file (.cmt, .adn, .arn, .pro) holding one editor line.
//
//   ; Tessiva - Type 1    the type from column 17
//   ; <Titre>
//   ; <68 characters of the comment>, and always a last line "; "
//   <70 characters of the sequence> … to the end of the file
//
// The shift is not stored; a peptide (Type 3) is stored one letter per residue.
#include <string>

#include "core/SequenceRec.h"
#include "files/FichierTexte.h"

inline constexpr const char* EnteteFichierSequence = "; Tessiva - Type";

// The text of the file, and the record it holds (an ErreurFichier when it holds none).
void EcritFichierSequence(FichierEcrit& fichier, SequenceRec& ligne);
SequenceRec LitFichierSequence(FichierLu& fichier, bool codeTroisLettres);
