// The dot plot's scoring and painting, beside EMBOSS dotmatcher on the same pairs, in the same
// run: emboss-test's mito.seq (16.4 kb) against a copy with 5 % substitutions and 1 % indels
// (seeded, below), window 9, the unit matrix, threshold 8, a zone of 1280 × 720; HBA_HUMAN
// against HBB_HUMAN with Dayhoff beside dotmatcher with EPAM250. Build in Release, run on one
// core:
//
//     cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTESSIVA_GUI=OFF
//     cmake --build build-bench -j4 --target bench_dotplot
//     taskset -c 0 build-bench/bench/dotplot/bench_dotplot
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/dotplot/Paire.h"
#include "core/Partage.h"
#include "dotplot/CLegende.h"
#include "dotplot/CPresentationSequences.h"
#include "dotplot/CSubMatVis.h"
#include "dotplot/ConteneurDotPlot.h"
#include "platform/testing/FixedTextMetrics.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/MemoryFileSystem.h"
#include "platform/testing/ScriptedUi.h"

// Times the scoring and painting of a dot plot held in memory, and sets it beside runs of the
// external dotmatcher program. Graphique fills the shared data and the matrix file, then builds a
// Forme, the container through which the matrix view, the strip and the legend are reached. The
// benchmarks drive that view directly: they score or change its position or scale, and the
// painting ones then call ShowIn and MarkPainted, in that order. The dotmatcher side writes its
// input files, starts the program and waits for it, so those timings include the files and the
// process start.
extern char** environ;

namespace {

using namespace paire;

// The form is its own container: the accessors return references to its members, which are valid
// only as long as the form lives. Members are built in the order of their declaration, so sub
// exists before strip, and strip before legende.
class Forme : public forms::Form, public ConteneurDotPlot {
public:
    Forme(forms::Environment& env, Partage& p, platform::FileSystem& fs)
        : forms::Form(env, "DotPlot"), sub(p, fs)
    {
        SetScaleMode(forms::vbPixels);
        SetAutoRedraw(true);
        check.Move(0, 0, 300, 300);
        check.Tag = "0";
        h.Move(0, 0, 1500, 240);
        v.Move(0, 0, 240, 1500);
    }
    forms::Form& Fenetre() override { return *this; }
    forms::CheckBox& CheckLoupe() override { return check; }
    forms::HScrollBar& HScroll1() override { return h; }
    forms::VScrollBar& VScroll1() override { return v; }
    double& Minwidth() override { return minW; }
    double& MinHeight() override { return minH; }
    CSubMatVis& SubMatvis() override { return sub; }
    CPrésentationSéquences& PrésentationSéquences() override { return strip; }
    CLégende& Légende() override { return legende; }

    forms::CheckBox check{*this, "CheckLoupe"};
    forms::HScrollBar h{*this, "HScroll1"};
    forms::VScrollBar v{*this, "VScroll1"};
    double minW = 0, minH = 0;
    CSubMatVis sub;
    CPrésentationSéquences strip{*this};
    CLégende legende{*this};
};

// A dot plot whose cell zone is about 1280 × 720 pixels.
struct Graphique {
    platform::testing::ScriptedUi ui;
    platform::testing::ManualClock clock;
    platform::testing::FixedTextMetrics metrics;
    platform::testing::MemoryFileSystem fs;
    forms::Environment env{clock, metrics, ui, fs};
    Partage partage;
    // Declared last so that it is destroyed first: the form was built on env, partage and fs,
    // which must outlive it.
    std::unique_ptr<Forme> f;

