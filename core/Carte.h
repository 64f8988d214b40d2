#pragma once
// What lower layers reach of the restriction map: its lists of sequences and enzymes.
namespace forms {
class ListControl;
}

class FenetreCarte {
public:
    virtual ~FenetreCarte() = default;
    virtual forms::ListControl& ListeSequences() = 0; // ListeSeq
    virtual forms::ListControl& ListeEnzymes() = 0;   // ListeEnz
};
