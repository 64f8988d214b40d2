/*
 * Filters the threshold as it is typed, then reads it whole. FiltreToucheSeuil sees one key at a
 * time and lets through texts such as "4.5" that LitSeuil refuses, so only LitSeuil decides
 * whether a value counts.
 */
#include "enzymes/Seuil.h"

#include "platform/Texte.h"
#include "platform/forms/Keys.h"

namespace enzymes {

namespace {

bool EstChiffre(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool LitSeuil(const std::string& texte, int& valeur)
{
    std::string t = vb::Trim(texte);
    if (t.empty()) {
        valeur = 0;
        return true;
    }
    size_t debut = t[0] == '+' || t[0] == '-' ? 1 : 0;
    // A sign alone is refused, and at most three digits reach stoi, which therefore cannot
    // overflow.
    if (debut == t.size() || t.size() - debut > 3)
        return false;
    for (size_t i = debut; i < t.size(); ++i)
        if (!EstChiffre(t[i]))
            return false;
    int v = std::stoi(t.substr(debut));
    if (t[0] == '-')
        v = -v;
    if (v < 0 || v > 100)
        return false;
    // Written only on success: a refused text leaves the caller's value alone.
    valeur = v;
    return true;
}

void FiltreToucheSeuil(int& keyAscii, const std::string& texte, int selLength, size_t longueurMax)
{
    if (keyAscii == forms::vbKeyBack || keyAscii == '.')
        return;
    const bool signeOuChiffre = keyAscii == '+' || keyAscii == '-' || EstChiffre(char(keyAscii));
    if (!signeOuChiffre || (texte.size() > longueurMax && selLength == 0))
        keyAscii = 0;
}

} // namespace enzymes
