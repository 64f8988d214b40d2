/*
 * Runs the POSIX file system on real files in a temporary folder and checks the results with
 * direct system calls. Writing replaces a file as a whole or leaves the old one untouched. Archive
 * marks and folder ownership, which POSIX does not have, are kept in hidden files inside the
 * folder itself, and the listing, lookup and removal functions must act as if those were not
 * there. Program paths are CP1252, so the direct calls convert them to UTF-8 first.
 */
#include "platform/posix/PosixFileSystem.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/testing/TempFolder.h"

using namespace platform;
using platform::testing::TempFolder;

namespace {

// Each test gets a new object and with it its own folder, so no file or mark passes from one test
// to the next.
class PosixFs : public ::testing::Test {
protected:
    TempFolder dossier;
    PosixFileSystem fs;

    std::string Lit(const std::string& nom) { return fs.ReadFile(dossier / nom).value(); }
    // Every name on disk, hidden ones included.
    std::vector<std::string> SurDisque(const std::string& sous = "")
    {
        // Reads the disk through the standard library, because the List function under test hides
        // the very names wanted here. The order of the iterator is unspecified, hence the sort.
        std::vector<std::string> noms;
        std::string chemin = sous.empty() ? dossier.Path() : dossier / sous;
        for (const auto& e : std::filesystem::directory_iterator(Cp1252ToUtf8(chemin)))
            noms.push_back(e.path().filename().string());
        std::sort(noms.begin(), noms.end());
        return noms;
    }
    bool TemporaireRestant()
    {
        // Temporary files share the ".tessiva-" prefix with the two bookkeeping files, which may
        // stay and are therefore left out.
        for (const auto& nom : SurDisque())
            if (nom.rfind(".tessiva-", 0) == 0 && nom != ".tessiva-attributs" &&
                nom != ".tessiva-dossier")
                return true;
        return false;
    }
};

std::vector<std::string> Noms(const std::vector<FileInfo>& infos)
{
    std::vector<std::string> noms;
    for (const auto& i : infos)
        noms.push_back(i.Name);
    return noms;
}

} // namespace

// A file whose owner may write it is still not writable by another user; the super-user may
// write it, so only the owner's bit can be seen then.
TEST_F(PosixFs, WritableAsksTheSystemForThisUser)
{
    ASSERT_TRUE(fs.WriteFile(dossier / "liste.dat", "x"));
    ASSERT_EQ(::chmod(Cp1252ToUtf8(dossier / "liste.dat").c_str(), 0444), 0);
    EXPECT_FALSE(fs.Stat(dossier / "liste.dat").value().Writable);
    ASSERT_EQ(::chmod(Cp1252ToUtf8(dossier / "liste.dat").c_str(), 0644), 0);
    EXPECT_TRUE(fs.Stat(dossier / "liste.dat").value().Writable);
    // The link is made while its target is writable and tested once it no longer is.
    ASSERT_EQ(::symlink("liste.dat", Cp1252ToUtf8(dossier / "lien").c_str()), 0);
    ASSERT_EQ(::chmod(Cp1252ToUtf8(dossier / "liste.dat").c_str(), 0444), 0);
    EXPECT_FALSE(fs.Stat(dossier / "lien").value().Writable) << "what the link points to";
    if (::geteuid() == 0)
        GTEST_SKIP() << "run as root: every file may be written, whoever owns it";
    struct stat st;
    // The owner's write bit of this file is set but its owner is root. A test of the mode bits
    // alone would call it writable; the two assertions make sure that the example really has this
    // form.
    ASSERT_EQ(::stat("/etc/passwd", &st), 0);
    ASSERT_EQ(st.st_uid, 0u);
    ASSERT_TRUE(st.st_mode & S_IWUSR);
    EXPECT_FALSE(fs.Stat("/etc/passwd").value().Writable);
}

