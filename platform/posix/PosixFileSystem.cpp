/*
 * Carries out the program's file operations with POSIX calls. Paths come in as the program's text
 * and pass through CheminSysteme; names read from disk come back through Utf8ToCp1252. Content is
 * replaced by way of a temporary file and a rename, so a reader meets the old file or the new one.
 * POSIX has no Archive attribute, so each folder can hold a small text file of Normal marks, which
 * GetAttributes compares with the files' present size and time and which writing, removing and
 * renaming keep up to date.
 */
#include "platform/posix/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>

#include "platform/Cp1252.h"
#include "platform/Texte.h"
#include "platform/posix/Systeme.h"

namespace platform {
using namespace posix;

namespace {

// What the Normal mark of a file remembers: any change to the file makes it Archive again.
struct Empreinte {
    // Size and modification time to the nanosecond; all three must agree for a mark to hold, so a
    // rewrite that keeps the size still shows by its time.
    int64_t Taille = 0, Secondes = 0, Nanos = 0;
    bool operator==(const Empreinte&) const = default;
};
using Marques = std::map<std::string, Empreinte>; // by name on disk

Empreinte EmpreinteDe(const struct stat& st)
{
    return {int64_t(st.st_size), int64_t(st.st_mtim.tv_sec), int64_t(st.st_mtim.tv_nsec)};
}

bool EstTenue(const std::string& nom)
{
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    return nom.rfind(PosixFileSystem::kTempPrefix, 0) == 0;
}

// Writable as FileInfo says: the mode of what a final link points to, and access().
bool Inscriptible(int dossier, const char* nom, const struct stat& st)
{
    struct stat cible = st;
    // A link whose target can't be read counts as not writable.
    if (S_ISLNK(st.st_mode) && ::fstatat(dossier, nom, &cible, 0) != 0)
        return false;
    // Both tests are needed: access() lets the superuser write whatever the mode says, and the
    // owner's bit alone ignores who is asking and a read-only mount.
    return (cible.st_mode & S_IWUSR) != 0 && ::faccessat(dossier, nom, W_OK, 0) == 0;
}

// Callers pass what lstat or its equivalent gave, so a link is marked as a link and is neither
// folder nor regular file. Executable means that at least one of the three execute bits is set.
// Writable needs a further system call and is left to the caller.
FileInfo InfoDe(const std::string& nom, const struct stat& st)
{
    FileInfo info;
    info.Name = nom;
    info.IsDirectory = S_ISDIR(st.st_mode);
    info.IsRegular = S_ISREG(st.st_mode);
    info.IsLink = S_ISLNK(st.st_mode);
    info.Size = int64_t(st.st_size);
    info.Modified = int64_t(st.st_mtim.tv_sec);
    info.Executable = S_ISREG(st.st_mode) && (st.st_mode & 0111) != 0;
    return info;
}

std::string Aleatoire(int n)
{
    static const char kChiffres[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // One generator per thread, so no lock is needed. The names need not be unique: Remplace
    // creates the file with O_EXCL and tries another name on a clash.
    thread_local std::mt19937_64 generateur{std::random_device{}()};
    std::string s;
    for (int i = 0; i < n; ++i)
        s += kChiffres[generateur() % (sizeof kChiffres - 1)];
    return s;
}

Result<std::string> LitDescripteur(int fd, size_t limite = SIZE_MAX)
{
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < limite) {
        // The last request is cut to what the limit leaves: with a limit of 100000, a full first
        // read of 65536 is followed by one of at most 34464. A read may return less than asked, so
        // only 0 means the end.
        ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limite - bytes.size()));
        // A signal interrupted the call before any byte was read; it is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return FileError(57);
        if (n == 0)
            break;
        bytes.append(buffer, size_t(n));
    }
    return bytes;
}

