#pragma once
// The sequence window of the treatments' results: its lines come in blocks, a header line that
// describes a treatment followed by the lines it gave. A block is one unit for selecting,
// moving and deleting; only headers take typed text. There is no palette, no undo, no line
// operation and no hand-off to a treatment. The conversion, comparison, alignment and enzyme
// windows are made of it, each over its own arrays, and give what is theirs through the hooks
// of FenetreSeq and of this class.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "seqwin/FenetreSeq.h"

namespace detail {
// The top of the cursor on row 0 is the window's own, not the editor's shared one; it is a
// base so that it exists before the sequence window is built over it.
struct HautCurseurPropre {
    double HautCurseur = 0;
};
} // namespace detail

class FenetreTraitement : private detail::HautCurseurPropre, public FenetreSeq {
public:
    // `tableau` must carry the window's header-index array (`Bloc`); its HautCurseur is
    // replaced by the window's own. `tag` is the kind's Tag, `legende` the caption.
    FenetreTraitement(Contexte& ctx, const std::string& nom, const std::string& legende,
                      const std::string& tag, TableauFenetre tableau, const VarianteMenus& menus);
    ~FenetreTraitement() override;

    using detail::HautCurseurPropre::HautCurseur;

    // Whether line i is the header of its block.
    bool EstEntete(int32_t i) const;
    std::vector<int16_t>& Blocs() { return *t.Bloc; }

    // Toggles the check mark only; while it is on, typing and deleting are refused.
    virtual void MnuProteger_Click();

    // Drops the selected lines, keeping the blocks whole: a block whose header goes gets its
    // first remaining line as header. Copies of the dropped lines go to `copies`. The window
    // is unloaded when no line is left, else laid out again.
    void RetireSelectionnees(std::vector<SequenceRec>* copies = nullptr);

protected:
    // --- the family's own behaviour, through the sequence window's hooks ---
    int32_t PasDecalage(const SequenceRec& ligne) const override;
    void AppliqueSelection(int rang, bool selection) override;
    void MajFleches(Occasion quand) override;
    bool DeplacementPermis(int sens) const override;
    bool MarqueModifications() const override { return false; }
    void SaisieTouche(int& keyCode) override;
    void PrepareChargement() override;
    bool PuceSiActiveSeulement() const override { return false; }
    void ApresAffRegle(platform::Color couleur) override;
    void AvantBasculeRegle() override;
    std::optional<bool> RegleAuChargement() const override;
    EtatEdition PolitiqueEdition() override;
    std::string CibleCollage(const SequenceRec& ligne) const override { return "ce texte"; }
    std::string QuestionEffacerLignes() const override;
    bool ConfirmeCoupeLignes() override;

    // --- hooks of this family ---
    // The cut question of line mode; the answer OK lets the cut go on.
    virtual std::string QuestionCouperLignes() const;

    // The line of row r and whether it is a header.
    bool RangEstEntete(int rang) const { return EstEntete(PremiereLigne + rang); }
};
