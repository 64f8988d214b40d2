/*
 * Starts outside programs and measures them, and converts between sequence or enzyme files and
 * memory. Lance builds an argument vector, runs it under GNU time when that is present, waits for
 * it and gathers status, times and peak memory. The readers all go through LitFichier, which
 * returns an empty string for a file it cannot open, so a missing file becomes an empty list
 * rather than an error. Test data follows the same line: without the emboss-test folder,
 * DebutDeHum1 falls back on seeded random bases.
 */
#include "Outils.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace banc {

bool Disponible(const std::string& programme)
{
    const char* path = std::getenv("PATH");
    if (!path)
        return false;
    std::stringstream dossiers(path);
    std::string d;
    // Empty PATH entries are skipped, so the current folder is not searched through them.
    while (std::getline(dossiers, d, ':'))
        if (!d.empty() && access((d + "/" + programme).c_str(), X_OK) == 0)
            return true;
    return false;
}

Execution Lance(const std::vector<std::string>& argv, const std::string& sortie)
{
    // A child started from this process inherits its peak memory through exec; GNU time's own
    // child starts small, so its figure is the program's.
    char modele[] = "/tmp/bench-memoire-XXXXXX";
    // mkstemp writes the real name into modele and creates the file. Only the name is needed
    // afterwards, for time's -o option, so the descriptor is closed at once.
    int fd = mkstemp(modele);
    const bool mesure = fd >= 0 && access("/usr/bin/time", X_OK) == 0;
    if (fd >= 0)
        close(fd);
    std::vector<std::string> complet;
    if (mesure)
        complet = {"/usr/bin/time", "-f", "%M", "-o", modele};
    complet.insert(complet.end(), argv.begin(), argv.end());
    // These pointers look into the strings of complet, which must therefore stay unchanged until
    // the spawn. The closing null ends the vector, as exec requires.
    std::vector<char*> args;
    for (auto& a : complet)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, sortie.empty() ? "/dev/null" : sortie.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    auto debut = std::chrono::steady_clock::now();
    pid_t pid;
    Execution e;
    // If the spawn fails there is no child to wait for, and ok stays false with processeur at 0.
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
        int etat = 0;
        rusage u{};
        wait4(pid, &etat, 0, &u);
        // GNU time exits with the status of the program it ran, so this test holds with or without
        // it. A child ended by a signal counts as a failure.
        e.ok = WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
        // The child's figures hold those of the children it waited for: the program under time.
        e.processeur = double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
                       double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    }
    // Wall time from just before the spawn to the end of the wait, process start included.
    e.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    posix_spawn_file_actions_destroy(&actions);
    // time writes %M in kilobytes, hence the division. Without time the figure stays 0, which
    // means not measured.
    if (mesure)
        e.memoireMo = std::atof(LitFichier(modele).c_str()) / 1024.0;
    unlink(modele);
    return e;
}

