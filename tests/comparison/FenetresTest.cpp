// The comparison and alignment windows at work: rows, colours, tooltips, shift boxes, the
// triplet ruler, the mouse, the drag scroll, closing, and treatments read from files.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "comparison/Comparaison.h"
#include "comparison/FenetresComparaison.h"
#include "core/ChoixSauve.h"
#include "files/Ouverture.h"
#include "platform/Drawing.h"
#include "tests/comparison/BancComparaison.h"

using forms::vbLeftButton;
using forms::vbShiftMask;
using platform::vbCancel;
using platform::vbNo;
using platform::vbYes;

namespace {

using banc::BancFenetres;
using banc::L;
using banc::LargeurPour;

// The text of each loaded row from the top, header included. Comparing the whole list also checks
// how many rows the window has loaded.
std::vector<std::string> Legendes(FenetreSeq& f)
{
    std::vector<std::string> r;
    for (int k = 0; k <= f.Ligne.UBound(); ++k)
        r.push_back(f.Ligne(k).Caption());
    return r;
}

// Indexed like Legendes, so that a tooltip can be matched with the text of its row.
std::vector<std::string> Bulles(FenetreSeq& f)
{
    std::vector<std::string> r;
    for (int k = 0; k <= f.Ligne.UBound(); ++k)
        r.push_back(f.Ligne(k).ToolTipText());
    return r;
}

// The first column shown, through the scroll bar as the user moves it.
void Defile(FenetreSeq& f, int32_t col)
{
    // Column 1 is at -32768 and each further column adds EchelleAscHor, which need not be whole,
    // hence the rounding. A failed ASSERT_EQ leaves this helper only, not the test that called it.
    f.AscHor.SetValue(int(std::lround((col - 1) * f.EchelleAscHor - 32768)));
    ASSERT_EQ(f.PremiereCol, col);
}

using V = std::vector<std::string>;

TEST(Fenetres, LaComparaisonAffichee)
{
    BancFenetres b;
    FenetreComparaison& f = b.Ouvre("Compare", {{0, 0, 0, "Comparaison simple de séquences d'ADN"},
                                                {0, 1, 0, "ATGCGTAC"},
                                                {0, 1, 0, "ATGAGTA"},
                                                {0, 1, 2, "GCGT"}});
    EXPECT_EQ(f.Caption(), "Comparaison simple");
    EXPECT_EQ(f.Tag, "Compare");
    ASSERT_EQ(f.NbColonnes, 6);
    // Under the reference, an equal character shows as "-" and a different one as itself: ATGAGT
    // against ATGCGT differs in column 4 only, giving "---A--". The last line is shifted by 2, so
    // its GCGT is compared with columns 3 to 6 and two blanks stand before it.
    EXPECT_EQ(Legendes(f), (V{"Compar", "ATGCGT", "---A--", "  ----"}));
    EXPECT_EQ(Bulles(f),
              (V{"Description du traitement", "Séquence de référence",
                 "Séquence comparée à la référence", "Séquence comparée à la référence"}));
    EXPECT_EQ(f.Ligne(0).ForeColor(), platform::vbHighlight);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(f.Ligne(k).ForeColor(), platform::vbWindowText) << k;
        EXPECT_TRUE(f.Decal(k).Enabled()) << k;
        EXPECT_EQ(f.Decal(k).ForeColor(), platform::vbBlack) << k;
    }
    Defile(f, 4);
    // From column 4 on, the rows are cut at the end of their own text and not padded: ATGAGTA has
    // four characters left, of which only the A differs from the reference.
    EXPECT_EQ(Legendes(f), (V{"parais", "CGTAC", "A---", "---"}));
    // Its kind's menus and toolbar keys.
    ASSERT_NE(f.FindMenu("MnuBulleComp"), nullptr);
    // The menu follows BullesAide, which the bench turns on before the window opens.
    EXPECT_TRUE(f.FindMenu("MnuBulleComp")->Checked());
    EXPECT_TRUE(b.Active("ButSave"));
    EXPECT_FALSE(b.Active("ButComp"));
}

