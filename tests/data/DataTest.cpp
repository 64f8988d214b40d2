// The supplied data as the build lays it out in the program folder: what the start-up, the
// enzyme bank, the help and the windows will read there.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "libraries/FichierListeArbre.h"
#include "platform/Texte.h"
#include "platform/posix/SqliteDatabase.h"

namespace {

std::string ProgramDir()
{
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    // The empty string stands for "not set" and is rejected in SetUp.
    const char* dir = std::getenv("TESSIVA_PROGRAM_DIR");
    return dir ? dir : "";
}

bool Exists(const std::string& path)
{
    return std::ifstream(path, std::ios::binary).good();
}

// Binary mode keeps CR LF and zero bytes as they are on disk. A file that cannot be opened gives
// an empty string without a failure, so callers must check what they got.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Lines of a file written with CR LF; a line end of any other kind is reported.
std::vector<std::string> CrLfLines(const std::string& path)
{
    const std::string text = ReadFile(path);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << path << ": the last line has no CR LF";
        // The unfinished last line is still returned, after its failure is recorded. For "a\r\nb"
        // the second pass takes "b" up to position 4, and start becomes 6, which ends the loop.
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // The cut was made at CR LF pairs, so a CR or LF left inside the piece stands alone.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos)
            << path << ": a lone CR or LF in line " << lines.size() + 1;
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

class Programme : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use dir_ without
    // checking it. The database serves as the sign that the data target was built.
    void SetUp() override
    {
        dir_ = ProgramDir();
        ASSERT_FALSE(dir_.empty()) << "TESSIVA_PROGRAM_DIR is not set";
        ASSERT_TRUE(Exists(dir_ + "/tessiva.mdb")) << "build the target tessiva_data first";
    }
    std::string dir_;
};

// Closes the connection when the scope ends, also when an ASSERT leaves the test early.
// sqlite3_close accepts null, which covers a connection that was not opened.
struct Db {
    sqlite3* db = nullptr;
    ~Db() { sqlite3_close(db); }
};

std::string Blob(sqlite3_stmt* st, int column)
{
    // SQLite returns null for a NULL value and for an empty one, so both become an empty string.
    // The byte count is asked after the pointer, and the bytes are copied because the next step
    // invalidates them.
    auto p = static_cast<const char*>(sqlite3_column_blob(st, column));
    return p ? std::string(p, size_t(sqlite3_column_bytes(st, column))) : std::string();
}

TEST_F(Programme, DatabaseSeeksAnAccentedNameWithoutRegardToCase)
{
    platform::SqliteDatabase db;
    ASSERT_TRUE(db.Open(dir_ + "/tessiva.mdb"));
    // Typed as a user might, accented capital included: the key folds é and É alike.
    for (std::string asked : {"hémoglobine HUMAINE alpha", "HÉMOGLOBINE HUMAINE ALPHA"}) {
        auto found = db.Seek(asked);
        // There are two layers: the outer result says whether the search ran, the inner one
        // whether a record was found. A name that is absent is a successful search with no record.
        ASSERT_TRUE(found) << found.error().Text;
        ASSERT_TRUE(found->has_value()) << asked;
        const platform::SequenceRecord& r = **found;
        EXPECT_EQ(r.Nom, "Hémoglobine humaine alpha");  // Windows-1252 bytes
        EXPECT_EQ(r.Type, 3);
        EXPECT_EQ(r.Sequence.substr(0, 20), "MVLSPADKTNVKAAWGKVGA");
        EXPECT_EQ(r.Sequence.size(), 142u);
        ASSERT_TRUE(r.Informations.has_value());
        EXPECT_NE(r.Informations->find("P69905"), std::string::npos);
    }
    // Folding covers case alone: e and é remain different letters in the key.
    auto absent = db.Seek("hemoglobine humaine alpha");  // without the accent
    ASSERT_TRUE(absent);
    EXPECT_FALSE(absent->has_value());
}

TEST_F(Programme, EveryDatabaseRecordIsWholeAndKeyedByItsName)
{
    Db d;
    // Opened through SQLite itself, read-only, so that the stored key column and the raw bytes can
    // be compared.
    ASSERT_EQ(sqlite3_open_v2((dir_ + "/tessiva.mdb").c_str(), &d.db, SQLITE_OPEN_READONLY,
                              nullptr),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(d.db,
                                 "SELECT Nom, Type, Sequence, Informations, Cle FROM Sequence "
                                 "ORDER BY Cle",
                                 -1, &st, nullptr),
              SQLITE_OK);
    const std::map<int, std::string> letters = {
        {1, "ACGTN"}, {2, "ACGUN"}, {3, "ACDEFGHIKLMNPQRSTVWYX"}};
    std::set<int> types;
    int count = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++count;
        const std::string nom = Blob(st, 0), sequence = Blob(st, 2);
        const int type = sqlite3_column_int(st, 1);
        SCOPED_TRACE(nom);
        // The key must be the name in capitals under the program's own UCase; a key folded by
        // other rules would be missed by a search on the name.
        EXPECT_EQ(Blob(st, 4), vb::UCase(nom));
        EXPECT_EQ(vb::Trim(nom), nom);
        // Must be fatal: letters.at(type) below throws for a type that is not in the table.
        ASSERT_TRUE(letters.count(type)) << type;
        types.insert(type);
        EXPECT_FALSE(sequence.empty());
        EXPECT_EQ(sequence.find_first_not_of(letters.at(type)), std::string::npos);
        EXPECT_NE(sqlite3_column_type(st, 3), SQLITE_NULL) << "every record names its origin";
        EXPECT_EQ(Blob(st, 3).find_first_of("\r\n"), std::string::npos);
    }
    // The statement goes before the connection, since sqlite3_close refuses to close while a
    // statement is still open.
    sqlite3_finalize(st);
    // Each of the three types must occur at least once, so no alphabet above goes untested.
    EXPECT_EQ(types, (std::set<int>{1, 2, 3}));

