/*
 * Checks how starts of a program under one name and folder share a single place through
 * PosixInstance: the first Claim gives true, a later one hands its request over a Unix socket and
 * gives false, and a failure carries an error. Some tests put both copies in one process, others
 * launch a real second process and read its exit code. The lower-level tests write the protocol by
 * hand: a four-byte length, the request, then a one-byte reply. Requests reach the first copy's
 * handler only through Poll, so what it received is read by polling it after the hand-over. Each
 * test has its own temporary folder, which keeps locks and sockets apart.
 */
#include "platform/posix/PosixInstance.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/testing/TempFolder.h"

using namespace platform;
using platform::testing::TempFolder;
using Horloge = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

// Waits (bounded) for requests to reach the interface's side and hands them over.
std::vector<std::string> Recoit(PosixInstance& first, size_t attendues,
                                std::chrono::milliseconds delai = 3000ms)
{
    std::vector<std::string> recues;
    // The handler refers to a local vector and stays installed after the return, so the instance
    // must get a new handler before it is polled again; the next Recoit does that.
    first.OnRequest = [&](const std::string& r) { recues.push_back(r); };
    auto limite = Horloge::now() + delai;
    while (recues.size() < attendues && Horloge::now() < limite) {
        // The 20 ms cap brings the loop back to its deadline even when the descriptor stays
        // silent.
        pollfd p{first.RequestsFd(), POLLIN, 0};
        ::poll(&p, 1, 20);
        first.Poll();
    }
    return recues;
}

// A later start as a real process: its exit code (see SecondeCopie.cpp), -1 if it outlives
// the deadline.
int SecondeCopie(const std::string& dossier, const std::string& demande,
                 std::chrono::milliseconds delai = 10000ms)
{
    std::string programme = TESSIVA_SECONDE_COPIE, nom = "essai";
    std::string d = Cp1252ToUtf8(dossier), r = Cp1252ToUtf8(demande);
    // posix_spawn wants non-const pointers ended by a null one, so the arguments live in named
    // strings that stay valid through the call.
    char* argv[] = {programme.data(), d.data(), nom.data(), r.data(), nullptr};
    pid_t pid;
    // Negative results stand for failures of the launch or the wait; they cannot be mistaken for
    // an exit code, which lies between 0 and 255.
    if (::posix_spawn(&pid, programme.c_str(), nullptr, nullptr, argv, environ) != 0)
        return -2;
    auto limite = Horloge::now() + delai;
    int etat = 0;
    // With WNOHANG, waitpid gives 0 while the child still runs. Past the deadline the child is
    // killed and then waited for without that flag, so no zombie is left.
    while (::waitpid(pid, &etat, WNOHANG) == 0) {
        if (Horloge::now() > limite) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &etat, 0);
            return -1;
        }
        std::this_thread::sleep_for(10ms);
    }
    return WIFEXITED(etat) ? WEXITSTATUS(etat) : -3;
}