    // Sizes are in pixels of the cell zone, and the window is made larger to hold what surrounds
    // it. The default 1280 × 720 gives a width of (1280 + 130) × 15 + 120 = 21270 and a height of
    // (720 + 80) × 15 + 465 = 12465.
    Graphique(const std::string& x, const std::string& y, int16_t type, const std::string& matrice,
              int largeur = 1280, int hauteur = 720)
    {
        partage.sPathAppli = "/appli";
        partage.NomsMatrices = {"Unité", "Dayhoff"};
        partage.CodeTroisLettres = false;
        fs.AddFile("/appli/data.day", Lit(TESSIVA_DATA_DAY));
        // Each protein residue takes three characters, two spaces then its letter, so "VLS" is
        // stored as nine characters, "  V  L  S". Nucleotides stay at one character each.
        auto ligne = [&](const std::string& s) {
            SequenceRec r;
            r.Type = type;
            r.Titre = "s";
            if (type == TypeProt)
                for (char c : s)
                    r.Sequence += std::string("  ") + c;
            else
                r.Sequence = s;
            return r;
        };
        partage.SeqDotPlot1 = {ligne(x)};
        partage.SeqDotPlot2 = {ligne(y)};
        f = std::make_unique<Forme>(env, partage, fs);
        // Beside the cells: the names, the ruler, the strip's end, the legend, a scroll bar.
        f->Move(0, 0, (largeur + 130) * 15.0 + 120, (hauteur + 80) * 15.0 + 465);
        // The 9 and 8 given to the legend and to the matrix view are the values dotmatcher
        // receives as -windowsize and -threshold. Change them together, or the two sides no longer
        // do the same work.
        f->legende.Initialize(*f, matrice, 9, 8);
        f->sub.Initialize(*f, matrice, 9, 8);
        f->strip.Initialize(*f);
        f->sub.SetNbPas(4);
    }
};

// dotmatcher on two sequences written to FASTA files, with a matrix file (or EMBOSS's own).
void Dotmatcher(const std::string& a, const std::string& b, const std::string& matrice)
{
    // The process number gives every call of one run the same folder, so later calls overwrite the
    // files of earlier ones.
    std::string dossier = "/tmp/bench_dotplot_" + std::to_string(getpid());
    mkdir(dossier.c_str(), 0700);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the program starts.
    std::ofstream(dossier + "/a.fa") << ">a\n" << a << "\n";
    std::ofstream(dossier + "/b.fa") << ">b\n" << b << "\n";
    std::string mat = matrice;
    // An empty name asks for an identity matrix written here; any other is passed on as it stands.
    // With 1 for a match and 0 otherwise, a window of 9 scores 9 when all its pairs match and 8
    // with one mismatch.
    if (mat.empty()) {
        mat = dossier + "/identite.mat";
        std::ofstream m(mat);
        m << "# identity\n   A  C  G  T\n";
        for (int i = 0; i < 4; ++i) {
            m << "ACGT"[i];
            for (int j = 0; j < 4; ++j)
                m << "  " << (i == j ? 1 : 0);
            m << "\n";
        }
    }
    std::vector<std::string> args = {"dotmatcher",
                                     "-asequence",
                                     dossier + "/a.fa",
                                     "-bsequence",
                                     dossier + "/b.fa",
                                     "-windowsize",
                                     "9",
                                     "-threshold",
                                     "8",
                                     "-graph",
                                     "none",
                                     "-matrixfile",
                                     mat,
                                     "-auto"};
    // These pointers lead into the strings of args, which must not change or go away before the
    // spawn. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (auto& s : args)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output and errors of the child go to /dev/null, which keeps them out of the benchmark
    // report.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    // The program is looked up in PATH. Only a successful start sets pid, hence the test before
    // waitpid, which makes the call last as long as the child.
    if (posix_spawnp(&pid, "dotmatcher", &actions, nullptr, argv.data(), environ) == 0) {
        int etat;
        waitpid(pid, &etat, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
}

void BM_Tessiva_32767x32767(benchmark::State& state)
{
    // The fixed seed gives the same pair on every run. y continues the same draw, so it is not a
    // copy of x.
    std::mt19937 alea(1);
    std::string x(32767, 'A'), y(32767, 'A');
    for (char& c : x)
        c = "ACGT"[alea() % 4];
    for (char& c : y)
        c = "ACGT"[alea() % 4];
    Graphique g(x, y, TypeADN, "Unité");
    for (auto _ : state) {
        g.f->sub.CalculeSousMatrice(1, 1);
        g.f->sub.ShowIn(*g.f);
        g.f->MarkPainted(); // as the screen does once it has painted
    }
    // ru_maxrss is the peak of the whole process since its start, in KiB on Linux: 204800 is
    // reported as 200. This benchmark is registered first, so in a full run the later ones have
    // not yet raised it.
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    state.counters["pic_Mo"] = double(r.ru_maxrss) / 1024;
}
BENCHMARK(BM_Tessiva_32767x32767)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Tessiva_PremierRemplissageEtPeinture(benchmark::State& state)
{
    std::string x = Mito(), y = Mutant(x, 2026);
    // Built outside the loop, so reading the pair and setting up the window are not timed.
    Graphique g(x, y, TypeADN, "Unité");
    for (auto _ : state) {
        g.f->sub.CalculeSousMatrice(1, 1);
        g.f->sub.ShowIn(*g.f);
        g.f->MarkPainted(); // as the screen does once it has painted
    }
    state.counters["EchMax"] = g.f->sub.EchMax;
    // One factor is converted first, so the product is computed in floating point and cannot
    // overflow an integer.
    state.counters["cellules"] = double(g.f->sub.NbCol) * g.f->sub.NbLgn;
}
BENCHMARK(BM_Tessiva_PremierRemplissageEtPeinture)->Unit(benchmark::kMillisecond);

void BM_Dotmatcher_Mito(benchmark::State& state)
{
    std::string x = Mito(), y = Mutant(x, 2026);
    for (auto _ : state)
        Dotmatcher(x, y, "");
}
// The work happens in a child process, which this process's CPU time does not count, so wall-clock
// time is used.
BENCHMARK(BM_Dotmatcher_Mito)->Unit(benchmark::kMillisecond)->UseRealTime();

// With sixteen bases a side there is hardly anything to score: this is the fixed cost of files and
// process start contained in the other dotmatcher figures.
void BM_Dotmatcher_Demarrage(benchmark::State& state)
{
    for (auto _ : state)
        Dotmatcher("ACGTACGTAAAACCCC", "ACGTACGTAAAACCCG", "");
}
BENCHMARK(BM_Dotmatcher_Demarrage)->Unit(benchmark::kMillisecond)->UseRealTime();

// Whole-matrix scoring alone, at one position per cell over all of it (the grid sized to
// the pair), which is what dotmatcher computes.
void BM_Tessiva_MatriceEntiere(benchmark::State& state)
{
    std::string x = Mito(), y = Mutant(x, 2026);
    Graphique g(x, y, TypeADN, "Unité");
    for (auto _ : state)
        g.f->sub.CalculeSousMatrice(1, 1);
    state.counters["paires"] = double(x.size()) * double(y.size());
}
BENCHMARK(BM_Tessiva_MatriceEntiere)->Unit(benchmark::kMillisecond);

// A one-cell pan and its repaint, at each entry of the ladder.
void BM_Tessiva_DeplacementDUneCellule(benchmark::State& state)
{
    std::string x = Mito(), y = Mutant(x, 2026);
    Graphique g(x, y, TypeADN, "Unité");
    CSubMatVis& s = g.f->sub;
    // The argument is a rank in the ladder, not a scale. Ranks past the end are skipped before
    // they can index it.
    if (state.range(0) >= s.StandardEchMaxPtr) {
        state.SkipWithError("pas d'échelle de ce rang");
        return;
    }
    const int32_t echelle = s.StandardEch().at(size_t(state.range(0)));
    // Entries of 1 or more are set directly. The others go through scale 1 and then the magnifier:
    // 0 gives Loupe(3), -1 gives Loupe(5) and anything lower Loupe(8).
    if (echelle >= 1) {
        s.ModifieEchelle(echelle);
    } else {
        s.ModifieEchelle(1);
        s.Loupe(echelle == 0 ? 3 : echelle == -1 ? 5 : 8);
    }
    // Starts the pan 100 steps further on, so that it does not work at the initial position; with
    // Ech at 4 the target is iMin + 400.
    s.MoveHMatVis(s.iMin + 100 * s.Ech());
    bool avant = true;
    for (auto _ : state) {
        // Steps alternate in direction, so the view stays around the same place however many
        // iterations the library chooses.
        s.MoveHMatVis(s.iMin + (avant ? s.Ech() : -s.Ech()));
        s.ShowIn(*g.f);
        g.f->MarkPainted();
        avant = !avant;
    }
    state.counters["echelle"] = echelle;
}
BENCHMARK(BM_Tessiva_DeplacementDUneCellule)->DenseRange(0, 12)->Unit(benchmark::kMillisecond);

// A step down the ladder, then back up: never slower than the first fill.
void BM_Tessiva_PasDEchelle(benchmark::State& state)
{
    std::string x = Mito(), y = Mutant(x, 2026);
    Graphique g(x, y, TypeADN, "Unité");
    CSubMatVis& s = g.f->sub;
    const int32_t echelle = s.StandardEch().at(size_t(state.range(0)));
    for (auto _ : state) {
        s.ModifieEchelle(echelle);
        s.ShowIn(*g.f);
        g.f->MarkPainted();
    }
    // The argument is only a rank, so the scale it stands for is reported here.
    state.counters["echelle"] = echelle;
}
BENCHMARK(BM_Tessiva_PasDEchelle)->DenseRange(1, 7)->Unit(benchmark::kMillisecond);

void BM_Tessiva_HbaHbbDayhoff(benchmark::State& state)
{
    Graphique g(Sequence("globins.fasta", "HBA_HUMAN"), Sequence("globins.fasta", "HBB_HUMAN"),
                TypeProt, "Dayhoff", 640, 480);
    for (auto _ : state) {
        g.f->sub.CalculeSousMatrice(1, 1);
        g.f->sub.ShowIn(*g.f);
        g.f->MarkPainted(); // as the screen does once it has painted
    }
}
BENCHMARK(BM_Tessiva_HbaHbbDayhoff)->Unit(benchmark::kMicrosecond);

void BM_Dotmatcher_HbaHbbEPAM250(benchmark::State& state)
{
    // The sequences are read before the loop. EPAM250 is not empty, so no identity matrix is
    // written and dotmatcher receives the name itself.
    std::string a = Sequence("globins.fasta", "HBA_HUMAN"),
                b = Sequence("globins.fasta", "HBB_HUMAN");
    for (auto _ : state)
        Dotmatcher(a, b, "EPAM250");
}
BENCHMARK(BM_Dotmatcher_HbaHbbEPAM250)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
