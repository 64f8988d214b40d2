/*
 * Checks what only the memory file system offers: failures injected by operation and path, links,
 * and a current directory. FailNext queues an error that the next matching call uses up, and the
 * tests then look at what that call left behind. The rule throughout is that a failed operation
 * changes nothing and that the same call succeeds when repeated.
 */
#include "platform/testing/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using platform::testing::MemoryFileSystem;
using platform::testing::Operation;

namespace {

const Error kPanne{"Panne", 57};

} // namespace

TEST(MemoryFileSystem, FailedRenameOfAWriteKeepsTheOldFile)
{
    MemoryFileSystem fs;
    fs.AddFile("/travail/a.adn", "ancien");
    fs.SetAttributes("/travail/a.adn", vbNormal);
    // The injection hits a rename, yet WriteFile is what fails: a write puts its content under
    // another name first and then renames it onto the target. The old content and attributes
    // therefore survive, and Files() shows that no temporary file is left.
    fs.FailNext(Operation::Rename, "a.adn", kPanne);
    Status s = fs.WriteFile("/travail/a.adn", "nouveau");
    ASSERT_FALSE(s);
    EXPECT_EQ(s.error().Text, "Panne");
    EXPECT_EQ(fs.ReadFile("/travail/a.adn").value(), "ancien");
    EXPECT_EQ(fs.GetAttributes("/travail/a.adn").value(), vbNormal);
    EXPECT_EQ(fs.Files(), std::vector<std::string>{"/travail/a.adn"});
    EXPECT_TRUE(fs.WriteFile("/travail/a.adn", "nouveau")); // each injection fails once
    EXPECT_EQ(fs.ReadFile("/travail/a.adn").value(), "nouveau");
}

TEST(MemoryFileSystem, EveryOperationCanBeMadeToFail)
{
    // appel is run twice per case, first against the injected failure and then freely. intact is
    // run in between and tells whether the failed call left the tree as it was.
    struct Cas {
        const char* nom;
        Operation op;
        std::function<bool(MemoryFileSystem&)> appel; // true when it succeeded
        std::function<bool(MemoryFileSystem&)> intact;
    };
    auto contenu = [](MemoryFileSystem& fs) { return fs.ReadFile("/d/f").value() == "f"; };
    std::vector<Cas> cas = {
        {"lire", Operation::Read, [](auto& fs) { return fs.ReadFile("/d/f").ok(); }, contenu},
        {"ecrire", Operation::Write, [](auto& fs) { return fs.WriteFile("/d/f", "x").ok(); },
         contenu},
        {"ecrire nouveau", Operation::Write,
         [](auto& fs) { return fs.WriteFile("/d/n", "x").ok(); },
         [](auto& fs) { return !fs.Exists("/d/n"); }},
        {"renommer", Operation::Rename, [](auto& fs) { return fs.Rename("/d/f", "/d/g").ok(); },
         [](auto& fs) { return fs.FileExists("/d/f") && !fs.Exists("/d/g"); }},
        {"supprimer", Operation::Remove, [](auto& fs) { return fs.Remove("/d/f").ok(); }, contenu},
        {"supprimer dossier", Operation::Remove,
         [](auto& fs) { return fs.RemoveDirectory("/d/vide").ok(); },
         [](auto& fs) { return fs.DirectoryExists("/d/vide"); }},
        {"creer dossier", Operation::CreateDirectory,
         [](auto& fs) { return fs.CreateDirectory("/d/s").ok(); },
         [](auto& fs) { return !fs.Exists("/d/s"); }},
        {"lister", Operation::List, [](auto& fs) { return fs.List("/d").ok(); }, contenu},
        {"stat", Operation::Stat, [](auto& fs) { return fs.Stat("/d/f").ok(); }, contenu},
        {"copier", Operation::Copy, [](auto& fs) { return fs.Copy("/d/f", "/d/c").ok(); },
         [](auto& fs) { return !fs.Exists("/d/c"); }},
        {"copier renommage", Operation::Rename,
         [](auto& fs) { return fs.Copy("/d/f", "/d/c").ok(); },
         [](auto& fs) { return !fs.Exists("/d/c"); }},
        {"attributs", Operation::SetAttributes,
         [](auto& fs) { return fs.SetAttributes("/d/f", vbReadOnly).ok(); },
         [](auto& fs) { return fs.GetAttributes("/d/f").value() == vbArchive; }},
    };
    // A new system for each case, since the second, successful call changes the tree.
    for (const Cas& c : cas) {
        MemoryFileSystem fs;
        fs.AddFile("/d/f", "f");
        fs.AddDirectory("/d/vide");
        // The path is matched by part: "/d" covers the calls on files below it. The second
        // injection, for a path no case uses, must neither fire nor be used up.
        fs.FailNext(c.op, "/d", kPanne);
        fs.FailNext(c.op, "ailleurs", kPanne);
        EXPECT_FALSE(c.appel(fs)) << c.nom;
        EXPECT_TRUE(c.intact(fs)) << c.nom;
        EXPECT_EQ(fs.PendingFailures(), 1u) << c.nom; // the other path's stays
        EXPECT_TRUE(c.appel(fs)) << c.nom;
    }
}

TEST(MemoryFileSystem, PathsAndLinks)
{
    MemoryFileSystem fs;
    fs.AddFile("/banque/vrai.adn", "ACGT");
    // A relative target is resolved from the folder of the link, so this leads to
    // /banque/vrai.adn. The read through /raccourci then follows two links, one for the folder and
    // one for the file.
    fs.AddLink("/banque/lien.adn", "vrai.adn");
    fs.AddLink("/raccourci", "/banque");
    EXPECT_EQ(fs.ReadFile("/raccourci/lien.adn").value(), "ACGT");
    EXPECT_TRUE(fs.Stat("/banque/lien.adn")->IsLink);
    EXPECT_FALSE(fs.Stat("/banque/lien.adn")->IsRegular);
    EXPECT_TRUE(fs.Stat("/banque/vrai.adn")->IsRegular);
    ASSERT_TRUE(fs.WriteFile("/banque/lien.adn", "TTTT")); // through the link
    EXPECT_EQ(fs.ReadFile("/banque/vrai.adn").value(), "TTTT");
    // The write changed the target and did not replace the link with a regular file.
    EXPECT_TRUE(fs.Stat("/banque/lien.adn")->IsLink);

    fs.SetCurrentDirectory("/banque");
    EXPECT_EQ(fs.ReadFile("vrai.adn").value(), "TTTT");
    EXPECT_EQ(fs.ReadFile("/banque/./../banque/vrai.adn").value(), "TTTT");
    // A link to itself must end in an error rather than be followed without end.
    fs.AddLink("/boucle", "/boucle");
    EXPECT_FALSE(fs.ReadFile("/boucle"));
    // A folder cannot be moved inside itself.
    EXPECT_EQ(fs.Rename("/banque", "/banque/dedans").error().Number, 75);
}
