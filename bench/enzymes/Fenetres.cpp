// The result windows at work on a 48.5 kb line, headless: one drag step on the restriction map
// (the first column placed, the ruler and both boxes drawn again), at 100 % and at 0 % (a site
// at every base), and one cell step in the enzymes' table (Right in text mode, the frame, the
// map and the legend of the cell drawn again). EMBOSS remap on the same sequence and enzyme
// beside them for scale. Figures, on a build without the sanitizers:
// build-valgrind/bench/enzymes/bench_enzymes --benchmark_filter='Carte|Cellule'

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench/companion/Outils.h"
#include "enzymes/ActionEnz.h"
#include "enzymes/GrafEnz.h"
#include "platform/forms/Keys.h"
#include "platform/testing/SilentUi.h"
#include "tests/BancContexte.h"

void ComparaisonFenetres();

namespace {

constexpr size_t LongueurLambda = 48502;

std::string g_origine;

const std::string& Ligne()
{
    static const std::string s = banc::DebutDeHum1(LongueurLambda, g_origine);
    return s;
}

struct BancCarte {
    platform::testing::SilentUi silencieux;
    BancContexte b{silencieux};
    GrafEnz* g = nullptr;

    explicit BancCarte(int32_t seuil)
    {
        SequenceRec l;
        l.Titre = "lambda";
        l.Sequence = Ligne();
        l.Type = TypeADN;
        SequenceRec e;
        e.Titre = "EcoRI";
        e.Sequence = "6,G^AATTC";
        e.Dec = seuil;
        b.partage.SeqCarte = {l};
        b.partage.NbSeqCarte = 0;
        b.partage.EnzCarte = {e};
        b.partage.NbEnzCarte = 0;
        EnregistreGrafEnz(b.ctx);
        g = static_cast<GrafEnz*>(b.fenetres.Montrer("GrafEnz"));
        g->ListeSeq.SetListIndex(0);
        g->ListeEnz.SetListIndex(0);
    }
    // One step of a drag across the map, from left to right and back.
    void Pas(int i)
    {
        const double w = g->EcranCarte.ScaleWidth();
        const double x = w * double((i * 37) % 200) / 200.0;
        g->EcranCarte_MouseMove(forms::vbLeftButton, 0, x, 100);
    }
};

void Glisse(benchmark::State& state, int32_t seuil)
{
    BancCarte banc(seuil);
    int i = 0;
    for (auto _ : state) {
        banc.Pas(++i);
        benchmark::DoNotOptimize(banc.g->EcranCarte.Drawing().Commandes.size());
    }
    state.counters["sites"] = banc.g->Nbre();
    state.SetLabel(g_origine);
}

void BM_CarteGlisse48kb(benchmark::State& state)
{
    Glisse(state, 100);
}
BENCHMARK(BM_CarteGlisse48kb)->Unit(benchmark::kMillisecond);

// Every position a site: the map carries about 48 000 ticks.
void BM_CarteGlisse48kbSeuil0(benchmark::State& state)
{
    Glisse(state, 0);
}
BENCHMARK(BM_CarteGlisse48kbSeuil0)->Unit(benchmark::kMillisecond);

// A treatment of 100 cells (EcoRI's key in each) over the line: a table of 1000 columns.
struct BancTableau {
    platform::testing::SilentUi silencieux;
    BancContexte b{silencieux};
    ActionEnz* a = nullptr;
    static constexpr int Cellules = 100;

    BancTableau()
    {
        Partage& p = b.partage;
        SequenceRec entete, comptes, cles, adn;
        entete.Type = TypeTexte;
        entete.Titre = "Enzymes (100%)";
        comptes.Type = TypeSitesEnz;
        comptes.Titre = "lambda";
        for (int k = 0; k < Cellules; ++k) {
            entete.Sequence += "     EcoRI";
            comptes.Sequence += "        21";
            cles.Sequence += "6,G^AATTC" + std::string(41, ' ');
        }
        cles.Dec = 100;
        adn.Sequence = Ligne();
        p.SeqActionEnz = {entete, comptes};
        p.BlocActionEnz = {0, 0};
        p.EnzActionEnz = {cles, adn};
        p.NbSeqActionEnz = 1;
        EnregistreActionEnz(b.ctx);
        a = static_cast<ActionEnz*>(b.fenetres.Montrer("ActionEnz"));
        a->Move(0, 0, 12000, 6000);
        a->AffForm();
        a->Ligne_MouseDown(1, forms::vbLeftButton, 0, 100, 10);
    }
    // Right to the last cell, then Home.
    void Pas()
    {
        int touche = a->ColAncre >= Cellules * 10 - 9 ? forms::vbKeyHome : forms::vbKeyRight;
        a->FocTxt_KeyDown(touche, 0);
    }
};

void BM_PasCellule48kb(benchmark::State& state)
{
    BancTableau banc;
    for (auto _ : state) {
        banc.Pas();
        benchmark::DoNotOptimize(banc.a->Ecran.Drawing().Commandes.size());
    }
    state.SetLabel(banc.a->Legende.Caption());
}
BENCHMARK(BM_PasCellule48kb)->Unit(benchmark::kMillisecond);

} // namespace

// One drag step against remap's whole run on the same line and enzyme.
void ComparaisonFenetres()
{
    BancCarte banc(100);
    constexpr int pas = 200;
    auto t = std::chrono::steady_clock::now();
    for (int i = 0; i < pas; ++i)
        banc.Pas(i);
    double nous = std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
    std::printf("Carte de restriction, %s, EcoRI (%d sites)\n", g_origine.c_str(),
                int(banc.g->Nbre()));
    std::printf("  un pas de glissement sur la carte : %.3f ms\n", nous * 1000 / pas);
    {
        BancTableau tableau;
        t = std::chrono::steady_clock::now();
        for (int i = 0; i < pas; ++i)
            tableau.Pas();
        double cellule =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
        std::printf("  un pas de cellule dans le tableau des sites : %.3f ms\n",
                    cellule * 1000 / pas);
    }
    if (!banc::Disponible("remap")) {
        std::printf("  remap absent : comparaison sautee\n\n");
        return;
    }
    // remap reads its enzymes from the EMBOSS data folder only: one made for this run.
    banc::Dossier d;
    banc::EcritFasta(d / "lambda.fa", {{"lambda", Ligne()}});
    std::filesystem::create_directories(d / "REBASE");
    banc::EcritFichier(d / "REBASE/embossre.enz",
                       banc::FichierEmboss({{"EcoRI", "6,G^AATTC", "GAATTC", 1}}));
    banc::EcritFichier(d / "REBASE/embossre.ref", "");
    banc::EcritFichier(d / "REBASE/embossre.sup", "");
    setenv("EMBOSS_DATA", (d / "").c_str(), 1);
    auto x = banc::Lance({"remap", "-sequence", d / "lambda.fa", "-enzymes", "EcoRI", "-sitelen",
                          "2", "-nocommercial", "-outfile", d / "carte.txt", "-auto"});
    unsetenv("EMBOSS_DATA");
    std::printf("  remap (carte entiere, processus compris) : %.3f s%s\n\n", x.secondes,
                x.ok ? "" : " echec");
}
