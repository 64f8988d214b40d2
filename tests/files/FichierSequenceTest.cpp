// Single-sequence files: golden files both ways, and the failures of both procedures.
#include <gtest/gtest.h>

#include "Banc.h"
#include "files/FichierSequence.h"
#include "files/LectureEcriture.h"

namespace {

using platform::testing::Operation;

// One golden case: a fixture's name and the line it holds. The same value serves both ways, as
// what the writer is given and as what the reader must return.
struct Dore {
    const char* fichier;
    SequenceRec ligne;
};

std::vector<Dore> Dores()
{
    return {
        {"lacz.adn", Ligne("Gène lacZ (début)", TypeADN, S140, 0, C68 + ".")},
        {"insuline.pro",
         Ligne("Insuline, chaîne B", TypeProt,
               "PheValAsnGlnHisLeuCysGlySerHisLeuValGluAlaLeuTyrLeuValCysGlyGluArgGlyPhePheTyrThr"
               "ProLysThr")},
        {"note.cmt",
         Ligne("Note", TypeTexte, "Une ligne de texte, à relire.", 0, "Relevé du TP n° 2")},
        // Written without a sequence line, read back as one line with an empty sequence.
        {"vide.arn", Ligne("Vide", TypeARN, "")},
    };
}

TEST(FichierSequence, FichiersDoresDansLesDeuxSens)
{
    // Each case is a copy, since the writer changes the line it is given: on success it puts
    // Modifie back to Faux.
    for (Dore d : Dores()) {
        Banc banc;
        d.ligne.Modifie = Vrai;
        std::string nom = d.fichier;
        ASSERT_TRUE(EcrireFichierSequence(banc.ctx, "/sauve", nom, d.ligne)) << d.fichier;
        EXPECT_EQ(banc.Contenu("/sauve/" + nom), Fixture(d.fichier)) << d.fichier;
        EXPECT_EQ(d.ligne.Modifie, Faux);

        d.ligne.Modifie = Faux;
        // The read starts from the fixture and not from the file just written, so a fault shared
        // by writer and reader cannot cancel out.
        banc.fs.AddFile("/data/" + nom, Fixture(d.fichier));
        ASSERT_TRUE(LireFichierSequence(banc.ctx, "/data", nom)) << d.fichier;
        // NbSeqEditeur is the index of the last line, not a count: 0 means one line, -1 none. The
        // assertion also guards the indexing below.
        ASSERT_EQ(banc.partage.NbSeqEditeur, 0);
        EXPECT_EQ(banc.partage.SeqEditeur[0], d.ligne) << d.fichier;
    }
}

TEST(FichierSequence, PeptideEnCodeAUneLettre)
{
    Banc banc;
    // With this off, the reader turns each three-letter residue into one letter padded to three
    // columns, so Phe becomes "  F" and positions still count three per residue. The chain's 30
    // residues keep the size at 90, and the writer must turn them back to three letters for the
    // bytes to match.
    banc.partage.CodeTroisLettres = false;
    banc.fs.AddFile("/data/i.pro", Fixture("insuline.pro"));
    ASSERT_TRUE(LireFichierSequence(banc.ctx, "/data", "i.pro"));
    const std::string& s = banc.partage.SeqEditeur[0].Sequence;
    EXPECT_EQ(s.substr(0, 9), "  F  V  N");
    EXPECT_EQ(s.size(), 90u);
    std::string nom = "i.pro";
    ASSERT_TRUE(EcrireFichierSequence(banc.ctx, "/sauve", nom, banc.partage.SeqEditeur[0]));
    EXPECT_EQ(banc.Contenu("/sauve/i.pro"), Fixture("insuline.pro"));
}

TEST(FichierSequence, NiDecalageNiConversionHorsType3)
{
    Banc banc;
    // The shift of 5 is not written to a sequence file, so it comes back as 0. The sequence keeps
    // its spelling, and the empty comment still gets its own "; " line.
    SequenceRec l = Ligne("Phase", TypeTradPhases, "MetLys", 5);
    std::string nom = "p.pro";
    ASSERT_TRUE(EcrireFichierSequence(banc.ctx, "/sauve", nom, l));
    EXPECT_EQ(banc.Contenu("/sauve/p.pro"), "; Tessiva - Type-3\r\n; Phase\r\n; \r\nMetLys\r\n");
    ASSERT_TRUE(LireFichierSequence(banc.ctx, "/sauve", nom));
    EXPECT_EQ(banc.partage.SeqEditeur[0], Ligne("Phase", TypeTradPhases, "MetLys", 0));
}

TEST(FichierSequence, LectureDesLignesLibres)
{
    struct Cas {
        const char* nom;
        std::string texte;
        SequenceRec attendu;
    };
    for (const Cas& c : {
             // A lone ";" adds nothing to the comment, so the three lines after the title give
             // "ab"; the sequence lines AC and GT are joined into ACGT. The name "f" has no
             // extension, so the type comes from the header.
             Cas{"point-virgule seul",
                 "; Tessiva - Type 1\r\n; t\r\n;\r\n; ab\r\n;\r\nAC\r\nGT\r\n",
                 Ligne("t", 1, "ACGT", 0, "ab")},
             Cas{"sans commentaire", "; Tessiva - Type 1\r\n; t\r\nACGT\r\n",
                 Ligne("t", 1, "ACGT")},
             Cas{"fins de ligne LF", "; Tessiva - Type 2\n; t\n; c\n; \nACGU\nAC\n",
                 Ligne("t", 2, "ACGUAC", 0, "c")},
             Cas{"titre seul", "; Tessiva - Type 0\r\n; t", Ligne("t", 0, "")},
         }) {
        Banc banc;
        banc.fs.AddFile("/data/f", c.texte);
        ASSERT_TRUE(LireFichierSequence(banc.ctx, "/data", "f")) << c.nom;
        EXPECT_EQ(banc.partage.SeqEditeur[0], c.attendu) << c.nom;
    }
}

// A text whose first line begins with ";" would otherwise be taken for comment.
TEST(FichierSequence, UnTexteCommencantParPointVirguleSeRelitTel)
{
    Banc banc;
    // The comment's CR and LF would break the header into extra lines if written raw; each is
    // turned into a space, which is why two spaces come back.
    SequenceRec l = Ligne("t", TypeTexte, ";-) " + std::string(80, 'x'), 0, "\r\n");
    std::string nom = "t.cmt";
    ASSERT_TRUE(EcrireFichierSequence(banc.ctx, "/sauve", nom, l));
    ASSERT_TRUE(LireFichierSequence(banc.ctx, "/sauve", nom));
    EXPECT_EQ(banc.partage.SeqEditeur[0].Sequence, l.Sequence);
    EXPECT_EQ(banc.partage.SeqEditeur[0].Commentaire, "  ");
}

TEST(FichierSequence, LectureAjouteALEditeur)
{
    Banc banc;
    banc.partage.SeqEditeur = {Ligne("a", 1, "A"), Ligne("b", 1, "C")};
    banc.partage.NbSeqEditeur = 1;
    banc.fs.AddFile("/data/n.cmt", Fixture("note.cmt"));
    ASSERT_TRUE(LireFichierSequence(banc.ctx, "/data", "n.cmt"));
    EXPECT_EQ(banc.partage.NbSeqEditeur, 2);
    EXPECT_EQ(banc.partage.SeqEditeur[1], Ligne("b", 1, "C"));
    EXPECT_EQ(banc.partage.SeqEditeur[2].Titre, "Note");
}

TEST(FichierSequence, UnEchecDeLectureNAjouteAucuneLigne)
{
    struct Cas {
        const char* nom;
        bool present;
        std::string texte;
        const char* message;
    };
    for (const Cas& c : {Cas{"absent", false, "", ""},
                         Cas{"en-tête seul", true, "; Tessiva - Type 1\r\n", "Fin de fichier"},
                         Cas{"vide", true, "", "Fin de fichier"}}) {
        Banc banc;
        banc.partage.SeqEditeur = {Ligne("a", 1, "A")};
        banc.partage.NbSeqEditeur = 0;
        if (c.present)
            banc.fs.AddFile("/data/f.adn", c.texte);
        banc.ui.ExpectTitled(platform::vbOK, "Lecture de fichier", c.message);
        EXPECT_FALSE(LireFichierSequence(banc.ctx, "/data", "f.adn")) << c.nom;
        EXPECT_EQ(banc.partage.NbSeqEditeur, 0) << c.nom;
        // The size is checked as well as the last index: a failed read must not leave a spare
        // element behind.
        EXPECT_EQ(banc.partage.SeqEditeur.size(), 1u) << c.nom;
        ASSERT_NE(banc.ui.LastMessage(), nullptr);
        EXPECT_EQ(banc.ui.LastMessage()->Icon, platform::vbExclamation);
    }
}

TEST(FichierSequence, UnEditeurPleinRefuseLaLigne)
{
    Banc banc;
    // LimiteLignes is the highest last index allowed, so a full editor holds LimiteLignes + 1
    // lines.
    banc.partage.SeqEditeur.resize(size_t(LimiteLignes) + 1);
    banc.partage.NbSeqEditeur = LimiteLignes;
    banc.fs.AddFile("/data/n.cmt", Fixture("note.cmt"));
    banc.ui.ExpectTitled(platform::vbOK, "Lecture de fichier", "32768 lignes");
    EXPECT_FALSE(LireFichierSequence(banc.ctx, "/data", "n.cmt"));
    EXPECT_EQ(banc.partage.NbSeqEditeur, LimiteLignes);
}

TEST(FichierSequence, UnEchecDEcritureGardeLAncienFichier)
{
    Banc banc;
    banc.fs.AddFile("/sauve/lacz.adn", "ancien");
    SequenceRec l = Ligne("t", 1, "ACGT");
    l.Modifie = Vrai;
    std::string nom = "lacz.adn";
    // The rename is what puts the new text in place of the old file; failing there shows that
    // "ancien" stays until the very end of a write.
    banc.fs.FailNext(Operation::Rename, "lacz", {"Disque plein", 61});
    banc.ui.ExpectTitled(platform::vbOK, "Ecriture de fichier",
                         "Disque plein\nLa séquence n'a pas été correctement enregistrée !");
    EXPECT_FALSE(EcrireFichierSequence(banc.ctx, "/sauve", nom, l));
    // An emptied name tells the caller that nothing was saved, and Modifie stays set so the line
    // still counts as changed.
    EXPECT_EQ(nom, "");
    EXPECT_EQ(banc.Contenu("/sauve/lacz.adn"), "ancien");
    EXPECT_EQ(l.Modifie, Vrai);
    ASSERT_NE(banc.ui.LastMessage(), nullptr);
    EXPECT_EQ(banc.ui.LastMessage()->Icon, platform::vbExclamation);
}

} // namespace
