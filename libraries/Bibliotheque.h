#pragma once
// What the three library windows share: the whole tree ArbreGlobal read from the list files,
// the folder tree Arbre, the item list Selection, the two modes, the buttons and menus, saving
// a branch back to its list, and the OK button that opens the chosen entries. Each window
// gives its tables and the few rules that differ.
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Bibliotheque.h"
#include "core/Contexte.h"
#include "libraries/FichierListeArbre.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListView.h"
#include "platform/forms/TreeView.h"

// A list that can't be read, with the text the user is shown.
class ErreurListe : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One root of a library and its list file.
struct RacineBibliotheque {
    const char* Cle;
    const char* Libelle;
    const char* Liste;         // its name when read ("Docs.dat"); found whatever its case
    const char* Ecrite;        // its name when written anew ("docs.dat")
    const char* Sauvegarde;    // the one backup of a supplied list; "" for the personal list
    bool DansDossierProgramme; // read from sPathAppli, else from sPathData
};

// Positions of a window's controls (left, top, width, height in twips).
struct Place {
    double Left, Top, Width, Height;
};

struct DescriptionBibliotheque {
    const char* Nom; // Tag and form name
    const char* Legende;
    double LargeurInterieure; // the client area is this wide and 6135 high
    std::vector<RacineBibliotheque> Racines;
    std::vector<const char*> Images; // the image list's keys
    Place Ok, Fermer, TestAdmin, Arbre, Selection;
    const char* Incident;        // the load message
    const char* TitreSauvegarde; // title of the save messages
    const char* TitreRefus;      // title of "Vous ne pouvez pas sauver dans ce répertoire !"
    const char* AucuneSelection; // OK with nothing eligible, and its title
    const char* TitreAucuneSelection;
    const char* NomFenetre; // in the close question: "Attention, Banque n'a pas été…"
    int16_t Partage::*ModeAdmin;
    // The pop-up menus' items (name, caption); the first of MenuArbre is its adding item.
    std::vector<std::pair<const char*, const char*>> MenuArbre, MenuSelection, MenuArbreGlobal;
    // Filing, renaming and deleting.
    const char* TitreAjout;      // title of the add command's refusals
    const char* ExceptionAjout;  // "Exception dans …:" before an unexpected failure; "" none
    const char* DossierNonVide;  // a folder emptied of its label that still holds entries
    const char* QuestionArticle; // first line of an entry's deletion question
    const char* TitreAdmin;      // title of the administrator's messages
};

class Bibliotheque : public forms::Form, public FenetreBibliotheque {
public:
    Bibliotheque(Contexte& ctx, DescriptionBibliotheque description);

    forms::Label Message{*this, "Message"};
    forms::CommandButton Ok{*this, "Ok"};
    forms::CommandButton Fermer{*this, "Fermer"};
    forms::CommandButton TestAdmin{*this, "TestAdmin"};
    forms::TreeView Arbre{*this, "Arbre"};
    forms::ListView Selection{*this, "Selection"};
    forms::TreeView ArbreGlobal{*this, "ArbreGlobal"};
    forms::Label Lien{*this, "Lien"};
    forms::ImageList ImageList1{*this, "ImageList1"};
    forms::Menu& menuArbre;
    forms::Menu& menuSelection;
    forms::Menu& menuArbreGlobal;

    // --- FenetreBibliotheque ---
    void SetModeEdition(int16_t mode) override;
    void ImporterFichier(const std::string& dossier, const std::string& fichier) override;
    bool ModeEdition() const { return modeEdition_; }
    const std::string& ImportDossier() const { return importDossier_; }
    const std::string& ImportFichier() const { return importFichier_; }

    // Writes the branch of that root to its list; false when it was not written (the user was
    // told).
    bool SauveBranche(const std::string& cleRacine);
    void RemplitSelection();

    // Roles of the nodes of ArbreGlobal.
    bool EstRacineFournie(const forms::Node& n) const;
    bool EstFourni(const forms::Node& n) const; // outside the personal branch
    virtual bool EstDossier(const forms::Node& n) const;
    virtual bool EstArticle(const forms::Node& n) const;

    // --- handlers ---
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Ok_Click();
    void Fermer_Click();
    void Arbre_NodeClick(forms::Node& node);
    void Arbre_Expand(forms::Node& node);
    void Arbre_Collapse(forms::Node& node);
    void Arbre_MouseUp(int button, int shift, double x, double y);
    void Selection_MouseUp(int button, int shift, double x, double y);
    // The add command of the folder tree's menu.
    void Ajout_Click();
    void menuAjoutUt_Click();
    void menuRenArbre_Click() { Arbre.StartLabelEdit(); }
    void menuRenSel_Click() { Selection.StartLabelEdit(); }
    void Arbre_BeforeLabelEdit(int& cancel);
    void Arbre_AfterLabelEdit(int& cancel, std::string& texte);
    void Selection_BeforeLabelEdit(int& cancel);
    void Selection_AfterLabelEdit(int& cancel, std::string& texte);
    // The folder named in the dialog User, under the right parent; false when refused.
    bool AjouteDossier(const std::string& nom);
    // The branches written after filing, renaming or deleting.
    virtual std::vector<std::string> BranchesPersonnelles() const { return {"user"}; }
    void SauveBranchesPersonnelles();

