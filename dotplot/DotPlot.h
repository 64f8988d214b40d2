#pragma once
// The dot-plot window: one per slot of the dot-plot slot table, drawing on itself in pixels
// the plot of the pair of its slot, with its parameters, navigation and zoom controls.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Contexte.h"
#include "core/FenetreDocument.h"
#include "core/FenetreDotPlot.h"
#include "dotplot/CGraduation.h"
#include "dotplot/CLegende.h"
#include "dotplot/CPresentationSequences.h"
#include "dotplot/CSubMatVis.h"
#include "dotplot/ConteneurDotPlot.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

// Registers the dot-plot windows: the main window's LoadNewDotPlot. The editor's CreDotPlot
// opens a window through it.
void EnregistreDotPlot(Contexte& ctx);

// Creates the window of the pair in SeqNouveauDotPlot in the first free slot; echec 0, or -1
// after telling the user.
void LoadNewDotPlot(Contexte& ctx, int16_t& echec);

class DotPlot : public forms::Form,
                public ConteneurDotPlot,
                public FenetreDocument,
                public FenetreDotPlot {
public:
    explicit DotPlot(Contexte& ctx);
    ~DotPlot() override;

    forms::CheckBox CheckLoupeCtl{*this, "CheckLoupe"};
    forms::Label TexteAttente{*this, "TexteAttente"};
    forms::Slider Slider1{*this, "Slider1"};
    forms::HScrollBar HScroll1Ctl{*this, "HScroll1"};
    forms::VScrollBar VScroll1Ctl{*this, "VScroll1"};
    forms::ControlArray<forms::CommandButton> Rosace{*this, "Rosace"};
    forms::CheckBox EtatRosace{*this, "EtatRosace"};
    forms::TextBox Text1{*this, "Text1"};
    forms::ComboBox ComboNbPas{*this, "ComboNbPas"};
    forms::OptionButton OptUnite{*this, "OptUnité"};
    forms::OptionButton OptDayhoff{*this, "OptDayhoff"};
    forms::TextBox TextTaille{*this, "TextTaille"};
    forms::TextBox TextSeuil{*this, "TextSeuil"};
    forms::CommandButton CommandOK{*this, "CommandOK"};

    double MinwidthV = 0, MinHeightV = 0;
    std::unique_ptr<CSubMatVis> SubMatvisP;
    std::unique_ptr<CGraduation> CHG, CVG;
    std::unique_ptr<CLégende> LégendeP;
    std::unique_ptr<CPrésentationSéquences> PrésentationSéquencesP;

    // --- ConteneurDotPlot ---
    forms::Form& Fenetre() override { return *this; }
    forms::CheckBox& CheckLoupe() override { return CheckLoupeCtl; }
    forms::HScrollBar& HScroll1() override { return HScroll1Ctl; }
    forms::VScrollBar& VScroll1() override { return VScroll1Ctl; }
    double& Minwidth() override { return MinwidthV; }
    double& MinHeight() override { return MinHeightV; }
    CSubMatVis& SubMatvis() override { return *SubMatvisP; }
    CPrésentationSéquences& PrésentationSéquences() override { return *PrésentationSéquencesP; }
    CLégende& Légende() override { return *LégendeP; }

    // --- FenetreDotPlot ---
    void LoadFile(const std::string& matrice, int16_t nWin, int16_t nSeuil,
                  const std::string& pro) override;
    void CacheTexteAttente() override { TexteAttente.SetVisible(false); }

    // --- FenetreDocument ---
    void MnuBanque_click() override;
    void MnuThemes_click() override;
    void MnuProgrammes_Click() override;
    void MnuTiroir_Click() override;
    void MnuCodeGen_Click() override;
    void MnuEnregistrer_Click() override;
    void MnuImprime_Click() override;
    void MnuCopier_Click() override;
    void AffToolTips(int16_t& aff) override;

    bool bCanBeSized() const { return WindowState() == forms::vbNormal; }
    int32_t Slot() const;
    void Layout();
    void Réinitialise();
    void SetParam(int16_t tailleFenetre, int16_t matrice);
    void Seuil(int16_t nSeuil);
    void Loupe(int16_t l);
    void ModifieEchelle(int32_t newEch);
    // The drawing fitted to the page (aspect kept, never enlarged, centred) on the printer
    // the user chooses.
    void Imprimer();
    // The window's drawing as a picture of its inner size.
    platform::Picture Image() const;
    struct Cadre {
        double x, y, w, h;
    };
    // Where a drawing of w × h twips goes on a printable area of pw × ph.
    static Cadre CadreImpression(double w, double h, double pw, double ph);

    // Handlers, public for tests.
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_MouseDown(int button, int shift, double x, double y) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;
    void Form_MouseUp(int button, int shift, double x, double y) override;
    void ComboNbPas_Click();
    void CommandOK_Click();
    void HScroll1_Change();
    void VScroll1_Change();
    void Rosace_Click(int index);
    void CheckLoupe_Click();
    void Slider1_Scroll();
    void Slider1_Change();

    bool GraphiquePret = false;
    int16_t TailleFenetreMax = 0;
    int16_t DerniereEchelle = 0;
    bool ModeLoupe = false;

private:
    void CreeObjets();
    void ChargeImages();
    void DeplaceCibleClavier(int& keyCode);
    bool DeplaceAxe(int axe, int sens);
    void DecaleDiagonale(int dh, int dv);
    void RafraichitApresDefilement();
    void RecaleGraduations();
    void SuitGrille();
    void ScrollChange(forms::ScrollBar& barre, int axe);
    void PlaceControles();
    void ValideTaille(int& cancel);
    forms::Toolbar* Barre() const;

    Contexte& ctx_;
    int16_t etatPrecedent_ = 0;
    bool glissement_ = false;
    bool defilementSuspendu_ = false;
};
