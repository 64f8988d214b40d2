#pragma once
// A file system in memory with PosixFileSystem's behaviour: paths are exact (case-sensitive),
// FindName and List ignore case, names keep their spelling, writes replace (and can fail at
// their rename, leaving the old content), read-only is refused, the Archive/Normal and owned
// marks are kept, dot names are never listed. The bookkeeping is held beside the files, so no
// hidden file ever shows. Failures are injected per operation and path.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace platform::testing {

// The step a failure is injected at:
// Read: ReadFile. Write: WriteFile and MarkOwned before anything is written. Rename: Rename,
// and the final step of WriteFile and Copy (the old file stays). Remove: Remove and
// RemoveDirectory. CreateDirectory. List: List and FindName. Stat: Stat, GetAttributes (and
// so Exists). Copy: Copy before anything is read. SetAttributes.
enum class Operation {
    Read,
    Write,
    Rename,
    Remove,
    CreateDirectory,
    List,
    Stat,
    Copy,
    SetAttributes
};

class MemoryFileSystem : public FileSystem {
public:
    MemoryFileSystem(); // holds "/" and "/tmp"
    ~MemoryFileSystem() override;

    // The next operation of that kind on a path containing pathContains ("" for any path;
    // either path of a rename or copy) fails with `error`; each injection fails once.
    void FailNext(Operation op, std::string pathContains, Error error);
    size_t PendingFailures() const { return failures_.size(); }

    // Set-up that neither fails nor checks: missing parent folders are made.
    void AddFile(const std::string& path, std::string bytes);
    void AddDirectory(const std::string& path);
    void AddLink(const std::string& path, std::string target); // target relative to its folder
    void SetModified(const std::string& path, int64_t seconds);
    // The execute permission, off unless set.
    void SetExecutable(const std::string& path, bool executable);
    // The date the next change gets; each change then moves it one second on.
    void SetNow(int64_t seconds) { now_ = seconds; }
    void SetCurrentDirectory(std::string path) { current_ = std::move(path); }
    void SetTempDirectory(std::string path) { temp_ = std::move(path); }
    void SetDrives(std::vector<std::string> drives) { drives_ = std::move(drives); }
    // Full paths of every file and link, sorted; for checking that nothing else was left.
    std::vector<std::string> Files() const;

    Result<std::string> ReadFile(const std::string& path) override;
    Status WriteFile(const std::string& path, const std::string& bytes,
                     WriteOptions options = {}) override;
    Result<FileInfo> Stat(const std::string& path) override;
    Result<std::vector<FileInfo>> List(const std::string& folder,
                                       const std::string& pattern = "*") override;
    std::optional<std::string> FindName(const std::string& folder,
                                        const std::string& name) override;
    Status CreateDirectory(const std::string& path) override;
    Status RemoveDirectory(const std::string& path) override;
    Status Remove(const std::string& path) override;
    Status Rename(const std::string& from, const std::string& to) override;
    Status Copy(const std::string& from, const std::string& to) override;
    Result<int> GetAttributes(const std::string& path) override;
    Status SetAttributes(const std::string& path, int attributes) override;
    Status MarkOwned(const std::string& folder) override;
    bool IsOwned(const std::string& folder) override;
    std::vector<std::string> Drives() override { return drives_; }
    std::string CurrentDirectory() override { return current_; }
    std::string TempDirectory() override { return temp_; }
    // Names numbered in the order asked, "~tmp1.txt", "~tmp2.txt"…, skipping those that exist.
    Result<std::string> CreateTempFile(const std::string& prefix, const std::string& extension,
                                       const std::string& folder = "") override;

private:
    struct Node;
    struct Place {
        Node* parent = nullptr; // null when the folder is missing
        std::string name;
        Node* node = nullptr; // null when the entry is missing
    };
    struct Failure {
        Operation op;
        std::string pathContains;
        Error error;
    };

    // Relative paths start from `base`, or from the current folder.
    std::vector<std::string> Components(const std::string& path,
                                        const std::vector<std::string>* base = nullptr) const;
    Place Locate(const std::vector<std::string>& parts, bool followLast, int& depth);
    Place Locate(const std::string& path, bool followLast);
    Node& Make(const std::string& path, bool directory); // for the set-up helpers
    std::optional<Error> Injected(Operation op, const std::string& path,
                                  const std::string& other = "");
    Status Replace(const std::string& path, const std::string& bytes, bool ignoreReadOnly);
    int64_t Tick() { return now_++; }

    std::unique_ptr<Node> root_;
    std::vector<Failure> failures_;
    int64_t now_ = 1700000000;
    std::string current_ = "/";
    std::string temp_ = "/tmp";
    int tempCounter_ = 0;
    std::vector<std::string> drives_{"/"};
};

} // namespace platform::testing
