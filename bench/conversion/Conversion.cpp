// The conversion end to end: OK of the options dialog on the selected lines, up to the
// conversion window shown, headless. emboss-test's data/mito.seq (16.5 kb) with every strand
// box and the translation in each mode, and a peptide of 1 000 residues to its codons; beside
// EMBOSS transeq -frame 6, getorf and backtranseq on the same inputs, in the same run.
//
//   build-valgrind/bench/conversion/bench_conversion [benchmark options]
#include <benchmark/benchmark.h>

#include <random>

#include "bench/companion/Outils.h"
#include "conversion/Conversion.h"
#include "conversion/OptionsConvert.h"
#include "platform/testing/SilentUi.h"
#include "tests/BancContexte.h"

namespace {

std::string g_origine;

const std::string& Mito()
{
    static std::string s;
    if (!s.empty())
        return s;
    std::string dossier = banc::DossierEmbossTest();
    if (!dossier.empty())
        for (auto& [nom, texte] : banc::LitSequences(dossier + "/data/mito.seq"))
            s += texte;
    if (!s.empty()) {
        g_origine = "emboss-test data/mito.seq";
    } else {
        std::mt19937_64 rng(1);
        s.assign(16500, 'A');
        for (char& c : s)
            c = "ACGT"[rng() % 4];
        g_origine = "aleatoire (emboss-test absent)";
    }
    return s;
}

// 1 000 residues, one letter each, from a seeded draw of the twenty amino acids.
const std::string& Peptide1()
{
    static std::string s;
    if (s.empty()) {
        std::mt19937_64 rng(2);
        for (int i = 0; i < 1000; ++i)
            s += "ACDEFGHIKLMNPQRSTVWY"[rng() % 20];
    }
    return s;
}

std::string Peptide3()
{
    static const char* codes[] = {"Ala", "Cys", "Asp", "Glu", "Phe", "Gly", "His",
                                  "Ile", "Lys", "Leu", "Met", "Asn", "Pro", "Gln",
                                  "Arg", "Ser", "Thr", "Val", "Trp", "Tyr"};
    std::string un = "ACDEFGHIKLMNPQRSTVWY", s;
    for (char c : Peptide1())
        s += codes[un.find(c)];
    return s;
}

struct Banc {
    platform::testing::SilentUi silencieux;
    BancContexte b{silencieux};
    Banc() { EnregistreConversion(b.ctx); }

    void Lance(const std::string& sequence, int16_t type, int16_t mode, bool brins)
    {
        Partage& p = b.partage;
        // The previous run's lines count as saved: its window goes without a question.
        for (SequenceRec& l : p.SeqConvert)
            l.Modifie = Faux;
        b.fenetres.Decharger("Convert");
        p.SeqConvert.clear();
        p.BlocConvert.clear();
        p.NbSeqConvert = -1;
        SequenceRec l;
        l.Titre = "mito";
        l.Sequence = sequence;
        l.Type = type;
        l.Selection = Vrai;
        p.SeqEditeur = {l};
        p.NbSeqEditeur = 0;
        p.NbSelEditeur = 1;
        p.OptBrinNonTrans = p.OptBrinTrans = brins ? 1 : 0;
        p.OptMessager = 1;
        p.OptPeptide = 1;
        p.OptDirect = 0;
        p.ModeTrad = mode;
        p.TypeSeqTraitees = type == TypeProt ? 0 : -1;
        auto* o = static_cast<OptionsConvert*>(b.fenetres.Charger("OptionsConvert"));
        o->Demarrer_Click();
    }
};

Banc& LeBanc()
{
    static Banc banc;
    return banc;
}

void BM_ConversionAdn(benchmark::State& state)
{
    Banc& banc = LeBanc();
    for (auto _ : state) {
        banc.Lance(Mito(), TypeADN, int16_t(state.range(0)), true);
        benchmark::DoNotOptimize(banc.b.partage.SeqConvert.data());
    }
    state.counters["lignes"] = banc.b.partage.NbSeqConvert + 1;
    state.SetLabel(g_origine);
}
BENCHMARK(BM_ConversionAdn)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_CodonsPeptide(benchmark::State& state)
{
    Banc& banc = LeBanc();
    const std::string peptide = Peptide3();
    for (auto _ : state) {
        banc.Lance(peptide, TypeProt, 0, false);
        benchmark::DoNotOptimize(banc.b.partage.SeqConvert.data());
    }
    state.counters["lignes"] = banc.b.partage.NbSeqConvert + 1;
}
BENCHMARK(BM_CodonsPeptide)->Unit(benchmark::kMillisecond);

// The EMBOSS programs on the same inputs, written once to a scratch folder.
void Emboss(benchmark::State& state, const std::vector<std::string>& argv, bool peptide)
{
    static banc::Dossier dossier;
    static bool ecrit = false;
    if (!ecrit) {
        banc::EcritFasta(dossier / "mito.fa", {{"mito", Mito()}});
        banc::EcritFasta(dossier / "pep.fa", {{"pep", Peptide1()}});
        ecrit = true;
    }
    if (!banc::Disponible(argv[0])) {
        state.SkipWithError((argv[0] + " absent").c_str());
        return;
    }
    std::vector<std::string> a = argv;
    a.push_back("-sequence");
    a.push_back(dossier / (peptide ? "pep.fa" : "mito.fa"));
    a.push_back("-outseq");
    a.push_back(dossier / "sortie");
    a.push_back("-auto");
    for (auto _ : state) {
        banc::Execution e = banc::Lance(a);
        if (!e.ok)
            state.SkipWithError("échec");
        state.SetIterationTime(e.secondes);
    }
}
BENCHMARK_CAPTURE(Emboss, transeq_frame6, {"transeq", "-frame", "6"}, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Emboss, getorf, {"getorf"}, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Emboss, backtranseq, {"backtranseq"}, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