std::string LitFichier(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void EcritFichier(const std::string& chemin, const std::string& texte)
{
    std::ofstream(chemin, std::ios::binary) << texte;
}

// Text before the first '>' is ignored. The name stops at the first blank, so ">abc def" gives
// "abc"; blanks inside the sequence are dropped, while gap characters are kept.
Enregistrements LitFasta(const std::string& chemin)
{
    Enregistrements r;
    std::istringstream f(LitFichier(chemin));
    std::string ligne;
    while (std::getline(f, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        if (!ligne.empty() && ligne[0] == '>') {
            std::string nom = ligne.substr(1);
            nom = nom.substr(0, nom.find_first_of(" \t"));
            r.push_back({nom, ""});
        } else if (!r.empty())
            for (char c : ligne)
                if (c != ' ' && c != '\t')
                    r.back().second += c;
    }
    return r;
}

void EcritFasta(const std::string& chemin, const Enregistrements& e)
{
    std::string t;
    for (auto& [nom, texte] : e) {
        t += ">" + nom + "\n";
        // 130 letters make lines of 60, 60 and 10; an empty text leaves the header alone.
        for (size_t i = 0; i < texte.size(); i += 60)
            t += texte.substr(i, 60) + "\n";
    }
    EcritFichier(chemin, t);
}

Dossier::Dossier()
{
    char modele[] = "/tmp/bench-companion-XXXXXX";
    // mkdtemp fills in the name in place. If it fails, files go straight into /tmp, and the
    // destructor tests for that very value so as not to delete /tmp.
    chemin_ = mkdtemp(modele) ? modele : "/tmp";
}

Dossier::~Dossier()
{
    if (chemin_ != "/tmp") {
        // The error code form reports a failed removal without throwing, which a destructor must
        // not do.
        std::error_code ec;
        std::filesystem::remove_all(chemin_, ec);
    }
}

std::string DossierEmbossTest()
{
    const char* d = std::getenv("EMBOSS_TEST");
    std::string dossier = d ? d : "/usr/share/EMBOSS/test";
    // The data subfolder is what proves the package is there. A folder named by EMBOSS_TEST that
    // lacks it gives an empty result, with no second try at the default.
    return std::filesystem::is_directory(dossier + "/data") ? dossier : "";
}

std::string DebutDeHum1(size_t longueur, std::string& origine)
{
    std::string s, dossier = DossierEmbossTest();
    if (!dossier.empty())
        for (auto& [nom, texte] : LitSequences(dossier + "/embl/hum1.dat"))
            s += texte;
    // Entries are joined before the test, so the bases may span several of them; too few in total
    // and none are used.
    if (s.size() >= longueur) {
        s.resize(longueur);
        // The count grouped by thousands, as the figures are read.
        const std::string chiffres = std::to_string(longueur);
        std::string n;
        for (size_t i = 0; i < chiffres.size(); ++i) {
            // A space goes wherever a multiple of three digits remains: 10000 becomes "10 000".
            if (i > 0 && (chiffres.size() - i) % 3 == 0)
                n += ' ';
            n += chiffres[i];
        }
        origine = "emboss-test embl/hum1.dat, " + n + " premieres bases";
        return s;
    }
    std::mt19937_64 rng(1);
    s.assign(longueur, 'A');
    for (char& c : s)
        c = "ACGT"[rng() % 4];
    origine = "aleatoire (emboss-test absent)";
    return s;
}

Enregistrements LitSequences(const std::string& chemin)
{
    std::string texte = LitFichier(chemin);
    if (texte.empty())
        return {};
    if (texte[0] == '>')
        return LitFasta(chemin);
    Enregistrements r;
    std::istringstream f(texte);
    std::string ligne;
    bool dansSq = false;
    while (std::getline(f, ligne)) {
        if (ligne.rfind("ID ", 0) == 0) {
            // The name starts at the sixth character and runs to the next space: "ID   ABC1 x"
            // gives "ABC1".
            r.push_back({ligne.substr(5, ligne.find(' ', 5) - 5), ""});
            continue;
        }
        if (ligne.rfind("SQ ", 0) == 0) {
            dansSq = true;
            // The SQ line holds words of its own, so it must be skipped before letters are
            // collected. In the lines after it, keeping letters alone drops the spaces and the
            // base counts.
            continue;
        }
        if (ligne.rfind("//", 0) == 0) {
            dansSq = false;
            continue;
        }
        if (dansSq && !r.empty())
            for (char c : ligne)
                if (std::isalpha(static_cast<unsigned char>(c)))
                    r.back().second += char(std::toupper(static_cast<unsigned char>(c)));
    }
    return r;
}

double MemoireMaximale()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// "6,EcoRI,G^AATTC" gives the name EcoRI, the key "6,G^AATTC", the site GAATTC and a cut after 1
// base. The key leaves out the name, so enzymes with the same length and site text share it.
std::vector<EnzymeBanc> LitRsites(const std::string& chemin)
{
    std::vector<EnzymeBanc> r;
    std::string texte = banc::LitFichier(chemin);
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find('\n', debut);
        std::string l =
            texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
        debut = fin == std::string::npos ? texte.size() : fin + 1;
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        // Only lines starting with a digit from 1 to 9 are entries.
        if (l.empty() || l[0] < '1' || l[0] > '9')
            continue;
        size_t v1 = l.find(','), v2 = l.find(',', v1 + 1);
        if (v1 == std::string::npos || v2 == std::string::npos)
            continue;
        std::string site = l.substr(v2 + 1), bases;
        int coupure = -1;
        for (char c : site)
            if (c == '^')
                coupure = int(bases.size());
            else
                bases += c;
        r.push_back({l.substr(v1 + 1, v2 - v1 - 1), l.substr(0, v1) + "," + site, bases,
                     coupure < 0 ? int(bases.size()) / 2 : coupure});
    }
    return r;
}

namespace {

// EMBOSS counts a cut as the number of the base it follows, from 1, and has no position 0: a
// cut before the site's first base is -1.
int PositionEmboss(int basesAvant)
{
    return basesAvant > 0 ? basesAvant : -1;
}

} // namespace

std::string FichierEmboss(const std::vector<EnzymeBanc>& enzymes)
{
    std::string t = "# enzymes du banc\n";
    for (auto& e : enzymes) {
        int n = int(e.site.size());
        // The second cut is on the other strand of a palindromic site, so it mirrors the first:
        // GAATTC cut after 1 gives 1 and 5. Equal positions, as 3 and 3 for GATATC, mean a blunt
        // end and set the flag.
        int c1 = PositionEmboss(e.coupure), c2 = PositionEmboss(n - e.coupure);
        char ligne[256];
        std::snprintf(ligne, sizeof ligne, "%s\t%s\t%d\t2\t%d\t%d\t%d\t0\t0\n", e.nom.c_str(),
                      e.site.c_str(), n, c1 == c2 ? 1 : 0, c1, c2);
        t += ligne;
    }
    return t;
}

} // namespace banc
