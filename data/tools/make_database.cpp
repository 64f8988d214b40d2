// Builds the supplied sequence database tessiva.mdb from its text source data/sequences.txt.
//   make_database SOURCE OUTPUT
// The source is UTF-8 (its format is described at its top and in data/tools/make_sequences.py);
// the database holds Windows-1252 bytes, as every text of the program. Any fault in the source
// stops the build with the line number, and the previous database is left as it was (the new
// one is written beside it and renamed over it).
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/Database.h"
#include "platform/Texte.h"
#include "platform/posix/SqliteDatabase.h"

namespace {

struct Fault {
    std::string text;
};

std::string Alphabet(int type)
{
    switch (type) {
    case 1: return "ACGTN";
    case 2: return "ACGUN";
    default: return "ACDEFGHIKLMNPQRSTVWYX";
    }
}

std::string ToCp1252(const std::string& utf8, const std::string& where)
{
    auto text = platform::Utf8ToCp1252(utf8);
    if (!text)
        throw Fault{where + ": text outside Windows-1252"};
    return *text;
}

std::vector<platform::SequenceRecord> ReadSource(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Fault{"cannot read " + path};
    std::stringstream whole;
    whole << in.rdbuf();

    std::vector<platform::SequenceRecord> records;
    std::set<std::string> keys;
    std::vector<int> starts;
    int number = 0;
    auto where = [&](const std::string& what) {
        return Fault{path + ":" + std::to_string(number) + ": " + what};
    };
    for (const std::string& line : vb::SplitLines(whole.str())) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '>') {
            platform::SequenceRecord r;
            r.Nom = ToCp1252(line.substr(1), path + ":" + std::to_string(number));
            if (r.Nom.empty() || vb::Trim(r.Nom) != r.Nom)
                throw where("a name is empty or has blanks at its ends");
            if (!keys.insert(vb::UCase(r.Nom)).second)
                throw where("the name \"" + line.substr(1) + "\" is already used (case aside)");
            records.push_back(r);
            starts.push_back(number);
            continue;
        }
        if (records.empty())
            throw where("text before the first record");
        platform::SequenceRecord& r = records.back();
        if (line.rfind("type=", 0) == 0) {
            if (line.size() != 6 || line[5] < '1' || line[5] > '3')
                throw where("the type is 1 (DNA), 2 (RNA) or 3 (protein)");
            r.Type = line[5] - '0';
        } else if (line.rfind("info=", 0) == 0) {
            r.Informations = ToCp1252(line.substr(5), path + ":" + std::to_string(number));
        } else {
            if (r.Type == 0)
                throw where("the sequence comes before its type");
            const std::string letters = Alphabet(r.Type);
            for (char c : line) {
                if (c == ' ')
                    continue;
                char u = char(vb::UCaseChar(static_cast<unsigned char>(c)));
                if (letters.find(u) == std::string::npos)
                    throw where(std::string("the letter '") + c + "' is not of this type");
                r.Sequence += u;
            }
        }
    }
    for (size_t i = 0; i < records.size(); ++i) {
        number = starts[i];
        if (records[i].Type == 0 || records[i].Sequence.empty())
            throw where("a record without its type or its sequence");
    }
    if (records.empty())
        throw Fault{path + ": no record"};
    return records;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_database SOURCE OUTPUT\n");
        return 2;
    }
    try {
        auto records = ReadSource(argv[1]);
        // The schema lives with the database reader; paths are Windows-1252 there too.
        const std::string output = ToCp1252(argv[2], "output path");
        platform::Status written = platform::CreateSequenceDatabase(output, records);
        if (!written)
            throw Fault{platform::Cp1252ToUtf8(written.error().Text)};
        std::printf("%s: %zu sequences\n", argv[2], records.size());
    } catch (const Fault& fault) {
        std::fprintf(stderr, "make_database: %s\n", fault.text.c_str());
        return 1;
    }
    return 0;
}
