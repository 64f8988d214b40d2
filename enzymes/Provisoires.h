#pragma once
// The result windows of the enzymes until they are built: the restriction map and the enzymes'
// action.
#include <memory>
#include <string>

#include "core/Carte.h"
#include "core/Contexte.h"
#include "core/FenetreDocument.h"
#include "seqwin/Resultat.h"

namespace provisoire {

// The restriction map, with its lists of sequences and enzymes.
class GrafEnz : public Resultat, public FenetreCarte {
public:
    explicit GrafEnz(Contexte& ctx);
    forms::ComboBox ListeSeq{*this, "ListeSeq"}, ListeEnz{*this, "ListeEnz"};
    void Form_Load() override;
    forms::ListControl& ListeSequences() override { return ListeSeq; }
    forms::ListControl& ListeEnzymes() override { return ListeEnz; }
    // The stand-in draws no map: no marks, no sites.
    std::string Carte() const override { return {}; }
    int16_t Nbre() const override { return 0; }
    std::string SeuilAff() const override { return {}; }

protected:
    void AjouteLignes() override;
};

std::unique_ptr<forms::Form> ActionEnz(Contexte& ctx);

} // namespace provisoire
