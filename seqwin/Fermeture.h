#pragma once
// The closing question of a document window whose lines are not all saved, asked the same way
// by the sequence windows and the restriction map.
#include <functional>
#include <string>

#include "core/Contexte.h"

// Asks "Attention la fenêtre de <legende> contient des données non sauvegardées !" while
// `modifiee` says lines are unsaved: Oui runs `enregistre` and asks again when the save was
// cancelled or failed, so that nothing is lost unless the user says Non. True when the window
// may close.
bool AccepteFermeture(Contexte& ctx, const std::string& legende,
                      const std::function<bool()>& modifiee,
                      const std::function<void()>& enregistre);
