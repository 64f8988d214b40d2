// The program on a copy of the program folder the build lays out, with the system's own file
// system and database: the supplied data are what the start-up needs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/SqliteDatabase.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestServices.h"
#include "shell/Enregistrement.h"
#include "shell/Tessiva.h"

namespace {

using namespace platform;

// Real files and a real database are combined with doubles for the screen, printer, clock and the
// rest. Members are built in the order they are declared, and later ones are given earlier ones,
// so moving a line can hand over an object that does not exist yet.
struct Programme {
    platform::testing::TempFolder dossier;
    std::string racine = dossier / "tessiva";
    platform::testing::TestServices doubles;
    PosixFileSystem fs;
    SqliteDatabase db;
    platform::testing::FakePictures pictures{fs};
    Services s{doubles.ui,
               fs,
               db,
               doubles.clipboard,
               doubles.printer,
               doubles.help,
               doubles.process,
               doubles.instance,
               doubles.application,
               doubles.clock,
               doubles.metrics,
               pictures};
    forms::Environment env{doubles.clock, doubles.metrics, doubles.ui, fs};
    Partage partage;
    Fenetres fenetres{env, doubles.ui};
    Contexte ctx{partage, fenetres, s, env};
    bool pret = false; // the program folder laid out by the build, copied

    Programme()
    {
        const char* source = std::getenv("TESSIVA_PROGRAM_DIR");
        // The variable is tested for null before a string is made from it. The database file
        // serves as the sign that the folder was built; without it nothing is copied and the tests
        // fail on pret with a hint.
        pret = source && std::filesystem::exists(std::string(source) + "/tessiva.mdb");
        if (pret) {
            // Working on a copy lets a test write to the folder or delete from it, as the second
            // one does, without touching the build.
            std::filesystem::copy(source, racine, std::filesystem::copy_options::recursive);
            // What a run of the program left there is not what the build lays out.
            std::filesystem::remove(racine + "/config.txt");
            // Removing a folder that is absent is not an error, so this works whether or not the
            // program was run there before.
            std::filesystem::remove_all(racine + "/sauve");
            std::filesystem::create_directory(racine + "/sauve");
        }
        env.SetEventLoop(&doubles.ui);
    }
    Tessiva* Demarre()
    {
        // Windows are registered first, because the next lines load the main one by name.
        EnregistreFenetres(ctx, AnalyseArguments({}, racine, racine));
        fenetres.Charger("Tessiva");
        return dynamic_cast<Tessiva*>(fenetres.Charge("Tessiva"));
    }
};

TEST(Programme, DemarreEtSArreteSurLeDossierInstalle)
{
    Programme p;
    ASSERT_TRUE(p.pret) << "TESSIVA_PROGRAM_DIR: build the target tessiva_data first";
    Tessiva* principale = p.Demarre();
    ASSERT_NE(principale, nullptr);
    EXPECT_TRUE(p.doubles.ui.Messages().empty());
    EXPECT_FALSE(p.doubles.application.Ending());
    EXPECT_TRUE(p.db.IsOpen());
    auto globine = p.db.Seek("HÉMOGLOBINE HUMAINE ALPHA");
    // Two separate checks: the query itself worked, and then it found a record.
    ASSERT_TRUE(globine.ok());
    EXPECT_TRUE(globine->has_value());
    EXPECT_GE(p.partage.NbAssociations, 0);
    EXPECT_FALSE(principale->FindControl("Barre") == nullptr);
    for (int i = 0; i < principale->Barre.ButtonCount(); ++i)
        EXPECT_FALSE(principale->Barre.UpImages[size_t(i)].Vide()) << i;
    EXPECT_TRUE(p.fs.IsOwned(p.racine + "/sauve/classeur"));

    // Unloading asks for confirmation, so the answer must be queued first.
    p.doubles.ui.ExpectTitled(vbYes, "Quitter", "Quitter Tessiva ? ");
    EXPECT_TRUE(principale->Unload());
    EXPECT_TRUE(p.doubles.application.Ending());
    // The constructor removed any earlier config.txt, so this text was written during this run,
    // with the copied folder's own path in it.
    EXPECT_EQ(*p.fs.ReadFile(p.racine + "/config.txt"),
              ":\r\n:                 TESSIVA : FICHIER DE CONFIGURATION\r\n:\r\n"
              ":                 REPERTOIRE FICHIER TEMPORAIRE\r\ntmp;" +
                  p.racine + "/sauve\r\n");
    EXPECT_FALSE(p.db.IsOpen());
}

TEST(Programme, SansLaBaseLeDemarrageSArrete)
{
    Programme p;
    ASSERT_TRUE(p.pret) << "TESSIVA_PROGRAM_DIR: build the target tessiva_data first";
    // The database is deleted after the copy, so pret is still true and only the start-up meets
    // the missing file.
    std::filesystem::remove(p.racine + "/tessiva.mdb");
    p.doubles.ui.ExpectTitled(vbOK, "Initialisation",
                              "Incident avec le fichier de données ! (.MDB)");
    p.Demarre();
    // The queued text is just the end of the message; here the whole prompt is compared, including
    // the path that was looked for.
    EXPECT_EQ(p.doubles.ui.Messages().back().Prompt,
              "La base de données " + p.racine +
                  "/tessiva.mdb est introuvable\nIncident avec le fichier de données ! (.MDB)");
    EXPECT_TRUE(p.doubles.application.Ending());
}

} // namespace
