#pragma once
// The restriction map "Carte de restriction": for the sequence and the enzyme chosen in its two
// lists, the map of the whole sequence in EcranCarte and a magnified portion from PremiereCol
// in EcranSites, with a ruler under it. The arrays SeqCarte and EnzCarte hold its data; list
// item i stands for array element i. The companion library finds the sites and draws.
#include <cstdint>
#include <string>

#include "core/Carte.h"
#include "core/Contexte.h"
#include "core/FenetreDefilante.h"
#include "core/FenetreDocument.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"

class GrafEnz : public forms::Form,
                public FenetreDocument,
                public FenetreCarte,
                public FenetrePlacable {
public:
    explicit GrafEnz(Contexte& ctx);

    forms::ComboBox ListeSeq{*this, "ListeSeq"};
    forms::ComboBox ListeEnz{*this, "ListeEnz"};
    forms::Label Label1{*this, "Label1"};
    // The control SeuilAff; its text is what the interface's SeuilAff() reads.
    forms::TextBox BoiteSeuil{*this, "SeuilAff"};
    forms::PictureBox EcranCarte{*this, "EcranCarte"};
    forms::HScrollBar AscHor{*this, "AscHor"};
    forms::Shape Vert{*this, "Vert"};
    forms::PictureBox EcranSites{*this, "EcranSites"};
    forms::Label Grad{*this, "Grad"};
    forms::Label Regle{*this, "Regle"};
    forms::TextBox DebAffich{*this, "DebAffich"};
    forms::Timer Minut{*this, "Minut"};

    // --- what the information window and the file layer reach ---
    forms::ListControl& ListeSequences() override { return ListeSeq; }
    forms::ListControl& ListeEnzymes() override { return ListeEnz; }
    std::string Carte() const override { return carte_; }
    int32_t Nbre() const override { return nbre_; }
    std::string SeuilAff() const override { return BoiteSeuil.Text(); }
    // Placed under the editor by the launch.
    forms::Form& Formulaire() override { return *this; }
    forms::Timer& Minuterie() override { return Minut; }

    // --- view state ---
    int32_t NbColonnes = 0;
    int32_t LargeurCar = 0;
    double LargeurTexte = 0;
    int32_t PremiereCol = 1;
    bool EvenementsActifs = false;
    int16_t RegleTriplets = 0;
    std::string SeqCourante, BrinComplementaire, SiteCourant;
    int32_t SeuilCourant = 100;

    // --- public members ---
    void AffForm() override;
    void AffToolTips(int16_t& aff) override;
    void MnuBanque_click() override;
    void MnuThemes_click() override;
    void MnuProgrammes_Click() override;
    void MnuCodeGen_Click() override;
    void MnuTiroir_Click() override;
    void MnuEnregistrer_Click() override;
    void MnuInfoSel_Click() override;
    void MnuCopier_Click() override;

    // --- handlers ---
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Minut_Timer();
    void ListeSeq_Click() { CalculeCarte(); }
    void ListeEnz_Click() { CalculeCarte(); }
    void EcranCarte_MouseDown(int button, int shift, double x, double y);
    void EcranCarte_MouseMove(int button, int shift, double x, double y);
    void AscHor_Change();
    void AscHor_Scroll();
    void SeuilAff_GotFocus();
    void SeuilAff_KeyPress(int& keyAscii);
    void SeuilAff_LostFocus();
    void MnuRegle_Click();

private:
    bool DeuxChoix() const { return ListeSeq.ListIndex() >= 0 && ListeEnz.ListIndex() >= 0; }
    // The chosen elements, or nullptr when a list has no choice or its index has no element.
    const SequenceRec* SequenceChoisie() const;
    SequenceRec* EnzymeChoisie();
    void Dispose();
    void RemplitListe(forms::ComboBox& liste, const std::vector<SequenceRec>& elements,
                      int32_t dernier);
    void CalculeCarte();
    void AffCarte();
    void CalculeEchelleAscHor();
    void PosAscHor(int32_t col);
    void AffRegle();
    void MontreRegle();
    void AffBulle(forms::Control& c);
    // The first column a click or a drag at x (twips from the map's left edge) brings.
    int32_t ColonneCliquee(double x, bool glisse) const;
    void PlaceColonne(int32_t colonne);
    int32_t DerniereColonne() const;
    bool Modifiee() const;
    forms::Toolbar* Barre() const;

    Contexte& ctx_;
    std::string carte_;
    int32_t nbre_ = 0;
};

// Registers the map under the name "GrafEnz".
void EnregistreGrafEnz(Contexte& ctx);
