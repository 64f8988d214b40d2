#pragma once
// The editor: the sequence window over the editor's lines (SeqEditeur). It starts protected:
// no input palette band, no editing. In edit mode it takes bases and amino acids from the
// keyboard and its palette, keeps one undo copy of the pointed line, and offers the line
// operations: create, sort, reverse, change case.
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

    // Edit mode's layout: the twelve controls under the palette go down by its height (true)
    // or back up, and the cursor's top with them. Protect mode and the main window's create
    // both use it, so that no control drifts after several toggles.
    void DisposeEdition(bool edition);
    // Hides the input palette and the text cursor (while another window works on the lines).
    void MasqueSaisie();

    // --- the editor's own commands ---
    void MnuCreer_Click();
    void MnuTrier_Click();
    void MnuInverser_Click();
    void MnuMajus_Click();
    void MnuMinus_Click();
    void MnuProteger_Click();
    void MnuConvert_Click() override;
    void MnuCompare_Click() override;
    void MnuEnzyme_Click() override;
    void MnuDotPlot_Click() override;
    // Opens a dot plot on the pair in SeqNouveauDotPlot.
    void CreDotPlot();
    // The Options menu opens: "&Protéger les données" only while not minimised.
    void MnuOptions_Click();

    // --- the palette ---
    void BasADN_Click(int index);
    void BasARN_Click(int index);
    void Acid_Click(int index);
    void UNDO_Click(int index);
    void AA_Change();
    void AA_GotFocus();
    void AA_KeyDown(int& keyCode, int shift);
    void AA_KeyPress(int& keyAscii);

    // F1, from any control of the editor.
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override {}

protected:
    std::optional<std::string> TexteBulle(const forms::Control& c) override;
    void SaisieTouche(int& keyCode) override;
    void AffClavier(bool montrer) override;
    void PrepareUndo(bool debut) override;
    void PlaceClavier() override;
    void PrepareChargement() override;

public:
    // What one treatment's hand-off checks and says.
    struct Traitement;

private:
    // Brings the row's box, the count, the label and the move keys in line with a selection
    // already written into line i.
    void ChoisirLigne(int32_t i, bool sel);
    std::optional<std::vector<int32_t>> ChoisitLignes(const Traitement& tr);
    void DessinePalette();
    void BrancheMenus();
    void BranchePalette();
    // Inserts at the cursor in place of the selection, then the tail of a key.
    void Insere(const std::string& texte);
    void FinFrappe();
    void ChangeCasse(bool majuscules);
};

// The opener of a dot plot on SeqNouveauDotPlot, with its first drawing; the registry's slot.
void OuvreDotPlot(Contexte& ctx);

// The registry's lines for the editor and its dialogs.
void EnregistreEditeur(Contexte& ctx);
