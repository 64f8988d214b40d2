// The list files over a fixed list of mutants of a valid list (every cut, byte flips, inserted
// NUL/CR/LF/0xFF, counts and string lengths out of reach): the reader stops in bounded time,
// gives only records it read whole, and names the fault; a list it refuses is told once by the
// bank at its loading.
#include <chrono>
#include <random>

#include <gtest/gtest.h>

#include "tests/libraries/BancBibliotheque.h"

namespace {

struct Mutant {
    std::string quoi;
    std::string octets;
};

void Entier16(std::string& octets, size_t position, uint16_t v)
{
    octets[position] = char(v & 0xFF);
    octets[position + 1] = char(v >> 8);
}

// The offsets of the 16-bit fields of a list written by EcritListeArbre: the count, then per
// record the label's length, three numbers and the key's length.
std::vector<size_t> Champs(const std::vector<EnregArbre>& enregistrements)
{
    std::vector<size_t> champs{0};
    size_t p = 2;
    for (const EnregArbre& e : enregistrements) {
        champs.push_back(p);
        p += 2 + e.Libelle.size();
        for (int i = 0; i < 3; ++i, p += 2)
            champs.push_back(p);
        champs.push_back(p);
        p += 2 + e.Cle.size();
    }
    return champs;
}

std::vector<Mutant> Mutants(const std::vector<EnregArbre>& valide, uint32_t graine)
{
    const std::string original = Liste(valide);
    std::vector<Mutant> mutants;
    for (size_t n = 0; n < original.size(); ++n)
        mutants.push_back({"coupé à " + std::to_string(n), original.substr(0, n)});
    const std::vector<size_t> champs = Champs(valide);
    static const uint16_t grands[] = {0x7FFF, 0x8000, 0xFFFF, 0x7FFE, 0x0100};
    static const char inseres[] = {'\0', '\r', '\n', '\xFF'};
    std::mt19937 hasard(graine);
    auto tirage = [&](size_t n) { return size_t(hasard() % n); };
    for (int i = 0; i < 300; ++i) {
        std::string t = original;
        std::string quoi;
        switch (i % 3) {
        case 0: {
            const size_t p = tirage(t.size());
            t[p] = char(t[p] ^ char(1 + tirage(255)));
            quoi = "octet changé en " + std::to_string(p);
            break;
        }
        case 1: {
            const size_t p = tirage(t.size() + 1);
            t.insert(p, 1 + tirage(3), inseres[tirage(std::size(inseres))]);
            quoi = "octets insérés en " + std::to_string(p);
            break;
        }
        default: {
            const size_t p = champs[tirage(champs.size())];
            const uint16_t v = grands[tirage(std::size(grands))];
            Entier16(t, p, v);
            quoi = "champ en " + std::to_string(p) + " mis à " + std::to_string(v);
            break;
        }
        }
        mutants.push_back({std::to_string(i) + " : " + quoi, std::move(t)});
    }
    return mutants;
}

const std::vector<EnregArbre> Valide = {
    E("Génétique", 0, "g"),
    E("Hémoglobines", 1, "h"),
    E("alpha", 2, "P69905", 3),
    E("Bactéries", 0, "b"),
    E("lacI", 1, "V00294", 1, 1),
    E("", 1, ""),
    E(std::string(300, 'x'), 0, "long"),
};

TEST(MutationsListe, LeLecteurSArreteEtNeDonneQueDesEnregistrementsEntiers)
{
    const std::string original = Liste(Valide);
    // The valid list reads back exactly.
    ListeArbreLue lue = LitListeArbre(original);
    EXPECT_FALSE(lue.Erreur);
    EXPECT_EQ(lue.Enregistrements, Valide);
    EXPECT_EQ(Liste(lue.Enregistrements), original);

    for (const Mutant& m : Mutants(Valide, 20261226)) {
        SCOPED_TRACE(m.quoi);
        const auto debut = std::chrono::steady_clock::now();
        lue = LitListeArbre(m.octets);
        EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(2));
        ASSERT_LE(lue.Enregistrements.size(), size_t(NombreMaxEnregistrements));
        // What was given is the start of the bytes, record for record.
        const std::string relu = Liste(lue.Enregistrements);
        if (!lue.Enregistrements.empty()) {
            ASSERT_GE(m.octets.size(), relu.size());
            EXPECT_EQ(relu.substr(2), m.octets.substr(2, relu.size() - 2));
        }
        if (!lue.Erreur) {
            EXPECT_EQ(relu.substr(0, 2), m.octets.substr(0, 2));
            continue;
        }
        EXPECT_TRUE(*lue.Erreur == "Entrée au-delà de la fin du fichier" ||
                    lue.Erreur->rfind("Nombre d'enregistrements incorrect : ", 0) == 0)
            << *lue.Erreur;
    }
}

TEST(MutationsListe, LaBanqueDitUneListeAbimeeUneFois)
{
    const std::string fin = "\nIncident avec une des listes de séquences ! (.DAT)";
    int abimees = 0;
    for (const Mutant& m : Mutants(Valide, 7)) {
        if (!LitListeArbre(m.octets).Erreur || ++abimees % 4 != 0)
            continue;
        SCOPED_TRACE(m.quoi);
        BancBibliotheque b;
        b.fs().AddFile("/prog/tree.dat", m.octets);
        b.ui().Expect(platform::vbOK);
        Banque& banque = b.banque();
        const auto& messages = b.ui().Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].Title, "Initialisation");
        EXPECT_EQ(messages[0].Icon, platform::vbExclamation);
        const std::string& texte = messages[0].Prompt;
        EXPECT_TRUE(texte.size() > fin.size() &&
                    texte.compare(texte.size() - fin.size(), fin.size(), fin) == 0)
            << texte;
        EXPECT_EQ(banque.Arbre.Count(), 0);
    }
    EXPECT_GT(abimees, 0);
}

} // namespace
