// Opens every file under a folder in the program started over the doubles, as a user may pick
// them, and tells how each ended: opened, refused with a French message, or something else. It
// fails when a file is neither opened nor refused.
//   verifie-emboss <folder>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>

#include "platform/Cp1252.h"
#include "tests/shell/Lecteur.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage : " << argv[0] << " <dossier>\n";
        return 2;
    }
    const std::filesystem::path dossier = argv[1];
    banc::Lecteur l;
    std::map<std::string, int> bilan;
    int fautes = 0;
    double plusLong = 0;
    std::string lePlusLong;
    for (const auto& entree : std::filesystem::recursive_directory_iterator(dossier)) {
        if (!entree.is_regular_file())
            continue;
        const std::string chemin =
            "/emboss/" + std::filesystem::relative(entree.path(), dossier).string();
        l.services.fs.AddFile(chemin, banc::Octets(entree.path()));
        const auto debut = std::chrono::steady_clock::now();
        const std::string resultat = l.Ouvre(chemin);
        const double secondes =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        if (secondes > plusLong)
            plusLong = secondes, lePlusLong = chemin;
        ++bilan[resultat];
        if (resultat != "ouvert" && resultat.rfind("refusé", 0) != 0) {
            std::cout << chemin << " : " << platform::Cp1252ToUtf8(resultat) << "\n";
            ++fautes;
        }
    }
    for (const auto& [resultat, nombre] : bilan)
        std::cout << nombre << "\t" << platform::Cp1252ToUtf8(resultat) << "\n";
    std::cout << "le plus long : " << lePlusLong << " (" << plusLong << " s)\n";
    return fautes == 0 ? 0 : 1;
}
