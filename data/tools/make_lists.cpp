// Writes the supplied library lists from their text descriptions in data/listes/.
//   make_lists SEQUENCES BANK_FOLDER LISTS_FOLDER OUTPUT_FOLDER
// tree.txt → tree.dat (the bank), them2006.txt → them2006.dat and them.txt → them.dat (the study
// themes, one tree: their keys are unique across both), docs.txt → Docs.dat (the documents).
//
// A description is UTF-8, one node a line, four blanks of indent per level:
//   # comment                         (and empty lines: ignored)
//   Globines                          a folder: a line followed by deeper lines
//   Hémoglobine humaine alpha         an item (or a theme's link) whose target is its text
//   Myoglobine = Myoglobine de cachalot   text = target: a record name of the database, or a
//                                     file of the bank folder
//   Les globines ##                   a theme: its lines below are its links
// Every target must name a record of SEQUENCES or a file of BANK_FOLDER; a target met again in
// the same tree gets the blanks that make its key unique. Any fault stops the build.
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "libraries/FichierListeArbre.h"
#include "platform/Cp1252.h"
#include "platform/Texte.h"

namespace {

struct Fault {
    std::string text;
};

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Fault{"cannot read " + path};
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Cp1252(const std::string& utf8, const std::string& where)
{
    auto text = platform::Utf8ToCp1252(utf8);
    if (!text)
        throw Fault{where + ": text outside Windows-1252"};
    return *text;
}

// Record names of the database source, and their types.
std::map<std::string, int> ReadDatabase(const std::string& path)
{
    std::map<std::string, int> types;
    std::string name;
    for (const std::string& line : vb::SplitLines(ReadAll(path))) {
        if (!line.empty() && line[0] == '>')
            name = Cp1252(vb::Trim(line.substr(1)), path);
        else if (line.rfind("type=", 0) == 0 && !name.empty())
            types[name] = std::stoi(line.substr(5));
    }
    return types;
}

struct Tree {
    const std::map<std::string, int>& database;
    std::string bank;
    bool withTypes;
    std::set<std::string> keys;
    int folders = 0;
};

bool BankHas(const std::string& bank, const std::string& name)
{
    return std::ifstream(bank + "/" + name, std::ios::binary).good();
}

// Folder keys as an administrator's: "#" or "##" and a date and time, one second apart.
std::string DateKey(int n)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "01/09/2026 %02d:%02d:%02d", 8 + n / 3600, n / 60 % 60,
                  n % 60);
    return buffer;
}

std::vector<EnregArbre> Describe(const std::string& path, Tree& tree)
{
    std::vector<EnregArbre> records;
    struct Line {
        int level;
        std::string text, target;
        bool theme;
        int number;
    };
    std::vector<Line> lines;
    int number = 0;
    for (const std::string& raw : vb::SplitLines(ReadAll(path))) {
        ++number;
        const std::string where = path + ":" + std::to_string(number);
        std::string body = vb::Trim(raw);
        if (body.empty() || body[0] == '#')
            continue;
        size_t indent = raw.find_first_not_of(' ');
        if (indent % 4 != 0)
            throw Fault{where + ": indent by four blanks a level"};
        Line l{int(indent / 4), "", "", false, number};
        if (body.size() > 3 && body.compare(body.size() - 3, 3, " ##") == 0) {
            l.theme = true;
            body = vb::Trim(body.substr(0, body.size() - 3));
        }
        size_t equal = body.find(" = ");
        l.text = Cp1252(vb::Trim(body.substr(0, equal)), where);
        l.target =
            equal == std::string::npos ? l.text : Cp1252(vb::Trim(body.substr(equal + 3)), where);
        if (!lines.empty() ? l.level > lines.back().level + 1 : l.level != 0)
            throw Fault{where + ": a level skipped"};
        lines.push_back(l);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        const std::string where = path + ":" + std::to_string(l.number);
        const bool parent = i + 1 < lines.size() && lines[i + 1].level > l.level;
        EnregArbre e;
        e.Libelle = l.text;
        e.Niveau = int16_t(l.level);
        if (l.theme || parent) {
            if (l.theme && !parent)
                throw Fault{where + ": a theme without links"};
            e.Cle = (l.theme ? "##" : "#") + DateKey(tree.folders++);
        } else {
            auto record = tree.database.find(l.target);
            if (record == tree.database.end() && !BankHas(tree.bank, l.target))
                throw Fault{where +
                            ": neither a record of the database nor a bank file: " + l.target};
            if (tree.withTypes) {
                if (record == tree.database.end())
                    throw Fault{where + ": the bank lists database records only"};
                e.TypeSequence = int16_t(record->second);
            }
            e.Cle = l.target;
            while (tree.keys.count(e.Cle))
                e.Cle += ' ';
        }
        if (!tree.keys.insert(e.Cle).second)
            throw Fault{where + ": key repeated"};
        records.push_back(e);
    }
    return records;
}

void Write(const std::vector<EnregArbre>& records, const std::string& path)
{
    auto bytes = EcritListeArbre(records);
    if (!bytes)
        throw Fault{path + ": " + bytes.error().Text};
    const std::string temp = path + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << *bytes;
        if (!out)
            throw Fault{"cannot write " + temp};
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0)
        throw Fault{"cannot rename " + temp};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: make_lists SEQUENCES BANK_FOLDER LISTS_FOLDER OUTPUT\n");
        return 2;
    }
    try {
        const auto database = ReadDatabase(argv[1]);
        const std::string bank = argv[2], lists = argv[3], out = argv[4];
        Tree sequences{database, bank, true, {}, 0};
        Write(Describe(lists + "/tree.txt", sequences), out + "/tree.dat");
        Tree themes{database, bank, false, {}, 0};
        Write(Describe(lists + "/them2006.txt", themes), out + "/them2006.dat");
        Write(Describe(lists + "/them.txt", themes), out + "/them.dat");
        Tree documents{database, bank, false, {}, 0};
        Write(Describe(lists + "/docs.txt", documents), out + "/Docs.dat");
    } catch (const Fault& f) {
        std::fprintf(stderr, "make_lists: %s\n", f.text.c_str());
        return 1;
    }
    return 0;
}
