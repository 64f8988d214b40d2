// The launch: the map lists and the table of site counts, cell for cell.
#include <gtest/gtest.h>

#include "tests/enzymes/BancEnzymes.h"

#include "enzymes/GrafEnz.h"
#include "enzymes/ActionEnz.h"

namespace {

using platform::vbOK;

// Selection is set, so a line built here takes part in a launch unless the test clears it. Dec is
// 3 and the comment quotes the title, so a field copied from the editor can be told from one the
// launch fills in itself.
SequenceRec LigneADN(const std::string& titre, const std::string& sequence)
{
    SequenceRec l;
    l.Titre = titre;
    l.Sequence = sequence;
    l.Type = TypeADN;
    l.Selection = Vrai;
    l.Commentaire = "note de " + titre;
    l.Dec = 3;
    return l;
}

// Starts each test with three editor lines, of which the first and last are selected, and with the
// options dialog loaded. Both result windows are registered beforehand because the launch looks
// them up by name.
struct Banc : BancEnzymes {
    OptionsEnzyme* o = nullptr;
    Banc()
    {
        EnregistreGrafEnz(ctx);
        EnregistreActionEnz(ctx);
        Partage& p = partage;
        p.SeqEditeur = {LigneADN("pUC", "GAATTCAAGAATTC"), LigneADN("non choisie", "GAATTC"),
                        LigneADN("poly A", "AAAAAAAAAA")};
        p.SeqEditeur[1].Selection = 0;
        p.NbSeqEditeur = 2;
        p.NbSelEditeur = 2;
        o = &Charge();
    }
    // Entries are numbered from 1 in the order they are added, so the third enzyme of a test is
    // Item(3). The key holds the site description, the text holds the name.
    void Enzyme(const std::string& nom, const std::string& cle, bool cochee = true)
    {
        o->ListeSites.Add(0, cle, nom).SetChecked(cochee);
        o->MajBoutonsEnz();
    }
    void Representations(int graphique, int tableau)
    {
        o->Action(0).SetValue(graphique);
        o->Action(1).SetValue(tableau);
    }
};

// Exactly at the limit: 8 characters of site plus 42 spaces make 50. One more space gives 51 and
// the table refuses the enzyme, so trailing spaces count towards the length.
const std::string Cle50 = "6,GAATTC" + std::string(42, ' ');

TEST(Lancement, LeTableauCelluleParCellule)
{
    Banc b;
    Partage& p = b.partage;
    // The first argument switches the map on or off, the second the table. Only the table is asked
    // for here, so NbSeqCarte must still be -1 at the end.
    b.Representations(0, 1);
    b.Enzyme("Abcdefghij", Cle50);
    b.Enzyme("EcoRIlongue", "6,G^AATTC");
    b.Enzyme("Trop", Cle50 + " ");
    b.Enzyme("Decochee", "4,AG^CT", false);
    b.Enzyme("MboI", "4,^GATC ");
    // The two messages are expected in list order: the long name is cut and its enzyme kept,
    // whereas the long description drops its enzyme.
    b.ui.ExpectTitled(vbOK, "Tableau des sites",
                      "Le nom de l'enzyme 'EcoRIlongue' sera tronqué à 10 caractères.");
    b.ui.ExpectTitled(vbOK, "Tableau des sites",
                      "L'enzyme 'Trop' est inutilisable pour le tableau des sites enzymatiques "
                      "car sa description dépasse 50 caractères.");
    b.o->Demarrer_Click();

    ASSERT_EQ(p.NbSeqActionEnz, 2);
    const SequenceRec& entete = p.SeqActionEnz[0];
    // Each name is right-aligned in 10 columns: the first fits exactly, the second loses its last
    // letter, and MboI gets six spaces in front. Trop and the unticked Decochee take no column, so
    // three enzymes make 30 characters.
    EXPECT_EQ(entete.Sequence, "AbcdefghijEcoRIlongu      MboI");
    EXPECT_EQ(entete.Titre, "Enzymes (100%)");
    EXPECT_EQ(entete.Type, TypeTexte);
    EXPECT_EQ(entete.Modifie, 0);
    EXPECT_EQ(entete.Commentaire, "Enzymes utilisées pour ce traitement.");
    const SequenceRec& compagnon = p.EnzActionEnz[0];
    // The companion of the header holds the site descriptions in the same enzyme order, each
    // padded on the right to 50 characters: 9 + 41 for the second, 7 + 43 for the third.
    EXPECT_EQ(compagnon.Sequence,
              Cle50 + "6,G^AATTC" + std::string(41, ' ') + "4,^GATC" + std::string(43, ' '));
    EXPECT_EQ(compagnon.Titre, "Séquence des sites :");
    EXPECT_EQ(compagnon.Dec, 100);

    const SequenceRec& rangee = p.SeqActionEnz[1];
    EXPECT_EQ(rangee.Titre, "pUC");
    EXPECT_EQ(rangee.Type, TypeSitesEnz);
    EXPECT_EQ(rangee.Modifie, Vrai);
    EXPECT_EQ(rangee.Dec, 0);
    EXPECT_EQ(rangee.Selection, 0);
    EXPECT_EQ(rangee.Sequence.size(), 30u);
    // Counts use the same 10-column cells as the names, so the second enzyme's cell starts at 10.
    // GAATTC occurs at offsets 0 and 8 of pUC, hence 2; GATC does not occur, hence 0.
    EXPECT_EQ(rangee.Sequence.substr(10, 10), "         2");
    EXPECT_EQ(rangee.Sequence.substr(20, 10), "         0");
    EXPECT_EQ(rangee.Commentaire,
              "Sites de coupure par Abcdefghij, EcoRIlongu, MboI, de pUC : note de pUC");
    EXPECT_EQ(p.SeqActionEnz[2].Titre, "poly A");
    EXPECT_EQ(p.SeqActionEnz[2].Sequence.substr(10, 10), "         0");
    // Each line stores the index of the header it belongs to, and the header stores its own.
    EXPECT_EQ(p.BlocActionEnz, (std::vector<int16_t>{0, 0, 0}));
    // The editor line has been deselected by now, so Selection is put back before comparing. The
    // launch must therefore copy the lines before it clears the selection.
    SequenceRec copie = p.SeqEditeur[2];
    copie.Selection = Vrai;
    EXPECT_EQ(p.EnzActionEnz[2], copie) << "a copy of the editor line as it was";
    EXPECT_EQ(p.EnzActionEnz.size(), 3u);

    // The refused one stays unticked; the editor's lines are deselected once.
    EXPECT_FALSE(b.o->ListeSites.Item(3).Checked());
    EXPECT_EQ(p.NbSelEditeur, 0);
    for (const SequenceRec& l : p.SeqEditeur)
        EXPECT_EQ(l.Selection, 0);
    EXPECT_EQ(p.NbSeqCarte, -1);
    EXPECT_TRUE(b.fenetres.EstCharge("ActionEnz"));
    EXPECT_FALSE(b.o->Visible());
}

TEST(Lancement, UnSecondTableauSAjouteSousSonEntete)
{
    Banc b;
    Partage& p = b.partage;
    b.Representations(0, 1);
    b.Enzyme("EcoRI", "6,G^AATTC");
    b.o->SeuilIdentites = 0;
    b.o->Demarrer_Click();
    EXPECT_EQ(p.SeqActionEnz[0].Titre, "Enzymes (0%)");
    EXPECT_EQ(p.EnzActionEnz[0].Dec, 0);
    // The first launch cleared the selection, so a line has to be selected again, flag and count
    // together. The dialog keeps its enzymes and threshold between clicks.
    p.SeqEditeur[0].Selection = Vrai;
    p.NbSelEditeur = 1;
    b.o->Demarrer_Click();
    ASSERT_EQ(p.NbSeqActionEnz, 4);
    EXPECT_EQ(p.SeqActionEnz[3].Titre, "Enzymes (0%)");
    EXPECT_EQ(p.BlocActionEnz, (std::vector<int16_t>{0, 0, 0, 3, 3}));
    EXPECT_EQ(p.SeqActionEnz[4].Titre, "pUC");
}

TEST(Lancement, GraphiquePuisTableauLesListesDeLaCarte)
{
    Banc b;
    Partage& p = b.partage;
    b.Representations(1, 1);
    b.Enzyme("EcoRI", "6,G^AATTC");
    b.Enzyme("Trop", Cle50 + " ");
    b.o->SeuilIdentites = 90;
    // Only the table complains about Trop. The map has no such limit on the description, so both
    // enzymes reach EnzCarte, at indices 0 and 1.
    b.ui.ExpectTitled(vbOK, "Tableau des sites", "'Trop' est inutilisable");
    b.o->Demarrer_Click();
    ASSERT_EQ(p.NbEnzCarte, 1);
    EXPECT_EQ(p.EnzCarte[1].Sequence, Cle50 + " ") << "the map takes every ticked enzyme";
    EXPECT_EQ(p.EnzCarte[0].Titre, "EcoRI");
    EXPECT_EQ(p.EnzCarte[0].Dec, 90);
    EXPECT_EQ(p.EnzCarte[0].Type, 0);
    ASSERT_EQ(p.NbSeqCarte, 1);
    // The map's copy still has Selection set and is marked modified. Deselection has to wait until
    // both representations have read the editor, or the second would find no lines.
    SequenceRec copie = LigneADN("poly A", "AAAAAAAAAA");
    copie.Modifie = Vrai;
    EXPECT_EQ(p.SeqCarte[1], copie);
    EXPECT_EQ(p.NbSeqActionEnz, 2);
    EXPECT_EQ(p.SeqActionEnz[0].Sequence, "     EcoRI");
    EXPECT_EQ(p.SeqActionEnz[0].Titre, "Enzymes (90%)");

    // A second map launch: its first line and enzyme become the current ones.
    p.SeqEditeur[0].Selection = Vrai;
    p.NbSelEditeur = 1;
    b.Representations(1, 0);
    b.o->ListeSites.Item(2).SetChecked(false);
    b.o->Demarrer_Click();
    // The lists grow without merging duplicates: pUC and EcoRI are already at index 0 and are
    // added again at 2, which is the entry both lists then select.
    EXPECT_EQ(p.NbSeqCarte, 2);
    EXPECT_EQ(p.NbEnzCarte, 2);
    auto* carte = b.fenetres.Objet<GrafEnz>("GrafEnz");
    EXPECT_EQ(carte->ListeSeq.ListIndex(), 2);
    EXPECT_EQ(carte->ListeEnz.ListIndex(), 2);
}

TEST(Lancement, SansRepresentationLeDialogueReste)
{
    Banc b;
    // The dialog is shown first so that the later check on Visible proves it was left open. The
    // editor selection must survive too, so the user can choose a representation and start again.
    b.o->Show();
    b.Representations(0, 0);
    b.Enzyme("EcoRI", "6,G^AATTC");
    b.ui.ExpectTitled(vbOK, "Action Enzymatique", "Sélectionnez au moins une représentation !");
    b.o->Demarrer_Click();
    EXPECT_TRUE(b.o->Visible());
    EXPECT_EQ(b.partage.NbSelEditeur, 2);
    EXPECT_EQ(b.partage.NbSeqCarte, -1);
    b.o->Hide();
}

TEST(Lancement, ToutesRefuseesLeTableauNAjouteRienLeGraphiqueSiBien)
{
    Banc b;
    Partage& p = b.partage;
    b.Representations(1, 1);
    b.Enzyme("Trop", Cle50 + " ");
    // Each refused enzyme is reported first, then one message says that none is left. The table
    // adds not even a header, but the map still takes the enzyme and both lines, and the selection
    // is cleared.
    b.ui.ExpectTitled(vbOK, "Tableau des sites", "inutilisable");
    b.ui.ExpectTitled(vbOK, "Tableau des sites",
                      "Aucune enzyme n'est utilisable pour le tableau des sites.");
    b.o->Demarrer_Click();
    EXPECT_EQ(p.NbSeqActionEnz, -1);
    EXPECT_TRUE(p.SeqActionEnz.empty());
    EXPECT_EQ(p.NbEnzCarte, 0);
    EXPECT_EQ(p.NbSeqCarte, 1);
    EXPECT_EQ(p.NbSelEditeur, 0);
}

TEST(Lancement, UnLancementQuiDepasseraitLaCapaciteNAjouteRien)
{
    Banc b;
    Partage& p = b.partage;
    b.Representations(1, 1);
    b.Enzyme("EcoRI", "6,G^AATTC");
    // Only the counters are raised; the arrays stay empty, so any line written despite the refusal
    // would show up in SeqActionEnz.
    p.NbSeqActionEnz = LimiteLignes - 2; // a header and two rows would make 32769 lines
    p.NbSeqCarte = LimiteLignes - 1;
    const std::string message =
        "Dépassement de capacité : une fenêtre ne peut contenir plus de 32768 lignes.";
    // One message for each representation, since the map and the table check their room
    // separately. NbEnzCarte stays at -1 although the enzyme list has room: the map's two lists
    // are filled together or not at all.
    b.ui.Expect(vbOK, message);
    b.ui.Expect(vbOK, message);
    b.o->Demarrer_Click();
    EXPECT_EQ(p.NbSeqActionEnz, LimiteLignes - 2);
    EXPECT_TRUE(p.SeqActionEnz.empty());
    EXPECT_EQ(p.NbSeqCarte, LimiteLignes - 1);
    EXPECT_EQ(p.NbEnzCarte, -1);
}

} // namespace
