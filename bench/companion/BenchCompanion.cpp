// Benchmarks of the companion library, side by side with the programs a user would otherwise
// pick (EMBOSS transeq/getorf/restrict, Clustal Omega, Kalign, MAFFT, MUSCLE) on the same
// inputs: the sequences of Debian's emboss-test package and generated families whose true
// alignment is known. Programs or data that are missing are skipped with a message. Every
// aligner, this library's included, runs as its own process on one thread, so that its time and
// peak memory are measured alike.
//
//   bench_companion [--rsites=FILE] [--sans-comparaison] [--sans-alignement] [--familles=N]
//                   [--premiere-famille=K] [--sans-pairs] [--familles-seules]
//                   [--mitochondries-seules] [benchmark options]
// The enzymes are those of data/rsites.txt unless --rsites names another list.
// --mitochondries-seules aligns the four whole mitochondria beside Kalign and checks the
// linear-space path against the whole trace on a slice, nothing else.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <random>

#include "Familles.h"
#include "Outils.h"
#include "companion/AlignementMultiple.h"
#include "companion/Companion.h"

namespace {

using Horloge = std::chrono::steady_clock;

// Steady clock, so a change of the system time during a run of several minutes cannot bend a
// measure.
double Secondes(Horloge::time_point depuis)
{
    return std::chrono::duration<double>(Horloge::now() - depuis).count();
}

// This process's processor time, which a loaded machine stretches less than the clock's.
double TempsCpu()
{
    // The standard library counts from an arbitrary origin, so callers subtract two readings. On
    // Linux the time of launched programs is not included, which is why theirs is taken from what
    // banc::Lance returns.
    return double(std::clock()) / CLOCKS_PER_SEC;
}

// ---------------------------------------------------------------- inputs

using banc::EnzymeBanc;
using banc::FichierEmboss;
using banc::LitRsites;

// The sizes of the supplied list (610 enzymes of 4 to 15 bases), with made-up sites.
std::vector<EnzymeBanc> EnzymesSynthetiques()
{
    // Site length to number of enzymes; the counts add up to 610 (77 + 100 + 322 + 34 + 27 + 9 +
    // 15 + 19 + 4 + 2 + 1).
    const std::map<int, int> tailles{{4, 77},  {5, 100}, {6, 322}, {7, 34}, {8, 27}, {9, 9},
                                     {10, 15}, {11, 19}, {12, 4},  {13, 2}, {15, 1}};
    // Fixed seed, and a generator whose output the standard defines: each run builds the same
    // list, so timings can be compared. Adding or reordering a draw below changes the sites that
    // follow.
    std::mt19937_64 rng(42);
    std::vector<EnzymeBanc> r;
    for (auto [taille, nombre] : tailles)
        for (int k = 0; k < nombre; ++k) {
            // The zeroed array ends the site with a null by itself, the longest having 15 bases.
            // The longest key, two digits, a comma, 15 bases and the caret, takes 19 characters of
            // the 40.
            char site[32] = {}, cle[40], nom[16];
            for (int i = 0; i < taille; ++i) {
                // One draw settles the kind of letter. In sites longer than 8, the positions other
                // than the first three and last three are N when x is under 40: for 10 bases,
                // indexes 3 to 6. Elsewhere x under 8 gives a two-base ambiguity letter, and the
                // rest is a plain base.
                uint64_t x = rng() % 100;
                site[i] = taille > 8 && i > 2 && i < taille - 3 && x < 40 ? 'N'
                          : x < 8                                         ? "RYSWKM"[rng() % 6]
                                                                          : "ACGT"[rng() % 4];
            }
            // From 0 to taille inclusive, so the cut may fall before the first base or after the
            // last one.
            int coupure = int(rng() % uint64_t(taille + 1));
            // The site is split at the cut: GAATTC with coupure 1 gives "6,G^AATTC", the key form
            // that companion::Enzyme takes in this program.
            std::snprintf(cle, sizeof cle, "%d,%.*s^%s", taille, coupure, site, site + coupure);
            std::snprintf(nom, sizeof nom, "E%zu", r.size());
            r.push_back({nom, cle, site, coupure});
        }
    return r;
}

// Set by main from --rsites before anything loads the enzymes; empty means the list found from the
// source tree.
std::string g_rsites;
// Shared by the comparison and the benchmarks. ChargeEnzymes must have run before ToutesEnzymes,
// which would otherwise loop over nothing and return 0.
std::vector<EnzymeBanc> g_enzymes;
// Changes the wording of the report, not the computation.
bool g_enzymesReelles = false;

// Loads once: later calls find the list filled and return, so the comparison and the benchmark
// work on the same enzymes.
void ChargeEnzymes()
{
    if (!g_enzymes.empty())
        return;
    // The list the program ships, found from this file's place in the source tree.
    std::string chemin = g_rsites;
    if (chemin.empty()) {
        // The directory of this source is two levels under the root, hence the two steps up to
        // reach data. The path is the one given to the compiler, so a relative one resolves from
        // the current directory.
        std::string source = __FILE__;
        chemin = source.substr(0, source.rfind('/')) + "/../../data/rsites.txt";
    }
    if (!chemin.empty())
        g_enzymes = LitRsites(chemin);
    // An empty result counts as no list, including for a file named by --rsites: the run goes on
    // with the synthetic enzymes and the report says so.
    g_enzymesReelles = !g_enzymes.empty();
    if (!g_enzymesReelles)
        g_enzymes = EnzymesSynthetiques();
}

// The same length and seed give the same bases, so separate processes and runs can rebuild an
// input instead of passing it around.
std::string Aleatoire(size_t n, uint64_t graine)
{
    std::mt19937_64 rng(graine);
    std::string s(n, 'A');
    for (auto& c : s)
        c = "ACGT"[rng() % 4];
    return s;
}

// 16 kb: the fin whale's mitochondrial genome of emboss-test, else random.
std::string Sequence16kb(std::string& origine)
{
    std::string dossier = banc::DossierEmbossTest();
    if (!dossier.empty()) {
        auto e = banc::LitSequences(dossier + "/data/mito.seq");
        // The first record is taken if it exceeds 10000 bases; a missing, empty or short one falls
        // through to the random sequence. origine is set on both paths, for the reports and
        // labels.
        if (!e.empty() && e[0].second.size() > 10000) {
            origine = "emboss-test mito.seq (" + e[0].first.substr(0, 30) + ")";
            return e[0].second;
        }
    }
    origine = "aleatoire (emboss-test absent)";
    return Aleatoire(16500, 16);
}

// 1 Mb: the human EMBL entries of emboss-test put end to end, else random.
std::string SequenceMegabase(std::string& origine)
{
    return banc::DebutDeHum1(1000000, origine);
}

// ---------------------------------------------------------------- the library's paths

// The bottom strand read 5' to 3': the bases reversed in one copy, then complemented in place.
std::string BrinInverse(const std::string& adn)
{
    // Complement changes its argument, so it works on the reversed copy and the caller's strand
    // stays as it was.
    std::string inverse(adn.rbegin(), adn.rend());
    companion::Complement(inverse);
    return inverse;
}

// The codons of the open frames of one frame, marked then walked.
int64_t CodonsOuverts(const std::string& brin, int cadre)
{
    // Marking is done in place, hence the copy. The walk starts with -1 and goes on with 0,
    // parcours carrying the position from call to call; a negative return ends it, and codons is
    // added only after a non-negative one.
    int64_t total = 0;
    std::string marques = brin;
    companion::RechOrf(marques, cadre);
    companion::ParcoursPhases parcours;
    int32_t codons;
    for (int32_t p = companion::CompteOrf(marques, -1, codons, parcours); p >= 0;
         p = companion::CompteOrf(marques, 0, codons, parcours))
        total += codons;
    return total;
}

// The whole work of a sequence for the benchmark: for each strand and frame, a translation, a
// search by RechTrad and a walk of the open frames. The sum has no biological meaning; it gives
// the caller a value that depends on the work.
int32_t SixPhases(const std::string& adn)
{
    int32_t total = 0;
    std::string inverse = BrinInverse(adn);
    // The cast gives both pointers the same type, which the braced list needs to be deduced;
    // nothing is modified through it.
    for (const std::string* brin : {&adn, const_cast<const std::string*>(&inverse)}) {
        std::string arn = *brin;
        companion::Transcrire(arn);
        for (int cadre = 0; cadre < 3; ++cadre) {
            // The frame is made by dropping 0, 1 or 2 leading bases, as Traduire takes no frame
            // number. RechTrad and CodonsOuverts do take one, so they get the whole strand.
            std::string traduit = arn.substr(size_t(cadre));
            total += companion::Traduire(traduit, true);
            // A new copy for each frame, because RechTrad writes into its argument and
            // CodonsOuverts below still needs arn unmarked.
            std::string phases = arn;
            companion::RechTrad(phases, true, cadre);
            total += int32_t(CodonsOuverts(arn, cadre));
        }
    }
    return total;
}

// The marks are reset before each enzyme, so that one enzyme never starts from another's marks.
// The caller owns the buffer, and its capacity is reused from one enzyme to the next instead of
// being allocated hundreds of times.
int64_t ToutesEnzymes(const std::string& seq, std::string& marques)
{
    int64_t sites = 0;
    for (auto& e : g_enzymes) {
        marques.assign(seq.size(), '.');
        sites += companion::Enzyme(seq, marques, e.cle, 100);
    }
    return sites;
}

// Result of one alignment, whoever made it. Empty lignes means failure, which is what Cumul tests.
// memoireMo stays 0 when the alignment ran inside this process.
struct Aligne {
    std::vector<std::string> lignes;
    double secondes = 0, memoireMo = 0;
    int32_t longueur = 0;
};

// Runs the library in this process through its call sequence: set up, give the sequences, align,
// then fetch the rows. The kind is coded 0 for proteins and 1 for DNA.
Aligne AligneNous(const std::vector<std::string>& seqs, bool proteine, bool rapide)
{
    Aligne r;
    auto t = Horloge::now();
    companion::Alignement a;
    a.InitAlign("/tmp/", int32_t(seqs.size()), proteine ? 0 : 1, rapide ? 1 : 0);
    // The library numbers the sequences from 1, the vector from 0; the same shift applies when the
    // rows are read back, which keeps them in input order.
    for (size_t i = 0; i < seqs.size(); ++i)
        a.DonneeAlign(int32_t(i + 1), seqs[i]);
    // A length of 0 or less is a failure: the loop below is then skipped and lignes stays empty.
    r.longueur = a.Aligner();
    for (int32_t o = 1; r.longueur > 0 && o <= int32_t(seqs.size()); ++o) {
        // ResultAlign fills a buffer supplied by the caller, so it is sized to the alignment
        // length beforehand.
        std::string tampon(size_t(r.longueur), '.');
        a.ResultAlign(r.longueur, o, tampon);
        r.lignes.push_back(tampon);
    }
    // The time covers giving the sequences and reading the rows back, not just the alignment
    // itself.
    r.secondes = Secondes(t);
    return r;
}

// ---------------------------------------------------------------- the other programs

struct Programme {
    // For the peers this is also the executable searched for by banc::Disponible and the key of
    // their totals, so it must match the command name.
    const char* nom;
    // A plain function pointer: the lambdas cannot capture, so what they need beyond the three
    // arguments must be global, as g_programme is.
    std::vector<std::string> (*argv)(const std::string& entree, const std::string& sortie,
                                     bool proteine);
    // True when the program has no output option in its command; AligneAvec then redirects its
    // standard output to the file it will read.
    bool parSortieStandard;
};

// Each command is held to one thread. Clustal Omega and Kalign are told the kind of sequence;
// MAFFT and MUSCLE are not, and their lambdas leave that parameter unnamed.
const Programme kAligneurs[] = {
    {"clustalo",
     [](const std::string& e, const std::string& s, bool p) {
         return std::vector<std::string>{"clustalo",
                                         "-i",
                                         e,
                                         "-o",
                                         s,
                                         "--outfmt=fa",
                                         "--force",
                                         "--threads=1",
                                         std::string("--seqtype=") + (p ? "Protein" : "DNA")};
     },
     false},
    {"kalign",
     [](const std::string& e, const std::string& s, bool p) {
         return std::vector<std::string>{
             "kalign", "-i", e, "-o", s, "--type", p ? "protein" : "dna", "-n", "1"};
     },
     false},
    {"mafft",
     [](const std::string& e, const std::string&, bool) {
         return std::vector<std::string>{"mafft", "--auto", "--thread", "1", "--quiet", e};
     },
     true},
    {"muscle",
     [](const std::string& e, const std::string& s, bool) {
         return std::vector<std::string>{"muscle", "-align", e, "-output", s, "-threads", "1"};
     },
     false},
};

// The path this program was started with, used to launch it again as a child. main sets it before
// any comparison runs.
std::string g_programme;

// This program run as an aligner, so that it is timed and measured as the others are.
int AligneEnFils(const std::string& entree, const std::string& sortie, bool proteine, bool rapide)
{
    // The child's side of --aligner: it reads the FASTA that AligneAvec wrote, aligns, and writes
    // the rows where AligneAvec will look for them.
    std::vector<std::string> noms, seqs;
    for (auto& [nom, texte] : banc::LitFasta(entree)) {
        noms.push_back(nom);
        seqs.push_back(texte);
    }
    auto a = AligneNous(seqs, proteine, rapide);
    // Becomes the exit status of the child, and no output file is written.
    if (a.longueur <= 0)
        return 1;
    banc::Enregistrements e;
    // Names and rows can be paired by index because AligneNous returns its rows in input order.
    for (size_t i = 0; i < noms.size(); ++i)
        e.push_back({noms[i], a.lignes[i]});
    banc::EcritFasta(sortie, e);
    return 0;
}

Aligne AligneEnProcessus(const banc::Famille& f, bool proteine, bool rapide);

// Rows in the family's order, or empty when the program failed.
Aligne AligneAvec(const Programme& p, const banc::Famille& f, bool proteine)
{
    // The exchange with an aligner goes through two files in this directory, so the library and
    // its peers pay the same cost of reading and writing.
    banc::Dossier d;
    banc::Enregistrements e;
    for (size_t i = 0; i < f.sequences.size(); ++i)
        e.push_back({f.noms[i], f.sequences[i]});
    banc::EcritFasta(d / "entree.fa", e);
    // An empty second argument means that the program writes sortie.fa itself, its path being in
    // the command.
    auto x = banc::Lance(p.argv(d / "entree.fa", d / "sortie.fa", proteine),
                         p.parSortieStandard ? d / "sortie.fa" : "");
    Aligne r;
    // Time and memory are filled in before the test of success, so a failed run still carries
    // them, with no rows.
    r.secondes = x.secondes;
    r.memoireMo = x.memoireMo;
    if (!x.ok)
        return r;
    // An aligner may write its rows in an order of its own, whereas the scoring compares row i
    // with sequence i of the family. Rows are therefore found again by name, which requires
    // distinct names.
    std::map<std::string, std::string> parNom;
    for (auto& [nom, texte] : banc::LitFasta(d / "sortie.fa"))
        parNom[nom] = texte;
    for (auto& nom : f.noms) {
        // One missing row voids the whole result: it comes back empty and is counted as a failure
        // rather than scored in part.
        if (!parNom.count(nom))
            return {};
        r.lignes.push_back(parNom[nom]);
    }
    r.longueur = int32_t(r.lignes[0].size());
    return r;
}

// ---------------------------------------------------------------- four mitochondria

// The fin whale's mitochondrion and three seeded copies (10 % substitutions, 1 % short
// insertions and deletions), or four random 16.4 kb sequences without emboss-test.
std::vector<std::string> QuatreMitochondries(std::string& origine)
{
    std::string mito = Sequence16kb(origine);
    std::vector<std::string> r{mito};
    // The fixed seed matters beyond repeatability: the parent and its --mitochondries child each
    // build the sequences, and must get the same ones.
    std::mt19937_64 rng(2024);
    for (int k = 0; k < 3; ++k) {
        std::string s;
        for (char c : mito) {
            // One draw in 1000 per base: 0 to 4 drops it, 5 to 9 inserts bases before it, and
            // anything under 110 that was not dropped redraws it. A redraw picks among the four
            // bases and can give back the same letter.
            uint64_t x = rng() % 1000;
            if (x < 5)
                continue;
            // The limit is drawn again at each pass, so the insertion has 1 to 4 bases but leans
            // to the short side: 4 bases come up with chance 3/4 x 1/2 x 1/4, or 3 in 32. Drawing
            // the length once would change every sequence that follows.
            if (x < 10)
                for (int i = 0; i < 1 + int(rng() % 4); ++i)
                    s += "ACGT"[rng() % 4];
            s += x < 110 ? "ACGT"[rng() % 4] : c;
        }
        r.push_back(s);
    }
    return r;
}

// Run in a child of this program, so that its time and peak memory are its own.
int AligneMitochondries()
{
    // The inputs are rebuilt here instead of being passed in a file, so the child's figures
    // include building them.
    std::string origine;
    auto seqs = QuatreMitochondries(origine);
    auto a = AligneNous(seqs, false, false);
    // The parent captures this line and prints it after "L"; its newline is the one that ends the
    // parent's report line.
    std::printf("%d\n", a.longueur);
    return a.longueur > 0 ? 0 : 1;
}

// Two separate checks: the cost of whole genomes, measured in child processes, then the agreement
// of the two trace methods, computed in this process.
void CompareMitochondries()
{
    std::string origine;
    auto seqs = QuatreMitochondries(origine);
    std::printf("\nQuatre mitochondries entieres (%s et trois copies mutees), %zu a %zu bases\n",
                origine.c_str(),
                std::min_element(seqs.begin(), seqs.end(),
                                 [](auto& a, auto& b) { return a.size() < b.size(); })
                    ->size(),
                std::max_element(seqs.begin(), seqs.end(), [](auto& a, auto& b) {
                    return a.size() < b.size();
                })->size());
    banc::Dossier d;
    auto x = banc::Lance({g_programme, "--mitochondries"}, d / "l.txt");
    // The format has no newline of its own, as the captured text brings it.
    std::printf("    %-18s %8.3f s   %6.0f Mo%s   L %s", "companion", x.secondes, x.memoireMo,
                x.ok ? "" : "   (echec)", banc::LitFichier(d / "l.txt").c_str());
    if (banc::Disponible("kalign")) {
        banc::Enregistrements e;
        for (size_t i = 0; i < seqs.size(); ++i)
            e.push_back({"m" + std::to_string(i), seqs[i]});
        banc::EcritFasta(d / "m.fa", e);
        // Kalign's alignment is not read back: this comparison is about time and memory.
        auto k =
            banc::Lance({"kalign", "-i", d / "m.fa", "-o", d / "k.fa", "--type", "dna", "-n", "1"});
        std::printf("    %-18s %8.3f s   %6.0f Mo%s\n", "kalign", k.secondes, k.memoireMo,
                    k.ok ? "" : "   (echec)");
    }
    // The linear-space path against the whole trace, on the first 3000 bases of each.
    std::vector<std::string> tranches;
    for (auto& s : seqs)
        tranches.push_back(s.substr(0, 3000));
    // The option is the number of cells up to which the whole trace is kept. Two slices of 3000
    // bases make 9 million cells, far below 1e12, so the first run keeps it; 0 forces the
    // linear-space path in the second.
    companion::multiple::Options complet, lineaire;
    complet.cellulesTraceComplete = 1e12;
    lineaire.cellulesTraceComplete = 0;
    auto a = companion::multiple::Aligne(tranches, complet);
    auto b = companion::multiple::Aligne(tranches, lineaire);
    // Both the identity line and the rows must match. A difference is printed but does not change
    // the exit status.
    std::printf("    tranche de 3000 bases : ligne des identites %s de la trace complete\n",
                a.identites == b.identites && a.lignes == b.lignes ? "identique a celle"
                                                                   : "DIFFERENTE");
}

Aligne AligneEnProcessus(const banc::Famille& f, bool proteine, bool rapide)
{
    // The library is described like a peer, so AligneAvec runs and measures it in the same way.
    // The fast mode needs an entry of its own because argv has no parameter for it: it adds a
    // fifth argument, "1", which main reads.
    static const Programme nous{
        "companion",
        [](const std::string& e, const std::string& s, bool p) {
            return std::vector<std::string>{g_programme, "--aligner", e, s, p ? "1" : "0"};
        },
        false};
    static const Programme nousRapide{"companion rapide",
                                      [](const std::string& e, const std::string& s, bool p) {
                                          return std::vector<std::string>{
                                              g_programme, "--aligner", e, s, p ? "1" : "0", "1"};
                                      },
                                      false};
    return AligneAvec(rapide ? nousRapide : nous, f, proteine);
}

// ---------------------------------------------------------------- comparisons

struct Cumul {
    // Sums over the successful families, except memoire, which is a maximum. Affiche divides by n,
    // so failures are left out of the averages and merely flagged.
    double sp = 0, tc = 0, secondes = 0, memoire = 0;
    int n = 0, echecs = 0;
    void Ajoute(const banc::Famille& f, const Aligne& a)
    {
        // Returns before any sum is touched; otherwise a failure would lower the scores and the
        // mean time.
        if (a.lignes.empty()) {
            ++echecs;
            return;
        }
        sp += banc::SommeDesPaires(f, a.lignes);
        tc += banc::ColonnesExactes(f, a.lignes);
        secondes += a.secondes;
        memoire = std::max(memoire, a.memoireMo);
        ++n;
    }
    void Ajoute(const Cumul& c)
    {
        // Sums are merged, not averages, so a group's mean weighs each family equally whatever set
        // it came from.
        sp += c.sp;
        tc += c.tc;
        secondes += c.secondes;
        memoire = std::max(memoire, c.memoire);
        n += c.n;
        echecs += c.echecs;
    }
    void Affiche(const char* nom) const
    {
        // Avoids a division by zero when no family succeeded.
        if (!n)
            std::printf("    %-18s echec\n", nom);
        else
            std::printf("    %-18s SP %.4f   TC %.4f   %8.3f s   %5.0f Mo%s\n", nom, sp / n, tc / n,
                        secondes / n, memoire, echecs ? "   (echecs)" : "");
    }
};

// Peers left out (sans pairs) for quick looks at the library alone; premiere shifts the seeds
// to other families.
bool g_sansPairs = false;
// Added to the family index in the seed: with 6 families per set, a value of 6 runs families 6 to
// 11, none of which a run from 0 has used.
int g_premiereFamille = 0;

// Builds the list of settings, then for each one generates the families, runs every available
// aligner on each and prints the averages. Totals are merged by kind as it goes, for the summary
// at the end.
void CompareAlignements(int familles)
{
    struct Jeu {
        const char* genre;
        banc::ParametresFamille p;
    };
    std::vector<Jeu> jeux;
    // Levels from easy to hard: about 78, 65, 58 and 52 % identity for the DNA; for the
    // proteins classroom sizes, then the divergent families (16 to 50 sequences of 300 to 800
    // residues at 16 to 33 % identity), evolved by BLOSUM62 and, for comparison, uniformly.
    for (double div : {0.04, 0.07, 0.10, 0.13}) {
        banc::ParametresFamille p;
        p.proteine = false;
        p.sequences = 16;
        p.longueur = 1500;
        p.divergence = div;
        p.indels = 0.08;
        p.longueurIndel = 4;
        jeux.push_back({"ADN", p});
    }
    for (double div : {0.1, 0.2}) {
        banc::ParametresFamille p;
        p.proteine = true;
        p.sequences = 50;
        p.longueur = 400;
        p.divergence = div;
        p.indels = 0.06;
        p.longueurIndel = 3;
        jeux.push_back({"proteines, classe", p});
    }
    struct Taille {
        int sequences, longueur;
        double divergence;
    };
    // Four sizes under two models of evolution make 8 sets; with the 4 DNA and 2 classroom ones,
    // 14. At 6 families each, the library alone is launched 168 times, normal and fast.
    for (bool matrice : {true, false})
        // Deeper trees for more sequences: the divergences keep them at 16 to 33 % identity.
        for (Taille t : {Taille{16, 500, 0.3}, Taille{32, 300, 0.2}, Taille{50, 800, 0.2},
                         Taille{24, 600, 0.25}}) {
            banc::ParametresFamille p;
            p.proteine = true;
            p.sequences = t.sequences;
            p.longueur = t.longueur;
            p.divergence = t.divergence;
            p.indels = 0.06;
            p.longueurIndel = 3;
            p.matrice = matrice;
            jeux.push_back(
                {matrice ? "proteines divergentes, BLOSUM62" : "proteines divergentes, uniforme",
                 p});
        }
    std::printf("\nAlignement multiple : familles generees (verite connue), moyenne sur %d "
                "familles par ligne ; SP somme des paires, TC colonnes exactes, temps et memoire "
                "de chaque processus, un fil\n",
                familles);
    // Gives the order of the printed lines, since the maps below would sort the names. Peers ruled
    // out by --sans-pairs are not listed, so they are not reported as absent either.
    std::vector<std::string> outils{"companion", "companion rapide"};
    for (auto& prog : kAligneurs)
        if (!g_sansPairs)
            outils.push_back(prog.nom);
    std::map<std::string, std::map<std::string, Cumul>> parGenre;
    // The kinds in order of first appearance, which parGenre, sorted by key, does not keep.
    std::vector<std::string> genres;
    for (auto& jeu : jeux) {
        std::map<std::string, Cumul> cumuls;
        double identite = 0, longueur = 0;
        for (int k = 0; k < familles; ++k) {
            banc::ParametresFamille p = jeu.p;
            // Each setting gets its own series: for the first DNA set, family 0 has seed 5000 + 0
            // + 40 + 112 + 1500 = 6652 and family 1 has 6683. matrice is not part of it, so the
            // BLOSUM62 and uniform sets of one size share their seeds.
            p.graine = 5000 + uint64_t(k + g_premiereFamille) * 31 + uint64_t(p.divergence * 1000) +
                       uint64_t(p.sequences) * 7 + uint64_t(p.longueur);
            banc::Famille f = banc::Genere(p);
            identite += banc::IdentiteMoyenne(f);
            // Adds the mean length of this family, so dividing by the number of families later
            // gives the overall mean.
            for (auto& s : f.sequences)
                longueur += double(s.size()) / double(f.sequences.size());
            cumuls["companion"].Ajoute(f, AligneEnProcessus(f, p.proteine, false));
            cumuls["companion rapide"].Ajoute(f, AligneEnProcessus(f, p.proteine, true));
            for (auto& prog : kAligneurs)
                if (!g_sansPairs && banc::Disponible(prog.nom))
                    cumuls[prog.nom].Ajoute(f, AligneAvec(prog, f, p.proteine));
        }
        std::printf("  %s, %d sequences, divergence %.2f : identite moyenne %.0f %%, longueur "
                    "moyenne %.0f\n",
                    jeu.genre, jeu.p.sequences, jeu.p.divergence, 100 * identite / familles,
                    longueur / familles);
        // Must come before the merge below, which creates the entry: tested afterwards, the kind
        // would never be listed.
        if (!parGenre.count(jeu.genre))
            genres.push_back(jeu.genre);
        for (auto& o : outils) {
            // A peer that is not installed never got an entry in cumuls; one that failed has an
            // entry, and Affiche reports it.
            if (!cumuls.count(o)) {
                std::printf("    %-18s absent : comparaison sautee\n", o.c_str());
                continue;
            }
            cumuls[o].Affiche(o.c_str());
            parGenre[jeu.genre][o].Ajoute(cumuls[o]);
        }
    }
    std::printf("\n  Moyennes par genre\n");
    for (auto& g : genres) {
        std::printf("  %s\n", g.c_str());
        for (auto& o : outils)
            if (parGenre[g].count(o))
                parGenre[g][o].Affiche(o.c_str());
    }
}

// These sequences have no reference alignment, so lengths and times are shown without SP or TC
// scores.
void CompareAlignementsReels()
{
    std::string dossier = banc::DossierEmbossTest();
    if (dossier.empty()) {
        std::printf("\nemboss-test absent : alignements de sequences reelles sautes\n");
        return;
    }
    std::printf("\nAlignement multiple : sequences d'emboss-test (temps)\n");
    for (const char* fichier : {"globins.fasta", "tropomyosin.fasta"}) {
        auto e = banc::LitSequences(dossier + "/data/" + fichier);
        if (e.size() < 2)
            continue;
        // Just the names and sequences are filled in, which is all AligneAvec reads. The short
        // names s0, s1 and so on are distinct and free of characters that an aligner might cut or
        // rewrite, so the rows can be matched afterwards.
        banc::Famille f;
        for (auto& [nom, texte] : e) {
            f.noms.push_back(std::string("s").append(std::to_string(f.noms.size())));
            f.sequences.push_back(texte);
        }
        std::printf("  %s (%zu sequences)\n", fichier, e.size());
        // The library runs inside this process here: its time has no process start or file
        // exchange in it, unlike that of the peers below.
        auto a = AligneNous(f.sequences, true, false);
        std::printf("    %-18s L %5d   %8.3f s\n", "companion", a.longueur, a.secondes);
        auto b = AligneNous(f.sequences, true, true);
        std::printf("    %-18s L %5d   %8.3f s\n", "companion rapide", b.longueur, b.secondes);
        for (auto& prog : kAligneurs) {
            if (!banc::Disponible(prog.nom)) {
                std::printf("    %-18s absent\n", prog.nom);
                continue;
            }
            // A peer that fails shows up with a length of 0.
            auto x = AligneAvec(prog, f, true);
            std::printf("    %-18s L %5d   %8.3f s\n", prog.nom, x.longueur, x.secondes);
        }
    }
}

// The six frames of both strands translated, as transeq -frame 6 does: the DNA as it is (the
// code reads T as U), each frame copied into one buffer that is translated in place. bibliotheque
// gets the processor time of the library's own calls, the rest being the reversal and the copies.
int64_t SixTraductions(const std::string& adn, double& bibliotheque)
{
    int64_t total = 0;
    // The reversal is done before the first reading of the processor time, so it stays out of
    // bibliotheque.
    std::string inverse(adn.rbegin(), adn.rend()), traduit;
    double t = TempsCpu();
    companion::Complement(inverse);
    // Assigned, not added: whatever the caller left in bibliotheque is discarded, and the loop
    // adds to it from here.
    bibliotheque = TempsCpu() - t;
    for (const std::string* brin : {&adn, const_cast<const std::string*>(&inverse)})
        for (int cadre = 0; cadre < 3; ++cadre) {
            // Refills the same buffer from the frame's first base. Traduire overwrites it, so it
            // must be copied again for each frame, outside the timed calls.
            traduit.assign(*brin, size_t(cadre));
            t = TempsCpu();
            total += companion::Traduire(traduit, false);
            bibliotheque += TempsCpu() - t;
        }
    return total;
}

// The open frames of the six frames marked and walked, as getorf -find 1 does.
int64_t SixPhasesOuvertes(const std::string& adn)
{
    // Frames are passed by number on the whole strand; CodonsOuverts makes its own copy to mark,
    // so both strands stay reusable.
    int64_t total = 0;
    std::string inverse = BrinInverse(adn);
    for (const std::string* brin : {&adn, const_cast<const std::string*>(&inverse)})
        for (int cadre = 0; cadre < 3; ++cadre)
            total += CodonsOuverts(*brin, cadre);
    return total;
}

void CompareTraduction()
{
    const size_t n = 10000000;
    std::string adn = Aleatoire(n, 10);
    std::printf("\nSix phases de traduction et phases ouvertes, %zu bases aleatoires\n", n);
    // Started once the 10 million bases exist, so their generation is not measured.
    auto t = Horloge::now();
    double cpu = TempsCpu(), bibliotheque = 0;
    int64_t total = SixTraductions(adn, bibliotheque);
    std::printf("    %-18s %8.3f s   processeur %.3f s, dont %.3f s dans la bibliotheque "
                "(six phases traduites)\n",
                "companion", Secondes(t), TempsCpu() - cpu, bibliotheque);
    t = Horloge::now();
    cpu = TempsCpu();
    total += SixPhasesOuvertes(adn);
    std::printf(
        "    %-18s %8.3f s   processeur %.3f s (phases ouvertes des six cadres, marquees et "
        "parcourues)\n",
        "companion", Secondes(t), TempsCpu() - cpu);
    // Makes the totals count as used; without it the compiler could drop work whose result nobody
    // reads.
    benchmark::DoNotOptimize(total);
    banc::Dossier d;
    banc::EcritFasta(d / "adn.fa", {{"adn", adn}});
    // nom is the label printed, while argv[0] is the executable looked for and launched.
    struct Outil {
        const char* nom;
        std::vector<std::string> argv;
    } outils[] = {
        {"transeq -frame 6",
         {"transeq", "-sequence", d / "adn.fa", "-outseq", d / "p.fa", "-frame", "6", "-auto"}},
        {"getorf -find 1",
         {"getorf", "-sequence", d / "adn.fa", "-outseq", d / "o.fa", "-find", "1", "-minsize", "3",
          "-auto"}},
    };
    for (auto& o : outils) {
        if (!banc::Disponible(o.argv[0])) {
            std::printf("    %-18s absent : comparaison sautee\n", o.nom);
            continue;
        }
        auto x = banc::Lance(o.argv);
        std::printf("    %-18s %8.3f s   processeur %.3f s (processus compris)%s\n", o.nom,
                    x.secondes, x.processeur, x.ok ? "" : " echec");
    }
}

void CompareEnzymes()
{
    ChargeEnzymes();
    std::string origine;
    std::string seq = SequenceMegabase(origine);
    std::printf("\nToutes les enzymes (%zu, %s) sur %zu bases : %s\n", g_enzymes.size(),
                g_enzymesReelles ? "liste fournie" : "liste synthetique de memes tailles",
                seq.size(), origine.c_str());
    std::string marques;
    // A peak never goes down, and earlier comparisons may already have raised it. The value before
    // is printed beside the value after, so the reader can tell what this step added.
    double avant = banc::MemoireMaximale();
    auto t = Horloge::now();
    double cpu = TempsCpu();
    int64_t sites = ToutesEnzymes(seq, marques);
    double s = Secondes(t);
    std::printf("    %-18s %8.3f s   processeur %.3f s   %lld coupures   memoire maximale %.0f Mo "
                "(avant %.0f Mo)\n",
                "companion", s, TempsCpu() - cpu, (long long)sites, banc::MemoireMaximale(), avant);
    t = Horloge::now();
    cpu = TempsCpu();
    // The loop is repeated here because ToutesEnzymes is fixed at 100; everything but the
    // percentage is the same.
    int64_t sites80 = 0;
    for (auto& e : g_enzymes) {
        marques.assign(seq.size(), '.');
        sites80 += companion::Enzyme(seq, marques, e.cle, 80);
    }
    std::printf("    %-18s %8.3f s   processeur %.3f s   %lld coupures\n", "companion a 80 %",
                Secondes(t), TempsCpu() - cpu, (long long)sites80);
    if (!banc::Disponible("restrict")) {
        std::printf("    %-18s absent : comparaison sautee\n", "restrict");
        return;
    }
    banc::Dossier d;
    // The same enzymes are rewritten in the format restrict reads, so both programs work from one
    // list, real or synthetic.
    banc::EcritFichier(d / "enzymes.dat", FichierEmboss(g_enzymes));
    // Every enzyme of the list counts, isoschizomers included (-limit N), as in the library.
    // The counts part on ambiguous bases of the sequence: a site's N takes a sequence's N here
    // and not in restrict (GANTC over GANTC), and restrict takes a sequence's IUPAC letter for
    // a base it may stand for (D for the G of AGCT), which the library never does.
    auto restrict = [&](const std::string& sequence, banc::Execution& x) {
        // Called for two sequences in turn, each call overwriting the input and the report of the
        // one before.
        banc::EcritFasta(d / "adn.fa", {{"adn", sequence}});
        x = banc::Lance({"restrict", "-sequence", d / "adn.fa", "-enzymes", "all", "-sitelen", "2",
                         "-nocommercial", "-limit", "N", "-datafile", d / "enzymes.dat", "-outfile",
                         d / "sites.txt", "-auto"});
        std::string sortie = banc::LitFichier(d / "sites.txt");
        // The marker is 12 characters long, hence the offset to the number after it. A failed run
        // or a report without the marker gives -1, which cannot be mistaken for a count of zero.
        size_t p = sortie.find("# HitCount: ");
        return x.ok && p != std::string::npos ? std::atoll(sortie.c_str() + p + 12) : -1;
    };
    banc::Execution x;
    long long trouves = restrict(seq, x);
    std::printf(
        "    %-18s %8.3f s   processeur %.3f s   %lld coupures   memoire maximale %.0f Mo\n",
        "restrict", x.secondes, x.processeur, trouves, x.memoireMo);
    // Reuses origine, whose earlier value has been printed by now. This second count checks
    // agreement on a shorter sequence and is not timed.
    std::string mito = Sequence16kb(origine);
    std::string marquesMito;
    long long nous = ToutesEnzymes(mito, marquesMito);
    trouves = restrict(mito, x);
    std::printf("  Meme liste sur %zu bases, %s : companion %lld coupures, restrict %lld\n",
                mito.size(), origine.c_str(), nous, trouves);
}

// ---------------------------------------------------------------- Google Benchmark

void BM_SixPhases16kb(benchmark::State& state)
{
    // Input is prepared before the loop over state, which is the part timed.
    std::string origine;
    std::string adn = Sequence16kb(origine);
    for (auto _ : state)
        benchmark::DoNotOptimize(SixPhases(adn));
    state.SetLabel(origine);
}
BENCHMARK(BM_SixPhases16kb)->Unit(benchmark::kMillisecond);

void BM_ToutesEnzymes1Mb(benchmark::State& state)
{
    // Runs when the benchmark does, after main has read the options, so --rsites applies here too.
    ChargeEnzymes();
    std::string origine;
    std::string seq = SequenceMegabase(origine), marques;
    for (auto _ : state)
        benchmark::DoNotOptimize(ToutesEnzymes(seq, marques));
    state.SetLabel(std::to_string(g_enzymes.size()) + " enzymes");
}
// One iteration scans the megabase for the whole list, so the count is fixed at 3 instead of being
// left to the library's search for a stable time.
BENCHMARK(BM_ToutesEnzymes1Mb)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Enzyme1Mb(benchmark::State& state)
{
    std::string origine;
    std::string seq = SequenceMegabase(origine), marques;
    for (auto _ : state) {
        // The reset is inside the timed loop because the marks must be fresh for each call; its
        // cost is part of the figure.
        marques.assign(seq.size(), '.');
        benchmark::DoNotOptimize(
            companion::Enzyme(seq, marques, "6,G^AATTC", int32_t(state.range(0))));
    }
}
// The argument is the percentage handed to Enzyme, for a site of 6 bases cut after its first one.
BENCHMARK(BM_Enzyme1Mb)->Arg(100)->Arg(80)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_Aligne(benchmark::State& state)
{
    // The first argument chooses proteins or DNA, the second the fast mode. The second does not
    // enter p, so both modes align a family made from the same parameters.
    banc::ParametresFamille p;
    p.proteine = state.range(0) != 0;
    p.sequences = 16;
    p.longueur = p.proteine ? 500 : 1500;
    p.divergence = p.proteine ? 0.2 : 0.07;
    p.indels = 0.08;
    banc::Famille f = banc::Genere(p);
    for (auto _ : state)
        benchmark::DoNotOptimize(AligneNous(f.sequences, p.proteine, state.range(1) != 0));
    state.SetLabel(std::string(p.proteine ? "16 proteines x 500" : "16 ADN x 1500") +
                   (state.range(1) ? ", rapide" : ""));
}
BENCHMARK(BM_Aligne)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(
    benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bool comparer = true, alignements = true, famillesSeules = false, mitochondriesSeules = false;
    // Set ahead of everything else, as the comparisons launch this program again by this path.
    g_programme = argv[0];
    // A run takes minutes: each line as soon as it is written.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The two child modes are handled before the options: they must do their one alignment and
    // exit, without starting comparisons or benchmarks of their own.
    if (argc > 1 && std::strcmp(argv[1], "--mitochondries") == 0)
        return AligneMitochondries();
    // Arguments are the input file, the output file and "1" for proteins, then optionally "1" for
    // the fast mode, hence the two tests on argc.
    if (argc > 4 && std::strcmp(argv[1], "--aligner") == 0)
        return AligneEnFils(argv[2], argv[3], std::strcmp(argv[4], "1") == 0,
                            argc > 5 && std::strcmp(argv[5], "1") == 0);
    int familles = 6;
    // Collects what this program does not recognise, for Google Benchmark, which expects the
    // program name in first place.
    std::vector<char*> reste{argv[0]};
    for (int i = 1; i < argc; ++i) {
        // Prefixes are compared with their equals sign, so --familles=3 and --familles-seules stay
        // apart. The number of families is raised to at least 1, since the averages divide by it,
        // and text that is not a number also ends up as 1.
        if (std::strncmp(argv[i], "--rsites=", 9) == 0)
            g_rsites = argv[i] + 9;
        else if (std::strcmp(argv[i], "--sans-comparaison") == 0)
            comparer = false;
        else if (std::strcmp(argv[i], "--sans-alignement") == 0)
            alignements = false;
        else if (std::strncmp(argv[i], "--familles=", 11) == 0)
            familles = std::max(1, std::atoi(argv[i] + 11));
        else if (std::strncmp(argv[i], "--premiere-famille=", 19) == 0)
            g_premiereFamille = std::max(0, std::atoi(argv[i] + 19));
        else if (std::strcmp(argv[i], "--sans-pairs") == 0)
            g_sansPairs = true;
        else if (std::strcmp(argv[i], "--familles-seules") == 0)
            famillesSeules = true;
        else if (std::strcmp(argv[i], "--mitochondries-seules") == 0)
            mitochondriesSeules = true;
        else
            reste.push_back(argv[i]);
    }
    // Comes first, so it wins if both "seules" options are given. Either one skips the benchmarks
    // and overrides --sans-comparaison.
    if (famillesSeules) {
        CompareAlignements(familles);
        return 0;
    }
    if (mitochondriesSeules) {
        CompareMitochondries();
        return 0;
    }
    if (comparer) {
        CompareTraduction();
        CompareEnzymes();
        // Without alignments, the translation and enzyme comparisons still run, and so do the
        // benchmarks below.
        if (alignements) {
            CompareMitochondries();
            CompareAlignementsReels();
            CompareAlignements(familles);
        }
        std::printf("\n");
    }
    // Initialize takes the options it knows out of the array and lowers the count through the
    // pointer, hence a variable of its own.
    int n = int(reste.size());
    benchmark::Initialize(&n, reste.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
