#pragma once
// The window registry: lower layers reach windows through it by name, as the program refers to
// its windows by name. It owns every window object; a window is created at its first
// reference and discarded once unloaded, so that the next reference starts afresh. The members
// that lower layers call on windows of later subsystems are slots here, filled by the program
// as those windows exist; until then a slot tells the user that the function is not there yet.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/FenetreDocument.h"
#include "platform/Ui.h"
#include "platform/forms/Form.h"

class Fenetres {
public:
    using Fabrique = std::function<std::unique_ptr<forms::Form>()>;

    Fenetres(forms::Environment& env, platform::Ui& ui);
    ~Fenetres();
    Fenetres(const Fenetres&) = delete;
    Fenetres& operator=(const Fenetres&) = delete;

    // Single-instance windows, by form name ("Editeur", "Banque" …).
    void Enregistre(const std::string& nom, Fabrique fabrique);
    bool Existe(const std::string& nom) const { return fabriques_.count(nom) != 0; }
    // The window object, created at its first reference (not loaded); nullptr for a window the
    // program does not have yet.
    forms::Form* Objet(const std::string& nom);
    template <class T> T* Objet(const std::string& nom) { return dynamic_cast<T*>(Objet(nom)); }
    // The window if it is loaded, else nullptr; never creates it.
    forms::Form* Charge(const std::string& nom) const;
    bool EstCharge(const std::string& nom) const { return Charge(nom) != nullptr; }
    // Loads the window (its Form_Load runs once); a window not there yet is reported.
    forms::Form* Charger(const std::string& nom);
    // Loads and shows; modal shows return once the window has closed.
    forms::Form* Montrer(const std::string& nom, int modal = forms::vbModeless,
                         forms::Form* proprietaire = nullptr);
    bool Decharger(const std::string& nom);

    // A window made by an opener (the windows open several times): owned here, discarded once
    // unloaded.
    forms::Form& Adopte(std::unique_ptr<forms::Form> fenetre);

    FenetreDocument* Document(forms::Form* fenetre) const
    {
        return dynamic_cast<FenetreDocument*>(fenetre);
    }
    FenetreDocument* Document(const std::string& nom) const { return Document(Charge(nom)); }

    // Tells the user that a window or a function is not there yet.
    void PasEncoreDisponible(const std::string& quoi);

    // Members of later subsystems' windows that lower layers call.
    std::function<void(const std::string& dossier, const std::string& fichier)> OuvrirPageWeb;
    // The picture and text openers empty the caller's file name when nothing could be shown.
    std::function<void(const std::string& dossier, std::string& fichier)> OuvrirImage;
    std::function<void(const std::string& dossier, std::string& fichier)> OuvrirTexte;
    std::function<void(const std::string& dossier, const std::string& fichier)> OuvrirVideo;
    std::function<void(const std::string& dossier, const std::string& fichier,
                       const std::string& parametres)>
        OuvrirExecutable;
    // The editor's opener of a dot-plot window on SeqNouveauDotPlot.
    std::function<void()> CreDotPlot;
    std::function<void(int16_t mode)> LanceImpression;
    std::function<void(int16_t regle)> DialogueImprimer;
    // The main window's member that belongs to the dot plot: sets echec to 0, or -1 on failure.
    std::function<void(int16_t& echec)> LoadNewDotPlot;

    forms::Environment& env() const { return env_; }

private:
    forms::Environment& env_;
    platform::Ui& ui_;
    std::map<std::string, Fabrique> fabriques_;
    std::map<std::string, std::unique_ptr<forms::Form>> uniques_;
    std::vector<std::unique_ptr<forms::Form>> multiples_;
};
