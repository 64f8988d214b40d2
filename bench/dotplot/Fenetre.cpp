// The dot-plot window through its own handlers, headless: emboss-test's mito.seq (16.4 kb)
// against its mutated copy, the defaults (Unité, window 9, threshold 8, 4 steps), a plot zone
// of about 1280 × 720 pixels. Targets: the set-up up to its first paint within 0.25 s; a pan by
// an arrow, the compass or a scroll-bar arrow within 50 ms with legend, strip and rulers; a
// step of the scale slider never slower than the first paint. Build in Release, run on one core:
//
//     cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTESSIVA_GUI=OFF
//     cmake --build build-bench -j4 --target bench_dotplot_fenetre
//     taskset -c 0 build-bench/bench/dotplot/bench_dotplot_fenetre
#include <benchmark/benchmark.h>

#include "bench/dotplot/Paire.h"
#include "core/Genres.h"
#include "dotplot/DotPlot.h"
#include "platform/forms/Keys.h"
#include "platform/testing/SilentUi.h"
#include "tests/BancContexte.h"

namespace {

SequenceRec Ligne(const std::string& titre, const std::string& s)
{
    SequenceRec r;
    r.Titre = titre;
    r.Sequence = s;
    r.Type = TypeADN;
    return r;
}

struct Banc {
    platform::testing::SilentUi silencieux;
    BancContexte b{silencieux};
    DotPlot* d = nullptr;

    Banc()
    {
        b.partage.sPathAppli = "/prog";
        b.partage.NomsMatrices = {"Unité", "Dayhoff"};
        b.fs.AddFile("/prog/data.day", paire::Lit(TESSIVA_DATA_DAY));
        const std::string x = paire::Mito();
        b.partage.SeqNouveauDotPlot = {Ligne("mito", x), Ligne("mutant", paire::Mutant(x, 2026))};
    }
    // A new window the size of a large screen's child, up to its first paint.
    void Ouvre()
    {
        int16_t echec = 0;
        LoadNewDotPlot(b.ctx, echec);
        d = dynamic_cast<DotPlot*>(TableSlots(b.partage, TagFenetre::DotPlot).Fenetre(0));
        if (!d)
            return;
        d->Move(0, 0, 1460 * 15.0, 880 * 15.0);
        d->LoadFile("Unité", 9, 8, "NUC");
        d->MarkPainted(); // as the screen does once it has painted
    }
    void Ferme()
    {
        if (d)
            d->Unload();
        d = nullptr;
    }
};

void BM_Fenetre_OuvertureJusquALaPremierePeinture(benchmark::State& state)
{
    Banc banc;
    for (auto _ : state) {
        banc.Ouvre();
        state.PauseTiming();
        if (!banc.d) {
            state.SkipWithError("la fenêtre ne s'est pas ouverte");
            return;
        }
        state.counters["EchMax"] = banc.d->SubMatvis().EchMax;
        banc.Ferme();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Fenetre_OuvertureJusquALaPremierePeinture)->Unit(benchmark::kMillisecond);

// One cell to the right, then back, by: 0 Ctrl + arrow, 1 the compass (view mode), 2 the
// horizontal scroll bar's arrow; at the scale of the argument (the whole plot fits at the
// coarsest one, where nothing pans), some way into the pair.
void BM_Fenetre_DeplacementDUneCellule(benchmark::State& state)
{
    Banc banc;
    banc.Ouvre();
    if (!banc.d) {
        state.SkipWithError("la fenêtre ne s'est pas ouverte");
        return;
    }
    DotPlot& d = *banc.d;
    d.Slider1.SetValue(int(state.range(1)));
    d.HScroll1Ctl.SetValue(d.HScroll1Ctl.Value() + 100 * d.HScroll1Ctl.SmallChange());
    if (d.HScroll1Ctl.Value() == d.HScroll1Ctl.Min()) {
        state.SkipWithError("rien à faire défiler à cette échelle");
        return;
    }
    d.EtatRosace.SetValue(1);
    bool avant = true;
    for (auto _ : state) {
        const int sens = avant ? 1 : -1;
        switch (state.range(0)) {
        case 0: {
            int k = avant ? forms::vbKeyRight : forms::vbKeyLeft;
            d.Form_KeyDown(k, forms::vbCtrlMask);
            break;
        }
        case 1:
            d.Rosace_Click(avant ? 5 : 3);
            break;
        default:
            d.HScroll1Ctl.SetValue(d.HScroll1Ctl.Value() + sens * d.HScroll1Ctl.SmallChange());
            break;
        }
        d.MarkPainted();
        avant = !avant;
    }
    state.counters["Ech"] = d.SubMatvis().Ech();
}
BENCHMARK(BM_Fenetre_DeplacementDUneCellule)
    ->ArgsProduct({{0, 1, 2}, {10, 1, -2}})
    ->Unit(benchmark::kMillisecond);

// The slider one step finer, then back to the coarsest scale.
void BM_Fenetre_PasDuCurseurDEchelle(benchmark::State& state)
{
    Banc banc;
    banc.Ouvre();
    if (!banc.d) {
        state.SkipWithError("la fenêtre ne s'est pas ouverte");
        return;
    }
    DotPlot& d = *banc.d;
    const int grossiere = d.Slider1.Max();
    const auto& echelles = d.SubMatvis().StandardEch();
    const int fine = echelles.size() > 1 ? echelles[1] : grossiere;
    bool finir = true;
    for (auto _ : state) {
        d.Slider1.SetValue(finir ? fine : grossiere);
        d.MarkPainted();
        finir = !finir;
    }
    state.counters["de"] = grossiere;
    state.counters["a"] = fine;
}
BENCHMARK(BM_Fenetre_PasDuCurseurDEchelle)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
