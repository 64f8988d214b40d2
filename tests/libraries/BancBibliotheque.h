#pragma once
// The libraries over the scripted doubles: a main window, the program folder /prog with its
// lists, the bank folder and the working folder, a database of a few records, and the windows
// the libraries open into (the editor, the viewers' stand-ins, the information window's).
#include <string>
#include <vector>

#include "conversion/Conversion.h"
#include "editor/Editeur.h"
#include "libraries/Banque.h"
#include "libraries/Documents.h"
#include "libraries/FichierListeArbre.h"
#include "libraries/Bibliotheques.h"
#include "libraries/Themes.h"
#include "tests/seqwin/BancSeq.h"
#include "viewers/Visionneuses.h"

// A record of a list, in a line.
inline EnregArbre E(std::string libelle, int16_t niveau, std::string cle, int16_t type = 0,
                    int16_t marque = 0)
{
    return {std::move(libelle), niveau, type, marque, std::move(cle)};
}

inline std::string Liste(const std::vector<EnregArbre>& e)
{
    return *EcritListeArbre(e);
}

struct BancBibliotheque : banc::BancSeq {
    BancBibliotheque()
    {
        Partage& p = partage;
        p.sPathData = "/prog";
        p.sPathBanque = "/prog/banque";
        fs().AddDirectory("/prog/banque");
        fs().AddDirectory("/sauve");
        for (const char* nom : {"tree.dat", "treepers.dat", "them2006.dat", "them.dat",
                                "thempers.dat", "Docs.dat", "Docspers.dat"})
            fs().AddFile(std::string("/prog/") + nom, Liste({}));
        auto& db = services.db;
        EXPECT_TRUE(db.Open("/prog/tessiva.mdb"));
        db.Add({"Hémoglobine humaine alpha", 3, "MVLS", std::string("P69905")});
        db.Add({"Rhodopsine humaine", 3, "MNGT", std::nullopt});
        db.Add({"Gène lacI", 1, "GTGAAACCAG", std::string("V00294")});
        EnregistreEditeur(ctx);
        EnregistreConversion(ctx);
        EnregistreVisionneuses(ctx);
        EnregistreBibliotheques(ctx);
    }
    platform::testing::MemoryFileSystem& fs() { return services.fs; }
    platform::testing::ScriptedUi& ui() { return services.ui; }
    std::string Lu(const std::string& chemin) { return *fs().ReadFile(chemin); }

    template <class T> T& Charge(const char* nom)
    {
        auto* f = fenetres.Objet<T>(nom);
        EXPECT_NE(f, nullptr);
        f->Load();
        return *f;
    }
    Banque& banque() { return Charge<Banque>("Banque"); }
    Themes& themes() { return Charge<Themes>("Themes"); }
    Documents& documents() { return Charge<Documents>("Documents"); }

    // The keys of a tree, in position order.
    static std::vector<std::string> Cles(const forms::TreeView& t)
    {
        std::vector<std::string> cles;
        for (int i = 1; i <= t.Count(); ++i)
            cles.push_back(t.Item(i).Key());
        return cles;
    }
    static std::vector<std::string> Articles(const forms::ListView& l)
    {
        std::vector<std::string> textes;
        for (int i = 1; i <= l.Count(); ++i)
            textes.push_back(l.Item(i).Text());
        return textes;
    }
    // The user clicks a folder of Arbre.
    static void Choisit(Bibliotheque& b, const std::string& cle)
    {
        b.Arbre.UserClickNode(b.Arbre.Item(cle));
    }
};
