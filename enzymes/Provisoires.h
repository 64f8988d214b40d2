#pragma once
// The enzymes' action until it is built.
#include <memory>
#include <string>

#include "core/Contexte.h"
#include "core/FenetreDocument.h"
#include "seqwin/Resultat.h"

namespace provisoire {

std::unique_ptr<forms::Form> ActionEnz(Contexte& ctx);

} // namespace provisoire
