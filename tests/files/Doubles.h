#pragma once
// The windows the file commands reach, played by doubles that write what happens to them into a
// journal ("Load Editeur", "AffForm Editeur", "Unload Photo 2").
#include <string>
#include <vector>

#include "Banc.h"
#include "core/Bibliotheque.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"

using Journal = std::vector<std::string>;

// A single-instance document window with its loaded flag; the map's two lists.
class DocumentTemoin : public forms::Form, public FenetreDocument {
public:
    DocumentTemoin(forms::Environment& env, const std::string& nom, bool* ouvert, Journal& journal);
    forms::ComboBox ListeSeq{*this, "ListeSeq"}, ListeEnz{*this, "ListeEnz"};
    bool Refuse = false; // its own closing question answered Annuler
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int) override { cancel = Refuse; }
    void Form_Unload(int&) override;
    void AffForm() override;

private:
    bool* ouvert_;
    Journal& journal_;
};

// A window of a slot table, with the controls the file layer reads and writes; closing it
// frees its slot, the last one shrinking the table.
class SlotTemoin : public forms::Form {
public:
    SlotTemoin(Banc& banc, const std::string& tag, int32_t slot, Journal& journal);
    forms::Label CheminEtNomFichier{*this, "CheminEtNomFichier"}, FichData{*this, "FichData"},
        ext{*this, "ext"};
    forms::Image Ima{*this, "Ima"};
    forms::RichTextBox Texte{*this, "Texte"};
    void Form_Unload(int&) override;

private:
    Banc& banc_;
    int32_t slot_;
    Journal& journal_;
};

// The save dialog's options, set by the test.
class ChoixSauveTemoin : public forms::Form {
public:
    explicit ChoixSauveTemoin(forms::Environment& env);
    forms::ControlArray<forms::OptionButton> Quoi{*this, "Quoi"};
};

// The sequence-type dialog: a test reads what it was given and closes it.
class SeqAidTemoin : public forms::Form, public FenetreSeqAid {
public:
    explicit SeqAidTemoin(forms::Environment& env);
    forms::ControlArray<forms::OptionButton> typ{*this, "typ"};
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

// The tables of a slot window's tag ("Photo", "Word", "Web", "Video", "Exec", "DotPlot").
struct TableSlots {
    std::vector<forms::Form*>& fenetres;
    std::vector<int16_t>& utilise;
    int32_t& dernier;
};
TableSlots TableDe(Partage& p, const std::string& tag);

// The doubles of a test, registered under the windows' names.
struct Doubles {
    explicit Doubles(Banc& banc);
    Banc& banc;
    Journal journal;
    // Registered, not loaded; `charge` loads it.
    DocumentTemoin& Document(const std::string& nom, bool charge = true);
    // A window in that slot of its table, in use.
    SlotTemoin& Slot(const std::string& tag, int32_t slot, const std::string& legende = "");
};
