// A 20 MB text of short lines opened in a text window: read, each line ended by CR LF, the
// window filled. Compared with reading the same bytes and splitting them into lines, the least
// any viewer of that file does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tests/BancContexte.h"
#include "viewers/Visionneuses.h"

namespace {

const std::string& Fichier()
{
    static const std::string texte = [] {
        const std::string ligne(64, 'A');
        std::string t;
        t.reserve((size_t(20) << 20) + 128);
        while (t.size() < (size_t(20) << 20))
            t += ligne + "\n";
        return t;
    }();
    return texte;
}

void OuvrirTexte(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto banc = std::make_unique<BancContexte>();
        EnregistreVisionneuses(banc->ctx);
        banc->fs.AddFile("/d/grand.txt", Fichier());
        std::string nom = "grand.txt";
        state.ResumeTiming();
        banc->fenetres.OuvrirTexte("/d", nom);
        benchmark::DoNotOptimize(nom);
        state.PauseTiming();
        banc.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Fichier().size()));
}
BENCHMARK(OuvrirTexte)->Unit(benchmark::kMillisecond);

void LireEtDecouper(benchmark::State& state)
{
    for (auto _ : state) {
        std::string copie = Fichier();
        std::vector<std::string_view> lignes;
        size_t debut = 0;
        for (size_t fin; (fin = copie.find('\n', debut)) != std::string::npos; debut = fin + 1)
            lignes.emplace_back(copie.data() + debut, fin - debut);
        benchmark::DoNotOptimize(lignes.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Fichier().size()));
}
BENCHMARK(LireEtDecouper)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
