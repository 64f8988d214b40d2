// The comparison window at work on 50 kb lines: the search of the next difference "#" over a
// compared line whose only difference lies near its end, beside the plain search of the same
// line; and a move that changes the reference of a 40-row window (every row below compared
// again with the new reference, then redrawn).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "comparison/Chercher.h"
#include "comparison/Comparaison.h"
#include "comparison/FenetresComparaison.h"
#include "platform/forms/Controls.h"
#include "tests/BancContexte.h"

namespace {

constexpr int kRangs = 40;
constexpr int kColonnes = 120;
constexpr size_t kLongueur = 50000;

std::string Bases(size_t decalage)
{
    const char bases[] = "ACGT";
    std::string s(kLongueur, 'A');
    for (size_t k = 0; k < kLongueur; ++k)
        s[k] = bases[(k * 7 + k / 11 + decalage) % 4];
    return s;
}

struct Lignes {
    std::vector<SequenceRec> seq;
    std::vector<int16_t> bloc{0, 0, 0};
    Lignes()
    {
        seq.resize(3);
        seq[0].Sequence = "Comparaison";
        seq[1].Type = seq[2].Type = TypeADN;
        seq[1].Sequence = seq[2].Sequence = Bases(0);
        seq[2].Sequence[kLongueur - 10] = seq[1].Sequence[kLongueur - 10] == 'A' ? 'C' : 'A';
    }
    LignesTraitement Vue() const { return {seq, bloc, 2}; }
};

void BM_ChercheDifference(benchmark::State& state)
{
    Lignes l;
    for (auto _ : state)
        benchmark::DoNotOptimize(ChercherCompare(l.Vue(), 2, "#", 1, false));
    if (ChercherCompare(l.Vue(), 2, "#", 1, false) != int64_t(kLongueur) - 9)
        state.SkipWithError("la différence n'est pas trouvée");
}
BENCHMARK(BM_ChercheDifference)->Unit(benchmark::kMicrosecond);

void BM_ChercheTexte(benchmark::State& state)
{
    Lignes l;
    for (auto _ : state)
        benchmark::DoNotOptimize(ChercherCompare(l.Vue(), 2, "gattaca", 1, false));
}
BENCHMARK(BM_ChercheTexte)->Unit(benchmark::kMicrosecond);

struct Banc : BancContexte {
    forms::Form principale{env, "Tessiva", forms::FormKind::MdiParent};
    FenetreSeq* f = nullptr;

    Banc()
    {
        partage.CouleurSelection = {0x80000005, 0x8000000F};
        partage.CouleurModifie = {0xFF0000, 0x80000008};
        for (int i = 0; i < kRangs; ++i) {
            SequenceRec l;
            l.Type = i == 0 ? TypeTexte : TypeADN;
            l.Titre = "Ligne " + std::to_string(i);
            l.Sequence = i == 0 ? "Comparaison" : Bases(size_t(i % 3));
            partage.SeqCompare.push_back(std::move(l));
            partage.BlocCompare.push_back(0);
        }
        partage.NbSeqCompare = kRangs - 1;
        principale.Show();
        EnregistreComparaison(ctx);
        f = fenetres.Objet<FenetreSeq>("Compare");
        f->Move(0, 0, 3230 + 120.0 * kColonnes + 60, 1235 + 285.0 * kRangs + 100);
        fenetres.Montrer("Compare");
        f->ChoiLigne(2).UserMouseDown(forms::vbLeftButton, 0, 0, 0);
        f->ChoiLigne(2).UserMouseUp(forms::vbLeftButton, 0, 0, 0);
        f->ChoiLigne(2).UserClick();
        f->Ligne(2).UserMouseDown(forms::vbLeftButton, 0, 0, 0);
        f->Ligne(2).UserMouseUp(forms::vbLeftButton, 0, 0, 0);
        f->FocSeq.SetFocus();
    }
    void Ctrl(int code) { f->FocSeq_KeyDown(code, forms::vbCtrlMask); }
};

// Up and down in turn: the line under the reference takes its place, then hands it back.
void BM_DeplaceReference(benchmark::State& state)
{
    Banc b;
    if (b.f->ModeSaisie != 0 || b.f->LignePointee != 2 || b.f->Tableau().Lignes < kRangs - 1) {
        state.SkipWithError("la fenêtre n'est pas prête");
        return;
    }
    bool monte = true;
    for (auto _ : state) {
        b.Ctrl(monte ? forms::vbKeyUp : forms::vbKeyDown);
        monte = !monte;
    }
    if (b.f->LignePointee != 1 && b.f->LignePointee != 2)
        state.SkipWithError("la ligne n'a pas bougé");
}
BENCHMARK(BM_DeplaceReference)->Unit(benchmark::kMicrosecond);

} // namespace
