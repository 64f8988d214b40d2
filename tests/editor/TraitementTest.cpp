// The hand-off from the editor's ticked lines to the four treatments.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/FenetreDotPlot.h"
#include "tests/editor/BancEditeur.h"

using namespace banc;
using namespace forms;
using platform::vbOK;

namespace {

// A treatment's dialog: notes that it opened, and closes.
struct BancTraitement : BancEditeur {
    // Registers a plain form under each dialog name, so the editor opens them through the window
    // registry as usual. The lambda copies the pointer nom, which stays valid after the loop
    // because it points to a string literal; it also holds this, so the forms must be created
    // while the bench is alive.
    BancTraitement()
    {
        for (const char* nom : {"OptionsConvert", "OptionsCompare", "OptionsEnzyme"})
            fenetres.Enregistre(nom, [this, nom] { return std::make_unique<Form>(env, nom); });
    }
    // Must be called before the menu command. The form unloads itself at once, which lets the
    // modal call return and the test look at the state.
    void AttendDialogue(const std::string& nom)
    {
        services.ui.ExpectModal(nom, [](Form& f) { f.Unload(); });
    }
    // One character per line in order, * for ticked and - for not: with only the last of three
    // lines ticked it gives --*.
    std::string Selections() const
    {
        std::string s;
        for (const SequenceRec& l : partage.SeqEditeur)
            s += l.Selection == Vrai ? '*' : '-';
        return s;
    }
};

using Clic = void (Editeur::*)();

// One treatment: the menu command, the title of its messages and the dialog it opens.
struct Cas {
    const char* nom;
    Clic clic;
    const char* titre;
    const char* dialogue; // "" none
};
// The dot plot has no dialog: it opens a window through another slot, and its empty name is how
// the tests recognise it.
const Cas Traitements[] = {
    {"conversion", &Editeur::MnuConvert_Click, "Convertir", "OptionsConvert"},
    {"comparaison", &Editeur::MnuCompare_Click, "Comparer", "OptionsCompare"},
    {"enzymes", &Editeur::MnuEnzyme_Click, "Action enzymatique", "OptionsEnzyme"},
    {"dotplot", &Editeur::MnuDotPlot_Click, "Graphique de ressemblance", ""},
};

TEST(Traitement, SelectionAutomatiqueQuandLEditeurTientJusteCeQuIlFaut)
{
    for (const Cas& c : Traitements) {
        SCOPED_TRACE(c.nom);
        // The comparison and the dot plot need two sequences, the other two treatments need one.
        const bool deux = std::string(c.titre) == "Comparer" || *c.dialogue == 0;
        BancTraitement b;
        // Ten letters, because the dot plot refuses sequences of 8 or fewer.
        Editeur& e = b.Ouvre(deux ? ">ACGTACGTAC / ACGTACGTAC" : ">ACGT");
        if (*c.dialogue)
            b.AttendDialogue(c.dialogue);
        else // no dot-plot window here: the slot says so
            b.services.ui.Expect(vbOK, "pas encore disponible");
        (e.*c.clic)();
        b.services.ui.VerifyDone();
        // No line was ticked when the editor opened: it ticks them itself because it holds exactly
        // the number the treatment needs.
        EXPECT_EQ(b.Selections(), deux ? "**" : "*");
        EXPECT_EQ(e.ChoiLigne(0).Value(), 1);
        EXPECT_EQ(e.NbSel.Caption(), deux ? "Sélection : 2/2 lignes" : "Sélection : 1/1 lignes");
    }
}

TEST(Traitement, UneLigneDejaCocheeNeBougePas)
{
    BancTraitement b;
    Editeur& e = b.Ouvre(">*ACGT");
    b.AttendDialogue("OptionsConvert");
    e.MnuConvert_Click();
    // The automatic ticking must not count the line twice or toggle it off.
    EXPECT_EQ(b.partage.NbSelEditeur, 1);
    EXPECT_EQ(e.ChoiLigne(0).Value(), 1);
    EXPECT_EQ(b.partage.TypeSeqTraitees, -1);
}

TEST(Traitement, TropPeuDeLignesSelectionnees)
{
    for (const Cas& c : Traitements) {
        SCOPED_TRACE(c.nom);
        BancTraitement b;
        // Three lines are more than any of the treatments needs, so nothing is ticked
        // automatically and the user is asked to choose.
        Editeur& e = b.Ouvre(">ACGT / ACGT / ACGT");
        const bool deux = std::string(c.titre) == "Comparer" || *c.dialogue == 0;
        b.services.ui.ExpectTitled(vbOK, c.titre,
                                   deux ? "Sélectionnez au moins deux séquences."
                                        : "Sélectionnez au moins une séquence.");
        (e.*c.clic)();
        b.services.ui.VerifyDone();
        EXPECT_TRUE(b.services.ui.ModalForms().empty());
    }
}

// A text line is refused with its message; with nothing left the none-retained message.
TEST(Traitement, LigneTexteRefuseePuisPlusRien)
{
    // lignes describes the rows to open, and aucune is the message that must follow the refusal of
    // the text line.
    struct Attendu {
        Clic clic;
        const char* lignes;
        const char* titre;
        const char* aucune;
    } cas[] = {
        {&Editeur::MnuConvert_Click, ">*T:note", "Convertir",
         "Il n'y a plus de séquences à convertir."},
        {&Editeur::MnuCompare_Click, ">*T:note / *ACGT", "Comparer",
         "Il n'y a plus de séquences à comparer."},
        {&Editeur::MnuEnzyme_Click, ">*T:note / ACGT / ACGT", "Action enzymatique",
         "Il n'y a plus de séquences à traiter."},
        {&Editeur::MnuDotPlot_Click, ">*T:note / *ACGTACGTAC", "Graphique de ressemblance",
         "Il n'y a plus de séquences à comparer."},
    };
    for (const Attendu& c : cas) {
        SCOPED_TRACE(c.titre);
        BancTraitement b;
        Editeur& e = b.Ouvre(c.lignes);
        // Two messages are expected in this order: the refusal of L0, then the one saying nothing
        // is left. The comparison and the dot plot reach the second with one valid line remaining,
        // since one is not enough for a pair. For the enzymes, the two unticked lines are not
        // taken instead.
        b.services.ui.ExpectTitled(vbOK, c.titre,
                                   "La séquence 'L0' est un texte : elle sera ignorée.");
        b.services.ui.ExpectTitled(vbOK, c.titre, c.aucune);
        (e.*c.clic)();
        b.services.ui.VerifyDone();
        // The refusal unticks the line both in the shared state and in its check box.
        EXPECT_EQ(b.partage.SeqEditeur[0].Selection, Faux);
        EXPECT_EQ(e.ChoiLigne(0).Value(), 0);
        EXPECT_TRUE(b.services.ui.ModalForms().empty());
    }
}

TEST(Traitement, LesEnzymesRefusentLARNEtLesPeptides)
{
    BancTraitement b;
    Editeur& e = b.Ouvre(">*R:ACGU / *P:AlaGly / *ACGT");
    b.services.ui.Expect(vbOK, "La séquence 'L0' est de l'ARN : elle n'est pas reconnue par "
                               "les enzymes.");
    b.services.ui.Expect(vbOK, "La séquence 'L1' est peptidique : elle n'est pas reconnue par "
                               "les enzymes disponibles.");
    b.AttendDialogue("OptionsEnzyme");
    e.MnuEnzyme_Click();
    b.services.ui.VerifyDone();
    // Only the DNA line stays ticked, which is enough for the dialog to open.
    EXPECT_EQ(b.Selections(), "--*");
    EXPECT_EQ(b.partage.NbSelEditeur, 1);
}

// A mismatch stops the scan: text lines before it are deselected, those after keep theirs.
TEST(Traitement, UnDesaccordArreteLExamen)
{
    BancTraitement b;
    // The scan keeps L0, refuses and unticks the text L1, then stops at the protein L2, whose type
    // differs from L0. L3 is never reached, so it stays ticked and has no message; the result is
    // *-**.
    Editeur& e = b.Ouvre(">*ACGT / *T:note / *P:AlaGly / *T:autre");
    b.services.ui.Expect(vbOK, "est un texte");
    // A reference, not a copy: it is read after the command, when the list holds the new messages.
    const auto& messages = b.services.ui.Messages();
    b.services.ui.ExpectTitled(vbOK, "Convertir",
                               "Les séquences à convertir doivent être du même type !");
    e.MnuConvert_Click();
    b.services.ui.VerifyDone();
    // The mask 0x70 keeps only the icon bits of the flags, where vbExclamation is 0x30.
    EXPECT_EQ(messages.back().Flags & 0x70, platform::vbExclamation);
    EXPECT_EQ(b.Selections(), "*-**");
    EXPECT_TRUE(b.services.ui.ModalForms().empty());

    BancTraitement c;
    Editeur& f = c.Ouvre(">*ACGT / *P:AlaGly");
    c.services.ui.ExpectTitled(vbOK, "Comparer",
                               "Les séquences à comparer doivent être soit toutes nucléiques, "
                               "soit toutes peptidiques !");
    f.MnuCompare_Click();
    c.services.ui.VerifyDone();
}

TEST(Traitement, LaComparaisonPrendLADNAvecLARNEtIgnoreLesDecalagesNuls)
{
    // When no line is shifted, ten is added to IgnorerDecalage: 1 becomes 11 and 0 becomes 10.
    // When one is shifted, as by the two leading dots, a ten left from before is taken off and 11
    // becomes 1. The units digit is kept in each case.
    struct {
        const char* lignes;
        int16_t avant, apres, type;
    } cas[] = {
        {">*R:ACGU / *ACGT", 1, 11, TypeARN},
        {">*ACGT / *..ACGT", 11, 1, TypeADN},
        {">*P:AlaGly / *P:Gly", 0, 10, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.lignes);
        BancTraitement b;
        Editeur& e = b.Ouvre(c.lignes);
        b.partage.IgnorerDecalage = c.avant;
        b.AttendDialogue("OptionsCompare");
        e.MnuCompare_Click();
        b.services.ui.VerifyDone();
        EXPECT_EQ(b.partage.IgnorerDecalage, c.apres);
        EXPECT_EQ(b.partage.TypeSeqTraitees, c.type);
    }
}

// A ticked line out of view, refused: the count and the label still drop.
TEST(Traitement, UneLigneHorsDeVueRefuseeFaitBaisserLeCompte)
{
    BancTraitement b;
    std::string lignes = ">*ACGT";
    // Starts at 1 because row 0 is already written. With the text line added after the loop there
    // are 61 lines, the last being L60.
    for (int i = 1; i < 60; ++i)
        lignes += " / ACGT";
    lignes += " / *T:loin";
    Editeur& e = b.Ouvre(lignes);
    // Guards the premise: if row 60 were on screen, the test would no longer cover a line without
    // a visible check box.
    ASSERT_LT(b.partage.LignesEditeur, 60);
    EXPECT_EQ(b.partage.NbSelEditeur, 2);
    b.services.ui.Expect(vbOK, "La séquence 'L60' est un texte");
    b.AttendDialogue("OptionsConvert");
    e.MnuConvert_Click();
    b.services.ui.VerifyDone();
    // The count goes from 2 to 1 although no check box on screen changes.
    EXPECT_EQ(b.partage.NbSelEditeur, 1);
    EXPECT_EQ(e.NbSel.Caption(), "Sélection : 1/61 lignes");
}

// A window that plays the dot plot: it records the call it receives and can be told to fail.
struct FauxDotPlot : Form, FenetreDotPlot {
    explicit FauxDotPlot(Environment& env) : Form(env, "DotPlot", FormKind::MdiChild) {}
    void LoadFile(const std::string& m, int16_t w, int16_t s, const std::string& pro) override
    {
        // Recorded before the exception, so a test can still check the arguments of a call that
        // failed.
        appel = m + " " + std::to_string(w) + " " + std::to_string(s) + " " + pro;
        if (echoue)
            throw std::runtime_error("La matrice est illisible.");
    }
    void CacheTexteAttente() override { cache = true; }
    std::string appel;
    bool echoue = false, cache = false;
};

// Adds a dot-plot opener to the bench. The bench owns the window; the opener only shows it.
struct BancDotPlot : BancTraitement {
    std::unique_ptr<FauxDotPlot> dot = std::make_unique<FauxDotPlot>(env);
    // Handed back by the opener: 0 shows the window, and another value means it was refused.
    int16_t echec = 0;
    BancDotPlot()
    {
        // Unité comes first in the list, and it is the matrix name expected in the recorded calls.
        partage.NomsMatrices = {"Unité", "Dayhoff"};
        fenetres.LoadNewDotPlot = [this](int16_t& e) {
            e = echec;
            if (echec == 0)
                dot->Show();
        };
    }
};

TEST(Traitement, LeGraphiqueDeRessemblance)
{
    struct {
        const char* lignes;
        const char* message; // "" the window opens
    } cas[] = {
        {"*ACGTACGTA / *ACGTACGTA / *ACGTACGTA", "Sélectionnez seulement deux séquences."},
        {"*ACGTACGTA / *R:ACGUACGUA", "Les séquences à comparer doivent être du même type !"},
        {"*P:AlaGly / *P:AlaGly",
         "Les séquences à comparer doivent être de longueur supérieure à 8 !"},
        {"*P:AlaGlyCys / *P:AlaGlyCys", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.lignes);
        BancDotPlot b;
        Editeur& e = b.Ouvre(std::string(">") + c.lignes);
        // Taken before the command, because here a refusal must leave the ticks alone, unlike that
        // of a text line.
        const std::string avant = b.Selections();
        if (*c.message)
            b.services.ui.ExpectTitled(vbOK, "Graphique de ressemblance", c.message);
        e.MnuDotPlot_Click();
        b.services.ui.VerifyDone();
        EXPECT_EQ(b.Selections(), avant); // nothing deselected
        EXPECT_EQ(b.dot->appel, *c.message ? "" : "Unité 9 8 PRO");
        // The waiting text is hidden only when the window has really opened.
        EXPECT_EQ(b.dot->cache, !*c.message);
    }
}

TEST(Traitement, UnGraphiqueQuiEchoueLeDit)
{
    BancDotPlot b;
    Editeur& e = b.Ouvre(">*ACGTACGTA / *ACGTACGTAC");
    b.dot->echoue = true;
    b.services.ui.ExpectTitled(vbOK, "Graphique de ressemblance", "La matrice est illisible.");
    e.MnuDotPlot_Click();
    b.services.ui.VerifyDone();
    // The arguments show that the load was attempted and failed inside the window; NUC is passed
    // for nucleic sequences where proteins gave PRO.
    EXPECT_EQ(b.dot->appel, "Unité 9 8 NUC");
    EXPECT_EQ(b.partage.SeqNouveauDotPlot[1].Sequence, "ACGTACGTAC");

    // The main window's refusal is its own message: nothing more.
    BancDotPlot c;
    Editeur& f = c.Ouvre(">*ACGTACGTA / *ACGTACGTAC");
    // The opener now reports a failure, so the window receives no call. No message is registered,
    // so the editor must add none.
    c.echec = -1;
    f.MnuDotPlot_Click();
    c.services.ui.VerifyDone();
    EXPECT_EQ(c.dot->appel, "");
    // The registry's slot is the same opener, for the window-file reader.
    c.echec = 0;
    // The menu is not used again: with the refusal lifted, the slot loads the two sequences of the
    // request made before.
    c.fenetres.CreDotPlot();
    EXPECT_EQ(c.dot->appel, "Unité 9 8 NUC");
}

} // namespace
