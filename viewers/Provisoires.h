#pragma once
// The viewers until they are built: each opener finds its window a slot, loads a picture or a
// text as the real window will, and shows a window that holds what the file layer reads.
#include <string>

#include "core/Contexte.h"
#include "core/FenetreDocument.h"
#include "core/Genres.h"
#include "core/Visionneuse.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

// The five openers in the registry.
void EnregistreVisionneuses(Contexte& ctx);

namespace provisoire {

// A viewer window (picture, video, program, text, web page) in its slot table: it holds what
// the file layer reads and writes, and says that showing it comes later.
class Visionneuse : public forms::Form, public FenetreVisionneuse, public FenetreDocument {
public:
    Visionneuse(Contexte& ctx, const ::Genre& genre);
    forms::Label Avis{*this, "Avis"};
    forms::Label CheminEtNomFichier{*this, "CheminEtNomFichier"};
    forms::Label FichData{*this, "FichData"};
    forms::Label ext{*this, "ext"};
    forms::Image Ima{*this, "Ima"};
    forms::RichTextBox Texte{*this, "Texte"};
    int16_t EtatModif = 0;
    std::string CheminFichier() const override { return CheminEtNomFichier.Caption(); }
    std::string Parametres() const override { return FichData.Caption(); }
    std::string Extension() const override { return ext.Caption(); }
    platform::Picture Image() const override { return Ima.Picture(); }
    std::string TexteAffiche() const override { return Texte.Text(); }
    void SetEtatModif(int16_t etat) override { EtatModif = etat; }
    void Form_Unload(int& cancel) override;
    // The save dialog and the binder, on this window's slot.
    void MnuEnregistrer_Click() override;
    void MnuTiroir_Click() override;
    int32_t Slot = -1;

private:
    Contexte& ctx_;
    const ::Genre& genre_;
};

} // namespace provisoire
