// The alignment launch, end to end: OK of the comparison options dialog up to the appended
// treatment shown (the window's AffForm returned), headless, on the seven globins of
// emboss-test (three-letter code) and on ten 2 kb DNA lines made from its mito.seq with seeded
// mutations; the library's own alignment is timed apart, so that the launch's share shows.
// clustalo runs in the same run on the same FASTA. Defilement.cpp: a one-column scroll.
//
//   bench_comparison [benchmark options]
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>

#include "bench/companion/Outils.h"
#include "companion/Conversions.h"
#include "comparison/Comparaison.h"
#include "comparison/OptionsCompare.h"
#include "platform/testing/SilentUi.h"
#include "tests/BancContexte.h"

namespace {

// A set of input sequences with the text that labels it in the results.
struct Jeu {
    std::string origine;
    banc::Enregistrements sequences; // one letter per residue
    bool peptides = false;
};

const Jeu& Globines()
{
    // Loaded on the first call and kept, so file reading stays out of later runs. When the file is
    // missing the list is empty, which Compare tests before using it.
    static Jeu j = [] {
        Jeu g;
        g.peptides = true;
        std::string dossier = banc::DossierEmbossTest();
        if (!dossier.empty())
            g.sequences = banc::LitFasta(dossier + "/data/globins.fasta");
        g.origine = g.sequences.empty() ? "globins.fasta absent" : "emboss-test globins.fasta";
        return g;
    }();
    return j;
}

// Ten copies of 2 kb of the fin whale's mitochondrion, each with 10 % substitutions and 1 %
// short insertions or deletions, from a fixed seed.
const Jeu& Mitochondries()
{
    static Jeu j = [] {
        Jeu m;
        std::string dossier = banc::DossierEmbossTest(), mito;
        if (!dossier.empty()) {
            auto e = banc::LitSequences(dossier + "/data/mito.seq");
            if (!e.empty())
                mito = e[0].second.substr(0, 2000);
        }
        // The fixed seed gives the same ten lines on every run. The fallback sequence draws from
        // this generator too, so the mutations after it differ from those applied to the real one.
        std::mt19937 rng(18);
        if (mito.size() < 2000) {
            mito.clear();
            for (int i = 0; i < 2000; ++i)
                mito += "ACGT"[rng() % 4];
            m.origine = "aleatoire (emboss-test absent)";
        } else {
            m.origine = "emboss-test mito.seq, 2 000 premieres bases";
        }
        for (int k = 0; k < 10; ++k) {
            std::string s;
            for (char c : mito) {
                // One draw in 0-999 picks the case: below 100 the base is redrawn among all four,
                // possibly the same; 100 to 104 drop it; 105 to 109 put one to three copies of a
                // random base before it; the rest copy it.
                unsigned r = rng() % 1000;
                if (r < 100)
                    s += "ACGT"[rng() % 4];
                else if (r < 105)
                    continue;
                else if (r < 110)
                    s += std::string(1 + rng() % 3, "ACGT"[rng() % 4]) + c;
                else
                    s += c;
            }
            m.sequences.push_back({"mito" + std::to_string(k + 1), s});
        }
        return m;
    }();
    return j;
}

// Holds the headless application that every run reuses. silencieux comes before b because b is
// built on it and must be destroyed first.
struct Banc {
    platform::testing::SilentUi silencieux;
    BancContexte b{silencieux};
    double aligneur = 0; // the library's Aligner alone, last run

    Banc() { EnregistreComparaison(b.ctx); }

    // Puts the set into the editor's shared state with every line selected, and clears the
    // previous alignment, since the same state serves run after run.
    void Editeur(const Jeu& jeu)
    {
        Partage& p = b.partage;
        p.SeqEditeur.clear();
        for (const auto& [nom, texte] : jeu.sequences) {
            SequenceRec l;
            l.Titre = nom;
            l.Type = jeu.peptides ? TypeProt : TypeADN;
            l.Selection = Vrai;
            if (jeu.peptides) {
                // Three-letter code needs three characters per residue, so the room is made before
                // the conversion fills it.
                l.Sequence.assign(3 * texte.size(), ' ');
                companion::OneToThree(texte, l.Sequence, true);
            } else {
                l.Sequence = texte;
            }
            p.SeqEditeur.push_back(l);
        }
        // This one is the index of the last line, so one less than the count, and -1 stands for
        // none; NbSelEditeur is a plain count.
        p.NbSeqEditeur = int32_t(p.SeqEditeur.size()) - 1;
        p.NbSelEditeur = int32_t(p.SeqEditeur.size());
        p.TypeSeqTraitees = jeu.peptides ? 0 : TypeADN;
        p.TypeComparaison = 1;
        p.SeqAligne.clear();
        p.BlocAligne.clear();
        p.NbSeqAligne = -1;
    }