TEST(Fenetres, LAlignementAffiche)
{
    BancFenetres b;
    FenetreComparaison& f = b.Ouvre("Aligne", {{0, 0, 0, "Alignement multiple de séquences d'ADN"},
                                               {0, -1, 0, "** ***"},
                                               {0, 1, 0, "ACGTTA"},
                                               {0, 1, 0, "ACCTTA"}});
    EXPECT_EQ(f.Caption(), "Comparaison avec alignement");
    ASSERT_NE(f.FindMenu("MnuBulleAli"), nullptr);
    // The identities line lies between the header and the reference, so the comparison is made
    // with row 2, not row 1: ACCTTA differs from ACGTTA in column 3 only.
    EXPECT_EQ(Legendes(f), (V{"Aligne", "** ***", "ACGTTA", "--C---"}));
    EXPECT_EQ(Bulles(f), (V{"Description du traitement", "Identités", "Séquence de référence",
                            "Séquence alignée à la référence"}));
    EXPECT_EQ(f.Ligne(0).ForeColor(), platform::vbHighlight);
    EXPECT_EQ(f.Ligne(1).ForeColor(), platform::vbWindowText);
    // Unlike in the comparison window, the shift boxes are disabled and grey on every row.
    for (int k = 0; k <= 3; ++k) {
        EXPECT_FALSE(f.Decal(k).Enabled()) << k;
        EXPECT_EQ(f.Decal(k).ForeColor(), platform::vbGrayText) << k;
    }
}

// The triplet ruler keeps its marks over the same columns of the lines: "!" on every residue's
// first column, "|" on the residue whose number the ruler shows.
TEST(Fenetres, LaRegleEnTripletsSuitLesColonnes)
{
    BancFenetres b;
    FenetreComparaison& f =
        b.Ouvre("Compare", {{0, 0, 0, "Comparaison"}, {0, 3, 0, std::string(90, 'A')}}, 30);
    f.MnuRegle_Click();
    ASSERT_EQ(f.RegleTriplets, 1);
    // Grad's character k stands over column PremiereCol + k - 1 (0-based k), Regle's one left.
    auto marque = [&](int32_t col) { return f.Grad.Caption()[size_t(col - f.PremiereCol + 1)]; };
    auto chiffre = [&](int32_t col) { return f.Regle.Caption()[size_t(col - f.PremiereCol + 2)]; };
    // These first columns cover each place within a residue: 1 and 4 are first characters, 2 is a
    // second and 9 a third. The marks must stay on the same columns of the text whichever is at
    // the left edge.
    for (int32_t debut : {1, 2, 4, 9}) {
        SCOPED_TRACE(debut);
        Defile(f, debut);
        // Residue n starts at column 3n - 2, so columns 10, 13 and 16 start residues 4, 5 and 6.
        // Number 5 is shown, which gives "|" at 13 and "!" at the other two.
        for (int32_t col = std::max(debut, 10); col <= 16; ++col)
            EXPECT_EQ(marque(col), col == 13 ? '|' : col % 3 == 1 ? '!' : ' ') << col;
        EXPECT_EQ(chiffre(13), '5');
    }
}

// Clicks played in order on one window, and the state expected after the last. In the expected
// text "|" is the cursor, brackets enclose the selection, leading dots are the shift and " / "
// separates the lines.
struct CasSouris {
    const char* nom;
    const char* fenetre;
    std::vector<L> lignes;
    std::vector<std::pair<int, std::pair<double, int>>> clics; // row, x, shift
    const char* attendu;
};

std::string Nom(const testing::TestParamInfo<CasSouris>& i)
{
    return i.param.nom;
}

class Souris : public testing::TestWithParam<CasSouris> {};

// A click on column c (0 at the left edge) is at x = 120 c.
TEST_P(Souris, PlaceLeCurseur)
{
    const CasSouris& c = GetParam();
    BancFenetres b;
    FenetreComparaison& f = b.Ouvre(c.fenetre, c.lignes, 12);
    // Press and release at the same x make a click without a drag. The window is kept between
    // clicks, which the cases with Shift need, as the second click starts from the cursor left by
    // the first.
    for (auto [rang, clic] : c.clics) {
        f.Ligne(rang).UserMouseDown(vbLeftButton, clic.second, clic.first, 0);
        f.Ligne(rang).UserMouseUp(vbLeftButton, clic.second, clic.first, 0);
    }
    EXPECT_EQ(banc::Rangees(f), c.attendu);
}

