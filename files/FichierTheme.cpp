/*
 * Turns a theme's text into entries and back, line by line. The writers put lines out in the order
 * the readers expect, and on reading AvecLegende decides whether the line after a name is its
 * caption or the next entry. The title and the closing caption lose their control characters, so
 * each stays on one line.
 */
#include "files/FichierTheme.h"

#include <algorithm>

#include "platform/Nombres.h"
#include "platform/Texte.h"

namespace {

// Appended, not literal + temporary: g++ 12 at -O3 reports a false overlap (-Wrestrict) there.
std::string Precede(const char* debut, const std::string& suite)
{
    std::string ligne(debut);
    ligne += suite;
    return ligne;
}

} // namespace

bool AvecLegende(const std::string& item)
{
    static const char* const genres[] = {"BMP", "WMF", "RLE", "DIB", "GIF",
                                         "JPG", "WEB", "VID", "EXC", "TXT"};
    const std::string trois = vb::UCase(vb::Right(item, 3));
    return std::any_of(std::begin(genres), std::end(genres),
                       [&](const char* g) { return trois == g; });
}

int32_t NombreElements(FichierLu& fichier)
{
    return int32_t(NombreLu(fichier, fichier.LireLigne(), INT16_MIN, INT16_MAX));
}

ElementTheme LitElement(FichierLu& fichier)
{
    ElementTheme e{fichier.LireLigne(), std::nullopt};
    if (AvecLegende(e.nom))
        e.legende = fichier.LireLigne();
    return e;
}

void EcritElements(FichierEcrit& fichier, const std::vector<ElementTheme>& elements)
{
    fichier.Ligne(vb::Str(int64_t(elements.size())) + " ");
    for (const ElementTheme& e : elements) {
        fichier.Ligne(e.nom);
        // The test is on the record, not on the name: legende must be set exactly when
        // AvecLegende(nom) is true, or LitElement reads the wrong number of lines.
        if (e.legende)
            fichier.Ligne(*e.legende);
    }
}

void EcritTheme(FichierEcrit& fichier, const std::string& titre,
                const std::vector<ElementTheme>& elements, const std::string& fenetreActive)
{
    fichier.Ligne(EnteteFichierTheme);
    fichier.Ligne(LigneTitre(titre));
    EcritElements(fichier, elements);
    fichier.Ligne(Precede("*", SansControles(fenetreActive)));
}

std::string LigneTitre(const std::string& titre)
{
    return Precede("; ", SansControles(titre));
}