    // Seconds from OK to the treatment shown.
    double Lance(const Jeu& jeu)
    {
        Editeur(jeu);
        auto* o = static_cast<OptionsCompare*>(b.fenetres.Charger("OptionsCompare"));
        // Replaces the dialog's alignment step with one that does the same call and notes its
        // duration in aligneur. It must be set before the click that starts the work.
        o->Aligner = [this](companion::Alignement& a) {
            auto t = std::chrono::steady_clock::now();
            int32_t l = a.Aligner();
            aligneur = std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
            return l;
        };
        // The clock starts after the editor is filled and the dialog loaded, and stops before
        // garbage collection, so the figure covers the click alone.
        auto t = std::chrono::steady_clock::now();
        o->Demarrer_Click();
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
        b.env.CollectGarbage();
        return s;
    }
};

// One instance, built on first use and shared by Compare and both benchmarks.
Banc& LeBanc()
{
    static Banc banc;
    return banc;
}

void Alignement(benchmark::State& state, const Jeu& jeu)
{
    Banc& banc = LeBanc();
    double aligneur = 0;
    for (auto _ : state) {
        // The returned seconds are not used here: the benchmark's own clock covers the whole call,
        // including the filling of the editor, the loading of the dialog and the collection.
        banc.Lance(jeu);
        aligneur += banc.aligneur;
        benchmark::DoNotOptimize(banc.b.partage.SeqAligne.data());
    }
    // kAvgIterations divides the sum by the number of iterations, which makes the counter the mean
    // alignment time of a run.
    state.counters["aligneur_s"] = benchmark::Counter(aligneur, benchmark::Counter::kAvgIterations);
    state.SetLabel(jeu.origine);
}

void BM_SeptGlobines(benchmark::State& state)
{
    Alignement(state, Globines());
}
BENCHMARK(BM_SeptGlobines)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DixADN2kb(benchmark::State& state)
{
    Alignement(state, Mitochondries());
}
BENCHMARK(BM_DixADN2kb)->Unit(benchmark::kMillisecond)->Iterations(3);

// Writes the one-letter sequences to a scratch folder that disappears on return. The time covers
// the whole process, file reading and writing included, and is returned even when ok is false.
double Clustalo(const Jeu& jeu, bool& ok)
{
    banc::Dossier d;
    banc::EcritFasta(d / "entree.fa", jeu.sequences);
    // One thread only, so the figure does not depend on the number of cores.
    auto x = banc::Lance(
        {"clustalo", "-i", d / "entree.fa", "-o", d / "sortie.fa", "--force", "--threads=1"});
    ok = x.ok;
    return x.secondes;
}

void Compare()
{
    std::printf("\nLancement de l'alignement, de OK a la fenetre affichee\n");
    for (const Jeu* jeu : {&Globines(), &Mitochondries()}) {
        if (jeu->sequences.empty()) {
            std::printf("  %s : saute\n", jeu->origine.c_str());
            continue;
        }
        Banc& banc = LeBanc();
        // This run must come before banc.aligneur is read, as it sets it. A total of 1.2 s with
        // 1.0 s in the aligner prints a launch share of 20 %, a share of the aligner's time and
        // not of the total.
        double nous = banc.Lance(*jeu);
        std::printf("  %-44s Tessiva %6.3f s (aligneur %6.3f s, lancement %5.1f %%)\n",
                    jeu->origine.c_str(), nous, banc.aligneur,
                    100 * (nous - banc.aligneur) / banc.aligneur);
        if (!banc::Disponible("clustalo")) {
            std::printf("  %-44s clustalo absent : comparaison sautee\n", "");
            continue;
        }
        bool ok = false;
        double eux = Clustalo(*jeu, ok);
        std::printf("  %-44s clustalo (processus compris) %6.3f s%s\n", "", eux,
                    ok ? "" : " echec");
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    // Takes the benchmark options out of argv. Compare then runs whatever filter was given, and
    // its runs have already built the shared instance and loaded both sets when the benchmarks
    // start.
    benchmark::Initialize(&argc, argv);
    Compare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
