#pragma once
// The file layer's surroundings in a test: shared state, an in-memory file system, a scripted
// user, and a window registry whose windows and openers record what they are asked.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/Contexte.h"
#include "core/FenetreDocument.h"
#include "core/Fenetres.h"
#include "core/Partage.h"
#include "core/Visionneuse.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Environment.h"
#include "platform/forms/Form.h"
#include "platform/testing/TestServices.h"
#include "tests/BancContexte.h"

// A document window that counts its redraws.
class FenetreTemoin : public forms::Form, public FenetreDocument {
public:
    FenetreTemoin(forms::Environment& env, std::string nom)
        : forms::Form(env, std::move(nom), forms::FormKind::MdiChild)
    {
    }
    void AffForm() override { ++affForm; }
    int affForm = 0;
};

// A viewer window with the labels the window files read; it records its EtatModif.
class VisionneuseTemoin : public forms::Form, public FenetreVisionneuse {
public:
    VisionneuseTemoin(forms::Environment& env, const std::string& chemin,
                      const std::string& parametres,
                      std::vector<std::pair<forms::Form*, int16_t>>& etatsModif)
        : forms::Form(env, "Visionneuse", forms::FormKind::MdiChild), etatsModif_(etatsModif)
    {
        CheminEtNomFichier.SetCaption(chemin);
        FichData.SetCaption(parametres);
    }
    forms::Label CheminEtNomFichier{*this, "CheminEtNomFichier"};
    forms::Label FichData{*this, "FichData"};
    std::string CheminFichier() const override { return CheminEtNomFichier.Caption(); }
    std::string Parametres() const override { return FichData.Caption(); }
    std::string Extension() const override { return ""; }
    platform::Picture Image() const override { return {}; }
    std::string TexteAffiche() const override { return ""; }
    void SetEtatModif(int16_t etat) override { etatsModif_.push_back({this, etat}); }

private:
    std::vector<std::pair<forms::Form*, int16_t>>& etatsModif_;
};

struct Ouverture {
    std::string quoi, dossier, fichier, parametres;
    bool operator==(const Ouverture&) const = default;
};

class Banc : public BancContexte {
public:
    Banc();

    std::vector<Ouverture> ouvertures; // openers and CreDotPlot, in call order
    std::vector<std::pair<forms::Form*, int16_t>> etatsModif; // EtatModif set on a viewer

    // A loaded single-instance window of that name.
    FenetreTemoin& Charge(const std::string& nom);
    // A viewer window in a new used slot of the table; returns the slot.
    int16_t AjouteVisionneuse(std::vector<forms::Form*>& table, std::vector<int16_t>& utilise,
                              int32_t& dernier, const std::string& chemin,
                              const std::string& parametres = "");
    // What the file system holds at a path ("" when nothing).
    std::string Contenu(const std::string& chemin);

private:
    std::vector<std::unique_ptr<VisionneuseTemoin>> visionneuses_;
};

// The bytes of tests/fixtures/files/<nom>.
std::string Fixture(const std::string& nom);

SequenceRec Ligne(std::string titre, int16_t type, std::string sequence, int32_t dec = 0,
                  std::string commentaire = "");

// The lines 0..dernier of an array.
std::vector<SequenceRec> Lignes(const std::vector<SequenceRec>& tableau, int32_t dernier);
std::vector<int16_t> Blocs(const std::vector<int16_t>& tableau, int32_t dernier);

void PrintTo(const SequenceRec& ligne, std::ostream* os);

// Sequences and comments of the fixtures.
extern const std::string S140;
extern const std::string C68;
// The three-column text of a peptide written one letter per residue, as the reader gives it.
std::string Trois(const std::string& uneLettre, bool codeTroisLettres = true);

// Every line array of the shared state, counted lines only.
struct Etat {
    std::vector<SequenceRec> editeur, aligne, compare, convert, actionEnz, enzActionEnz, carte,
        enzCarte;
    std::vector<int16_t> blocAligne, blocCompare, blocConvert, blocActionEnz;
    bool operator==(const Etat&) const = default;
};
Etat EtatDe(const Partage& p);
void PrintTo(const Etat& etat, std::ostream* os);
// Clears Modifie in every array, as a read gives the lines.
void NonModifiees(Partage& p);