// A rename survives a power cut only once the folder itself is on disk. Failure is ignored, as the
// new file is already in place by then.
void SyncDossier(const std::string& dossier)
{
    int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes a new hidden file beside `cible` through `ecrire`, makes it durable and renames it
// over `cible`: until the rename, the old file is untouched; on failure the new one goes.
Status Remplace(const std::string& cible, const std::function<bool(int)>& ecrire,
                std::optional<mode_t> mode = std::nullopt)
{
    // The temporary file must be in the target's folder, because rename can't cross file systems.
    std::string dossier = DossierSysteme(cible);
    std::string temp;
    int fd = -1;
    // Only a name already taken is worth another try, up to a hundred; any other error would come
    // back each time and ends the attempt.
    for (int essai = 0; essai < 100 && fd < 0; ++essai) {
        temp = JoinSysteme(dossier, PosixFileSystem::kTempPrefix + Aleatoire(6));
        // 0666 lets the umask decide, as for any new file.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST)
            return ErreurSysteme(errno, cible);
    }
    if (fd < 0)
        return FileError(75);
    // The error number is passed by value, before close and unlink can overwrite errno. The
    // descriptor is closed only if it is still open.
    auto echec = [&](int err) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temp.c_str());
        return Status(ErreurSysteme(err, cible));
    };
    // Set explicitly, since the umask may have removed bits at creation. A mode without write
    // permission doesn't hinder the writing below: the descriptor is already open.
    if (mode && ::fchmod(fd, *mode) != 0)
        return echec(errno);
    // errno is read right after a false answer, so ecrire must return with the failing call's
    // errno still set.
    if (!ecrire(fd))
        return echec(errno);
    // The content must reach the disk before the rename; otherwise a crash could leave the final
    // name on an incomplete file.
    if (::fsync(fd) != 0)
        return echec(errno);
    int fin = ::close(fd);
    // Cleared before the result is tested, so that echec doesn't close the same number twice.
    fd = -1;
    if (fin != 0)
        return echec(errno);
    if (::rename(temp.c_str(), cible.c_str()) != 0)
        return echec(errno);
    SyncDossier(dossier);
    return Status::Ok();
}

// Names on disk may contain line ends, which would split a line of the marks file. The backslash
// is doubled too, so that a name holding a real backslash followed by n isn't read back as a line
// end.
std::string Echappe(const std::string& nom)
{
    std::string s;
    for (char c : nom) {
        if (c == '\\')
            s += "\\\\";
        else if (c == '\n')
            s += "\\n";
        else if (c == '\r')
            s += "\\r";
        else
            s += c;
    }
    return s;
}

std::string Restitue(const std::string& texte)
{
    std::string s;
    for (size_t i = 0; i < texte.size(); ++i) {
        // Takes each backslash together with the character after it, which undoes Echappe. A
        // backslash at the very end has no partner and is kept.
        if (texte[i] == '\\' && i + 1 < texte.size()) {
            char c = texte[++i];
            s += c == 'n' ? '\n' : c == 'r' ? '\r' : c;
        } else {
            s += texte[i];
        }
    }
    return s;
}

// One line per Normal file: "<size> <seconds> <nanoseconds>\t<name>".
Marques LitMarques(const std::string& dossier)
{
    Marques marques;
    std::string chemin = JoinSysteme(dossier, PosixFileSystem::kAttributesFile);
    // O_NOFOLLOW refuses a link in place of the marks file, and O_NONBLOCK keeps the open from
    // waiting if it is a pipe; the type is then checked on the open descriptor.
    int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return marques;
    struct stat st;
    auto texte = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? LitDescripteur(fd)
                                                              : Result<std::string>(FileError(57));
    ::close(fd);
    // A marks file that is missing or can't be read counts as no marks, so the folder's files show
    // as Archive.
    if (!texte)
        return marques;
    size_t debut = 0;
    while (debut < texte->size()) {
        size_t fin = texte->find('\n', debut);
        // A last line without a line end is still read.
        if (fin == std::string::npos)
            fin = texte->size();
        std::string ligne = texte->substr(debut, fin - debut);
        debut = fin + 1;
        // The first tab ends the numbers, so a tab inside the name needs no escape. "12 900 5", a
        // tab and "note.txt" give size 12, 900 seconds and 5 nanoseconds for note.txt. A line
        // without a tab or without three numbers is skipped, and the others still count.
        size_t tab = ligne.find('\t');
        long long taille, secondes, nanos;
        if (tab == std::string::npos || std::sscanf(ligne.substr(0, tab).c_str(), "%lld %lld %lld",
                                                    &taille, &secondes, &nanos) != 3)
            continue;
        marques[Restitue(ligne.substr(tab + 1))] = {taille, secondes, nanos};
    }
    return marques;
}

