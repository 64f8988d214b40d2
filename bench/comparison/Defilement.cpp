// A one-column scroll of the comparison window, 40 rows of 120 columns over lines of 50 kb (a
// header, its reference and 38 compared lines): every row compared afresh with the reference
// over its visible columns. Beside it the same keystroke in a plain sequence window of the
// same size (bench/seqwin's), which only cuts the slices.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "comparison/Comparaison.h"
#include "comparison/FenetresComparaison.h"
#include "platform/forms/Controls.h"
#include "tests/BancContexte.h"

namespace {

constexpr int kRangs = 40;
constexpr int kColonnes = 120;
constexpr size_t kLongueur = 50000;

class Editeur : public FenetreSeq {
public:
    explicit Editeur(Contexte& ctx) : FenetreSeq(ctx, "Editeur", TableauEditeur(ctx.partage))
    {
        Tag = "Editeur";
    }
};

struct Banc : BancContexte {
    forms::Form principale{env, "Tessiva", forms::FormKind::MdiParent};
    FenetreSeq* f = nullptr;

    explicit Banc(bool comparaison)
    {
        partage.CouleurSelection = {0x80000005, 0x8000000F};
        partage.CouleurModifie = {0xFF0000, 0x80000008};
        auto& lignes = comparaison ? partage.SeqCompare : partage.SeqEditeur;
        const char bases[] = "ACGT";
        for (int i = 0; i < kRangs; ++i) {
            SequenceRec l;
            l.Type = comparaison && i == 0 ? TypeTexte : TypeADN;
            l.Titre = "Ligne " + std::to_string(i);
            l.Sequence.resize(kLongueur);
            // Every line differs from the reference at one base in seven.
            for (size_t k = 0; k < kLongueur; ++k)
                l.Sequence[k] = bases[(k % 7 == size_t(i) % 7 ? k + 1 : k) % 4];
            lignes.push_back(std::move(l));
            partage.BlocCompare.push_back(0);
        }
        principale.Show();
        if (comparaison) {
            partage.NbSeqCompare = kRangs - 1;
            EnregistreComparaison(ctx);
            f = fenetres.Objet<FenetreSeq>("Compare");
        } else {
            partage.NbSeqEditeur = kRangs - 1;
            fenetres.Enregistre("Editeur", [this] { return std::make_unique<Editeur>(ctx); });
            f = fenetres.Objet<FenetreSeq>("Editeur");
        }
        f->Move(0, 0, 3230 + 120.0 * kColonnes + 60, 1235 + 285.0 * kRangs + 100);
        fenetres.Montrer(f->Name());
        f->Ligne(1).UserMouseDown(forms::vbLeftButton, 0, 0, 0);
        Touche(forms::vbKeyEnd);
        Touche(forms::vbKeyHome);
        for (int i = 0; i < kColonnes; ++i)
            Touche(forms::vbKeyRight);
    }

    void Touche(int code) { env.FocusedControl()->UserKeyDown(code, 0); }
};

// At the right edge every Right scrolls one column: every row's caption and the ruler.
void Defile(benchmark::State& state, bool comparaison)
{
    Banc b(comparaison);
    for (auto _ : state) {
        b.Touche(forms::vbKeyRight);
        if (b.f->ColCurseur > int(kLongueur) - 10)
            b.Touche(forms::vbKeyHome);
    }
    if (b.f->PremiereCol < 2)
        state.SkipWithError("la vue n'a pas défilé");
}

void BM_DefileComparaison(benchmark::State& state)
{
    Defile(state, true);
}
BENCHMARK(BM_DefileComparaison)->Unit(benchmark::kMicrosecond);

void BM_DefileEditeur(benchmark::State& state)
{
    Defile(state, false);
}
BENCHMARK(BM_DefileEditeur)->Unit(benchmark::kMicrosecond);

} // namespace
