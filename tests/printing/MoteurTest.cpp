// The print engine: print files of the binder, the printer form, errors and resumes.
#include <gtest/gtest.h>

#include "printing/MoteurImpression.h"
#include "tests/printing/BancImpression.h"

using namespace banc;
using platform::testing::PrintStep;

namespace {

// Runs the print engine on a simulated clock, file system and printer and compares what comes out
// line by line. A test queues jobs through the Impr functions, arms failures and announces message
// boxes, then starts the run with Execute, or with LanceImpression and Deroule when it has to act
// in the middle. A printed job gets its own numbered file or its own printer document. A file page
// normally has 65 lines, the last three for the footer, and the first page opens with a heading. A
// failure answered with No stops the run but keeps the queue for a resume.
std::string Dashes(int n)
{
    return std::string(size_t(n), '-');
}

TEST(Moteur, UnTravailEnFichierDonneDesPagesDe65LignesEnCp1252CrLf)
{
    BancImpression b;
    b.partage.sEntetePerso = "Classe de 1re S";
    SequenceRec l = Seq("s1", std::string(120, 'A'));
    // The end bound is the largest 32-bit integer, so the range is cut to the 120 bases there are,
    // giving slices of 57, 57 and 6.
    ImprSeqPointee(b.partage, 1, 2147483647, l, GenreBases);
    b.Fin();
    b.Execute();
    const std::string brut = b.Lit(Fichier(1));
    std::vector<std::string> lignes = LignesDe(brut);
    ASSERT_EQ(lignes.size(), 65u);
    EXPECT_EQ(lignes[0], "; Tessiva - Impression de Séquence de l'éditeur");
    // 63 dashes and a ten-character date fill the 73 columns of the page: 16 for the name and 57
    // for the bases.
    EXPECT_EQ(lignes[1], Dashes(63) + "20/12/2026");
    EXPECT_EQ(lignes[2], "Classe de 1re S");
    EXPECT_EQ(lignes[3], Dashes(73));
    EXPECT_EQ(lignes[4], "");
    // 57 columns a slice, the numbers over both ends of the ruler.
    // "!" on columns 5, 15 …, "|" on 10, 20 …
    EXPECT_EQ(lignes[5],
              std::string(16, ' ') + "1'''!''''|''''!''''|''''!''''|''''!''''|''''!''''|''''!57");
    EXPECT_EQ(lignes[6], "s1" + std::string(14, ' ') + std::string(57, 'A'));
    EXPECT_EQ(lignes[8],
              std::string(16, ' ') + "58|''''!''''|''''!''''|''''!''''|''''!''''|''''!''''|'114");
    EXPECT_EQ(lignes[12], "s1" + std::string(14, ' ') + "AAAAAA");
    EXPECT_EQ(lignes[13], "");
    EXPECT_EQ(lignes[62], "Tessiva  OMRA/VELT - page 1");
    EXPECT_EQ(lignes[63], "");
    EXPECT_EQ(lignes[64], Dashes(73));
    // The number the next file will get. The queue is back to -1, its empty state.
    EXPECT_EQ(b.partage.iNumFichImpr, 2);
    EXPECT_EQ(b.partage.NbTravauxImpr, -1);
    EXPECT_EQ(b.principale->Caption(), "OMRA-VELT Tessiva");
    EXPECT_TRUE(b.principale->FindMenu("MnuTiroir")->Enabled());
}

TEST(Moteur, RegleEnTripletsEtEtendueQuiFinitDansUneTranche)
{
    BancImpression b;
    // Longer than the range needs, so it is the range that ends the printing and not the sequence.
    // The slices are columns 6 to 62 and 63 to 70.
    SequenceRec l = Seq("gene", std::string(200, 'C'), 4);
    // Columns 6 to 70 of a line shifted by 4: characters 2 to 66.
    ImprSeqPointee(b.partage, 6, 70, l, GenreCodons);
    b.Fin();
    b.Execute();
    std::vector<std::string> p = b.Page(1);
    ASSERT_EQ(p.size(), 65u);
    // Column 6 is the last base of triplet 2: a mark on column 7, where triplet 3 begins, and
    // "|" on column 13, where triplet 5 begins.
    EXPECT_EQ(p[5].substr(16), "2!  !  |  !  !  !  !  |  !  !  !  !  |  !  !  !  !  |  20");
    EXPECT_EQ(p[6], "gene" + std::string(12, ' ') + std::string(57, 'C'));
    // The last block stops at column 70 but its ruler spans the whole slice.
    EXPECT_EQ(p[8].substr(16, 2), "21");
    // 16 name columns plus 57. The 21 on the left comes from (63 + 2) / 3.
    EXPECT_EQ(p[8].size(), 73u);
    EXPECT_EQ(p[9], "gene" + std::string(12, ' ') + std::string(8, 'C'));
    EXPECT_EQ(p[10], "");
}

// Whatever column a slice starts on, each mark stands on the column it names: in columns "|" on
// 10, 20 … and "!" on 5, 15 …; in triplets a mark on each triplet's first base, "|" on
// triplets 5, 10 …; the numbers at both ends name the first and last column (or triplet).
TEST(Moteur, LesReglesMarquentLesMemesColonnesDansChaqueTranche)
{
    // Marks repeat every 10 columns for bases and every 15 for triplets, so 40 successive starts
    // cover every alignment of slice and ruler.
    for (int16_t genre : {GenreBases, GenreCodons}) {
        for (int64_t x = 1; x <= 40; ++x) {
            const int32_t colonnes = 57;
            const std::string r = MiseEnPage::Regle(genre, x, colonnes);
            ASSERT_EQ(r.size(), size_t(colonnes));
            // The left triplet number rounds up and the right one down: columns 6 to 62 give (6 +
            // 2) / 3 = 2 and 62 / 3 = 20, the last triplet that ends inside the slice.
            const std::string gauche = std::to_string(genre == GenreCodons ? (x + 2) / 3 : x);
            const std::string droite =
                std::to_string(genre == GenreCodons ? (x + colonnes - 1) / 3 : x + colonnes - 1);
            EXPECT_EQ(r.substr(0, gauche.size()), gauche) << genre << " " << x;
            EXPECT_EQ(r.substr(r.size() - droite.size()), droite) << genre << " " << x;
            // Skips the characters hidden by the two numbers, whose width depends on their digits.
            for (size_t i = gauche.size(); i < r.size() - droite.size(); ++i) {
                const int64_t c = x + int64_t(i);
                char attendu;
                // A multiple of 10 is also a multiple of 5, so the test for 10 has to come first.
                // For triplets, c % 3 == 1 is a first base: column 13 opens triplet (13 + 2) / 3 =
                // 5 and gets the bar.
                if (genre == GenreBases)
                    attendu = c % 10 == 0 ? '|' : c % 5 == 0 ? '!' : '\'';
                else
                    attendu = c % 3 != 1 ? ' ' : ((c + 2) / 3) % 5 == 0 ? '|' : '!';
                ASSERT_EQ(r[i], attendu)
                    << "genre " << genre << ", tranche depuis " << x << ", colonne " << c;
            }
        }
    }
}

TEST(Moteur, TableDEnzymesSur66ColonnesSansRegle)
{
    BancImpression b;
    b.partage.SeqActionEnz = {Seq("", "EcoRI", 0, false, TypeTexte),
                              Seq("site", std::string(70, 'G'), 0, false, TypeSitesEnz)};
    b.partage.NbSeqActionEnz = 1;
    b.partage.BlocActionEnz = {0, 0};
    ImprEnzTous(b.partage, 1, 2147483647, b.partage.SeqActionEnz, 1, b.partage.BlocActionEnz,
                "Action enzymatique");
    b.Fin();
    b.Execute();
    std::vector<std::string> p = b.Page(1);
    ASSERT_EQ(p.size(), 65u);
    // 56 dashes and the date make 66 columns: the 16 of the name and a slice of 50.
    EXPECT_EQ(p[1], Dashes(56) + "20/12/2026");
    EXPECT_EQ(p[3], Dashes(66));
    EXPECT_EQ(p[5], "/" + std::string(15, ' '));
    EXPECT_EQ(p[6], std::string(16, ' ') + "EcoRI");
    EXPECT_EQ(p[7], "site" + std::string(12, ' ') + std::string(50, 'G'));
    EXPECT_EQ(p[8], "");
    // The remaining 20 of the 70 characters. A block takes four lines, the slash, two rows and a
    // blank, which moves the site row from 7 to 11.
    EXPECT_EQ(p[11], "site" + std::string(12, ' ') + std::string(20, 'G'));
    EXPECT_EQ(p[62], "Tessiva  OMRA/VELT - page 1");
    EXPECT_EQ(p[64], Dashes(66));
}

TEST(Moteur, TexteLigneVideLigneLongueEtCrSansLf)
{
    BancImpression b;
    const std::string longue(80, 'x');
    ImprInfosComment(b.partage, "Informations", "ligne 1\r\n\r\n" + longue + "\r\nab\rXcd", "rien");
    b.Fin();
    b.Execute();
    std::vector<std::string> p = b.Page(1);
    ASSERT_EQ(p.size(), 65u);
    // The 80 characters break into 73, the page width, and 7. Both labels with a colon are
    // followed by a blank line that isn't in the strings passed in.
    const std::vector<std::string> attendu = {"Informations :", "", "ligne 1", "",
                                              std::string(73, 'x'), std::string(7, 'x'),
                                              // the CR without LF swallows the X
                                              "ab", "cd", "", "Commentaires :", "", "rien"};
    for (size_t i = 0; i < attendu.size(); ++i)
        EXPECT_EQ(p[4 + i], attendu[i]) << i;
    EXPECT_EQ(p[4 + attendu.size()], "");
}

TEST(Moteur, PlusieursPagesDeTexteNumerotees)
{
    BancImpression b;
    std::string t;
    for (int i = 1; i <= 100; ++i)
        t += "l" + std::to_string(i) + "\r\n";
    ImprInfos(b.partage, "Informations", t);
    b.Fin();
    b.Execute();
    std::vector<std::string> l = LignesDe(b.Lit(Fichier(1)));
    // Two whole pages of 65: the second is padded with blank lines down to its footer.
    ASSERT_EQ(l.size(), 130u);
    EXPECT_EQ(l[4], "l1");
    EXPECT_EQ(l[60], "l57");
    EXPECT_EQ(l[62], "Tessiva  OMRA/VELT - page 1");
    // Later pages have no heading: the body starts on their first line.
    EXPECT_EQ(l[65], "l58");
    EXPECT_EQ(l[65 + 42], "l100");
    EXPECT_EQ(l[65 + 62], "Tessiva  OMRA/VELT - page 2");
}

TEST(Moteur, CinquanteHuitLignesPassentCinquanteNeufSontRefuseesSansFichier)
{
    for (int n : {56, 58, 59}) {
        SCOPED_TRACE(n);
        BancImpression b;
        for (int i = 0; i < n; ++i) {
            b.partage.SeqEditeur.push_back(Seq("s" + std::to_string(i), "ACGT"));
        }
        // Drops the line the list held before the loop, which leaves s0 to s(n - 1) and n - 1 as
        // the last index.
        b.partage.SeqEditeur.erase(b.partage.SeqEditeur.begin());
        b.partage.NbSeqEditeur = n - 1;
        ImprSeqToutes(b.partage, 1, 2147483647, GenreBases);
        if (n == 59) {
            // The refusal comes while the job is handled; the closing message then names the job
            // by its title.
            b.ui.ExpectTitled(vbOK, "Imprimer", "Trop de séquences : il n'y a pas assez de lignes");
            b.ui.ExpectTitled(vbOK, "Imprimer",
                              "Impressions envoyées, sauf (trop de lignes par page) :\n"
                              "Fenêtre de l'éditeur");
        } else {
            b.Fin();
        }
        b.Execute();
        const auto fichier = b.fs.ReadFile(Fichier(1));
        if (n == 59) {
            EXPECT_FALSE(fichier.ok());
            // A refused job uses up no file number.
            EXPECT_EQ(b.partage.iNumFichImpr, 1);
            continue;
        }
        std::vector<std::string> l = LignesDe(*fichier);
        // Page 1 takes its first block even when it runs past line 61; the footer follows.
        const size_t pied = 62 + size_t(std::max(0, n - 56));
        // With 58 rows the footer starts at 62 + 2 = 64, so this page has 67 lines instead of 65.
        ASSERT_EQ(l.size(), pied + 3);
        EXPECT_EQ(l[pied - 1], "s" + std::to_string(n - 1) + std::string(13, ' ') + "ACGT");
        EXPECT_EQ(l[pied], "Tessiva  OMRA/VELT - page 1");
        EXPECT_EQ(l[pied + 2], Dashes(73));
    }
}

TEST(Moteur, InterruptionPuisRepriseNumeroteSansTrouEtLaSecondeNeReimprimeRien)
{
    BancImpression b;
    for (int i = 0; i < 3; ++i)
        ImprInfos(b.partage, "T" + std::to_string(i), "texte " + std::to_string(i));
    // The second file cannot be made: No interrupts the run.
    b.fs.FailNext(Operation::Write, "TesPrt02", {"Disque plein", 61});
    b.ui.ExpectTitled(vbNo, "Imprimer",
                      "Disque plein\nLe fichier ASCII pour l'impression n'a pas pu être ouvert.");
    b.Execute();
    EXPECT_FALSE(b.partage.ImpressionEnCours);
    // The interruption removes nothing from the queue: the last index is still 2, and the job
    // already printed still counts.
    EXPECT_EQ(b.partage.NbTravauxImpr, 2);
    EXPECT_EQ(b.principale->Caption(), "OMRA-VELT Tessiva - Impression interrompue");
    EXPECT_EQ(LignesDe(b.Lit(Fichier(1)))[4], "texte 0");

    // The print command offers to resume: a second failure, No again.
    b.fs.FailNext(Operation::Write, "TesPrt02", {"Disque plein", 61});
    // Yes resumes the run directly without showing the dialog, which is why DialogueOK stays 0.
    b.ui.ExpectTitled(vbYes, "Impression", "Il reste des données non imprimées");
    b.ui.ExpectTitled(vbNo, "Imprimer", "Disque plein");
    b.partage.DialogueOK = 0;
    b.partage.sFenetreCourante = "Editeur";
    b.fenetres.DialogueImprimer(0);
    b.Deroule();
    EXPECT_EQ(b.partage.DialogueOK, 0);
    EXPECT_EQ(b.partage.NbTravauxImpr, 2);

    // The resume path starts again at the interrupted job, never at job 0.
    b.ui.ExpectTitled(vbYes, "Impression", "Il reste des données non imprimées");
    b.Fin();
    b.fenetres.DialogueImprimer(0);
    b.Deroule();
    // The failed attempts used no number, so job 1 gets file 2 and job 2 gets file 3. A resume
    // from job 0 would have put its text in file 2 and made a file 4.
    EXPECT_EQ(LignesDe(b.Lit(Fichier(2)))[4], "texte 1");
    EXPECT_EQ(LignesDe(b.Lit(Fichier(3)))[4], "texte 2");
    EXPECT_FALSE(b.fs.ReadFile(Fichier(4)).ok());

    // A later run numbers on.
    ImprInfos(b.partage, "T", "suite");
    b.Fin();
    b.Execute();
    EXPECT_EQ(LignesDe(b.Lit(Fichier(4)))[4], "suite");
}

TEST(Moteur, OuiApresUnEchecDEcritureNeDoubleAucuneLigne)
{
    BancImpression b;
    std::string t;
    for (int i = 1; i <= 70; ++i)
        t += "ligne " + std::to_string(i) + "\r\n";
    ImprInfos(b.partage, "Informations", t);
    // The file is made empty, then written whole at the job's end: the second write fails.
    b.fs.FailNext(Operation::Write, "TesPrt01", {"Erreur d'écriture", 57});
    b.ui.ExpectTitled(vbYes, "Imprimer", "Erreur d'écriture");
    b.Fin();
    b.Execute();
    std::vector<std::string> l = LignesDe(b.Lit(Fichier(1)));
    // 70 lines need two pages, 57 lines then 13. Counting the first and the last one shows that
    // the retry neither repeats nor loses them.
    EXPECT_EQ(l.size(), 130u);
    EXPECT_EQ(std::count(l.begin(), l.end(), "ligne 1"), 1);
    EXPECT_EQ(std::count(l.begin(), l.end(), "ligne 70"), 1);
}

TEST(Moteur, EchecDEcritureEnFinDeTravail)
{
    BancImpression b;
    ImprInfos(b.partage, "Informations", "a\r\nb");
    // Hits the write that creates the file, reported under the title Imprimer; the later failure
    // comes under Impression.
    b.fs.FailNext(Operation::Write, "TesPrt01", {"ok", 0});
    b.ui.ExpectTitled(vbYes, "Imprimer", "ok");
    // The file is made at once after Yes; then its whole content fails once, and Yes writes it
    // again.
    b.fenetres.LanceImpression(0);
    // Lets the engine create the file before the next failure is armed. Armed sooner, it would hit
    // the creation and not the final write.
    b.services.clock.Advance(1);
    b.fs.FailNext(Operation::Write, "TesPrt01", {"Erreur d'écriture", 57});
    b.ui.ExpectTitled(vbYes, "Impression",
                      "Erreur d'écriture\nL'impression a été interrompue suite à une erreur.\n"
                      "Reprendre l'impression ?");
    b.Fin();
    b.Deroule();
    std::vector<std::string> l = LignesDe(b.Lit(Fichier(1)));
    // One page with the text once: the repeated write replaces the content and doesn't add to it.
    ASSERT_EQ(l.size(), 65u);
    EXPECT_EQ(l[4], "a");
    EXPECT_EQ(l[5], "b");
    EXPECT_EQ(l[6], "");
}

TEST(Moteur, UnTravailAjouteEnCoursDeRunEstImprimeParLui)
{
    BancImpression b;
    std::string t;
    for (int i = 0; i < 200; ++i)
        t += "x\r\n";
    ImprInfos(b.partage, "Premier", t);
    b.fenetres.LanceImpression(0);
    b.services.clock.Advance(3);
    ASSERT_TRUE(b.partage.ImpressionEnCours);
    // Searching back from position 0 tests how the caption begins, so the page number after it
    // isn't compared.
    EXPECT_EQ(b.principale->Caption().rfind("OMRA-VELT Tessiva - Impression page  ", 0), 0u);
    ImprInfos(b.partage, "Second", "y");
    // A second call during the run returns at once.
    b.fenetres.LanceImpression(0);
    b.Fin();
    b.Deroule();
    EXPECT_EQ(LignesDe(b.Lit(Fichier(2)))[0], "; Tessiva - Impression de Second");
    // One closing message for both jobs, since the same run took up the second.
    EXPECT_EQ(b.services.ui.Messages().size(), 1u);
}

TEST(Moteur, ImprimanteUnDocumentParTravailTitreSeulEtPiedA8Points)
{
    BancImpression b;
    // Has to be set before the jobs are queued, as a job keeps its own destination.
    b.partage.iVersFichier = 0;
    SequenceRec l = Seq("s1", std::string(300, 'T'));
    ImprSeqPointee(b.partage, 1, 2147483647, l, GenreBases);
    ImprInfos(b.partage, "Informations", "bonjour");
    b.Fin();
    b.Execute();
    const auto& docs = b.services.printer.Documents();
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_TRUE(docs[0].Ended);
    EXPECT_EQ(docs[0].Title, "Séquence de l'éditeur");
    // 300 bases make six slices, 18 lines at three a slice, so one page is enough.
    ASSERT_EQ(docs[0].Pages.size(), 1u);
    const auto& cmds = docs[0].Pages[0].Commandes;
    ASSERT_FALSE(cmds.empty());
    // The title stands alone, without the prefix that files put before it. std::get throws if the
    // command isn't text.
    const auto& premiere = std::get<platform::TextCmd>(cmds.front());
    EXPECT_EQ(premiere.Texte, "Séquence de l'éditeur");
    EXPECT_EQ(premiere.Police.Name, "Courier New");
    EXPECT_EQ(premiere.Police.Size, 10);
    const auto& pied = std::get<platform::TextCmd>(cmds.back());
    EXPECT_EQ(pied.Police.Size, 8);
    EXPECT_NE(pied.Texte.find("- page 1"), std::string::npos);
    // The footer on the page's last line.
    EXPECT_GT(pied.Y, docs[0].Pages[0].Hauteur - 2 * 240);
    EXPECT_EQ(docs[1].Title, "Informations");
}

TEST(Moteur, PageRefuseeParLImprimanteRenvoyeeApresOui)
{
    BancImpression b;
    b.partage.iVersFichier = 0;
    ImprInfos(b.partage, "Informations", "bonjour");
    b.services.printer.FailNext(PrintStep::Page, {"Imprimante hors ligne", 482});
    b.ui.ExpectTitled(vbYes, "Impression", "Imprimante hors ligne\nL'impression a été interrompue");
    b.Fin();
    b.Execute();
    const auto& docs = b.services.printer.Documents();
    // The refused page is sent again within the same document, so there is no second document and
    // no second copy of the page.
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].Pages.size(), 1u);
    EXPECT_TRUE(docs[0].Ended);
}

TEST(Moteur, TrenteDeuxMilleLignesEnFileSansDebordement)
{
    BancImpression b;
    for (int j = 0; j < 800; ++j) {
        b.partage.SeqEditeur.assign(41, Seq("s", "A"));
        b.partage.NbSeqEditeur = 40;
        ImprSeqToutes(b.partage, 1, 2147483647, GenreBases);
    }
    // 800 * 41 = 32800 lines give a last index of 32799, beyond the 32767 that a signed 16-bit
    // integer can hold.
    EXPECT_EQ(b.partage.NbLignesImpr, 32799);
    ImprInfos(b.partage, "Dernier", "fin du texte");
    b.ui.Expect(vbOK, "Toutes les impressions");
    b.Execute();
    // 801 jobs made files 1 to 801. The text queued behind the 32800 lines still has to come out
    // as its own.
    EXPECT_EQ(b.partage.iNumFichImpr, 802);
    EXPECT_EQ(LignesDe(b.Lit(Fichier(801)))[4], "fin du texte");
}

} // namespace
