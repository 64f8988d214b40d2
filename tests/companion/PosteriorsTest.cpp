#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "companion/Matrices.h"
#include "companion/Profils.h"

using namespace companion;

namespace {

multiple::Ligne Codes(const std::string& s)
{
    multiple::Ligne r;
    for (unsigned char c : s)
        r.push_back(matrices::CodeProteine(c));
    return r;
}

std::string Aleatoire(size_t n, std::mt19937& rng)
{
    const std::string lettres = "ACDEFGHIKLMNPQRSTVWY";
    std::string s;
    for (size_t i = 0; i < n; ++i)
        s += lettres[rng() % lettres.size()];
    return s;
}

// A copy with a share of residues replaced and a few deleted or inserted.
std::string Mutee(const std::string& s, double substitutions, std::mt19937& rng)
{
    std::uniform_real_distribution<double> u(0, 1);
    std::string r;
    for (char c : s) {
        const double x = u(rng);
        if (x < 0.02)
            continue;
        if (x < 0.04)
            r += Aleatoire(1 + rng() % 3, rng);
        r += u(rng) < substitutions ? Aleatoire(1, rng)[0] : c;
    }
    return r;
}

// The same model computed plainly: whole matrices in doubles, no band, no scaling.
// Optionally within a band: the cells dedans refuses hold nothing, forward and backward.
std::vector<std::vector<double>>
PosteriorsDeReference(const multiple::Ligne& x, const multiple::Ligne& y,
                      const multiple::ModelePaire& mo,
                      const std::function<bool(int, int)>& dedans = nullptr)
{
    const int m = int(x.size()), n = int(y.size());
    const double d = mo.ouverture, e = mo.extension;
    auto em = [&](int i, int j) { return double(mo.emission[size_t(x[i - 1]) * mo.K + y[j - 1]]); };
    using Matrice = std::vector<std::vector<double>>;
    Matrice FM(m + 2, std::vector<double>(n + 2, 0)), FX(FM), FY(FM), BM(FM), BX(FM), BY(FM);
    FM[0][0] = 1;
    for (int i = 0; i <= m; ++i)
        for (int j = 0; j <= n; ++j) {
            if (i > 0 && j > 0)
                FM[i][j] = em(i, j) * ((1 - 2 * d) * FM[i - 1][j - 1] +
                                       (1 - e) * (FX[i - 1][j - 1] + FY[i - 1][j - 1]));
            if (i > 0)
                FX[i][j] = d * FM[i - 1][j] + e * FX[i - 1][j];
            if (j > 0)
                FY[i][j] = d * FM[i][j - 1] + e * FY[i][j - 1];
            if (dedans && !dedans(i, j))
                FM[i][j] = FX[i][j] = FY[i][j] = 0;
        }
    const double Z = FM[m][n] + FX[m][n] + FY[m][n];
    for (int i = m; i >= 0; --i)
        for (int j = n; j >= 0; --j) {
            if (i == m && j == n) {
                BM[i][j] = BX[i][j] = BY[i][j] = 1;
                continue;
            }
            const double suite = i < m && j < n ? em(i + 1, j + 1) * BM[i + 1][j + 1] : 0;
            const double bx = i < m ? BX[i + 1][j] : 0, by = j < n ? BY[i][j + 1] : 0;
            BM[i][j] = (1 - 2 * d) * suite + d * bx + d * by;
            BX[i][j] = (1 - e) * suite + e * bx;
            BY[i][j] = (1 - e) * suite + e * by;
            if (dedans && !dedans(i, j))
                BM[i][j] = BX[i][j] = BY[i][j] = 0;
        }
    Matrice P(m, std::vector<double>(n, 0));
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n; ++j)
            P[i - 1][j - 1] = FM[i][j] * BM[i][j] / Z;
    return P;
}

