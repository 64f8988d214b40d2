// The conversion engine on small fixtures, with the real companion library.
#include <gtest/gtest.h>

#include "conversion/MoteurConversion.h"
#include "tests/seqwin/BancSeq.h"

namespace {

// Builds a small editor in the shared arrays, sets the conversion boxes, runs the engine once and
// reads back what it appended. Editeur and Options fill the shared state, Lance runs a new engine
// on it, and the tests then read the conversion arrays or, in direct mode, the editor's own.
// Editeur and Options come before Lance, since the engine gets its lines and choices from that
// state alone. The Nb fields for lines hold the index of the last line, so -1 means an empty
// window, while NbSelEditeur is a true count.
struct BancMoteur : banc::BancSeq {
    // Editor lines: "*" selected, then type letter (D, R, P, T) and the sequence.
    void Editeur(std::initializer_list<const char*> lignes)
    {
        int i = 0;
        partage.SeqEditeur.clear();
        for (const char* l : lignes) {
            std::string s = l;
            SequenceRec r;
            r.Selection = s[0] == '*' ? Vrai : Faux;
            if (s[0] == '*')
                s.erase(0, 1);
            // The star is already erased, so the type letter is at index 0 and the sequence starts
            // at 2, after the colon: "*D:ATG" becomes "D:ATG", then "ATG". A letter other than D,
            // R or P gives a text line.
            r.Type = s[0] == 'D'   ? TypeADN
                     : s[0] == 'R' ? TypeARN
                     : s[0] == 'P' ? TypeProt
                                   : TypeTexte;
            r.Sequence = s.substr(2);
            // Titles number the editor lines from 0, selected or not, so a title in a result tells
            // which line it came from.
            r.Titre = "S" + std::to_string(i++);
            r.Commentaire = "c";
            // The comparison adds 0 or 1. The count is not reset here, unlike the lines, so a
            // second call on the same bench would add to the first one's selections.
            partage.NbSelEditeur += r.Selection != Faux;
            partage.SeqEditeur.push_back(r);
        }
        partage.NbSeqEditeur = int32_t(partage.SeqEditeur.size()) - 1;
    }
    // The first four arguments are boxes, 0 or 1, in the order non-transcribed strand, transcribed
    // strand, messenger, peptide. The mode runs from 0 to 3 and matters for the translation;
    // direct sends the results to the editor.
    void Options(int nonTrans, int trans, int messager, int peptide, int mode, int direct = 0)
    {
        partage.OptBrinNonTrans = int16_t(nonTrans);
        partage.OptBrinTrans = int16_t(trans);
        partage.OptMessager = int16_t(messager);
        partage.OptPeptide = int16_t(peptide);
        partage.ModeTrad = int16_t(mode);
        partage.OptDirect = int16_t(direct);
    }
    bool Lance()
    {
        MoteurConversion m(ctx);
        // The hook is replaced only when a test has set one; otherwise the engine keeps its own
        // back-translation.
        if (invTrad)
            m.InvTrad = invTrad;
        return m.Convertit();
    }
    std::function<void(const std::string&, std::string&, bool)> invTrad;
};

struct Ligne {
    std::string sequence, titre;
    int16_t type;
    std::string commentaire;
    int32_t dec = 0;
};

// Every line of the conversion window against the table, with its mark and header index.
void Compare(const BancMoteur& b, const std::vector<Ligne>& attendu,
             const std::vector<int16_t>& entetes)
{
    const Partage& p = b.partage;
    // The last index plus one is the number of lines. These two checks must stop the function,
    // because the loop below indexes both arrays by the expected lines.
    ASSERT_EQ(p.NbSeqConvert + 1, int32_t(attendu.size()));
    ASSERT_EQ(p.BlocConvert.size(), attendu.size());
    for (size_t i = 0; i < attendu.size(); ++i) {
        SCOPED_TRACE(i);
        const SequenceRec& l = p.SeqConvert[i];
        EXPECT_EQ(l.Sequence, attendu[i].sequence);
        EXPECT_EQ(l.Titre, attendu[i].titre);
        EXPECT_EQ(l.Type, attendu[i].type);
        EXPECT_EQ(l.Commentaire, attendu[i].commentaire);
        EXPECT_EQ(l.Dec, attendu[i].dec);
        EXPECT_EQ(l.Modifie, l.Type == TypeTexte ? Faux : Vrai);
        EXPECT_EQ(l.Selection, Faux);
        // For each line, the index of its block's header; a header holds its own index. The caller
        // gives as many entries as expected lines.
        EXPECT_EQ(p.BlocConvert[i], entetes[i]);
    }
}

TEST(Moteur, AdnQuatreBoitesModeSimple)
{
    BancMoteur b;
    b.Editeur({"*D:ATGGCCTAA"});
    b.Options(1, 1, 1, 1, 0);
    ASSERT_TRUE(b.Lance());
    // The transcribed strand is the complement base for base, not reversed: ATGGCCTAA gives
    // TACCGGATT. AUG and GCC read Met and Ala, and the stop UAA fills its three columns with
    // "~~~".
    Compare(b,
            {{"Conversion de S0", "Traitement", 0, "Conversion de S0 / c"},
             {"ATGGCCTAA", "S0", 1, "Brin non transcrit / c"},
             {"TACCGGATT", "BrT-S0", -1, "Brin transcrit de S0"},
             {"AUGGCCUAA", "Arn-S0", 2, "ARN messager de S0"},
             {"MetAla~~~", "Pro-S0", 3, "Traduction de S0"}},
            {0, 0, 0, 0, 0});
    // A converted line loses its selection, and the count has to follow it.
    EXPECT_EQ(b.partage.SeqEditeur[0].Selection, Faux);
    EXPECT_EQ(b.partage.NbSelEditeur, 0);
}

TEST(Moteur, ArnAvecLeMessagerSeulement)
{
    BancMoteur b;
    b.Editeur({"*R:AUGGCC"});
    b.Options(0, 0, 1, 0, 0);
    ASSERT_TRUE(b.Lance());
    // The messenger of an RNA line is the line itself, so it keeps its title S0 and its own
    // comment after the slash, where a derived line would take a prefix and "de S0".
    Compare(b,
            {{"Conversion de S0", "Traitement", 0, "Conversion de S0 / c"},
             {"AUGGCC", "S0", 2, "ARN messager / c"}},
            {0, 0});
}

TEST(Moteur, ArnBrinsEnAdn)
{
    BancMoteur b;
    b.Editeur({"*R:AUGGCC"});
    b.Options(1, 1, 0, 0, 0);
    ASSERT_TRUE(b.Lance());
    // From RNA the non-transcribed strand is a derived line, U read as T, hence the Adn- prefix;
    // the transcribed one is complemented from it, ATGGCC to TACCGG.
    Compare(b,
            {{"Conversion de S0", "Traitement", 0, "Conversion de S0 / c"},
             {"ATGGCC", "Adn-S0", 1, "Brin non transcrit de S0"},
             {"TACCGG", "BrT-S0", -1, "Brin transcrit de S0"}},
            {0, 0, 0});
}

TEST(Moteur, PeptideCopieSansAppelALaBibliotheque)
{
    BancMoteur b;
    b.Editeur({"*P:MetAla"});
    b.Options(0, 0, 0, 1, 0);
    // With the peptide box alone the line is copied, so a call to the back-translation fails the
    // test at once.
    b.invTrad = [](const std::string&, std::string&, bool) { ADD_FAILURE() << "InvTrad"; };
    ASSERT_TRUE(b.Lance());
    Compare(
        b,
        {{"Codons possibles de S0", "Traitement", 0, "Recherche des codons possibles de S0 / c"},
         {"MetAla", "S0", 3, "Séquence peptidique / c"}},
        {0, 0});
}

TEST(Moteur, PeptideSesCodonsSelonLesBrins)
{
    struct {
        int nonTrans, trans, messager;
        const char* prefixe;
        // The back-translation gives AUGGCU; the non-transcribed box turns it into ATGGCT, and the
        // transcribed one into its complement TACCGA. With the messenger ticked as well, both
        // prefixes stack in the title but the letters stay DNA.
        const char* premier; // the first codon line: Met's only codon, then Ala's first
    } cas[] = {
        {0, 0, 1, "Arn-", "AUGGCU"},
        {1, 0, 0, "Adn-", "ATGGCT"},
        {1, 0, 1, "Arn-Adn-", "ATGGCT"},
        {0, 1, 0, "BrT-", "TACCGA"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.prefixe);
        BancMoteur b;
        b.Editeur({"*P:MetAla"});
        b.Options(c.nonTrans, c.trans, c.messager, 0, 0);
        ASSERT_TRUE(b.Lance());
        const Partage& p = b.partage;
        ASSERT_EQ(p.NbSeqConvert, 6);
        for (int i = 1; i <= 6; ++i) {
            EXPECT_EQ(p.SeqConvert[size_t(i)].Type, TypeCodonsPossibles);
            EXPECT_EQ(p.SeqConvert[size_t(i)].Titre, std::string(c.prefixe) + "S0");
            EXPECT_EQ(p.SeqConvert[size_t(i)].Commentaire, "Codons possibles de S0");
            EXPECT_EQ(p.SeqConvert[size_t(i)].Sequence.size(), 6u);
        }
        EXPECT_EQ(p.SeqConvert[1].Sequence, c.premier);
    }
}

// Only the lines appended for this peptide are transformed: the first block's stay RNA.
TEST(Moteur, LesCodonsDUnBlocSeulement)
{
    BancMoteur b;
    b.Editeur({"*P:Met", "*P:Gly"});
    int appels = 0;
    b.invTrad = [&appels](const std::string&, std::string& sortie, bool) {
        // Four lines, as a back-translation may give.
        std::string s = "AAA!CCC!GGG!UUU!+";
        // The result is written over the start of the string received, not assigned to it. "!"
        // closes each line and "+" ends the list.
        sortie.replace(0, s.size(), s);
        ++appels;
    };
    b.Options(1, 0, 0, 0, 0);
    ASSERT_TRUE(b.Lance());
    const Partage& p = b.partage;
    ASSERT_EQ(p.NbSeqConvert, 9);
    EXPECT_EQ(appels, 2);
    EXPECT_EQ(p.SeqConvert[1].Sequence, "AAA");
    EXPECT_EQ(p.SeqConvert[4].Sequence, "TTT");
    EXPECT_EQ(p.SeqConvert[4].Titre, "Adn-S0");
    EXPECT_EQ(p.SeqConvert[5].Titre, "Traitement");
    EXPECT_EQ(p.SeqConvert[9].Sequence, "TTT");
    EXPECT_EQ(p.SeqConvert[9].Titre, "Adn-S1");
    EXPECT_EQ(p.BlocConvert, (std::vector<int16_t>{0, 0, 0, 0, 0, 5, 5, 5, 5, 5}));
}

TEST(Moteur, PremierAtg)
{
    // Dec is the 0-based offset of the frame and the comment gives it plus one: in CCAUGGCC the
    // AUG starts at offset 2, so frame 3. The two last bases of the first case make no codon and
    // are dropped. One-letter residues keep three columns. Without an AUG the line is still added,
    // empty, with offset 0.
    struct {
        const char* arn;
        bool code3;
        const char* sequence;
        const char* commentaire;
        int32_t dec;
    } cas[] = {
        {"CCAUGGCCUAACC", true, "MetAla~~~", ", premier ATG trouvé dans le cadre 3", 2},
        {"CCAUGGCCUAACC", false, "  M  A~~~", ", premier ATG trouvé dans le cadre 3", 2},
        {"CAUGAAA", true, "MetLys", ", premier ATG trouvé dans le cadre 2", 1},
        {"CCCGGG", true, "", ", pas d'ATG trouvé", 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.arn);
        BancMoteur b;
        b.partage.CodeTroisLettres = c.code3;
        // The temporary string lives until the end of this statement, long enough for Editeur to
        // copy it.
        b.Editeur({(std::string("*R:") + c.arn).c_str()});
        b.Options(0, 0, 0, 1, 1);
        ASSERT_TRUE(b.Lance());
        ASSERT_EQ(b.partage.NbSeqConvert, 1);
        const SequenceRec& l = b.partage.SeqConvert[1];
        EXPECT_EQ(l.Sequence, c.sequence);
        EXPECT_EQ(l.Titre, "Pro-S0");
        EXPECT_EQ(l.Commentaire, std::string("Traduction de S0") + c.commentaire);
        EXPECT_EQ(l.Dec, c.dec);
    }
}

TEST(Moteur, PhasesOuvertesEtLeursPositions)
{
    for (int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        BancMoteur b;
        b.Editeur({"*D:ATGAAATAG"});
        b.Options(0, 0, 0, 1, mode);
        ASSERT_TRUE(b.Lance());
        const Partage& p = b.partage;
        ASSERT_EQ(p.NbSeqConvert, 3);
        const char* texte = mode == 2 ? "Traduction des phases ouvertes de lecture de S0"
                                      : "Positions des phases ouvertes de lecture de S0";
        for (int k = 0; k < 3; ++k) {
            const SequenceRec& l = p.SeqConvert[size_t(k + 1)];
            EXPECT_EQ(l.Titre, "C" + std::to_string(k + 1) + "-S0");
            EXPECT_EQ(l.Type, mode == 2 ? TypeTradPhases : TypePosPhases);
            EXPECT_EQ(l.Dec, k);
            // One character per base from the frame's start: 9, 8 and 7 for the nine bases, with
            // Dec 0, 1 and 2.
            EXPECT_EQ(l.Sequence.size(), size_t(9 - k));
            EXPECT_EQ(l.Commentaire,
                      std::string(texte) + " dans le cadre " + std::to_string(k + 1));
        }
        EXPECT_EQ(p.SeqConvert[1].Sequence, mode == 2 ? "MetLys~~~" : ">>>===~~~");
    }
}

TEST(Moteur, DeuxLignesDeuxBlocsEtUnTexteDeselectionne)
{
    BancMoteur b;
    b.partage.NbSeqConvert = 0; // a block already there
    b.partage.SeqConvert.resize(1);
    b.partage.BlocConvert = {0};
    b.Editeur({"*D:ACGT", "*T:note", "D:GGGG", "*R:ACGU"});
    b.Options(1, 0, 0, 0, 0);
    ASSERT_TRUE(b.Lance());
    EXPECT_EQ(b.partage.NbSeqConvert, 4);
    EXPECT_EQ(b.partage.BlocConvert, (std::vector<int16_t>{0, 1, 1, 3, 3}));
    EXPECT_EQ(b.partage.SeqConvert[4].Titre, "Adn-S3");
    for (const SequenceRec& l : b.partage.SeqEditeur)
        EXPECT_EQ(l.Selection, Faux);
    EXPECT_EQ(b.partage.NbSelEditeur, 0);
}

TEST(Moteur, ModeDirectDansLEditeur)
{
    BancMoteur b;
    b.Editeur({"*D:ATGGCCTAA", "*D:ATGAAA"});
    b.Options(0, 0, 0, 1, 0, 1);
    ASSERT_TRUE(b.Lance());
    const Partage& p = b.partage;
    EXPECT_EQ(p.NbSeqConvert, -1);
    EXPECT_LE(p.BlocConvert.size(), 1u);
    // Two lines and one translation for each make four, without any header between them.
    ASSERT_EQ(p.NbSeqEditeur, 3); // the added lines are not converted in turn
    EXPECT_EQ(p.SeqEditeur[2].Sequence, "MetAla~~~");
    EXPECT_EQ(p.SeqEditeur[2].Titre, "Pro-S0");
    EXPECT_EQ(p.SeqEditeur[3].Titre, "Pro-S1");
    for (int i : {2, 3}) {
        EXPECT_EQ(p.SeqEditeur[size_t(i)].Type, TypeProt);
        EXPECT_EQ(p.SeqEditeur[size_t(i)].Modifie, Vrai);
        EXPECT_EQ(p.SeqEditeur[size_t(i)].Selection, Faux);
    }
    // Phases in direct mode would be stored as plain sequences.
    BancMoteur c;
    c.Editeur({"*D:ATGAAATAG"});
    c.Options(0, 0, 0, 1, 2, 1);
    ASSERT_TRUE(c.Lance());
    ASSERT_EQ(c.partage.NbSeqEditeur, 3);
    // The lines take type 0 instead of an open-frame type, yet keep their frame offset: the third
    // has Dec 2.
    EXPECT_EQ(c.partage.SeqEditeur[1].Type, 0);
    EXPECT_EQ(c.partage.SeqEditeur[3].Dec, 2);
}

// With one box ticked, each line needs a header and a result. Two lines need four places where the
// last index can rise only by two, so the run is refused whole, with the window and the selection
// untouched.
TEST(Moteur, DepassementRefuseAvantToutAjout)
{
    BancMoteur b;
    b.partage.NbSeqConvert = LimiteLignes - 2;
    b.partage.SeqConvert.resize(size_t(LimiteLignes - 1));
    b.partage.BlocConvert.resize(size_t(LimiteLignes - 1));
    b.Editeur({"*D:ACGT", "*D:ACGT"});
    b.Options(1, 0, 0, 0, 0);
    // The message has to be announced before the run; VerifyDone then checks that it was shown.
    b.ui.ExpectTitled(platform::vbOK, "Convertir",
                      "Dépassement de capacité : une fenêtre ne peut contenir plus de 32768 "
                      "lignes.");
    EXPECT_FALSE(b.Lance());
    b.ui.VerifyDone();
    EXPECT_EQ(b.partage.NbSeqConvert, LimiteLignes - 2);
    EXPECT_EQ(b.partage.NbSelEditeur, 2);
    // Two lines fit exactly.
    b.partage.SeqEditeur[1].Selection = Faux;
    // The count is kept by hand here, since the selection mark was changed directly in the array.
    b.partage.NbSelEditeur = 1;
    EXPECT_TRUE(b.Lance());
    EXPECT_EQ(b.partage.NbSeqConvert, LimiteLignes);
}

} // namespace
