// A crosshair moved over a dot plot with the inverting pen, as the dot-plot window's keys move
// it: the cost of a move (draw, then paint what changed) must not grow with the plot. Compared
// with replaying the whole drawing at each paint, which is what a plain command list costs.
//
//     QT_QPA_PLATFORM=offscreen build/bench/dessin/bench_dessin
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

#include "bench/ApplicationQt.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"
#include "platform/qt/Dessin.h"
#include "platform/qt/Polices.h"
#include "platform/qt/Renderer.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/MemoryFileSystem.h"
#include "platform/testing/ScriptedUi.h"

namespace {

// A plot of n × n cells, one pixel each: a diagonal run per row and scattered dots.
struct Trace {
    platform::testing::ScriptedUi ui;
    platform::testing::ManualClock clock;
    platform::qt::QtTextMetrics metrics;
    platform::testing::MemoryFileSystem fs;
    forms::Environment env{clock, metrics, ui, fs};
    platform::qt::Renderer renderer{env};
    forms::Form form{env, "Plot"};
    forms::PictureBox boite{form, "Boite"};
    int n;

    explicit Trace(int cellules) : n(cellules)
    {
        bench::Application();
        form.Move(0, 0, (n + 20) * 15.0 + env.FrameWidth, (n + 20) * 15.0 + env.FrameHeight);
        boite.BorderStyle = 0;
        boite.SetBackColor(platform::vbWhite);
        boite.Move(0, 0, n * 15.0, n * 15.0);
        boite.SetScaleMode(forms::vbPixels);
        form.Show();
        boite.Cls();
        unsigned graine = 1;
        for (int y = 0; y < n; ++y) {
            boite.Line(std::max(0, y - 3), y, std::min(n, y + 4), y, platform::vbBlack);
            for (int k = 0; k < 4; ++k) {
                graine = graine * 1103515245u + 12345u;
                boite.PSet(int(graine >> 8) % n, y, platform::vbBlue);
            }
        }
        Peint();
        boite.DrawMode = platform::vbInvert;
    }
    void Croix(int x, int y)
    {
        boite.Line(x - 10, y, x + 11, y, platform::vbBlack);
        boite.Line(x, y - 10, x, y + 11, platform::vbBlack);
    }
    void Peint() { QCoreApplication::processEvents(); }
};

// One move: erase the crosshair, draw it one cell further, let the screen paint.
void BM_DeplacementSurTrame(benchmark::State& state)
{
    Trace t(int(state.range(0)));
    int x = 20, y = t.n / 2;
    t.Croix(x, y);
    t.Peint();
    for (auto _ : state) {
        t.Croix(x, y);
        x = x + 1 >= t.n - 20 ? 20 : x + 1;
        t.Croix(x, y);
        t.Peint();
    }
    state.counters["commandes"] = double(t.boite.Drawing().Commandes.size());
}

// The same move when every paint replays the whole list (no raster kept).
void BM_DeplacementRejoueTout(benchmark::State& state)
{
    Trace t(int(state.range(0)));
    QImage image(t.n, t.n, QImage::Format_RGB32);
    int x = 20, y = t.n / 2;
    t.Croix(x, y);
    for (auto _ : state) {
        t.Croix(x, y);
        x = x + 1 >= t.n - 20 ? 20 : x + 1;
        t.Croix(x, y);
        image.fill(Qt::white);
        QPainter p(&image);
        platform::qt::RejoueDessin(p, t.boite.Drawing(), 1.0 / 15);
        t.boite.MarkPainted();
    }
    state.counters["commandes"] = double(t.boite.Drawing().Commandes.size());
}

BENCHMARK(BM_DeplacementSurTrame)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeplacementRejoueTout)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
