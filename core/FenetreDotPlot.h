#pragma once
// What the editor's opener of a dot plot calls on the new window, which lives above it.
#include <cstdint>
#include <string>

class FenetreDotPlot {
public:
    virtual ~FenetreDotPlot() = default;
    // The first scoring and drawing of the pair held in SeqNouveauDotPlot; an even window
    // length is raised by one. A failure is thrown as the engine's error, whose text the caller
    // shows.
    virtual void LoadFile(const std::string& matrice, int16_t nWin, int16_t nSeuil,
                          const std::string& pro) = 0;
    // The "please wait" label, shown while the window is being set up.
    virtual void CacheTexteAttente() = 0;
};
