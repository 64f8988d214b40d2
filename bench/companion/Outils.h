#pragma once
// Running the programs a user would otherwise pick, reading and writing their files. The
// programs are found on PATH and started with an argument vector, never through a shell.
#include <string>
#include <utility>
#include <vector>

namespace banc {

bool Disponible(const std::string& programme);

struct Execution {
    bool ok = false;
    double secondes = 0;
    double processeur = 0; // the child's processor time, user and system
    double memoireMo = 0;  // the child's peak resident memory
};
// stdout goes to sortie when it is not empty, else nowhere; stderr nowhere.
Execution Lance(const std::vector<std::string>& argv, const std::string& sortie = "");

using Enregistrements = std::vector<std::pair<std::string, std::string>>; // name, text
Enregistrements LitFasta(const std::string& chemin);
void EcritFasta(const std::string& chemin, const Enregistrements& e);
std::string LitFichier(const std::string& chemin);
void EcritFichier(const std::string& chemin, const std::string& texte);

// A scratch folder removed with its files when the object goes.
class Dossier {
public:
    Dossier();
    ~Dossier();
    std::string operator/(const std::string& nom) const { return chemin_ + "/" + nom; }

private:
    std::string chemin_;
};

// Sequences from the files of Debian's emboss-test package (FASTA, the plain EMBOSS format
// and EMBL entries), or empty when the package is not installed.
std::string DossierEmbossTest();
Enregistrements LitSequences(const std::string& chemin);
// The first longueur bases of emboss-test's embl/hum1.dat, else as many random bases (seed 1);
// origine says which.
std::string DebutDeHum1(size_t longueur, std::string& origine);

// The enzymes of an rsites.txt (lines "length,name,site", "^" before the top strand's cut;
// without "^" the cut is in the middle), and the same list in EMBOSS's own enzyme file format,
// so that restrict reads what the program reads.
struct EnzymeBanc {
    std::string nom, cle, site;
    int coupure;
};
std::vector<EnzymeBanc> LitRsites(const std::string& chemin);
std::string FichierEmboss(const std::vector<EnzymeBanc>& enzymes);

// Peak resident memory of this process, in megabytes.
double MemoireMaximale();

} // namespace banc