// On residues of three characters the cursor goes to the nearest residue boundary: a click at
// boundary 1 goes back to 0, and one at 2 goes on to 3.
const std::vector<L> Peptides = {{0, 0, 0, "Comparaison"}, {0, 3, 0, "AlaGlyLeu"}};
// Type -2 marks identities over residues, so this line follows the same steps of three as the
// peptide below it.
const std::vector<L> IdentitesProt = {
    {0, 0, 0, "Alignement"}, {0, -2, 0, "*  *  "}, {0, 3, 0, "AlaGly"}};
// Type -1 marks identities over bases: a click at x = 240 stays at boundary 2, where the peptide
// identities would move to 3.
const std::vector<L> IdentitesNuc = {
    {0, 0, 0, "Alignement"}, {0, -1, 0, "** *"}, {0, 1, 0, "ACGT"}};
// The shift of 3 puts ACGT under columns 4 to 7, which gives room for clicks before and after the
// text.
const std::vector<L> Adn = {{0, 0, 0, "T"}, {0, 1, 3, "ACGT"}, {0, 1, 0, "TTTT"}};

// Outside the text the cursor is brought back to its nearer end: x = 1200 is boundary 10, beyond
// the last one, 3 + 4 = 7, and x = 120 lies in the shift, so it goes before the first base. With
// Shift on the same row, 120 then 360 select from boundary 1 to 3. With Shift on another row no
// selection is made: 480 is boundary 4, less the shift 3, so the cursor follows the first base.
INSTANTIATE_TEST_SUITE_P(
    Fenetres, Souris,
    testing::Values(
        CasSouris{"premier_caractere_d_un_residu",
                  "Compare",
                  Peptides,
                  {{1, {360, 0}}},
                  "T:Comparaison / P:Ala|GlyLeu"},
        CasSouris{"troisieme_caractere_va_au_suivant",
                  "Compare",
                  Peptides,
                  {{1, {240, 0}}},
                  "T:Comparaison / P:Ala|GlyLeu"},
        CasSouris{"deuxieme_caractere_revient",
                  "Compare",
                  Peptides,
                  {{1, {120, 0}}},
                  "T:Comparaison / P:|AlaGlyLeu"},
        CasSouris{"identites_peptidiques_par_residus",
                  "Aligne",
                  IdentitesProt,
                  {{1, {240, 0}}},
                  "T:Alignement / *  |*   / P:AlaGly"},
        CasSouris{"identites_nucleiques_par_caractere",
                  "Aligne",
                  IdentitesNuc,
                  {{1, {240, 0}}},
                  "T:Alignement / **| * / ACGT"},
        CasSouris{"apres_la_fin", "Compare", Adn, {{1, {1200, 0}}}, "T:T / ...ACGT| / TTTT"},
        CasSouris{"dans_le_decalage", "Compare", Adn, {{1, {120, 0}}}, "T:T / ...|ACGT / TTTT"},
        CasSouris{"maj_sur_la_meme_ligne_etend",
                  "Compare",
                  Adn,
                  {{2, {120, 0}}, {2, {360, vbShiftMask}}},
                  "T:T / ...ACGT / T[TT|]T"},
        CasSouris{"maj_sur_une_autre_ligne_recommence",
                  "Compare",
                  Adn,
                  {{2, {120, 0}}, {1, {480, vbShiftMask}}},
                  "T:T / ...A|CGT / TTTT"}),
    Nom);