TEST_F(PosixFs, WriteReplacesAndKeepsTheMode)
{
    ASSERT_TRUE(fs.WriteFile(dossier / "a.adn", "un\r\n"));
    ::chmod(Cp1252ToUtf8(dossier / "a.adn").c_str(), 0640);
    // The new content comes as a new file renamed over the old one, so the mode has to be carried
    // over or 0640 would be lost.
    ASSERT_TRUE(fs.WriteFile(dossier / "a.adn", "deux\r\n"));
    EXPECT_EQ(Lit("a.adn"), "deux\r\n");
    struct stat st;
    ASSERT_EQ(::stat(Cp1252ToUtf8(dossier / "a.adn").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_FALSE(TemporaireRestant());
    // Names are UTF-8 on disk.
    ASSERT_TRUE(fs.WriteFile(dossier / "été.adn", "x"));
    // Looks for the exact UTF-8 bytes of the name, without going through the conversion that wrote
    // it.
    EXPECT_EQ(::access((Cp1252ToUtf8(dossier.Path()) + "/\xC3\xA9t\xC3\xA9.adn").c_str(), F_OK), 0);
    EXPECT_EQ(Lit("été.adn"), "x");
}

TEST_F(PosixFs, FailedWriteLeavesTheOldFileWhole)
{
    ASSERT_TRUE(fs.WriteFile(dossier / "a.adn", "ancien contenu"));
    // The file size limit makes the new file's write fail halfway, as a full disk would.
    pid_t pid = ::fork();
    // The limit is set in a child process, since it would otherwise hold for the tests that
    // follow.
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Eight bytes allow the write of 1000 to begin but not to finish. SIGXFSZ has to be
        // ignored, or the signal would kill the child before the write could return its error.
        rlimit limite{8, 8};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        // The exit code carries the result to the parent: 0 for the expected error 61, 1 if the
        // write succeeded, 2 for another error. _exit leaves at once, so that the child does not
        // run the parent's remaining tests or remove its folder.
        Status s = fs.WriteFile(dossier / "a.adn", std::string(1000, 'N'));
        ::_exit(s.ok() ? 1 : s.error().Number == 61 ? 0 : 2);
    }
    int etat = 0;
    ASSERT_EQ(::waitpid(pid, &etat, 0), pid);
    EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << etat;
    EXPECT_EQ(Lit("a.adn"), "ancien contenu");
    EXPECT_FALSE(TemporaireRestant());
}

TEST_F(PosixFs, WriteWhoseRenameFailsLeavesTargetAndNoTemporary)
{
    // A file cannot be renamed over a folder, so the new content is written in full and only the
    // last step fails.
    ASSERT_TRUE(fs.CreateDirectory(dossier / "cible"));
    ASSERT_TRUE(fs.WriteFile(dossier / "cible/dedans", "garde"));
    Status s = fs.WriteFile(dossier / "cible", "nouveau");
    ASSERT_FALSE(s);
    EXPECT_EQ(s.error().Number, 75);
    EXPECT_EQ(Lit("cible/dedans"), "garde");
    EXPECT_FALSE(TemporaireRestant());
}

TEST_F(PosixFs, ArchiveMarkIsKeptInTheFolder)
{
    std::string f = dossier / "Classeur.adn";
    ASSERT_TRUE(fs.WriteFile(f, "ACGT"));
    // A file just written carries the archive mark, and setting vbNormal clears it.
    EXPECT_EQ(fs.GetAttributes(f).value(), vbArchive);
    ASSERT_TRUE(fs.SetAttributes(f, vbNormal));
    EXPECT_EQ(fs.GetAttributes(f).value(), vbNormal);
    // A second object knows nothing of the first, so the mark can only come from the disk.
    EXPECT_EQ(PosixFileSystem().GetAttributes(f).value(), vbNormal); // survives the object

    ASSERT_TRUE(fs.WriteFile(f, "ACGT")); // same size, same second: still a new write
    EXPECT_EQ(fs.GetAttributes(f).value(), vbArchive);

    ASSERT_TRUE(fs.SetAttributes(f, vbNormal));
    // The mark is recorded outside the file, so Rename has to move the record along with it.
    ASSERT_TRUE(fs.Rename(f, dossier / "Renomme.adn"));
    EXPECT_EQ(fs.GetAttributes(dossier / "Renomme.adn").value(), vbNormal);

    // Changed behind the program's back.
    timespec dates[2] = {{0, UTIME_OMIT}, {1000000, 0}};
    // Only the modification date changes; UTIME_OMIT leaves the access date alone. The recorded
    // mark no longer fits the file, which counts as modified again.
    ASSERT_EQ(::utimensat(AT_FDCWD, Cp1252ToUtf8(dossier / "Renomme.adn").c_str(), dates, 0), 0);
    EXPECT_EQ(fs.GetAttributes(dossier / "Renomme.adn").value(), vbArchive);

    EXPECT_EQ(Noms(fs.List(dossier.Path()).value()), std::vector<std::string>{"Renomme.adn"});
    EXPECT_EQ(fs.GetAttributes(dossier.Path()).value(), vbDirectory);
}

TEST_F(PosixFs, ListSkipsWhatTheProgramCannotHold)
{
    ASSERT_TRUE(fs.WriteFile(dossier / "a.adn", "x"));
    ASSERT_TRUE(fs.WriteFile(dossier / ".cache.adn", "x"));
    // Marking the folder and setting an attribute each leave a bookkeeping file, so that the
    // listing has something to hide.
    ASSERT_TRUE(fs.MarkOwned(dossier.Path()));
    ASSERT_TRUE(fs.SetAttributes(dossier / "a.adn", vbNormal));
    // A name CP1252 cannot hold, and a link.
    std::string disque = Cp1252ToUtf8(dossier.Path());
    ::close(::open((disque + "/\xE4\xB8\xAD.adn").c_str(), O_CREAT | O_WRONLY, 0644));
    ASSERT_EQ(::symlink("a.adn", (disque + "/lien.adn").c_str()), 0);

    auto adn = fs.List(dossier.Path(), "*");
    ASSERT_TRUE(adn);
    // Of the four ordinary names, the hidden one and the one outside CP1252 are dropped. A link is
    // listed but is not regular, even when it points to a regular file.
    EXPECT_EQ(Noms(*adn), (std::vector<std::string>{"a.adn", "lien.adn"}));
    EXPECT_TRUE((*adn)[0].IsRegular);
    EXPECT_TRUE((*adn)[1].IsLink);
    EXPECT_FALSE((*adn)[1].IsRegular);
    // Lookup ignores case, so the bookkeeping names must be hidden however they are written.
    EXPECT_EQ(fs.FindName(dossier.Path(), ".TESSIVA-DOSSIER"), std::nullopt);
    EXPECT_EQ(fs.FindName(dossier.Path(), ".tessiva-attributs"), std::nullopt);
    // Four files and links made by the test, plus the two bookkeeping files.
    EXPECT_EQ(SurDisque().size(), 6u); // the bookkeeping is there, only hidden
}

TEST_F(PosixFs, ReadingAPipeIsRefusedWithoutWaiting)
{
    // Nobody writes to this pipe, so an ordinary open for reading would wait forever. The refusal
    // has to come without such an open.
    ASSERT_EQ(::mkfifo(Cp1252ToUtf8(dossier / "tube").c_str(), 0600), 0);
    auto r = fs.ReadFile(dossier / "tube");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().Number, 75);
}

