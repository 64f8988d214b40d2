#include "platform/posix/PosixInstance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "platform/Cp1252.h"
#include "platform/testing/TempFolder.h"

using namespace platform;
using platform::testing::TempFolder;

namespace {

// The second copy blocks until the first acknowledges, so it runs beside the first's Poll.
Result<bool> ClaimWhilePolling(PosixInstance& first, PosixInstance& second,
                               const std::string& request, std::vector<std::string>& received)
{
    first.OnRequest = [&](const std::string& r) { received.push_back(r); };
    std::optional<Result<bool>> resultat;
    std::atomic<bool> fini{false};
    std::thread t([&] {
        resultat.emplace(second.Claim(request));
        fini = true;
    });
    auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fini && std::chrono::steady_clock::now() < limite) {
        first.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    t.join();
    return *resultat;
}

} // namespace

TEST(PosixInstance, SecondCopyHandsItsRequestToTheFirst)
{
    TempFolder dossier;
    PosixInstance first("essai", dossier.Path());
    ASSERT_TRUE(first.Claim("").value());
    EXPECT_GE(first.ListenFd(), 0);

    PosixInstance second("essai", dossier.Path());
    std::vector<std::string> received;
    auto r = ClaimWhilePolling(first, second, "[open(\"/tmp/Séquence.adn\")]", received);
    ASSERT_TRUE(r) << r.error().Text;
    EXPECT_FALSE(*r);
    EXPECT_EQ(received, std::vector<std::string>{"[open(\"/tmp/Séquence.adn\")]"});

    auto plain = ClaimWhilePolling(first, second, "", received);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(*plain);
    EXPECT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1], "");

    PosixInstance autre("autre-nom", dossier.Path());
    EXPECT_TRUE(autre.Claim("").value());

    first.Release();
    EXPECT_EQ(first.ListenFd(), -1);
    PosixInstance third("essai", dossier.Path());
    EXPECT_TRUE(third.Claim("").value());
}

TEST(PosixInstance, StaleSocketIsReplaced)
{
    TempFolder dossier;
    std::ofstream(Cp1252ToUtf8(dossier / "essai.sock")) << "reste d'une copie disparue";
    PosixInstance first("essai", dossier.Path());
    auto r = first.Claim("");
    ASSERT_TRUE(r) << r.error().Text;
    EXPECT_TRUE(*r);
}

TEST(PosixInstance, RefusesAFolderOpenToOthers)
{
    TempFolder dossier;
    ASSERT_EQ(::chmod(Cp1252ToUtf8(dossier.Path()).c_str(), 0755), 0);
    PosixInstance first("essai", dossier.Path());
    auto r = first.Claim("");
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().Text.find("réservé"), std::string::npos);
    EXPECT_FALSE(PosixInstance("../essai", dossier.Path()).Claim(""));
}

TEST(PosixInstance, CreatesItsOwnFolderUserOnly)
{
    TempFolder dossier;
    PosixInstance first("essai", dossier / "prises");
    ASSERT_TRUE(first.Claim("").value());
    struct stat st;
    ASSERT_EQ(::stat(Cp1252ToUtf8(dossier / "prises").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}
