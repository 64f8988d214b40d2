#pragma once
// The identity threshold as the user types it, in the options dialog and on the map.
#include <string>

namespace enzymes {

// A whole number from 0 to 100, blanks around it allowed, an empty text reading 0; nothing
// else (no fraction, no sign before a value out of range).
bool LitSeuil(const std::string& texte, int& valeur);

// The keys a threshold box takes: Backspace and '.', and a sign or a digit while the text is no
// longer than longueurMax or a selection will be replaced; any other key is cleared.
void FiltreToucheSeuil(int& keyAscii, const std::string& texte, int selLength, size_t longueurMax);

} // namespace enzymes
