// A keystroke in a sequence window of 40 rows over lines of 50 kb: its handling, with the row
// captions, the ruler and the cursor geometry it updates. Compared with cutting the 40 visible
// slices out of the lines, the least any viewer of these lines does when it scrolls.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/forms/Controls.h"
#include "seqwin/FenetreSeq.h"
#include "tests/BancContexte.h"

namespace {

constexpr int kRangs = 40;
constexpr int kColonnes = 120;
constexpr size_t kLongueur = 50000;

class Fenetre : public FenetreSeq {
public:
    explicit Fenetre(Contexte& ctx) : FenetreSeq(ctx, "Editeur", TableauEditeur(ctx.partage))
    {
        Tag = "Editeur";
    }
};

struct Banc : BancContexte {
    forms::Form principale{env, "Tessiva", forms::FormKind::MdiParent};
    Fenetre* f = nullptr;

    explicit Banc(int lignes)
    {
        partage.CouleurSelection = {0x80000005, 0x8000000F};
        partage.CouleurModifie = {0xFF0000, 0x80000008};
        const char bases[] = "ACGT";
        for (int i = 0; i < lignes; ++i) {
            SequenceRec l;
            l.Type = TypeADN;
            l.Titre = "Ligne " + std::to_string(i);
            l.Sequence.resize(kLongueur);
            for (size_t k = 0; k < kLongueur; ++k)
                l.Sequence[k] = bases[(k * 7 + size_t(i)) % 4];
            partage.SeqEditeur.push_back(std::move(l));
        }
        partage.NbSeqEditeur = lignes - 1;
        principale.Show();
        fenetres.Enregistre("Editeur", [this] { return std::make_unique<Fenetre>(ctx); });
        f = fenetres.Objet<Fenetre>("Editeur");
        f->Move(0, 0, 3230 + 120.0 * kColonnes + 60, 1235 + 285.0 * kRangs + 100);
        fenetres.Montrer("Editeur");
        f->Ligne(0).UserMouseDown(forms::vbLeftButton, 0, 0, 0);
    }

    void Touche(int code) { env.FocusedControl()->UserKeyDown(code, 0); }
};

void DansLaVue(benchmark::State& state)
{
    Banc b(kRangs);
    for (auto _ : state) {
        b.Touche(forms::vbKeyRight);
        b.Touche(forms::vbKeyLeft);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(DansLaVue)->Unit(benchmark::kMicrosecond);

// At the right edge every Right scrolls one column: every row's caption and the ruler.
void DefileADroite(benchmark::State& state)
{
    Banc b(kRangs);
    b.Touche(forms::vbKeyEnd);
    b.Touche(forms::vbKeyHome);
    for (int i = 0; i < kColonnes; ++i)
        b.Touche(forms::vbKeyRight);
    for (auto _ : state) {
        b.Touche(forms::vbKeyRight);
        if (b.f->ColCurseur > int(kLongueur) - 10)
            b.Touche(forms::vbKeyHome);
    }
    if (b.f->PremiereCol < 2)
        state.SkipWithError("la vue n'a pas défilé");
}
BENCHMARK(DefileADroite)->Unit(benchmark::kMicrosecond);

// At the last row every Down scrolls one line: captions, names, shifts and boxes of every row.
void DefileEnBas(benchmark::State& state)
{
    Banc b(kRangs * 50);
    for (auto _ : state) {
        b.Touche(forms::vbKeyDown);
        if (b.f->LignePointee == b.partage.NbSeqEditeur) {
            state.PauseTiming();
            b.f->AscVer.UserChange(0);
            b.f->Ligne(kRangs - 1).UserMouseDown(forms::vbLeftButton, 0, 0, 0);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(DefileEnBas)->Unit(benchmark::kMicrosecond);

void TranchesSeules(benchmark::State& state)
{
    Banc b(kRangs);
    size_t debut = 1000;
    for (auto _ : state) {
        for (int r = 0; r < kRangs; ++r) {
            std::string tranche = b.partage.SeqEditeur[size_t(r)].Sequence.substr(debut, kColonnes);
            benchmark::DoNotOptimize(tranche);
        }
        debut = debut == 1000 ? 1001 : 1000;
    }
}
BENCHMARK(TranchesSeules)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
