#pragma once
// What the file layer gives the sequence-type dialog before showing it: the sequence text read
// from a file it did not recognise, and the type it guessed.
#include <cstdint>
#include <string>

class FenetreSeqAid {
public:
    virtual ~FenetreSeqAid() = default;
    std::string Sequence;
    // Chooses the type (typ) shown first: 0 text, 1 DNA, 2 RNA, 3 protein.
    virtual void Preselectionne(int16_t type) = 0;
};
