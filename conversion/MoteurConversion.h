#pragma once
// The conversion of the editor's selected lines with the stored choices of Partage: one block
// per line in the conversion window (a header, then the lines asked for), or in direct mode the
// result lines alone at the end of the editor.
#include <functional>
#include <string>

#include "core/Contexte.h"

class MoteurConversion {
public:
    explicit MoteurConversion(Contexte& ctx);

    // The back-translation; the library's unless a test gives another.
    std::function<void(const std::string& peptide, std::string& sortie, bool code3)> InvTrad;

    // Appends the blocks and deselects the editor's lines; false, with nothing changed and the
    // refusal told, when a window would pass its 32768 lines.
    bool Convertit();

private:
    // The lines a run would append: checked against the window's limit before the first.
    int64_t LignesPrevues() const;
    void AjouteLigne(const std::string& sequence, const std::string& nom, int16_t& type,
                     const std::string& commentaire);
    void TraduitSeq(std::string& arn, const std::string& nom);
    void TraiteCodons(int32_t premiere);
    void DecaleCadres();
    void DecaleLigne(int32_t decalage);
    std::vector<SequenceRec>& Destination();
    int32_t& Dernier();

    Contexte& ctx_;
    Partage& p_;
    bool direct_ = false;
    int16_t entete_ = 0; // index of the current block's header in the conversion window
};

// OK of the options dialog: the run, then the result shown under the editor (or in it).
void LanceConversion(Contexte& ctx, MoteurConversion& moteur);
