// A 10 MB one-line text imported as a sequence: read, its type asked in the sequence-type
// dialog, then shown in the editor. In the program's path (every window shown by the Qt
// renderer on the offscreen platform, the editor painted) and compared with the same import
// with no screen at all, the least any program reading that file does.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "bench/ApplicationQt.h"
#include "editor/Editeur.h"
#include "files/Ouverture.h"
#include "platform/qt/Renderer.h"
#include "tests/BancContexte.h"

namespace {

constexpr size_t kTaille = 10'000'000;

const std::string& Texte()
{
    static const std::string texte = [] {
        std::mt19937 alea(1);
        const char bases[] = "ACGT";
        std::string t(kTaille, 'A');
        for (char& c : t)
            c = bases[alea() % 4];
        return t;
    }();
    return texte;
}

struct Banc : BancContexte {
    std::unique_ptr<platform::qt::Renderer> renderer;
    std::unique_ptr<forms::Form> principale;

    explicit Banc(bool ecran)
    {
        if (ecran)
            renderer = std::make_unique<platform::qt::Renderer>(env);
        // The scripted Ui plays the user's part in the modal dialog, not the renderer's loop.
        env.SetEventLoop(&services.ui);
        principale = std::make_unique<forms::Form>(env, "Tessiva", forms::FormKind::MdiParent);
        principale->Move(0, 0, 1280 * 15, 800 * 15);
        principale->Show();
        EnregistreEditeur(ctx); // with its dialogs, the sequence-type one among them
        services.fs.AddFile("/sauve/grand.seq", Texte());
    }

    void Importe()
    {
        services.ui.ExpectTitled(platform::vbYes, "Ouvrir", "ne reconnaît pas le fichier");
        services.ui.ExpectModal("SeqAid");
        std::string fichier = "grand.seq";
        OuvrirFichier(ctx, "/sauve", fichier);
        AffNouveauxBlocs(ctx);
        if (renderer)
            QCoreApplication::processEvents(); // the editor is painted
    }

    void Ferme()
    {
        if (forms::Form* e = fenetres.Charge("Editeur"))
            e->Unload();
        partage.SeqEditeur.assign(1, SequenceRec{});
        partage.NbSeqEditeur = -1;
        if (renderer)
            QCoreApplication::processEvents();
    }
};

void Importe(benchmark::State& state, bool ecran)
{
    if (ecran)
        bench::Application();
    Banc banc(ecran);
    for (auto _ : state) {
        banc.Importe();
        state.PauseTiming();
        if (banc.partage.NbSeqEditeur != 0 || banc.partage.SeqEditeur[0].Sequence.size() != kTaille)
            state.SkipWithError("the line was not imported");
        banc.Ferme();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kTaille));
}

void BM_ImportDansLeProgramme(benchmark::State& state)
{
    Importe(state, true);
}
void BM_ImportSansEcran(benchmark::State& state)
{
    Importe(state, false);
}

BENCHMARK(BM_ImportDansLeProgramme)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportSansEcran)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
