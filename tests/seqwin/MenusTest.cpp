/*
 * Checks the menus that document windows share: their full layout in the editor, the differences
 * another window can ask for, and what the commands do when clicked. ConstruitMenusCommuns builds
 * them from a VarianteMenus and links them to the window's handlers. A command finishes within the
 * click, so the answers to its dialogs and the callbacks in b.fenetres must be set up beforehand.
 * Its effects are then read in the shared state, the window or the records kept by the bench
 * services.
 */
#include <gtest/gtest.h>

#include "core/Bibliotheque.h"
#include "core/Tessiva1.h"
#include "tests/seqwin/Essai.h"

using namespace banc;

namespace {

// Every item as "name caption [shortcut] (hidden) (checked)", menus first, separators "-".
std::vector<std::string> Arbre(const forms::Form& f)
{
    std::vector<std::string> lignes;
    auto decrit = [](const forms::Menu& m) {
        // A separator gives up its name and caption, so the expected list does not depend on how
        // separators are named. The hidden flag can still follow, as in "- (cache)".
        std::string s = m.IsSeparator() ? "-" : m.Name() + " " + m.Caption();
        if (!m.Shortcut().empty())
            s += " [" + m.Shortcut() + "]";
        if (!m.Visible())
            s += " (cache)";
        // The flags are added in a fixed order, hidden, disabled, then checked, so that an item
        // carrying several has just one possible spelling.
        if (!m.Enabled())
            s += " (inactif)";
        if (m.Checked())
            s += " (coche)";
        return s;
    };
    for (const auto& menu : f.Menus()) {
        lignes.push_back(decrit(*menu));
        // The two leading spaces tell an item from a menu; without them an item moved to the top
        // level could pass unnoticed.
        for (const auto& item : menu->Items())
            lignes.push_back("  " + decrit(*item));
    }
    return lignes;
}

TEST(MenusCommuns, LaBarreDeLEditeur)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre("AC");
    // The whole tree is compared at once, so an item added, moved or given another shortcut fails
    // the test. A deliberate change to the shared menus has to be copied here.
    const std::vector<std::string> attendu = {
        "MnuFichier &Fichier",
        "  MnuBanque &Banque de séquences...",
        "  MnuThemes &Thèmes d'études...",
        "  MnuProgrammes &Programmes et documents...",
        "  -",
        "  MnuTiroir &Voir le classeur... [F11] (cache)",
        "  - (cache)",
        "  MnuCreer &Créer...",
        "  MnuOuvrir &Ouvrir...",
        "  MnuImporter I&mporter...",
        "  MnuFermer &Fermer (cache)",
        "  MnuFermerTout Fermer &Tout (cache)",
        "  MnuEnregistrer &Enregistrer... [F12]",
        "  MnuImprime &Imprimer... [Ctrl+I]",
        "  -",
        "  MnuQuitter &Quitter",
        "MnuEdition &Edition",
        "  MnuCouper &Couper [Ctrl+X]",
        "  MnuCopier Copi&er [Ctrl+C]",
        "  MnuColler C&oller [Ctrl+V]",
        "  MnuEffacer E&ffacer [Del]",
        "  MnuSelectTout &Sélectionner tout [Ctrl+A]",
        "  MnuDeSelect &Désélectionner tout",
        "  -",
        "  MnuRechercher &Rechercher... [Ctrl+R]",
        "  MnuMinus &Minuscules",
        "  MnuMajus M&ajuscules",
        "  -",
        "  MnuInverser &Inverser la séquence",
        "  -",
        "  MnuTrier &Trier les séquences...",
        "MnuTraitements &Traiter",
        "  MnuConvert Convertir les séquences... [F7]",
        "  MnuCompare Comparer les séquences... [F8]",
        "  MnuEnzyme Action enzymatique... [F9]",
        "  MnuDotPlot Graphique de ressemblance... [F4]",
        "MnuInformations &Informations (cache)",
        "  MnuInfoSel Sur la &ligne pointée... [F2]",
        "  MnuCodeGen Tableau du &code génétique... [Ctrl+G]",
        "MnuOptions &Options",
        "  MnuProteger &Protéger les données (coche)",
        "  MnuGrandCurs &Grand curseur [F5]",
        "  MnuRegle &Règle en triplets [F6]",
        "  MnuDossier &Dossier par défaut",
        "  -",
        "  MnuBulleEd &Bulles d'aide [Ctrl+B] (coche)",
        "MnuFenetre Fe&nêtre",
        "  MnuMosaique &Mosaïque [Shift+F5]",
        "  MnuCascade &Cascade [Shift+F4]",
        "  MnuReorgIcons &Réorganiser les icônes",
        "MnuPaide &Aide",
        "  MnuApropos &A propos d'Tessiva...",
        "  MnuRechAide &Rechercher de l'aide sur...",
        "  MnuAide &Sommaire de l'aide",
        "  -",
        "  MnuComplement @ Complément en ligne",
    };
    EXPECT_EQ(Arbre(f), attendu);
    // The window list flag is not part of the text made by Arbre, so it is checked apart.
    EXPECT_TRUE(f.FindMenu("MnuFenetre")->WindowList);
}