// Gives a connected descriptor that the caller must close, or -1.
int Connecte(const std::string& dossier)
{
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::string chemin = Cp1252ToUtf8(dossier) + "/essai.sock";
    // The address was zeroed and the copy stops one byte short of the field, so the path always
    // ends with a null.
    std::strncpy(a.sun_path, chemin.c_str(), sizeof a.sun_path - 1);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Encodes the length most significant byte first: 9 gives 0, 0, 0, 9 and (1 << 20) + 1 gives 0,
// 16, 0, 1.
std::string Entete(uint32_t n)
{
    return {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
}

// What the first copy answers on this connection within the deadline: the acknowledgement,
// "" when it closes without one, "?" when it says nothing.
std::string Reponse(int fd, std::chrono::milliseconds delai)
{
    pollfd p{fd, POLLIN, 0};
    // A closed connection also wakes poll; recv then gives 0 bytes, which is how a refusal is told
    // from silence.
    if (::poll(&p, 1, int(delai.count())) <= 0)
        return "?";
    char c;
    return ::recv(fd, &c, 1, 0) == 1 ? std::string(1, c) : "";
}

} // namespace

TEST(PosixInstance, SecondCopyHandsItsRequestToTheFirst)
{
    TempFolder dossier;
    PosixInstance first("essai", dossier.Path());
    ASSERT_TRUE(first.Claim("").value());
    EXPECT_GE(first.RequestsFd(), 0);

    PosixInstance second("essai", dossier.Path());
    // Both claims return before this thread has polled the first copy, so the answer cannot depend
    // on its interface.
    auto r = second.Claim("[open(\"/tmp/Séquence.adn\")]");
    ASSERT_TRUE(r) << r.error().Text;
    EXPECT_FALSE(*r);
    auto plain = second.Claim("");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(*plain);
    // The plain start counts as a request too: it arrives as an empty string, after the first one.
    EXPECT_EQ(Recoit(first, 2), (std::vector<std::string>{"[open(\"/tmp/Séquence.adn\")]", ""}));

    // The place belongs to the name as well as the folder, so another name in the same folder is
    // free.
    PosixInstance autre("autre-nom", dossier.Path());
    EXPECT_TRUE(autre.Claim("").value());

    // Release alone frees the place; the first object is still alive when the third one claims it.
    first.Release();
    EXPECT_EQ(first.RequestsFd(), -1);
    PosixInstance third("essai", dossier.Path());
    EXPECT_TRUE(third.Claim("").value());
}

// The interface of the first copy is busy (it never polls here): a later start is answered
// all the same and ends; its request waits for the interface.
TEST(PosixInstance, ABusyFirstCopyStillTakesTheRequest)
{
    TempFolder dossier;
    PosixInstance first("essai", dossier.Path());
    ASSERT_TRUE(first.Claim("").value());
    EXPECT_EQ(SecondeCopie(dossier.Path(), "[open(\"/tmp/a.adn\")]"), 0);
    EXPECT_EQ(SecondeCopie(dossier.Path(), ""), 0);
    // Both processes have ended by now, so the requests come from what the first copy kept, in
    // their order of arrival.
    EXPECT_EQ(Recoit(first, 2), (std::vector<std::string>{"[open(\"/tmp/a.adn\")]", ""}));
}

// Connections that send nothing neither hold the interface nor shut a real start out, and are
// dropped at their deadline.
TEST(PosixInstance, IdleConnectionsBlockNothing)
{
    TempFolder dossier;
    PosixInstance first("essai", dossier.Path());
    ASSERT_TRUE(first.Claim("").value());
    std::vector<int> muettes;
    for (int i = 0; i < 40; ++i) {
        muettes.push_back(Connecte(dossier.Path()));
        ASSERT_GE(muettes.back(), 0);
    }
    int entete = Connecte(dossier.Path());
    ASSERT_GE(entete, 0);
    // Announces five bytes that never follow, which leaves this connection stuck in the middle of
    // a request.
    ASSERT_EQ(::send(entete, Entete(5).data(), 4, 0), 4);

    auto debut = Horloge::now();
    first.Poll();
    EXPECT_LT(Horloge::now() - debut, 100ms);
    EXPECT_EQ(SecondeCopie(dossier.Path(), "[open(\"/tmp/b.adn\")]"), 0);
    EXPECT_EQ(Recoit(first, 1), std::vector<std::string>{"[open(\"/tmp/b.adn\")]"});

    // An empty reply means the connection was closed; "?" would mean it was still open after three
    // seconds.
    EXPECT_EQ(Reponse(entete, 3000ms), "");
    ::close(entete);
    for (int fd : muettes) {
        EXPECT_EQ(Reponse(fd, 3000ms), "");
        ::close(fd);
    }
    // A dropped connection must not pass for an empty request, which would be a valid one.
    EXPECT_TRUE(Recoit(first, 1, 100ms).empty());
}

struct CasEnvoi {
    const char* nom;
    std::vector<std::string> morceaux; // sent 100 ms apart
    bool recue;
};

class EnvoiALaPremiereCopie : public ::testing::TestWithParam<CasEnvoi> {};

TEST_P(EnvoiALaPremiereCopie, SeulUneDemandeEntiereEtDansLesLimitesEstPrise)
{
    TempFolder dossier;
    PosixInstance first("essai", dossier.Path());
    ASSERT_TRUE(first.Claim("").value());
    int fd = Connecte(dossier.Path());
    ASSERT_GE(fd, 0);
    std::string tout;
    // MSG_NOSIGNAL turns a write to a connection already closed into an error instead of a SIGPIPE
    // that would end the test program. The pause lets the pieces arrive separately.
    for (const std::string& m : GetParam().morceaux) {
        ::send(fd, m.data(), m.size(), MSG_NOSIGNAL);
        tout += m;
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(Reponse(fd, 3000ms), GetParam().recue ? "\x06" : "");
    ::close(fd);
    auto recues = Recoit(first, 1, GetParam().recue ? 3000ms : 200ms);
    if (GetParam().recue) {
        // The first four bytes are the header; the handler sees only what follows.
        EXPECT_EQ(recues, std::vector<std::string>{tout.substr(4)});
    } else {
        EXPECT_TRUE(recues.empty());
    }
}

// The first case splits the header itself: 2 bytes, then 2 more with "[op", then "en(x)]", making
// the 9 bytes announced. The refused ones announce 1,048,577 bytes, announce 10 and send 6, or
// send 3 header bytes out of 4.
INSTANTIATE_TEST_SUITE_P(
    PosixInstance, EnvoiALaPremiereCopie,
    ::testing::Values(CasEnvoi{"en_morceaux",
                               {Entete(9).substr(0, 2), Entete(9).substr(2) + "[op", "en(x)]"},
                               true},
                      CasEnvoi{"vide", {Entete(0)}, true},
                      CasEnvoi{"trop_longue", {Entete((1 << 20) + 1), "x"}, false},
                      CasEnvoi{"coupee", {Entete(10) + "[open("}, false},
                      CasEnvoi{"entete_seul", {Entete(3).substr(0, 3)}, false}),
    [](const auto& i) { return std::string(i.param.nom); });

// Another copy holds the place but takes no request: a later start is told it is busy.
TEST(PosixInstance, ACopyThatDoesNotAnswerIsBusy)
{
    TempFolder dossier;
    {
        // Claiming and letting go leaves essai.lock on disk, which the open below relies on since
        // it does not create the file.
        PosixInstance first("essai", dossier.Path());
        ASSERT_TRUE(first.Claim("").value());
    }
    // Still starting: the lock is held, nothing listens yet.
    int verrou = ::open(Cp1252ToUtf8(dossier / "essai.lock").c_str(), O_RDWR | O_CLOEXEC);
    // The lock belongs to this open file, and O_CLOEXEC keeps the launched copy from inheriting
    // it.
    ASSERT_EQ(::flock(verrou, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(SecondeCopie(dossier.Path(), ""), 2);

    // Listening but never answering.
    int prise = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::string chemin = Cp1252ToUtf8(dossier / "essai.sock");
    std::strncpy(a.sun_path, chemin.c_str(), sizeof a.sun_path - 1);
    ASSERT_EQ(::bind(prise, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // The kernel completes connections up to the backlog without any accept, so the later start
    // connects and then waits for a reply that never comes.
    ASSERT_EQ(::listen(prise, 4), 0);
    EXPECT_EQ(SecondeCopie(dossier.Path(), "[open(\"/tmp/c.adn\")]"), 2);
    ::close(prise);
    ::close(verrou);
}

TEST(PosixInstance, StaleSocketIsReplaced)
{
    TempFolder dossier;
    // An ordinary file stands where the socket must go, and no lock is held, so the claim has to
    // clear it before it can listen.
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
    // The refusal must not look like a busy copy, because SecondeCopie.cpp turns that number into
    // a different exit code.
    EXPECT_NE(r.error().Number, InstanceBusy);
    EXPECT_FALSE(PosixInstance("../essai", dossier.Path()).Claim(""));
}

TEST(PosixInstance, CreatesItsOwnFolderUserOnly)
{
    TempFolder dossier;
    PosixInstance first("essai", dossier / "prises");
    ASSERT_TRUE(first.Claim("").value());
    struct stat st;
    ASSERT_EQ(::stat(Cp1252ToUtf8(dossier / "prises").c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permissions, which must be exactly 0700.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}