TEST(Fenetres, GlisserAuDelaDuBordDefileUneColonneParTic)
{
    BancFenetres b;
    FenetreComparaison& f =
        b.Ouvre("Compare", {{0, 0, 0, "Comparaison"}, {0, 1, 0, std::string(40, 'A')}}, 6);
    // x = 120 is the boundary before column 2, which becomes the anchor and stays there while the
    // view scrolls.
    f.Ligne(1).UserMouseDown(vbLeftButton, 0, 120, 0);
    f.Ligne(1).UserMouseMove(vbLeftButton, 0, f.LargeurTexte + 300, 0);
    EXPECT_TRUE(f.MinutScroll.Enabled());
    // The timer scrolls one column every 50 ms with the mouse held still, so the clock alone moves
    // the view.
    b.services.clock.Advance(50);
    EXPECT_EQ(f.PremiereCol, 2);
    b.services.clock.Advance(50);
    EXPECT_EQ(f.PremiereCol, 3);
    f.Ligne(1).UserMouseUp(vbLeftButton, 0, f.LargeurTexte + 300, 0);
    EXPECT_FALSE(f.MinutScroll.Enabled());
    // Ten more periods without any movement show that releasing the button has really stopped the
    // timer.
    b.services.clock.Advance(500);
    EXPECT_EQ(f.PremiereCol, 3);
    EXPECT_EQ(f.ColAncre, 2);
    // With columns 3 to 8 in view, the right edge is the boundary before column 9, so the
    // selection covers columns 2 to 8.
    EXPECT_EQ(f.ColCurseur, 9); // the cursor at the right edge of the view
}

// A save dialog that saves the window or is cancelled, as the test says.
struct FauxChoix : forms::Form, FenetreChoixSauve {
    explicit FauxChoix(forms::Environment& env) : Form(env, "ChoixSauve") {}
    // The choice is fixed. Whether the save is done or cancelled depends on what the ExpectModal
    // callback does before it unloads the form.
    Choix QuoiChoisi() const override { return Fenetre; }
    void SetLegendeFenetre(const std::string&) override {}
};

