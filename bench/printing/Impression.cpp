// The print engine on a print file of the binder: 20 editor lines of 10 kb (about 88 pages),
// from LanceImpression to the run's end, over the memory file system and the manual clock.
// Counters: the longest slice (one timer tick) and the number of slices.
//
//   bench_printing [benchmark options]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "printing/ConstructeursImpr.h"
#include "printing/Impression.h"
#include "tests/BancContexte.h"

namespace {

void FichierDe20Lignes(benchmark::State& state)
{
    double plusLongue = 0, tranches = 0, pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BancContexte b;
        EnregistreImpression(b.ctx);
        b.partage.sPathSauve = "/sauve";
        b.fs.AddDirectory(b.partage.sPathTemp());
        b.partage.iVersFichier = 1;
        b.partage.SeqEditeur.clear();
        for (int i = 0; i < 20; ++i) {
            SequenceRec l;
            l.Titre = "seq" + std::to_string(i);
            l.Sequence = std::string(10000, "ACGT"[i % 4]);
            l.Type = TypeADN;
            b.partage.SeqEditeur.push_back(l);
        }
        b.partage.NbSeqEditeur = 19;
        ImprSeqToutes(b.partage, 1, 2147483647, GenreBases);
        b.ui.Expect(platform::vbOK, "Toutes les impressions");
        state.ResumeTiming();
        b.fenetres.LanceImpression(0);
        tranches = 0;
        while (b.partage.ImpressionEnCours) {
            auto t0 = std::chrono::steady_clock::now();
            b.services.clock.Advance(1);
            double ms = std::chrono::duration<double, std::milli>(
                            std::chrono::steady_clock::now() - t0)
                            .count();
            plusLongue = std::max(plusLongue, ms);
            ++tranches;
        }
        state.PauseTiming();
        auto r = b.fs.ReadFile(b.partage.sPathTemp() + "/TesPrt01.txt");
        pages = r.ok() ? double(std::count(r->begin(), r->end(), '\n')) / 65 : 0;
        state.ResumeTiming();
    }
    state.counters["tranche_max_ms"] = plusLongue;
    state.counters["tranches"] = tranches;
    state.counters["pages"] = pages;
}
BENCHMARK(FichierDe20Lignes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
