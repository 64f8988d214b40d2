// Window files: golden files of every kind both ways, appending, viewers, and the failures.
#include <functional>

#include <gtest/gtest.h>

#include "Banc.h"
#include "FenetresDorees.h"
#include "files/FichierFenetre.h"
#include "files/LectureEcriture.h"

namespace {

using platform::vbOK;
using platform::testing::Operation;
using namespace dore;

// `fichier` names both the fixture and the file written. `tag` is the window name that
// EcrireFenetre finds in sFenetreCourante, and `remplit` sets the contents, both to write and to
// expect.
struct CasFenetre {
    const char* fichier;
    const char* tag;
    void (*remplit)(Partage&);
};

const CasFenetre Fenetres_[] = {
    {"edition.edi", "Editeur", Editeur},    {"point-virgule.edi", "Editeur", PointVirgule},
    {"alignement.alg", "Aligne", Aligne},   {"comparaison.cmp", "Compare", Compare},
    {"conversion.cnv", "Convert", Convert}, {"actionenz.enz", "ActionEnz", ActionEnz},
    {"carte.crt", "GrafEnz", Carte},
};

TEST(FichierFenetre, FichiersDoresDansLesDeuxSens)
{
    for (const CasFenetre& c : Fenetres_) {
        SCOPED_TRACE(c.fichier);
        Banc ecriture;
        FenetreTemoin& fenetre = ecriture.Charge(c.tag);
        c.remplit(ecriture.partage);
        // Only these two tables are marked; for the kinds that use others they are empty and the
        // loops do nothing.
        for (auto* t : {&ecriture.partage.SeqEditeur, &ecriture.partage.SeqAligne})
            for (SequenceRec& l : *t)
                l.Modifie = Vrai;
        // This name chooses the kind of file written, not the extension of `nom`.
        ecriture.partage.sFenetreCourante = c.tag;
        std::string nom = c.fichier;
        ASSERT_TRUE(EcrireFenetre(ecriture.ctx, "/sauve", nom));
        EXPECT_EQ(ecriture.Contenu(std::string("/sauve/") + c.fichier), Fixture(c.fichier));
        // One redraw follows a successful save.
        EXPECT_EQ(fenetre.affForm, 1);
        Etat ecrit = EtatDe(ecriture.partage);
        for (const auto* t : {&ecrit.editeur, &ecrit.aligne})
            for (const SequenceRec& l : *t)
                EXPECT_EQ(l.Modifie, Faux);

        // A second bench, so that the state compared below comes from the file alone and not from
        // what was just written.
        Banc lecture;
        lecture.fs.AddFile(std::string("/data/") + c.fichier, Fixture(c.fichier));
        ASSERT_TRUE(LireFenetre(lecture.ctx, "/data", c.fichier));
        Partage attendu;
        // Filled by the same function as the written state, so both directions are held to one set
        // of values.
        c.remplit(attendu);
        EXPECT_EQ(EtatDe(lecture.partage), EtatDe(attendu));
    }
}

TEST(FichierFenetre, LesBlocsLusSontDesIndexAbsolus)
{
    Banc banc;
    Partage& p = banc.partage;
    p.SeqAligne = {Ligne("Traitement", 0, "a"), Ligne("x", 1, "A"), Ligne("Traitement", 0, "b"),
                   Ligne("y", 1, "C")};
    // Four lines in two blocks are already there. The two blocks of the file, at 0 and 3 among its
    // own lines, move up by four to 4 and 7, and its six lines bring the last index to 9.
    p.BlocAligne = {0, 0, 2, 2};
    p.NbSeqAligne = 3;
    banc.fs.AddFile("/data/a.alg", Fixture("alignement.alg"));
    ASSERT_TRUE(LireFenetre(banc.ctx, "/data", "a.alg"));
    EXPECT_EQ(p.NbSeqAligne, 9);
    EXPECT_EQ(Blocs(p.BlocAligne, 9), (std::vector<int16_t>{0, 0, 2, 2, 4, 4, 4, 7, 7, 7}));
    EXPECT_EQ(p.SeqAligne[3], Ligne("y", 1, "C"));
    EXPECT_EQ(p.SeqAligne[7].Titre, "Traitement");
}

TEST(FichierFenetre, UneCarteSAjouteAuxTableauxNonVides)
{
    Banc banc;
    Partage& p = banc.partage;
    p.SeqCarte = {Ligne("avant", 1, "A")};
    // The two tables grow separately: one sequence and two read make three, two enzymes and three
    // read make five, so the last indexes end at 2 and 4.
    p.NbSeqCarte = 0;
    p.EnzCarte = {Ligne("PstI", 0, "6,CTGCAG"), Ligne("SmaI", 0, "6,CCCGGG")};
    p.NbEnzCarte = 1;
    banc.fs.AddFile("/data/c.crt", Fixture("carte.crt"));
    ASSERT_TRUE(LireFenetre(banc.ctx, "/data", "c.crt"));
    Partage lu;
    Carte(lu);
    EXPECT_EQ(Lignes(p.SeqCarte, p.NbSeqCarte),
              (std::vector<SequenceRec>{Ligne("avant", 1, "A"), lu.SeqCarte[0], lu.SeqCarte[1]}));
    ASSERT_EQ(p.NbEnzCarte, 4);
    EXPECT_EQ(p.EnzCarte[1].Titre, "SmaI");
    EXPECT_EQ(p.EnzCarte[2], lu.EnzCarte[0]);
    EXPECT_EQ(p.EnzCarte[4], lu.EnzCarte[2]);
}

TEST(FichierFenetre, UneCarteSansEnzymesSeRelit)
{
    Banc banc;
    Carte(banc.partage);
    // The enzyme array still holds three lines, but -1 declares it empty. The writer must go by
    // the last index and not by the size of the array.
    banc.partage.NbEnzCarte = -1;
    banc.partage.sFenetreCourante = "GrafEnz";
    std::string nom = "c.crt";
    ASSERT_TRUE(EcrireFenetre(banc.ctx, "/sauve", nom));
    Banc lecture;
    lecture.fs.AddFile("/data/c.crt", banc.Contenu("/sauve/c.crt"));
    ASSERT_TRUE(LireFenetre(lecture.ctx, "/data", "c.crt"));
    EXPECT_EQ(lecture.partage.NbSeqCarte, 1);
    // A map without enzymes is read without error, and the table stays empty.
    EXPECT_EQ(lecture.partage.NbEnzCarte, -1);
}

// Built anew at each call, so the value expected after reading cannot have been touched by the
// code under test. Both chains are proteins, as a graph needs two sequences of one type.
SequenceRec Alpha()
{
    return Ligne("Hémoglobine alpha", TypeProt,
                 Trois("VLSPADKTNVKAAWGKVGAHAGEYGAEALERMFLSFPTTKTYFPHF"));
}
SequenceRec Beta()
{
    return Ligne("Hémoglobine bêta", TypeProt,
                 Trois("VHLTPEEKSAVTALWGKVNVDEVGGEALGRLLVVYPWTQRFFESFG"));
}

TEST(FichierFenetre, GraphiqueDeRessemblanceDansLesDeuxSens)
{
    Banc banc;
    Partage& p = banc.partage;
    // The two sequences of a graph share one slot across these tables. Slot 0 is in use with
    // others, so a writer that ignored iCourant would give a file unlike the fixture.
    p.SeqDotPlot1 = {Ligne("autre", 1, "A"), Alpha()};
    p.SeqDotPlot2 = {Ligne("autre", 1, "C"), Beta()};
    p.DotPlotUtilise = {Vrai, Vrai};
    p.NbDotPlot = 1;
    p.sFenetreCourante = "DotPlot";
    p.iCourant = 1;
    std::string nom = "r.dtp";
    ASSERT_TRUE(EcrireFenetre(banc.ctx, "/sauve", nom));
    EXPECT_EQ(banc.Contenu("/sauve/r.dtp"), Fixture("ressemblance.dtp"));

    // The pair read does not go into a slot: it is left in SeqNouveauDotPlot, and a DotPlot window
    // is then opened with no argument. Old values are put there first to show that they are
    // replaced.
    p.SeqNouveauDotPlot = {Ligne("ancienne", 1, "ACGT"), Ligne("ancienne", 1, "ACGT")};
    banc.fs.AddFile("/data/r.dtp", Fixture("ressemblance.dtp"));
    ASSERT_TRUE(LireFenetre(banc.ctx, "/data", "r.dtp"));
    EXPECT_EQ(p.SeqNouveauDotPlot[0], Alpha());
    EXPECT_EQ(p.SeqNouveauDotPlot[1], Beta());
    EXPECT_EQ(banc.ouvertures, (std::vector<Ouverture>{{"DotPlot", "", "", ""}}));
}

// Anything but a pair of sequences of one type opens nothing.
TEST(FichierFenetre, UnGraphiqueSansSaPaireEstUnEchecDeLecture)
{
    // One complete record, with its block marker unless told otherwise. The sequence is the same
    // each time, so the cases differ only by the number of records and their types.
    auto enregistrement = [](const std::string& titre, int type, bool marque = true) {
        return std::string(marque ? ";* début de bloc\r\n" : "") + "; " + titre + "\r\n; Type " +
               std::to_string(type) + "\r\n; Dec  0\r\n; \r\nACGTACGTACGT\r\n;-\r\n";
    };
    const std::string entete = "; Tessiva - Fenêtre DotPlot\r\n";
    // In turn: one sequence, three, two of different types, two that are text, none, and a second
    // record cut after its type.
    for (const std::string& corps :
         {enregistrement("a", 1),
          enregistrement("a", 1) + enregistrement("b", 1) + enregistrement("c", 1),
          enregistrement("a", 1) + enregistrement("b", 2),
          enregistrement("a", 0) + enregistrement("b", 0), std::string(),
          enregistrement("a", 1) + "; b\r\n; Type 1\r\n"}) {
        Banc banc;
        banc.partage.SeqNouveauDotPlot = {Ligne("x", 1, "A"), Ligne("y", 1, "C")};
        banc.fs.AddFile("/data/d.dtp", entete + corps);
        banc.ui.ExpectTitled(vbOK, "Lecture de fichier");
        EXPECT_FALSE(LireFenetre(banc.ctx, "/data", "d.dtp")) << corps;
        EXPECT_TRUE(banc.ouvertures.empty()) << corps;
        // The former pair is whole in each case, even when a first record was read well. The pair
        // is thus replaced only once the file has given both.
        EXPECT_EQ(banc.partage.SeqNouveauDotPlot[0], Ligne("x", 1, "A"));
        EXPECT_EQ(banc.partage.SeqNouveauDotPlot[1], Ligne("y", 1, "C"));
    }
}

// `chemin` and `parametres` are what the window shows and the file stores. `ouverture` is the call
// expected on reading, where the path is split into folder and file name.
struct CasVisionneuse {
    const char* fichier;
    const char* tag;
    const char* chemin;
    const char* parametres;
    Ouverture ouverture;
};

// The paths hold blanks and accents, and the program's parameters hold quotes, all of which must
// come back unchanged. The program without parameters checks that an empty field is kept as one.
const CasVisionneuse Visionneuses[] = {
    {"page.web",
     "Web",
     "/data/web/cours de génétique/page.html",
     "",
     {"Web", "/data/web/cours de génétique", "page.html", ""}},
    {"film.vid",
     "Video",
     "/data/vidéos/mitose.avi",
     "",
     {"Video", "/data/vidéos", "mitose.avi", ""}},
    {"programme.exc",
     "Exec",
     "/opt/simulateur/croisements",
     "-n 3 --titre \"Drosophile\"",
     {"Exec", "/opt/simulateur", "croisements", "-n 3 --titre \"Drosophile\""}},
    {"programme-sans-parametres.exc",
     "Exec",
     "/opt/simulateur/croisements",
     "",
     {"Exec", "/opt/simulateur", "croisements", ""}},
};

TEST(FichierFenetre, VisionneusesDansLesDeuxSens)
{
    for (const CasVisionneuse& c : Visionneuses) {
        SCOPED_TRACE(c.fichier);
        Banc banc;
        Partage& p = banc.partage;
        const std::string tag = c.tag;
        // References, since AjouteVisionneuse fills the table and moves its last index: a copy
        // would leave the shared state empty.
        auto& table = tag == "Web" ? p.FenWeb : tag == "Video" ? p.FenVideo : p.FenExec;
        auto& utilise = tag == "Web"     ? p.WebUtilise
                        : tag == "Video" ? p.VideoUtilise
                                         : p.ExecUtilise;
        int32_t& dernier = tag == "Web" ? p.NbWeb : tag == "Video" ? p.NbVideo : p.NbExec;
        // Another window takes slot 0 first, so the one to save is in slot 1 and the writer has to
        // follow iCourant.
        banc.AjouteVisionneuse(table, utilise, dernier, "/ailleurs/autre");
        p.iCourant = banc.AjouteVisionneuse(table, utilise, dernier, c.chemin, c.parametres);
        p.sFenetreCourante = tag;
        std::string nom = c.fichier;
        ASSERT_TRUE(EcrireFenetre(banc.ctx, "/sauve", nom));
        EXPECT_EQ(banc.Contenu(std::string("/sauve/") + c.fichier), Fixture(c.fichier));
        // Of the three kinds, only the program window is told that it is no longer modified, and
        // just the one saved.
        if (tag == "Exec") {
            ASSERT_EQ(banc.etatsModif.size(), 1u);
            EXPECT_EQ(banc.etatsModif[0].first, table[1]);
            EXPECT_EQ(banc.etatsModif[0].second, Faux);
        } else {
            EXPECT_TRUE(banc.etatsModif.empty());
        }

        // Reading checks that the linked document exists before it opens a window, so it has to be
        // on the disk by now.
        banc.fs.AddFile(c.chemin, "contenu");
        // Reads the file that was just written, not the fixture.
        ASSERT_TRUE(LireFenetre(banc.ctx, "/sauve", c.fichier));
        EXPECT_EQ(banc.ouvertures, (std::vector<Ouverture>{c.ouverture}));
    }
}

TEST(FichierFenetre, UnDocumentDisparuEstSignaleEtRienNestOuvert)
{
    for (const CasVisionneuse& c : Visionneuses) {
        Banc banc;
        // Only the window file is there, not the document it points to. The message names both, as
        // the user opened the first and the second is the one to look for.
        banc.fs.AddFile(std::string("/data/") + c.fichier, Fixture(c.fichier));
        banc.ui.ExpectTitled(vbOK, "Ouvrir",
                             std::string("Le fichier '") + c.chemin + "'\nlié à la fenêtre '" +
                                 c.fichier + "' est introuvable !");
        EXPECT_FALSE(LireFenetre(banc.ctx, "/data", c.fichier));
        EXPECT_TRUE(banc.ouvertures.empty()) << c.fichier;
        EXPECT_EQ(banc.ui.LastMessage()->Icon, platform::vbExclamation);
    }
}

TEST(FichierFenetre, UnGenreInconnuNEcritRienEtNeSeLitPas)
{
    Banc banc;
    // A window name with no file format of its own. The failure shows in three ways: false is
    // returned, the name is emptied and nothing is on the disk.
    banc.partage.sFenetreCourante = "Photo";
    std::string nom = "x.edi";
    banc.ui.ExpectTitled(vbOK, "Ecriture de fichier",
                         "\nLa fenêtre n'a pas été correctement enregistrée !");
    EXPECT_FALSE(EcrireFenetre(banc.ctx, "/sauve", nom));
    EXPECT_EQ(nom, "");
    EXPECT_FALSE(banc.fs.Exists("/sauve/x.edi"));

    // An unknown kind, a missing one and an empty first line. A valid edition follows each, so the
    // refusal can only come from the header.
    for (const char* entete : {"; Tessiva - Fenêtre Bidule", "; Tessiva - Fenêtre", ""}) {
        banc.fs.AddFile("/data/x", std::string(entete) + "\r\n" + Fixture("edition.edi"));
        banc.ui.ExpectTitled(vbOK, "Lecture de fichier");
        EXPECT_FALSE(LireFenetre(banc.ctx, "/data", "x")) << entete;
    }
    // The lines after the refused header were not put in the editor.
    EXPECT_EQ(banc.partage.NbSeqEditeur, -1);
}

// A grouped file must bring its own first marker, whatever the last file read left behind.
// A window file holding its header alone says so rather than open nothing in silence.
TEST(FichierFenetre, UnEnteteSeulDitQuIlNeContientAucuneFenetre)
{
    for (const char* genre :
         {"Edition", "Aligne", "Compare", "Conversion", "ActionEnz", "Carte", "DotPlot"}) {
        SCOPED_TRACE(genre);
        Banc banc;
        banc.fs.AddFile("/data/seul.edi", std::string("; Tessiva - Fenêtre ") + genre + "\r\n");
        // The message gives the full path, built from the folder and the name.
        banc.ui.ExpectTitled(vbOK, "Lecture de fichier",
                             "Aucune séquence n'a pu être lue dans le fichier :\n/data/seul.edi"
                             "\nVérifiez son format !");
        EXPECT_FALSE(LireFenetre(banc.ctx, "/data", "seul.edi"));
        EXPECT_TRUE(banc.ouvertures.empty());
        // The counts are still those of empty tables.
        EXPECT_EQ(banc.partage.NbSeqEditeur, -1);
        EXPECT_EQ(banc.partage.NbSeqCarte, -1);
    }
}

TEST(FichierFenetre, UnFichierGroupeSansPremiereMarqueEstUnEchec)
{
    for (const char* entete : {"Alignement", "Comparaison", "Conversion", "Action enzymatique",
                               "Carte de restriction"}) {
        Banc banc;
        // Looks like the header index left by an earlier read. Were it still used, the first
        // record, which has no marker, would silently join block 2.
        banc.partage.DebutBlocLu = 2;
        // The second record does have its marker, so the failure comes from the first one alone.
        banc.fs.AddFile("/data/g", "; Tessiva - Fenêtre " + std::string(entete) +
                                       "\r\n; a\r\n; Type 1\r\n; Dec  0\r\n; \r\nA\r\n;-\r\n"
                                       ";* début de bloc\r\n; b\r\n; Type 1\r\n; Dec  0\r\n; \r\n"
                                       "A\r\n;-\r\n");
        banc.ui.ExpectTitled(vbOK, "Lecture de fichier", "début de bloc");
        EXPECT_FALSE(LireFenetre(banc.ctx, "/data", "g")) << entete;
        // Nothing is kept, not even the second record: reading stops at the first failure.
        EXPECT_EQ(EtatDe(banc.partage), Etat{}) << entete;
    }
}

TEST(FichierFenetre, UnEchecDEcritureGardeLAncienFichierEtLesLignesModifiees)
{
    Banc banc;
    FenetreTemoin& fenetre = banc.Charge("Editeur");
    Editeur(banc.partage);
    banc.partage.SeqEditeur[1].Modifie = Vrai;
    banc.partage.sFenetreCourante = "Editeur";
    banc.fs.AddFile("/sauve/e.edi", "ancien");
    // The old file is replaced by a rename, as the last step. A failure there leaves it as it was.
    banc.fs.FailNext(Operation::Rename, "e.edi", {"Disque plein", 61});
    std::string nom = "e.edi";
    // The cause given by the file system comes first, then the sentence on the window.
    banc.ui.ExpectTitled(vbOK, "Ecriture de fichier",
                         "Disque plein\nLa fenêtre n'a pas été correctement enregistrée !");
    EXPECT_FALSE(EcrireFenetre(banc.ctx, "/sauve", nom));
    EXPECT_EQ(nom, "");
    EXPECT_EQ(banc.Contenu("/sauve/e.edi"), "ancien");
    // The line is still to be saved, so closing the window can still count it as modified.
    EXPECT_EQ(banc.partage.SeqEditeur[1].Modifie, Vrai);
    EXPECT_EQ(fenetre.affForm, 0);
}

TEST(FichierFenetre, UnePlaceLibreNeSEcritPas)
{
    struct Cas {
        const char* tag;
        std::function<void(Banc&)> prepare;
    };
    // Three ways to point at nothing: a graph slot that holds sequences but is marked free, a
    // viewer index one past the only slot, and an editor whose last index of 2 promises three
    // lines where the array has one.
    for (const Cas& c : {
             Cas{"DotPlot",
                 [](Banc& b) {
                     b.partage.SeqDotPlot1 = {Alpha()};
                     b.partage.SeqDotPlot2 = {Beta()};
                     b.partage.DotPlotUtilise = {Faux};
                     b.partage.NbDotPlot = 0;
                 }},
             Cas{"Web",
                 [](Banc& b) {
                     b.AjouteVisionneuse(b.partage.FenWeb, b.partage.WebUtilise, b.partage.NbWeb,
                                         "/p.html");
                     b.partage.iCourant = 1;
                 }},
             Cas{"Editeur",
                 [](Banc& b) {
                     b.partage.NbSeqEditeur = 2; // lines counted that the array lacks
                     b.partage.SeqEditeur.resize(1);
                 }},
         }) {
        Banc banc;
        c.prepare(banc);
        banc.partage.sFenetreCourante = c.tag;
        std::string nom = "f";
        // The same message for all three: the index is checked before the data is used.
        banc.ui.ExpectTitled(vbOK, "Ecriture de fichier", "Indice hors limites");
        EXPECT_FALSE(EcrireFenetre(banc.ctx, "/sauve", nom)) << c.tag;
        // The file is put on the disk only once its content is complete, so a failure on the way
        // leaves none behind.
        EXPECT_FALSE(banc.fs.Exists("/sauve/f")) << c.tag;
    }
}

TEST(FichierFenetre, UneFenetrePleineRefuseLesLignesEnTrop)
{
    Banc banc;
    Partage& p = banc.partage;
    p.SeqEditeur.resize(size_t(LimiteLignes) - 1);
    // The last index is two below the limit, so two places are left for the five lines of the
    // file.
    p.NbSeqEditeur = LimiteLignes - 2;
    banc.fs.AddFile("/data/e.edi", Fixture("edition.edi"));
    banc.ui.ExpectTitled(platform::vbOK, "Lecture de fichier",
                         "une fenêtre ne peut contenir plus de 32768 lignes");
    EXPECT_FALSE(LireFenetre(banc.ctx, "/data", "e.edi"));
    // The first two lines read are kept although the call fails; the third finds the table full.
    // The lines already in place and the new ones together reach the limit exactly.
    EXPECT_EQ(p.NbSeqEditeur, LimiteLignes);
    EXPECT_EQ(p.SeqEditeur[size_t(LimiteLignes) - 1].Titre, Imprimables());
    EXPECT_EQ(p.SeqEditeur[size_t(LimiteLignes)].Titre, "Commentaire de 68");
}

} // namespace
