// One record of the multi-record files: written, read, dropped when damaged.
#include <gtest/gtest.h>

#include "Banc.h"
#include "files/EnregSequence.h"

namespace {

// What the reads of one test pile up. `dernier` is the index of the last line held, not a count,
// so -1 stands for an empty table; `debut` is the index of the last block header met, -1 before
// any.
struct Lecture {
    std::vector<SequenceRec> lignes;
    int32_t dernier = -1;
    std::vector<int16_t> blocs;
    int16_t debut = -1;
};

// The lines come in by value because EcrireSequence takes them by non-const reference and the file
// goes on holding them. Nothing is saved here: the text is taken from memory. `code3` tells the
// file whether peptides are held as three-letter codes.
std::string Texte(std::vector<SequenceRec> lignes, bool code3 = true)
{
    FichierEcrit fichier(code3);
    for (SequenceRec& l : lignes)
        EcrireSequence(fichier, l);
    return fichier.Texte();
}

// Every record of the text, with block indexes; the failure text when one fails.
std::string LitTout(const std::string& texte, Lecture& lu, bool avecBlocs = false)
{
    // The error is returned rather than thrown on, so a test can check both its text and what `lu`
    // had already received before the failure.
    FichierLu fichier(texte);
    try {
        // One call takes one record, along with the block marker before it when `avecBlocs` is
        // set. A null block table means a file without markers.
        while (!fichier.Eof())
            LireSequence(fichier, lu.lignes, lu.dernier, avecBlocs ? &lu.blocs : nullptr, lu.debut,
                         true);
    } catch (const ErreurFichier& e) {
        return e.what();
    }
    return "";
}

TEST(EnregSequence, EcritLesLignesDuFormat)
{
    // The column after "Type" and "Dec " holds the sign: a blank for zero or more, a minus below
    // zero. Hence "; Type 1" but "; Type-1". An empty comment still gives its "; " line and an
    // empty sequence its blank line, so the reader finds the same layout in each record.
    SequenceRec l = Ligne("lacZ", TypeADN, "ACGT", 0, "");
    EXPECT_EQ(Texte({l}), "; lacZ\r\n; Type 1\r\n; Dec  0\r\n; \r\nACGT\r\n;-\r\n");
    SequenceRec n = Ligne("Brin", TypeBrinTranscrit, "", -2, "");
    EXPECT_EQ(Texte({n}), "; Brin\r\n; Type-1\r\n; Dec -2\r\n; \r\n\r\n;-\r\n");
}

TEST(EnregSequence, LitLesNombresSigneEnColonnesFixes)
{
    struct Cas {
        const char* type;
        const char* dec;
        int16_t attenduType;
        int32_t attenduDec;
    };
    // A number is read as far as its digits go: "2x" gives 2 and " 4 ans" gives 4. A field with no
    // digits counts as 0 and is not an error.
    for (Cas c : {Cas{"; Type-1", "; Dec  12", -1, 12}, Cas{"; Type 3", "; Dec -7", 3, -7},
                  Cas{"; Type", "; Dec ", 0, 0}, Cas{"; Type 2x", "; Dec  4 ans", 2, 4}}) {
        Lecture lu;
        std::string texte =
            std::string("; t\r\n") + c.type + "\r\n" + c.dec + "\r\n; \r\nA\r\n;-\r\n";
        ASSERT_EQ(LitTout(texte, lu), "") << c.type;
        EXPECT_EQ(lu.lignes[0].Type, c.attenduType) << c.type;
        EXPECT_EQ(lu.lignes[0].Dec, c.attenduDec) << c.dec;
    }
}

TEST(EnregSequence, UnDecalageHorsDeSaBorneRefuseLeFichier)
{
    struct Cas {
        const char* dec;
        bool lu;
    };
    // The bound of 10000000 is itself accepted, on both sides of zero; one more is refused. The
    // two extremes of a 32-bit integer are there to show that the check holds where the value
    // would just fit its type.
    for (Cas c :
         {Cas{"; Dec  10000000", true}, Cas{"; Dec -10000000", true}, Cas{"; Dec  10000001", false},
          Cas{"; Dec -2147483648", false}, Cas{"; Dec  2147483647", false}}) {
        Lecture lu;
        std::string texte = std::string("; t\r\n; Type 1\r\n") + c.dec + "\r\n; \r\nA\r\n;-\r\n";
        std::string erreur = LitTout(texte, lu);
        if (c.lu) {
            EXPECT_EQ(erreur, "") << c.dec;
            EXPECT_EQ(lu.dernier, 0) << c.dec;
        } else {
            EXPECT_NE(erreur.find("dépassement de capacité."), std::string::npos) << c.dec;
            // The refused record is not counted, so the table is still empty.
            EXPECT_EQ(lu.dernier, -1) << c.dec;
        }
    }
}

TEST(EnregSequence, CommentairesEnTranchesDe68)
{
    const std::string c68(68, 'c');
    struct Cas {
        std::string commentaire;
        std::vector<std::string> lignes;
    };
    // The comment is cut every 68 characters and closed by an empty "; " line, which tells the
    // reader where the sequence starts. With 69 characters that makes three lines: 68, then "d",
    // then the empty one. With exactly 68 the closing line is still needed, or the sequence would
    // be read as more comment.
    for (const Cas& c : {Cas{"", {"; "}}, Cas{c68, {"; " + c68, "; "}},
                         Cas{c68 + "d", {"; " + c68, "; d", "; "}}}) {
        std::string attendu = "; t\r\n; Type 0\r\n; Dec  0\r\n";
        for (const auto& l : c.lignes)
            attendu += l + "\r\n";
        attendu += "x\r\n;-\r\n";
        SequenceRec l = Ligne("t", TypeTexte, "x", 0, c.commentaire);
        EXPECT_EQ(Texte({l}), attendu);
        Lecture lu;
        ASSERT_EQ(LitTout(attendu, lu), "");
        EXPECT_EQ(lu.lignes[0].Commentaire, c.commentaire);
    }
}

TEST(EnregSequence, SequenceEnLignesDe70SansLigneVideApres)
{
    // 140 is exactly two lines of 70, the case where a careless cut would add an empty third line.
    // The empty sequence that follows is the opposite case: it does have one blank line and must
    // come back as "".
    const std::string s(140, 'A');
    SequenceRec l = Ligne("t", TypeADN, s);
    EXPECT_EQ(Texte({l}), "; t\r\n; Type 1\r\n; Dec  0\r\n; \r\n" + std::string(70, 'A') + "\r\n" +
                              std::string(70, 'A') + "\r\n;-\r\n");
    SequenceRec vide = Ligne("v", TypeADN, "");
    Lecture lu;
    ASSERT_EQ(LitTout(Texte({l, vide}), lu), "");
    EXPECT_EQ(lu.lignes[0].Sequence, s);
    EXPECT_EQ(lu.lignes[1].Sequence, "");
}

TEST(EnregSequence, PeptidesUneLettreSurDisqueTroisEnMemoire)
{
    // Peptides lose two letters out of three on disk: Met, Lys and Xxx become M, K and X, and
    // reading restores the codes.
    for (int16_t type : {TypeProt, TypeTradPhases}) {
        SequenceRec l = Ligne("p", type, "MetLysXxx");
        std::string texte = Texte({l});
        EXPECT_NE(texte.find("\r\nMKX\r\n"), std::string::npos) << type;
        EXPECT_EQ(l.Sequence, "MetLysXxx");
        Lecture lu;
        ASSERT_EQ(LitTout(texte, lu), "");
        EXPECT_EQ(lu.lignes[0].Sequence, "MetLysXxx");
    }
    // Here each residue also fills three characters, but as a letter set to the right. With
    // `code3` false the writer takes that letter, so "  M  K" gives the same "MK".
    SequenceRec un = Ligne("p", TypeProt, "  M  K");
    EXPECT_NE(Texte({un}, false).find("\r\nMK\r\n"), std::string::npos);
    // Other kinds are stored as they are.
    SequenceRec brin = Ligne("b", TypeCodonsPossibles, "MetLys");
    EXPECT_NE(Texte({brin}).find("\r\nMetLys\r\n"), std::string::npos);
}

TEST(EnregSequence, LaMarqueDonneSonIndexAuxEnregistrementsSuivants)
{
    Lecture lu;
    // Two lines are already in the table, so the first record read lands at index 2. Its marker
    // gives block 2 to "a" and "b"; the second marker comes when the next free index is 4, so "c"
    // gets block 4 and `debut` ends there.
    lu.lignes.resize(2);
    lu.blocs.resize(2);
    lu.dernier = 1;
    std::string texte = std::string(MarqueDebutBloc) + "\r\n" +
                        Texte({Ligne("a", 0, "h"), Ligne("b", 1, "A")}) + MarqueDebutBloc + "\r\n" +
                        Texte({Ligne("c", 0, "h")});
    ASSERT_EQ(LitTout(texte, lu, true), "");
    EXPECT_EQ(lu.dernier, 4);
    EXPECT_EQ(Blocs(lu.blocs, 4), (std::vector<int16_t>{0, 0, 2, 2, 4}));
    EXPECT_EQ(lu.debut, 4);
}

TEST(EnregSequence, UnFichierCoupeNePerdQueSonDernierEnregistrement)
{
    const std::string entier = std::string(MarqueDebutBloc) + "\r\n" +
                               Texte({Ligne("a", 0, "h"), Ligne("b", 1, "ACGT", 0, "note")});
    // Cut inside the second record, after each of its lines but the last.
    std::vector<std::string> lignes = vb::SplitLines(entier);
    for (size_t garde = 8; garde < lignes.size(); ++garde) {
        std::string coupe;
        for (size_t i = 0; i < garde; ++i)
            coupe += lignes[i] + "\r\n";
        Lecture lu;
        // A value left by some earlier read: the marker of this file has to replace it with 0.
        lu.debut = 9;
        EXPECT_NE(LitTout(coupe, lu, true), "") << garde;
        EXPECT_EQ(lu.dernier, 0) << garde;
        // The unfinished record is taken back out of both tables, so their sizes stay in step with
        // `dernier`.
        EXPECT_EQ(lu.lignes.size(), 1u) << garde;
        EXPECT_EQ(lu.blocs.size(), 1u) << garde;
        EXPECT_EQ(lu.debut, 0) << garde;
    }
}

TEST(EnregSequence, UnePremiereLigneSansMarqueEstUnEchecAvecBlocs)
{
    // With a block table, a record that no marker precedes has no header to belong to. It is
    // refused rather than given a default block.
    Lecture lu;
    std::string erreur = LitTout(Texte({Ligne("a", 0, "h")}), lu, true);
    EXPECT_NE(erreur.find("début de bloc"), std::string::npos) << erreur;
    EXPECT_EQ(lu.dernier, -1);
}

TEST(EnregSequence, UneLigneDeCommentairePointVirguleSeuleFaitTomberLEnregistrement)
{
    // A comment line needs its blank after the semicolon, even when empty. The record that lacks
    // it is dropped while the one before it stays.
    Lecture lu;
    std::string texte =
        Texte({Ligne("a", 1, "A")}) + "; b\r\n; Type 1\r\n; Dec  0\r\n;\r\nA\r\n;-\r\n";
    EXPECT_NE(LitTout(texte, lu).find("trop courte"), std::string::npos);
    EXPECT_EQ(lu.dernier, 0);
}

TEST(EnregSequence, UnTableauPleinRefuseAvantDeLire)
{
    Lecture lu;
    // LimiteLignes is the last index allowed, so a full table holds one line more than that
    // number.
    lu.dernier = LimiteLignes;
    lu.lignes.resize(size_t(LimiteLignes) + 1);
    FichierLu fichier(Texte({Ligne("a", 1, "A")}));
    EXPECT_THROW(LireSequence(fichier, lu.lignes, lu.dernier, nullptr, lu.debut, true),
                 ErreurFichier);
    EXPECT_EQ(lu.dernier, LimiteLignes);
    // The limit is checked before the first line is taken, so the file has not advanced.
    EXPECT_EQ(fichier.NumeroLigne(), 0u);
}

// A title or comment holding a control character stays one record with the same fields.
TEST(EnregSequence, LesControlesDesTitresEtCommentairesDeviennentDesBlancs)
{
    // Each control character becomes one blank, so CR LF gives two and the length is unchanged.
    // Written as they are, the line breaks would cut the record and ";-" would close it early. In
    // the second comment the replaced LF is the 68th character: it ends a full line, and must
    // survive there as a trailing blank.
    std::vector<SequenceRec> lignes = {
        Ligne("deux\r\nlignes", 0, "texte", 0, "a\rb\nc\td"),
        Ligne(";-", 1, "ACGT", 0, std::string(67, 'x') + "\n;-\r\n; Type 3"),
        Ligne("fin\x7F", 2, "ACGU", 0, std::string("nul\0!", 5)),
    };
    Lecture lu;
    ASSERT_EQ(LitTout(Texte(lignes), lu), "");
    ASSERT_EQ(lu.dernier, 2);
    EXPECT_EQ(lu.lignes[0], Ligne("deux  lignes", 0, "texte", 0, "a b c d"));
    EXPECT_EQ(lu.lignes[1], Ligne(";-", 1, "ACGT", 0, std::string(67, 'x') + " ;-  ; Type 3"));
    EXPECT_EQ(lu.lignes[2], Ligne("fin ", 2, "ACGU", 0, "nul !"));
}

// Sequences that a plain cut would turn into comment lines or an early end of record.
TEST(EnregSequence, LesSequencesCommencantParPointVirguleSeRelisentTelles)
{
    const std::string x69(69, 'x'), x70(70, 'x');
    // The lengths put the semicolon at chosen places around the 70-character cut. After 70 x, ";-"
    // would stand alone on its line and end the record; after 69, the cut falls between the two
    // characters. The last sequence is the text of the block marker itself.
    for (const std::string& s :
         {std::string(";"), std::string(";-"), std::string(";-;-;-"), std::string("; Type 1"),
          x70 + ";-", x69 + ";-", x70 + x70 + ";-" + x70, x70 + ";-;-" + x69 + ";-",
          ";" + x69 + ";-", ";-" + x70, std::string(";*") + " début de bloc"}) {
        // The second record shows that reading resumes at the right line after the first.
        std::vector<SequenceRec> lignes = {Ligne("t", TypeTexte, s), Ligne("suivante", 1, "ACGT")};
        std::string texte = Texte(lignes);
        for (const std::string& l : vb::SplitLines(texte))
            EXPECT_LE(l.size(), 72u) << s;
        Lecture lu;
        ASSERT_EQ(LitTout(texte, lu), "") << s;
        ASSERT_EQ(lu.dernier, 1) << s;
        EXPECT_EQ(lu.lignes[0].Sequence, s);
        // A sequence line taken for a comment would show up here.
        EXPECT_EQ(lu.lignes[0].Commentaire, "") << s;
        EXPECT_EQ(lu.lignes[1], lignes[1]) << s;
    }
}

TEST(EnregSequence, EcrireMarqueNonModifieUneFoisLeFichierSurLeDisque)
{
    platform::testing::MemoryFileSystem fs;
    SequenceRec l = Ligne("a", 1, "A");
    // Enregistre receives no line, yet clears `Modifie` on those given to EcrireSequence: the file
    // keeps hold of them. They must therefore stay alive and in place until it returns.
    l.Modifie = Vrai;
    {
        FichierEcrit fichier(true);
        EcrireSequence(fichier, l);
        // The failure comes at the rename, after the content has been prepared. The line must
        // still count as modified, since the disk does not have it.
        fs.FailNext(platform::testing::Operation::Rename, "", {"Disque plein", 61});
        EXPECT_FALSE(fichier.Enregistre(fs, "/tmp/a.edi").ok());
        EXPECT_EQ(l.Modifie, Vrai);
    }
    FichierEcrit fichier(true);
    EcrireSequence(fichier, l);
    // Writing into the file object alone changes nothing yet; only the successful save does.
    EXPECT_EQ(l.Modifie, Vrai);
    EXPECT_TRUE(fichier.Enregistre(fs, "/tmp/a.edi").ok());
    EXPECT_EQ(l.Modifie, Faux);
}

} // namespace
