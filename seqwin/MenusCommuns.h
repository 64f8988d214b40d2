#pragma once
// The menu bar every document window carries, built once from one table, with the handlers
// that do the same in every window. A window then wires the items that are its own (Edition,
// Traiter, the Options items of the sequence windows) and gives its differences as data.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Contexte.h"
#include "core/FenetreDocument.h"
#include "platform/forms/Form.h"

// What a window's copy changes in the editor's one.
struct VarianteMenus {
    std::string MenuBulles = "MnuBulleEd";                     // the tooltip item
    std::string MenuAide = "MnuPaide";                         // the Aide menu
    std::string ItemSommaire = "MnuAide";                      // its help-contents item
    std::vector<std::string> Desactives;                       // shown but disabled at load
    std::vector<std::string> Absents;                          // items the window does not have
    std::vector<std::string> Vides;                            // menus shown without items
    std::vector<std::pair<std::string, std::string>> Legendes; // other captions
    bool ProtegerCoche = true;
    // "&Créer..." shows the editor's creation dialog alone, the new line going to the editor.
    bool CreationSeule = false;
};

// The copy of each window kind, by its Tag ("Editeur", "Convert", "DotPlot", "Photo", ...);
// an unknown Tag gets the editor's.
VarianteMenus PresetMenus(const std::string& tag);

// The toolbar keys a window of that kind enables when it is activated; the other document
// keys are disabled, and Banque, Themes, Docs, Cod and Clas are left as they are.
std::vector<std::string> BoutonsActives(const std::string& tag);
// Applies them to the main window's toolbar, when there is one.
void ActiveBoutons(Contexte& ctx, const std::string& tag);

// Builds the menus on `fenetre` and wires the common items. The window must offer the
// FenetreDocument members the items call (a member it lacks does nothing).
void ConstruitMenusCommuns(forms::Form& fenetre, FenetreDocument& document, Contexte& ctx,
                           const VarianteMenus& variante = {});

// The common commands, for the windows' FenetreDocument members. `iCourant` is what the
// window hands the shared dialogs: its pointed line, or its slot.
namespace Commandes {
// The libraries, shown modally over the calling window.
void Banque(Contexte& ctx, forms::Form& fenetre);
void Themes(Contexte& ctx, forms::Form& fenetre);
void Programmes(Contexte& ctx, forms::Form& fenetre);
void Tiroir(Contexte& ctx, forms::Form& fenetre, int64_t iCourant);
void Enregistrer(Contexte& ctx, forms::Form& fenetre, int64_t iCourant);
void Imprime(Contexte& ctx, forms::Form& fenetre, int64_t iCourant, int16_t regle);
void InfoSel(Contexte& ctx, forms::Form& fenetre, int64_t iCourant);
void CodeGen(Contexte& ctx);
// A new line for the editor, from a window that is not the editor: the editor is not shown.
void Creer(Contexte& ctx);
// A command of a later part of the program.
void PasEncore(Contexte& ctx, const std::string& quoi);
} // namespace Commandes