    // --- the administrator's editing of the supplied branches ---
    void ArbreGlobal_MouseUp(int button, int shift, double x, double y);
    void ArbreGlobal_NodeClick(forms::Node& node);
    void ArbreGlobal_Expand(forms::Node& node);
    void ArbreGlobal_BeforeLabelEdit(int& cancel);
    void ArbreGlobal_AfterLabelEdit(int& cancel, std::string& texte);
    void menuAddChild_Click();
    void menuInsert_Click();
    void menuDelete_Click();
    void menuLinkBase_Click();
    void menuLinkFile_Click();
    void TestAdmin_Click();
    // The supplied roots, in the order they are tested and written.
    virtual std::vector<std::string> RacinesFournies() const { return {"oem"}; }

protected:
    Contexte& ctx_;
    Partage& p_;
    const DescriptionBibliotheque d_;

    // Reads a list's bytes under the root; throws ErreurListe, keeping the nodes placed.
    void ChargeBranche(forms::Node& racine, std::string_view octets);
    // Per window: what a record gives its node, and what a node gives its record.
    virtual void PlaceEnregistrement(forms::Node& n, const EnregArbre& e) {}
    virtual void RemplitEnregistrement(const forms::Node& n, EnregArbre& e) const {}
    // Reads one root's list (the themes report a fault themselves and go on).
    virtual void LitListe(forms::Node& racine, std::string_view octets)
    {
        ChargeBranche(racine, octets);
    }
    // The image of a node that is neither a root nor a folder, once the tree is read.
    virtual void ImageAutre(forms::Node& n) {}
    virtual void PrepareChargement() {}
    // The entries OK looks for, and how each opens.
    virtual bool Eligible(const forms::Node& n) const { return n.Children() == 0; }
    virtual void Ouvre(const std::string& cle, const std::string& texte, bool fourni) = 0;
    // The folder-tree menu: whether a personal folder may hold folders.
    virtual bool DossiersDansDossiers() const { return true; }
    virtual void PrepareMenuArbre() {}
    // The item list's menu: Themes and Documents only in filing mode.
    virtual bool MenuSelectionEnConsultation() const { return false; }
    virtual void PrepareMenuSelection() {}

    // Opening helpers: a target that is not a bare file name is a missing file.
    void OuvreFichierCible(const std::string& dossier, const std::string& cible);
    // The viewer the last open made, captioned.
    void LegendeDernierOuvert(const std::string& legende);
    // One more editor line, then a record of the supplied database in it.
    void NouvelleLigneEditeur();
    void AjouteLigneBase(const platform::SequenceRecord& r, const std::string& titre);
    void RetireDerniereLigne();
    void ACompleter(const std::string& quoi);

    // Filing: the item filed (its key, "" when nothing was), and where it goes.
    virtual std::string Ajoute() = 0;
    // Themes: themes go into folders without sub-folders only.
    virtual bool RefuseCibleAvecDossiers() const { return false; }
    virtual forms::Node* ParentDossier(forms::Node& choisi);
    virtual void MarqueDossier(forms::Node&) {}
    // The target of filing: the twin in ArbreGlobal of the folder selected in Arbre.
    forms::Node* Cible() const;
    // A new item under the target, among its children in the order of their texts.
    forms::Node& AjouteArticle(forms::Node& cible, const std::string& cle, const std::string& texte,
                               const std::string& image);
    // Deletes the files of a personal entry; the key is a bare file name or nothing happens.
    virtual void SupprimeFichiers(const std::string& cible);
    // "@" or "#" and the date and time, made unique in both trees.
    std::string CleHorodatee(const std::string& prefixe) const;
    static int Profondeur(const forms::Node& n);

    // The administrator's rules that differ between the libraries.
    virtual bool MenuAdminEnClassement() const { return true; }
    virtual bool PeutAjouterFils(const forms::Node& n) const;
    virtual bool PeutLier(const forms::Node& n) const;
    // The node just linked (its image from the chosen record's icon, "" for a file).
    virtual void ApresLien(forms::Node& n, const std::string& icone) { n.SetImage("L"); }
    // The parent of a leaf just deleted, when that leaf was its only child.
    virtual void ApresSuppressionSeul(forms::Node&) {}
    // A node under a new key, its subtree with it, in the same place.
    forms::Node& Recle(forms::Node& n, const std::string& cle);
    void Lie(forms::Node& n, const std::string& cible, const std::string& icone);
    void MontreLien(const forms::Node* n);
    bool NouveauNoeudAdmin(forms::Node& relatif, int relation);

private:
    const RacineBibliotheque* Racine(const std::string& cle) const;
    void LitRacines();
    void ConstruitArbre();
    void PrepareAdministration();
    std::vector<EnregArbre> Enregistrements(const forms::Node& racine) const;
    void Menus();
    // The libraries that link to the database pick the sequence in Adminis.
    bool LieALaBase() const;

    bool modeEdition_ = false;
    std::string importDossier_, importFichier_;
    std::set<std::string> incompletes_; // roots whose list was not read to its end
};
