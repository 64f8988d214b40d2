#pragma once
// The information window: the report on the caller's line (or bank entry, map pair, enzyme
// cell) above its comment, which closing by OK or the close box writes back. The caller sets
// sFenetreCourante and iCourant before showing it; the window records both when it loads.
#include <string>

#include "conversion/Rapports.h"
#include "core/Contexte.h"
#include "core/TexteInfos.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

class Infos : public forms::Form, public TexteInfos {
public:
    explicit Infos(Contexte& ctx, CompagnonRapports compagnon = {});

    forms::CommandButton Imprime{*this, "Imprime"}, Copie{*this, "Copie"}, Ok{*this, "Ok"},
        Annuler{*this, "Annuler"};
    forms::RichTextBox Inform{*this, "Inform"};
    forms::Label more{*this, "more"}, Label1{*this, "Label1"};
    forms::RichTextBox Comments{*this, "Comments"};

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Ok_Click();
    void Annuler_Click();
    void Copie_Click();
    void Imprime_Click();

    std::string Rapport() const override { return Inform.Text(); }
    std::string Commentaire() const override { return Comments.Text(); }

private:
    bool Designe() const;
    void CalcInfos(Rapports& r);
    void InfoBanque(Rapports& r);
    void AffLectureSeule();
    void EcritCommentaire();

    Contexte& ctx_;
    CompagnonRapports compagnon_;
    bool bAnnule_ = false;
    bool bLectureSeule_ = false;
    // The caller as it was at load: a print in between changes sFenetreCourante and iCourant.
    std::string genre_;
    int64_t iLigneInitiale_ = -1;
    // Only a report built whole on a line that exists writes its comment back.
    bool ecritureAutorisee_ = false;
};

// Registers the window.
void EnregistreInfos(Contexte& ctx);
