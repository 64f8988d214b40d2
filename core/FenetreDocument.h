#pragma once
// The members the main window's toolbar and the shared helpers call on a document window by
// name. A window offers those it has; the others do nothing, as a call to a member the window
// lacks does nothing.
#include <cstdint>

class FenetreDocument {
public:
    virtual ~FenetreDocument() = default;

    virtual void MnuBanque_click() {}
    virtual void MnuThemes_click() {}
    virtual void MnuProgrammes_Click() {}
    virtual void MnuTiroir_Click() {}
    virtual void MnuCodeGen_Click() {}
    virtual void MnuEnregistrer_Click() {}
    virtual void MnuImprime_Click() {}
    virtual void MnuEdition_Click() {}
    virtual void MnuCouper_Click() {}
    virtual void MnuCopier_Click() {}
    virtual void MnuColler_Click() {}
    virtual void MnuEffacer_Click() {}
    virtual void MnuInfoSel_Click() {}
    virtual void MnuGrandCurs_click() {}
    virtual void MnuConvert_Click() {}
    virtual void MnuCompare_Click() {}
    virtual void MnuEnzyme_Click() {}
    virtual void MnuDotPlot_Click() {}
    virtual void AffToolTips(int16_t& aff) {}
    virtual void CursSeqVisible(int16_t& vis) {}
    virtual void AffForm() {}
};
