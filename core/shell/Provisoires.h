#pragma once
// Windows of later parts of the program, until they exist: each does what the start-up and the
// shut-down rely on (the libraries read their lists, the binder lists its files), and says
// plainly, when the user reaches it, that its function comes later.
#include <string>
#include <vector>

#include "core/Bibliotheque.h"
#include "core/Contexte.h"
#include "core/FenetreDocument.h"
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

class Bibliotheque : public Fenetre, public FenetreBibliotheque {
public:
    Bibliotheque(Contexte& ctx, const std::string& nom, std::string fonction,
                 std::vector<ListeBibliotheque> listes, std::string incident);
    void Form_Load() override;
    void SetModeEdition(int16_t mode) override { ModeEdition = mode; }
    void ImporterFichier(const std::string& dossier, const std::string& fichier) override;
    int16_t ModeEdition = 0;

private:
    std::vector<ListeBibliotheque> listes_;
    std::string incident_;
};

std::unique_ptr<forms::Form> Banque(Contexte& ctx);
std::unique_ptr<forms::Form> Themes(Contexte& ctx);
std::unique_ptr<forms::Form> Documents(Contexte& ctx);

// Loaded hidden for the whole run; its tooltips follow the others'.
class OptionsEnzyme : public Fenetre, public FenetreDocument {
public:
    explicit OptionsEnzyme(Contexte& ctx);
    void AffToolTips(int16_t& aff) override { Bulles = aff != 0; }
    void ImporterFichier(const std::string& dossier, const std::string& fichier);
    bool Bulles = false;
};

// The binder: its list holds the program's own files of the binder folder.
class Tiroir : public Fenetre {
public:
    explicit Tiroir(Contexte& ctx);
    forms::ListBox Liste{*this, "Liste"};
    void Form_Load() override;
};

std::unique_ptr<forms::Form> Creation(Contexte& ctx);
std::unique_ptr<forms::Form> CodeGenet(Contexte& ctx);

} // namespace provisoire
