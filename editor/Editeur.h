#pragma once
// The editor: the sequence window over the editor's lines (SeqEditeur). It starts protected:
// no input palette band, no editing. It adds the palette (hidden until edit mode), the undo
// copy of the pointed line and its own menu items.
#include "core/Bibliotheque.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"
#include "seqwin/FenetreSeq.h"

class Editeur : public FenetreSeq, public EditeurSousBibliotheque {
public:
    explicit Editeur(Contexte& ctx);
    void CachePalettesEtCurseur() override;

    // The input palette: one frame per line type, hidden at design.
    forms::Frame ADN{*this, "ADN"}, ARN{*this, "ARN"}, ACIDE{*this, "ACIDE"};
    forms::ControlArray<forms::CommandButton> BasADN{*this, "BasADN"};
    forms::ControlArray<forms::CommandButton> BasARN{*this, "BasARN"};
    forms::ControlArray<forms::CommandButton> Acid{*this, "Acid"};
    forms::ControlArray<forms::CommandButton> UNDO{*this, "UNDO"};
    forms::TextBox AA{*this, "AA"};
    SequenceRec LigneUndo;

    // Commands of the editor that later parts of the program bring.
    void MnuCouper_Click() override;
    void MnuCopier_Click() override;
    void MnuColler_Click() override;
    void MnuEffacer_Click() override;
    void MnuConvert_Click() override;
    void MnuCompare_Click() override;
    void MnuEnzyme_Click() override;
    void MnuDotPlot_Click() override;
    // The Options menu opens: "&Protéger les données" only while not minimised.
    void MnuOptions_Click();

protected:
    std::optional<std::string> TexteBulle(const forms::Control& c) override;
    void AffClavier(bool montrer) override;
    void PrepareUndo(bool debut) override;
    void PlaceClavier() override;
    void PrepareChargement() override;

private:
    void DessinePalette();
    void BrancheMenus();
};

// The registry's line for the editor.
void EnregistreEditeur(Contexte& ctx);
