#pragma once
// Windows of later parts of the program, until they exist: each does what the start-up and the
// shut-down rely on (the libraries read their lists, the binder lists its files), and says
// plainly, when the user reaches it, that its function comes later.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Bibliotheque.h"
#include "core/Carte.h"
#include "core/ChoixSauve.h"
#include "core/Contexte.h"
#include "core/FenetreDocument.h"
#include "core/Genres.h"
#include "core/SeqAid.h"
#include "core/Tiroir.h"
#include "core/Visionneuse.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace provisoire {

// Shown modally, it says its function comes later and closes with DialogueOK = 0.
class Fenetre : public forms::Form {
public:
    Fenetre(Contexte& ctx, const std::string& nom, std::string fonction);
    void Form_Activate() override;

protected:
    Contexte& ctx_;
    std::string fonction_;
};

// A list file of a library, and the folder it is read from.
struct ListeBibliotheque {
    std::string Fichier;
    bool DansDossierProgramme; // sPathAppli, else sPathData
};

// Shown in filing mode, it says that filing the item it was given comes later.
class Bibliotheque : public Fenetre, public FenetreBibliotheque {
public:
    Bibliotheque(Contexte& ctx, const std::string& nom, std::string fonction,
                 std::vector<ListeBibliotheque> listes, std::string incident);
    void Form_Load() override;
    void Form_Activate() override;
    void SetModeEdition(int16_t mode) override { ModeEdition = mode; }
    void ImporterFichier(const std::string& dossier, const std::string& fichier) override;
    int16_t ModeEdition = 0;
    std::string AClasser; // the item given, until the window shows

private:
    std::vector<ListeBibliotheque> listes_;
    std::string incident_;
};

std::unique_ptr<forms::Form> Banque(Contexte& ctx);
std::unique_ptr<forms::Form> Themes(Contexte& ctx);
std::unique_ptr<forms::Form> Documents(Contexte& ctx);

// Loaded hidden for the whole run; its tooltips follow the others'.
class OptionsEnzyme : public Fenetre, public FenetreDocument, public FenetreImportation {
public:
    explicit OptionsEnzyme(Contexte& ctx);
    void AffToolTips(int16_t& aff) override { Bulles = aff != 0; }
    void ImporterFichier(const std::string& dossier, const std::string& fichier) override;
    bool Bulles = false;
};

// The binder: its list holds the program's own files of the binder folder.
class Tiroir : public Fenetre, public FenetreTiroir {
public:
    explicit Tiroir(Contexte& ctx);
    forms::ListBox Liste{*this, "Liste"};
    void Form_Load() override;
    int32_t NombreFichiers() const override { return Liste.ListCount(); }
};

std::unique_ptr<forms::Form> Creation(Contexte& ctx);
std::unique_ptr<forms::Form> CodeGenet(Contexte& ctx);

// --- what the file commands reach ---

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
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;
    void AffForm() override;

protected:
    virtual void AjouteLignes();
    void AjouteTableau(const std::vector<SequenceRec>& lignes, int32_t dernier);
    Contexte& ctx_;
    Tableau t_;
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

std::unique_ptr<forms::Form> Convert(Contexte& ctx);
std::unique_ptr<forms::Form> Compare(Contexte& ctx);
std::unique_ptr<forms::Form> Aligne(Contexte& ctx);
std::unique_ptr<forms::Form> ActionEnz(Contexte& ctx);

// A viewer window (picture, video, program, text, web page) in its slot table: it holds what
// the file layer reads and writes, and says that showing it comes later.
class Visionneuse : public forms::Form, public FenetreVisionneuse {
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
    int32_t Slot = -1;

private:
    Contexte& ctx_;
    const ::Genre& genre_;
};

// The five openers in the registry.
void BrancheVisionneuses(Contexte& ctx);

// The save dialog: for the user it says that choosing what to save comes later. A test
// chooses Quoi and confirms a save to disk, as the dialog will.
class ChoixSauve : public forms::Form, public FenetreChoixSauve {
public:
    explicit ChoixSauve(Contexte& ctx);
    Choix QuoiChoisi() const override;
    void SetLegendeFenetre(const std::string& legende) override { Quoi(2).SetCaption(legende); }
    forms::ControlArray<forms::OptionButton> Quoi{*this, "Quoi"};
    forms::Label Avis{*this, "Avis"};
    forms::CommandButton Fermer{*this, "Fermer"};
    std::string NomTheme = "Theme"; // the name the new-theme dialog will ask
    void Form_Load() override;
    void SurDisque_Click();
    void Fermer_Click();

private:
    Contexte& ctx_;
};

// The sequence-type dialog, accepting the type preselected by its caller.
class SeqAid : public forms::Form, public FenetreSeqAid {
public:
    explicit SeqAid(Contexte& ctx);
    forms::ControlArray<forms::OptionButton> typ{*this, "typ"};
    forms::RichTextBox Texte{*this, "Texte"};
    int16_t TypeChoisi = -1;
    void Preselectionne(int16_t type) override { typ(type).SetValue(true); }
    void Form_Activate() override;
    void typ_Click(int index);
    void Ok_Click();

private:
    Contexte& ctx_;
};

} // namespace provisoire
