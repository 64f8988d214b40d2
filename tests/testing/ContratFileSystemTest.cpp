// The double must behave as the real file system does: the same cases run on both.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/posix/PosixFileSystem.h"
#include "platform/testing/MemoryFileSystem.h"
#include "platform/testing/TempFolder.h"

using namespace platform;
using platform::testing::MemoryFileSystem;
using platform::testing::TempFolder;

namespace {

// Holds what one case needs: the system under test, the folder its paths start from and, for the
// disk only, the TempFolder. dossier is never read after construction; it keeps that object alive
// for as long as the case uses paths under racine, and stays null for the memory system.
struct Banc {
    std::unique_ptr<FileSystem> fs;
    std::string racine;
    std::unique_ptr<TempFolder> dossier;
};

using Fabrique = std::function<Banc()>;

Banc Posix()
{
    auto dossier = std::make_unique<TempFolder>();
    // The path is copied out before dossier is moved into the result, since the moved pointer is
    // null afterwards.
    std::string racine = dossier->Path();
    return {std::make_unique<PosixFileSystem>(), racine, std::move(dossier)};
}

Banc Memoire()
{
    auto fs = std::make_unique<MemoryFileSystem>();
    // The root has to be there before a case writes under it: a write into an absent folder fails
    // with 76.
    fs->AddDirectory("/contrat");
    return {std::move(fs), "/contrat", nullptr};
}

struct Systeme {
    const char* nom;
    Fabrique fabrique;
    // GoogleTest finds this by argument lookup and prints the short name in failure messages,
    // instead of the raw bytes of the struct.
    friend void PrintTo(const Systeme& s, std::ostream* os) { *os << s.nom; }
};

class Contrat : public ::testing::TestWithParam<Systeme> {
protected:
    // Members are built in declaration order, so banc must stay above fs, which refers to the
    // object banc owns. GoogleTest builds a new fixture for each test, so each case starts on a
    // system of its own.
    Banc banc = GetParam().fabrique();
    FileSystem& fs = *banc.fs;
    // The name may hold a slash itself: P("d/f") gives the path of a file inside the folder d.
    std::string P(const std::string& nom) const { return banc.racine + "/" + nom; }
};

// Keeps the order of the listing and ends folder names with a slash, so one comparison checks
// names, order and kind. The result must be a success, because value() is read without a test.
std::vector<std::string> Noms(const Result<std::vector<FileInfo>>& r)
{
    std::vector<std::string> noms;
    for (const auto& i : r.value())
        noms.push_back(i.Name + (i.IsDirectory ? "/" : ""));
    return noms;
}

// Turns a result into a plain number, 0 standing for success. A call that wrongly succeeds then
// shows up as 0 in a comparison with the expected error number.
template <class T> int Numero(const Result<T>& r)
{
    return r ? 0 : r.error().Number;
}

// Same convention for calls that return a Status, so both kinds of call fit in one table.
int Numero(const Status& s)
{
    return s ? 0 : s.error().Number;
}

} // namespace

TEST_P(Contrat, WritesReplaceAndRefuseReadOnly)
{
    ASSERT_TRUE(fs.WriteFile(P("a.adn"), "un"));
    ASSERT_TRUE(fs.WriteFile(P("a.adn"), "deux"));
    EXPECT_EQ(fs.ReadFile(P("a.adn")).value(), "deux");
    ASSERT_TRUE(fs.SetAttributes(P("a.adn"), vbReadOnly | vbArchive));
    // The read-only mark stops a direct write and also a copy onto the file, both with 70, and the
    // old content "deux" must survive the two attempts.
    EXPECT_EQ(Numero(fs.WriteFile(P("a.adn"), "trois")), 70);
    ASSERT_TRUE(fs.WriteFile(P("b.adn"), "b"));
    EXPECT_EQ(Numero(fs.Copy(P("b.adn"), P("a.adn"))), 70);
    EXPECT_EQ(fs.ReadFile(P("a.adn")).value(), "deux");
    // IgnoreReadOnly gets past the mark for this one write without removing it: the attributes
    // read back afterwards are still vbReadOnly with vbArchive.
    ASSERT_TRUE(fs.WriteFile(P("a.adn"), "trois", {.IgnoreReadOnly = true}));
    EXPECT_EQ(fs.ReadFile(P("a.adn")).value(), "trois");
    EXPECT_EQ(fs.GetAttributes(P("a.adn")).value(), vbReadOnly | vbArchive);
    // SetAttributes replaces the whole set, so giving vbArchive alone drops vbReadOnly and the
    // plain write below passes again.
    ASSERT_TRUE(fs.SetAttributes(P("a.adn"), vbArchive));
    EXPECT_TRUE(fs.WriteFile(P("a.adn"), "quatre"));
}