TEST(MenusCommuns, UneAutreFenetreDonneSesDifferences)
{
    // A bare form and a plain FenetreDocument are enough: the menus do not need a sequence window
    // behind them.
    BancSeq b;
    forms::Form f(b.env, "Convert", forms::FormKind::MdiChild);
    FenetreDocument doc;
    VarianteMenus v;
    v.MenuBulles = "MnuBulleConv";
    // By default MnuAide names the contents item inside the help menu. Giving that name to the
    // menu itself means the item must be renamed too, or FindMenu would have two candidates.
    v.MenuAide = "MnuAide";
    v.ItemSommaire = "MnuSommaire";
    // The list takes items and whole menus alike: MnuCreer is an item, MnuTraitements a menu.
    v.Desactives = {"MnuCreer", "MnuTraitements"};
    // These four are the full content of MnuTraitements, so the menu stays in the bar with nothing
    // in it.
    v.Absents = {"MnuConvert", "MnuCompare", "MnuEnzyme", "MnuDotPlot"};
    v.Legendes = {{"MnuTiroir", "&Voir le Classeur..."}};
    v.ProtegerCoche = false;
    ConstruitMenusCommuns(f, doc, b.ctx, v);
    EXPECT_NE(f.FindMenu("MnuBulleConv"), nullptr);
    EXPECT_EQ(f.FindMenu("MnuBulleEd"), nullptr);
    EXPECT_EQ(f.FindMenu("MnuSommaire")->Caption(), "&Sommaire de l'aide");
    EXPECT_EQ(f.FindMenu("MnuAide")->Caption(), "&Aide");
    EXPECT_FALSE(f.FindMenu("MnuCreer")->Enabled());
    EXPECT_TRUE(f.FindMenu("MnuTraitements")->Items().empty());
    EXPECT_EQ(f.FindMenu("MnuTiroir")->Caption(), "&Voir le Classeur...");
    EXPECT_FALSE(f.FindMenu("MnuProteger")->Checked());
    f.FindMenu("MnuSommaire")->UserClick();
    // Renaming the item must not cut it from its handler: it still opens the contents page, and
    // just once.
    EXPECT_EQ(b.services.help.Contexts(), std::vector<int>{AideSommaire});
}

