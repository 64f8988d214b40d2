// Files from outside the program, as a user may pick them: each one opens, or is refused with a
// French message, and nothing crashes or hangs. The fixtures are a few files of Debian's
// emboss-test data; TESSIVA_EMBOSS naming a folder runs every file under it instead.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "Banc.h"
#include "platform/testing/SilentUi.h"

namespace banc {
namespace {

using Oui = platform::testing::SilentUi;

// The titles of the program's own boxes that opening a file may show.
const std::set<std::string> Titres = {"Ouvrir", "Lecture de fichier", "Ouverture de fichier",
                                      "Ouvrir un fichier texte", "OMRA-VELT Tessiva"};

struct Lecteur {
    platform::testing::TestServices doubles;
    Oui ui;
    Services s{ui,
               doubles.fs,
               doubles.db,
               doubles.clipboard,
               doubles.printer,
               doubles.help,
               doubles.process,
               doubles.instance,
               doubles.application,
               doubles.clock,
               doubles.metrics,
               doubles.pictures};
    forms::Environment env{doubles.clock, doubles.metrics, ui, doubles.fs};
    Partage partage;
    Fenetres fenetres{env, ui};
    Contexte ctx{partage, fenetres, s, env};

    Lecteur()
    {
        env.SetEventLoop(&ui);
        Banc::PrepareProgramme(doubles.fs);
        EnregistreFenetres(ctx, AnalyseArguments({}, "/ici", Programme));
        fenetres.Charger("Tessiva");
    }

    int32_t Ouverts() const
    {
        const Partage& p = partage;
        return p.NbSeqEditeur + p.NbSeqConvert + p.NbSeqCompare + p.NbSeqAligne + p.NbSeqActionEnz +
               p.NbSeqCarte + p.NbPhoto + p.NbWord + p.NbWeb + p.NbVideo + p.NbExec +
               int32_t(doubles.process.Starts().size());
    }

    // "ouvert", "refusé : <the last message>", or what went wrong.
    std::string Ouvre(const std::string& chemin)
    {
        const size_t avant = ui.messages.size();
        const int32_t ouverts = Ouverts();
        Partage& p = partage;
        p.NbSeqEditeurAvant = p.NbSeqEditeur, p.NbSeqConvertAvant = p.NbSeqConvert;
        p.NbSeqCompareAvant = p.NbSeqCompare, p.NbSeqAligneAvant = p.NbSeqAligne;
        p.NbSeqActionEnzAvant = p.NbSeqActionEnz, p.NbSeqCarteAvant = p.NbSeqCarte;
        std::string fichier = platform::NameOf(chemin);
        fenetres.OuvrirFichier(platform::FolderOf(chemin), fichier);
        fenetres.AffNouveauxBlocs();
        for (size_t i = avant; i < ui.messages.size(); ++i)
            if (!Titres.count(ui.messages[i].Title) || ui.messages[i].Prompt.empty())
                return "message étranger : " + ui.messages[i].Title + " / " + ui.messages[i].Prompt;
        if (Ouverts() > ouverts)
            return "ouvert";
        if (ui.messages.size() > avant && ui.messages.back().Icon != vbQuestion)
            return "refusé : " +
                   ui.messages.back().Prompt.substr(0, ui.messages.back().Prompt.find('\n'));
        return "ni ouvert ni refusé";
    }
};

std::string Octets(const std::filesystem::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream texte;
    texte << f.rdbuf();
    return texte.str();
}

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
        l.doubles.fs.AddFile("/emboss/" + std::string(f.fichier), Octets(dossier / f.fichier));
        EXPECT_EQ(l.Ouvre("/emboss/" + std::string(f.fichier)), f.attendu);
    }
    EXPECT_EQ(l.partage.SeqEditeur[0].Titre, "ambignuc.fasta");
    EXPECT_EQ(l.partage.SeqEditeur[0].Commentaire, "AMBIGNUC ");
    EXPECT_EQ(l.partage.SeqEditeur[1].Titre, "fun.dat");
}

// Run by hand: TESSIVA_EMBOSS=/usr/share/EMBOSS/test test_shell --gtest_filter=Emboss.*
TEST(Emboss, ToutUnDossierQuandOnLeNomme)
{
    const char* nomme = std::getenv("TESSIVA_EMBOSS");
    if (!nomme)
        GTEST_SKIP() << "TESSIVA_EMBOSS names no folder";
    Lecteur l;
    std::map<std::string, int> bilan;
    double plusLong = 0;
    std::string lePlusLong;
    for (const auto& entree : std::filesystem::recursive_directory_iterator(nomme)) {
        if (!entree.is_regular_file())
            continue;
        const std::string chemin =
            "/emboss/" + std::filesystem::relative(entree.path(), nomme).string();
        l.doubles.fs.AddFile(chemin, Octets(entree.path()));
        auto debut = std::chrono::steady_clock::now();
        const std::string resultat = l.Ouvre(chemin);
        const double secondes =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        if (secondes > plusLong)
            plusLong = secondes, lePlusLong = chemin;
        ++bilan[resultat];
        EXPECT_TRUE(resultat == "ouvert" || resultat.rfind("refusé", 0) == 0)
            << chemin << " : " << resultat;
    }
    for (const auto& [resultat, nombre] : bilan)
        std::cout << nombre << "\t" << resultat << "\n";
    std::cout << "le plus long : " << lePlusLong << " (" << plusLong << " s)\n";
}

} // namespace
} // namespace banc
