#pragma once
// The windows the file commands reach, played by doubles that write what happens to them into a
// journal ("Load Editeur", "AffForm Editeur", "Unload Photo 2").
#include <string>
#include <vector>

#include "Banc.h"
#include "core/Bibliotheque.h"
#include "core/Carte.h"
#include "core/ChoixSauve.h"
#include "core/Genres.h"
#include "core/SeqAid.h"
#include "core/Visionneuse.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"

using Journal = std::vector<std::string>;

// A single-instance document window with its loaded flag; the map's two lists.
class DocumentTemoin : public forms::Form, public FenetreDocument, public FenetreCarte {
public:
    DocumentTemoin(forms::Environment& env, const std::string& nom, bool* ouvert, Journal& journal);
    forms::ComboBox ListeSeq{*this, "ListeSeq"}, ListeEnz{*this, "ListeEnz"};
    forms::ListControl& ListeSequences() override { return ListeSeq; }
    forms::ListControl& ListeEnzymes() override { return ListeEnz; }
    std::string Carte() const override { return {}; }
    int32_t Nbre() const override { return 0; }
    std::string SeuilAff() const override { return {}; }
    bool Refuse = false; // its own closing question answered Annuler
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int) override { cancel = Refuse; }
    void Form_Unload(int&) override;
    void AffForm() override;

private:
    bool* ouvert_;
    Journal& journal_;
};

// A window of a slot table, with what the file layer reads and writes; its slot is freed as it
// closes.
class SlotTemoin : public forms::Form, public FenetreVisionneuse {
public:
    SlotTemoin(Banc& banc, const std::string& tag, int32_t slot, Journal& journal);
    forms::Label CheminEtNomFichier{*this, "CheminEtNomFichier"}, FichData{*this, "FichData"},
        ext{*this, "ext"};
    forms::Image Ima{*this, "Ima"};
    forms::RichTextBox Texte{*this, "Texte"};
    void Form_Unload(int&) override;
    std::string CheminFichier() const override { return CheminEtNomFichier.Caption(); }
    std::string Parametres() const override { return FichData.Caption(); }
    std::string Extension() const override { return ext.Caption(); }
    platform::Picture Image() const override { return Ima.Picture(); }
    std::string TexteAffiche() const override { return Texte.Text(); }
    void SetEtatModif(int16_t etat) override;

private:
    Banc& banc_;
    int32_t slot_;
    Journal& journal_;
};

// The save dialog's options, set by the test.
class ChoixSauveTemoin : public forms::Form, public FenetreChoixSauve {
public:
    explicit ChoixSauveTemoin(forms::Environment& env);
    forms::ControlArray<forms::OptionButton> Quoi{*this, "Quoi"};
    Choix QuoiChoisi() const override;
    void SetLegendeFenetre(const std::string& legende) override { Quoi(2).SetCaption(legende); }
};

// The sequence-type dialog: a test reads what it was given and closes it.
class SeqAidTemoin : public forms::Form, public FenetreSeqAid {
public:
    explicit SeqAidTemoin(forms::Environment& env);
    forms::ControlArray<forms::OptionButton> typ{*this, "typ"};
    void Preselectionne(int16_t type) override { typ(type).SetValue(true); }
    int Coche() const; // the type button ticked, -1 for none
};

// A library or the enzyme options: what it was given, and in which mode.
class ImportationTemoin : public forms::Form, public FenetreBibliotheque {
public:
    ImportationTemoin(forms::Environment& env, const std::string& nom, Journal& journal);
    void SetModeEdition(int16_t mode) override { ModeEdition = mode; }
    void ImporterFichier(const std::string& dossier, const std::string& fichier) override;
    int16_t ModeEdition = 0;

private:
    Journal& journal_;
};

// The doubles of a test, registered under the windows' names.
struct Doubles {
    explicit Doubles(Banc& banc);
    Banc& banc;
    Journal journal;
    // Registered, not loaded; `charge` loads it.
    DocumentTemoin& Document(const std::string& nom, bool charge = true);
    // A window in that slot of its table, in use.
    SlotTemoin& Slot(const std::string& tag, int32_t slot, const std::string& legende = "");

private:
    bool* Drapeau(const std::string& nom);
};
