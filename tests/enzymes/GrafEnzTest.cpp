// The restriction map driven through its handlers: lists, computation, the map's mouse, the
// threshold box, the ruler, the drawing handed to the library, closing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/enzymes/BancEnzymes.h"

#include "companion/Conversions.h"
#include "companion/Enzymes.h"
#include "core/Positions.h"
#include "enzymes/GrafEnz.h"
#include "files/Ouverture.h"

namespace {

using platform::LineCmd;
using platform::TextCmd;
using platform::vbCancel;
using platform::vbNo;
using platform::vbOK;

// Opens the restriction map on shared sequences and enzymes, drives its handlers, and reads back
// its counts, marks, ruler and recorded drawing commands. Choosing a sequence and an enzyme
// computes the sites; the expected figures come from a direct call to the library. The scroll bar,
// the mouse on the map and the threshold box then move the view or recompute it. The form and the
// tests share one Partage, whose Nb fields hold the last index in use, -1 when empty. Later tests
// cover closing, the windows opened from the map, and a damaged block file.
SequenceRec Ligne(const std::string& titre, const std::string& sequence, bool modifiee = false)
{
    SequenceRec l;
    l.Titre = titre;
    l.Sequence = sequence;
    l.Type = TypeADN;
    l.Modifie = modifiee ? Vrai : Faux;
    return l;
}

// For an enzyme, Sequence carries the key and Dec the identity threshold in percent.
SequenceRec Enz(const std::string& nom, const std::string& cle, int32_t seuil = 100)
{
    SequenceRec e;
    e.Titre = nom;
    e.Sequence = cle;
    e.Dec = seuil;
    return e;
}

// 1000 bases, EcoRI (GAATTC) at 101, 501 and 901, no BamHI.
std::string Mille()
{
    std::string s;
    for (int i = 0; i < 1000; ++i)
        s += "ACGT"[(i * 7 + i / 13) % 4];
    // Offsets count from 0, so 100, 500 and 900 are positions 101, 501 and 901. Each replacement
    // keeps the length at 1000.
    for (size_t p : {100, 500, 900})
        s.replace(p, 6, "GAATTC");
    return s;
}

// Gives the reference result without going through the form. The marks must be as long as the
// sequence and filled with '.' before the call; they are handed back only when asked for.
int32_t CompteDirect(const std::string& sequence, const std::string& cle, int32_t seuil,
                     std::string* marques = nullptr)
{
    std::string m(sequence.size(), '.');
    int32_t n = companion::Enzyme(sequence, m, cle, seuil);
    if (marques)
        *marques = m;
    return n;
}

// Keeps the commands of one type in the order they were drawn, so tests can address them by rank.
template <class T> std::vector<T> Commandes(const forms::PictureBox& boite)
{
    std::vector<T> r;
    for (auto& c : boite.Drawing().Commandes)
        if (auto* x = std::get_if<T>(&c))
            r.push_back(*x);
    return r;
}

struct BancCarte : BancEnzymes {
    GrafEnz* g = nullptr;
    BancCarte()
    {
        EnregistreGrafEnz(ctx);
        partage.SeqCarte = {Ligne("mille", Mille()), Ligne("court", "GAATTCAAAA")};
        // 1 is the last index in use, not a count: both sequences are available.
        partage.NbSeqCarte = 1;
        partage.EnzCarte = {Enz("EcoRI", "6,G^AATTC"), Enz("BamHI", "6,G^GATCC")};
        partage.NbEnzCarte = 1;
    }
    GrafEnz& Ouvre()
    {
        g = dynamic_cast<GrafEnz*>(fenetres.Montrer("GrafEnz"));
        EXPECT_NE(g, nullptr);
        return *g;
    }
    // Opens the form on first use, then goes through the two lists, so that their handlers do the
    // computing as they would for a user.
    GrafEnz& Choisit(int s, int e)
    {
        if (!g)
            Ouvre();
        g->ListeSeq.SetListIndex(s);
        g->ListeEnz.SetListIndex(e);
        return *g;
    }
    // Where on the map the click must fall to aim at position p.
    double X(double p) const
    {
        double w = g->EcranCarte.ScaleWidth();
        // The sequence takes 95 % of the width between two margins of 2.5 %. Of 1000 bases,
        // position 500 falls at 0.025w + 0.475w, the middle. A sequence must be chosen first,
        // since its length is the divisor.
        return 0.025 * w + 0.95 * w * p / double(g->SeqCourante.size());
    }
};

TEST(GrafEnz, LesListesSontRemplieesEnGardantLeursChoix)
{
    BancCarte b;
    GrafEnz& g = b.Ouvre();
    ASSERT_EQ(g.ListeSeq.ListCount(), 2);
    EXPECT_EQ(g.ListeSeq.List(1), "court");
    // The item's data is the enzyme's index in EnzCarte.
    EXPECT_EQ(g.ListeEnz.ItemData(1), 1);
    // Nothing chosen: both boxes blank, the ruler still drawn from column 1.
    EXPECT_EQ(g.ListeSeq.ListIndex(), -1);
    EXPECT_TRUE(g.EcranCarte.Drawing().Commandes.empty());
    EXPECT_TRUE(g.EcranSites.Drawing().Commandes.empty());
    EXPECT_EQ(g.Regle.Caption().substr(0, 4), "  1 ");

    b.Choisit(1, 0);
    Partage& p = b.partage;
    p.SeqCarte.push_back(Ligne("troisieme", "GGATCC"));
    p.EnzCarte.push_back(Enz("HindIII", "6,A^AGCTT"));
    p.NbSeqCarte = p.NbEnzCarte = 2;
    // The lists are refilled from Partage, yet the choices stay at 1 and 0 and the count is still
    // that of the short sequence, whose single site opens it.
    g.AffForm();
    EXPECT_EQ(g.ListeSeq.ListCount(), 3);
    EXPECT_EQ(g.ListeSeq.ListIndex(), 1);
    EXPECT_EQ(g.ListeEnz.ListIndex(), 0);
    EXPECT_EQ(g.ListeEnz.List(2), "HindIII");
    EXPECT_EQ(g.Nbre(), 1);

    // A choice whose element went is dropped.
    g.ListeSeq.SetListIndex(2);
    // The third sequence is still in the vector; lowering the last index is enough to take it out
    // of the list and drop the choice.
    p.NbSeqCarte = 1;
    g.AffForm();
    EXPECT_EQ(g.ListeSeq.ListIndex(), -1);
}

TEST(GrafEnz, NbreEtCarteSontCeuxDeLaBibliotheque)
{
    BancCarte b;
    GrafEnz& g = b.Choisit(0, 0);
    std::string marques;
    EXPECT_EQ(g.Nbre(), CompteDirect(Mille(), "6,G^AATTC", 100, &marques));
    // The literal 3 guards against the form and the direct call agreeing on a wrong count.
    EXPECT_EQ(g.Nbre(), 3);
    EXPECT_EQ(g.Carte(), marques);
    EXPECT_EQ(g.SeuilAff(), " 100");
    std::string complement = Mille();
    // The library complements the string in place, hence the copy.
    companion::Complement(complement);
    EXPECT_EQ(g.BrinComplementaire, complement);
    EXPECT_FALSE(g.EcranCarte.Drawing().Commandes.empty());
    EXPECT_FALSE(g.EcranSites.Drawing().Commandes.empty());

    g.ListeEnz.SetListIndex(1);
    EXPECT_EQ(g.Nbre(), 0);
}

// At 0 % every position is a site: the count is about the length, past what 16 bits hold.
TEST(GrafEnz, UnSeuilNulSurUneLongueSequenceCompteToutesLesCoupures)
{
    BancCarte b;
    std::string lambda;
    for (int i = 0; i < 48502; ++i)
        lambda += "ACGT"[(i * 5 + i / 7) % 4];
    b.partage.SeqCarte[0] = Ligne("lambda", lambda);
    // The data is altered before the form opens, so the first computation already sees the long
    // sequence and the zero threshold.
    b.partage.EnzCarte[0].Dec = 0;
    GrafEnz& g = b.Choisit(0, 0);
    EXPECT_GT(g.Nbre(), 32767);
    EXPECT_EQ(g.Nbre(), CompteDirect(lambda, "6,G^AATTC", 0));
    EXPECT_EQ(g.Carte().size(), lambda.size());
}

TEST(GrafEnz, LaVueSeDisposeEnCodonsEtSurLaRegle)
{
    BancCarte b;
    GrafEnz& g = b.Ouvre();
    EXPECT_EQ(g.LargeurCar, 120);
    // A multiple of three keeps whole codons in the view.
    EXPECT_EQ(g.NbColonnes % 3, 0);
    EXPECT_EQ(g.EcranSites.Width(), g.NbColonnes * 120.0);
    EXPECT_EQ(g.AscHor.LargeChange(), g.NbColonnes);
    // Grad's first character is a blank: its second stands over the view's first column.
    EXPECT_EQ(g.Grad.Left() + g.LargeurCar, g.EcranSites.Left());
    EXPECT_EQ(g.Regle.Left(), g.Grad.Left() - g.LargeurCar);

    // Narrower than 15 characters and the two margins: brought back to that width.
    g.SetWindowState(forms::vbMaximized);
    g.SetWidth(1000);
    g.AffForm();
    EXPECT_EQ(g.WindowState(), forms::vbNormal);
    // Two margins of 615 and 15 columns of 120 give 3030, which replaces the 1000 asked for.
    EXPECT_EQ(g.Width(), 2 * 615 + 15 * 120);
    EXPECT_EQ(g.NbColonnes, 15);
    g.SetHeight(500);
    g.AffForm();
    EXPECT_EQ(g.Height(), 2400 + 255 + 440);
}

// The portion follows the scroll bar, which holds the first column; a shorter sequence brings
// it back into range before it is drawn.
TEST(GrafEnz, LaBarreDeDefilementTientLaPremiereColonne)
{
    BancCarte b;
    GrafEnz& g = b.Choisit(0, 0);
    EXPECT_EQ(g.AscHor.Min(), 1);
    // The last column at which the view can start while staying full: for 57 columns, 1000 - 57 +
    // 1 = 944.
    EXPECT_EQ(g.AscHor.Max(), 1000 - g.NbColonnes + 1);
    g.AscHor.UserChange(500);
    EXPECT_EQ(g.PremiereCol, 500);
    g.AscHor.UserScroll(600);
    EXPECT_EQ(g.PremiereCol, 600);

    // Ten bases fit whole in the view, so the only possible first column is 1, and 600 must be
    // brought back before the portion is read.
    g.ListeSeq.SetListIndex(1);
    EXPECT_EQ(g.PremiereCol, 1);
    EXPECT_EQ(g.AscHor.Max(), 1);
    // Ten bases drawn on two strands make 20 characters.
    EXPECT_EQ(Commandes<TextCmd>(g.EcranSites).size(), 20u);
}

struct CasClic {
    const char* nom;
    bool triplets, glisse;
    double position; // aimed at on the map
    int32_t attendue;
};

class ClicCarte : public testing::TestWithParam<CasClic> {};

// 57 columns: the position clicked comes to the middle (p - 28.5, rounded half to even), then a
// drag snaps it to 5 (3 in triplets) from 1, and the ends clamp it.
TEST_P(ClicCarte, LaPositionCliqueeVientAuMilieuDeLaVue)
{
    const CasClic& c = GetParam();
    BancCarte b;
    GrafEnz& g = b.Choisit(0, 0);
    ASSERT_EQ(g.NbColonnes, 57);
    if (c.triplets)
        g.MnuRegle_Click();
    // Positions outside the sequence aim at the map's outer edges, beyond its margins, to reach
    // the clamping at each end.
    double x = c.position < 0 ? 0 : c.position > 1000 ? g.EcranCarte.ScaleWidth() : b.X(c.position);
    if (c.glisse)
        g.EcranCarte_MouseMove(forms::vbLeftButton, 0, x, 100);
    else
        g.EcranCarte_MouseDown(forms::vbLeftButton, 0, x, 100);
    EXPECT_EQ(g.PremiereCol, c.attendue);
    // The scroll bar must follow the click, since it holds the first column for the next move.
    EXPECT_EQ(g.AscHor.Value(), c.attendue);
}

// A click at 36 gives 7.5, rounded to 8. Dragged there, 8 snaps to 6 in steps of 5 (1, 6, 11) and
// to 7 in steps of 3 (1, 4, 7). At the right edge 944 is not on a step of 5: the clamp has the
// last word over the snapping.
INSTANTIATE_TEST_SUITE_P(GrafEnz, ClicCarte,
                         testing::Values(CasClic{"bord_gauche", false, false, -1, 1},
                                         CasClic{"bord_droit", false, false, 1001, 1000 - 57 + 1},
                                         CasClic{"clic_non_arrondi", false, false, 36, 8},
                                         CasClic{"glisse_1", false, true, 31, 1},
                                         CasClic{"glisse_6", false, true, 36, 6},
                                         CasClic{"glisse_11", false, true, 41, 11},
                                         CasClic{"glisse_bord_droit", false, true, 1001,
                                                 1000 - 57 + 1},
                                         CasClic{"triplets_1", true, true, 30, 1},
                                         CasClic{"triplets_4", true, true, 33, 4},
                                         CasClic{"triplets_7", true, true, 36, 7}),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST(GrafEnz, LaSourisNeFaitRienSansLesDeuxChoixNiAutreBouton)
{
    BancCarte b;
    GrafEnz& g = b.Ouvre();
    // With a sequence but no enzyme there is no computed map to point at, so the click must leave
    // the view alone.
    g.ListeSeq.SetListIndex(0);
    g.EcranCarte_MouseDown(forms::vbLeftButton, 0, 5000, 100);
    EXPECT_EQ(g.PremiereCol, 1);
    b.Choisit(0, 0);
    // Both choices are made this time, but the button held isn't the left one.
    g.EcranCarte_MouseMove(2, 0, 5000, 100);
    EXPECT_EQ(g.PremiereCol, 1);
}

// The drawing handed to the library: the portion from the first column, framed on the map, one
// character per column at the font's width.
TEST(GrafEnz, LaLoupeMontreLaPortionDeLaPremiereColonne)
{
    BancCarte b;
    GrafEnz& g = b.Choisit(0, 0);
    g.AscHor.UserChange(11);
    auto textes = Commandes<TextCmd>(g.EcranSites);
    // The view draws two strands, one character per column each; the first NbColonnes commands are
    // the sequence itself.
    ASSERT_EQ(textes.size(), size_t(2 * g.NbColonnes));
    for (int k : {0, 1, g.NbColonnes - 1}) {
        // The view starts at column 11, which is offset 10 in the string, so character k comes
        // from offset 10 + k.
        EXPECT_EQ(textes[size_t(k)].Texte, std::string(1, Mille()[size_t(10 + k)]));
        EXPECT_DOUBLE_EQ(textes[size_t(k)].X, k * 120.0);
    }
    std::vector<LineCmd> cadres;
    for (auto& l : Commandes<LineCmd>(g.EcranCarte))
        if (l.Mode == LineCmd::Cadre)
            cadres.push_back(l);
    ASSERT_EQ(cadres.size(), 1u);
    // Column 11 begins after ten bases, hence the left side at X(10); the right side comes after
    // the last visible base.
    EXPECT_DOUBLE_EQ(cadres[0].X1, b.X(10));
    EXPECT_DOUBLE_EQ(cadres[0].X2, b.X(10 + g.NbColonnes));
}

struct CasSeuil {
    const char* nom;
    std::string texte;
    bool accepte;
    int32_t seuil;
    std::string affiche;
};

class SeuilCarte : public testing::TestWithParam<CasSeuil> {};

TEST_P(SeuilCarte, UnEntierDe0A100DevientLeSeuilDeLEnzyme)
{
    const CasSeuil& c = GetParam();
    BancCarte b;
    GrafEnz& g = b.Choisit(0, 0);
    // The marks are kept from before the entry, to show that a refused threshold recomputes
    // nothing.
    const std::string carte = g.Carte();
    if (!c.accepte)
        b.ui.ExpectTitled(vbOK, "Seuil", "Valeur incorrecte !");
    g.BoiteSeuil.SetText(c.texte);
    g.SeuilAff_LostFocus();
    b.ui.VerifyDone();
    // The accepted value goes into the enzyme's own record, so each enzyme keeps its threshold
    // when the choice changes.
    EXPECT_EQ(b.partage.EnzCarte[0].Dec, c.seuil);
    // An accepted value is written back with one leading blank, "50" becoming " 50"; a refused
    // text is left as typed.
    EXPECT_EQ(g.SeuilAff(), c.affiche);
    if (c.accepte) {
        EXPECT_EQ(g.Nbre(), CompteDirect(Mille(), "6,G^AATTC", c.seuil));
    } else {
        EXPECT_EQ(g.Carte(), carte);
    }
}

INSTANTIATE_TEST_SUITE_P(GrafEnz, SeuilCarte,
                         testing::Values(CasSeuil{"trop_grand", "101", false, 100, "101"},
                                         CasSeuil{"texte", "abc", false, 100, "abc"},
                                         CasSeuil{"negatif", "-5", false, 100, "-5"},
                                         CasSeuil{"decimal", "50.5", false, 100, "50.5"},
                                         CasSeuil{"vide", "", true, 0, " 0"},
                                         CasSeuil{"cinquante", "50", true, 50, " 50"}),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST(GrafEnz, UnSeuilSansEnzymeChoisieEstIgnore)
{
    BancCarte b;
    GrafEnz& g = b.Ouvre();
    g.BoiteSeuil.SetText("40");
    // With no enzyme to receive it, the 40 is dropped without a message, the box goes back to 100
    // and neither record changes.
    g.SeuilAff_LostFocus();
    EXPECT_EQ(g.SeuilAff(), " 100");
    EXPECT_EQ(b.partage.EnzCarte[0].Dec, 100);
    EXPECT_EQ(b.partage.EnzCarte[1].Dec, 100);
}

TEST(GrafEnz, LesTouchesDuSeuil)
{
    BancCarte b;
    GrafEnz& g = b.Choisit(0, 0);
    // The handler takes the key by reference and sets it to 0 to swallow it.
    auto passe = [&g](int k) {
        g.SeuilAff_KeyPress(k);
        return k != 0;
    };
    // Five characters is full, so a digit is refused, while the point and backspace still pass.
    // The minus sign is refused here, unlike in the options dialog.
    g.BoiteSeuil.SetText("12345");
    EXPECT_FALSE(passe('6'));
    EXPECT_FALSE(passe('-'));
    EXPECT_FALSE(passe('a'));
    EXPECT_TRUE(passe(forms::vbKeyBack));
    EXPECT_TRUE(passe('.'));
    // The digit would replace the two selected characters, so the text would not grow past the
    // limit.
    g.BoiteSeuil.SetSelLength(2);
    EXPECT_TRUE(passe('6'));
    g.BoiteSeuil.SetText("50");
    g.BoiteSeuil.SetFocus();
    // Return is swallowed and moves the focus to the scroll bar; leaving the box is what stores
    // the 50.
    EXPECT_FALSE(passe(forms::vbKeyReturn));
    EXPECT_TRUE(g.AscHor.HasFocus());
    EXPECT_EQ(b.partage.EnzCarte[0].Dec, 50);
}

struct CasRegle {
    const char* nom;
    bool triplets;
    int32_t premiere;
    int64_t colonne;    // a column with a "|" and a number over it
    std::string nombre; // that number (a codon number in triplets)
};

class RegleCarte : public testing::TestWithParam<CasRegle> {};

// Grad's character c - PremiereCol + 2 and Regle's c - PremiereCol + 3 stand over column c.
TEST_P(RegleCarte, LaRegleSuitLaPremiereColonne)
{
    const CasRegle& c = GetParam();
    BancCarte b;
    GrafEnz& g = b.Choisit(0, 0);
    if (c.triplets)
        g.MnuRegle_Click();
    g.AscHor.UserChange(c.premiere);
    ASSERT_EQ(g.PremiereCol, c.premiere);
    // For column 20 in a view from 11, k is 9: the mark is Grad's character 10 and the number
    // starts at Regle's character 11, both counted from 0.
    const size_t k = size_t(c.colonne - c.premiere);
    EXPECT_EQ(g.Grad.Caption()[k + 1], '|');
    EXPECT_EQ(g.Regle.Caption().substr(k + 2, c.nombre.size()), c.nombre);
    EXPECT_EQ(g.Grad.Caption().size(), size_t(g.NbColonnes) + 1);
    EXPECT_EQ(g.AscHor.SmallChange(), c.triplets ? 3 : 1);
    EXPECT_EQ(g.Grad.ForeColor(), c.triplets ? platform::vbHighlight : platform::vbWindowText);
    if (c.premiere == 1) {
        EXPECT_EQ(g.Regle.Caption().substr(0, 3), "  1");
    }
}

// In triplets, codon n starts at column 3n - 2: codon 5 at 13, codon 10 at 28. The numbers stay
// tied to the sequence even when the view starts inside a codon, as at column 11.
INSTANTIATE_TEST_SUITE_P(GrafEnz, RegleCarte,
                         testing::Values(CasRegle{"pas1_col1", false, 1, 10, "10"},
                                         CasRegle{"pas1_col11", false, 11, 20, "20"},
                                         CasRegle{"pas1_col13", false, 13, 20, "20"},
                                         CasRegle{"triplets_col1", true, 1, 13, "5"},
                                         CasRegle{"triplets_col11", true, 11, 13, "5"},
                                         CasRegle{"triplets_col13", true, 13, 28, "10"}),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST(GrafEnz, ChangerDeRegleNeRedessinePasLaCarte)
{
    BancCarte b;
    GrafEnz& g = b.Choisit(0, 0);
    const size_t avant = g.EcranCarte.Drawing().Commandes.size();
    // Grad and Regle both act as the switch: a click on the first sets triplets, a click on the
    // second takes them off.
    g.Grad.UserClick();
    EXPECT_TRUE(g.FindMenu("MnuRegle")->Checked());
    EXPECT_EQ(g.Grad.ToolTipText(), "Règle en triplets ; cliquer pour changer de règle");
    EXPECT_EQ(g.EcranCarte.Drawing().Commandes.size(), avant);
    g.Regle.UserClick();
    EXPECT_EQ(g.RegleTriplets, 0);
}

// Rows read from a file are not trusted: an empty sequence, a bad or short key, a threshold out
// of 0 … 100.
TEST(GrafEnz, DesLignesAbimeesNeCausentAucuneFaute)
{
    BancCarte b;
    Partage& p = b.partage;
    p.SeqCarte = {Ligne("vide", ""), Ligne("mille", Mille())};
    p.EnzCarte = {Enz("cle vide", ""), Enz("sans site", "6,"), Enz("trop haut", "6,G^AATTC", 250),
                  Enz("trop bas", "6,G^AATTC", -7), Enz("courte", "6,GA")};
    p.NbEnzCarte = 4;
    GrafEnz& g = b.Ouvre();
    // Every pair is tried, with a click and a drag each time, because an empty sequence has no
    // length to divide by when the mouse is turned into a position.
    for (int s : {0, 1})
        for (int e = 0; e <= 4; ++e) {
            SCOPED_TRACE(std::to_string(s) + "/" + std::to_string(e));
            b.Choisit(s, e);
            g.EcranCarte_MouseDown(forms::vbLeftButton, 0, 3000, 100);
            g.EcranCarte_MouseMove(forms::vbLeftButton, 0, 6000, 100);
            EXPECT_GE(g.PremiereCol, 1);
            // The marks keep the sequence's length whatever the key is worth, down to none for the
            // empty sequence.
            EXPECT_EQ(g.Carte().size(), p.SeqCarte[size_t(s)].Sequence.size());
        }
    b.Choisit(1, 2);
    // A threshold of 250 is taken as 100 and finds the three exact sites; -7 is taken as 0.
    EXPECT_EQ(g.Nbre(), 3);
    EXPECT_EQ(g.SeuilAff(), " 100");
    b.Choisit(1, 3);
    EXPECT_EQ(g.SeuilAff(), " 0");
    b.Choisit(1, 0);
    EXPECT_EQ(g.Nbre(), 0);
}

TEST(GrafEnz, DeuxSequencesNonEnregistreesUneSeuleQuestion)
{
    BancCarte b;
    Partage& p = b.partage;
    p.SeqCarte[0].Modifie = p.SeqCarte[1].Modifie = Vrai;
    GrafEnz& g = b.Ouvre();
    // Both sequences are modified, yet closing asks once. Cancel refuses the close and leaves the
    // shared lists as they were.
    b.ui.ExpectTitled(vbCancel, "TESSIVA32 : Fermer la fenêtre",
                      "Attention la fenêtre de Carte de restriction contient des données non "
                      "sauvegardées !\n\nVoulez-vous les enregistrer ?");
    EXPECT_FALSE(g.UserClose());
    EXPECT_TRUE(p.GrafEnzOuvert);
    EXPECT_EQ(p.NbSeqCarte, 1);
    b.ui.ExpectTitled(vbNo, "TESSIVA32 : Fermer la fenêtre");
    EXPECT_TRUE(g.UserClose());
    b.ui.VerifyDone();
    EXPECT_EQ(b.ui.Messages().size(), 2u);
    EXPECT_FALSE(p.GrafEnzOuvert);
    EXPECT_EQ(p.NbSeqCarte, -1);
    EXPECT_EQ(p.NbEnzCarte, -1);
    // Closing leaves one element in each vector; the index of -1 is what says that the list is
    // empty.
    EXPECT_EQ(p.SeqCarte.size(), 1u);
    EXPECT_EQ(p.EnzCarte.size(), 1u);
}

TEST(GrafEnz, CopierNeFaitQueViderLePressePapierDeLignes)
{
    BancCarte b;
    Partage& p = b.partage;
    p.LignesCopiees = {Ligne("a", "ACGT"), Ligne("b", "ACGT")};
    p.NbLignesCopiees = 1;
    b.Ouvre().MnuCopier_Click();
    EXPECT_EQ(p.NbLignesCopiees, -1);
    // One blank line remains in the vector although the last index is -1, the same convention as
    // for the map's own lists.
    ASSERT_EQ(p.LignesCopiees.size(), 1u);
    EXPECT_TRUE(p.LignesCopiees[0].Sequence.empty());
}

// The binder names the map after its chosen sequence, the first when none is chosen.
TEST(GrafEnz, LeClasseurRecoitLaSequenceChoisie)
{
    BancCarte b;
    // A bare form registered under this name stands for the binder, so the test can look at what
    // the map hands over before showing it.
    b.fenetres.Enregistre("Tiroir", [&b] {
        return std::make_unique<forms::Form>(b.env, "Tiroir", forms::FormKind::Normal);
    });
    GrafEnz& g = b.Ouvre();
    for (int choisie : {-1, 1}) {
        g.ListeSeq.SetListIndex(choisie);
        // Neither expected index is 1021, so a handler that failed to write iCourant would be
        // caught.
        b.partage.iCourant = 1021;
        b.ui.ExpectModal("Tiroir", [](forms::Form& f) { f.Hide(); });
        g.MnuTiroir_Click();
        EXPECT_EQ(b.partage.sFenetreCourante, "GrafEnz");
        // With no choice the list index is -1, which becomes 0, the first sequence.
        EXPECT_EQ(b.partage.iCourant, std::max(choisie, 0));
    }
}

TEST(GrafEnz, LeMenuDesBullesEtLaRegleDeLEditeur)
{
    BancCarte b;
    // Set before opening, since the form takes its menu tick and its tooltips from it when it
    // loads.
    b.partage.BullesAide = false;
    GrafEnz& g = b.Ouvre();
    EXPECT_FALSE(g.FindMenu("MnuBulleGraf")->Checked());
    EXPECT_EQ(g.EcranCarte.ToolTipText(), "");
    int16_t oui = Vrai;
    g.AffToolTips(oui);
    EXPECT_EQ(g.EcranSites.ToolTipText(), "Loupe sur la portion de séquence encadrée");
    EXPECT_EQ(g.BoiteSeuil.ToolTipText(), "Modifier le pourcentage d'identités");
    EXPECT_EQ(g.RegleTriplets, 0);
    EXPECT_FALSE(g.FindMenu("MnuImprime")->Enabled());
    EXPECT_FALSE(g.FindMenu("MnuInformations")->Visible());
}

} // namespace

namespace {

std::string Fixture(const std::string& nom)
{
    // Binary mode keeps the CR LF pairs as they are in the file.
    std::ifstream f(std::string(TESSIVA_FIXTURES) + "/files/" + nom, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

// The line n (from 1) of a CR LF text replaced.
std::string Remplace(const std::string& texte, int n, const std::string& ligne)
{
    std::string r;
    std::istringstream in(texte);
    std::string l;
    // getline removes only the LF, so an untouched line still ends in CR while the new one needs
    // its own. The last line gets an LF whether or not it had one.
    for (int i = 1; std::getline(in, l); ++i)
        r += (i == n ? ligne + "\r" : l) + "\n";
    return r;
}

// A block file of the map, its first enzyme's threshold at 250 and its second's key cut short:
// opened into the map, which shows its first sequence and enzyme within 0 … 100.
TEST(GrafEnz, UnFichierAbimeSOuvreDansLaCarteSansFaute)
{
    BancCarte b;
    Partage& p = b.partage;
    // The lists filled by the bench are emptied, so what the map shows can only come from the
    // file.
    p.SeqCarte.clear();
    p.EnzCarte.clear();
    p.NbSeqCarte = p.NbEnzCarte = -1;
    std::string texte = Remplace(Remplace(Fixture("bloc-carte.crt"), 19, "; Dec  250"), 27, "6,");
    b.fs.AddDirectory("/data");
    b.fs.AddFile("/data/abime.crt", texte);
    b.ui.ExpectOpen(platform::FileDialogResult{{"/data/abime.crt"}});
    DialogueOuvrir(b.ctx);
    auto* g = b.fenetres.Objet<GrafEnz>("GrafEnz");
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(p.GrafEnzOuvert);
    EXPECT_EQ(p.NbSeqCarte, 1);
    EXPECT_EQ(p.EnzCarte[1].Sequence, "6,");
    // Opening a file chooses the first sequence and enzyme, whereas the map shown directly starts
    // with no choice.
    EXPECT_EQ(g->ListeSeq.ListIndex(), 0);
    EXPECT_EQ(g->ListeEnz.ListIndex(), 0);
    EXPECT_EQ(g->SeuilAff(), " 100");
    EXPECT_EQ(g->Nbre(), CompteDirect(p.SeqCarte[0].Sequence, p.EnzCarte[0].Sequence, 100));
    EXPECT_EQ(g->Nbre(), 1);
    g->ListeEnz.SetListIndex(1);
    // A key with no site after its comma finds nothing, and the marks remain all dots over the
    // full length.
    EXPECT_EQ(g->Nbre(), 0);
    EXPECT_EQ(g->Carte(), std::string(p.SeqCarte[0].Sequence.size(), '.'));
}

} // namespace

namespace {

// Two launches of a long list put an enzyme past 999 and a sequence past 32: the information
// window gets the pair whole.
TEST(GrafEnz, LesInformationsRecoiventLaPaireChoisieEntiere)
{
    BancCarte b;
    Partage& p = b.partage;
    // resize keeps the bench's first two sequences and adds copies up to index 40, so the one
    // chosen below is an added "mille".
    p.SeqCarte.resize(41, Ligne("mille", Mille()));
    p.NbSeqCarte = 40;
    p.EnzCarte.resize(1201, Enz("EcoRI", "6,G^AATTC"));
    p.NbEnzCarte = 1200;
    // -2 is overwritten only if the modal callback runs.
    int64_t recu = -2;
    b.fenetres.Enregistre("Infos", [&b] {
        return std::make_unique<forms::Form>(b.env, "Infos", forms::FormKind::Normal);
    });
    GrafEnz& g = b.Choisit(40, 600);
    b.ui.ExpectModal("Infos", [&](forms::Form& f) {
        recu = b.partage.iCourant;
        f.Hide();
    });
    g.MnuInfoSel_Click();
    EXPECT_EQ(p.sFenetreCourante, "GrafEnz");
    // One integer carries the pair: the sequence in Haut, the enzyme in Bas. Both must come back
    // unchanged, without one spilling into the other.
    const PositionDouble d = DeballePosition(recu);
    EXPECT_EQ(d.Haut, 40);
    EXPECT_EQ(d.Bas, 600);
    EXPECT_EQ(g.Nbre(), 3);

    // 1200 is the last enzyme of the list, tried with the same sequence so that only the Bas half
    // differs.
    b.Choisit(40, 1200);
    b.ui.ExpectModal("Infos", [&](forms::Form& f) {
        recu = b.partage.iCourant;
        f.Hide();
    });
    g.MnuInfoSel_Click();
    EXPECT_EQ(DeballePosition(recu).Bas, 1200);
}

} // namespace
