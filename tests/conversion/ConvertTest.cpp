// The conversion window: its three-column rule, spinners, tooltips, Edition menu, line
// clipboard, cut and delete questions and its closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "conversion/Conversion.h"
#include "conversion/Convert.h"
#include "conversion/MoteurConversion.h"
#include "tests/editor/BancEditeur.h"

using namespace banc;
using namespace forms;

namespace {

// One line as a test writes it for Ouvre. The two flags default to Faux, so a plain line names
// just its type and its text.
struct L {
    int16_t type;
    std::string sequence;
    int16_t selection = Faux;
    int16_t modifie = Faux;
};

// Lines of blocks: every TypeTexte line heads the lines after it.
struct BancConvert : BancEditeur {
    // Set by Ouvre and null before it, so Pointe may be called only after Ouvre. The object comes
    // from fenetres; the bench does not own it.
    Convert* f = nullptr;

    // Registers the conversion windows under their names first: Ouvre then asks fenetres for
    // "Convert" by that name.
    BancConvert() { EnregistreConversion(ctx); }

    // Writes the lines straight into the shared state, as if conversions had already run, then
    // creates, sizes and shows the window over them. The state has to be complete before the
    // window is shown, since the window displays what it finds there.
    Convert& Ouvre(const std::vector<L>& lignes, double hauteur = 4000)
    {
        Partage& p = partage;
        p.SeqConvert.clear();
        p.BlocConvert.clear();
        int16_t entete = 0;
        for (const L& l : lignes) {
            SequenceRec r;
            r.Type = l.type;
            r.Sequence = l.sequence;
            r.Selection = l.selection;
            r.Modifie = l.modifie;
            // The size is read before the line is pushed, so it is the index of the line being
            // added: the line at index 1 is titled "L1".
            r.Titre =
                l.type == TypeTexte ? "Traitement" : "L" + std::to_string(p.SeqConvert.size());
            if (l.type == TypeTexte)
                entete = int16_t(p.SeqConvert.size());
            // Each line stores the index of its header, and a header stores its own. The types
            // Texte, ADN, Texte, Prot give {0, 0, 2, 2}; lines ahead of a first header would get
            // 0.
            p.BlocConvert.push_back(entete);
            p.SeqConvert.push_back(r);
        }
        // Holds the index of the last line, not a count: four lines give 3 and an empty list gives
        // -1. The expectations on NbSeqConvert below read the same way.
        p.NbSeqConvert = int32_t(lignes.size()) - 1;
        f = fenetres.Objet<Convert>("Convert");
        // The height decides how many rows exist. By the figures of HauteurPour, the default 4000
        // leaves room for 9 rows: (4000 - 1235) / 285 = 9.7.
        f->Move(0, 0, 7590, hauteur);
        fenetres.Montrer("Convert");
        for (const L& l : lignes)
            p.NbSelConvert += l.selection != Faux;
        return *f;
    }

    // Puts the text cursor on line i at position `col` (line 0 at the top of the view).
    void Pointe(int i, int col)
    {
        const SequenceRec& l = partage.SeqConvert[size_t(i)];
        // A column is 120 twips wide, and a line's shift moves its text to the right. With
        // PremiereCol at 1 and a shift of 3, column 4 lies at (4 - 1 + 3) * 120 = 720.
        double x = double(col - f->PremiereCol + l.Dec) * 120;
        // Row controls are numbered from the first line in view, so line i has to be in view.
        // Press and release at the same x leave a cursor without a selected range.
        f->Ligne(i - f->PremiereLigne).UserMouseDown(vbLeftButton, 0, x, 0);
        f->Ligne(i - f->PremiereLigne).UserMouseUp(vbLeftButton, 0, x, 0);
    }

