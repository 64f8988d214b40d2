#pragma once
// The main window: the parent of every work window. Its load starts the program, its close
// stops it; its toolbar acts on the active document window, or on itself when none is active.
#include <string>

#include "core/Contexte.h"
#include "core/FenetreDocument.h"
#include "core/shell/Lancement.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

class Tessiva : public forms::Form, public FenetreDocument {
public:
    static constexpr const char* Titre = "OMRA-VELT Tessiva";

    Tessiva(Contexte& ctx, Lancement lancement);

    forms::Toolbar Barre{*this, "Barre"};

    // --- public members, as other windows and the toolbar call them ---
    const std::string& sPathSauve() const { return ctx_.partage.sPathSauve; }
    void SetsPathSauve(const std::string& dossier) { ctx_.partage.sPathSauve = dossier; }
    std::string sPathTemp() const { return ctx_.partage.sPathTemp(); }
    std::string sPathTmp() const { return ctx_.partage.sPathTmp(); }
    void AffToolTips(int16_t& aff) override;
    void MnuBanque_click() override;
    void MnuCodeGen_Click() override;
    void MnuProgrammes_Click() override;
    void MnuThemes_click() override;
    void MnuTiroir_Click() override;
    void LoadNewDotPlot(int16_t& echec);

    // --- events ---
    void Form_Load() override; // MDIForm_Load: the start-up
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Barre_ButtonClick(const std::string& cle);
    void MDIForm_LinkExecute(const std::string& commande);
    // A request that a later start of the program handed over (see DemandeTransmise).
    void RecoitRequete(const std::string& requete);
    void MnuCreer_Click();
    void MnuOuvrir_Click();
    void MnuImporter_Click();
    void MnuQuitter_Click() { Unload(); }
    void MnuApropos_Click();
    void MnuRechAide_Click();
    void MnuAide_Click();
    void MnuComplement_Click();

private:
    void CreeMenus();
    void CreeBarre();
    void ToolTipBouton(forms::Toolbar::Button& bouton);
    void Bibliotheque(const char* nom);
    void ToucheEdition(FenetreDocument& cible, forms::Form& fenetre, const char* menu,
                       void (FenetreDocument::*action)());

    // Opens the file of the desktop's request; separateur: the index of its last separator.
    void OuvreDemande(const std::string& chemin, size_t separateur);
    void NomInutilisable();

    // The start-up, step by step; each returns false when the program ends.
    bool SecondExemplaire();
    void Dossiers();
    bool LitFichierConfig();
    bool PrepareDossiers();
    bool Initialise();
    void ClasseurPrecedent();

    // The shut-down.
    enum class Classeur { Vide, Garde, Incident };
    bool ViderImpression();
    void EcritFichierConfig();
    void VideRepTemporaire(const std::string& dossier);
    void DechargeFenetresCachees();
    Classeur VideClasseur(int& cancel);

    Contexte& ctx_;
    Lancement lancement_;
};
