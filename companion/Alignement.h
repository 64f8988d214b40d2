#pragma once
// Multiple alignment in the order the callers use it:
//   InitAlign, DonneeAlign for i = 1 … n, Aligner, ResultAlign for o = 0 … n,
//   and for peptides AlignToThree on each line ResultAlign gave.
// The object keeps the alignment's state; the caller owns it for one alignment.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace companion {

class Alignement {
public:
    // n sequences will follow; type 1 DNA, 2 RNA, 0 peptides; rapide 1 for k-mer distances.
    // The scratch folder is not used. Returns 0, or -1 when n is below 2.
    int32_t InitAlign(const std::string& dossier, int32_t n, int32_t type, int32_t rapide);
    // Sequence i (1 … n); peptides with one letter per residue. The text is only read: blanks
    // and the gap marks "_", "-", "." are left out of the alignment. Returns 0, -1 for a bad i.
    int32_t DonneeAlign(int32_t i, const std::string& texte);
    // Aligns the sequences given; returns the aligned length L, or a negative value when the
    // alignment cannot be made (Raison() then says why, in a sentence to show).
    int32_t Aligner();
    // Line o into tampon, which keeps its own length (L as the caller presets it): o = 0 the
    // identities ("*" every line the same residue, for peptides ":" all in a strong group and
    // "." all in a weak group, else a blank), o = 1 … n the sequences in the order given with
    // "_" for gaps. Returns 0, -1 when o or the state is wrong.
    int32_t ResultAlign(int32_t longueur, int32_t o, std::string& tampon) const;
    // Three-column form of a peptide line of ResultAlign into sortie (preset to 3 × its length):
    // residues as "Met" / "  M", gaps "___" / "  _"; for o = 0 each mark in a residue's first
    // column followed by two blanks.
    void AlignToThree(const std::string& tampon, std::string& sortie, bool code3, int32_t o) const;

    const std::string& Raison() const { return raison_; }
    // Set by Aligner when the normal mode had to take k-mer distances for its guide tree (too
    // many pairs to align them all): a sentence to show beside the result, else empty.
    const std::string& Note() const { return note_; }

private:
    int32_t type_ = 1;
    bool rapide_ = false;
    std::vector<std::optional<std::string>> sequences_;
    int32_t longueur_ = -1;
    std::vector<std::string> lignes_; // 0: identities, then the sequences
    std::string raison_;
    std::string note_;
};

} // namespace companion