// What this process has read so far, as the system counts it; 0 when it does not say.
uint64_t OctetsLus()
{
    std::ifstream io("/proc/self/io");
    std::string mot;
    uint64_t n = 0;
    // The file holds pairs of a word and a number. "rchar:" counts the bytes returned by read
    // calls, even when they come from the cache.
    while (io >> mot >> n)
        if (mot == "rchar:")
            return n;
    return 0;
}

// A film is recognised by its first bytes: the rest of it is not read.
TEST_F(PosixFs, TheHeadOfALargeFileComesWithoutTheRest)
{
    const std::string film = dossier / "film.avi";
    const std::string tete = "RIFF$%8AVI LISTfilm";
    ASSERT_TRUE(fs.WriteFile(film, tete));
    // Extends the file to 64 MiB without writing them: the added part reads as zeros and takes
    // next to no room on disk.
    ASSERT_EQ(::truncate(Cp1252ToUtf8(film).c_str(), off_t(64) << 20), 0);
    const uint64_t avant = OctetsLus();
    if (avant == 0)
        GTEST_SKIP() << "the system does not count what a process reads";
    auto debut = fs.ReadStart(film, 30);
    // One MiB leaves room for buffers and for reading the counter itself, yet is far below the 64
    // that a full read would cost.
    EXPECT_LT(OctetsLus() - avant, uint64_t(1) << 20);
    ASSERT_TRUE(debut);
    // The header is shorter than the 30 bytes asked for, so zeros from the extended part fill the
    // rest.
    EXPECT_EQ(*debut, tete + std::string(30 - tete.size(), '\0'));

    ASSERT_TRUE(fs.WriteFile(dossier / "court.adn", "; Tessiva"));
    // A file shorter than the request comes back as it is, without padding.
    EXPECT_EQ(fs.ReadStart(dossier / "court.adn", 30).value(), "; Tessiva");
    ASSERT_EQ(::mkfifo(Cp1252ToUtf8(dossier / "tube").c_str(), 0600), 0);
    EXPECT_EQ(fs.ReadStart(dossier / "tube", 30).error().Number, 75);
}

