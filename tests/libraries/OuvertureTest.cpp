// The OK button of the three libraries: the chosen entries open into the editor and the viewers.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/libraries/BancBibliotheque.h"

using namespace platform;

namespace {

// Reads in binary so that accented bytes and line ends arrive exactly as stored. A file that
// cannot be opened gives an empty string here, and the failure only shows in the expectations that
// follow.
std::string Fixture(const std::string& nom)
{
    std::ifstream in(std::string(TESSIVA_FIXTURES) + "/files/" + nom, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Selects the entries of that folder whose texts are given, as a Ctrl-click each.
void Coche(Bibliotheque& f, const std::string& dossier, const std::vector<std::string>& textes)
{
    // The folder has to be chosen first, since the texts are looked up among its entries.
    // FindItem's result is dereferenced at once, so each text must be in the list of that folder.
    BancBibliotheque::Choisit(f, dossier);
    for (const std::string& t : textes)
        f.Selection.UserClickItem(*f.Selection.FindItem(t), forms::vbCtrlMask);
}

// Two lists feed the bench: the supplied one, whose level 1 entries name records of the database
// by their text, and the personal one, whose entries name files under /sauve. "Absente" has no
// matching record, and "Hb encore" repeats the key of "Hb" with blanks at its end.
struct BancBanque : BancBibliotheque {
    BancBanque()
    {
        fs().AddFile("/prog/tree.dat",
                     Liste({E("Globines", 0, "#1"), E("Hb", 1, "Hémoglobine humaine alpha", 3),
                            E("Absente", 1, "Myoglobine", 3), E("lacI", 1, "Gène lacI", 1),
                            E("Hb encore", 1, "Hémoglobine humaine alpha  ", 3),
                            E("Rho", 1, "Rhodopsine humaine", 3)}));
        fs().AddFile("/prog/treepers.dat",
                     Liste({E("Moi", 0, "@1"), E("Mon lacZ", 1, "lacz.adn", 1),
                            E("Hors", 1, "../x.adn", 1)}));
        fs().AddFile("/sauve/lacz.adn", Fixture("lacz.adn"));
        // The file that "../x.adn" leads to does exist, so a refusal of "Hors" comes from the path
        // leaving /sauve and not from a missing file.
        fs().AddFile("/x.adn", Fixture("lacz.adn"));
    }
};

TEST(Ouverture, OKSansRienDeChoisiPrendQuandMemeLesInstantanes)
{
    BancBanque b;
    Banque& banque = b.banque();
    Coche(banque, "#1", {});
    // Any value other than -1 would do: it makes the reset visible, because -1 is also what an
    // empty set of sequences looks like.
    b.partage.NbSeqEditeurAvant = 7;
    b.partage.NbSeqCarteAvant = 7;
    b.ui().ExpectTitled(vbOK, "Banque de Séquences", "Aucune séquence n'est sélectionnée !");
    // The click warns about the empty selection and still takes the two snapshots, which become -1
    // as no sequence is open.
    banque.Ok_Click();
    EXPECT_EQ(b.partage.NbSeqEditeurAvant, -1);
    EXPECT_EQ(b.partage.NbSeqCarteAvant, -1);
    EXPECT_EQ(b.ui().LastMessage()->Icon, vbExclamation);
}

TEST(Ouverture, TroisSequencesDontUneAbsente)
{
    BancBanque b;
    Banque& banque = b.banque();
    // The clicks go lacI, Absente, Hb while the list holds Hb, Absente, lacI. The entry that fails
    // lies between the two good ones, so the loading must carry on after it.
    Coche(banque, "#1", {"lacI", "Absente", "Hb"});
    b.ui().ExpectTitled(vbOK, "Accès à la banque de séquences");
    // The handler has to be registered before Montrer, because the modal call does not come back
    // until the window is closed, here by OK.
    b.ui().ExpectModal("Banque", [&](forms::Form&) { banque.Ok.UserClick(); });
    b.fenetres.Montrer("Banque", forms::vbModal, &b.principale);
    EXPECT_EQ(b.ui().LastMessage()->Prompt,
              "Aucun enregistrement en cours.\nImpossible d'ouvrir la séquence :\nAbsente\n"
              "(Myoglobine)");
    const Partage& p = b.partage;
    // The count is the index of the last sequence, so 1 means two sequences, at 0 and 1. It is an
    // ASSERT because the lines below index the vector.
    ASSERT_EQ(p.NbSeqEditeur, 1);
    // In list order, whatever the order of the clicks.
    EXPECT_EQ(p.SeqEditeur[0].Titre, "Hb");
    EXPECT_EQ(p.SeqEditeur[0].Commentaire, "P69905");
    EXPECT_EQ(p.SeqEditeur[0].Sequence, "MetValLeuSer");
    EXPECT_EQ(p.SeqEditeur[1].Titre, "lacI");
    EXPECT_EQ(p.SeqEditeur[1].Type, TypeADN);
    EXPECT_EQ(p.SeqEditeur[1].Sequence, "GTGAAACCAG");
    EXPECT_EQ(p.SeqEditeur.size(), 2u);
    EXPECT_TRUE(p.EditeurOuvert);
    EXPECT_FALSE(banque.Visible());
    // The waiting pointer must be put back even when one of the sequences could not be opened.
    EXPECT_EQ(b.principale.MousePointer(), forms::vbDefault);
}

TEST(Ouverture, UneProteineEnUneLettreEtUneInformationNulle)
{
    BancBanque b;
    // In one-letter code each residue still takes three columns, padded on the left: MetValLeuSer
    // becomes "  M  V  L  S", twelve characters either way, so positions in the sequence stay the
    // same.
    b.partage.CodeTroisLettres = false;
    Banque& banque = b.banque();
    Coche(banque, "#1", {"Rho", "Hb encore"});
    banque.Ok_Click();
    const Partage& p = b.partage;
    ASSERT_EQ(p.NbSeqEditeur, 1);
    EXPECT_EQ(p.SeqEditeur[0].Titre, "Hb encore"); // its key's blanks trimmed
    EXPECT_EQ(p.SeqEditeur[0].Sequence, "  M  V  L  S");
    EXPECT_EQ(p.SeqEditeur[1].Titre, "Rho");
    // The null information field of this record becomes an empty comment, without any message.
    EXPECT_EQ(p.SeqEditeur[1].Commentaire, "");
    EXPECT_TRUE(b.ui().Messages().empty());
}

TEST(Ouverture, UneSequencePersonnelleGardeLeTitreDeSonFichier)
{
    BancBanque b;
    Banque& banque = b.banque();
    Coche(banque, "@1", {"Mon lacZ", "Hors"});
    // The message shows the path as it was joined, with its ".." left in.
    b.ui().ExpectTitled(vbOK, "Ouvrir", "Le fichier /sauve/../x.adn est introuvable !");
    banque.Ok_Click();
    // Index 0 is the one sequence opened: the refused entry takes no place. The title comes from
    // inside lacz.adn and not from the entry's text, "Mon lacZ".
    ASSERT_EQ(b.partage.NbSeqEditeur, 0);
    EXPECT_EQ(b.partage.SeqEditeur[0].Titre, "Gène lacZ (début)");
}

// A theme is a level 0 entry and its links are the level 1 entries after it. A link names either a
// record by its text or a file under /prog/banque, and "Perdu" holds one that climbs out of that
// folder to a picture that does exist.
struct BancThemes : BancBibliotheque {
    BancThemes()
    {
        fs().AddFile(
            "/prog/them2006.dat",
            Liste({E("Globines", 0, "##1"), E("L'alpha", 1, "Hémoglobine humaine alpha"),
                   E("Une image", 1, "hb.gif"), E("La rhodopsine", 1, "Rhodopsine humaine"),
                   E("Sans liens", 0, "#2"), E("Perdu", 0, "##3"), E("Hors", 1, "../x.gif")}));
        fs().AddFile("/prog/thempers.dat", Liste({E("Mon thème", 0, "m.thm")}));
        fs().AddFile("/prog/banque/hb.gif", platform::testing::FakePictures::Header("gif", 20, 10));
        fs().AddFile("/x.gif", platform::testing::FakePictures::Header("gif", 20, 10));
    }
};

TEST(Ouverture, UnThemeFourniOuvreSesLiens)
{
    BancThemes b;
    Themes& t = b.themes();
    Coche(t, "newrep", {"Globines"});
    t.Ok_Click();
    const Partage& p = b.partage;
    // The three links are shared out by kind: two sequences give a last index of 1 here, and the
    // single picture gives 0 in its own counter.
    ASSERT_EQ(p.NbSeqEditeur, 1);
    EXPECT_EQ(p.SeqEditeur[0].Titre, "L'alpha");
    EXPECT_EQ(p.SeqEditeur[1].Titre, "La rhodopsine");
    ASSERT_EQ(p.NbPhoto, 0);
    EXPECT_EQ(p.FenPhoto[0]->Caption(), "Une image");
    EXPECT_TRUE(b.ui().Messages().empty());
}

TEST(Ouverture, DeuxThemesPosentChacunLaQuestion)
{
    BancThemes b;
    Themes& t = b.themes();
    Coche(t, "newrep", {"Globines", "Sans liens"});
    // One sequence is made to look open, with the editor shown, so that loading a theme has
    // something to ask about.
    b.partage.NbSeqEditeur = 0;
    b.partage.SeqEditeur[0] = {"ACGT", "ouverte", TypeADN, 0, 0, 0, ""};
    b.fenetres.Montrer("Editeur");
    // One answer is queued for each theme, in list order: No for "Globines", then Yes for "Sans
    // liens".
    b.ui().ExpectTitled(vbNo, "Chargement d'un thème d'étude", "Un thème d'étude va être chargé.");
    b.ui().ExpectTitled(vbYes, "Chargement d'un thème d'étude", "Un thème d'étude va être chargé.");
    t.Ok_Click();
    // The second theme has no links: once the windows closed, nothing more opens.
    EXPECT_EQ(b.partage.NbSeqEditeur, -1);
    EXPECT_EQ(b.partage.NbPhoto, -1);
}

TEST(Ouverture, UnLienHorsDeLaBanqueEstRefuse)
{
    BancThemes b;
    Themes& t = b.themes();
    Coche(t, "newrep", {"Perdu"});
    b.ui().ExpectTitled(vbOK, "Ouvrir", "/prog/banque/../x.gif est introuvable !");
    t.Ok_Click();
    EXPECT_EQ(b.partage.NbPhoto, -1);
}

TEST(Ouverture, UneRechercheQuiEchoueArreteLeTheme)
{
    BancThemes b;
    Themes& t = b.themes();
    Coche(t, "newrep", {"Globines"});
    // With the database closed, the lookup of the first link fails. The picture that follows needs
    // no database, so NbPhoto staying at -1 shows that the whole theme stops there.
    b.services.db.Close();
    b.ui().ExpectTitled(vbOK, "Accès aux thèmes d'étude");
    t.Ok_Click();
    EXPECT_EQ(b.partage.NbSeqEditeur, -1);
    EXPECT_EQ(b.partage.NbPhoto, -1);
}

TEST(Ouverture, UnDocumentPersonnelPrendLeTexteDeSonEntree)
{
    BancBibliotheque b;
    b.fs().AddFile("/prog/Docspers.dat", Liste({E("Moi", 0, "@1"), E("Ma note", 1, "note.txt")}));
    b.fs().AddFile("/sauve/note.txt", "Bonjour\r\n");
    Documents& d = b.documents();
    Coche(d, "@1", {"Ma note"});
    d.Ok_Click();
    ASSERT_EQ(b.partage.NbWord, 0);
    // The window takes the text of the entry as its caption, not the file name note.txt.
    EXPECT_EQ(b.partage.FenWord[0]->Caption(), "Ma note");
    EXPECT_EQ(b.partage.TypeDernierOuvert, 4);
}

} // namespace
