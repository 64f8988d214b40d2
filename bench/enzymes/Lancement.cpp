// The enzymes' table, end to end: OK of the enzyme options dialog with every supplied enzyme
// ticked and "Tableau" alone, up to the enzyme-action window laid out (its AffForm returned),
// headless. Two cases: one DNA line of 1 Mb at 100 %, ten lines of 50 kb at 80 %. Compared in
// the same run with EMBOSS restrict on the same sequences and the same list. Then one cell
// step on the 1 Mb table.
//
//   bench_enzymes [benchmark options]
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "bench/companion/Outils.h"
#include "enzymes/ActionEnz.h"
#include "enzymes/OptionsEnzyme.h"
#include "platform/forms/Keys.h"
#include "platform/testing/SilentUi.h"
#include "tests/BancContexte.h"

namespace {

std::string Source(const std::string& relatif)
{
    std::string source = __FILE__;
    return source.substr(0, source.rfind('/')) + "/../../" + relatif;
}

std::string g_origine;

const std::string& Megabase()
{
    static const std::string s = banc::DebutDeHum1(1000000, g_origine);
    return s;
}

std::vector<std::string> Lignes(int nombre, size_t longueur)
{
    std::vector<std::string> l;
    for (int i = 0; i < nombre; ++i)
        l.push_back(Megabase().substr(size_t(i) * longueur, longueur));
    return l;
}

// The program's context over the doubles, the dialog loaded from the supplied rsites.txt with
// every enzyme of the bank in its treatment list.
struct Banc {
    platform::testing::SilentUi silencieux;
    BancContexte b{silencieux};
    OptionsEnzyme* o = nullptr;

    Banc()
    {
        b.partage.sPathAppli = "/prog";
        b.partage.sPathBanque = "/prog/banque";
        b.partage.sPathSauve = "/sauve";
        b.fs.AddDirectory("/prog/banque");
        b.fs.AddDirectory("/sauve");
        b.fs.AddFile("/prog/rsites.txt", banc::LitFichier(Source("data/rsites.txt")));
        b.fenetres.Enregistre("OptionsEnzyme",
                              [this] { return std::make_unique<OptionsEnzyme>(b.ctx); });
        EnregistreActionEnz(b.ctx);
        o = static_cast<OptionsEnzyme*>(b.fenetres.Charger("OptionsEnzyme"));
        for (const forms::Node* groupe : o->ArbreGlobal.Item("oem").ChildNodes()) {
            o->Arbre.UserClickNode(o->Arbre.Item(groupe->Key()));
            std::vector<forms::ListItem*> tous;
            for (int i = 1; i <= o->Selection.Count(); ++i)
                tous.push_back(&o->Selection.Item(i));
            o->Selection.UserSelect(tous);
            o->AjouteSelectionEnz();
        }
        o->Action(0).SetValue(0);
        o->Action(1).SetValue(1);
    }

    void Editeur(const std::vector<std::string>& sequences)
    {
        Partage& p = b.partage;
        p.SeqEditeur.clear();
        for (size_t i = 0; i < sequences.size(); ++i) {
            SequenceRec l;
            l.Titre = "ligne " + std::to_string(i + 1);
            l.Sequence = sequences[i];
            l.Type = TypeADN;
            l.Selection = Vrai;
            p.SeqEditeur.push_back(l);
        }
        p.NbSeqEditeur = int32_t(sequences.size()) - 1;
        p.NbSelEditeur = int32_t(sequences.size());
        p.NbSeqActionEnz = -1;
        p.SeqActionEnz.clear();
        p.BlocActionEnz.clear();
        p.EnzActionEnz.clear();
    }

