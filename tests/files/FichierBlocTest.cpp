// Block files: the block of the pointed line, the whole map, appending, and the failures.
#include <gtest/gtest.h>

#include "Banc.h"
#include "FenetresDorees.h"
#include "files/FichierBloc.h"
#include "files/LectureEcriture.h"

namespace {

using platform::vbOK;
using namespace dore;

TEST(FichierBloc, LeBlocDUneLigneDuMilieuCommenceParSonEnTete)
{
    Banc banc;
    FenetreTemoin& fenetre = banc.Charge("Aligne");
    Partage& p = banc.partage;
    Aligne(p);
    // All six lines start as modified, to tell those that were saved from the others.
    for (SequenceRec& l : p.SeqAligne)
        l.Modifie = Vrai;
    p.iCourant = 4;
    std::string nom = "b.alg";
    ASSERT_TRUE(EcrireBlocTraitement(banc.ctx, "/sauve", nom, p.SeqAligne, p.NbSeqAligne,
                                     p.BlocAligne, "Alignement", "Aligne"));
    EXPECT_EQ(banc.Contenu("/sauve/b.alg"), Fixture("bloc-alignement.alg"));
    EXPECT_EQ(fenetre.affForm, 1);
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(p.SeqAligne[size_t(i)].Modifie, i >= 3 ? Faux : Vrai) << i;
}

TEST(FichierBloc, UnBlocLuPrendDesIndexAbsolus)
{
    Banc banc;
    Partage& p = banc.partage;
    // The block sat at index 3 when it was written. The file holds only a marker, no index, so the
    // numbers depend on where the lines land: 0 in an empty table, then 3 when the same file is
    // read again after three lines. Reading into the tables of another window shows that nothing
    // ties the block to its first one.
    banc.fs.AddFile("/data/b.alg", Fixture("bloc-alignement.alg"));
    ASSERT_TRUE(LireBlocTraitement(banc.ctx, "/data", "b.alg", p.SeqCompare, p.NbSeqCompare,
                                   p.BlocCompare));
    EXPECT_EQ(Blocs(p.BlocCompare, p.NbSeqCompare), (std::vector<int16_t>{0, 0, 0}));
    ASSERT_TRUE(LireBlocTraitement(banc.ctx, "/data", "b.alg", p.SeqCompare, p.NbSeqCompare,
                                   p.BlocCompare));
    EXPECT_EQ(Blocs(p.BlocCompare, p.NbSeqCompare), (std::vector<int16_t>{0, 0, 0, 3, 3, 3}));
    Partage attendu;
    Aligne(attendu);
    EXPECT_EQ(Lignes(p.SeqCompare, p.NbSeqCompare),
              (std::vector<SequenceRec>{attendu.SeqAligne[3], attendu.SeqAligne[4],
                                        attendu.SeqAligne[5], attendu.SeqAligne[3],
                                        attendu.SeqAligne[4], attendu.SeqAligne[5]}));
}

TEST(FichierBloc, ActionEnzymatiqueParPaires)
{
    Banc banc;
    FenetreTemoin& fenetre = banc.Charge("ActionEnz");
    Partage& p = banc.partage;
    ActionEnz(p);
    p.iCourant = 3;
    std::string nom = "b.enz";
    ASSERT_TRUE(EcrireBlocActionEnz(banc.ctx, "/sauve", nom, p.SeqActionEnz, p.EnzActionEnz,
                                    p.NbSeqActionEnz, p.BlocActionEnz, "Action enzymatique",
                                    "ActionEnz"));
    EXPECT_EQ(banc.Contenu("/sauve/b.enz"), Fixture("bloc-actionenz.enz"));
    EXPECT_EQ(fenetre.affForm, 1);

    // Read back after the two lines already there: the pair lands at indexes 4 and 5.
    ASSERT_TRUE(LireBlocActionEnz(banc.ctx, "/sauve", "b.enz", p.SeqActionEnz, p.EnzActionEnz,
                                  p.NbSeqActionEnz, p.BlocActionEnz));
    Partage attendu;
    ActionEnz(attendu);
    EXPECT_EQ(p.NbSeqActionEnz, 5);
    EXPECT_EQ(Blocs(p.BlocActionEnz, 5), (std::vector<int16_t>{0, 0, 2, 2, 4, 4}));
    EXPECT_EQ(p.SeqActionEnz[4], attendu.SeqActionEnz[2]);
    EXPECT_EQ(p.EnzActionEnz[4], attendu.EnzActionEnz[2]);
    EXPECT_EQ(p.SeqActionEnz[5], attendu.SeqActionEnz[3]);
    EXPECT_EQ(p.EnzActionEnz[5], attendu.EnzActionEnz[3]);
}

TEST(FichierBloc, LaCarteEntiere)
{
    Banc banc;
    FenetreTemoin& fenetre = banc.Charge("GrafEnz");
    // No pointed line is set: the map is saved whole, sequences first and enzymes after a second
    // marker.
    Carte(banc.partage);
    std::string nom = "b.crt";
    ASSERT_TRUE(EcrireBlocCarte(banc.ctx, "/sauve", nom, "Carte de restriction", "GrafEnz"));
    EXPECT_EQ(banc.Contenu("/sauve/b.crt"), Fixture("bloc-carte.crt"));
    EXPECT_EQ(fenetre.affForm, 1);

    Banc lecture;
    Partage& p = lecture.partage;
    // One sequence is already there but no enzyme. The sequences read therefore start at index 1,
    // putting lambda at 2, while the enzymes fill their table from 0.
    p.SeqCarte = {Ligne("avant", 1, "A")};
    p.NbSeqCarte = 0;
    lecture.fs.AddFile("/data/b.crt", Fixture("bloc-carte.crt"));
    ASSERT_TRUE(LireBlocCarte(lecture.ctx, "/data", "b.crt", p.SeqCarte, p.NbSeqCarte, p.EnzCarte,
                              p.NbEnzCarte));
    Partage attendu;
    Carte(attendu);
    EXPECT_EQ(p.NbSeqCarte, 2);
    EXPECT_EQ(p.SeqCarte[2], attendu.SeqCarte[1]);
    EXPECT_EQ(Lignes(p.EnzCarte, p.NbEnzCarte), attendu.EnzCarte);
}

// No file is written for a block that cannot be found; the caller learns it from the name.
TEST(FichierBloc, UnBlocIntrouvableNEstPasEcrit)
{
    struct Cas {
        const char* nom;
        int32_t pointee;
        std::vector<int16_t> blocs;
    };
    for (const Cas& c : {Cas{"aucune ligne pointée", -1, {0, 0, 0, 3, 3, 3}},
                         Cas{"au-delà de la dernière", 6, {0, 0, 0, 3, 3, 3}},
                         Cas{"en-tête absent", 4, {0, 0, 0, 2, 2, 2}},
                         Cas{"lignes avant l'en-tête", 1, {1, 1, 1, 3, 3, 3}},
                         Cas{"index de bloc manquant", 2, {0, 0}}}) {
        Banc banc;
        FenetreTemoin& fenetre = banc.Charge("Aligne");
        Partage& p = banc.partage;
        Aligne(p);
        p.BlocAligne = c.blocs;
        p.iCourant = c.pointee;
        std::string nom = "b.alg";
        banc.ui.ExpectTitled(vbOK, "Ecriture de fichier",
                             "\nLe bloc n'a pas été correctement enregistré !");
        EXPECT_FALSE(EcrireBlocTraitement(banc.ctx, "/sauve", nom, p.SeqAligne, p.NbSeqAligne,
                                          p.BlocAligne, "Alignement", "Aligne"))
            << c.nom;
        // The name is passed by reference and emptied on failure.
        EXPECT_EQ(nom, "") << c.nom;
        EXPECT_FALSE(banc.fs.Exists("/sauve/b.alg")) << c.nom;
        EXPECT_EQ(fenetre.affForm, 0) << c.nom;
    }
}

TEST(FichierBloc, UneCarteSansSecondeMarqueEstUnEchecQuiGardeLesSequences)
{
    Banc banc;
    Partage& p = banc.partage;
    std::string texte = Fixture("bloc-carte.crt");
    // The title EcoRI is part of the text searched for, since the first marker opens the sequences
    // and must stay. What is left ends cleanly after lambda.
    texte = texte.substr(0, texte.find(";* début de bloc\r\n; EcoRI"));
    banc.fs.AddFile("/data/c.crt", texte);
    banc.ui.ExpectTitled(vbOK, "Lecture de fichier", "enzymes");
    EXPECT_FALSE(LireBlocCarte(banc.ctx, "/data", "c.crt", p.SeqCarte, p.NbSeqCarte, p.EnzCarte,
                               p.NbEnzCarte));
    // The sequences read before the failure stay in their table; the enzyme table is still empty.
    EXPECT_EQ(p.NbSeqCarte, 1);
    EXPECT_EQ(p.SeqCarte[1].Titre, "lambda");
    EXPECT_EQ(p.NbEnzCarte, -1);
}

} // namespace
