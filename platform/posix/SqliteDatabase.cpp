/*
 * Looks up sequence records by name in an SQLite file and, separately, writes such files. Open
 * checks the file, confirms the table and prepares the one statement that Seek reuses for each
 * lookup; Keys prepares its own on each call. Both return an error while no database is open.
 * Strings travel as raw bytes through LieOctets and Octets. Lookups compare upper-cased names, so
 * CreateSequenceDatabase must fold Cle exactly as Seek folds its argument.
 */
#include "platform/posix/SqliteDatabase.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>

#include "platform/Texte.h"
#include "platform/posix/Systeme.h"

namespace platform {
using namespace posix;

namespace {

// The unique index serves the seek and the order of Keys, and it makes two names that differ only
// in case collide when a file is written.
constexpr const char* kSchema =
    "CREATE TABLE Sequence (Nom BLOB NOT NULL, Type INTEGER NOT NULL, Sequence BLOB NOT NULL, "
    "Informations BLOB, Cle BLOB NOT NULL);"
    "CREATE UNIQUE INDEX PrimaryKey ON Sequence(Cle);";

// Must be called before Close, as the message belongs to the connection. db is null when SQLite
// couldn't even allocate one.
Error Illisible(const std::string& path, sqlite3* db)
{
    std::string raison = db ? sqlite3_errmsg(db) : "";
    return {"La base de données " + path + " est illisible (" + raison + ")", 3343};
}

Error NonOuverte()
{
    return {"La base de données n'est pas ouverte", 3420};
}

std::string Octets(sqlite3_stmt* st, int colonne)
{
    // SQLite gives a null pointer for an empty blob as well as for NULL, so both become "" here; a
    // caller that must tell them apart asks for the column type.
    const void* data = sqlite3_column_blob(st, colonne);
    int n = sqlite3_column_bytes(st, colonne);
    return data ? std::string(static_cast<const char*>(data), size_t(n)) : std::string();
}

int LieOctets(sqlite3_stmt* st, int index, const std::string& octets)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once. Callers pass temporaries such as the
    // result of vb::UCase, which are gone before the statement is stepped. Parameters count from
    // 1, while the columns in Octets count from 0.
    return sqlite3_bind_blob(st, index, octets.data(), int(octets.size()), SQLITE_TRANSIENT);
}

} // namespace

SqliteDatabase::~SqliteDatabase()
{
    Close();
}

