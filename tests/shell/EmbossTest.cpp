// Files from outside the program, as a user may pick them: each one opens, or is refused with a
// French message, and nothing crashes or hangs. The fixtures are a few files of Debian's
// emboss-test data; scripts/verifie-emboss.sh runs every file of a folder.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "Lecteur.h"

namespace banc {
namespace {

TEST(Emboss, ChaqueFichierSOuvreOuEstRefuseEnFrancais)
{
    const struct {
        const char* fichier;
        const char* attendu;
    } fixtures[] = {
        {"ambignuc.fasta", "ouvert"},
        {"fun.dat", "ouvert"},
        {"hasnull.txt", "ouvert"},
        {"webfile.html", "ouvert"},
        {"swnew.psq", "refusé : Aucune séquence n'a pu être lue dans le fichier :"},
        {"dna.aln", "refusé : Aucune séquence n'a pu être lue dans le fichier :"},
        {"mw1.dat", "refusé : Aucune séquence n'a pu être lue dans le fichier :"},
        {"emnu.in", "refusé : Aucune séquence n'a pu être lue dans le fichier :"},
    };
    Lecteur l;
    const std::filesystem::path dossier = std::string(TESSIVA_FIXTURES) + "/files/emboss";
    for (const auto& f : fixtures) {
        SCOPED_TRACE(f.fichier);
        l.services.fs.AddFile("/emboss/" + std::string(f.fichier), Octets(dossier / f.fichier));
        EXPECT_EQ(l.Ouvre("/emboss/" + std::string(f.fichier)), f.attendu);
    }
    EXPECT_EQ(l.partage.SeqEditeur[0].Titre, "ambignuc.fasta");
    EXPECT_EQ(l.partage.SeqEditeur[0].Commentaire, "AMBIGNUC ");
    EXPECT_EQ(l.partage.SeqEditeur[1].Titre, "fun.dat");
}

} // namespace
} // namespace banc
