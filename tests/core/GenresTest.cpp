// The catalogue of window kinds and the slot tables of the kinds opened several times.
#include <set>

#include <gtest/gtest.h>

#include "core/Genres.h"
#include "tests/BancContexte.h"

namespace {

TEST(Genres, ChaqueGenreSeRetrouveParSonNomEtSonType)
{
    std::set<std::string> noms;
    for (const Genre& g : Genres()) {
        SCOPED_TRACE(g.Nom);
        EXPECT_TRUE(noms.insert(g.Nom).second);
        EXPECT_EQ(GenreDe(g.Nom), &g);
        EXPECT_EQ(&GenreDe(g.Tag), &g);
        EXPECT_EQ(g.Extension[0], '.');
        // A kind is either opened once, with its loaded flag, or has a slot table.
        EXPECT_EQ(g.Multiple, g.Ouvert == nullptr);
        EXPECT_EQ(g.Multiple, g.Slots.Fen != nullptr);
    }
    EXPECT_EQ(GenreDe("ChoixSauve"), nullptr);
    EXPECT_EQ(GenreDuDernierOuvert(1)->Nom, std::string("Photo"));
    EXPECT_EQ(GenreDuDernierOuvert(5)->Nom, std::string("Web"));
    EXPECT_EQ(GenreDuDernierOuvert(0), nullptr);
    EXPECT_EQ(GenreDuDernierOuvert(6), nullptr);
}

TEST(Genres, LeTableauDeLEditeurTientAuxMembresDuPartage)
{
    Partage p;
    TableauFenetre t = TableauDe(p, TagFenetre::Editeur);
    t.NbSeq = 4;
    t.Ouvert = true;
    EXPECT_EQ(p.NbSeqEditeur, 4);
    EXPECT_TRUE(p.EditeurOuvert);
    EXPECT_EQ(t.Bloc, nullptr);
    EXPECT_EQ(TableauDe(p, TagFenetre::Aligne).Bloc, &p.BlocAligne);
    EXPECT_THROW(TableauDe(p, TagFenetre::GrafEnz), std::logic_error);
}

struct Fenetre : forms::Form {
    explicit Fenetre(forms::Environment& env) : Form(env, "Photo") {}
};

TEST(TableSlots, OccuperLibererEtReprendreLaPremierePlaceLibre)
{
    BancContexte b;
    Partage& p = b.partage;
    Fenetre f0(b.env), f1(b.env), f2(b.env);
    TableSlots photos(p, TagFenetre::Photo);
    EXPECT_EQ(photos.PremierLibre(), 0);
    photos.Occupe(0, f0);
    photos.Occupe(1, f1);
    photos.Occupe(2, f2);
    EXPECT_EQ(p.NbPhoto, 2);
    EXPECT_EQ(p.PhotoUtilise, (std::vector<int16_t>{Vrai, Vrai, Vrai}));
    EXPECT_EQ(photos.Fenetre(1), &f1);

    photos.Libere(1);
    EXPECT_EQ(p.NbPhoto, 2);
    EXPECT_EQ(photos.Fenetre(1), nullptr);
    EXPECT_EQ(photos.PremierLibre(), 1);
    std::vector<int32_t> vus;
    photos.PourChaque([&](int32_t i, forms::Form&) { vus.push_back(i); });
    EXPECT_EQ(vus, (std::vector<int32_t>{0, 2}));

    // The last slot shrinks the table past the free one before it.
    photos.Libere(2);
    EXPECT_EQ(p.NbPhoto, 0);
    photos.Libere(0);
    EXPECT_EQ(p.NbPhoto, -1);
    EXPECT_EQ(photos.PremierLibre(), 0);
    for (int32_t i : {-1, 0, 3, 40000})
        EXPECT_EQ(photos.Fenetre(i), nullptr) << i;
    EXPECT_EQ(p.NbWord, -1); // the other tables are untouched
}

} // namespace