    double Lance(const std::vector<std::string>& sequences, int16_t seuil)
    {
        Editeur(sequences);
        o->SeuilIdentites = seuil;
        auto t = std::chrono::steady_clock::now();
        o->Demarrer_Click();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
    }
};

Banc& LeBanc()
{
    static Banc banc;
    return banc;
}

void Tableau(benchmark::State& state, int nombre, size_t longueur, int16_t seuil)
{
    Banc& banc = LeBanc();
    std::vector<std::string> sequences = Lignes(nombre, longueur);
    for (auto _ : state) {
        banc.Lance(sequences, seuil);
        benchmark::DoNotOptimize(banc.b.partage.SeqActionEnz.data());
    }
    state.counters["enzymes"] = banc.o->ListeSites.Count();
    state.counters["memoire_Mo"] = banc::MemoireMaximale();
    state.SetLabel(g_origine);
}

void BM_Tableau1Mb100(benchmark::State& state)
{
    Tableau(state, 1, 1000000, 100);
}
BENCHMARK(BM_Tableau1Mb100)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Tableau10x50kb80(benchmark::State& state)
{
    Tableau(state, 10, 50000, 80);
}
BENCHMARK(BM_Tableau10x50kb80)->Unit(benchmark::kMillisecond)->Iterations(3);

// One cell step on the table of every enzyme over 1 Mb: Right in text mode, the frame, the
// site search of the cell's enzyme over the whole line, its map and legend drawn again. Home
// once the last cell is reached, which scrolls back as far.
void BM_PasCelluleTableau1Mb(benchmark::State& state)
{
    Banc& banc = LeBanc();
    banc.Lance(Lignes(1, 1000000), 100);
    auto* a = static_cast<ActionEnz*>(banc.b.fenetres.Charge("ActionEnz"));
    a->Move(0, 0, 12000, 6000);
    a->AffForm();
    a->Ligne_MouseDown(1, forms::vbLeftButton, 0, 100, 10);
    const int32_t derniere = int32_t(banc.b.partage.SeqActionEnz[1].Sequence.size()) - 9;
    for (auto _ : state) {
        int touche = a->ColAncre >= derniere ? forms::vbKeyHome : forms::vbKeyRight;
        a->FocTxt_KeyDown(touche, 0);
        benchmark::DoNotOptimize(a->Ecran.Drawing().Commandes.size());
    }
    state.counters["colonnes"] = derniere + 9;
    state.SetLabel(a->Legende.Caption());
}
BENCHMARK(BM_PasCelluleTableau1Mb)->Unit(benchmark::kMillisecond);

// restrict on the same sequences with the same list, every enzyme counted.
double Restrict(const std::vector<std::string>& sequences, bool& ok)
{
    banc::Dossier d;
    banc::EcritFichier(d / "enzymes.dat",
                       banc::FichierEmboss(banc::LitRsites(Source("data/rsites.txt"))));
    banc::Enregistrements e;
    for (size_t i = 0; i < sequences.size(); ++i)
        e.push_back({"ligne" + std::to_string(i + 1), sequences[i]});
    banc::EcritFasta(d / "adn.fa", e);
    auto x = banc::Lance({"restrict", "-sequence", d / "adn.fa", "-enzymes", "all", "-sitelen", "2",
                          "-nocommercial", "-limit", "N", "-datafile", d / "enzymes.dat",
                          "-outfile", d / "sites.txt", "-auto"});
    ok = x.ok;
    return x.secondes;
}

void Compare()
{
    Banc& banc = LeBanc();
    struct Cas {
        const char* nom;
        int nombre;
        size_t longueur;
        int16_t seuil;
    };
    std::printf("\n%d enzymes de data/rsites.txt, sequences : %s\n", banc.o->ListeSites.Count(),
                (Megabase(), g_origine.c_str()));
    for (Cas c : {Cas{"1 ligne de 1 Mb a 100 %", 1, 1000000, 100},
                  Cas{"10 lignes de 50 kb a 80 %", 10, 50000, 80}}) {
        std::vector<std::string> sequences = Lignes(c.nombre, c.longueur);
        double nous = banc.Lance(sequences, c.seuil);
        std::printf("  %-28s Tessiva (OK jusqu'au tableau) %7.3f s, memoire maximale %.0f Mo\n",
                    c.nom, nous, banc::MemoireMaximale());
        if (!banc::Disponible("restrict")) {
            std::printf("  %-28s restrict absent : comparaison sautee\n", "");
            continue;
        }
        bool ok = false;
        double eux = Restrict(sequences, ok);
        std::printf("  %-28s restrict (a 100 %%, processus compris) %7.3f s%s\n", "", eux,
                    ok ? "" : " echec");
    }
    std::printf("\n");
}

} // namespace

void ComparaisonFenetres();

int main(int argc, char** argv)
{
    Compare();
    ComparaisonFenetres();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
