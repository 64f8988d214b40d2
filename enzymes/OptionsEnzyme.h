#pragma once
// The enzyme options dialog: the enzyme bank in two trees (ArbreGlobal holds every node,
// Arbre the roots and containers), the enzymes of a container in Selection, the treatment list
// ListeSites, the threshold and the representations; its OK launches the enzymes' action on
// the editor's selected DNA lines. Loaded hidden for the whole run: OK and Annuler hide it, its
// close box unloads it and the next display starts afresh.
#include <cstdint>
#include <string>

#include "core/Bibliotheque.h"
#include "core/Contexte.h"
#include "core/FenetreDocument.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListView.h"
#include "platform/forms/TreeView.h"

class OptionsEnzyme : public forms::Form, public FenetreDocument, public FenetreImportation {
public:
    explicit OptionsEnzyme(Contexte& ctx);

    forms::Frame ChoixAction{*this, "ChoixAction"};
    forms::ControlArray<forms::CheckBox> Action{*this, "Action"};
    forms::Frame CadreSeuil{*this, "CadreSeuil"};
    forms::TextBox SeuilScore{*this, "SeuilScore"};
    forms::CommandButton Demarrer{*this, "Demarrer"};
    forms::CommandButton Annuler{*this, "Annuler"};
    forms::Frame CadreBanque{*this, "CadreBanque"};
    forms::TreeView Arbre{*this, "Arbre"};
    forms::ListView Selection{*this, "Selection"};
    forms::CommandButton Add{*this, "Add"};
    forms::Label Label1{*this, "Label1"};
    forms::ListView ListeSites{*this, "ListeSites"};
    forms::CommandButton Remove{*this, "Remove"};
    forms::CommandButton RemAll{*this, "RemAll"};
    forms::TreeView ArbreGlobal{*this, "ArbreGlobal"};
    forms::ImageList ImageList1{*this, "ImageList1"};

    forms::Menu& menuArbre;
    forms::Menu &menuSave, &menuRen, &menuExport;
    forms::Menu& menuSelection;
    forms::Menu& menuAdd;
    forms::Menu& menuListe;
    forms::Menu &menuRemove, &menuRemAll;

    // The percentage of identities in force, changed only by a valid entry in SeuilScore.
    int16_t SeuilIdentites = 100;
    void SetModeEdition(bool on);
    bool ModeEdition() const { return modeEdition_; }

    // --- the bank and the lots ---
    void Form_Load() override;
    // The groups and enzymes of rsites.txt under parent; throws enzymes::ErreurLot or
    // std::invalid_argument (a key already in the tree), having added nothing.
    void ChargeBanqueEnzymes(forms::Node& parent, const std::string& texte);
    // The lot dossier/fichier under parent (its container keyed fichier), or nothing and a throw.
    void ChargeFichEnzymes(const std::string& dossier, const std::string& fichier,
                           forms::Node& parent);
    // Writes the lot from ListeSites and hangs its enzymes under parent; false, the user told,
    // when the file could not be written.
    bool SauveFichEnzymes(forms::Node& parent, const std::string& chemin,
                          const std::string& fichier, const std::string& nomLot);
    void ImporterFichier(const std::string& chemin, const std::string& fichier) override;

    void Arbre_NodeClick(forms::Node& node);
    void Arbre_BeforeLabelEdit(int& cancel);
    void Arbre_AfterLabelEdit(int& cancel, std::string& nouveau);
    void Arbre_MouseUp(int button, int shift, double x, double y);
    void menuSave_Click();
    void menuRen_Click();
    void menuExport_Click();

    // --- the lists, the threshold and the buttons ---
    void AffToolTips(int16_t& aff) override;
    void AffLotEnz();
    void AjouteSelectionEnz();
    void MajBoutonsEnz();
    void Selection_ItemClick(forms::ListItem& item);
    void Selection_DblClick();
    void Selection_GotFocus();
    void Selection_MouseUp(int button, int shift, double x, double y);
    void ListeSites_MouseUp(int button, int shift, double x, double y);
    void Add_Click();
    void Remove_Click();
    void RemAll_Click();
    void Action_Click(int index);
    void SeuilScore_GotFocus();
    void SeuilScore_KeyPress(int& keyAscii);
    void SeuilScore_LostFocus();
    void Annuler_Click() { Hide(); }

    // --- the launch ---
    void Demarrer_Click();

private:
    void Dispose();
    void ChargeLots(const std::string& dossier, forms::Node& racine);
    void ChargeBanque();
    void CopieVersArbre();
    void Incident(const std::string& erreur);
    void NouveauLotEnz();
    bool EstLotPersonnel(const forms::Node* node) const;
    void SupprimeLot(forms::Node& visible, int& cancel);
    void AffBulle(forms::Control& c);
    std::string TexteSeuil(int valeur) const;

    void LanceGraphique(const std::vector<forms::ListItem*>& cochees);
    void LanceTableau();
    void AjouteLigneEnz(const std::string& texte, const std::string& titre, int16_t type);
    void SouligneResultat(const char* nom, bool& ouvert, forms::Form*& fenetre);

    Contexte& ctx_;
    bool modeEdition_ = false;
    int16_t iEnteteEnz = 0;
};