TEST(MenusCommuns, LesBullesSeBasculentPartout)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre("AC");
    // Starting from true makes the first click switch the bubbles off. The check mark, the shared
    // flag and the controls' texts must then change together.
    b.partage.BullesAide = true;
    forms::Menu& bulles = *f.FindMenu("MnuBulleEd");
    bulles.UserClick();
    EXPECT_FALSE(bulles.Checked());
    EXPECT_FALSE(b.partage.BullesAide);
    EXPECT_EQ(f.Ligne(0).ToolTipText(), "");
    EXPECT_EQ(f.Monte.ToolTipText(), "");
    bulles.UserClick();
    EXPECT_TRUE(bulles.Checked());
    // The first click emptied this text, so switching back on has to set it again from another
    // source than the control.
    EXPECT_EQ(f.Ligne(0).ToolTipText(), "Séquence nucléotidique d'ADN");
}

TEST(MenusCommuns, CommandesQuiOntDejaLeurCible)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre("AC / G|G");
    std::vector<std::string> pages;
    b.fenetres.OuvrirPageWeb = [&](const std::string& d, const std::string& n) {
        // Folder and page are joined by a bar so that one comparison covers both arguments.
        pages.push_back(d + "|" + n);
    };
    f.FindMenu("MnuComplement")->UserClick();
    EXPECT_EQ(pages, std::vector<std::string>{"/prog/web|tessiva.html"});
    f.FindMenu("MnuAide")->UserClick();
    f.FindMenu("MnuRechAide")->UserClick();
    // The help search is recorded separately from the pages opened, so two help commands leave a
    // single context here.
    EXPECT_EQ(b.services.help.Contexts(), std::vector<int>{50});
    EXPECT_EQ(b.services.help.Searches().size(), 1u);
    f.FindMenu("MnuRegle")->UserClick();
    // The ruler is now in triplets, and stays so: this is the 1 that the print dialog receives
    // further down.
    EXPECT_EQ(f.RegleTriplets, 1);
    f.FindMenu("MnuGrandCurs")->UserClick();
    EXPECT_TRUE(f.GrandCurs.Visible());

    // Print: the ruler mode goes to the print dialog; a value left by an earlier dialog does
    // not start a print.
    std::vector<int> dialogues, impressions;
    b.fenetres.DialogueImprimer = [&](int16_t regle) { dialogues.push_back(regle); };
    b.fenetres.LanceImpression = [&](int16_t mode) { impressions.push_back(mode); };
    // The dialog callback above leaves DialogueOK as it finds it. The command must therefore clear
    // this old 1 before opening the dialog, otherwise it would be read as an acceptance.
    b.partage.DialogueOK = 1;
    f.FindMenu("MnuImprime")->UserClick();
    EXPECT_EQ(dialogues, std::vector<int>{1});
    EXPECT_TRUE(impressions.empty());
    EXPECT_EQ(b.partage.sFenetreCourante, "Editeur");
    // The cursor was placed in "G|G", the second line, hence index 1.
    EXPECT_EQ(b.partage.iCourant, 1);
    // This time the acceptance is given while the dialog is open, after the command has cleared
    // the flag, so printing starts once, with mode 0.
    b.fenetres.DialogueImprimer = [&](int16_t) { b.partage.DialogueOK = 1; };
    f.FindMenu("MnuImprime")->UserClick();
    EXPECT_EQ(impressions, std::vector<int>{0});

    f.FindMenu("MnuFermer")->Click(); // hidden: what "Fermer &Tout" and the close box reach
    EXPECT_FALSE(b.partage.EditeurOuvert);
}

TEST(MenusCommuns, LesAutresDisentQuIlsViendrontPlusTard)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre("AC");
    // The hidden items are reached by the toolbar and the shortcuts: their handlers.
    for (const char* nom : {"MnuBanque", "MnuDossier", "MnuApropos", "MnuCodeGen", "MnuTiroir",
                            "MnuEnregistrer", "MnuInfoSel"}) {
        b.services.ui.Expect(platform::vbOK, "pas encore disponible");
        f.FindMenu(nom)->Click();
        b.services.ui.VerifyDone();
        EXPECT_EQ(b.services.ui.Messages().size(), 1u) << nom;
        EXPECT_EQ(b.services.ui.Messages().back().Icon, platform::vbInformation) << nom;
        // Emptying the record for each item lets the count above stay at 1; otherwise the second
        // item would find two messages.
        b.services.ui.ClearMessages();
    }
}