Status EcritMarques(const std::string& dossier, const Marques& marques)
{
    std::string chemin = JoinSysteme(dossier, PosixFileSystem::kAttributesFile);
    if (marques.empty()) {
        // With no marks left the file is removed rather than written empty; that it didn't exist
        // is no error.
        if (::unlink(chemin.c_str()) != 0 && errno != ENOENT)
            return ErreurSysteme(errno, chemin);
        return Status::Ok();
    }
    std::string texte;
    for (const auto& [nom, e] : marques) {
        // Enough for the longest case: three 64-bit numbers of 20 characters, two blanks, the tab
        // and the final zero make 64.
        char nombres[80];
        std::snprintf(nombres, sizeof nombres, "%lld %lld %lld\t", (long long)e.Taille,
                      (long long)e.Secondes, (long long)e.Nanos);
        texte += nombres + Echappe(nom) + "\n";
    }
    // Goes straight to Remplace: EcritRemplacant ends by calling Oublie, which would lead back
    // here.
    return Remplace(chemin, [&](int fd) { return EcritTout(fd, texte.data(), texte.size()); });
}

// A file written, copied, removed or renamed away loses its Normal mark.
void Oublie(const std::string& chemin)
{
    std::string dossier = DossierSysteme(chemin);
    Marques marques = LitMarques(dossier);
    // The marks file is rewritten only if it held this name. The result isn't passed on, so
    // trouble with the marks doesn't turn a finished write or removal into a failure.
    if (marques.erase(NomSysteme(chemin)) > 0)
        EcritMarques(dossier, marques);
}

