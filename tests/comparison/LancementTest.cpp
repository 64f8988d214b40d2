// The launch from the editor's ticked lines: the blocks appended to the comparison and the
// alignment windows, with the real companion library, and every refusal.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "comparison/Comparaison.h"
#include "comparison/FenetresComparaison.h"
#include "comparison/OptionsCompare.h"
#include "files/Ouverture.h"
#include "platform/Nombres.h"
#include "tests/editor/BancEditeur.h"

using platform::vbOK;

namespace {

// Fills the editor from a notation, then plays the comparison command and its dialog. In the
// notation " / " separates lines, "*" ticks one, "P:", "R:" and "T:" give peptide, RNA and text,
// and each dot shifts by one. Remplis comes before Lance, which uses the editor it opened.
struct BancLancement : BancEditeur {
    BancLancement() { EnregistreComparaison(ctx); }
    // Null until Remplis sets it; a test that fills the editor by other means must set it before
    // calling Lance.
    Editeur* editeur = nullptr;

    void Remplis(const std::string& notation)
    {
        editeur = &Ouvre(notation);
        // A numbered comment shows, once copied into a result window, which editor line it came
        // from.
        for (size_t i = 0; i < partage.SeqEditeur.size(); ++i)
            partage.SeqEditeur[i].Commentaire = "note " + std::to_string(i);
    }
    // The editor's command, and in the dialog: the kind, the box of that kind (-1 leaves it as
    // it opens), then OK; `pendant` sees the dialog while the library aligns.
    void Lance(int genre, int boite = -1, std::function<void(OptionsCompare&)> pendant = {})
    {
        // The dialog's script has to be registered before the command below opens it. It captures
        // by value, since it runs later, from inside MnuCompare_Click.
        ui.ExpectModal("OptionsCompare", [=](forms::Form& f) {
            auto& o = dynamic_cast<OptionsCompare&>(f);
            // The kind is clicked before the box is looked at, so that Enabled is read for the
            // kind chosen.
            o.Comparaison(genre).UserClick();
            forms::CheckBox& b = genre == 0 ? o.Decalage : o.Quick;
            // A disabled box is left alone, as a user could not change it.
            if (boite >= 0 && b.Enabled())
                b.SetValue(boite);
            if (pendant)
                o.Aligner = [&o, pendant](companion::Alignement& a) {
                    pendant(o);
                    return a.Aligner();
                };
            o.Demarrer_Click();
        });
        editeur->MnuCompare_Click();
        // Fails the test if an expected dialog or message did not come up.
        ui.VerifyDone();
    }
    // One character per editor line, "*" if ticked and "-" if not, so a single string compares all
    // the ticks.
    std::string Coches() const
    {
        std::string s;
        for (const SequenceRec& l : partage.SeqEditeur)
            s += l.Selection != Faux ? '*' : '-';
        return s;
    }
};

// A line of a window as "header type shift name text".
std::string Ligne(const std::vector<SequenceRec>& lignes, const std::vector<int16_t>& blocs,
                  int32_t i)
{
    const SequenceRec& l = lignes[size_t(i)];
    return std::to_string(blocs[size_t(i)]) + " " + std::to_string(l.Type) + " " +
           std::to_string(l.Dec) + " " + l.Titre + " " + l.Sequence;
}

std::vector<std::string> Lignes(const std::vector<SequenceRec>& lignes,
                                const std::vector<int16_t>& blocs, int32_t dernier)
{
    // The bound is the index of the last line, so -1, an empty window, gives an empty list.
    std::vector<std::string> s;
    for (int32_t i = 0; i <= dernier; ++i)
        s.push_back(Ligne(lignes, blocs, i));
    return s;
}

TEST(Lancement, LesDecalagesDesCopies)
{
    struct Cas {
        const char* nom;
        const char* editeur;
        int boite;
        std::vector<int32_t> attendus;
    };
    // Peptide shifts are cut down to whole residues: 7 gives 6, 4 gives 3 and 2 gives 0, so every
    // copy starts on a multiple of three. With the box at 1 all the shifts become 0.
    const Cas cas[] = {
        {"gardes", "*ACGT / *.....ACGT", 0, {0, 5}},
        {"ignores", "*ACGT / *.....ACGT", 1, {0, 0}},
        {"peptides par residus entiers",
         "*P:.......AlaGly / *P:....AlaGly / *P:..AlaGly / *P:AlaGly",
         0,
         {6, 3, 0, 0}},
        {"peptides ignores", "*P:.......AlaGly / *P:....AlaGly", 1, {0, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        BancLancement b;
        b.Remplis(c.editeur);
        b.Lance(0, c.boite);
        Partage& p = b.partage;
        // The header takes index 0, so the last index equals the number of copies, and copy i is
        // at i + 1.
        ASSERT_EQ(p.NbSeqCompare, int32_t(c.attendus.size()));
        for (size_t i = 0; i < c.attendus.size(); ++i)
            EXPECT_EQ(p.SeqCompare[i + 1].Dec, c.attendus[i]) << i;
        EXPECT_EQ(p.IgnorerDecalage, c.boite);
        EXPECT_EQ(p.TypeComparaison, 0);
    }
}

TEST(Lancement, SansDecalageLaBoiteResteCommeAcceptee)
{
    // With no shifted line among those ticked the box is disabled, and OK must keep the setting
    // accepted earlier, whether 0 or 1, rather than reset it.
    for (int16_t avant : {0, 1}) {
        BancLancement b;
        b.Remplis("*ACGT / *ACGA");
        b.partage.IgnorerDecalage = avant;
        b.ui.ExpectModal("OptionsCompare", [](forms::Form& f) {
            auto& o = dynamic_cast<OptionsCompare&>(f);
            EXPECT_FALSE(o.Decalage.Enabled());
            o.Demarrer_Click();
        });
        b.editeur->MnuCompare_Click();
        b.ui.VerifyDone();
        EXPECT_EQ(b.partage.IgnorerDecalage, avant);
    }
}

TEST(Lancement, LeBlocDeComparaison)
{
    BancLancement b;
    Partage& p = b.partage;
    b.Remplis("*ACGT / T:texte / *R:..ACGU");
    b.Lance(0, 0);
    // The text line is not ticked, so L0 and L2 follow each other in the block. Both carry 0, the
    // index of their header, and the second keeps its shift of 2.
    EXPECT_EQ(Lignes(p.SeqCompare, p.BlocCompare, p.NbSeqCompare),
              (std::vector<std::string>{"0 0 0 Traitement Comparaison simple de séquences d'ARN",
                                        "0 1 0 L0 ACGT", "0 2 2 L2 ACGU"}));
    EXPECT_EQ(p.SeqCompare[0].Commentaire, p.SeqCompare[0].Sequence);
    // Only the copied lines are marked as modified, not the header. Their ticks from the editor
    // are not copied.
    EXPECT_EQ(p.SeqCompare[0].Modifie, Faux);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(p.SeqCompare[size_t(i)].Modifie, Vrai);
        EXPECT_EQ(p.SeqCompare[size_t(i)].Selection, Faux);
    }
    EXPECT_EQ(p.SeqCompare[2].Commentaire, "note 2");
    // The editor lets its lines go.
    EXPECT_EQ(b.Coches(), "---");
    EXPECT_EQ(p.NbSelEditeur, 0);
    EXPECT_TRUE(b.fenetres.EstCharge("Compare"));

    // A second treatment goes after the first, which stays as it was.
    const std::vector<SequenceRec> avant(p.SeqCompare.begin(), p.SeqCompare.end());
    // The first launch cleared the ticks. A test that sets them directly must also set
    // NbSelEditeur to the same number.
    p.SeqEditeur[0].Selection = p.SeqEditeur[2].Selection = Vrai;
    p.NbSelEditeur = 2;
    // No box is given, so the dialog keeps the 0 accepted at the first launch, and L2 has its
    // shift of 2 here too.
    b.Lance(0);
    // Three lines are added to three, so the last index is 5. The second header is at 3, which is
    // also the block number of the lines under it.
    ASSERT_EQ(p.NbSeqCompare, 5);
    EXPECT_EQ(Ligne(p.SeqCompare, p.BlocCompare, 3),
              "3 0 0 Traitement Comparaison simple de séquences d'ARN");
    EXPECT_EQ(Ligne(p.SeqCompare, p.BlocCompare, 5), "3 2 2 L2 ACGU");
    for (size_t i = 0; i < avant.size(); ++i)
        EXPECT_EQ(p.SeqCompare[i].Sequence, avant[i].Sequence);
}

// The comparison names its kind after the last line, the alignment after the first.
TEST(Lancement, LADNPuisLARN)
{
    BancLancement b;
    Partage& p = b.partage;
    b.Remplis("*ACGTACGT / *R:ACGUACGU");
    b.Lance(0);
    EXPECT_EQ(p.SeqCompare[0].Sequence, "Comparaison simple de séquences d'ARN");
    // The comparison has unticked both lines, so they are ticked again for the alignment.
    p.SeqEditeur[0].Selection = p.SeqEditeur[1].Selection = Vrai;
    p.NbSelEditeur = 2;
    b.Lance(1);
    ASSERT_EQ(p.NbSeqAligne, 3);
    EXPECT_EQ(p.SeqAligne[0].Sequence, "Alignement multiple de séquences d'ADN");
    EXPECT_EQ(p.SeqAligne[1].Type, TypeIdentitesNuc);
    EXPECT_EQ(p.SeqAligne[2].Type, TypeADN);
    // The RNA line takes the DNA type of the first line in the result.
    EXPECT_EQ(p.SeqAligne[3].Type, TypeADN);
    // All eight columns count as identical although one line has U where the other has T.
    EXPECT_EQ(p.SeqAligne[1].Sequence, "********");
}

TEST(Lancement, LAlignementDeLignesIdentiques)
{
    BancLancement b;
    Partage& p = b.partage;
    b.Remplis("*..GATTACA / *GATTACA / ACGT");
    p.SeqEditeur[1].Commentaire = "la seconde";
    // A copy from before the launch, to compare with afterwards: the alignment drops the shift of
    // L0 in its result, but must leave it in the editor.
    const std::vector<SequenceRec> editeur = p.SeqEditeur;
    // These checks run inside the alignment step, the only moment at which the waiting state can
    // be seen.
    b.Lance(1, 1, [&](OptionsCompare& o) {
        // The dialog stays up, unusable, under the hourglass while the library works.
        EXPECT_FALSE(o.Enabled());
        EXPECT_TRUE(o.Visible());
        EXPECT_EQ(b.principale.MousePointer(), forms::vbHourglass);
    });
    EXPECT_EQ(p.AlignRapide, 1);
    EXPECT_EQ(p.TypeComparaison, 1);
    // The identities line goes between the header and the copies, with a type of its own, -1. The
    // third editor line was not ticked and is absent, and both shifts are 0.
    EXPECT_EQ(Lignes(p.SeqAligne, p.BlocAligne, p.NbSeqAligne),
              (std::vector<std::string>{"0 0 0 Traitement Alignement multiple de séquences d'ADN",
                                        "0 -1 0 Identités *******", "0 1 0 L0 GATTACA",
                                        "0 1 0 L1 GATTACA"}));
    EXPECT_EQ(p.SeqAligne[0].Commentaire, p.SeqAligne[0].Sequence);
    EXPECT_EQ(p.SeqAligne[0].Modifie, Faux);
    EXPECT_EQ(p.SeqAligne[1].Commentaire, "Identités pour le groupe de séquences de ce traitement");
    EXPECT_EQ(p.SeqAligne[3].Commentaire, "la seconde");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(p.SeqAligne[size_t(i)].Modifie, Vrai);
    // The hourglass must be gone once the command has returned.
    EXPECT_EQ(b.principale.MousePointer(), 0);
    EXPECT_EQ(b.Coches(), "---");
    EXPECT_EQ(p.NbSelEditeur, 0);
    EXPECT_TRUE(b.fenetres.EstCharge("Aligne"));
    // Nothing of the editor's lines but their ticks has changed.
    for (size_t i = 0; i < editeur.size(); ++i) {
        EXPECT_EQ(p.SeqEditeur[i].Sequence, editeur[i].Sequence);
        EXPECT_EQ(p.SeqEditeur[i].Dec, editeur[i].Dec);
    }
}

TEST(Lancement, LAlignementDePeptides)
{
    for (bool code3 : {true, false}) {
        SCOPED_TRACE(code3);
        BancLancement b;
        Partage& p = b.partage;
        // The notation is set before the lines are filled in, because the text of the peptides has
        // to agree with it.
        p.CodeTroisLettres = code3;
        b.Remplis(code3 ? "*P:MetAlaGlyLeuLys / *P:MetAlaSerLeuLys / *P:MetAlaGlyLeuArg"
                        : "*P:  M  A  G  L  K / *P:  M  A  S  L  K / *P:  M  A  G  L  R");
        const std::vector<SequenceRec> editeur = p.SeqEditeur;
        b.Lance(1);
        ASSERT_EQ(p.NbSeqAligne, 4);
        EXPECT_EQ(p.SeqAligne[1].Type, TypeIdentitesProt);
        const std::string& identites = p.SeqAligne[1].Sequence;
        ASSERT_EQ(identites.size() % 3, 0u);
        const size_t l = identites.size() / 3;
        // The three peptides have five residues each and line up without gaps, so the result is 15
        // characters wide in both notations.
        EXPECT_EQ(l, 5u);
        for (int i = 2; i <= 4; ++i) {
            EXPECT_EQ(p.SeqAligne[size_t(i)].Type, TypeProt);
            EXPECT_EQ(p.SeqAligne[size_t(i)].Sequence.size(), 3 * l);
        }
        // Marks stand in the first column of a residue only.
        for (size_t c = 0; c < identites.size(); ++c) {
            if (c % 3 != 0) {
                EXPECT_EQ(identites[c], ' ') << c;
            }
        }
        EXPECT_EQ(identites.substr(0, 6), "*  *  ");
        // The aligned lines come back in the notation of the editor, three letters or one letter
        // right-aligned.
        EXPECT_EQ(p.SeqAligne[2].Sequence, code3 ? "MetAlaGlyLeuLys" : "  M  A  G  L  K");
        EXPECT_EQ(p.SeqAligne[4].Sequence, code3 ? "MetAlaGlyLeuArg" : "  M  A  G  L  R");
        for (size_t i = 0; i < editeur.size(); ++i)
            EXPECT_EQ(p.SeqEditeur[i].Sequence, editeur[i].Sequence);
    }
}

TEST(Lancement, UnEchecPuisUnSucces)
{
    BancLancement b;
    Partage& p = b.partage;
    const std::string longue(40000, 'A');
    b.Remplis("*" + longue + " / *" + longue + "C");
    // The message is expected before Lance, which runs the command and then checks that everything
    // expected has come up.
    b.ui.ExpectTitled(vbOK, "Comparer",
                      "L'alignement n'a pas pu être réalisé.\nLes séquences sont trop longues");
    b.Lance(1);
    EXPECT_EQ(b.ui.Messages().back().Icon, platform::vbExclamation);
    EXPECT_EQ(b.ui.Messages().size(), 1u);
    // A failed alignment leaves nothing behind: no lines, no result window and no dialog. The
    // ticks and their count stay, so the user can start again at once.
    EXPECT_EQ(p.NbSeqAligne, -1);
    EXPECT_FALSE(b.fenetres.EstCharge("Aligne"));
    EXPECT_FALSE(b.fenetres.EstCharge("OptionsCompare"));
    EXPECT_EQ(b.Coches(), "**");
    EXPECT_EQ(p.NbSelEditeur, 2);
    EXPECT_EQ(b.principale.MousePointer(), 0);

    // Only the text is replaced. The ticks kept after the failure are enough for the second
    // launch, which also shows that the failure left no state in its way.
    p.SeqEditeur[0].Sequence = "ACGTTGCA";
    p.SeqEditeur[1].Sequence = "ACGTTGCA";
    b.Lance(1);
    ASSERT_EQ(p.NbSeqAligne, 3);
    EXPECT_EQ(p.SeqAligne[1].Sequence, "********");
    EXPECT_EQ(b.Coches(), "--");
}

TEST(Lancement, UneFenetrePleineRefuseLeTraitement)
{
    for (int genre : {0, 1}) {
        SCOPED_TRACE(genre);
        BancLancement b;
        Partage& p = b.partage;
        b.Remplis("*ACGT / *ACGA");
        // A reference, so the check after the launch reads the current count of the window under
        // test. Only the count is raised here; no lines are added to the array.
        int32_t& dernier = genre == 0 ? p.NbSeqCompare : p.NbSeqAligne;
        // Two lines more would fit, not three (or four).
        dernier = LimiteLignes - 2;
        b.ui.ExpectTitled(
            vbOK, "Comparer",
            "Dépassement de capacité : une fenêtre ne peut contenir plus de 32768 lignes.");
        // The dialog does open and OK is pressed. The refusal comes after that, and leaves the
        // count and the ticks as they were.
        b.Lance(genre);
        EXPECT_EQ(dernier, LimiteLignes - 2);
        EXPECT_EQ(b.Coches(), "**");
        EXPECT_FALSE(b.fenetres.EstCharge("OptionsCompare"));
        EXPECT_FALSE(b.fenetres.EstCharge(genre == 0 ? "Compare" : "Aligne"));
    }
}

// The result window, whatever its state, comes back normal in the lower half, under the
// editor, scrolled so that the new header is its top row.
TEST(Lancement, LaFenetreRevientSousLEditeur)
{
    for (int etat : {forms::vbMinimized, forms::vbMaximized}) {
        SCOPED_TRACE(etat);
        BancLancement b;
        Partage& p = b.partage;
        // One line and twenty more make 21 ticked lines, a block of 22 with its header.
        std::string lignes = "*ACGT";
        for (int i = 0; i < 20; ++i)
            lignes += " / *ACGA";
        b.Remplis(lignes);
        b.Lance(0);
        auto* f = b.fenetres.Objet<FenetreComparaison>("Compare");
        ASSERT_TRUE(b.fenetres.EstCharge("Compare"));
        // The window is put in this state between the two launches, so the second one has to bring
        // it back to normal.
        f->SetWindowState(etat);
        // A long first treatment: the second cannot show with it.
        for (int i = 0; i < 40; ++i) {
            // Copies of a compared line, filed under header 0, lengthen the first block. Lines,
            // block numbers and last index must stay in step.
            p.SeqCompare.push_back(p.SeqCompare[1]);
            p.BlocCompare.push_back(0);
        }
        p.NbSeqCompare = int32_t(p.SeqCompare.size()) - 1;
        // The index that the next header will take, right after the last line.
        const int32_t h = p.NbSeqCompare + 1;
        for (SequenceRec& l : p.SeqEditeur)
            l.Selection = Vrai;
        p.NbSelEditeur = 21;
        b.Lance(0);
        // The new block must have more lines than the window has rows, so that only a view
        // starting at its header can show that header as the top row.
        ASSERT_LT(p.LignesCompare, 21);
        EXPECT_EQ(f->WindowState(), forms::vbNormal);
        EXPECT_EQ(b.editeur->WindowState(), forms::vbNormal);
        // The editor takes the upper half and the result the lower one, so the top of the result
        // equals the editor's height. The expected half comes from the rounded inner height, as an
        // unrounded one could differ by a fraction.
        const double moitie = double(vb::Round(b.principale.ScaleHeight())) / 2;
        EXPECT_EQ(b.editeur->Top(), 0);
        EXPECT_EQ(b.editeur->Height(), moitie);
        EXPECT_EQ(f->Top(), moitie);
        EXPECT_EQ(f->Height(), moitie);
        EXPECT_EQ(f->Width(), b.editeur->Width());
        EXPECT_EQ(f->PremiereLigne, h);
        EXPECT_EQ(f->Ligne(0).Caption().substr(0, 6), "Compar");
        EXPECT_EQ(b.Coches(), std::string(21, '-'));
    }
}

// Three globins opened from their files and aligned: a column of "*" holds the same residue in
// every aligned line, a column of ":" or "." does not; the files' lines are left as read.
TEST(Lancement, LesTroisGlobines)
{
    BancLancement b;
    Partage& p = b.partage;
    p.sPathSauve = "/sauve";
    // The order of reading is the order of the editor's lines, so the first file becomes the
    // reference of the alignment.
    for (const char* nom : {"hbb_human.pro", "hbb_horse.pro", "hba_human.pro"}) {
        std::ifstream f(std::string(TESSIVA_FIXTURES) + "/comparison/" + nom, std::ios::binary);
        std::ostringstream o;
        o << f.rdbuf();
        ASSERT_FALSE(o.str().empty()) << nom;
        b.fs.AddFile(std::string("/sauve/") + nom, o.str());
        std::string fichier = nom;
        OuvrirFichier(b.ctx, "/sauve", fichier);
    }
    ASSERT_EQ(p.NbSeqEditeur, 2);
    // The lines come from files and not from Remplis, so the test has to set the editor pointer
    // that Lance uses.
    b.editeur = b.fenetres.Objet<Editeur>("Editeur");
    b.fenetres.Montrer("Editeur");
    for (SequenceRec& l : p.SeqEditeur)
        l.Selection = Vrai;
    p.NbSelEditeur = 3;
    const std::vector<SequenceRec> lues = p.SeqEditeur;
    // The text is in three-letter residues, on which the steps of three below depend.
    EXPECT_EQ(lues[0].Sequence.substr(0, 9), "ValHisLeu");
    b.Lance(1);
    ASSERT_EQ(p.NbSeqAligne, 4);
    const std::string& identites = p.SeqAligne[1].Sequence;
    int etoiles = 0;
    for (size_t c = 0; c < identites.size(); c += 3) {
        // Indices 2 to 4 are the three aligned lines, after the header and the identities.
        auto residu = [&](int i) { return p.SeqAligne[size_t(i)].Sequence.substr(c, 3); };
        const bool egaux = residu(2) == residu(3) && residu(3) == residu(4);
        if (identites[c] == '*') {
            ++etoiles;
            EXPECT_TRUE(egaux) << c;
            // Three gaps in the same column would be equal too, but must not be marked as an
            // identity.
            EXPECT_NE(residu(2), "___") << c;
        } else if (identites[c] == ':' || identites[c] == '.') {
            EXPECT_FALSE(egaux) << c;
        }
    }
    // Without this minimum the loop would also pass on an identities line that held no marks at
    // all.
    EXPECT_GT(etoiles, 40);
    for (size_t i = 0; i < lues.size(); ++i)
        EXPECT_EQ(p.SeqEditeur[i].Sequence, lues[i].Sequence);
    EXPECT_EQ(p.SeqAligne[2].Titre, lues[0].Titre);
}

} // namespace
