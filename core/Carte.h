#pragma once
// What lower layers reach of the restriction map: its lists of sequences and enzymes, and what
// the information window reports of the chosen pair.
#include <cstdint>
#include <string>

namespace forms {
class ListControl;
}

class FenetreCarte {
public:
    virtual ~FenetreCarte() = default;
    virtual forms::ListControl& ListeSequences() = 0; // ListeSeq
    virtual forms::ListControl& ListeEnzymes() = 0;   // ListeEnz
    // The site marks of the chosen sequence for the chosen enzyme, as the library wrote them.
    virtual std::string Carte() const = 0;
    virtual int32_t Nbre() const = 0;         // the sites found for that pair
    virtual std::string SeuilAff() const = 0; // the threshold box's text
};
