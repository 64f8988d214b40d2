#pragma once
// The comparison window `Compare` and the alignment window `Aligne`: two grouped sequence
// windows over their own arrays, which give only what is theirs: the text of a row (its slice,
// or its comparison with the treatment's reference), the tooltip of a row by its role, the
// colour of the headers, the shift boxes and the three-column rule.
#include "comparison/Rangees.h"
#include "seqwin/FenetreTraitement.h"

// What the two windows share.
class FenetreComparaison : public FenetreTraitement {
public:
    FenetreComparaison(Contexte& ctx, const std::string& tag, TagFenetre genre,
                       const std::string& legende);

protected:
    LignesTraitement Lignes() const { return {t.Seq, *t.Bloc, t.NbSeq}; }
    Colonnes Vue() const { return {PremiereCol, NbColonnes}; }
    // Headers in the highlight colour, every other row in the window-text colour.
    void CouleurLigne(int rang) override;
};

class Compare : public FenetreComparaison {
public:
    explicit Compare(Contexte& ctx);

protected:
    std::string TexteLigne(int rang) override;
    std::optional<std::string> BulleLigne(int32_t i) override;
    // The shifts are edited here: the boxes are black and enabled.
    void PrepareChargement() override;
};

class Aligne : public FenetreComparaison {
public:
    explicit Aligne(Contexte& ctx);

protected:
    std::string TexteLigne(int rang) override;
    std::optional<std::string> BulleLigne(int32_t i) override;
    // The identities line of a peptide alignment takes whole residues too.
    bool TroisColonnes(const SequenceRec& l) const override
    {
        return l.Type == TypeProt || l.Type < TypeIdentitesNuc;
    }
    // An alignment's lines keep shift 0: the boxes only show it, in grey.
    bool DecalagesSaisissables() const override { return false; }
    void PrepareChargement() override;
};