TEST_F(PosixFs, OwnedFolderAndItsRemoval)
{
    std::string temp = dossier / "temp";
    ASSERT_TRUE(fs.CreateDirectory(temp));
    // Creating a folder does not make it owned; only the mark does, and a new object finds it
    // again on disk.
    EXPECT_FALSE(fs.IsOwned(temp));
    ASSERT_TRUE(fs.MarkOwned(temp));
    EXPECT_TRUE(PosixFileSystem().IsOwned(temp));
    ASSERT_TRUE(fs.WriteFile(temp + "/f", "x"));
    ASSERT_TRUE(fs.SetAttributes(temp + "/f", vbNormal));
    EXPECT_TRUE(fs.List(temp)->size() == 1);
    // With a real file left inside, the removal must fail and delete nothing.
    EXPECT_EQ(fs.RemoveDirectory(temp).error().Number, 75);
    ASSERT_TRUE(fs.Remove(temp + "/f"));
    // Only the bookkeeping is left: the folder counts as empty.
    ASSERT_TRUE(fs.RemoveDirectory(temp));
    EXPECT_FALSE(fs.Exists(temp));
    // A folder that does not exist cannot be marked: error 76, and not the 75 of a refused access.
    EXPECT_EQ(fs.MarkOwned(dossier / "absent").error().Number, 76);
}

TEST(PosixDrives, MountTableKeepsRealFileSystems)
{
    // Each line gives device, mount point and type. The system's own mounts go, and so do the
    // tmpfs under /dev and /run, but the one on /tmp stays, as does a disk mounted below
    // /run/media. Spaces and accents are written as octal codes, \040 being a space, and /home
    // appears twice to be listed once.
    const std::string table = "overlay / overlay rw,relatime 0 0\n"
                              "proc /proc proc rw 0 0\n"
                              "tmpfs /dev tmpfs rw 0 0\n"
                              "devpts /dev/pts devpts rw 0 0\n"
                              "sysfs /sys sysfs ro 0 0\n"
                              "cgroup /sys/fs/cgroup cgroup2 ro 0 0\n"
                              "tmpfs /run tmpfs rw 0 0\n"
                              "tmpfs /run/user/1000 tmpfs rw 0 0\n"
                              "/dev/sdb1 /run/media/anne/CLE vfat rw 0 0\n"
                              "tmpfs /tmp tmpfs rw 0 0\n"
                              "/dev/sda2 /home ext4 rw 0 0\n"
                              "/dev/sda3 /mnt/mes\\040donn\\303\\251es ext4 rw 0 0\n"
                              "/dev/sda2 /home ext4 rw 0 0\n";
    // Mount points stay in the order of the table, decoded but still in UTF-8. The last literal is
    // cut in two because the e after \xA9 would be read as a hexadecimal digit.
    EXPECT_EQ(PosixFileSystem::MountPoints(table),
              (std::vector<std::string>{"/", "/run/media/anne/CLE", "/tmp", "/home",
                                        "/mnt/mes donn\xC3\xA9"
                                        "es"}));
    // The real table differs from one machine to the next, so only the root, which comes first,
    // can be expected.
    auto drives = PosixFileSystem().Drives();
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(drives[0], "/");
}