    void LigneMode(int rang)
    {
        f->UserClick();
        f->ChoiLigne(rang).UserMouseDown(vbRightButton, 0, 0, 0);
    }
};

// A height that gives that many rows: 1235 twips of margins, 285 per row.
double HauteurPour(int rangs)
{
    // The extra 100 is less than one row of 285, so it absorbs rounding without adding a row: 3
    // rows give 1235 + 855 + 100 = 2190.
    return 1235 + 285.0 * rangs + 100;
}

// Six groups of three letters, 18 columns: enough for a step of 3 on either side of column 4. It
// serves the nucleotide types too, because only the type decides the step.
const std::string Peptide = "MetAlaGlyTrpSerLys";

// The arrow keys move the cursor by one column or by a group of three, depending on the line's
// type.
TEST(Convert, GaucheEtDroiteSelonLeType)
{
    struct Cas {
        int16_t type;
        int pas;
    };
    for (Cas c : {Cas{TypeBrinTranscrit, 1}, Cas{TypeCodonsPossibles, 3}, Cas{TypeTradPhases, 3},
                  Cas{TypePosPhases, 3}, Cas{TypeProt, 3}, Cas{TypeADN, 1}}) {
        SCOPED_TRACE(c.type);
        // A new bench for each type, so that no cursor position or shift carries over.
        BancConvert b;
        b.Ouvre({{TypeTexte, "Traduction"}, {c.type, Peptide}});
        b.Pointe(1, 4);
        ASSERT_EQ(b.f->ColCurseur, 4);
        Frappe(b.env, vbKeyRight);
        EXPECT_EQ(b.f->ColCurseur, 4 + c.pas);
        // Two steps back pass the starting column: with a step of 3 the cursor goes 7, 4, 1, with
        // a step of 1 it goes 5, 4, 3. Starting at 4 keeps the larger step from running into the
        // line's start.
        Frappe(b.env, vbKeyLeft);
        Frappe(b.env, vbKeyLeft);
        EXPECT_EQ(b.f->ColCurseur, 4 - c.pas);
    }
}

// A spinner shifts a line by the step of its type, and the cursor stays on its character: its
// column is unchanged while its place on the screen moves with the text.
TEST(Convert, LeSpinnerDecaleParTroisEtLeCurseurResteSurSonCaractere)
{
    BancConvert b;
    Convert& f = b.Ouvre({{TypeTexte, "Traduction"},
                          {TypeADN, "ATGGCTGGT"},
                          {TypeTradPhases, "  M  A  G"},
                          {TypeBrinTranscrit, "TACCGACCA"}});
    b.Pointe(2, 4);
    const double avant = f.Curs.Left();
    f.Spin(2).UserUp();
    EXPECT_EQ(b.partage.SeqConvert[2].Dec, 3);
    EXPECT_EQ(f.Decal(2).Text(), "3");
    EXPECT_EQ(f.ColCurseur, 4);
    // The cursor's column counts characters of the line, so a shift of 3 shows only in its Left,
    // three character widths further.
    EXPECT_EQ(f.Curs.Left(), avant + 3 * f.LargeurCar);
    // The TypeBrinTranscrit line moves by 1 per click, where the TypeTradPhases line above moved
    // by 3.
    f.Spin(3).UserUp();
    EXPECT_EQ(b.partage.SeqConvert[3].Dec, 1);
    // The smallest shift comes back to 0.
    f.Spin(1).UserDown();
    EXPECT_EQ(b.partage.SeqConvert[1].Dec, 0);
    EXPECT_EQ(b.partage.SeqConvert[2].Dec, 4);
    EXPECT_EQ(b.partage.SeqConvert[3].Dec, 2);
    EXPECT_EQ(b.partage.SeqConvert[0].Dec, 1);
}

TEST(Convert, LesBullesEtLesCouleursSuiventLesLignesAffichees)
{
    BancConvert b;
    // Set before the window opens, so that its tooltips are on from the first display.
    b.partage.BullesAide = true;
    std::vector<L> lignes;
    const std::vector<std::pair<int16_t, const char*>> types = {
        {TypeTexte, "Description du traitement"},
        {TypeADN, "Séquence nucléotidique d'ADN"},
        {TypeARN, "Séquence nucléotidique d'ARN"},
        {TypeProt, "Séquence peptidique"},
        {TypeBrinTranscrit, "Brin transcrit d'ADN"},
        {TypeCodonsPossibles, "Codons possibles"},
        {TypeTradPhases, "Traduction des segments traductibles"},
        {TypePosPhases, "Segments traductibles"}};
    for (auto [type, bulle] : types)
        lignes.push_back({type, "ACG"});
    // A second header, at index 8, puts a header on a row other than the first.
    lignes.push_back({TypeTexte, "Autre"});
    Convert& f = b.Ouvre(lignes, HauteurPour(3));
    // LignesConvert is the index of the last row, so 2 means three rows.
    ASSERT_EQ(b.partage.LignesConvert, 2);
    for (size_t i = 0; i < types.size(); ++i) {
        SCOPED_TRACE(i);
        f.AscVer.SetValue(std::min(int(i), 6));
        const int r = int(i) - f.PremiereLigne;
        EXPECT_EQ(f.Ligne(r).ToolTipText(), types[i].second);
        EXPECT_EQ(f.NomLigne(r).ToolTipText(),
                  i == 0 ? "Commentaire" : "Nom et type de la séquence");
        EXPECT_EQ(f.Ligne(r).ForeColor(), i == 0 ? platform::vbHighlight : platform::vbWindowText);
    }
    f.AscVer.SetValue(int(types.size()) - 2);
    EXPECT_EQ(f.NomLigne(2).ToolTipText(), "Commentaire");
    EXPECT_EQ(f.Ligne(2).ForeColor(), platform::vbHighlight);
    EXPECT_EQ(f.Decal(0).ForeColor(), platform::vbGrayText);
}

// The shift boxes only display: neither focus nor a changed text reaches the line's Dec.
TEST(Convert, LesDecalagesNePrennentPasDeSaisie)
{
    BancConvert b;
    Convert& f = b.Ouvre({{TypeTexte, "Traduction"}, {TypeADN, "ATG"}});
    f.UserClick();
    ASSERT_EQ(f.ModeSaisie, 0);
    f.Decal(1).SetFocus();
    EXPECT_EQ(f.ModeSaisie, 0);
    f.Decal(1).SetText("7");
    // Moving the focus away gives the box its chance to commit the 7; Dec still has to be 0
    // afterwards.
    f.FocSeq.SetFocus();
    EXPECT_EQ(b.partage.SeqConvert[1].Dec, 0);
    EXPECT_TRUE(f.Decal(1).Locked);
}

// One state of the window and the Edition menu expected for it. The name becomes part of the
// test's name, where GoogleTest accepts only letters, digits and underscores.
struct CasEdition {
    const char* nom;
    int mode; // 0 lines, 1 text, 2 a name box
    bool entete, selection;
    // Whether each of the four menu items should be enabled.
    bool couper, copier, coller, effacer;
};

class Edition : public testing::TestWithParam<CasEdition> {};

TEST_P(Edition, SelonLeModeLEnTeteEtLaSelection)
{
    const CasEdition& c = GetParam();
    BancConvert b;
    Convert& f = b.Ouvre({{TypeTexte, "Traduction", c.selection ? Vrai : Faux},
                          {TypeTradPhases, "  M  A  G", c.selection ? Vrai : Faux}});
    // With text on the clipboard, a disabled Coller can only come from the mode or from the line,
    // not from an empty clipboard.
    b.PressePapier().SetText("abc");
    const int ligne = c.entete ? 0 : 1;
    if (c.mode == 0) {
        f.UserClick();
    } else if (c.mode == 1) {
        b.Pointe(ligne, 1);
        if (c.selection) {
            // A click with Shift, six columns of 120 to the right, extends the selection from the
            // cursor that Pointe has just set at column 1.
            double x = 6.0 * 120;
            f.Ligne(ligne).UserMouseDown(vbLeftButton, vbShiftMask, x, 0);
            f.Ligne(ligne).UserMouseUp(vbLeftButton, vbShiftMask, x, 0);
        }
    } else {
        f.NomLigne(ligne).SetFocus();
    }
    // Confirms that the clicks led to the intended mode; otherwise the menu would be checked
    // against the wrong case.
    ASSERT_EQ(f.ModeSaisie, c.mode);
    // The menu's own handler sets the items' state, so it has to run before they are read.
    f.MnuEdition_Click();
    EXPECT_EQ(f.FindMenu("MnuCouper")->Enabled(), c.couper);
    EXPECT_EQ(f.FindMenu("MnuCopier")->Enabled(), c.copier);
    EXPECT_EQ(f.FindMenu("MnuColler")->Enabled(), c.coller);
    EXPECT_EQ(f.FindMenu("MnuEffacer")->Enabled(), c.effacer);
    const bool tout = c.mode != 2;
    EXPECT_EQ(f.FindMenu("MnuSelectTout")->Enabled(), tout);
    EXPECT_EQ(f.FindMenu("MnuRechercher")->Enabled(), c.mode == 1);
    for (const char* nom : {"MnuMinus", "MnuMajus", "MnuInverser", "MnuTrier", "MnuProteger"})
        EXPECT_FALSE(f.FindMenu(nom)->Enabled()) << nom;
}

// Result lines can be copied but not changed, so text mode allows Couper, Coller and Effacer on a
// header only. Coller there needs no selection, while the other two do. In line mode Coller stays
// off even with text on the clipboard.
INSTANTIATE_TEST_SUITE_P(
    Convert, Edition,
    testing::Values(
        CasEdition{"lignes_sans_selection", 0, true, false, false, false, false, false},
        CasEdition{"lignes_selectionnees", 0, true, true, true, true, false, true},
        CasEdition{"texte_resultat_selection", 1, false, true, false, true, false, false},
        CasEdition{"texte_resultat_sans_selection", 1, false, false, false, false, false, false},
        CasEdition{"texte_en_tete_selection", 1, true, true, true, true, true, true},
        CasEdition{"texte_en_tete_sans_selection", 1, true, false, false, false, true, false},
        CasEdition{"nom", 2, true, true, false, false, false, false}),
    [](const auto& i) { return std::string(i.param.nom); });

// Copied lines travel through LignesCopiees rather than as clipboard text, and lose on the way the
// types that the editor receives as plain text.
TEST(Convert, UnBlocCopieArriveDansLEditeurEnLignesDeTexte)
{
    BancConvert b;
    Editeur& e = b.OuvreVide();
    Convert& f = b.Ouvre({{TypeTexte, "Traduction", Vrai},
                          {TypeADN, "ATGGCT", Vrai},
                          {TypeBrinTranscrit, "TACCGA", Vrai},
                          {TypeTradPhases, "  M  A", Vrai},
                          {TypeTexte, "Autre"},
                          {TypeProt, "MetAla"}});
    // Gives the clipboard something to lose: copying lines has to empty it, so that an older text
    // is not pasted in their place.
    b.PressePapier().SetText("x");
    f.UserClick();
    f.MnuCopier_Click();
    EXPECT_FALSE(b.PressePapier().HasText());
    // The last index again: the header and its three results make four copied lines, 0 to 3.
    ASSERT_EQ(b.partage.NbLignesCopiees, 3);
    e.SetFocus();
    e.UserClick();
    e.MnuColler_Click();
    ASSERT_EQ(b.partage.NbSeqEditeur, 3);
    // TypeADN survives the paste, while TypeBrinTranscrit and TypeTradPhases arrive as TypeTexte.
    const std::vector<int16_t> types = {TypeTexte, TypeADN, TypeTexte, TypeTexte};
    for (size_t i = 0; i < types.size(); ++i)
        EXPECT_EQ(b.partage.SeqEditeur[i].Type, types[i]) << i;
    EXPECT_EQ(b.partage.SeqEditeur[3].Sequence, "  M  A");
    // The window's own lines keep their types.
    EXPECT_EQ(b.partage.SeqConvert[2].Type, TypeBrinTranscrit);
}

// Cutting whole lines asks first. Cancel must leave the lines, the copied lines and the selection
// marks as they were; OK then removes the block.
TEST(Convert, CouperDemandeEtAnnulerNeChangeRien)
{
    BancConvert b;
    Convert& f = b.Ouvre({{TypeTexte, "Traduction", Vrai},
                          {TypeTradPhases, "  M", Vrai, Vrai},
                          {TypeTexte, "Autre"},
                          {TypeADN, "ATG", Faux, Vrai}});
    f.UserClick();
    const std::string question =
        "Couper les traitements sélectionnés ?\n\nAttention, vous pourrez "
        "seulement les coller dans la fenêtre \"Affichage des séquences\" !";
    b.ui.ExpectTitled(platform::vbCancel, "Couper", question);
    f.MnuCouper_Click();
    b.ui.VerifyDone();
    EXPECT_EQ(b.ui.Messages().back().Prompt, question);
    EXPECT_EQ(b.ui.Messages().back().Icon, platform::vbQuestion);
    EXPECT_EQ(b.partage.NbSeqConvert, 3);
    // -1 means that no line is copied: the cancelled cut stored nothing.
    EXPECT_EQ(b.partage.NbLignesCopiees, -1);
    EXPECT_EQ(f.ChoiLigne(0).Picture(), f.Puce.Picture());
    b.ui.ExpectTitled(platform::vbOK, "Couper");
    f.MnuCouper_Click();
    b.ui.VerifyDone();
    EXPECT_EQ(b.partage.NbSeqConvert, 1);
    // The block array was {0, 0, 2, 2}. Once the first block is gone the second header sits at 0,
    // so the indexes have to be renumbered, not just erased.
    EXPECT_EQ(b.partage.BlocConvert, (std::vector<int16_t>{0, 0}));
    ASSERT_EQ(b.partage.NbLignesCopiees, 1);
    // This line was a TypeTradPhases; cutting converts the type just as copying does.
    EXPECT_EQ(b.partage.LignesCopiees[1].Type, TypeTexte);
}

// Cutting the last lines closes the window. The modified line would normally raise the closing
// question, but it has left the window by then, so the cut's own question is the single message.
TEST(Convert, ToutCouperFermeSansQuestion)
{
    BancConvert b;
    Convert& f = b.Ouvre({{TypeTexte, "Traduction"}, {TypeADN, "ATG", Faux, Vrai}});
    f.UserClick();
    f.MnuSelectTout_Click();
    b.ui.ExpectTitled(platform::vbOK, "Couper");
    f.MnuCouper_Click();
    b.ui.VerifyDone();
    EXPECT_EQ(b.ui.Messages().size(), 1u);
    EXPECT_FALSE(b.fenetres.EstCharge("Convert"));
    EXPECT_FALSE(b.partage.ConvertOuvert);
    // The copied lines live in the shared state and outlast the window they came from.
    ASSERT_EQ(b.partage.NbLignesCopiees, 1);
    EXPECT_EQ(b.partage.LignesCopiees[1].Sequence, "ATG");
}

TEST(Convert, CouperEtEffacerDuTexteDansUnEnTete)
{
    BancConvert b;
    Convert& f = b.Ouvre({{TypeTexte, "Traduction"}, {TypeADN, "ATG", Faux, Vrai}});
    // Pretends that one line is copied, so that the -1 expected below shows a text cut discarding
    // it.
    b.partage.NbLignesCopiees = 0;
    b.Pointe(0, 1);
    // Four columns of 120 from column 1 select "Trad". The release at x = 0 does not shrink the
    // range.
    f.Ligne(0).UserMouseDown(vbLeftButton, vbShiftMask, 4 * 120.0, 0);
    f.Ligne(0).UserMouseUp(vbLeftButton, vbShiftMask, 0, 0);
    f.MnuCouper_Click();
    // The copied text carries a prefix: the character 8, then the line's type on two characters,
    // here " 0". The space also ends the hexadecimal escape.
    EXPECT_EQ(b.PressePapier().GetText(), std::string("\x08 0Trad"));
    EXPECT_EQ(b.partage.SeqConvert[0].Sequence, "uction");
    EXPECT_EQ(b.partage.NbLignesCopiees, -1);
    // With nothing selected after the cut, Effacer removes the one character at the cursor, the
    // "u" of "uction".
    f.MnuEffacer_Click();
    EXPECT_EQ(b.partage.SeqConvert[0].Sequence, "ction");
    EXPECT_EQ(b.partage.SeqConvert[0].Modifie, Faux);
    EXPECT_TRUE(b.ui.Messages().empty());
}

// A negative type fills the two characters of the prefix with its sign, "-3", where a type of one
// digit is padded with a space.
TEST(Convert, UneCopieDeTexteDUneLigneNegativePorteSonType)
{
    BancConvert b;
    Convert& f = b.Ouvre({{TypeTexte, "Traduction"}, {TypeTradPhases, "  M  A"}});
    b.Pointe(1, 1);
    f.Ligne(1).UserMouseDown(vbLeftButton, vbShiftMask, 6 * 120.0, 0);
    f.Ligne(1).UserMouseUp(vbLeftButton, vbShiftMask, 0, 0);
    f.MnuCopier_Click();
    EXPECT_EQ(b.PressePapier().GetText(), std::string("\x08-3  M  A"));
}

TEST(Convert, LaConversionSAfficheDansLaFenetreEtLaSuivanteSAjoute)
{
    BancConvert b;
    // Qualified because the Ouvre of BancConvert hides the editor's.
    b.BancEditeur::Ouvre("*ACGTAC / GGG");
    b.partage.OptMessager = 1;
    for (int fois = 1; fois <= 2; ++fois) {
        SCOPED_TRACE(fois);
        // The conversion clears the selection, as checked at the end of the loop, so the second
        // pass has to set it again.
        b.partage.SeqEditeur[0].Selection = Vrai;
        b.partage.NbSelEditeur = 1;
        MoteurConversion moteur(b.ctx);
        LanceConversion(b.ctx, moteur);
        auto* f = dynamic_cast<Convert*>(b.fenetres.Charge("Convert"));
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(b.partage.ConvertOuvert);
        // Each pass adds a header and one result: the last index is 1, then 3, and the last line's
        // header is 0, then 2.
        ASSERT_EQ(b.partage.NbSeqConvert, 2 * fois - 1);
        EXPECT_EQ(b.partage.BlocConvert.back(), 2 * fois - 2);
        EXPECT_EQ(f->NbSel.Caption(), "Sélection : 0/" + std::to_string(2 * fois) + " lignes");
        EXPECT_EQ(f->Ligne(0).ForeColor(), platform::vbHighlight);
        EXPECT_EQ(f->Ligne(1).Caption().substr(0, 6), "ACGUAC");
        EXPECT_EQ(b.partage.SeqEditeur[0].Selection, Faux);
    }
    EXPECT_TRUE(b.fenetres.EstCharge("Editeur"));
}

// Aucune stands for a closing that must ask nothing, not for a question left unanswered.
enum class Reponse { Aucune, Non, Annuler };

// The question depends on a modified line. Non closes and drops the changes, Annuler keeps the
// window open.
TEST(Convert, LaQuestionDeFermeture)
{
    struct Cas {
        const char* nom;
        int16_t modifie;
        Reponse reponse;
        bool fermee;
    };
    for (Cas c :
         {Cas{"rien_de_modifie", Faux, Reponse::Aucune, true}, Cas{"non", Vrai, Reponse::Non, true},
          Cas{"annuler", Vrai, Reponse::Annuler, false}}) {
        SCOPED_TRACE(c.nom);
        BancConvert b;
        b.Ouvre({{TypeTexte, "Traduction"}, {TypeADN, "ATG", Faux, c.modifie}});
        // The answer is scripted only where a question is due; the message count below covers the
        // case without one.
        if (c.reponse != Reponse::Aucune)
            b.ui.ExpectTitled(c.reponse == Reponse::Non ? platform::vbNo : platform::vbCancel,
                              "TESSIVA32 : Fermer la fenêtre",
                              "Attention la fenêtre de Conversion contient des données non "
                              "sauvegardées !\n\nVoulez-vous les enregistrer ?");
        EXPECT_EQ(b.fenetres.Decharger("Convert"), c.fermee);
        b.ui.VerifyDone();
        EXPECT_EQ(b.ui.Messages().size(), c.reponse == Reponse::Aucune ? 0u : 1u);
        EXPECT_EQ(b.partage.ConvertOuvert, !c.fermee);
    }
}

} // namespace