namespace {

// A file URI of the path, every byte outside the unreserved set written %HH, so that "?", "#"
// or "%" in a folder's name stay part of the path.
std::string UriImmuable(const std::string& chemin)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    // unsigned char keeps the shift below in the range 0 to 15 for bytes from 128 up. "é" in UTF-8
    // is C3 A9: C3 gives hex[12] and hex[3], so the result is "%C3%A9".
    for (unsigned char c : chemin) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += char(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

} // namespace

Status SqliteDatabase::Open(const std::string& path)
{
    Close();
    auto sys = CheminSysteme(path);
    if (!sys)
        return FileError(52);
    struct stat st;
    if (::stat(sys->c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return Error{"La base de données " + path + " est introuvable", 3024};
    // Immutable: the supplied file is only read, so a journal left beside it (by a copy or a
    // crash) is never looked at and cannot stop the start.
    if (sqlite3_open_v2(UriImmuable(*sys).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still leaves a handle in db_, which Close has to release.
        Error e = Illisible(path, db_);
        Close();
        return e;
    }
    sqlite3_stmt* table = nullptr;
    // SQLite opens lazily: a file that isn't a database passes the open above and is first noticed
    // here, when the schema is read.
    int rc = sqlite3_prepare_v2(
        db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'Sequence'", -1, &table,
        nullptr);
    bool existe = rc == SQLITE_OK && sqlite3_step(table) == SQLITE_ROW;
    sqlite3_finalize(table);
    if (rc != SQLITE_OK) {
        Error e = Illisible(path, db_);
        Close();
        return e;
    }
    if (!existe) {
        Close();
        return Error{"La table Sequence est absente de la base de données " + path, 3078};
    }
    if (sqlite3_prepare_v2(db_,
                           "SELECT Nom, Type, Sequence, Informations FROM Sequence WHERE Cle = ?1",
                           -1, &seek_, nullptr) != SQLITE_OK) {
        Error e = Illisible(path, db_);
        Close();
        return e;
    }
    // Set only on success; Seek and Keys use it in their error messages.
    path_ = path;
    return Status::Ok();
}

void SqliteDatabase::Close()
{
    // The statement goes first, as sqlite3_close refuses while one is still open. Both calls
    // accept null, so Close may be repeated or run on an object that was never opened.
    sqlite3_finalize(seek_);
    seek_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
}

bool SqliteDatabase::IsOpen() const
{
    return db_ != nullptr;
}

Result<std::optional<SequenceRecord>> SqliteDatabase::Seek(const std::string& nom)
{
    if (!db_)
        return NonOuverte();
    // Bindings can't be changed on a statement that has been stepped, and the "not found" return
    // below leaves it that way.
    sqlite3_reset(seek_);
    LieOctets(seek_, 1, vb::UCase(nom));
    int rc = sqlite3_step(seek_);
    // An unknown name is a success that holds an empty optional, not an Error.
    if (rc == SQLITE_DONE)
        return std::optional<SequenceRecord>();
    if (rc != SQLITE_ROW)
        return Illisible(path_, db_);
    SequenceRecord r;
    r.Nom = Octets(seek_, 0);
    r.Type = sqlite3_column_int(seek_, 1);
    r.Sequence = Octets(seek_, 2);
    if (sqlite3_column_type(seek_, 3) != SQLITE_NULL)
        r.Informations = Octets(seek_, 3);
    // Ends the read now that the fields are copied; the pointers SQLite gave for them are no
    // longer valid after this.
    sqlite3_reset(seek_);
    return std::optional<SequenceRecord>(std::move(r));
}

Result<std::vector<std::string>> SqliteDatabase::Keys()
{
    if (!db_)
        return NonOuverte();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT Nom FROM Sequence ORDER BY Cle", -1, &st, nullptr) !=
        SQLITE_OK)
        return Illisible(path_, db_);
    std::vector<std::string> noms;
    int rc;
    // The loop also stops on a read error, so rc is checked afterwards and a partial list is never
    // returned.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        noms.push_back(Octets(st, 0));
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        return Illisible(path_, db_);
    return noms;
}

Status CreateSequenceDatabase(const std::string& path, const std::vector<SequenceRecord>& records)
{
    auto sys = CheminSysteme(path);
    // For "/a/b.db" this gives "/a/.tessiva-b.db". Being in the same folder, it can replace the
    // target in a single rename, and a failure before that leaves the old file untouched. A
    // leftover from an earlier run is removed first, or CREATE TABLE would fail on it.
    if (!sys)
        return FileError(52);
    // Built beside the target under a hidden name, then renamed over it.
    std::string temp = JoinSysteme(DossierSysteme(*sys), ".tessiva-" + NomSysteme(*sys));
    ::unlink(temp.c_str());
    sqlite3* db = nullptr;
    sqlite3_stmt* ajout = nullptr;
    // Common way out on failure: the message is read while db is still open, then the statement,
    // the connection and the temporary file go, in that order.
    auto echec = [&]() {
        Error e{"Impossible de créer la base de données " + path + " (" +
                    (db ? sqlite3_errmsg(db) : "") + ")",
                75};
        sqlite3_finalize(ajout);
        sqlite3_close(db);
        ::unlink(temp.c_str());
        return Status(e);
    };
    if (sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db,
                           "INSERT INTO Sequence (Nom, Type, Sequence, Informations, Cle) "
                           "VALUES (?1, ?2, ?3, ?4, ?5)",
                           -1, &ajout, nullptr) != SQLITE_OK)
        return echec();
    for (const SequenceRecord& r : records) {
        sqlite3_reset(ajout);
        LieOctets(ajout, 1, r.Nom);
        sqlite3_bind_int(ajout, 2, r.Type);
        LieOctets(ajout, 3, r.Sequence);
        // Bindings survive sqlite3_reset, so without the explicit null a record with no
        // Informations would take those of the record before it.
        if (r.Informations)
            LieOctets(ajout, 4, *r.Informations);
        else
            sqlite3_bind_null(ajout, 4);
        LieOctets(ajout, 5, vb::UCase(r.Nom));
        // Two names with the same upper-cased form fail here on the unique index, and the whole
        // creation is given up.
        if (sqlite3_step(ajout) != SQLITE_DONE)
            return echec();
    }
    sqlite3_finalize(ajout);
    // Keeps echec from finalizing the statement a second time if the commit fails.
    ajout = nullptr;
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        return echec();
    if (sqlite3_close(db) != SQLITE_OK) {
        db = nullptr;
        return echec();
    }
    db = nullptr;
    if (::rename(temp.c_str(), sys->c_str()) != 0) {
        // Saved first, because unlink may overwrite errno.
        int err = errno;
        ::unlink(temp.c_str());
        return ErreurSysteme(err, *sys);
    }
    return Status::Ok();
}

} // namespace platform
