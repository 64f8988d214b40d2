#pragma once
// Strands, sequence kinds and the two forms of peptide text. Texts are CP1252 bytes; a buffer
// given by reference is rewritten in place and keeps its length.
#include <cstdint>
#include <string>

namespace companion {

// DNA to RNA (T → U), RNA to DNA (U → T), case kept.
void Transcrire(std::string& sequence);
void InvTranscrire(std::string& sequence);
// The complementary strand base by base, not reversed, so that it reads under the top strand;
// IUPAC letters take their complement (R ↔ Y, K ↔ M, B ↔ V, D ↔ H), case is kept, anything
// else stays as it is.
void Complement(std::string& sequence);

// 0 text, 1 DNA, 2 RNA, 3 protein, -1 nothing to recognise (empty or blanks only).
int32_t TypeSeq(const std::string& texte);

// Peptide text with three columns per residue ("MetLys" or "  M  K") to one letter per residue
// at the start of the same buffer; returns the number of residues, the characters after them
// being left blank. "~~~" (a stop) becomes "*", a gap "_", a blank group " ", an unknown code "X".
int32_t ThreeToOne(std::string& texte, bool code3);
// One letter per residue to three columns in dst (preset by the caller to 3 × the length of
// src), written only within dst's length.
void OneToThree(const std::string& src, std::string& dst, bool code3);

} // namespace companion