std::vector<std::vector<double>> Pleine(const multiple::Posteriors& p, size_t m, size_t n)
{
    std::vector<std::vector<double>> r(m, std::vector<double>(n, 0));
    EXPECT_EQ(p.debut.size(), m + 1);
    for (size_t i = 0; i < m; ++i)
        for (uint32_t k = p.debut[i]; k < p.debut[i + 1]; ++k) {
            EXPECT_LT(size_t(p.position[k]), n);
            r[i][size_t(p.position[k])] = p.probabilite[k];
        }
    return r;
}

const multiple::ModelePaire& Modele()
{
    static const multiple::ModelePaire m = multiple::ModeleProteines(multiple::BaremeProteines());
    return m;
}

} // namespace

// Short pairs, wholly inside the band: the scaled, banded computation gives the posteriors of
// the plain one, the same both ways round, and the expected counts are their sums.
TEST(Posteriors, EgauxAuCalculSimpleSurDesPairesCourtes)
{
    std::mt19937 rng(7);
    const std::string base = Aleatoire(30, rng);
    const struct {
        std::string x, y;
    } cas[] = {
        {"W", "W"},
        {"HEAGAWGHEE", "PAWHEAE"},
        {base, base},
        {base, Mutee(base, 0.5, rng)},
        {Aleatoire(12, rng), Aleatoire(35, rng)},
    };
    for (auto& c : cas) {
        const auto x = Codes(c.x), y = Codes(c.y);
        multiple::Posteriors p;
        const multiple::Esperance esp = multiple::PosteriorsPaire(x, y, Modele(), p, 0.f);
        const auto attendu = PosteriorsDeReference(x, y, Modele());
        const auto obtenu = Pleine(p, x.size(), y.size());
        double paires = 0, identiques = 0;
        for (size_t i = 0; i < x.size(); ++i)
            for (size_t j = 0; j < y.size(); ++j) {
                ASSERT_NEAR(obtenu[i][j], attendu[i][j], 1e-4)
                    << c.x << " / " << c.y << " en " << i << ", " << j;
                paires += attendu[i][j];
                identiques += x[i] == y[j] ? attendu[i][j] : 0;
            }
        // The pair the other way round gives the same posteriors.
        multiple::Posteriors inverse;
        multiple::PosteriorsPaire(y, x, Modele(), inverse, 0.f);
        const auto retourne = Pleine(inverse, y.size(), x.size());
        for (size_t i = 0; i < x.size(); ++i)
            for (size_t j = 0; j < y.size(); ++j)
                ASSERT_NEAR(retourne[j][i], obtenu[i][j], 1e-4) << c.x << " / " << c.y;
        EXPECT_NEAR(esp.paires, paires, 1e-3 * (1 + paires)) << c.x << " / " << c.y;
        EXPECT_NEAR(esp.identiques, identiques, 1e-3 * (1 + identiques)) << c.x << " / " << c.y;
    }
}

// Long enough that products of odds would leave the range of a float unscaled, and past the
// band: identical sequences match along the diagonal, and no residue's posteriors pass one.
TEST(Posteriors, SequencesIdentiquesSurLaDiagonaleEtLignesAuPlusUn)
{
    std::mt19937 rng(8);
    const auto x = Codes(Aleatoire(900, rng));
    multiple::Posteriors p;
    const multiple::Esperance esp = multiple::PosteriorsPaire(x, x, Modele(), p, 0.01f);
    const auto P = Pleine(p, x.size(), x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        EXPECT_GT(P[i][i], 0.9) << i;
        double somme = 0;
        for (double v : P[i])
            somme += v;
        EXPECT_LE(somme, 1 + 1e-4) << i;
    }
    EXPECT_GT(esp.paires, 0.95 * double(x.size()));
    EXPECT_GT(esp.identiques, 0.95 * double(x.size()));

    // A distant pair of unequal lengths: every row still sums to at most one.
    const std::string a = Aleatoire(500, rng);
    const auto u = Codes(Mutee(a, 0.6, rng)), v = Codes(Mutee(a, 0.6, rng) + Aleatoire(40, rng));
    multiple::Posteriors uv;
    multiple::PosteriorsPaire(u, v, Modele(), uv, 0.f);
    const auto Puv = Pleine(uv, u.size(), v.size());
    double diagonale = 0;
    for (size_t i = 0; i < u.size(); ++i) {
        double somme = 0;
        for (size_t j = 0; j < v.size(); ++j)
            somme += Puv[i][j];
        EXPECT_LE(somme, 1 + 1e-4) << i;
        diagonale += somme;
    }
    EXPECT_GT(diagonale, 0.3 * double(u.size())); // the shared ancestry is found
}

