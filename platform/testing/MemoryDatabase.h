#pragma once
// The supplied database in memory: records sought by "Nom" without regard to case (accented
// letters included), keys in the order of their upper-case form, as the SQLite file gives.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Database.h"

namespace platform::testing {

class MemoryDatabase : public Database {
public:
    void Add(SequenceRecord record); // replaces a record of the same key
    // Every Open fails with it while it is set.
    void SetOpenFailure(std::optional<Error> error) { openFailure_ = std::move(error); }
    const std::vector<std::string>& OpenedPaths() const { return opened_; }
    int Seeks() const { return seeks_; }

    Status Open(const std::string& path) override;
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    Result<std::optional<SequenceRecord>> Seek(const std::string& nom) override;
    Result<std::vector<std::string>> Keys() override;

private:
    std::map<std::string, SequenceRecord> records_; // by vb::UCase(Nom)
    std::optional<Error> openFailure_;
    std::vector<std::string> opened_;
    bool open_ = false;
    int seeks_ = 0;
};

} // namespace platform::testing
