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

    // Text is copied and cut on headers only; lines are deleted, never copied or cut.
    EtatEdition PolitiqueEdition() override;
    void MnuCopier_Click() override { CopieFragment(false); }
    void MnuCouper_Click() override { CopieFragment(true); }
    std::string MessageIntrouvable() const override { return "Introuvable !"; }
    // F3 selects a whole residue for a mark on a residue line.
    int32_t LargeurRepetee(const std::string& texte) const override;
    void PrepareRecherche(Recher& dialogue) override;

    // --- what differs between the two windows ---
    // Whether the rows after the pointed line are compared with it, or with the line that
    // just took its place: a move that changes the reference repaints them.
    virtual bool PlaceDeReference(int32_t i) const = 0;
    // Whether the search dialog shows the hint on the marks "=" and "#".
    virtual bool IndiceMarques() const = 0;
    // Whether a mark found on the pointed line stands for whole residues.
    virtual bool MarqueEnResidus() const = 0;
    void ApresDeplacement(int32_t depart, int32_t arrivee) override;

    // The header index of line i, -1 when the array lacks it.
    int32_t BlocDe(int32_t i) const;
    // Line i, or nothing beyond the window's lines.
    const SequenceRec* LigneSi(int32_t i) const;
    // Rows `depuis` to the last one repainted.
    void RepeintDepuis(int depuis);

private:
    void CopieFragment(bool couper);
};

class Compare : public FenetreComparaison {
public:
    explicit Compare(Contexte& ctx);

protected:
    std::string TexteLigne(int rang) override;
    std::optional<std::string> BulleLigne(int32_t i) override;
    // The shifts are edited here: the boxes are black and enabled.
    void PrepareChargement() override;

    bool PlaceDeReference(int32_t i) const override { return i == BlocDe(i) + 1; }
    bool IndiceMarques() const override { return LignePointee > BlocDe(LignePointee) + 1; }
    bool MarqueEnResidus() const override;
    int64_t Trouve(const SequenceRec& ligne, const std::string& texte,
                   int64_t depuis) const override;
    // Whole numbers of at most a million columns; a peptide line keeps whole residues
    // against its reference.
    std::optional<int32_t> LitDecalage(const std::string& texte) const override;
    std::string TitreDecalage() const override { return " Décalage"; }
    int32_t ArrondiDecalage(int32_t i, int32_t valeur) const override;
    void ApresDecalage(int rang, int32_t i) override;
    forms::TextBox& DecalVoisin(int rang, int sens) override;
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
    bool SpinnersActifs() const override { return false; }
    bool EtendueSurDecalages() const override { return false; }
    void PrepareChargement() override;

    // The identities line stays right under its header, where every reader of an alignment
    // looks for it.
    bool DeplacementPermis(int sens) const override;
    bool PlaceDeReference(int32_t i) const override;
    bool IndiceMarques() const override;
    bool MarqueEnResidus() const override;
    int64_t Trouve(const SequenceRec& ligne, const std::string& texte,
                   int64_t depuis) const override;
    int32_t BornePremiereCol(int32_t col) const override;
};
