#pragma once
// The windows of the enzymes until they are built: the restriction map and the enzymes' action
// as result windows, the enzyme options loaded hidden for the whole run.
#include <memory>
#include <string>

#include "core/Bibliotheque.h"
#include "core/Carte.h"
#include "core/Contexte.h"
#include "core/FenetreDocument.h"
#include "core/Provisoire.h"
#include "seqwin/Resultat.h"

void EnregistreEnzymes(Contexte& ctx);

namespace provisoire {

// Loaded hidden for the whole run; its tooltips follow the others'.
class OptionsEnzyme : public Fenetre, public FenetreDocument, public FenetreImportation {
public:
    explicit OptionsEnzyme(Contexte& ctx);
    void AffToolTips(int16_t& aff) override { Bulles = aff != 0; }
    void ImporterFichier(const std::string& dossier, const std::string& fichier) override;
    bool Bulles = false;
};

// The restriction map, with its lists of sequences and enzymes.
class GrafEnz : public Resultat, public FenetreCarte {
public:
    explicit GrafEnz(Contexte& ctx);
    forms::ComboBox ListeSeq{*this, "ListeSeq"}, ListeEnz{*this, "ListeEnz"};
    void Form_Load() override;
    forms::ListControl& ListeSequences() override { return ListeSeq; }
    forms::ListControl& ListeEnzymes() override { return ListeEnz; }

protected:
    void AjouteLignes() override;
};

std::unique_ptr<forms::Form> ActionEnz(Contexte& ctx);

} // namespace provisoire
