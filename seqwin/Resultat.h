#pragma once
// The stand-in of a result window (conversion, comparison, alignment, enzymes, map) until its
// subsystem is built: its loaded flag, AffForm, and a plain list of its array's lines.
#include <functional>
#include <string>
#include <vector>

#include "core/Contexte.h"
#include "core/FenetreDocument.h"
#include "core/SequenceRec.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace provisoire {

// A result window: its loaded flag, AffForm, and a plain list of its array's lines, under a
// notice that its display comes later.
class Resultat : public forms::Form, public FenetreDocument {
public:
    struct Tableau {
        std::vector<SequenceRec>& lignes;
        int32_t& dernier;
        bool& ouvert;
    };
    Resultat(Contexte& ctx, const std::string& nom, const std::string& legende,
             const std::string& fonction, Tableau tableau);
    forms::Label Avis{*this, "Avis"};
    forms::ListBox Liste{*this, "Liste"};
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;
    void AffForm() override;
    void MnuEnregistrer_Click() override;
    void MnuTiroir_Click() override;
    // The information window on the pointed line, for the windows of plain lines.
    void MnuInfoSel_Click() override;
    // What Oui of the closing question saves; the window's own save by default.
    std::function<void()> EnregistrePourFermer;

protected:
    virtual void AjouteLignes();
    // The line handed to the save dialog and the binder: the list's.
    int32_t Pointee();
    bool Modifiee() const;
    void AjouteTableau(const std::vector<SequenceRec>& lignes, int32_t dernier);
    Contexte& ctx_;
    Tableau t_;
};

} // namespace provisoire
