// The print engine to a PDF file through the Qt printer (offscreen): the same job as
// bench_printing, 20 editor lines of 10 kb, from LanceImpression to the run's end. Counters:
// the longest slice (one timer tick), the number of slices and the PDF's size.
//
//   bench_printing_pdf [benchmark options]
// In the sanitizer build, with ASAN_OPTIONS=detect_leaks=0: fontconfig keeps what it caches.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <unistd.h>

#include "bench/ApplicationQt.h"
#include "printing/ConstructeursImpr.h"
#include "tests/qt/impression/BancPdf.h"

namespace {

void PdfDe20Lignes(benchmark::State& state)
{
    bench::Application();
    const std::filesystem::path pdf = std::filesystem::temp_directory_path() /
                                      ("bench-impression-" + std::to_string(::getpid()) + ".pdf");
    double plusLongue = 0, tranches = 0, octets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BancPdf banc;
        BancContexte& b = banc.b;
        MoteurImpression& moteur = banc.moteur;
        Partage& p = b.partage;
        p.iVersFichier = 0;
        for (int i = 0; i < 20; ++i) {
            SequenceRec l;
            l.Titre = "seq" + std::to_string(i);
            l.Sequence = std::string(10000, "ACGT"[i % 4]);
            l.Type = TypeADN;
            p.SeqEditeur.push_back(l);
        }
        p.NbSeqEditeur = 19;
        ImprSeqToutes(p, 1, 2147483647, GenreBases);
        moteur.Reglages().ToFile = true;
        moteur.Reglages().FileName = pdf.string();
        b.ui.Expect(platform::vbOK, "Toutes les impressions");
        state.ResumeTiming();
        moteur.Lance(0);
        tranches = 0;
        while (p.ImpressionEnCours) {
            auto t0 = std::chrono::steady_clock::now();
            b.services.clock.Advance(1);
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count();
            plusLongue = std::max(plusLongue, ms);
            ++tranches;
        }
        state.PauseTiming();
        std::error_code e;
        octets = double(std::filesystem::file_size(pdf, e));
        if (e || octets == 0)
            state.SkipWithError("aucun PDF écrit");
        std::filesystem::remove(pdf, e);
        state.ResumeTiming();
    }
    state.counters["tranche_max_ms"] = plusLongue;
    state.counters["tranches"] = tranches;
    state.counters["octets"] = octets;
}
BENCHMARK(PdfDe20Lignes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
