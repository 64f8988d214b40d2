// The list files: the codec, reading a list into the whole tree, and writing a branch back.
#include <gtest/gtest.h>

#include "tests/libraries/BancBibliotheque.h"

using namespace platform;
using platform::testing::Operation;

namespace {

TEST(FichierListeArbre, OctetsPetitBoutisteEtRelecture)
{
    // An empty list is the count alone. The length 2 is given because the literal would otherwise
    // end at its first NUL.
    EXPECT_EQ(Liste({}), std::string("\0\0", 2));
    const std::vector<EnregArbre> e = {E("Gé", 0, "#1", 0, 1), E("A", 1, "x", 3)};
    // In these bytes é is one byte, E9, so the label's length is 2. The twelve bytes compared
    // below end with the first record's mark, 1, just before the key's length.
    const std::string octets = Liste(e);
    // count, then "Gé" (2 bytes), levels and marks as 16-bit, "#1".
    EXPECT_EQ(octets.substr(0, 12),
              std::string("\x02\x00\x02\x00G\xE9\x00\x00\x00\x00\x01\x00", 12));
    ListeArbreLue lue = LitListeArbre(octets);
    EXPECT_FALSE(lue.Erreur);
    EXPECT_EQ(lue.Enregistrements, e);

    // Cut inside the second record: the first stays, the fault is told.
    lue = LitListeArbre(octets.substr(0, octets.size() - 1));
    // The missing byte is "x", the key of the second record. The count still says 2, yet only
    // whole records are given.
    ASSERT_TRUE(lue.Erreur);
    EXPECT_EQ(*lue.Erreur, "Entrée au-delà de la fin du fichier");
    EXPECT_EQ(lue.Enregistrements.size(), 1u);

    // The count must fit a signed 16-bit number: 32767 records are written, one more gives no
    // bytes at all.
    EXPECT_FALSE(EcritListeArbre(std::vector<EnregArbre>(32768, E("a", 0, "k"))));
    EXPECT_TRUE(EcritListeArbre(std::vector<EnregArbre>(32767, E("a", 0, "k"))));
}

struct CasLecture {
    // Names the gtest instance, so it must be unique and made of letters, digits or underscores.
    const char* nom;
    std::vector<EnregArbre> liste; // tree.dat
    std::string message;           // "" when the list reads
    std::vector<std::string> cles; // ArbreGlobal afterwards
};

class LectureBanque : public ::testing::TestWithParam<CasLecture> {};

// The list is read as banque() loads the window. A fault leaves ArbreGlobal with the nodes placed
// until then, so the expected keys tell where the reading stopped; "user" is missing from the
// refused cases because that root is added after the supplied list is read.
TEST_P(LectureBanque, PlaceOuSignale)
{
    const CasLecture& c = GetParam();
    BancBibliotheque b;
    b.fs().AddFile("/prog/tree.dat", Liste(c.liste));
    if (!c.message.empty())
        b.ui().Expect(vbOK);
    Banque& banque = b.banque();
    if (c.message.empty()) {
        EXPECT_TRUE(b.ui().Messages().empty());
    } else {
        ASSERT_EQ(b.ui().Messages().size(), 1u);
        const auto& m = b.ui().Messages()[0];
        EXPECT_EQ(m.Prompt, c.message + "\nIncident avec une des listes de séquences ! (.DAT)");
        EXPECT_EQ(m.Title, "Initialisation");
        EXPECT_EQ(m.Icon, vbExclamation);
        EXPECT_EQ(banque.Arbre.Count(), 0); // the handler stopped before the folder tree
    }
    EXPECT_EQ(BancBibliotheque::Cles(banque.ArbreGlobal), c.cles);
}

// How the expected keys come about: level 3 after level 0 is accepted and puts "b" under "a", but
// level 1 was skipped, so "c" finds no neighbour there. An empty key becomes the node's position
// followed by "#": "oem" is node 1, so the two records get "2#" and "3#". A repeated key is
// refused and the first node stays. Type 4 is refused only after the node was added, hence "a" in
// the tree.
INSTANTIATE_TEST_SUITE_P(
    Listes, LectureBanque,
    ::testing::Values(CasLecture{"CompteZeroSeul", {}, "", {"oem", "user"}},
                      CasLecture{"SautDeNiveauPuisNiveauJamaisPlace",
                                 {E("a", 0, "a"), E("b", 3, "b"), E("c", 1, "c")},
                                 "Aucun élément n'a été placé au niveau 1",
                                 {"oem", "a", "b"}},
                      CasLecture{"CleVideDevientSaPosition",
                                 {E("a", 0, ""), E("b", 0, "")},
                                 "",
                                 {"oem", "2#", "3#", "user"}},
                      CasLecture{"CleEnDouble",
                                 {E("a", 0, "a"), E("b", 0, "a")},
                                 "La clé n'est pas unique dans la collection : a",
                                 {"oem", "a"}},
                      CasLecture{"TypeQuatre",
                                 {E("a", 0, "a", 4)},
                                 "Type de séquence incorrect : 4",
                                 {"oem", "a"}},
                      CasLecture{"PlusDeSeizeNiveaux",
                                 [] {
                                     std::vector<EnregArbre> e;
                                     // Eighteen records, each one level below the one before; the
                                     // last, at level 17, is one past the limit.
                                     for (int16_t n = 0; n <= 17; ++n)
                                         e.push_back(E("n", n, "k" + std::to_string(n)));
                                     return e;
                                 }(),
                                 "Niveau 17 hors des limites (0 à 16)",
                                 [] {
                                     std::vector<std::string> c{"oem"};
                                     for (int n = 0; n <= 16; ++n)
                                         c.push_back("k" + std::to_string(n));
                                     return c;
                                 }()}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(Listes, LaPositionEtLeNiveauPlacentChaqueNoeud)
{
    BancBibliotheque b;
    // a(0) b(1) c(2) d(1) e(0): d is b's next sibling, e the root's second child.
    b.fs().AddFile("/prog/tree.dat", Liste({E("a", 0, "a"), E("b", 1, "b"), E("c", 2, "c", 1),
                                            E("d", 1, "d", 3), E("e", 0, "e", 2)}));
    Banque& banque = b.banque();
    auto& g = banque.ArbreGlobal;
    EXPECT_EQ(g.Item("d").Parent(), &g.Item("a"));
    EXPECT_EQ(g.Item("d").Previous(), &g.Item("b"));
    EXPECT_EQ(g.Item("e").Parent()->Key(), "oem");
    // The type picks the picture: 0 gives "C", the folder, 1 gives "Ladn" and 3 "Lprot". Folders
    // alone are copied to Arbre, so c, d and e stay in the whole tree.
    EXPECT_EQ(g.Item("c").Image(), "Ladn");
    EXPECT_EQ(g.Item("d").Image(), "Lprot");
    EXPECT_EQ(g.Item("a").Image(), "C");
    // Folders only in Arbre, with their selected picture.
    EXPECT_EQ(BancBibliotheque::Cles(banque.Arbre),
              (std::vector<std::string>{"oem", "a", "b", "user"}));
    EXPECT_EQ(banque.Arbre.Item("b").SelectedImage(), "O");
    EXPECT_TRUE(banque.Arbre.Item("oem").Expanded());
}

// Written by the project's writer, read and written back: the same bytes, but for the
// normalisations (empty key, types from the pictures, marks from the Tags, true depths).
TEST(Listes, RelireEtReecrireRendLesMemesOctets)
{
    BancBibliotheque b;
    const std::string arbre = Liste({E("Globines", 0, "#g"), E("Hb", 1, "Hémoglobine", 3),
                                     E("lacI", 1, "Gène lacI", 1), E("ARN", 0, "x.arn", 2)});
    const std::string themes = Liste({E("Dossier", 0, "@1", 0, 1), E("Sous", 1, "@2", 0, 1),
                                      E("t.thm", 2, "t.thm"), E("Vide", 0, "@3", 0, 1)});
    b.fs().AddFile("/prog/tree.dat", arbre);
    b.fs().AddFile("/prog/thempers.dat", themes);
    // Two irregular records: an empty key, and a jump from level 0 to 5 with a mark the bank
    // doesn't keep. The list is accepted without a message and comes back in regular form.
    b.fs().AddFile("/prog/treepers.dat", Liste({E("a", 0, ""), E("b", 5, "k", 2, 1)}));
    Banque& banque = b.banque();
    Themes& t = b.themes();
    ASSERT_TRUE(b.ui().Messages().empty());
    ASSERT_TRUE(banque.SauveBranche("oem"));
    ASSERT_TRUE(t.SauveBranche("user"));
    ASSERT_TRUE(banque.SauveBranche("user"));
    EXPECT_EQ(b.Lu("/prog/tree.dat"), arbre);
    EXPECT_EQ(b.Lu("/prog/tree.bak"), arbre);
    EXPECT_EQ(b.Lu("/prog/thempers.dat"), themes);
    // "oem" is node 1, its records 2 to 5, "user" 6: "a" gets the key 7#; b's level is its
    // depth, its mark 0 in the bank.
    EXPECT_EQ(b.Lu("/prog/treepers.dat"), Liste({E("a", 0, "7#"), E("b", 1, "k", 2, 0)}));
}

// The mark 1 becomes the Tag "User", and saving turns the Tag into the mark again, so a folder
// that lost it would be written back without its mark. "@2" lies below the first level and "@3"
// comes after a return from level 2 to 0.
TEST(Listes, UnSousDossierPersonnelGardeSonTagAToutesLesProfondeurs)
{
    BancBibliotheque b;
    b.fs().AddFile(
        "/prog/thempers.dat",
        Liste({E("premier", 0, "@1", 0, 1), E("a.thm", 1, "a.thm"), E("profond", 1, "@2", 0, 1),
               E("b.thm", 2, "b.thm"), E("suivant", 0, "@3", 0, 1), E("c.thm", 1, "c.thm")}));
    Themes& t = b.themes();
    for (const char* cle : {"@1", "@2", "@3"})
        EXPECT_EQ(t.ArbreGlobal.Item(cle).Tag, "User") << cle;
    EXPECT_EQ(t.ArbreGlobal.Item("a.thm").Tag, "");
}

TEST(Listes, UneErreurDansLaListePersonnelleDesThemesGardeLeReste)
{
    BancBibliotheque b;
    b.fs().AddFile("/prog/them2006.dat", Liste({E("Globines", 0, "##g"), E("Hb", 1, "Hb")}));
    b.fs().AddFile("/prog/them.dat", Liste({E("Vieux", 0, "v.thm")}));
    // Keys are unique over the whole tree, so the personal "Hb" clashes with the link "Hb" under
    // "newrep". "a.thm" is already placed; "c.thm" is never reached.
    b.fs().AddFile("/prog/thempers.dat",
                   Liste({E("a", 0, "a.thm"), E("b", 0, "Hb"), E("c", 0, "c.thm")}));
    b.ui().Expect(vbOK);
    Themes& t = b.themes();
    ASSERT_EQ(b.ui().Messages().size(), 1u);
    EXPECT_EQ(b.ui().Messages()[0].Prompt,
              "La clé n'est pas unique dans la collection : Hb\nProblème avec le chargement du "
              "thème :user");
    EXPECT_EQ(b.ui().Messages()[0].Title, "Initialisation");
    EXPECT_EQ(BancBibliotheque::Cles(t.ArbreGlobal),
              (std::vector<std::string>{"newrep", "##g", "Hb", "oem", "v.thm", "user", "a.thm"}));
    // The load went on: consult mode, the folder tree built.
    EXPECT_TRUE(t.Ok.Visible());
    EXPECT_NE(t.Arbre.Find("user"), nullptr);
    // The personal list was not read to its end: it is never written over.
    b.ui().Expect(vbOK);
    // Writing the branch now would leave only "a.thm" and lose the two other records.
    EXPECT_FALSE(t.SauveBranche("user"));
    EXPECT_EQ(b.ui().LastMessage()->Prompt,
              "La liste thempers.dat n'a pas été lue en entier : elle n'est pas réécrite.");
    EXPECT_EQ(b.ui().LastMessage()->Title, "Sauvegarde des thèmes d'étude");
    EXPECT_EQ(LitListeArbre(b.Lu("/prog/thempers.dat")).Enregistrements.size(), 3u);
    // The protection is per list here: the one of "newrep" was read to its end and can be saved.
    EXPECT_TRUE(t.SauveBranche("newrep"));
}

// The bank stops loading at its first fault, so the personal list, itself valid, isn't read. Its
// branch holds nothing, and a save would wipe out "s.adn": both roots are refused.
TEST(Listes, UneListeFournieIlliseeProtegeAussiLesListesNonLues)
{
    BancBibliotheque b;
    const std::string personnelle = Liste({E("s.adn", 0, "s.adn", 1)});
    // One byte is too short for the two-byte count, so the fault comes before the first record.
    b.fs().AddFile("/prog/tree.dat", "\x01");
    b.fs().AddFile("/prog/treepers.dat", personnelle);
    for (int i = 0; i < 3; ++i)
        b.ui().Expect(vbOK);
    Banque& banque = b.banque();
    ASSERT_EQ(b.ui().Messages().size(), 1u);
    for (const char* racine : {"oem", "user"})
        EXPECT_FALSE(banque.SauveBranche(racine)) << racine;
    EXPECT_EQ(b.Lu("/prog/treepers.dat"), personnelle);
    EXPECT_EQ(b.Lu("/prog/tree.dat"), "\x01");
}

TEST(Sauvegarde, UnRenommageQuiEchoueGardeLAncienneListe)
{
    BancBibliotheque b;
    const std::string avant = Liste({E("Hb", 0, "Hb", 3)});
    b.fs().AddFile("/prog/tree.dat", avant);
    Banque& banque = b.banque();
    banque.ArbreGlobal.Add("oem", forms::tvwChild, "Mb", "Mb").SetImage("Lprot");
    // Makes the next rename of tree.dat fail with error 75, whose text the message must carry.
    b.fs().FailNext(Operation::Rename, "tree.dat", FileError(75));
    b.ui().Expect(vbOK);
    EXPECT_FALSE(banque.SauveBranche("oem"));
    const auto* m = b.ui().LastMessage();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Prompt, "Erreur d'accès au chemin/fichier");
    EXPECT_EQ(m->Title, "Sauvegarde de la banque de séquences");
    EXPECT_EQ(b.Lu("/prog/tree.dat"), avant);
    // A failed save leaves no trace: the old list under its name, no .bak, and the mouse pointer
    // back to its default.
    EXPECT_FALSE(b.fs().Exists("/prog/tree.bak"));
    EXPECT_EQ(banque.MousePointer(), 0);

    // The next start reads the list whole.
    BancBibliotheque suivant;
    suivant.fs().AddFile("/prog/tree.dat", b.Lu("/prog/tree.dat"));
    // The three nodes are the roots "oem" and "user", and Hb. Mb was only in the first window's
    // tree.
    EXPECT_EQ(suivant.banque().ArbreGlobal.Count(), 3);
    EXPECT_TRUE(suivant.ui().Messages().empty());
}

TEST(Sauvegarde, DeuxSauvegardesLaissentUneCopieDeLAvantDerniere)
{
    BancBibliotheque b;
    const std::string premiere = Liste({E("Hb", 0, "Hb", 3)});
    b.fs().AddFile("/prog/them.dat", premiere);
    Themes& t = b.themes();
    t.ArbreGlobal.Add("oem", forms::tvwChild, "Mb", "Mb");
    ASSERT_TRUE(t.SauveBranche("oem"));
    const std::string deuxieme = b.Lu("/prog/them.dat");
    EXPECT_EQ(b.Lu("/prog/them.bak"), premiere);
    t.ArbreGlobal.Add("oem", forms::tvwChild, "Cy", "Cy");
    ASSERT_TRUE(t.SauveBranche("oem"));
    // The copy is replaced at each save: after the second it holds Hb and Mb, while them.dat has
    // Hb, Mb and Cy.
    EXPECT_EQ(b.Lu("/prog/them.bak"), deuxieme);
    EXPECT_EQ(LitListeArbre(b.Lu("/prog/them.dat")).Enregistrements.size(), 3u);
    EXPECT_TRUE(b.ui().Messages().empty());
}

TEST(Sauvegarde, LaListeDesDocumentsGardeSonOrthographe)
{
    BancBibliotheque b;
    // With the capitalised names removed, only the lower-case files are left. Loading must find
    // them whatever the case, and saving must reuse the name found.
    b.fs().Remove("/prog/Docspers.dat");
    b.fs().Remove("/prog/Docs.dat");
    b.fs().AddFile("/prog/docs.dat", Liste({E("Page", 0, "p.htm")}));
    b.fs().AddFile("/prog/docspers.dat", Liste({E("Moi", 0, "@1"), E("t.txt", 1, "t.txt")}));
    Documents& d = b.documents();
    ASSERT_TRUE(b.ui().Messages().empty());
    EXPECT_NE(d.ArbreGlobal.Find("t.txt"), nullptr);
    ASSERT_TRUE(d.SauveBranche("user"));
    ASSERT_TRUE(d.SauveBranche("oem"));
    std::vector<std::string> listes;
    for (const std::string& f : b.fs().Files())
        if (f.find("/images/") == std::string::npos)
            listes.push_back(f);
    // The whole listing is compared, so a second file under the other spelling would show. There
    // is a docs.bak but no docspers.bak: saving the personal list leaves no copy.
    EXPECT_EQ(listes, (std::vector<std::string>{"/prog/docs.bak", "/prog/docs.dat",
                                                        "/prog/docspers.dat", "/prog/them.dat",
                                                        "/prog/them2006.dat", "/prog/thempers.dat",
                                                        "/prog/tree.dat", "/prog/treepers.dat"}));
}

// An absent list differs from one read in part: nothing on the disk can be lost, so the save isn't
// refused.
TEST(Sauvegarde, UneListePersonnelleAbsenteEstCreee)
{
    BancBibliotheque b;
    b.fs().Remove("/prog/treepers.dat");
    b.ui().Expect(vbOK);
    Banque& banque = b.banque();
    ASSERT_EQ(b.ui().Messages().size(), 1u); // told, as a list that can't be opened
    b.ui().ClearMessages();
    banque.ArbreGlobal.Add("user", forms::tvwChild, "@1", "Moi");
    EXPECT_TRUE(banque.SauveBranche("user"));
    EXPECT_EQ(b.Lu("/prog/treepers.dat"), Liste({E("Moi", 0, "@1")}));
}

// "s.adn" is at level 0, so "@1" has no children. It must be known as a folder by its own record,
// not by what it holds.
TEST(Sauvegarde, UnDossierPersonnelVideSeRelitCommeDossier)
{
    BancBibliotheque b;
    b.fs().AddFile("/prog/treepers.dat", Liste({E("Moi", 0, "@1"), E("s.adn", 0, "s.adn", 1)}));
    Banque& banque = b.banque();
    EXPECT_NE(banque.Arbre.Find("@1"), nullptr);
    EXPECT_EQ(banque.ArbreGlobal.Item("@1").Image(), "C");
    EXPECT_EQ(banque.Arbre.Find("s.adn"), nullptr);
    BancBibliotheque::Choisit(banque, "@1");
    EXPECT_EQ(banque.Selection.Count(), 0);
}

TEST(Sauvegarde, PlusDe32767ElementsSontRefusesSansRienRemplacer)
{
    BancBibliotheque b;
    Banque& banque = b.banque();
    // One node more than a list can count. The keys are numbered because the tree refuses
    // duplicates.
    for (int i = 0; i < 32768; ++i)
        banque.ArbreGlobal.Add("user", forms::tvwChild, "s" + std::to_string(i), "s");
    b.ui().Expect(vbOK);
    EXPECT_FALSE(banque.SauveBranche("user"));
    EXPECT_EQ(b.ui().LastMessage()->Title, "Sauvegarde de la banque de séquences");
    EXPECT_NE(b.ui().LastMessage()->Prompt.find("32767"), std::string::npos);
    // After the refusal the file is still the empty list the bench started with.
    EXPECT_EQ(b.Lu("/prog/treepers.dat"), Liste({}));
}

} // namespace