// One set of buffers through pairs of changing lengths, the same y after another x, and another
// y of the same length: each pair's posteriors and counts are those computed afresh, bit for bit.
TEST(Posteriors, TamponsReutilisesDonnentLesMemesResultats)
{
    std::mt19937 rng(9);
    const std::string a = Aleatoire(300, rng);
    const auto longue = Codes(Mutee(a, 0.3, rng)), autre = Codes(Mutee(a, 0.3, rng));
    const auto courte = Codes(Aleatoire(40, rng));
    auto memeLongueur = Codes(Mutee(a, 0.3, rng));
    memeLongueur.resize(autre.size(), memeLongueur.empty() ? 0 : memeLongueur[0]);
    const struct {
        const multiple::Ligne &x, &y;
    } suite[] = {
        {longue, autre}, {courte, autre},        {autre, courte},        {longue, longue},
        {courte, autre}, {longue, memeLongueur}, {memeLongueur, longue}, {courte, courte},
    };
    multiple::TamponsPosteriors tampons;
    for (size_t k = 0; k < std::size(suite); ++k) {
        multiple::Posteriors frais, repris;
        const auto e1 = multiple::PosteriorsPaire(suite[k].x, suite[k].y, Modele(), frais, 0.05f);
        const auto e2 =
            multiple::PosteriorsPaire(suite[k].x, suite[k].y, Modele(), repris, 0.05f, tampons);
        EXPECT_EQ(repris.debut, frais.debut) << k;
        EXPECT_EQ(repris.position, frais.position) << k;
        EXPECT_EQ(repris.probabilite, frais.probabilite) << k;
        EXPECT_EQ(e2.paires, e1.paires) << k;
        EXPECT_EQ(e2.identiques, e1.identiques) << k;
        EXPECT_FALSE(frais.position.empty()) << k;
    }
}

// Lengths far apart, so that the band moves by many columns from one row to the next and its
// rows end anywhere in a group of lanes: the plain computation's posteriors within the same
// band (half a width of max(40, longest / 16) plus half the difference of the lengths around
// the diagonal). Rows of 700 columns in floats, whose far end falls below the normal floats,
// move the strongest posteriors by up to a thousandth; a fault of the lanes moves them by more.
TEST(Posteriors, LongueursTresInegalesEgalesAuCalculSimpleEnBande)
{
    std::mt19937 rng(10);
    const std::string court = Aleatoire(61, rng);
    const std::string longue = Aleatoire(300, rng) + Mutee(court, 0.2, rng) + Aleatoire(333, rng);
    for (const auto& [cx, cy] : {std::pair{court, longue}, std::pair{longue, court}}) {
        const auto x = Codes(cx), y = Codes(cy);
        const int m = int(x.size()), n = int(y.size());
        const int demi = std::max(40, std::max(m, n) / 16) + std::abs(m - n) / 2;
        const double pente = double(n) / m;
        auto dedans = [&](int i, int j) {
            if (i == 0)
                return j <= demi;
            const int lo = std::max(1, int(std::floor(i * pente)) - demi);
            return (j >= lo || lo == 1) && j <= int(std::ceil(i * pente)) + demi;
        };
        multiple::Posteriors p;
        multiple::PosteriorsPaire(x, y, Modele(), p, 0.f);
        const auto attendu = PosteriorsDeReference(x, y, Modele(), dedans);
        const auto obtenu = Pleine(p, x.size(), y.size());
        for (size_t i = 0; i < x.size(); ++i)
            for (size_t j = 0; j < y.size(); ++j)
                ASSERT_NEAR(obtenu[i][j], attendu[i][j], 2e-3)
                    << x.size() << " en " << i << ", " << j;
    }
}
