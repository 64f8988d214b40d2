/*
 * Keeps windows alive in two stores, a map by name for single windows and a list for those opened
 * several times. Objet builds a named window from its factory when it has none, and Charger and
 * Montrer go through it, while Charge and Decharger look at what already exists. On unloading, the
 * Unloaded callback hands the object to the environment's Discard rather than destroying it,
 * because the window's own code is still running at that moment.
 */
#include "core/Fenetres.h"

#include <algorithm>

Fenetres::Fenetres(forms::Environment& env, platform::Ui& ui) : env_(env), ui_(ui)
{
    OuvrirPageWeb = [this](const std::string&, const std::string&) {
        PasEncoreDisponible("L'affichage des pages web");
    };
    OuvrirImage = [this](const std::string&, std::string&) {
        PasEncoreDisponible("L'affichage des images");
    };
    OuvrirTexte = [this](const std::string&, std::string&) {
        PasEncoreDisponible("L'affichage des textes");
    };
    OuvrirVideo = [this](const std::string&, const std::string&) {
        PasEncoreDisponible("L'affichage des vidéos");
    };
    OuvrirExecutable = [this](const std::string&, const std::string&, const std::string&) {
        PasEncoreDisponible("Le lancement des programmes");
    };
    CreDotPlot = [this] { PasEncoreDisponible("Le graphique de ressemblance"); };
    LanceImpression = [this](int16_t) { PasEncoreDisponible("L'impression"); };
    DialogueImprimer = [this](int16_t) { PasEncoreDisponible("L'impression"); };
    LoadNewDotPlot = [this](int16_t& echec) {
        PasEncoreDisponible("Le graphique de ressemblance");
        // The caller learns the outcome from echec alone, so the placeholder must report a
        // failure.
        echec = -1;
    };
}

Fenetres::~Fenetres()
{
    // Windows go before the runtime that knows them; those already unloaded may sit in its
    // graveyard.
    multiples_.clear();
    uniques_.clear();
    env_.CollectGarbage();
}

void Fenetres::PasEncoreDisponible(const std::string& quoi)
{
    ui_.MsgBox(quoi + " : pas encore disponible.", platform::vbInformation, "OMRA-VELT Tessiva");
}

void Fenetres::Enregistre(const std::string& nom, Fabrique fabrique)
{
    // Registering a name again replaces its factory; a window already built stays until it
    // unloads.
    fabriques_[nom] = std::move(fabrique);
}

forms::Form* Fenetres::Objet(const std::string& nom)
{
    auto it = uniques_.find(nom);
    if (it != uniques_.end())
        return it->second.get();
    auto fabrique = fabriques_.find(nom);
    if (fabrique == fabriques_.end())
        return nullptr;
    auto fenetre = fabrique->second();
    forms::Form* brute = fenetre.get();
    brute->Unloaded = [this, nom, brute] {
        auto found = uniques_.find(nom);
        // The address is compared as well as the name, so that a late callback from an old window
        // can't remove a newer one of the same name.
        if (found != uniques_.end() && found->second.get() == brute) {
            env_.Discard(std::move(found->second));
            uniques_.erase(found);
        }
    };
    uniques_.emplace(nom, std::move(fenetre));
    return brute;
}

forms::Form* Fenetres::Charge(const std::string& nom) const
{
    auto it = uniques_.find(nom);
    // Objet creates windows without loading them, so being in the map is not enough.
    return it != uniques_.end() && it->second->IsLoaded() ? it->second.get() : nullptr;
}

forms::Form* Fenetres::Charger(const std::string& nom)
{
    forms::Form* fenetre = Objet(nom);
    if (!fenetre) {
        PasEncoreDisponible("La fenêtre " + nom);
        return nullptr;
    }
    fenetre->Load();
    // A Form_Load may unload its own window, as dlgChoixDossiers does when its folder can't be
    // listed; the caller then gets null.
    return fenetre->IsLoaded() ? fenetre : nullptr;
}

forms::Form* Fenetres::Montrer(const std::string& nom, int modal, forms::Form* proprietaire)
{
    forms::Form* fenetre = Objet(nom);
    if (!fenetre) {
        PasEncoreDisponible("La fenêtre " + nom);
        return nullptr;
    }
    fenetre->Show(modal, proprietaire);
    // A modal window has usually unloaded by now, so the pointer is compared with a fresh lookup
    // and not followed. Null is then the normal result, not an error.
    return Charge(nom) == fenetre ? fenetre : nullptr;
}

bool Fenetres::Decharger(const std::string& nom)
{
    forms::Form* fenetre = Charge(nom);
    // A window that isn't loaded counts as closed.
    return !fenetre || fenetre->Unload();
}

forms::Form& Fenetres::Adopte(std::unique_ptr<forms::Form> fenetre)
{
    forms::Form* brute = fenetre.get();
    brute->Unloaded = [this, brute] {
        auto it = std::find_if(multiples_.begin(), multiples_.end(),
                               [&](const auto& f) { return f.get() == brute; });
        if (it != multiples_.end()) {
            env_.Discard(std::move(*it));
            multiples_.erase(it);
        }
    };
    // The list may reallocate as it grows, but it holds pointers, so the reference returned stays
    // valid while the window lives.
    multiples_.push_back(std::move(fenetre));
    return *brute;
}
