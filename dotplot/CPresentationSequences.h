#pragma once
// The residue strip at the top of a dot plot: an odd number of residues of each sequence
// centred on the marked positions, matches in red, the middle in blue, the scoring window of
// the second line underlined.
#include <cstdint>

class ConteneurDotPlot;

class CPrésentationSéquences {
public:
    explicit CPrésentationSéquences(ConteneurDotPlot& window) : Container(&window) {}
    ConteneurDotPlot* Container;
    int32_t NbCar = 0;

    // Width of " (séq. en x)" in "MS Sans Serif": the room the strip needs after its residues.
    int32_t GetLgrFinPrésentation();
    void ShowMe();
    void Initialize(ConteneurDotPlot& window);
    int32_t LargeurCaractere() const { return largeurCaractere_; }

private:
    void CompteCaracteres();
    int32_t largeurCaractere_ = 0;
};