TEST(Fenetres, LaFermeture)
{
    const std::string question = "Attention la fenêtre de Comparaison avec alignement contient des "
                                 "données non sauvegardées !\n\nVoulez-vous les enregistrer ?";
    const std::vector<L> lignes = {{0, 0, 0, "Alignement"}, {0, 1, 0, "ACGT"}, {0, 1, 0, "ACGA"}};
    // Each scenario gets a new bench, so no lines or expected answers carry over. The factory
    // keeps the address of env, which stays valid because the bench is on the heap and moving the
    // unique_ptr does not move it.
    auto banc = [] {
        auto b = std::make_unique<BancFenetres>();
        b->fenetres.Enregistre("ChoixSauve",
                               [e = &b->env] { return std::make_unique<FauxChoix>(*e); });
        return b;
    };
    {
        SCOPED_TRACE("rien de modifie");
        auto b = banc();
        b->Ouvre("Aligne", lignes);
        EXPECT_TRUE(b->fenetres.Decharger("Aligne"));
        EXPECT_TRUE(b->ui.Messages().empty());
        // NbSeqAligne is the index of the last line, not a count, so -1 means that closing has
        // emptied the window.
        EXPECT_EQ(b->partage.NbSeqAligne, -1);
        EXPECT_FALSE(b->Active("ButSave"));
    }
    {
        SCOPED_TRACE("Non");
        auto b = banc();
        b->Ouvre("Aligne", lignes, 6, Vrai);
        b->ui.ExpectTitled(vbNo, "TESSIVA32 : Fermer la fenêtre", question);
        EXPECT_TRUE(b->fenetres.Decharger("Aligne"));
        b->ui.VerifyDone();
        EXPECT_EQ(b->partage.NbSeqAligne, -1);
    }
    {
        SCOPED_TRACE("Annuler");
        auto b = banc();
        b->Ouvre("Aligne", lignes, 6, Vrai);
        b->ui.Expect(vbCancel, question);
        // Decharger returns false when the user refuses, and the three lines stay, with 2 as their
        // last index.
        EXPECT_FALSE(b->fenetres.Decharger("Aligne"));
        b->ui.VerifyDone();
        EXPECT_EQ(b->partage.NbSeqAligne, 2);
    }
    {
        SCOPED_TRACE("Oui, l'enregistrement annule puis fait");
        auto b = banc();
        b->Ouvre("Aligne", lignes, 6, Vrai);
        b->ui.Expect(vbYes, question);
        // The save dialog closes with the lines still marked modified, so the question is asked a
        // second time. Only the Cancel answer to it ends the attempt.
        b->ui.ExpectModal("ChoixSauve", [](forms::Form& f) { f.Unload(); });
        b->ui.Expect(vbCancel, question);
        EXPECT_FALSE(b->fenetres.Decharger("Aligne"));
        b->ui.VerifyDone();
        EXPECT_EQ(b->partage.NbSeqAligne, 2);

        b->ui.Expect(vbYes, question);
        // This time the callback leaves what a completed save leaves, the lines unmarked and
        // DialogueOK at 1. The window then closes without asking again.
        b->ui.ExpectModal("ChoixSauve", [&b](forms::Form& f) {
            for (SequenceRec& l : b->partage.SeqAligne)
                l.Modifie = Faux;
            b->partage.DialogueOK = 1;
            f.Unload();
        });
        EXPECT_TRUE(b->fenetres.Decharger("Aligne"));
        b->ui.VerifyDone();
        EXPECT_EQ(b->partage.sFenetreCourante, "Aligne");
    }
}

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty string, which the caller must check for.
std::string Fixture(const std::string& nom)
{
    std::ifstream f(std::string(TESSIVA_FIXTURES) + "/files/" + nom, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

// Treatments read from files, then a header index damaged: the rows keep to the array.
TEST(Fenetres, LesTraitementsLusDesFichiers)
{
    BancFenetres b;
    b.partage.sPathSauve = "/sauve";
    for (const char* nom : {"comparaison.cmp", "alignement.alg"}) {
        const std::string contenu = Fixture(nom);
        ASSERT_FALSE(contenu.empty()) << nom;
        b.fs.AddFile(std::string("/sauve/") + nom, contenu);
        std::string fichier = nom;
        OuvrirFichier(b.ctx, "/sauve", fichier);
    }
    // Both files are read first, then this one call loads the two windows, which is why EstCharge
    // is checked only after it.
    AffNouveauxBlocs(b.ctx);
    auto* compare = b.fenetres.Objet<FenetreComparaison>("Compare");
    auto* aligne = b.fenetres.Objet<FenetreComparaison>("Aligne");
    ASSERT_TRUE(b.fenetres.EstCharge("Compare"));
    ASSERT_TRUE(b.fenetres.EstCharge("Aligne"));
    for (FenetreComparaison* f : {compare, aligne}) {
        // The windows get a width of six columns so that the captions have a known length, then
        // are drawn again.
        f->Move(0, 0, LargeurPour(6), 4000);
        f->AffForm();
    }
    EXPECT_EQ(Legendes(*compare)[1], "ATGACC");
    EXPECT_EQ(Legendes(*compare)[2], "_____G"); // the file's "-" are discontinuities
    // The file's alignment has no identities line: the line under the header is the reference.
    EXPECT_EQ(Legendes(*aligne)[1], "ATGACC");
    // The shift of 2 puts ATGA under GACC of the reference. No column matches, so all four letters
    // show.
    EXPECT_EQ(Legendes(*aligne)[2], "  ATGA");

    // A header index that is no header: the row shows its slice, uncompared.
    b.partage.SeqAligne[2].Dec = 0;
    aligne->AffForm();
    // Without its shift the line is ATGACG over ATGACC: five columns match and only the last
    // letter shows.
    EXPECT_EQ(Legendes(*aligne)[2], "-----G");
    b.partage.BlocAligne[2] = 1;
    aligne->AffForm();
    // Index 1 is the reference line itself, not a header, so the row has nothing to be compared
    // with and shows its letters. The tooltip is unchanged.
    EXPECT_EQ(Legendes(*aligne)[2], "ATGACG");
    EXPECT_EQ(Bulles(*aligne)[2], "Séquence alignée à la référence");
    // The mouse code also has to cope with the damaged index, here with a click beyond the end of
    // the text.
    aligne->Ligne(2).UserMouseDown(vbLeftButton, 0, 1200, 0);
    EXPECT_EQ(aligne->LignePointee, 2);
}

} // namespace
