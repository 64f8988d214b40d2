/*
 * Checks SqliteDatabase against small databases made by CreateSequenceDatabase in a temporary
 * folder. A lookup has two levels: the result says whether the query ran, and the optional inside
 * it whether a record was found. The tests cover matching without regard to case, hostile keys,
 * files that must be refused and opening beside a leftover journal.
 */
#include "platform/posix/SqliteDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Cp1252.h"
#include "platform/testing/TempFolder.h"

using namespace platform;
using platform::testing::TempFolder;

namespace {

class Sqlite : public ::testing::Test {
protected:
    // The folder comes first because the next member builds its path from it; it is also destroyed
    // last, after the database object.
    TempFolder dossier;
    std::string fichier = dossier / "tessiva.mdb";
    SqliteDatabase db;

    void SetUp() override
    {
        // The names are out of order on purpose for Keys, and the last field covers text, absent
        // and empty.
        std::vector<SequenceRecord> records = {
            {"Globine humaine", 3, "MVHLTPEEK", "Hémoglobine, chaîne bêta"},
            {"élastine", 3, "GVPGVG", std::nullopt},
            {"ADN d'O'Neil", 1, "ACGT", "guillemets ' et \""},
            {"Zeta", 2, "ACGU", ""},
        };
        ASSERT_TRUE(CreateSequenceDatabase(fichier, records));
        ASSERT_TRUE(db.Open(fichier));
    }
};

} // namespace

TEST_F(Sqlite, SeekIgnoresCaseOfAccentedLetters)
{
    struct Cas {
        const char* cle;
        const char* nom;
    };
    // SQLite's own NOCASE folds ASCII letters only, so the É of "ÉLASTINE" needs a comparison that
    // knows accented ones.
    for (Cas c : {Cas{"globine HUMAINE", "Globine humaine"}, Cas{"ÉLASTINE", "élastine"},
                  Cas{"élastine", "élastine"}, Cas{"adn d'o'neil", "ADN d'O'Neil"}}) {
        auto r = db.Seek(c.cle);
        ASSERT_TRUE(r) << c.cle;
        ASSERT_TRUE(r->has_value()) << c.cle;
        EXPECT_EQ((*r)->Nom, c.nom);
    }
    auto globine = db.Seek("Globine humaine").value();
    EXPECT_EQ(globine->Type, 3);
    EXPECT_EQ(globine->Sequence, "MVHLTPEEK");
    EXPECT_EQ(globine->Informations, std::optional<std::string>("Hémoglobine, chaîne bêta"));
    // An absent field and an empty one must stay distinct when read back.
    EXPECT_EQ(db.Seek("élastine").value()->Informations, std::nullopt);
    EXPECT_EQ(db.Seek("Zeta").value()->Informations, std::optional<std::string>(""));
}

TEST_F(Sqlite, KeysAreBoundNeverSpliced)
{
    // Spliced into the statement, "Zeta'" would break its syntax and the first key would match
    // rows; bound, each is just a name that does not exist.
    for (const char* cle : {"x' OR '1'='1", "'; DROP TABLE Sequence; --", "Zeta'", "%", ""}) {
        auto r = db.Seek(cle);
        ASSERT_TRUE(r) << cle;
        EXPECT_FALSE(r->has_value()) << cle;
    }
    EXPECT_EQ(db.Keys().value(),
              (std::vector<std::string>{"ADN d'O'Neil", "Globine humaine", "Zeta", "élastine"}));
}

TEST_F(Sqlite, OpenIsReadOnlyAndRefusesWhatIsNotTheDatabase)
{
    db.Close();
    EXPECT_FALSE(db.IsOpen());
    // On a closed database a lookup is an error, not a record that was not found.
    EXPECT_FALSE(db.Seek("Zeta"));

    Status absent = db.Open(dossier / "absent.mdb");
    ASSERT_FALSE(absent);
    EXPECT_NE(absent.error().Text.find("introuvable"), std::string::npos);
    // SQLite's default open mode may create a missing file, so the refusal must leave nothing
    // behind.
    EXPECT_FALSE(std::filesystem::exists(Cp1252ToUtf8(dossier / "absent.mdb")));

    std::ofstream(Cp1252ToUtf8(dossier / "texte.mdb")) << "pas une base de données\n";
    // SQLite does not look at a file's content until the first read, so Open has to read something
    // to refuse this one.
    EXPECT_FALSE(db.Open(dossier / "texte.mdb"));
    EXPECT_FALSE(db.IsOpen());

    ASSERT_TRUE(CreateSequenceDatabase(dossier / "vide.mdb", {}));
    ASSERT_TRUE(db.Open(dossier / "vide.mdb"));
    EXPECT_TRUE(db.Keys().value().empty());

    // Two names that differ only by case cannot both be keys.
    EXPECT_FALSE(
        CreateSequenceDatabase(dossier / "double.mdb", {{"Été", 1, "A", {}}, {"éTÉ", 1, "C", {}}}));
    // A creation that fails on the duplicate key must not leave a partial file.
    EXPECT_FALSE(std::filesystem::exists(Cp1252ToUtf8(dossier / "double.mdb")));
}

// The supplied database is only read: a journal left beside it, in a folder whose name holds
// what a URI would take for its own, cannot stop it opening.
TEST_F(Sqlite, UnJournalLaisseALaPorteNEmpechePasDeLire)
{
    db.Close();
    // In a URI, "?" starts the query, "#" the fragment, "%20" stands for a space and "file:" is a
    // scheme; each must count here as plain characters of the path.
    for (const char* nom : {"simple", "point?d'interrogation", "di#ese", "pour%20cent", "accent é",
                            "file:deux-points"}) {
        SCOPED_TRACE(nom);
        const std::string sous = dossier / nom;
        std::filesystem::create_directory(Cp1252ToUtf8(sous));
        const std::string base = sous + "/tessiva.mdb";
        ASSERT_TRUE(CreateSequenceDatabase(base, {{"Zeta", 2, "ACGU", ""}}));
        std::ofstream journal(Cp1252ToUtf8(base + "-journal"), std::ios::binary);
        const char magie[] = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
        journal.write(magie, 8);
        // With the 8 bytes before it, the journal is 4096 bytes long.
        journal << std::string(4088, '\x01');
        journal.close();
        ASSERT_TRUE(db.Open(base));
        auto zeta = db.Seek("zeta");
        ASSERT_TRUE(zeta.ok());
        ASSERT_TRUE(zeta->has_value());
        EXPECT_EQ((*zeta)->Sequence, "ACGU");
        db.Close();
        // The journal must survive, since rolling it back would mean writing to the folder.
        EXPECT_TRUE(std::filesystem::exists(Cp1252ToUtf8(base + "-journal")));
    }
}
