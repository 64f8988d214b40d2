#pragma once
// The pairs the dot-plot benchmarks run on: emboss-test's sequences, and a mutated copy.
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace paire {

inline const std::string kEmboss = "/usr/share/EMBOSS/test/data/";

inline std::string Lit(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The records of a FASTA file, upper-case letters only.
inline std::vector<std::pair<std::string, std::string>> Fasta(const std::string& chemin)
{
    std::vector<std::pair<std::string, std::string>> r;
    std::istringstream in(Lit(chemin));
    for (std::string ligne; std::getline(in, ligne);) {
        if (!ligne.empty() && ligne[0] == '>') {
            r.emplace_back(ligne.substr(1, ligne.find(' ') - 1), "");
        } else if (!r.empty()) {
            for (char c : ligne)
                if (c >= 'A' && c <= 'Z')
                    r.back().second += c;
        }
    }
    return r;
}

inline std::string Sequence(const std::string& fichier, const std::string& nom)
{
    for (auto& [n, s] : Fasta(kEmboss + fichier))
        if (n == nom)
            return s;
    return Fasta(kEmboss + fichier).at(0).second;
}

// The copy: each base replaced with probability 5 %, deleted or followed by an insertion with
// probability 0.5 % each.
inline std::string Mutant(const std::string& s, unsigned graine)
{
    std::mt19937 alea(graine);
    std::uniform_real_distribution<double> u(0, 1);
    const char* bases = "ACGT";
    std::string m;
    for (char c : s) {
        double p = u(alea);
        if (p < 0.005)
            continue;
        m += p < 0.055 ? bases[alea() % 4] : c;
        if (u(alea) < 0.005)
            m += bases[alea() % 4];
    }
    return m;
}

inline std::string Mito()
{
    return Sequence("mito.seq", "");
}

} // namespace paire
