#pragma once
// The contents of the picture and text viewers as files of their own, below both the save
// command and the new-name services that use them.
#include <string>

#include "core/Contexte.h"

// The picture of picture window iCourant, always as a bitmap.
bool EcrireImage(Contexte& ctx, const std::string& dossier, std::string& fichier);

// The whole text of text window iCourant, then one line end.
bool EcrireTexte(Contexte& ctx, const std::string& dossier, std::string& fichier);
