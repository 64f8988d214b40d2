#pragma once
// The conversion window: one block per converted editor line, a header describing the
// conversion and the lines its options asked for. It launches no treatment.
#include <optional>
#include <string>

#include "seqwin/FenetreTraitement.h"

class Convert : public FenetreTraitement {
public:
    explicit Convert(Contexte& ctx);

protected:
    // A peptide and the codon, frame and position lines take three columns per unit.
    bool TroisColonnes(const SequenceRec& ligne) const override;
    void CouleurLigne(int rang) override;
    std::optional<std::string> BulleLigne(int32_t i) override;
    std::string BulleNom(const SequenceRec& ligne) const override;
    void PrepareCopieLigne(SequenceRec& copie) const override;
    bool DecalagesSaisissables() const override { return false; }
};

// Registers the window under its Tag.
void EnregistreConvert(Contexte& ctx);