    // Every record of the text source reached the database.
    int source = 0;
    for (const std::string& line : vb::SplitLines(ReadFile(TESSIVA_DATA "/sequences.txt")))
        source += !line.empty() && line[0] == '>';
    EXPECT_EQ(count, source);
}

TEST_F(Programme, EveryEnzymeLineIsReadableByTheBank)
{
    const std::string iupac = "ACGTRYKMSWBDHVN";
    std::map<std::string, int> keys;  // the bank lengthens a repeated key with blanks
    std::map<std::string, std::string> sites;
    std::set<long> lengthsSeen;
    long previous = 0;
    int enzymes = 0;
    for (const std::string& line : CrLfLines(dir_ + "/rsites.txt")) {
        // The first character decides: 1 to 9 opens an enzyme line of the form length,name,site.
        // Anything else must be empty or start with a semicolon.
        if (line.empty() || line[0] < '1' || line[0] > '9') {
            EXPECT_TRUE(line.empty() || line[0] == ';') << "neither an enzyme nor a comment: "
                                                        << line;
            continue;
        }
        SCOPED_TRACE(line);
        ++enzymes;
        // Without a first comma, c1 + 1 wraps to 0 and the second search finds nothing either, so
        // checking c2 covers both commas.
        const size_t c1 = line.find(','), c2 = line.find(',', c1 + 1);
        ASSERT_NE(c2, std::string::npos);
        const std::string number = line.substr(0, c1), name = line.substr(c1 + 1, c2 - c1 - 1);
        const std::string site = line.substr(c2 + 1);
        // Checked before std::stol, which would accept "6x" as 6 and throw on text that has no
        // leading number.
        ASSERT_EQ(number.find_first_not_of("0123456789"), std::string::npos);
        const long length = std::stol(number);
        EXPECT_FALSE(name.empty());
        EXPECT_LE(name.size(), 10u) << "names fit the 10-column cells";
        long bases = 0, cuts = 0;
        // The cut mark is counted apart from the bases: G^AATTC has six bases and one cut, so its
        // line must announce 6.
        for (char ch : site) {
            if (ch == '^')
                ++cuts;
            else if (iupac.find(ch) != std::string::npos)
                ++bases;
            else
                ADD_FAILURE() << "not an IUPAC letter: " << ch;
        }
        EXPECT_EQ(bases, length);
        EXPECT_LE(cuts, 1);
        // One group per length: a length that comes back makes the bank refuse the file.
        if (length != previous) {
            EXPECT_TRUE(lengthsSeen.insert(length).second) << "length " << length << " again";
            // Lengths must also rise from group to group. In the run 4, 5, 4 the last line fails
            // twice: 4 was seen before, and it is below 5.
            EXPECT_GT(length, previous);
            previous = length;
        }
        const std::string key = number + "," + site;
        // The counter is read before it is raised, so it gives the number of earlier uses, which
        // is the number of blanks added. "6,G^AATTC" counts 9 at first use and 10 at the second.
        EXPECT_LE(key.size() + keys[key]++, 50u) << "the key with its blanks passes 50";
        sites[name] = site;
    }
    // Guards against a file whose lines were nearly all skipped as comments, for which the checks
    // in the loop would pass without testing much.
    EXPECT_GT(enzymes, 400);
    for (auto [name, site] : std::map<std::string, std::string>{{"EcoRI", "G^AATTC"},
                                                                 {"BamHI", "G^GATCC"},
                                                                 {"HindIII", "A^AGCTT"},
                                                                 {"SmaI", "CCC^GGG"},
                                                                 {"NotI", "GC^GGCCGC"},
                                                                 {"MboI", "^GATC"}})
        EXPECT_EQ(sites[name], site) << name;
    EXPECT_EQ(sites.count("BsaI"), 0u) << "it cuts outside its site";
}

