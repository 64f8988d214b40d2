// The save dialog: what it offers by caller, the names it proposes, and its hand-offs.
#include "BancSauvegarde.h"
#include "core/Carte.h"
#include "libraries/Banque.h"
#include "libraries/Bibliotheque.h"
#include "libraries/FichierListeArbre.h"
#include "libraries/User.h"
#include "platform/forms/ListView.h"
#include "platform/testing/FakePictures.h"
#include "seqwin/MenusCommuns.h"

namespace banc {
namespace {

// "B" bank, "T" themes, "D" documents, "F" a file on disk; "." a destination disabled.
std::string Offertes(ChoixSauve& c)
{
    std::string s;
    // A letter's place in the string is the index of its button: "B..F" means that Ou(0) and Ou(3)
    // can be chosen.
    for (int i = 0; i < 4; ++i)
        s += c.Ou(i).Enabled() ? "BTDF"[i] : '.';
    return s;
}

// quoi is the index of the button clicked, selectionnees goes into NbSelEditeur and offertes is
// the string expected from Offertes.
struct CasOffre {
    const char* nom;
    const char* appelant;
    int quoi;
    int32_t selectionnees;
    const char* offertes;
};

class Offre : public ::testing::TestWithParam<CasOffre> {};

TEST_P(Offre, LesDestinationsSuiventCeQuiEstEnregistre)
{
    const CasOffre& c = GetParam();
    BancSauvegarde b;
    // The caller and the count are set before the load, because the dialog's state is checked
    // right after it.
    b.partage.sFenetreCourante = c.appelant;
    b.partage.NbSelEditeur = c.selectionnees;
    auto* choix = b.fenetres.Objet<ChoixSauve>("ChoixSauve");
    ASSERT_NE(b.fenetres.Charger("ChoixSauve"), nullptr);
    // Before anything is chosen no destination is open; a choice opens some of them, but Ok still
    // waits for the destination itself.
    EXPECT_EQ(Offertes(*choix), "....");
    EXPECT_FALSE(choix->Ok.Enabled());
    choix->Quoi(c.quoi).UserClick();
    EXPECT_EQ(Offertes(*choix), c.offertes);
    EXPECT_FALSE(choix->Ok.Enabled());
}

// The rows follow one pattern: the bank is offered only for the editor's pointed or selected
// sequences, the binder only for a window, the themes only for all windows. Disk is offered
// everywhere except for a selection.
INSTANTIATE_TEST_SUITE_P(ChoixSauve, Offre,
                         ::testing::Values(CasOffre{"editeur_pointee", "Editeur", 0, 0, "B..F"},
                                           CasOffre{"editeur_selection", "Editeur", 1, 2, "B..."},
                                           CasOffre{"editeur_fenetre", "Editeur", 2, 0, "..DF"},
                                           CasOffre{"editeur_toutes", "Editeur", 3, 0, ".T.F"},
                                           CasOffre{"traitement_pointe", "Convert", 0, 0, "...F"},
                                           CasOffre{"traitement_fenetre", "Aligne", 2, 0, "..DF"},
                                           CasOffre{"carte_toutes", "GrafEnz", 3, 0, ".T.F"},
                                           CasOffre{"image_fenetre", "Photo", 2, 0, "..DF"},
                                           CasOffre{"plot_toutes", "DotPlot", 3, 0, ".T.F"}),
                         [](const auto& i) { return std::string(i.param.nom); });

// Gives, for one caller, the caption of the first two choices and whether each can be clicked.
struct CasLegendes {
    const char* appelant;
    const char* pointe;
    bool pointeActif;
    const char* selection;
    bool selectionActive;
};

TEST(ChoixSauve, LesLegendesEtCeQuiPeutEtreChoisiSuiventLAppelant)
{
    for (CasLegendes c :
         {CasLegendes{"Editeur", "La séquence pointée", true, "Les séquences sélectionnées", true},
          CasLegendes{"Compare", "Le traitement pointé", true, "Les traitements sélectionnés",
                      false},
          CasLegendes{"GrafEnz", "Le traitement pointé", true, "Les traitements sélectionnés",
                      false}}) {
        // Each caller gets a fresh program, so no dialog state carries over from the one before.
        BancSauvegarde b;
        b.partage.sFenetreCourante = c.appelant;
        auto* choix = dynamic_cast<ChoixSauve*>(b.fenetres.Charger("ChoixSauve"));
        ASSERT_NE(choix, nullptr);
        EXPECT_EQ(choix->Quoi(0).Caption(), c.pointe) << c.appelant;
        EXPECT_EQ(choix->Quoi(0).Enabled(), c.pointeActif) << c.appelant;
        EXPECT_EQ(choix->Quoi(1).Caption(), c.selection) << c.appelant;
        EXPECT_EQ(choix->Quoi(1).Enabled(), c.selectionActive) << c.appelant;
        EXPECT_EQ(choix->Quoi(3).Caption(), "Toutes les fenêtres");
        EXPECT_EQ(choix->Caption(), "Enregistrer...");
    }
    // These six callers have no lines to point at or select, so they share neutral captions and
    // their first two choices are disabled.
    for (const char* appelant : {"Photo", "Word", "Video", "Exec", "Web", "DotPlot"}) {
        BancSauvegarde b;
        b.partage.sFenetreCourante = appelant;
        auto* choix = dynamic_cast<ChoixSauve*>(b.fenetres.Charger("ChoixSauve"));
        ASSERT_NE(choix, nullptr);
        EXPECT_EQ(choix->Quoi(0).Caption(), "L'élément pointé") << appelant;
        EXPECT_EQ(choix->Quoi(1).Caption(), "Les éléments sélectionnés") << appelant;
        EXPECT_FALSE(choix->Quoi(0).Enabled()) << appelant;
        EXPECT_FALSE(choix->Quoi(1).Enabled()) << appelant;
    }
}

TEST(ChoixSauve, UnAutreChoixEffaceLaDestination)
{
    BancSauvegarde b;
    b.partage.sFenetreCourante = "Editeur";
    auto* choix = dynamic_cast<ChoixSauve*>(b.fenetres.Charger("ChoixSauve"));
    ASSERT_NE(choix, nullptr);
    choix->Quoi(0).UserClick();
    choix->Ou(3).UserClick();
    EXPECT_TRUE(choix->Ok.Enabled());
    // Disk is offered for the pointed sequence and for the window alike, yet the destination must
    // be chosen again after the change.
    choix->Quoi(2).UserClick();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(choix->Ou(i).Value()) << i;
    EXPECT_FALSE(choix->Ok.Enabled());
}

TEST(ChoixSauve, SansLigneSelectionneeLeChoixRevientALaSequencePointee)
{
    BancSauvegarde b;
    b.partage.sFenetreCourante = "Editeur";
    // The count alone decides here: the window has no lines, and the selection choice stays
    // clickable until it is tried.
    b.partage.NbSelEditeur = 0;
    auto* choix = dynamic_cast<ChoixSauve*>(b.fenetres.Charger("ChoixSauve"));
    ASSERT_NE(choix, nullptr);
    // The message has to be announced to the double before the click that brings it up.
    b.ui.ExpectTitled(vbOK, "Enregistrer", "Il n'y a aucune séquence sélectionnée !");
    choix->Quoi(1).UserClick();
    EXPECT_EQ(b.ui.LastMessage()->Icon, vbExclamation);
    // The refused choice is both cleared and disabled, and the pointed sequence takes its place
    // with its own destinations, as if the user had clicked it.
    EXPECT_FALSE(choix->Quoi(1).Value());
    EXPECT_FALSE(choix->Quoi(1).Enabled());
    EXPECT_TRUE(choix->Quoi(0).Value());
    EXPECT_EQ(Offertes(*choix), "B..F");
}

TEST(ChoixSauve, UneLegendeDePlusDeCinquanteCaracteresEstCoupee)
{
    BancSauvegarde b;
    // The opening part counts 12 characters and the closing quote 1, so 37 letters make exactly 50
    // and 38 make 51.
    const std::string courte = "La fenêtre \"" + std::string(37, 'c') + "\""; // 50 characters
    const std::string longue = "La fenêtre \"" + std::string(38, 'l') + "\""; // 51 characters
    for (const std::string& legende : {courte, longue}) {
        b.partage.sFenetreCourante = "Convert";
        auto* choix = dynamic_cast<ChoixSauve*>(b.fenetres.Charger("ChoixSauve"));
        ASSERT_NE(choix, nullptr);
        // The caption is given between the load and the display, and is read back from inside the
        // dialog while it is shown.
        choix->SetLegendeFenetre(legende);
        std::string montree;
        b.ui.ExpectModal("ChoixSauve", [&montree](forms::Form& f) {
            auto& c = static_cast<ChoixSauve&>(f);
            montree = c.Quoi(2).Caption();
            c.Annuler.UserClick();
        });
        choix->Show(forms::vbModal);
        // A caption of 51 characters keeps its first 45 and gains three dots and the closing
        // quote, 49 in all; one of 50 is left whole.
        EXPECT_EQ(montree, legende.size() > 50 ? legende.substr(0, 45) + "...\"" : legende);
    }
}

// --- the names proposed ---

struct CasNom {
    // One line of a window of the appelant kind, with the name and the extension that should be
    // proposed for it.
    const char* nom;
    const char* appelant;
    SequenceRec ligne;
    const char* nomPropose;
    const char* extension;
};

class NomPointe : public ::testing::TestWithParam<CasNom> {};

TEST_P(NomPointe, LeNomEtLExtensionSuiventLaLigne)
{
    const CasNom& c = GetParam();
    BancSauvegarde b;
    Partage& p = b.partage;
    const Genre* g = GenreDe(c.appelant);
    ASSERT_NE(g, nullptr);
    // The map keeps its sequences in an array of its own; for the other kinds the Genre holds
    // member pointers that lead to the right array.
    if (g->Tag == TagFenetre::GrafEnz) {
        p.SeqCarte = {Ligne("autre"), c.ligne};
        // The count fields hold the last index, not the number of lines: 1 means two lines.
        p.NbSeqCarte = 1;
    } else {
        p.*g->Lignes.Seq = {Ligne("autre"), c.ligne};
        p.*g->Lignes.NbSeq = 1;
    }
    p.sFenetreCourante = c.appelant;
    // The line under test sits behind a decoy, so a name taken from index 0 would show up as
    // "autre".
    p.iCourant = 1;
    // The function receives only the context, so the current window and index must be in the
    // shared state before the call.
    NomPropose n = NomElementPointe(b.ctx);
    EXPECT_EQ(n.Nom, c.nomPropose);
    EXPECT_EQ(n.Extension, c.extension);
}

// In the editor a known extension is split off and kept even against the line's type, while
// "ab.text" stays whole and gains ".arn". The other windows keep the title as it is and add the
// extension of their kind: "lacZ.adn" in Convert is proposed as "lacZ.adn" with ".cnv".
INSTANTIATE_TEST_SUITE_P(
    ChoixSauve, NomPointe,
    ::testing::Values(
        CasNom{"extension_gardee_quel_que_soit_le_type", "Editeur", Ligne("ecoli.adn", TypeProt),
               "ecoli", ".adn"},
        CasNom{"proteine", "Editeur", Ligne("ecoli", TypeProt), "ecoli", ".pro"},
        CasNom{"texte", "Editeur", Ligne("notes", TypeTexte), "notes", ".cmt"},
        CasNom{"arn", "Editeur", Ligne("ab.text", TypeARN), "ab.text", ".arn"},
        CasNom{"traitement_par_son_titre", "Convert", Ligne("lacZ.adn", -1), "lacZ.adn", ".cnv"},
        CasNom{"comparaison", "Compare", Ligne("Traitement", TypeTexte), "Traitement", ".cmp"},
        CasNom{"alignement", "Aligne", Ligne("globine"), "globine", ".alg"},
        CasNom{"action", "ActionEnz", Ligne("pBR322"), "pBR322", ".enz"},
        CasNom{"carte_par_sa_sequence", "GrafEnz", Ligne("pUC19"), "pUC19", ".crt"}),
    [](const auto& i) { return std::string(i.param.nom); });

// A viewer window in its slot, as the openers leave it.
struct Visionneuse : forms::Form, FenetreVisionneuse {
    Visionneuse(forms::Environment& env, const std::string& tag, std::string ext)
        : Form(env, tag, forms::FormKind::MdiChild), ext_(std::move(ext))
    {
        Tag = tag;
    }
    // Only the extension varies between cases; the other overrides give empty answers that satisfy
    // the interface.
    std::string CheminFichier() const override { return ""; }
    std::string Parametres() const override { return ""; }
    std::string Extension() const override { return ext_; }
    platform::Picture Image() const override { return {}; }
    std::string TexteAffiche() const override { return ""; }
    void SetEtatModif(int16_t) override {}
    std::string ext_;
};

// legende is the window's caption, ext what the viewer reports as its extension, and enBmp whether
// the picture changes format on saving.
struct CasFenetre {
    const char* nom;
    const char* appelant;
    const char* legende;
    const char* ext;
    const char* nomPropose;
    const char* extension;
    bool enBmp;
};

class NomDeFenetre : public ::testing::TestWithParam<CasFenetre> {};

TEST_P(NomDeFenetre, LeNomVientDeLaLegende)
{
    const CasFenetre& c = GetParam();
    BancSauvegarde b;
    Partage& p = b.partage;
    const Genre* g = GenreDe(c.appelant);
    ASSERT_NE(g, nullptr);
    Visionneuse v(b.env, c.appelant, c.ext);
    v.SetCaption(c.legende);
    if (g->Multiple) {
        v.Load();
        TableSlots(p, *g).Occupe(2, v);
        p.iCourant = 2;
    } else {
        forms::Form* f = b.Ouvre(g->Tag, {Ligne("a")});
        ASSERT_NE(f, nullptr);
        f->SetCaption(c.legende);
    }
    p.sFenetreCourante = c.appelant;
    NomPropose n = NomFenetre(b.ctx);
    EXPECT_EQ(n.Nom, c.nomPropose);
    EXPECT_EQ(n.Extension, c.extension);
    EXPECT_EQ(n.ImageEnBmp, c.enBmp);
    if (g->Multiple)
        TableSlots(p, *g).Libere(2);
}

// Editor, processing and plot captions are kept whole, even with something like an extension at
// the end. Viewer captions lose a three- or four-letter ending such as ".gif" or ".html" in some
// kinds, but "notes.text" and "cours.de.biologie" stay whole. GIF and JPG become ".bmp" with the
// flag set, in either case of letters, while a BMP keeps its format without the flag.
INSTANTIATE_TEST_SUITE_P(
    ChoixSauve, NomDeFenetre,
    ::testing::Values(
        CasFenetre{"editeur_entier", "Editeur", "Edition des séquences.abc", "",
                   "Edition des séquences.abc", ".edi", false},
        CasFenetre{"traitement_entier", "Convert", "Conversion", "", "Conversion", ".cnv", false},
        CasFenetre{"plot_entier", "DotPlot", "Graphique 1.txt", "", "Graphique 1.txt", ".dtp",
                   false},
        CasFenetre{"gif_en_bmp", "Photo", "cellule.gif", ".gif", "cellule", ".bmp", true},
        CasFenetre{"jpg_en_bmp", "Photo", "cellule.JPG", ".JPG", "cellule", ".bmp", true},
        CasFenetre{"bmp_garde", "Photo", "noyau.bmp", ".bmp", "noyau", ".bmp", false},
        CasFenetre{"texte", "Word", "notes.txt", ".txt", "notes", ".txt", false},
        CasFenetre{"texte_long", "Word", "notes.text", ".text", "notes.text", ".txt", false},
        CasFenetre{"page_html", "Web", "page.html", "", "page", ".web", false},
        CasFenetre{"page_point_lointain", "Web", "cours.de.biologie", "", "cours.de.biologie",
                   ".web", false},
        CasFenetre{"video", "Video", "mitose.avi", "", "mitose", ".vid", false},
        CasFenetre{"programme", "Exec", "gel.exe", "", "gel", ".exc", false}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(ChoixSauve, UnNomProposeResteDansLeDossierChoisi)
{
    // Each separator or control character becomes one dash, so CR LF gives two; spaces, accents
    // and parentheses are kept.
    EXPECT_EQ(NomDeFichierSur("a/b\\c"), "a-b-c");
    EXPECT_EQ(NomDeFichierSur("ligne\r\nfin\t"), "ligne--fin-");
    EXPECT_EQ(NomDeFichierSur("Gène lacZ (début)"), "Gène lacZ (début)");

    BancSauvegarde b;
    b.Ouvre(TagFenetre::Editeur, {Ligne("../../etc/passwd", TypeADN, true)});
    b.ui.ExpectModal("ChoixSauve", Choisit(0, 3));
    // No value stands for a cancelled save dialog; the proposed name can still be read from the
    // recorded dialogs.
    b.ui.ExpectSave(std::nullopt);
    b.Document("Editeur")->MnuEnregistrer_Click();
    ASSERT_EQ(b.ui.SaveDialogs().size(), 1u);
    // Every slash is replaced, which leaves the dots harmless as part of one name in the folder,
    // and ".adn" comes from the line's type.
    EXPECT_EQ(b.ui.SaveDialogs()[0].FileName, "..-..-etc-passwd.adn");
    EXPECT_EQ(b.ui.SaveDialogs()[0].InitDir, Sauve);
}

// The picture is stored as a bitmap; the message keeps its spelling.
TEST(ChoixSauve, UneImageGifEstProposeeEnBmpApresLeMessage)
{
    BancSauvegarde b;
    b.fs.AddFile(Sauve + "/cellule.gif", platform::testing::FakePictures::Header("gif", 20, 10));
    // The bench plays the user's side: each answer is queued first, then the menu click consumes
    // it.
    b.ui.ExpectOpen(FileDialogResult{{Sauve + "/cellule.gif"}});
    b.principale->FindMenu("MnuOuvrir")->UserClick();
    // As with the line counts, 0 is the index of the last picture, so one is open.
    ASSERT_EQ(b.partage.NbPhoto, 0);
    b.ui.ExpectModal("ChoixSauve", Choisit(2, 3));
    b.ui.ExpectTitled(vbOK, "Enregistrer...",
                      "La phototographie cellule\n sera enregistrée au format BMP.");
    b.ui.ExpectSave(FileDialogResult{{Sauve + "/cellule.bmp"}});
    // Three steps follow this click: the save dialog, the message about the format, then the
    // choice of the file.
    b.Document(b.partage.FenPhoto[0])->MnuEnregistrer_Click();
    EXPECT_EQ(b.ui.Messages().back().Icon, vbInformation);
    EXPECT_EQ(b.ui.SaveDialogs().back().FileName, "cellule.bmp");
    ASSERT_FALSE(b.services.pictures.Saved().empty());
    // The picture must go through the picture service under the new name, not be copied as a GIF.
    EXPECT_EQ(b.services.pictures.Saved().back().Path, Sauve + "/cellule.bmp");
    EXPECT_EQ(b.partage.DialogueOK, 1);
    EXPECT_EQ(b.partage.sFenetreCourante, "Photo");
    EXPECT_EQ(b.partage.iCourant, 0);
}

TEST(ChoixSauve, UnNomDeThemeAnnuleLaisseLeDialogueOuvertSansDestination)
{
    BancSauvegarde b;
    b.Ouvre(TagFenetre::Editeur, {Ligne("a", TypeADN, true)});
    b.ui.ExpectModal("ChoixSauve", [&b](forms::Form& f) {
        auto& choix = static_cast<ChoixSauve&>(f);
        choix.Quoi(3).UserClick();
        choix.Ou(3).UserClick();
        // The answer for the theme name is queued from inside the first dialog, because the second
        // one opens while the first is still shown.
        b.ui.ExpectModal("NewTheme",
                         [](forms::Form& n) { static_cast<NewTheme&>(n).Annuler.UserClick(); });
        choix.Ok.UserClick();
        // The click on Ok has returned by now. The choice of all windows stays, but the
        // destination is cleared, so Ok is disabled until the user picks one again.
        EXPECT_TRUE(choix.Visible());
        EXPECT_TRUE(choix.Quoi(3).Value());
        EXPECT_FALSE(choix.Ou(3).Value());
        EXPECT_FALSE(choix.Ok.Enabled());
        EXPECT_TRUE(b.ui.SaveDialogs().empty());
        choix.Annuler.UserClick();
    });
    b.Document("Editeur")->MnuEnregistrer_Click();
    EXPECT_EQ(b.partage.DialogueOK, 0);
    EXPECT_FALSE(b.fenetres.EstCharge("NewTheme"));
    // An abandoned save must leave the line marked as modified.
    EXPECT_EQ(b.partage.SeqEditeur[0].Modifie, Vrai);
}

// All windows to disk: the theme remembers the window active when the dialog opened, and that
// caption is not left behind for the next load to maximise.
TEST(ChoixSauve, LeThemeGardeLaFenetreActiveQuiNeResteNullePartAilleurs)
{
    BancSauvegarde b;
    b.Ouvre(TagFenetre::Editeur, {Ligne("a", TypeADN, true)});
    forms::Form* editeur = b.fenetres.Charge("Editeur");
    // The editor has to be the active window before the save starts, since its caption is what the
    // theme must record.
    b.env.UserActivate(*editeur);
    b.ui.ExpectModal("ChoixSauve", [&b](forms::Form& f) {
        auto& choix = static_cast<ChoixSauve&>(f);
        choix.Quoi(3).UserClick();
        choix.Ou(3).UserClick();
        b.ui.ExpectModal("NewTheme", [](forms::Form& n) {
            auto& nom = static_cast<NewTheme&>(n);
            // The theme's name is typed here; the name of the file comes separately from the save
            // dialog below.
            nom.Nom.UserEdited("Lecon", 0);
            nom.Ok.UserClick();
        });
        choix.Ok.UserClick();
    });
    b.ui.ExpectSave(FileDialogResult{{Sauve + "/lecon.thm"}});
    b.Document("Editeur")->MnuEnregistrer_Click();
    EXPECT_EQ(b.partage.DialogueOK, 1);
    const std::string theme = b.Lit(Sauve + "/lecon.thm");
    // The active window is written as an asterisk and its caption, alone on a line.
    EXPECT_NE(theme.find("\r\n*" + editeur->Caption() + "\r\n"), std::string::npos) << theme;
    // The shared field carries the caption only during the save and must be empty afterwards.
    EXPECT_EQ(b.partage.FenetreActiveTheme, "");
}

// A library in filing mode decides alone whether it filed; a stale 1 never counts.
TEST(ChoixSauve, LaBanqueRecoitLesLignesSelectionnees)
{
    BancSauvegarde b;
    b.Ouvre(TagFenetre::Editeur,
            {Ligne("a", TypeADN, true, true), Ligne("b"), Ligne("c", TypeADN, true, true)});
    // The lines are put straight into the array without any click, so the count of selected ones
    // must be set by hand to match the two flags.
    b.partage.NbSelEditeur = 2;
    // Plants the leftover of an earlier success; the check inside the bank shows that it is reset
    // before the bank opens.
    b.partage.DialogueOK = 1;
    int16_t mode = 0;
    int32_t courant = 0;
    b.ui.ExpectModal("ChoixSauve", Choisit(1, 0));
    // The user closes the bank without filing anything.
    b.ui.ExpectModal("Banque", [&](forms::Form& f) {
        mode = dynamic_cast<Bibliotheque&>(f).ModeEdition() ? Vrai : Faux;
        // Read while the bank is open: -1 says that no single line is meant, but the selection.
        courant = b.partage.iCourant;
        EXPECT_EQ(b.partage.DialogueOK, 0);
        f.Hide();
    });
    b.Document("Editeur")->MnuEnregistrer_Click();
    EXPECT_EQ(mode, Vrai);
    EXPECT_EQ(courant, -1);
    EXPECT_EQ(b.partage.DialogueOK, 0);
    // The save dialog must be unloaded once the bank has taken over, even though nothing was
    // filed.
    EXPECT_FALSE(b.fenetres.EstCharge("ChoixSauve"));
}

// Filing in the bank from the save dialog: a new folder, then the selected lines, each in its
// file; DialogueOK says they were filed.
TEST(ChoixSauve, LaBanqueClasseLesLignesSelectionneesDansUnDossier)
{
    BancSauvegarde b;
    b.Ouvre(TagFenetre::Editeur,
            {Ligne("c", TypeADN, true, true), Ligne("b"), Ligne("a", TypeADN, true, true)});
    b.partage.NbSelEditeur = 2;
    b.ui.ExpectModal("ChoixSauve", Choisit(1, 0));
    int16_t classe = 0;
    std::vector<std::string> textes;
    b.ui.ExpectModal("Banque", [&](forms::Form& f) {
        auto& banque = dynamic_cast<Banque&>(f);
        // Adding a folder asks for its name in a second dialog, whose answer must be queued before
        // the menu is called.
        b.ui.ExpectModal("User", [](forms::Form& u) {
            static_cast<User&>(u).Nom.SetText("Moi");
            static_cast<User&>(u).Ok_Click();
        });
        banque.menuAjoutUt_Click();
        banque.menuAjoutSeq_Click();
        // Captured while the bank is still open, so the value is the one set by the filing itself.
        classe = b.partage.DialogueOK;
        // The collection counts from 1. Each item's key is also the path of its file, relative to
        // the save folder.
        for (int i = 1; i <= banque.Selection.Count(); ++i) {
            textes.push_back(banque.Selection.Item(i).Text());
            EXPECT_TRUE(b.fs.FileExists(
                platform::JoinPath(b.partage.sPathSauve, banque.Selection.Item(i).Key())));
        }
        f.Hide();
    });
    b.Document("Editeur")->MnuEnregistrer_Click();
    EXPECT_EQ(classe, 1);
    // The lines were given as c then a and come back as a then c, so the bank does not follow the
    // editor's order; the unselected b is absent.
    EXPECT_EQ(textes, (std::vector<std::string>{"a", "c"}));
    auto liste =
        LitListeArbre(*b.fs.ReadFile(platform::JoinPath(b.partage.sPathData, "treepers.dat")));
    // One record for the new folder and one for each of the two lines.
    EXPECT_EQ(liste.Enregistrements.size(), 3u);
}

TEST(ChoixSauve, EnregistrerSurDisqueDitSiLeFichierAEteEcrit)
{
    BancSauvegarde b;
    b.Ouvre(TagFenetre::Editeur, {Ligne("ecoli.adn", TypeADN, true)});
    forms::Form* editeur = b.fenetres.Charge("Editeur");
    b.env.UserActivate(*editeur);
    b.ui.ExpectModal("ChoixSauve", Choisit(0, 3));
    b.ui.ExpectSave(FileDialogResult{{Sauve + "/ecoli.adn"}});
    b.Document("Editeur")->MnuEnregistrer_Click();
    EXPECT_EQ(b.ui.SaveDialogs().back().FileName, "ecoli.adn");
    EXPECT_EQ(b.partage.DialogueOK, 1);
    // A successful write clears the modified mark, and the failure below must leave it set.
    EXPECT_EQ(b.partage.SeqEditeur[0].Modifie, Faux);
    // Nothing is left to bring forward at the next load.
    EXPECT_EQ(b.partage.FenetreActiveTheme, "");
    EXPECT_EQ(vb::Left(b.Lit(Sauve + "/ecoli.adn"), 18), "; Tessiva - Type 1");

    // Marks the line again, so that the failed attempt has a change to preserve.
    b.partage.SeqEditeur[0].Modifie = Vrai;
    // Only the renaming step is made to fail, so the error comes at the end of the write, when the
    // file is put in place.
    b.fs.FailNext(Operation::Rename, "ecoli", FileError(70));
    b.ui.ExpectModal("ChoixSauve", Choisit(0, 3));
    b.ui.ExpectSave(FileDialogResult{{Sauve + "/ecoli.adn"}});
    b.ui.ExpectTitled(vbOK, "Ecriture de fichier", "Permission refusée");
    b.Document("Editeur")->MnuEnregistrer_Click();
    // The first save left 1 here; a failure has to bring it back to 0.
    EXPECT_EQ(b.partage.DialogueOK, 0);
    EXPECT_EQ(b.partage.SeqEditeur[0].Modifie, Vrai);
}

// Each viewer saved as its window gives a file that opens the same content again.
struct CasVisionneuse {
    // fichier is opened first, proposee is the name the dialog should suggest, and enregistree is
    // the one the user picks instead, so that the second opening reads the saved copy.
    const char* nom;
    const char* fichier;
    std::string contenu;
    const char* proposee;
    const char* enregistree;
};

class VisionneuseEnregistree : public ::testing::TestWithParam<CasVisionneuse> {};

TEST_P(VisionneuseEnregistree, SeRouvreDepuisSonFichier)
{
    const CasVisionneuse& c = GetParam();
    BancSauvegarde b;
    Partage& p = b.partage;
    b.fs.AddFile(Sauve + "/" + c.fichier, c.contenu);
    // Opening a text file asks one more question, which must be answered at both openings.
    const bool texte = vb::Right(c.fichier, 4) == ".txt";
    if (texte)
        b.ui.ExpectTitled(vbYes, "Ouvrir un fichier texte");
    b.ui.ExpectOpen(FileDialogResult{{Sauve + "/" + c.fichier}});
    b.principale->FindMenu("MnuOuvrir")->UserClick();
    ASSERT_GE(p.iDernierOuvert, 0);
    // The kind is taken from what the program says it opened last, so the table of cases need not
    // name it.
    const Genre* g = GenreDuDernierOuvert(p.TypeDernierOuvert);
    ASSERT_NE(g, nullptr);
    TableSlots slots(p, *g);
    // The first window must be in slot 0 and the reopened one in slot 1, which lets the two be
    // compared side by side.
    ASSERT_EQ(slots.Dernier(), 0);

    b.ui.ExpectModal("ChoixSauve", Choisit(2, 3));
    b.ui.ExpectSave(FileDialogResult{{Sauve + "/" + c.enregistree}});
    b.Document(slots.Fenetre(0))->MnuEnregistrer_Click();
    EXPECT_EQ(b.ui.SaveDialogs().back().FileName, c.proposee);
    EXPECT_EQ(p.DialogueOK, 1);

    if (texte)
        b.ui.ExpectTitled(vbYes, "Ouvrir un fichier texte");
    b.ui.ExpectOpen(FileDialogResult{{Sauve + "/" + c.enregistree}});
    b.principale->FindMenu("MnuOuvrir")->UserClick();
    ASSERT_EQ(slots.Dernier(), 1);
    // The viewer interface is not a base of Form, so only a dynamic cast can reach it from the
    // window.
    auto* premiere = dynamic_cast<FenetreVisionneuse*>(slots.Fenetre(0));
    auto* seconde = dynamic_cast<FenetreVisionneuse*>(slots.Fenetre(1));
    ASSERT_NE(seconde, nullptr);
    // Text is compared as displayed and a picture by its width. The other kinds are compared by
    // path: the saved file must lead back to the original, so copie.web still points to cours.htm.
    if (texte)
        EXPECT_EQ(seconde->TexteAffiche(), premiere->TexteAffiche()); // no blank line gained
    else if (g->Tag == TagFenetre::Photo)
        EXPECT_EQ(seconde->Image().Largeur, premiere->Image().Largeur);
    else
        EXPECT_EQ(seconde->CheminFichier(), premiere->CheminFichier());
}

// Pages, videos and programs are saved under an extension of their own, whereas the text and the
// bitmap keep theirs.
INSTANTIATE_TEST_SUITE_P(
    ChoixSauve, VisionneuseEnregistree,
    ::testing::Values(
        CasVisionneuse{"page", "cours.htm", "<html>cours</html>", "cours.web", "copie.web"},
        CasVisionneuse{"video", "mitose.avi", "RIFF", "mitose.vid", "copie.vid"},
        CasVisionneuse{"programme", "gel.exe", "ELF", "gel.exc", "copie.exc"},
        CasVisionneuse{"texte", "notes.txt", "Mitose", "notes.txt", "copie.txt"},
        CasVisionneuse{"image", "noyau.bmp", platform::testing::FakePictures::Header("bmp", 8, 4),
                       "noyau.bmp", "copie.bmp"}),
    [](const auto& i) { return std::string(i.param.nom); });

// The map names its pointed element after the sequence chosen in its list, the first one when
// none is chosen.
TEST(ChoixSauve, LaCarteNommeLaSequenceChoisie)
{
    BancSauvegarde b;
    forms::Form* carte = b.Ouvre(TagFenetre::GrafEnz, {Ligne("lacZ"), Ligne("pUC19")});
    ASSERT_NE(carte, nullptr);
    auto* listes = dynamic_cast<FenetreCarte*>(carte);
    ASSERT_NE(listes, nullptr);
    // -1 means no choice in the list and falls back to index 0, lacZ; 1 gives pUC19.
    for (int choisie : {-1, 1}) {
        listes->ListeSequences().SetListIndex(choisie);
        b.ui.ExpectModal("ChoixSauve", Choisit(0, 3));
        b.ui.ExpectSave(std::nullopt);
        b.Document(carte)->MnuEnregistrer_Click();
        EXPECT_EQ(b.partage.iCourant, std::max(choisie, 0));
        EXPECT_EQ(b.ui.SaveDialogs().back().FileName, choisie < 0 ? "lacZ.crt" : "pUC19.crt");
        // The save dialog was cancelled, so nothing counts as saved although the name was
        // proposed.
        EXPECT_EQ(b.partage.DialogueOK, 0);
    }
}

// The dot-plot window is not built yet: a window of that kind in its slot, with the save and
// binder commands every dot plot will have.
struct Graphique : forms::Form, FenetreDocument {
    Graphique(Contexte& ctx, int32_t slot)
        : Form(ctx.env, "DotPlot", forms::FormKind::MdiChild), ctx_(ctx), slot_(slot)
    {
        Tag = "DotPlot";
    }
    // Both commands pass the slot along, since several plots can be open and the window alone does
    // not give its index.
    void MnuEnregistrer_Click() override { Commandes::Enregistrer(ctx_, *this, slot_); }
    void MnuTiroir_Click() override { Commandes::Tiroir(ctx_, *this, slot_); }
    // A reference, so the context must outlive the window; the test declares the bench first for
    // that.
    Contexte& ctx_;
    int32_t slot_;
};

TEST(ChoixSauve, UnGraphiqueSEnregistreEtSeRouvreSurSaPaire)
{
    BancSauvegarde b;
    Partage& p = b.partage;
    Graphique g(b.ctx, 0);
    g.SetCaption("lacZ / pUC19");
    g.Load();
    TableSlots(p, TagFenetre::DotPlot).Occupe(0, g);
    // The two sequences of a plot live in two separate arrays, both at the index of the window's
    // slot.
    p.SeqDotPlot1 = {Ligne("lacZ")};
    p.SeqDotPlot2 = {Ligne("pUC19")};

    b.ui.ExpectModal("ChoixSauve", Choisit(2, 3));
    b.ui.ExpectSave(FileDialogResult{{Sauve + "/plot.dtp"}});
    g.MnuEnregistrer_Click();
    // The caption "lacZ / pUC19" holds a separator, which becomes a dash in the proposed name.
    EXPECT_EQ(b.ui.SaveDialogs().back().FileName, "lacZ - pUC19.dtp");
    EXPECT_EQ(vb::Left(b.Lit(Sauve + "/plot.dtp"), 27), "; Tessiva - Fenêtre DotPlot");
    EXPECT_EQ(p.DialogueOK, 1);

    b.ui.ExpectModal("Tiroir", [](forms::Form& f) {
        auto& t = dynamic_cast<Tiroir&>(f);
        // The binder must find this window by itself and list it under its kind as the only entry.
        t.Mettre.UserClick();
        ASSERT_EQ(t.Liste.Count(), 1);
        EXPECT_EQ(t.Liste.Item(1).Key(), "DotPlot");
        t.Annuler.UserClick();
    });
    g.MnuTiroir_Click();

    // Opening the file hands the pair to the dot plot's opener.
    int ouvertures = 0;
    // Replaces the opener with a counter: no window is built, and the pair read from the file
    // stays in the shared state for the checks below.
    b.fenetres.CreDotPlot = [&ouvertures] { ++ouvertures; };
    b.ui.ExpectOpen(FileDialogResult{{Sauve + "/plot.dtp"}});
    b.principale->FindMenu("MnuOuvrir")->UserClick();
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(p.SeqNouveauDotPlot[0].Titre, "lacZ");
    EXPECT_EQ(p.SeqNouveauDotPlot[1].Titre, "pUC19");
    // The plot is a local destroyed before the bench, so it leaves its slot first.
    TableSlots(p, TagFenetre::DotPlot).Libere(0);
}

} // namespace
} // namespace banc