// The path a replacing write goes to, the final link followed; the mode to keep.
Result<std::pair<std::string, std::optional<mode_t>>> CibleDeRemplacement(const std::string& chemin,
                                                                          bool ignorerLectureSeule)
{
    std::string cible = chemin;
    struct stat st;
    if (::lstat(cible.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // Resolving the link makes the rename replace the file behind it and leaves the link in
        // place. A broken link ends here with an error.
        std::unique_ptr<char, decltype(&std::free)> reel(::realpath(cible.c_str(), nullptr),
                                                         &std::free);
        if (!reel)
            return ErreurSysteme(errno, cible);
        cible = reel.get();
    }
    std::optional<mode_t> mode;
    // A target that doesn't exist has no mode to keep, and the new file gets the umask's. A folder
    // is let through without a mode; the rename onto it then fails.
    if (::lstat(cible.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
        // As Windows refuses to replace a read-only file.
        if (!(st.st_mode & S_IWUSR) && !ignorerLectureSeule)
            return FileError(70);
        // The permission bits with setuid, setgid and sticky, without the file type.
        mode = st.st_mode & 07777;
    }
    return std::pair{cible, mode};
}

Status EcritRemplacant(const std::string& chemin, bool ignorerLectureSeule,
                       const std::function<bool(int)>& ecrire)
{
    auto cible = CibleDeRemplacement(chemin, ignorerLectureSeule);
    if (!cible)
        return cible.error();
    Status s = Remplace(cible->first, ecrire, cible->second);
    // Only after success: on failure the old file is still there and its mark still true. The
    // resolved path is used, since the mark belongs to the folder where the file really is.
    if (s)
        Oublie(cible->first);
    return s;
}

// Lets a unique_ptr close the directory stream on whichever return is taken; it isn't called for a
// stream that failed to open.
struct FermeDossier {
    void operator()(DIR* d) const { ::closedir(d); }
};
using Dossier = std::unique_ptr<DIR, FermeDossier>;

Dossier Ouvre(const std::string& dossier)
{
    return Dossier(::opendir(dossier.c_str()));
}

Error NomIncorrect()
{
    return FileError(52);
}

// Follows a final link, for the attributes of what it points to.
bool StatSuivi(const std::string& chemin, struct stat& st)
{
    // Differs from stat on a broken link: the call still succeeds and describes the link itself.
    if (::lstat(chemin.c_str(), &st) != 0)
        return false;
    if (S_ISLNK(st.st_mode)) {
        struct stat cible;
        if (::stat(chemin.c_str(), &cible) == 0)
            st = cible;
    }
    return true;
}

} // namespace

Result<std::string> PosixFileSystem::ReadFile(const std::string& path)
{
    return ReadStart(path, SIZE_MAX);
}

Result<std::string> PosixFileSystem::ReadStart(const std::string& path, size_t count)
{
    auto sys = CheminSysteme(path);
    if (!sys)
        return NomIncorrect();
    // O_NONBLOCK keeps the open from waiting for a writer on a named pipe; reading regular files
    // isn't affected.
    int fd = ::open(sys->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return ErreurSysteme(errno, *sys);
    struct stat st;
    // The answer for what is neither regular nor failing, such as a folder or a device; it is
    // replaced once the type is known.
    Result<std::string> bytes = FileError(75);
    if (::fstat(fd, &st) != 0)
        bytes = FileError(57);
    else if (S_ISREG(st.st_mode))
        bytes = LitDescripteur(fd, count);
    ::close(fd);
    return bytes;
}

Status PosixFileSystem::WriteFile(const std::string& path, const std::string& bytes,
                                  WriteOptions options)
{
    auto sys = CheminSysteme(path);
    if (!sys)
        return NomIncorrect();
    // The lambda refers to the caller's bytes without copying them, which holds because it runs
    // before this call returns.
    return EcritRemplacant(*sys, options.IgnoreReadOnly,
                           [&](int fd) { return EcritTout(fd, bytes.data(), bytes.size()); });
}

Result<FileInfo> PosixFileSystem::Stat(const std::string& path)
{
    auto sys = CheminSysteme(path);
    if (!sys)
        return NomIncorrect();
    struct stat st;
    // Describes a link itself, so Size and Modified are the link's, while Writable below speaks of
    // its target. The name is taken from the path as given, not from the spelling on disk.
    if (::lstat(sys->c_str(), &st) != 0)
        return ErreurSysteme(errno, *sys);
    FileInfo info = InfoDe(NameOf(path), st);
    info.Writable = Inscriptible(AT_FDCWD, sys->c_str(), st);
    return info;
}

Result<std::vector<FileInfo>> PosixFileSystem::List(const std::string& folder,
                                                    const std::string& pattern)
{
    auto sys = CheminSysteme(folder);
    if (!sys)
        return NomIncorrect();
    Dossier d = Ouvre(*sys);
    if (!d)
        return ErreurSysteme(errno, *sys, true);
    std::vector<FileInfo> entrees;
    while (dirent* e = ::readdir(d.get())) {
        std::string nom = e->d_name;
        // Drops "." and ".." along with the hidden files.
        if (nom[0] == '.')
            continue;
        auto cp = Utf8ToCp1252(nom);
        struct stat st;
        // Left out: a name the program's character set can't express, one the pattern rejects, and
        // an entry that vanished since readdir gave it.
        if (!cp || !MatchPattern(*cp, pattern) ||
            ::fstatat(::dirfd(d.get()), nom.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        entrees.push_back(InfoDe(*cp, st));
        entrees.back().Writable = Inscriptible(::dirfd(d.get()), nom.c_str(), st);
    }
    std::sort(entrees.begin(), entrees.end(), [](const FileInfo& a, const FileInfo& b) {
        int c = vb::CompareNoCase(a.Name, b.Name);
        // Names that differ only in case are ordered by their bytes, so the result doesn't depend
        // on the order on disk.
        return c != 0 ? c < 0 : a.Name < b.Name;
    });
    return entrees;
}

// Finds the spelling on disk of a name given in whatever case. Unlike List it also sees names that
// begin with a dot, save those with the temporary prefix.
std::optional<std::string> PosixFileSystem::FindName(const std::string& folder,
                                                     const std::string& name)
{
    auto sys = CheminSysteme(folder);
    if (!sys)
        return std::nullopt;
    Dossier d = Ouvre(*sys);
    if (!d)
        return std::nullopt;
    std::optional<std::string> trouve;
    while (dirent* e = ::readdir(d.get())) {
        std::string nom = e->d_name;
        if (nom == "." || nom == ".." || EstTenue(nom))
            continue;
        auto cp = Utf8ToCp1252(nom);
        if (!cp)
            continue;
        // An exact match wins at once. Otherwise the smallest spelling in byte order is kept,
        // whatever order readdir uses: asked for plan.txt with Plan.txt and PLAN.TXT present, it
        // answers PLAN.TXT.
        if (*cp == name)
            return cp;
        if (vb::EqualNoCase(*cp, name) && (!trouve || *cp < *trouve))
            trouve = cp;
    }
    return trouve;
}

Status PosixFileSystem::CreateDirectory(const std::string& path)
{
    auto sys = CheminSysteme(path);
    if (!sys)
        return NomIncorrect();
    if (::mkdir(sys->c_str(), 0777) != 0)
        return errno == EEXIST ? FileError(75) : ErreurSysteme(errno, *sys, true);
    return Status::Ok();
}

Status PosixFileSystem::RemoveDirectory(const std::string& path)
{
    auto sys = CheminSysteme(path);
    if (!sys)
        return NomIncorrect();
    if (::rmdir(sys->c_str()) == 0)
        return Status::Ok();
    int err = errno;
    // POSIX allows either error for a folder that isn't empty.
    if (err == ENOTEMPTY || err == EEXIST) {
        std::vector<std::string> tenue;
        bool autre = false;
        // The stream lives only inside this block, so it is closed before the deletions below.
        if (Dossier d = Ouvre(*sys)) {
            while (dirent* e = ::readdir(d.get())) {
                std::string nom = e->d_name;
                if (nom == "." || nom == "..")
                    continue;
                if (EstTenue(nom))
                    tenue.push_back(nom);
                else
                    autre = true;
            }
        }
        // The program's own hidden files go only when nothing else is in the folder; a single
        // other entry, even a dot file, leaves them all in place. If the second attempt fails, its
        // error is the one reported.
        if (!autre) {
            for (const auto& nom : tenue)
                ::unlink(JoinSysteme(*sys, nom).c_str());
            if (::rmdir(sys->c_str()) == 0)
                return Status::Ok();
            err = errno;
        }
    }
    return ErreurSysteme(err, *sys, true);
}

Status PosixFileSystem::Remove(const std::string& path)
{
    auto sys = CheminSysteme(path);
    if (!sys)
        return NomIncorrect();
    if (::unlink(sys->c_str()) != 0)
        return ErreurSysteme(errno, *sys);
    // Only after the file is gone, so that a failed removal keeps its mark.
    Oublie(*sys);
    return Status::Ok();
}

Status PosixFileSystem::Rename(const std::string& from, const std::string& to)
{
    auto source = CheminSysteme(from);
    auto cible = CheminSysteme(to);
    if (!source || !cible)
        return NomIncorrect();
    struct stat st;
    // With this flag the kernel checks for an existing target and renames in one step, so no file
    // created in between is overwritten.
    int r = ::renameat2(AT_FDCWD, source->c_str(), AT_FDCWD, cible->c_str(), RENAME_NOREPLACE);
    if (r != 0 && (errno == EINVAL || errno == ENOSYS)) { // a file system without the flag
        // lstat also sees a broken link, which occupies the name just as a file does.
        if (::lstat(cible->c_str(), &st) == 0)
            return FileError(58);
        r = ::rename(source->c_str(), cible->c_str());
    }
    if (r != 0) {
        int err = errno;
        // ENOENT doesn't tell which path is missing. If the source is still there, it is the
        // target's folder, and the error names the target.
        if (err == ENOENT && ::lstat(source->c_str(), &st) == 0)
            return ErreurSysteme(err, *cible);
        return ErreurSysteme(err, *source);
    }
    // A rename keeps the file as it was, Normal mark included.
    std::string dossierSource = DossierSysteme(*source);
    Marques marques = LitMarques(dossierSource);
    auto marque = marques.find(NomSysteme(*source));
    if (marque != marques.end()) {
        // The fingerprint can be carried over unchanged, as a rename alters neither size nor
        // modification time.
        Empreinte e = marque->second;
        marques.erase(marque);
        // Written before the target folder's marks are read. When both names are in one folder,
        // marks read earlier would still hold the old name and writing them would bring it back.
        EcritMarques(dossierSource, marques);
        std::string dossierCible = DossierSysteme(*cible);
        Marques arrivee = LitMarques(dossierCible);
        arrivee[NomSysteme(*cible)] = e;
        EcritMarques(dossierCible, arrivee);
    } else {
        // Drops a mark that an earlier file of the new name may have left.
        Oublie(*cible);
    }
    return Status::Ok();
}

Status PosixFileSystem::Copy(const std::string& from, const std::string& to)
{
    auto source = CheminSysteme(from);
    auto cible = CheminSysteme(to);
    if (!source || !cible)
        return NomIncorrect();
    int entree = ::open(source->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (entree < 0)
        return ErreurSysteme(errno, *source);
    struct stat st;
    Status s = FileError(75);
    if (::fstat(entree, &st) == 0 && S_ISREG(st.st_mode)) {
        // Copies in blocks of 64 KiB, so the file's size doesn't matter for memory. A read-only
        // target is refused. The new file keeps the mode of the one it replaces, or follows the
        // umask; the source's mode isn't copied.
        s = EcritRemplacant(*cible, false, [entree](int sortie) {
            char buffer[65536];
            for (;;) {
                ssize_t n = ::read(entree, buffer, sizeof buffer);
                if (n < 0 && errno == EINTR)
                    continue;
                // Zero is the end of the source and means success; a negative count is a failed
                // read, and Remplace then discards the temporary file.
                if (n <= 0)
                    return n == 0;
                if (!EcritTout(sortie, buffer, size_t(n)))
                    return false;
            }
        });
    }
    ::close(entree);
    return s;
}

Result<int> PosixFileSystem::GetAttributes(const std::string& path)
{
    auto sys = CheminSysteme(path);
    if (!sys)
        return NomIncorrect();
    struct stat st;
    if (!StatSuivi(*sys, st))
        return ErreurSysteme(errno, *sys);
    int attributs = vbNormal;
    if (!(st.st_mode & S_IWUSR))
        attributs |= vbReadOnly;
    // Hidden follows from the name alone: a leading dot.
    if (NomSysteme(*sys).rfind('.', 0) == 0)
        attributs |= vbHidden;
    if (S_ISDIR(st.st_mode)) {
        attributs |= vbDirectory;
    } else {
        Marques marques = LitMarques(DossierSysteme(*sys));
        auto marque = marques.find(NomSysteme(*sys));
        // A file is Archive unless it has a mark that still fits. One marked at 12 bytes and since
        // grown to 20 no longer matches and shows Archive, though its line is still in the marks
        // file.
        if (marque == marques.end() || !(marque->second == EmpreinteDe(st)))
            attributs |= vbArchive;
    }
    return attributs;
}

Status PosixFileSystem::SetAttributes(const std::string& path, int attributes)
{
    auto sys = CheminSysteme(path);
    if (!sys)
        return NomIncorrect();
    struct stat st;
    if (!StatSuivi(*sys, st))
        return ErreurSysteme(errno, *sys);
    mode_t mode = st.st_mode & 07777;
    // Read-only removes the write bit for everybody, but clearing it gives writing back to the
    // owner alone: 0664 becomes 0444, then 0644.
    mode_t voulu = (attributes & vbReadOnly) ? mode & ~mode_t(0222) : mode | S_IWUSR;
    // chmod is skipped when nothing would change, so a file whose mode this user may not alter
    // still passes if it already fits.
    if (voulu != mode && ::chmod(sys->c_str(), voulu) != 0)
        return ErreurSysteme(errno, *sys);
    // Folders take the read-only part only; they have no mark.
    if (S_ISDIR(st.st_mode))
        return Status::Ok();
    std::string dossier = DossierSysteme(*sys);
    Marques marques = LitMarques(dossier);
    if (attributes & vbArchive) {
        // Archive is the state without a mark, so if there was none to erase, nothing is written.
        if (marques.erase(NomSysteme(*sys)) == 0)
            return Status::Ok();
    } else {
        // Read again so that the mark records the file as it is now, after the change of mode.
        if (!StatSuivi(*sys, st))
            return ErreurSysteme(errno, *sys);
        marques[NomSysteme(*sys)] = EmpreinteDe(st);
    }
    return EcritMarques(dossier, marques);
}

Status PosixFileSystem::MarkOwned(const std::string& folder)
{
    auto sys = CheminSysteme(folder);
    if (!sys)
        return NomIncorrect();
    struct stat st;
    // stat follows links, so a link to a folder is accepted.
    if (::stat(sys->c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return FileError(76);
    static const std::string kTexte = "Tessiva\r\n";
    // Goes through Remplace, so the mark appears whole or not at all, and marking a folder twice
    // just writes it again.
    return Remplace(JoinSysteme(*sys, kOwnedMark),
                    [](int fd) { return EcritTout(fd, kTexte.data(), kTexte.size()); });
}

bool PosixFileSystem::IsOwned(const std::string& folder)
{
    auto sys = CheminSysteme(folder);
    struct stat st;
    // Presence is enough and the content isn't read. lstat makes a link of that name count for
    // nothing.
    return sys && ::lstat(JoinSysteme(*sys, kOwnedMark).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Works on the text it is given and touches no disk, so the result depends on the argument alone.
// Keeps the places where files may be stored and leaves out the kernel's own file systems.
std::vector<std::string> PosixFileSystem::MountPoints(const std::string& mountsText)
{
    static const std::vector<std::string> kSysteme = {
        "proc",       "sysfs",   "cgroup",    "cgroup2",         "devpts",      "devtmpfs",
        "mqueue",     "debugfs", "tracefs",   "securityfs",      "pstore",      "bpf",
        "configfs",   "fusectl", "hugetlbfs", "autofs",          "binfmt_misc", "efivarfs",
        "rpc_pipefs", "nsfs",    "selinuxfs", "fuse.gvfsd-fuse", "fuse.portal"};
    auto sous = [](const std::string& point, const char* racine) {
        // The added slash keeps whole names apart: /dev/shm lies under /dev, /devices doesn't.
        std::string r = racine;
        return point == r || point.rfind(r + "/", 0) == 0;
    };
    // Octal escapes of the mount table: "\040" is a blank.
    auto decode = [](const std::string& champ) {
        std::string s;
        for (size_t i = 0; i < champ.size(); ++i) {
            // Needs three octal digits after the backslash; anything else is copied as it stands.
            // "\134" gives 92, a backslash. The loop's own step passes the backslash and the 3
            // added here the digits.
            if (champ[i] == '\\' && i + 3 < champ.size() &&
                champ.substr(i + 1, 3).find_first_not_of("01234567") == std::string::npos) {
                s += char(std::stoi(champ.substr(i + 1, 3), nullptr, 8));
                i += 3;
            } else {
                s += champ[i];
            }
        }
        return s;
    };
    // The root comes first even when the table is empty, and the search at the end of the loop
    // keeps it and other points from being listed twice.
    std::vector<std::string> points = {"/"};
    for (const std::string& ligne : vb::SplitLines(mountsText)) {
        size_t a = ligne.find(' ');
        // The blanks end the device, the mount point and the type; a blank not found is passed on
        // as npos. In "/dev/sda1 /home ext4 rw" they are at 9, 15 and 20, so the point is the 5
        // characters from 10 and the type the 4 from 16.
        size_t b = a == std::string::npos ? a : ligne.find(' ', a + 1);
        size_t c = b == std::string::npos ? b : ligne.find(' ', b + 1);
        if (b == std::string::npos)
            continue;
        std::string point = decode(ligne.substr(a + 1, b - a - 1));
        std::string type = ligne.substr(b + 1, c == std::string::npos ? c : c - b - 1);
        // Memory file systems are dropped only under /run. One mounted elsewhere, such as on /tmp,
        // stays, and so does a disk mounted under /run.
        bool temporaire = type == "tmpfs" || type == "ramfs";
        if (std::find(kSysteme.begin(), kSysteme.end(), type) != kSysteme.end() ||
            sous(point, "/proc") || sous(point, "/sys") || sous(point, "/dev") ||
            (temporaire && sous(point, "/run")))
            continue;
        if (std::find(points.begin(), points.end(), point) == points.end())
            points.push_back(point);
    }
    return points;
}

std::vector<std::string> PosixFileSystem::Drives()
{
    std::string table;
    int fd = ::open("/proc/self/mounts", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        // Files under /proc report a size of 0, so the table is read until the end rather than by
        // its size. If that fails, the empty text still yields the root.
        auto texte = LitDescripteur(fd);
        ::close(fd);
        if (texte)
            table = *texte;
    }
    std::vector<std::string> drives;
    for (const std::string& point : MountPoints(table)) {
        struct stat st;
        auto cp = Utf8ToCp1252(point);
        // A mount point is listed only if its name fits the program's character set and it can be
        // reached as a folder now.
        if (cp && ::stat(point.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            drives.push_back(*cp);
    }
    return drives;
}

std::string PosixFileSystem::CurrentDirectory()
{
    // With a null buffer getcwd allocates one itself, which has to be released with free. A
    // working folder that has been deleted gives no path, and "/" is returned.
    std::unique_ptr<char, decltype(&std::free)> dossier(::getcwd(nullptr, 0), &std::free);
    return dossier ? Utf8ToCp1252Lossy(dossier.get()) : "/";
}

// Creates an empty file under a new name and leaves it there for the caller. The name is the
// prefix, six characters chosen by the system and the extension.
Result<std::string> PosixFileSystem::CreateTempFile(const std::string& prefix,
                                                    const std::string& extension,
                                                    const std::string& folder)
{
    std::string dossier = folder.empty() ? TempDirectory() : folder;
    std::string modele = JoinPath(dossier, prefix + "XXXXXX" + extension);
    std::optional<std::string> systeme = CheminSysteme(modele);
    // mkstemps wants the suffix length in bytes of the system's encoding, where an accented letter
    // takes more than one, so the extension is converted separately to measure it.
    std::optional<std::string> suffixe = CheminSysteme(extension);
    if (!systeme || !suffixe)
        return FileError(52);
    // mkstemps writes the chosen letters into its argument, hence a writable copy with a final
    // zero.
    std::vector<char> tampon(systeme->begin(), systeme->end());
    tampon.push_back('\0');
    // mkstemps opens with O_EXCL: the name is ours alone.
    int fd = ::mkstemps(tampon.data(), int(suffixe->size()));
    if (fd < 0)
        return ErreurSysteme(errno, *systeme);
    ::close(fd);
    // Only the six X changed, into ASCII letters and digits.
    size_t ou = systeme->size() - suffixe->size() - 6;
    // Putting the letters into the original parts avoids converting the whole path back. For
    // "/tmp/abcXXXXXX.txt", 18 bytes less 4 and 6 leave 8, where the letters start.
    std::string lettres(tampon.data() + ou, 6);
    return JoinPath(dossier, prefix + lettres + extension);
}

std::string PosixFileSystem::TempDirectory()
{
    const char* tmp = std::getenv("TMPDIR");
    struct stat st;
    // TMPDIR counts only when it isn't empty, names an existing folder and fits the program's
    // character set; otherwise /tmp is used.
    if (tmp && *tmp && ::stat(tmp, &st) == 0 && S_ISDIR(st.st_mode))
        if (auto cp = Utf8ToCp1252(tmp))
            return *cp;
    return "/tmp";
}

} // namespace platform
