#pragma once
// The supplied sequence database: table "Sequence", read-only, sought by its key "Nom" without
// regard to case.
#include <optional>
#include <string>
#include <vector>

#include "platform/Result.h"

namespace platform {

struct SequenceRecord {
    std::string Nom;
    int Type = 0;                              // 1 DNA, 2 RNA, 3 protein
    std::string Sequence;                      // one letter per residue
    std::optional<std::string> Informations;  // may be null
};

class Database {
public:
    virtual ~Database() = default;
    virtual Status Open(const std::string& path) = 0;  // read-only
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Equality seek on the key; an empty optional when no record has it.
    virtual Result<std::optional<SequenceRecord>> Seek(const std::string& nom) = 0;
    virtual Result<std::vector<std::string>> Keys() = 0;  // every "Nom", in key order
};

} // namespace platform