// Writable follows the read-only mark of files and folders, in Stat and in listings.
TEST_P(Contrat, WritableFollowsTheReadOnlyMark)
{
    ASSERT_TRUE(fs.WriteFile(P("liste.dat"), "x"));
    ASSERT_TRUE(fs.CreateDirectory(P("banque")));
    EXPECT_TRUE(fs.Stat(P("liste.dat")).value().Writable);
    EXPECT_TRUE(fs.Stat(P("banque")).value().Writable);
    ASSERT_TRUE(fs.SetAttributes(P("liste.dat"), vbReadOnly));
    ASSERT_TRUE(fs.SetAttributes(P("banque"), vbReadOnly));
    EXPECT_FALSE(fs.Stat(P("liste.dat")).value().Writable);
    EXPECT_FALSE(fs.Stat(P("banque")).value().Writable);
    auto liste = fs.List(banc.racine);
    ASSERT_TRUE(liste.ok());
    // The count guards the loop: with an empty listing it would check nothing. Two entries are
    // expected, the file and the folder.
    ASSERT_EQ(liste->size(), 2u);
    for (const FileInfo& i : *liste)
        EXPECT_FALSE(i.Writable) << i.Name;
    ASSERT_TRUE(fs.SetAttributes(P("banque"), vbNormal));
    EXPECT_TRUE(fs.Stat(P("banque")).value().Writable);
}

TEST_P(Contrat, ArchiveMark)
{
    ASSERT_TRUE(fs.WriteFile(P("f"), "x"));
    // A newly written file carries vbArchive without being asked; the steps below clear it and
    // look at which operations bring it back.
    EXPECT_EQ(fs.GetAttributes(P("f")).value(), vbArchive);
    ASSERT_TRUE(fs.SetAttributes(P("f"), vbNormal));
    EXPECT_EQ(fs.GetAttributes(P("f")).value(), vbNormal);
    // A rename carries the attributes along, so the cleared mark stays cleared under the new name.
    ASSERT_TRUE(fs.Rename(P("f"), P("g")));
    EXPECT_EQ(fs.GetAttributes(P("g")).value(), vbNormal);
    // A copy counts as a new write: h gets vbArchive although its source g has none.
    ASSERT_TRUE(fs.Copy(P("g"), P("h")));
    EXPECT_EQ(fs.GetAttributes(P("h")).value(), vbArchive);
    ASSERT_TRUE(fs.WriteFile(P("g"), "x"));
    EXPECT_EQ(fs.GetAttributes(P("g")).value(), vbArchive);
    // A leading dot is enough to make a file hidden, with no call to SetAttributes.
    ASSERT_TRUE(fs.WriteFile(P(".cache"), "x"));
    EXPECT_EQ(fs.GetAttributes(P(".cache")).value(), vbHidden | vbArchive);
    ASSERT_TRUE(fs.CreateDirectory(P("d")));
    EXPECT_EQ(fs.GetAttributes(P("d")).value(), vbDirectory);
}

