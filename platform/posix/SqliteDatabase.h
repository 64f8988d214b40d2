#pragma once
// The supplied sequence database, an SQLite file opened read-only. Its schema:
//
//   CREATE TABLE Sequence (Nom BLOB NOT NULL, Type INTEGER NOT NULL, Sequence BLOB NOT NULL,
//                          Informations BLOB, Cle BLOB NOT NULL);
//   CREATE UNIQUE INDEX PrimaryKey ON Sequence(Cle);
//
// Texts are CP1252 bytes stored as BLOBs; Cle is vb::UCase(Nom), the key of the seek without
// regard to case (SQLite's NOCASE folds ASCII only, not "é"). Informations may be NULL.
#include <string>
#include <vector>

#include "platform/Database.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteDatabase : public Database {
public:
    SqliteDatabase() = default;
    ~SqliteDatabase() override;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Never creates the file; fails when it is missing, unreadable or without "Sequence".
    Status Open(const std::string& path) override;
    void Close() override;
    bool IsOpen() const override;
    Result<std::optional<SequenceRecord>> Seek(const std::string& nom) override;
    Result<std::vector<std::string>> Keys() override;

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* seek_ = nullptr;
    std::string path_;
};

// Writes a new database file with the schema above (replacing any file of that name).
Status CreateSequenceDatabase(const std::string& path, const std::vector<SequenceRecord>& records);

} // namespace platform
