#pragma once
// Files and folders. Paths are CP1252 and joined with "/"; names are matched without regard to
// case, as the program's lists and themes expect. Every write replaces: a new file is written
// beside the old one and renamed over it, so a failed save leaves the old file whole.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Result.h"

namespace platform {

// Attribute bits as the program's Parts name them.
constexpr int vbNormal = 0;
constexpr int vbReadOnly = 1;
constexpr int vbHidden = 2;
constexpr int vbSystem = 4;
constexpr int vbDirectory = 16;
constexpr int vbArchive = 32;

struct FileInfo {
    std::string Name;           // as spelled on disk
    bool IsDirectory = false;
    bool IsRegular = false;     // a plain file, not a link, device or folder
    bool IsLink = false;
    int64_t Size = 0;
    int64_t Modified = 0;       // seconds since 1970
    bool Executable = false;
    // The owner's write bit is set and this program may write it (what a final link points
    // to). Both: a super-user may write anything, yet a list marked read-only stays so.
    bool Writable = false;
};

struct WriteOptions {
    bool IgnoreReadOnly = false;  // config.txt is rewritten "even if read-only"
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual Result<std::string> ReadFile(const std::string& path) = 0;
    // At most the first `count` bytes: a header is recognised without reading a film whole.
    virtual Result<std::string> ReadStart(const std::string& path, size_t count);
    virtual Status WriteFile(const std::string& path, const std::string& bytes,
                             WriteOptions options = {}) = 0;
    virtual Result<FileInfo> Stat(const std::string& path) = 0;  // does not follow a final link
    bool Exists(const std::string& path) { return Stat(path).ok(); }
    bool FileExists(const std::string& path);
    bool DirectoryExists(const std::string& path);

    // Entries of a folder whose names match a pattern with "*" and "?", without regard to case;
    // the program's own hidden bookkeeping files are never listed.
    virtual Result<std::vector<FileInfo>> List(const std::string& folder,
                                               const std::string& pattern = "*") = 0;
    // The name of the entry of that folder that matches without regard to case, as spelled.
    virtual std::optional<std::string> FindName(const std::string& folder,
                                                const std::string& name) = 0;

    virtual Status CreateDirectory(const std::string& path) = 0;  // one level
    virtual Status RemoveDirectory(const std::string& path) = 0;
    virtual Status Remove(const std::string& path) = 0;
    virtual Status Rename(const std::string& from, const std::string& to) = 0;
    virtual Status Copy(const std::string& from, const std::string& to) = 0;  // replacing

    // vbReadOnly from the owner's write bit, vbArchive from the folder's own mark (set by every
    // write, cleared by SetAttributes without it), vbDirectory, vbHidden for dot names.
    virtual Result<int> GetAttributes(const std::string& path) = 0;
    virtual Status SetAttributes(const std::string& path, int attributes) = 0;

    // Folders the program created itself carry a hidden mark; only those are emptied at exit.
    virtual Status MarkOwned(const std::string& folder) = 0;
    virtual bool IsOwned(const std::string& folder) = 0;

    // The drives of the folder dialog: the mount points of this machine, "/" first.
    virtual std::vector<std::string> Drives() = 0;
    virtual std::string CurrentDirectory() = 0;
    virtual std::string TempDirectory() = 0;
    // Creates an empty file of a name nobody else has, in `folder` (the temporary folder when
    // empty): prefix, some characters, extension ("tmp", ".txt"). Two calls, from this program
    // or another, never get the same file.
    virtual Result<std::string> CreateTempFile(const std::string& prefix,
                                               const std::string& extension,
                                               const std::string& folder = "") = 0;
};

// Helpers on paths joined with "/" (text read from files may use "\").
std::string JoinPath(const std::string& folder, const std::string& name);
// Position of the last "/" or "\" (0-based), or npos.
size_t LastSeparator(const std::string& path);
std::string FolderOf(const std::string& path);  // without its final separator
std::string NameOf(const std::string& path);
// "*" and "?" pattern, without regard to case (CP1252). As on Windows, a pattern ending in ".*"
// also takes a name without a dot ("*.*" takes every name, "LISEZ.*" takes "LISEZ").
bool MatchPattern(const std::string& name, const std::string& pattern);

// The file errors by their Visual Basic number, with the French text a message box shows:
// 52 "Nom de fichier incorrect", 53 "Fichier introuvable", 57 "Erreur d'entrée/sortie",
// 58 "Le fichier existe déjà", 61 "Disque plein", 70 "Permission refusée",
// 75 "Erreur d'accès au chemin/fichier", 76 "Chemin d'accès introuvable".
Error FileError(int number);

} // namespace platform
