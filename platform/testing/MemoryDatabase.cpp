/*
 * Keeps records in a map under their upper-cased Nom, the form Add and Seek both compute. Open and
 * Close only switch the flag that Seek and Keys check, so the records survive closing.
 */
#include "platform/testing/MemoryDatabase.h"

#include "platform/Texte.h"

namespace platform::testing {

namespace {

Error NotOpen()
{
    return {"La base de données n'est pas ouverte", 3420};
}

} // namespace

void MemoryDatabase::Add(SequenceRecord record)
{
    // Computed before the move below empties the record.
    std::string key = vb::UCase(record.Nom);
    records_[key] = std::move(record);
}

Status MemoryDatabase::Open(const std::string& path)
{
    opened_.push_back(path);
    if (openFailure_) {
        open_ = false;
        return *openFailure_;
    }
    open_ = true;
    return Status::Ok();
}

Result<std::optional<SequenceRecord>> MemoryDatabase::Seek(const std::string& nom)
{
    // Counted before the check, so refused seeks count too.
    ++seeks_;
    if (!open_)
        return NotOpen();
    auto it = records_.find(vb::UCase(nom));
    // An unknown name is a success holding nothing, not an error.
    if (it == records_.end())
        return std::optional<SequenceRecord>();
    return std::optional<SequenceRecord>(it->second);
}

Result<std::vector<std::string>> MemoryDatabase::Keys()
{
    if (!open_)
        return NotOpen();
    std::vector<std::string> names;
    for (const auto& [key, record] : records_)
        names.push_back(record.Nom);
    return names;
}

} // namespace platform::testing