// The expected bytes are built with a count because a literal would end at its first zero byte. A
// missing file reads as empty and fails as well.
TEST_F(Programme, PersonalListsAreEmptyBranches)
{
    // A record count of 0 and nothing else: each library reads a personal root without children.
    for (const char* list : {"treepers.dat", "thempers.dat", "Docspers.dat"})
        EXPECT_EQ(ReadFile(dir_ + "/" + list), std::string(2, '\0')) << list;
}

// Every supplied list reads whole, and every entry with no children (a sequence, a document, a
// theme's link) names a record of the database or a file of the bank folder; the bank's types
// are the records' own.
TEST_F(Programme, SuppliedListsNameWhatTheyOpen)
{
    platform::SqliteDatabase db;
    ASSERT_TRUE(db.Open(dir_ + "/tessiva.mdb"));
    std::set<std::string> keys;
    for (const char* list : {"tree.dat", "them2006.dat", "them.dat", "Docs.dat"}) {
        ListeArbreLue read = LitListeArbre(ReadFile(dir_ + "/" + list));
        EXPECT_FALSE(read.Erreur) << list;
        const auto& records = read.Enregistrements;
        EXPECT_GT(records.size(), 5u) << list;
        if (std::string(list) != "them.dat")
            keys.clear(); // the two theme lists make one tree
        for (size_t i = 0; i < records.size(); ++i) {
            const EnregArbre& r = records[i];
            // The raw key is what must be unique. Two entries can open the same target if their
            // keys differ by trailing blanks, which Trim removes before the search.
            EXPECT_TRUE(keys.insert(r.Cle).second) << list << ": " << r.Cle;
            // The records come in tree order with a level, so a record has children just when the
            // next one is deeper. With levels 1, 2, 2, 1 the first is a branch and the other three
            // are leaves.
            const bool leaf = i + 1 == records.size() || records[i + 1].Niveau <= r.Niveau;
            if (!leaf) {
                EXPECT_EQ(r.Cle.substr(0, 1), "#") << list << ": " << r.Libelle;
                continue;
            }
            const std::string target = vb::Trim(r.Cle);
            auto found = db.Seek(target);
            ASSERT_TRUE(found);
            // An entry of tree.dat must be a database record of the same type. In the other lists,
            // a name that the database lacks must be a file in the bank folder.
            if (found->has_value() && std::string(list) == "tree.dat") {
                EXPECT_EQ(r.TypeSequence, (*found)->Type) << target;
            } else if (!found->has_value()) {
                EXPECT_NE(std::string(list), "tree.dat") << target;
                EXPECT_TRUE(Exists(dir_ + "/banque/" + target)) << list << ": " << target;
            }
        }
    }
}

TEST_F(Programme, AssociationsHaveNoLineThatStopsTheStart)
{
    int commands = 0;
    for (const std::string& line : CrLfLines(dir_ + "/assoc.txt")) {
        if (!line.empty() && line[0] == ':')
            continue;
        const size_t p = line.find(';');
        // Fatal, because p is used as a position in the checks that follow.
        ASSERT_NE(p, std::string::npos) << "an empty line or one without \";\": \"" << line
                                        << "\"";
        EXPECT_GT(p, 0u) << line;
        // The search starts at the semicolon, so a "%1" in the part before it does not count. The
        // quotes around %1 keep a path with blanks in one argument.
        EXPECT_NE(line.find("\"%1\"", p), std::string::npos) << line;
        ++commands;
    }
    EXPECT_GT(commands, 0);
}