// Open, Import and Close all are the file commands themselves.
TEST(MenusCommuns, OuvrirImporterEtFermerToutSontLesCommandesDesFichiers)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre("AC");
    // The second comment line carries the title and the text after the comments is the sequence,
    // as the checks below show.
    b.fs.AddFile("/sauve/globine.adn", "; Tessiva - Type 1\r\n; globine\r\n; \r\nATGGTG\r\n");
    b.ui.ExpectOpen(platform::FileDialogResult{{"/sauve/globine.adn"}});
    f.FindMenu("MnuOuvrir")->Click();
    // The opened sequence is added after the existing "AC", not put in its place: the last index
    // goes from 0 to 1.
    ASSERT_EQ(b.partage.NbSeqEditeur, 1);
    EXPECT_EQ(b.partage.SeqEditeur[1].Titre, "globine");
    EXPECT_EQ(b.partage.SeqEditeur[1].Sequence, "ATGGTG");

    // No result stands for a cancelled dialog. That is enough here, because the test looks at how
    // Import asks for a file, not at what it reads.
    b.ui.ExpectOpen(std::nullopt);
    f.FindMenu("MnuImporter")->Click();
    ASSERT_EQ(b.ui.OpenDialogs().size(), 2u);
    // Requests are kept in order: first Open, which accepts several files, then Import, which
    // takes one.
    EXPECT_TRUE(b.ui.OpenDialogs()[0].MultiSelect);
    EXPECT_FALSE(b.ui.OpenDialogs()[1].MultiSelect);

    // Only this confirmation is queued: lines just read from a file do not count as modified, so
    // closing the editor asks nothing more.
    b.ui.ExpectTitled(platform::vbYes, "Fermer tout", "Fermer toutes les fenêtres ? ");
    f.FindMenu("MnuFermerTout")->Click();
    b.ui.VerifyDone();
    EXPECT_FALSE(b.fenetres.EstCharge("Editeur"));
}

} // namespace

namespace {

// A library window reduced to recording the mode it is given. ModeEdition starts at -1 so that a
// mode never set cannot be mistaken for consult mode, which is 0.
class BibliothequeTemoin : public forms::Form, public FenetreBibliotheque {
public:
    explicit BibliothequeTemoin(forms::Environment& env) : Form(env, "Themes") {}
    void SetModeEdition(int16_t mode) override { ModeEdition = mode; }
    void ImporterFichier(const std::string&, const std::string&) override {}
    int16_t ModeEdition = -1;
};

// As from the main window: the library registered is shown modally over the window, in consult
// mode.
TEST(MenusCommuns, UneBibliothequeEnregistreeSOuvreEnConsultation)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre("AC");
    b.fenetres.Enregistre("Themes", [&] { return std::make_unique<BibliothequeTemoin>(b.env); });
    // The window is fetched before the click so that the test holds the very object the command
    // will show.
    auto* themes = b.fenetres.Objet<BibliothequeTemoin>("Themes");
    forms::Form* proprietaire = nullptr;
    b.services.ui.ExpectModal("Themes", [&](forms::Form& t) {
        // The owner is read while the window is shown modally, then the callback hides it to let
        // the command return. Hiding rather than unloading keeps the object alive for the checks
        // on themes.
        proprietaire = t.Owner();
        t.Hide();
    });
    f.FindMenu("MnuThemes")->Click();
    b.services.ui.VerifyDone();
    EXPECT_EQ(themes->ModeEdition, 0);
    EXPECT_EQ(proprietaire, &f);
    EXPECT_TRUE(b.services.ui.Messages().empty());
}

} // namespace
