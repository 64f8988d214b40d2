#pragma once
// The file system of this machine. Paths are CP1252 in the interface and UTF-8 on disk; a
// name on disk that CP1252 cannot hold is left out of listings, and a path that cannot be
// converted is refused with "Nom de fichier incorrect" (52).
//
// Bookkeeping, in hidden files that no listing shows:
// - ".tessiva-attributs" in a folder lists the files set Normal (name, size, modification
//   time); any other file, or one changed since, is Archive.
// - ".tessiva-dossier" marks a folder the program created (MarkOwned).
// - ".tessiva-XXXXXX" is the new file of a replacing write until it is renamed over the old.
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace platform {

class PosixFileSystem : public FileSystem {
public:
    static constexpr const char* kAttributesFile = ".tessiva-attributs";
    static constexpr const char* kOwnedMark = ".tessiva-dossier";
    static constexpr const char* kTempPrefix = ".tessiva-";

    // Refuses anything but a regular file: a pipe or a device would never end.
    Result<std::string> ReadFile(const std::string& path) override;
    Result<std::string> ReadStart(const std::string& path, size_t count) override;
    // Follows a final link and replaces what it points to; keeps the replaced file's mode.
    Status WriteFile(const std::string& path, const std::string& bytes,
                     WriteOptions options = {}) override;
    Result<FileInfo> Stat(const std::string& path) override;
    // Sorted without regard to case; dot names are never listed.
    Result<std::vector<FileInfo>> List(const std::string& folder,
                                       const std::string& pattern = "*") override;
    // The exact spelling when it exists, else the first match without regard to case.
    std::optional<std::string> FindName(const std::string& folder,
                                        const std::string& name) override;
    Status CreateDirectory(const std::string& path) override;
    // A folder holding only the program's bookkeeping files counts as empty.
    Status RemoveDirectory(const std::string& path) override;
    Status Remove(const std::string& path) override;
    // Refuses an existing target ("Le fichier existe déjà", 58); the Normal mark follows.
    Status Rename(const std::string& from, const std::string& to) override;
    Status Copy(const std::string& from, const std::string& to) override;
    Result<int> GetAttributes(const std::string& path) override;
    // vbReadOnly clears every write bit, its absence sets the owner's; without vbArchive the
    // file is recorded Normal. vbHidden and vbSystem are not kept.
    Status SetAttributes(const std::string& path, int attributes) override;
    Status MarkOwned(const std::string& folder) override;
    bool IsOwned(const std::string& folder) override;
    std::vector<std::string> Drives() override;
    std::string CurrentDirectory() override;
    std::string TempDirectory() override;
    Result<std::string> CreateTempFile(const std::string& prefix, const std::string& extension,
                                       const std::string& folder = "") override; // $TMPDIR, else /tmp

    // The mount points of real file systems in a /proc/self/mounts text, "/" first, without
    // the system's own (proc, sysfs, cgroup, devpts, anything under /dev /proc /run /sys).
    static std::vector<std::string> MountPoints(const std::string& mountsText);
};

} // namespace platform
