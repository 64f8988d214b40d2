// The print-job builders: what each window's content becomes in the queue.
#include <gtest/gtest.h>

#include "companion/Comparaison.h"
#include "printing/MoteurImpression.h"
#include "tests/printing/BancImpression.h"

using namespace banc;

namespace {

// One queued line reduced to the two fields these tests check; the defaulted equality lets whole
// vectors of lines be compared in a single EXPECT_EQ.
struct Vue {
    std::string Titre, Sequence;
    bool operator==(const Vue&) const = default;
};
// Found by argument-dependent lookup because it shares the namespace of Vue, so a failed
// comparison prints titles and quoted text, where leading spaces can be counted.
std::ostream& operator<<(std::ostream& o, const Vue& v)
{
    return o << "{" << v.Titre << ", \"" << v.Sequence << "\"}";
}

// Reads back the lines of job number travail, counted from 0. The index is not checked here, so
// the job must already be queued.
std::vector<Vue> Lignes(const Partage& p, int32_t travail = 0)
{
    // The lines of all jobs lie end to end in LignesImpr, so a job starts at the sum of the
    // NbLignes before it: with jobs of 1 and 2 lines, job 1 starts at index 1.
    int32_t base = 0;
    for (int32_t k = 0; k < travail; ++k)
        base += p.TravauxImpr[size_t(k)].NbLignes;
    std::vector<Vue> v;
    for (int32_t j = 0; j < p.TravauxImpr[size_t(travail)].NbLignes; ++j)
        v.push_back(
            {p.LignesImpr[size_t(base + j)].Titre, p.LignesImpr[size_t(base + j)].Sequence});
    return v;
}

TEST(Constructeurs, EditeurSelectionLigne0NonChoisieDonneLePlusPetitDecalage)
{
    Partage p;
    p.sEntetePerso = "TP 3";
    p.iVersFichier = 1;
    p.SeqEditeur = {Seq("zero", "AAAA", 1), Seq("un", "CCCC", 5, true), Seq("deux", "GG", 3),
                    Seq("trois", "TT", 4, true)};
    // Holds the last index, not a count: 3 for four lines. NbTravauxImpr follows the same rule,
    // with -1 for an empty queue, whereas a job's NbLignes is a true count.
    p.NbSeqEditeur = 3;
    ASSERT_TRUE(ImprSeqSel(p, 1, 2147483647, GenreBases));
    EXPECT_EQ(p.NbTravauxImpr, 0);
    const TravailImprRec& t = p.TravauxImpr[0];
    EXPECT_EQ(t.Titre, "Séquences de l'éditeur");
    EXPECT_EQ(t.DecBase, 1);
    EXPECT_EQ(t.EntetePerso, "TP 3");
    EXPECT_EQ(t.VersFichier, 1);
    EXPECT_EQ(t.NbLignes, 2);
    EXPECT_EQ(Lignes(p), (std::vector<Vue>{{"un", "    CCCC"}, {"trois", "   TT"}}));
    // The ruler's first number is line 0's shift + 1.
    EXPECT_EQ(MiseEnPage::Regle(GenreBases, t.DecBase + 1, 20).substr(0, 1), "2");

    // One line exists but none is selected, so the builder returns false and the queue stays
    // empty.
    Partage vide;
    vide.SeqEditeur = {Seq("a", "A")};
    vide.NbSeqEditeur = 0;
    EXPECT_FALSE(ImprSeqSel(vide, 1, 10, GenreBases));
    EXPECT_EQ(vide.NbTravauxImpr, -1);
}

TEST(Constructeurs, EditeurToutesEtPointeeSuiventLaFile)
{
    Partage p;
    p.SeqEditeur = {Seq("a", "AC", 2), Seq("b", "GT", 0)};
    p.NbSeqEditeur = 1;
    // A pointed line is its own base: DecBase takes its shift of 2 and the text gets no padding.
    // In the job of all lines the base is 0, so the same line gets two spaces.
    ImprSeqPointee(p, 3, 9, p.SeqEditeur[0], GenreCodons);
    ImprSeqToutes(p, 1, 2147483647, GenreBases);
    ASSERT_EQ(p.NbTravauxImpr, 1);
    // Last index over both jobs: 1 + 2 lines occupy 0 to 2.
    EXPECT_EQ(p.NbLignesImpr, 2);
    EXPECT_EQ(p.TravauxImpr[0].DecBase, 2);
    EXPECT_EQ(p.TravauxImpr[0].Genre, GenreCodons);
    EXPECT_EQ(p.TravauxImpr[0].Debut, 3);
    EXPECT_EQ(p.TravauxImpr[0].Fin, 9);
    EXPECT_EQ(Lignes(p, 0), (std::vector<Vue>{{"a", "AC"}}));
    EXPECT_EQ(p.TravauxImpr[1].Titre, "Fenêtre de l'éditeur");
    EXPECT_EQ(Lignes(p, 1), (std::vector<Vue>{{"a", "  AC"}, {"b", "GT"}}));
}

// Two comparison blocks: header, reference, compared lines.
void DeuxBlocs(Partage& p)
{
    p.SeqCompare = {Seq("", "Comparaison 1", 0, false, TypeTexte),
                    Seq("ref1", "ACGTAC", 2),
                    Seq("l1", "ACTTAC", 2),
                    Seq("", "Comparaison 2", 0, false, TypeTexte),
                    Seq("ref2", "GGGG", 0),
                    Seq("l2", "GGAG", 1)};
    p.NbSeqCompare = 5;
    p.BlocCompare = {0, 0, 0, 3, 3, 3};
}

// Takes the line by value because Comparer rewrites it in place; the caller's text stays as it
// was.
std::string Compare(const std::string& ref, std::string ligne)
{
    companion::Comparer(ref, ligne, TypeADN, true);
    return ligne;
}

TEST(Constructeurs, FenetreDeComparaisonsDeuxBlocsChacunContreSaReference)
{
    Partage p;
    DeuxBlocs(p);
    ImprTraitTous(p, 1, 2147483647, p.SeqCompare, p.NbSeqCompare, p.BlocCompare,
                  "Fenêtre de comparaisons", GenreBases, 1);
    const TravailImprRec& t = p.TravauxImpr[0];
    EXPECT_EQ(t.DecBase, 0);
    EXPECT_EQ(t.Titre, "Fenêtre de comparaisons");
    // Both texts are padded before being compared, so that bases are matched by column: l2,
    // shifted by 1, has its first G facing the second G of ref2.
    const std::string l1 = Compare("  ACGTAC", "  ACTTAC"), l2 = Compare("GGGG", " GGAG");
    // Guards the expectation below: if Comparer left the line unchanged, a builder that compared
    // nothing would pass too.
    EXPECT_NE(l1, "  ACTTAC");
    EXPECT_EQ(
        Lignes(p),
        (std::vector<Vue>{
            {"/", ""}, {"ref1", "  ACGTAC"}, {"l1", l1}, {"/", ""}, {"ref2", "GGGG"}, {"l2", l2}}));
}

TEST(Constructeurs, SelectionDUnBlocSansSaReferenceComparePourtantAvecElle)
{
    Partage p;
    DeuxBlocs(p);
    // An earlier job in the queue: its lines are never taken as a reference.
    ImprInfos(p, "Infos", "texte");
    // Only l2 is selected. Its reference is not queued, yet it still serves for the comparison,
    // and its shift of 0 keeps DecBase at 0, hence the one space before l2.
    p.SeqCompare[5].Selection = Vrai;
    ASSERT_TRUE(ImprTraitSel(p, 1, 2147483647, p.SeqCompare, p.NbSeqCompare, p.BlocCompare,
                             "Groupes de comparaisons", GenreBases, 1));
    EXPECT_EQ(p.TravauxImpr[1].DecBase, 0);
    EXPECT_EQ(Lignes(p, 1), (std::vector<Vue>{{"l2", Compare("GGGG", " GGAG")}}));
    EXPECT_EQ(Lignes(p, 0), (std::vector<Vue>{{"", "texte"}}));
}

TEST(Constructeurs, BlocPointeTitreParSaDescriptionSansEnteteImprimee)
{
    Partage p;
    p.SeqConvert = {Seq("", "Traduction de s1", 0, false, TypeTexte), Seq("s1", "ATG", 3),
                    Seq("prot", "M", 4), Seq("", "Brin de s2", 0, false, TypeTexte)};
    p.NbSeqConvert = 3;
    p.BlocConvert = {0, 0, 0, 3};
    // Points at "prot", but the whole block is printed, found through BlocConvert[2] = 0. The
    // header supplies the title and its shift of 0 is left out of the base: the minimum of 3 and 4
    // is 3, so "prot" gets one space.
    p.iCourant = 2;
    ASSERT_TRUE(ImprTraitPointe(p, 1, 2147483647, p.SeqConvert, p.NbSeqConvert, p.BlocConvert,
                                GenreBases, 0));
    EXPECT_EQ(p.TravauxImpr[0].Titre, "Traduction de s1");
    EXPECT_EQ(p.TravauxImpr[0].DecBase, 3);
    EXPECT_EQ(Lignes(p), (std::vector<Vue>{{"s1", "ATG"}, {"prot", " M"}}));
    // A header with nothing after it queues nothing.
    p.iCourant = 3;
    EXPECT_FALSE(ImprTraitPointe(p, 1, 2147483647, p.SeqConvert, p.NbSeqConvert, p.BlocConvert,
                                 GenreBases, 0));
    EXPECT_EQ(p.NbTravauxImpr, 0);
}

TEST(Constructeurs, ActionEnzymatique)
{
    Partage p;
    p.SeqActionEnz = {Seq("", "EcoRI", 0, true, TypeTexte), Seq("s1", "3 sites", 5),
                      Seq("", "BamHI", 0, false, TypeTexte), Seq("s1", "1 site", 0)};
    p.NbSeqActionEnz = 3;
    p.BlocActionEnz = {0, 0, 2, 2};
    ASSERT_TRUE(
        ImprEnzSel(p, 1, 2147483647, p.SeqActionEnz, 3, p.BlocActionEnz, "Action enzymatique"));
    // A selected header brings a "/" line and then its own text, but not the unselected result
    // line under it.
    EXPECT_EQ(Lignes(p, 0), (std::vector<Vue>{{"/", ""}, {"", "EcoRI"}}));
    EXPECT_EQ(p.TravauxImpr[0].Genre, GenreEnzymes);
    p.iCourant = 3;
    ImprEnzPointe(p, 1, 2147483647, p.SeqActionEnz, 3, p.BlocActionEnz);
    EXPECT_EQ(p.TravauxImpr[1].Titre, "Nombre de sites");
    EXPECT_EQ(Lignes(p, 1), (std::vector<Vue>{{"", "BamHI"}, {"s1", "1 site"}}));
    ImprEnzTous(p, 1, 2147483647, p.SeqActionEnz, 3, p.BlocActionEnz, "Action enzymatique");
    // Copied unshifted.
    EXPECT_EQ(Lignes(p, 2), (std::vector<Vue>{{"/", ""},
                                              {"", "EcoRI"},
                                              {"s1", "3 sites"},
                                              {"/", ""},
                                              {"", "BamHI"},
                                              {"s1", "1 site"}}));
    // With the last selection cleared, the builder refuses and the queue keeps its three jobs,
    // last index 2.
    for (auto& l : p.SeqActionEnz)
        l.Selection = Faux;
    EXPECT_FALSE(ImprEnzSel(p, 1, 9, p.SeqActionEnz, 3, p.BlocActionEnz, "x"));
    EXPECT_EQ(p.NbTravauxImpr, 2);
}

TEST(Constructeurs, InformationsRapportVideEtCommentaires)
{
    Partage p;
    EXPECT_FALSE(ImprInfos(p, "Informations", ""));
    EXPECT_EQ(p.NbTravauxImpr, -1);
    // Unlike ImprInfos, which refuses an empty text, this one queues a job even when report and
    // comment are both empty, since the headings remain.
    ImprInfosComment(p, "Informations", "", "");
    ASSERT_EQ(p.NbTravauxImpr, 0);
    EXPECT_EQ(p.TravauxImpr[0].Genre, GenreTexte);
    EXPECT_EQ(p.TravauxImpr[0].Debut, 0);
    EXPECT_EQ(p.TravauxImpr[0].Fin, 0);
    // The whole report is a single queued line with its line breaks still inside; nothing is split
    // at this stage.
    EXPECT_EQ(Lignes(p),
              (std::vector<Vue>{{"", "Informations :\r\n\r\n\r\n\r\nCommentaires :\r\n\r\n"}}));
}

} // namespace