TEST_P(Contrat, ListingAndLookupIgnoreCase)
{
    for (const char* nom : {"b.ADN", "a.adn", "LISEZMOI", ".cache.adn"})
        ASSERT_TRUE(fs.WriteFile(P(nom), "x"));
    ASSERT_TRUE(fs.CreateDirectory(P("Sous.adn")));
    // Owning the root and changing an attribute both come before the listings, so the exact lists
    // below also check that neither adds a visible entry.
    ASSERT_TRUE(fs.MarkOwned(banc.racine));
    ASSERT_TRUE(fs.SetAttributes(P("a.adn"), vbNormal));
    // The order ignores case: by byte value "Sous.adn" would come before "a.adn". The file
    // .cache.adn fits the pattern too but is hidden, so it is left out.
    EXPECT_EQ(Noms(fs.List(banc.racine, "*.ADN")),
              (std::vector<std::string>{"a.adn", "b.ADN", "Sous.adn/"}));
    // "*.*" takes in names without a dot, such as LISEZMOI.
    EXPECT_EQ(Noms(fs.List(banc.racine, "*.*")),
              (std::vector<std::string>{"a.adn", "b.ADN", "LISEZMOI", "Sous.adn/"}));
    // The question mark stands for exactly one character, which rules out Sous.adn.
    EXPECT_EQ(Noms(fs.List(banc.racine, "?.adn")), (std::vector<std::string>{"a.adn", "b.ADN"}));
    // The answer is the name as stored, not as asked for, so a caller can build a path that works
    // where case matters.
    EXPECT_EQ(fs.FindName(banc.racine, "B.adn"), std::optional<std::string>("b.ADN"));
    EXPECT_EQ(fs.FindName(banc.racine, "absent"), std::nullopt);
    // Once the exact name has been written, FindName must prefer it to b.ADN, which differs only
    // in case.
    ASSERT_TRUE(fs.WriteFile(P("B.adn"), "x"));
    EXPECT_EQ(fs.FindName(banc.racine, "B.adn"), std::optional<std::string>("B.adn"));
    EXPECT_TRUE(fs.IsOwned(banc.racine));
    // Ownership belongs to the marked folder alone and does not pass down to its subfolders.
    EXPECT_FALSE(fs.IsOwned(P("Sous.adn")));
    auto info = fs.Stat(P("a.adn"));
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->IsRegular);
    EXPECT_EQ(info->Size, 1);
    EXPECT_TRUE(fs.DirectoryExists(P("Sous.adn")));
    EXPECT_FALSE(fs.FileExists(P("Sous.adn")));
}

TEST_P(Contrat, FailuresHaveTheSameNumbers)
{
    ASSERT_TRUE(fs.WriteFile(P("a"), "x"));
    ASSERT_TRUE(fs.WriteFile(P("b"), "y"));
    ASSERT_TRUE(fs.CreateDirectory(P("d")));
    ASSERT_TRUE(fs.WriteFile(P("d/f"), "z"));
    struct Cas {
        const char* nom;
        int numero;
    };
    // The braced list is evaluated in order and in full before the first comparison, so all the
    // calls work on the tree built above. The last name is given its length because a literal
    // would end at the zero; cut short, it would name the existing file "a" and the read would
    // succeed instead of giving 52.
    for (Cas c : {
             Cas{"lire absent", Numero(fs.ReadFile(P("absent")))},
             Cas{"lire sans dossier", Numero(fs.ReadFile(P("non/absent")))},
             Cas{"lire un dossier", Numero(fs.ReadFile(P("d")))},
             Cas{"stat absent", Numero(fs.Stat(P("absent")))},
             Cas{"lister sans dossier", Numero(fs.List(P("non")))},
             Cas{"lister un fichier", Numero(fs.List(P("a")))},
             Cas{"dossier existant", Numero(fs.CreateDirectory(P("a")))},
             Cas{"dossier sans parent", Numero(fs.CreateDirectory(P("non/sous")))},
             Cas{"dossier non vide", Numero(fs.RemoveDirectory(P("d")))},
             Cas{"renommer sur existant", Numero(fs.Rename(P("a"), P("b")))},
             Cas{"renommer absent", Numero(fs.Rename(P("absent"), P("c")))},
             Cas{"renommer sans dossier", Numero(fs.Rename(P("a"), P("non/c")))},
             Cas{"supprimer absent", Numero(fs.Remove(P("absent")))},
             Cas{"supprimer un dossier", Numero(fs.Remove(P("d")))},
             Cas{"ecrire sans dossier", Numero(fs.WriteFile(P("non/a"), "x"))},
             Cas{"ecrire sur un dossier", Numero(fs.WriteFile(P("d"), "x"))},
             Cas{"copier absent", Numero(fs.Copy(P("absent"), P("c")))},
             Cas{"copier un dossier", Numero(fs.Copy(P("d"), P("c")))},
             Cas{"attributs absent", Numero(fs.GetAttributes(P("absent")))},
             Cas{"marquer absent", Numero(fs.MarkOwned(P("absent")))},
             Cas{"nom avec nul", Numero(fs.ReadFile(P(std::string("a\0b", 3))))},
         }) {
        // A missing last name gives 53, but a missing folder on the way gives 76. Using a folder
        // as a file gives 75, as does removing a folder that is not empty. Listing a file or
        // marking an absent folder counts as a missing folder, 76. at() throws when a case has no
        // expected number, so a new case needs a line in both lists.
        static const std::map<std::string, int> kAttendu = {
            {"lire absent", 53},         {"lire sans dossier", 76},
            {"lire un dossier", 75},     {"stat absent", 53},
            {"lister sans dossier", 76}, {"lister un fichier", 76},
            {"dossier existant", 75},    {"dossier sans parent", 76},
            {"dossier non vide", 75},    {"renommer sur existant", 58},
            {"renommer absent", 53},     {"renommer sans dossier", 76},
            {"supprimer absent", 53},    {"supprimer un dossier", 75},
            {"ecrire sans dossier", 76}, {"ecrire sur un dossier", 75},
            {"copier absent", 53},       {"copier un dossier", 75},
            {"attributs absent", 53},    {"marquer absent", 76},
            {"nom avec nul", 52}};
        EXPECT_EQ(c.numero, kAttendu.at(c.nom)) << c.nom;
    }
    // The refused rename and the refused folder removal must have left their targets as they were.
    EXPECT_EQ(fs.ReadFile(P("b")).value(), "y");
    EXPECT_EQ(fs.ReadFile(P("d/f")).value(), "z");
}

