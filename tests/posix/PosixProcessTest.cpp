/*
 * Launches real child programs through PosixProcess and checks their arguments, the errors of a
 * failed start and the detection of their end. A successful Start gives a task number, which
 * IsRunning then takes until the child is over.
 */
#include "platform/posix/PosixProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/testing/TempFolder.h"

using namespace platform;
using platform::testing::TempFolder;

namespace {

// The fixtures are found beside this source file, so the path recorded at build time must still
// lead there.
std::string Fixture(const std::string& name)
{
    return FolderOf(__FILE__) + "/fixtures/" + name;
}

// Gives false after ten seconds and leaves the child running.
bool AttendFin(PosixProcess& process, int64_t task)
{
    auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (process.IsRunning(task)) {
        if (std::chrono::steady_clock::now() > limite)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Gives the bytes as written, without conversion; a file that cannot be opened gives an empty
// string.
std::string Contenu(const std::string& path)
{
    std::ifstream in(Cp1252ToUtf8(path));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(PosixProcess, ArgumentsArriveAsTheyWereGiven)
{
    TempFolder dossier;
    PosixProcess process;
    std::string sortie = dossier / "arguments.txt";
    auto task = process.Start({Fixture("arguments.sh"), sortie, "deux mots", "été", "$HOME;*"},
                              dossier.Path());
    ASSERT_TRUE(task) << task.error().Text;
    EXPECT_GT(*task, 0);
    ASSERT_TRUE(AttendFin(process, *task));
    EXPECT_FALSE(process.IsRunning(*task));
    // The first line is the working folder passed to Start. "$HOME;*" comes back unchanged, which
    // shows that no shell has expanded it.
    EXPECT_EQ(Contenu(sortie), Cp1252ToUtf8(dossier.Path() + "\ndeux mots\nété\n$HOME;*\n"));
}

TEST(PosixProcess, AProgramThatCannotStartIsAnError)
{
    TempFolder dossier;
    PosixProcess process;
    auto absent = process.Start({dossier / "absent"});
    ASSERT_FALSE(absent);
    EXPECT_EQ(absent.error().Number, 53);
    EXPECT_NE(absent.error().Text.find("Impossible de lancer"), std::string::npos);

    // A file created this way has no execute permission, so it gives 70 where a missing program
    // gives 53.
    std::ofstream(Cp1252ToUtf8(dossier / "texte")) << "pas un programme\n";
    auto nonExecutable = process.Start({dossier / "texte"});
    ASSERT_FALSE(nonExecutable);
    EXPECT_EQ(nonExecutable.error().Number, 70);

    auto sansDossier = process.Start({Fixture("arguments.sh"), "x"}, dossier / "absent");
    ASSERT_FALSE(sansDossier);
    EXPECT_EQ(sansDossier.error().Number, 76);

    EXPECT_FALSE(process.Start({}));
    // A number that Start never gave is simply not running.
    EXPECT_FALSE(process.IsRunning(12345));
}

TEST(PosixProcess, RunningUntilItEnds)
{
    PosixProcess process;
    // The name has no slash and is looked up in PATH; the 0.3 s must outlast the first check.
    auto task = process.Start({"sleep", "0.3"});
    ASSERT_TRUE(task) << task.error().Text;
    EXPECT_TRUE(process.IsRunning(*task));
    EXPECT_TRUE(AttendFin(process, *task));
}