TEST_F(Programme, HelpIndexPointsAtPagesThatExist)
{
    bool contents = false;
    int keywords = 0;
    for (const std::string& line : CrLfLines(dir_ + "/aide/index.txt")) {
        SCOPED_TRACE(line);
        // Lines read kind;what;page. With no semicolon at all, a + 1 wraps to 0 and b is not
        // found, so one check on b covers both.
        const size_t a = line.find(';'), b = line.find(';', a + 1);
        ASSERT_NE(b, std::string::npos);
        const std::string kind = line.substr(0, a), what = line.substr(a + 1, b - a - 1);
        const std::string page = line.substr(b + 1);
        ASSERT_TRUE(kind == "contexte" || kind == "motcle");
        EXPECT_FALSE(what.empty());
        EXPECT_TRUE(Exists(dir_ + "/aide/" + page)) << page;
        if (kind == "contexte") {
            EXPECT_EQ(what.find_first_not_of("0123456789"), std::string::npos);
            // Stays true once the line has been met, wherever it stands in the index.
            contents = contents || (what == "50" && page == "sommaire.html");
        } else {
            ++keywords;
        }
    }
    EXPECT_TRUE(contents) << "context 50 is the contents page";
    EXPECT_GT(keywords, 0);
}

// Width and height from the PNG header; 0 x 0 when the file is not a PNG.
std::pair<unsigned, unsigned> PngSize(const std::string& path)
{
    const std::string b = ReadFile(path);
    // The length test comes first so that the reads up to byte 23 stay inside the text. The
    // signature takes 8 bytes, the chunk length 4 and "IHDR" 4, which puts the width at 16 and the
    // height at 20.
    if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || b.compare(12, 4, "IHDR"))
        return {0, 0};
    // PNG stores numbers with the high byte first: 00 00 01 E0 is 256 + 224 = 480. The cast to
    // unsigned char stops a byte of 80 or more from being extended with its sign.
    auto be = [&](size_t i) {
        return unsigned(static_cast<unsigned char>(b[i])) << 24 |
               unsigned(static_cast<unsigned char>(b[i + 1])) << 16 |
               unsigned(static_cast<unsigned char>(b[i + 2])) << 8 |
               unsigned(static_cast<unsigned char>(b[i + 3]));
    };
    return {be(16), be(20)};
}

TEST_F(Programme, PicturesAreWhereTheWindowsLoadThem)
{
    using Size = std::pair<unsigned, unsigned>;
    std::map<std::string, Size> pictures = {
        {"tessiva.ima", {480, 300}},          {"images/Dessin1.png", {64, 64}},
        {"images/Dessin2.png", {96, 64}},     {"images/Puce.png", {12, 7}},
        {"images/Monte.png", {12, 12}},       {"images/Monte_inactif.png", {12, 12}},
        {"images/Descend.png", {12, 12}},     {"images/Descend_inactif.png", {12, 12}},
    };
    for (const char* key : {"ButBanque", "ButThemes", "ButDocs", "ButClas", "ButSave", "ButPrint",
                            "ButCut", "ButCopy", "ButPaste", "ButDel", "ButConv", "ButComp",
                            "ButEnz", "ButDot", "ButInf", "ButCod", "ButCurs", "ButCloseAll"}) {
        // A button needs two pictures of the same size, the plain one and the one with the
        // _inactif suffix.
        pictures[std::string("images/") + key + ".png"] = {24, 24};
        pictures[std::string("images/") + key + "_inactif.png"] = {24, 24};
    }
    // The image keys of the three libraries' trees and item lists.
    for (const char* key : {"C", "O", "L", "oem", "user", "Ladn", "Larn", "Lprot", "Lseq"})
        pictures[std::string("images/Liste_") + key + ".png"] = {16, 16};
    // PngSize answers 0 x 0 for a file that is missing or not a PNG, so this one comparison also
    // catches those cases.
    for (const auto& [file, size] : pictures)
        EXPECT_EQ(PngSize(dir_ + "/" + file), size) << file;
}

} // namespace