TEST_P(Contrat, OwnedFolderEmptiesAndGoes)
{
    ASSERT_TRUE(fs.CreateDirectory(P("temp")));
    ASSERT_TRUE(fs.MarkOwned(P("temp")));
    ASSERT_TRUE(fs.WriteFile(P("temp/x"), "x"));
    ASSERT_TRUE(fs.SetAttributes(P("temp/x"), vbNormal));
    ASSERT_TRUE(fs.Remove(P("temp/x")));
    // RemoveDirectory refuses a folder with content, 75, so whatever records the ownership or the
    // attributes must neither be listed nor get in the way of the removal.
    EXPECT_TRUE(fs.List(P("temp"))->empty());
    ASSERT_TRUE(fs.RemoveDirectory(P("temp")));
    EXPECT_FALSE(fs.Exists(P("temp")));
}

TEST_P(Contrat, TempFilesAreUniqueAndCreatedEmpty)
{
    auto a = fs.CreateTempFile("~imp", ".txt", banc.racine);
    auto b = fs.CreateTempFile("~imp", ".txt", banc.racine);
    ASSERT_TRUE(a.ok() && b.ok());
    // Both calls ask for the same prefix, suffix and folder while the first file still exists, so
    // the second must find another name.
    EXPECT_NE(a.value(), b.value());
    for (const std::string& p : {a.value(), b.value()}) {
        EXPECT_EQ(FolderOf(p), banc.racine);
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test.
        EXPECT_EQ(NameOf(p).rfind("~imp", 0), 0u) << p;
        EXPECT_EQ(p.substr(p.size() - 4), ".txt");
        EXPECT_EQ(fs.ReadFile(p).value(), "");
    }
    EXPECT_EQ(Numero(fs.CreateTempFile("x", ".tmp", P("absent"))), 76);
}

// The last argument names each run after its system, giving for instance
// DeuxSystemes/Contrat.ArchiveMark/Memoire. GoogleTest accepts only letters, digits and
// underscores there, so nom must keep to them.
INSTANTIATE_TEST_SUITE_P(DeuxSystemes, Contrat,
                         ::testing::Values(Systeme{"Posix", Posix}, Systeme{"Memoire", Memoire}),
                         [](const auto& info) { return std::string(info.param.nom); });
