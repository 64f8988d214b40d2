// The main window at work: its toolbar on the active window, its menus, help, and the requests
// that the desktop and later starts of the program hand over.
#include "Banc.h"
#include "core/Apropos.h"
#include "core/Tessiva1.h"
#include "editor/Editeur.h"
#include "enzymes/OptionsEnzyme.h"
#include "libraries/Banque.h"
#include "libraries/Bibliotheques.h"
#include "printing/Tiroir.h"
#include "viewers/Visionneuses.h"

namespace banc {
namespace {

// A document window that records the members the toolbar calls on it. Its Edition refresh
// enables the items named in `actifs`.
class Document : public forms::Form, public FenetreDocument {
public:
    Document(forms::Environment& env, const std::string& nom)
        : Form(env, nom, forms::FormKind::MdiChild)
    {
        Tag = nom;
        forms::Menu& edition = AddMenu("MnuEdition", "&Edition");
        // The four edit items start disabled. When an edit key reaches its member, the item must
        // therefore have been enabled by MnuEdition_Click during that same key press.
        for (const char* item : {"MnuCouper", "MnuCopier", "MnuColler", "MnuEffacer"})
            edition.Add(item, item).SetEnabled(false);
    }
    // Calls in order of arrival, so a test can check that the Edition refresh came before the edit
    // member.
    std::vector<std::string> appels;
    // Each name must be one that FindMenu can find, such as the four items added by the
    // constructor, because MnuEdition_Click uses the result directly.
    std::vector<std::string> actifs;
    // One entry per AffToolTips call, in order: 0 when the bubbles are turned off, -1 when they
    // are turned on.
    std::vector<int16_t> bulles;

    void MnuBanque_click() override { appels.push_back("MnuBanque_click"); }
    void MnuThemes_click() override { appels.push_back("MnuThemes_click"); }
    void MnuProgrammes_Click() override { appels.push_back("MnuProgrammes_Click"); }
    void MnuTiroir_Click() override { appels.push_back("MnuTiroir_Click"); }
    void MnuCodeGen_Click() override { appels.push_back("MnuCodeGen_Click"); }
    void MnuEnregistrer_Click() override { appels.push_back("MnuEnregistrer_Click"); }
    void MnuImprime_Click() override { appels.push_back("MnuImprime_Click"); }
    // Records first, then enables. It disables nothing, so an item enabled here stays enabled for
    // the life of the window, which is one reason the table test builds a new bench per case.
    void MnuEdition_Click() override
    {
        appels.push_back("MnuEdition_Click");
        for (const std::string& a : actifs)
            FindMenu(a)->SetEnabled(true);
    }
    void MnuCouper_Click() override { appels.push_back("MnuCouper_Click"); }
    void MnuCopier_Click() override { appels.push_back("MnuCopier_Click"); }
    void MnuColler_Click() override { appels.push_back("MnuColler_Click"); }
    void MnuEffacer_Click() override { appels.push_back("MnuEffacer_Click"); }
    void MnuInfoSel_Click() override { appels.push_back("MnuInfoSel_Click"); }
    void MnuGrandCurs_click() override { appels.push_back("MnuGrandCurs_click"); }
    void MnuConvert_Click() override { appels.push_back("MnuConvert_Click"); }
    void MnuCompare_Click() override { appels.push_back("MnuCompare_Click"); }
    void MnuEnzyme_Click() override { appels.push_back("MnuEnzyme_Click"); }
    void MnuDotPlot_Click() override { appels.push_back("MnuDotPlot_Click"); }
    void AffToolTips(int16_t& aff) override { bulles.push_back(aff); }
};

// A work window that offers none of the toolbar's members.
class Photo : public forms::Form {
public:
    // Derives from Form alone, without FenetreDocument, so the toolbar finds no member to call on
    // it.
    Photo(forms::Environment& env, const std::string& nom)
        : Form(env, nom, forms::FormKind::MdiChild)
    {
    }
};

// Registers a factory for the window, creates it through the registry and shows it, which makes it
// the window the toolbar acts on. The caller gets a plain pointer and must not delete it; the
// factory hands the object over as a unique_ptr.
template <class T = Document> T* Ouvre(Banc& b, const std::string& nom)
{
    // The name is copied into the factory because the parameter may refer to a temporary made from
    // a literal at the call. The bench is held by reference, so it must outlive the registered
    // factory.
    b.fenetres.Enregistre(nom, [&b, nom] { return std::make_unique<T>(b.env, nom); });
    auto* fenetre = b.fenetres.Objet<T>(nom);
    fenetre->Show();
    return fenetre;
}

// A sequence file at "folder|file" titled with its name, so that the editor's lines tell which
// files were read.
void PoseSequence(Banc& b, const std::string& ouvert)
{
    // The text must contain a bar; the first one splits it. "/a|b c.pro" gives the folder "/a" and
    // the file "b c.pro".
    const size_t barre = ouvert.find('|');
    const std::string fichier = ouvert.substr(barre + 1);
    // The second comment line of the file carries its name. The editor takes its title from there,
    // and TitresEditeur reads it back.
    b.fs.AddFile(platform::JoinPath(ouvert.substr(0, barre), fichier),
                 "; Tessiva - Type 1\r\n; " + fichier + "\r\n; \r\nATGGTG\r\n");
}

// The titles of the sequences now in the editor, in order; an empty list when nothing has been
// opened.
std::vector<std::string> TitresEditeur(const Banc& b)
{
    std::vector<std::string> titres;
    // NbSeqEditeur is the index of the last sequence, not a count: -1 gives no turn of the loop, 0
    // gives one. Hence the "<=".
    for (int32_t i = 0; i <= b.partage.NbSeqEditeur; ++i)
        titres.push_back(b.partage.SeqEditeur[size_t(i)].Titre);
    return titres;
}

// One key press: what the active window enables when refreshed, and the calls it must then have
// received.
struct CasTouche {
    const char* cle;
    std::vector<std::string> actifs; // the items the window's Edition refresh enables
    // Compared whole and in order; an empty list means the key must leave the window alone.
    std::vector<std::string> appels;
};

// Most keys go straight to one member of the active window. The edit keys take two steps: refresh
// the Edition menu, then call the member if its item came out enabled. ButCut with MnuCopier alone
// enabled therefore stops after MnuEdition_Click.
TEST(Barre, ChaqueToucheAppelleLeMembreDeLaFenetreActive)
{
    // ButCurs and ButCloseAll are left out because they do not address the active window; the test
    // on the large cursor covers them.
    const std::vector<CasTouche> cas = {
        {"ButBanque", {}, {"MnuBanque_click"}},
        {"ButThemes", {}, {"MnuThemes_click"}},
        {"ButDocs", {}, {"MnuProgrammes_Click"}},
        {"ButClas", {}, {"MnuTiroir_Click"}},
        {"ButSave", {}, {"MnuEnregistrer_Click"}},
        {"ButPrint", {}, {"MnuImprime_Click"}},
        {"ButCut", {"MnuCouper"}, {"MnuEdition_Click", "MnuCouper_Click"}},
        {"ButCut", {"MnuCopier"}, {"MnuEdition_Click"}},
        {"ButCopy", {"MnuCopier"}, {"MnuEdition_Click", "MnuCopier_Click"}},
        {"ButPaste", {"MnuColler"}, {"MnuEdition_Click", "MnuColler_Click"}},
        {"ButPaste", {}, {"MnuEdition_Click"}},
        {"ButDel", {"MnuEffacer"}, {"MnuEdition_Click", "MnuEffacer_Click"}},
        {"ButConv", {}, {"MnuConvert_Click"}},
        {"ButComp", {}, {"MnuCompare_Click"}},
        {"ButEnz", {}, {"MnuEnzyme_Click"}},
        {"ButDot", {}, {"MnuDotPlot_Click"}},
        {"ButInf", {}, {"MnuInfoSel_Click"}},
        {"ButCod", {}, {"MnuCodeGen_Click"}},
        {"ButInconnu", {}, {}},
    };
    for (const CasTouche& c : cas) {
        // A new bench per case, since enabled items and recorded calls would otherwise carry over
        // into the next one.
        Banc b;
        Tessiva* principale = b.Demarre();
        Document* convert = Ouvre(b, "Convert");
        convert->actifs = c.actifs;
        principale->Barre_ButtonClick(c.cle);
        EXPECT_EQ(convert->appels, c.appels) << c.cle;
        // No key may show a box here, not even ButInconnu, which matches no button and has to be
        // ignored quietly.
        EXPECT_TRUE(b.Invites().empty()) << c.cle;
    }
}

// With no document window shown, the keys act on the main window's own members. Those it has open
// Banque, CodeGenet and Tiroir as modal windows; the eight keys in the loop must neither open a
// window nor show a box.
TEST(Barre, SansFenetreActiveLaPrincipaleEstLaCible)
{
    Banc b;
    Tessiva* principale = b.Demarre();
    auto* banque = b.fenetres.Objet<Banque>("Banque");
    // Turned on beforehand, so that the value seen inside the modal window proves that the key
    // turned it off.
    banque->SetModeEdition(Vrai);
    // The expectation is queued before the key press because the press does not return until the
    // modal window has been closed, which the callback does itself through Fermer.
    b.ui.ExpectModal("Banque", [&](forms::Form&) {
        EXPECT_FALSE(banque->ModeEdition());
        banque->Fermer.UserClick();
    });
    principale->Barre_ButtonClick("ButBanque");
    EXPECT_EQ(banque->Owner(), principale);
    // Closing the library hides it and keeps it loaded: it is still in the registry, but no longer
    // visible.
    EXPECT_TRUE(b.fenetres.EstCharge("Banque"));
    EXPECT_FALSE(banque->Visible());

    // The keys whose members the main window lacks do nothing.
    for (const char* cle :
         {"ButCut", "ButCopy", "ButPaste", "ButDel", "ButSave", "ButPrint", "ButConv", "ButInf"})
        principale->Barre_ButtonClick(cle);
    // The list still holds the one earlier entry, so none of the eight keys opened a modal window.
    EXPECT_EQ(b.ui.ModalForms(), std::vector<std::string>{"Banque"});
    EXPECT_TRUE(b.Invites().empty());

    b.ui.ExpectModal("CodeGenet", [](forms::Form& f) {
        EXPECT_EQ(f.Caption(), "Tableau du code génétique");
        f.Unload();
    });
    principale->Barre_ButtonClick("ButCod");
    // Opened from the main window, Tiroir has its Mettre button off. The callback leaves through
    // Annuler, so the checks below describe a cancelled dialog.
    b.ui.ExpectModal("Tiroir", [](forms::Form& f) {
        auto& tiroir = dynamic_cast<Tiroir&>(f);
        EXPECT_FALSE(tiroir.Mettre.Enabled());
        tiroir.Annuler.UserClick();
    });
    // A value chosen to be recognisable: it must still be 7 afterwards, which shows that opening
    // and cancelling Tiroir leaves iCourant alone.
    b.partage.iCourant = 7;
    principale->Barre_ButtonClick("ButClas");
    // Names the window Tiroir was called from, and stays set after the cancel.
    EXPECT_EQ(b.partage.sFenetreCourante, "Tessiva");
    EXPECT_EQ(b.partage.iCourant, 7);
    EXPECT_EQ(b.partage.DialogueOK, 0);
}

// A restriction map enables the edit keys but has no Edition refresh: its items stay off.
TEST(Barre, UneFenetreSansLeMembreNeFaitRien)
{
    Banc b;
    Tessiva* principale = b.Demarre();
    Document* carte = Ouvre(b, "GrafEnz");
    for (const char* cle : {"ButCut", "ButCopy", "ButPaste", "ButDel"})
        principale->Barre_ButtonClick(cle);
    // Nothing was put in actifs, so each press stops after the refresh: four keys give four
    // MnuEdition_Click and no edit member.
    EXPECT_EQ(carte->appels, std::vector<std::string>(4, "MnuEdition_Click"));

    // A separate bench for a window without the toolbar's members. The keys must not fall back on
    // the main window, where ButBanque and ButCod would open modal windows.
    Banc c;
    Tessiva* autre = c.Demarre();
    Ouvre<Photo>(c, "Photo");
    for (const char* cle : {"ButBanque", "ButSave", "ButCut", "ButCod"})
        autre->Barre_ButtonClick(cle);
    EXPECT_TRUE(c.Invites().empty());
    EXPECT_TRUE(c.ui.ModalForms().empty());
}

// ButCurs goes to the editor whichever window is in front, and loads the editor when it is not
// there. The real editor is tried first, then a recording window takes its name so that the calls
// can be counted.
TEST(Barre, LeGrandCurseurEstToujoursCeluiDeLEditeur)
{
    Banc b;
    Tessiva* principale = b.Demarre();
    principale->Barre_ButtonClick("ButCurs");
    // Charge gives the window if it is loaded and nullptr if not, so it shows here that the key
    // press did the loading.
    forms::Form* editeurReel = b.fenetres.Charge("Editeur");
    ASSERT_NE(editeurReel, nullptr); // loaded for the key
    EXPECT_TRUE(editeurReel->IsMdiChild());
    // The real editor has to be unloaded before the name is registered again; otherwise the next
    // key press would find it still loaded and the new factory would not be used.
    ASSERT_TRUE(editeurReel->Unload());

    b.fenetres.Enregistre("Editeur", [&b] { return std::make_unique<Document>(b.env, "Editeur"); });
    // The active window for the next presses; its list of calls has to stay empty.
    Document* convert = Ouvre(b, "Convert");
    principale->Barre_ButtonClick("ButCurs");
    auto* editeur = dynamic_cast<Document*>(b.fenetres.Charge("Editeur"));
    ASSERT_NE(editeur, nullptr); // loaded for the key
    EXPECT_EQ(editeur->appels, std::vector<std::string>{"MnuGrandCurs_click"});
    // Shown again now that the editor is loaded, so the second press is made with Convert in front
    // and must still reach the editor.
    convert->Show();
    principale->Barre_ButtonClick("ButCurs");
    EXPECT_EQ(editeur->appels.size(), 2u);
    EXPECT_TRUE(convert->appels.empty());

    // The close-all key asks first, then closes the document windows.
    b.partage.ConvertOuvert = true;
    // Document does not raise ConvertOuvert itself, so the test does it above. The question is
    // queued with its answer, yes, because the key asks before it closes anything.
    b.ui.ExpectTitled(vbYes, "Fermer tout", "Fermer toutes les fenêtres ? ");
    principale->Barre_ButtonClick("ButCloseAll");
    b.ui.VerifyDone();
    EXPECT_FALSE(b.fenetres.EstCharge("Convert"));
}

// The text of ButInf depends on the window that is active when the setting is applied: with
// ActionEnz it speaks of the line or the column, with Convert of the line alone.
TEST(Barre, LesBullesSuiventLeReglageEtCelleDInformationsLaFenetreActive)
{
    Banc b;
    Tessiva* principale = b.Demarre();
    Document* actionEnz = Ouvre(b, "ActionEnz");
    // Document does not raise this flag itself; the test sets it to present ActionEnz as an open
    // window.
    b.partage.ActionEnzOuvert = true;
    // Turned off first, so that the texts found after turning it on are known to have been written
    // again.
    AffToolTipsPartout(b.ctx, false);
    for (const auto& bouton : principale->Barre.AllButtons())
        EXPECT_EQ(bouton.ToolTipText, "") << bouton.Key;
    // The enzyme options follow the setting too, although that window is loaded and hidden.
    EXPECT_EQ(b.fenetres.Objet<OptionsEnzyme>("OptionsEnzyme")->ListeSites.ToolTipText(), "");

    AffToolTipsPartout(b.ctx, true);
    EXPECT_EQ(principale->Barre.Find("ButInf")->ToolTipText,
              "Informations sur la ligne ou la colonne pointée");
    // One call for each change so far: 0 from turning the bubbles off, then -1 from turning them
    // on.
    EXPECT_EQ(actionEnz->bulles, (std::vector<int16_t>{0, -1}));
    // Computed when the setting changes, not when another window becomes active.
    Ouvre(b, "Convert");
    EXPECT_EQ(principale->Barre.Find("ButInf")->ToolTipText,
              "Informations sur la ligne ou la colonne pointée");
    // Applying the same setting again, now with Convert in front, is what makes the text change.
    AffToolTipsPartout(b.ctx, true);
    EXPECT_EQ(principale->Barre.Find("ButInf")->ToolTipText, "Informations sur la ligne pointée");
}

// The main window's create lays the editor out as leaving protect mode does: the twelve
// controls under the palette 465 twips down, and back up when protection comes back.
TEST(Menus, CreerOuvreLEditeurEnModeEditionSeulementSiLaCreationEstAcceptee)
{
    Banc b;
    Tessiva* principale = b.Demarre();
    // A bare form under this name lets the test decide what the dialog leaves in DialogueOK and in
    // the editor's data.
    b.fenetres.Enregistre("Creation",
                          [&b] { return std::make_unique<forms::Form>(b.env, "Creation"); });
    b.partage.DialogueOK = 1; // left by an earlier dialog
    // The dialog goes away without setting DialogueOK. The 1 left from before must not pass for an
    // acceptance, or the editor would be loaded here.
    b.ui.ExpectModal("Creation", [](forms::Form& f) { f.Hide(); });
    principale->FindMenu("MnuCreer")->UserClick();
    EXPECT_FALSE(b.fenetres.EstCharge("Editeur"));

    // An accepted creation: the callback leaves the answer 1 and one sequence of type TypeADN.
    // NbSeqEditeur is a last index, so 0 stands for that single sequence.
    b.ui.ExpectModal("Creation", [&](forms::Form& f) {
        b.partage.DialogueOK = 1;
        b.partage.SeqEditeur.assign(1, SequenceRec{});
        b.partage.SeqEditeur[0].Type = TypeADN;
        b.partage.NbSeqEditeur = 0;
        // Hidden, not unloaded.
        f.Hide();
    });
    principale->FindMenu("MnuCreer")->UserClick();
    auto* editeur = dynamic_cast<Editeur*>(b.fenetres.Charge("Editeur"));
    ASSERT_NE(editeur, nullptr);
    EXPECT_EQ(editeur->Caption(), "Edition des séquences");
    // The shift at work: the first line goes from 495 to 960 in editing mode, and back to 495 once
    // protection returns.
    EXPECT_EQ(editeur->Ligne(0).Top(), 495 + 465);
    EXPECT_EQ(editeur->DebAffich.Top(), 465);
    EXPECT_EQ(editeur->Monte.Top(), 200 + 465);
    EXPECT_EQ(editeur->ADN.Top(), -100);
    // The cursor height moves with the lines, from 480 to 945; if it stayed behind, cursor and
    // text would no longer match.
    EXPECT_EQ(b.partage.HautCurseur, 480 + 465);
    // Unchecked means editing mode: the new sequence can be typed into at once.
    EXPECT_FALSE(editeur->FindMenu("MnuProteger")->Checked());
    EXPECT_EQ(editeur->WindowState(), forms::vbMaximized);
    EXPECT_TRUE(editeur->FocTxt.HasFocus());
    EXPECT_TRUE(editeur->ADN.Visible());
    // The mouse pointer has to be the normal one again once the editor is up.
    EXPECT_EQ(principale->MousePointer(), forms::vbDefault);
    // The same command works as a switch: from editing mode one call brings protection back and
    // undoes the shift.
    editeur->MnuProteger_Click();
    EXPECT_EQ(editeur->Ligne(0).Top(), 495);
    EXPECT_EQ(editeur->DebAffich.Top(), 0);
    EXPECT_EQ(b.partage.HautCurseur, 480);
}

// A viewer's "&Créer..." is the main window's: accepted, the editor opens in editing mode.
TEST(Menus, CreerDepuisUneVisionneuseOuvreLEditeur)
{
    Banc b;
    b.Demarre();
    // The same bare form as in the test above, registered before the viewer's menu asks for it.
    b.fenetres.Enregistre("Creation",
                          [&b] { return std::make_unique<forms::Form>(b.env, "Creation"); });
    b.fs.AddFile("/d/t.txt", "a");
    std::string nom = "t.txt";
    b.fenetres.OuvrirTexte("/d", nom);
    // NbWord is a last index, -1 after the start-up, so 0 means that one viewer is open and stands
    // at FenWord[0].
    ASSERT_EQ(b.partage.NbWord, 0);
    b.ui.ExpectModal("Creation", [&](forms::Form& f) {
        b.partage.DialogueOK = 1;
        b.partage.SeqEditeur.assign(1, SequenceRec{});
        b.partage.SeqEditeur[0].Type = TypeADN;
        b.partage.NbSeqEditeur = 0;
        f.Hide();
    });
    // The command is chosen in the viewer's own menu, not the main window's, yet the editor must
    // open just as it does from there.
    b.partage.FenWord[0]->FindMenu("MnuCreer")->UserClick();
    auto* editeur = dynamic_cast<Editeur*>(b.fenetres.Charge("Editeur"));
    ASSERT_NE(editeur, nullptr);
    EXPECT_TRUE(editeur->Visible());
    EXPECT_EQ(editeur->Caption(), "Edition des séquences");
    EXPECT_FALSE(editeur->FindMenu("MnuProteger")->Checked());
}

TEST(Menus, LAideSOuvreSurLeSommaireDepuisLeMenuEtF1)
{
    Banc b;
    Tessiva* principale = b.Demarre();
    principale->FindMenu("MnuAide")->UserClick();
    principale->UserKeyDown(forms::vbKeyF1, 0);
    // One entry for the menu and one for F1: both ask for context 50.
    EXPECT_EQ(b.services.help.Contexts(), (std::vector<int>{50, 50}));
    principale->FindMenu("MnuRechAide")->UserClick();
    EXPECT_EQ(b.services.help.Searches(), std::vector<std::string>{""});
    EXPECT_FALSE(b.ui.Busy());

    std::vector<std::string> pages;
    // The page opener is replaced by a recorder, so the test can read the folder and file the menu
    // passes without opening a page.
    b.fenetres.OuvrirPageWeb = [&](const std::string& d, const std::string& f) {
        pages.push_back(d + "|" + f);
    };
    principale->FindMenu("MnuComplement")->UserClick();
    EXPECT_EQ(pages, std::vector<std::string>{"/prog/web|tessiva.html"});

    // Open reads the files picked and shows them; Import asks for one file.
    PoseSequence(b, Programme + "/sauve|globine.adn");
    // The dialog's answer is queued before the click, because the menu command runs the dialog and
    // reads the file before it returns.
    b.ui.ExpectOpen(FileDialogResult{{Programme + "/sauve/globine.adn"}});
    principale->FindMenu("MnuOuvrir")->UserClick();
    // The title is the file name because PoseSequence wrote it into the file, so it shows which
    // file was read.
    EXPECT_EQ(TitresEditeur(b), std::vector<std::string>{"globine.adn"});
    ASSERT_TRUE(b.fenetres.EstCharge("Editeur"));
    EXPECT_TRUE(b.fenetres.Charge("Editeur")->Visible());
    // An empty result stands for a cancelled dialog; what matters here is how the dialog was set
    // up, not what is imported.
    b.ui.ExpectOpen(std::nullopt);
    principale->FindMenu("MnuImporter")->UserClick();
    b.ui.VerifyDone();
    // A cancelled dialog is recorded as well, so both can be compared: the first from Ouvrir, the
    // second from Importer.
    ASSERT_EQ(b.ui.OpenDialogs().size(), 2u);
    EXPECT_TRUE(b.ui.OpenDialogs()[0].MultiSelect);
    EXPECT_FALSE(b.ui.OpenDialogs()[1].MultiSelect);
    // Import starts in the working folder.
    EXPECT_EQ(b.ui.OpenDialogs()[1].InitDir, Programme + "/sauve");
}

TEST(Menus, LaBarreDeMenusDeLaFenetrePrincipale)
{
    Banc b;
    Tessiva* principale = b.Demarre();
    std::vector<std::string> menus;
    // Each menu becomes one string, with " off" added when disabled and " hidden" when not
    // visible, so that captions, order and state are checked in one comparison.
    for (const auto& m : principale->Menus())
        menus.push_back(m->Caption() + (m->Enabled() ? "" : " off") +
                        (m->Visible() ? "" : " hidden"));
    EXPECT_EQ(menus, (std::vector<std::string>{"&Fichier", "&Edition off", "&Traiter off",
                                               "&Informations hidden", "&Options off",
                                               "Fe&nêtre off", "&Aide"}));
    std::vector<std::string> fichier;
    // As above, with the shortcut in brackets after the caption: "&Imprimer... [Ctrl+I] off".
    for (const auto& m : principale->FindMenu("MnuFichier")->Items())
        fichier.push_back(m->Caption() + (m->Shortcut().empty() ? "" : " [" + m->Shortcut() + "]") +
                          (m->Enabled() ? "" : " off") + (m->Visible() ? "" : " hidden"));
    // Hidden items count too. "&Voir le classeur..." keeps its shortcut while hidden, and the
    // separator after it is hidden along with it, so no stray line shows in the menu.
    EXPECT_EQ(fichier,
              (std::vector<std::string>{
                  "&Banque de séquences", "&Thèmes d'étude", "&Programmes et documents", "-",
                  "&Voir le classeur... [F11] off hidden", "- hidden", "&Créer...", "&Ouvrir...",
                  "I&mporter...", "&Fermer off hidden", "Fermer &Tout off hidden",
                  "&Enregistrer... [F12] off", "&Imprimer... [Ctrl+I] off", "-", "&Quitter"}));
    EXPECT_EQ(principale->FindMenu("MnuApropos")->Caption(), "&A propos d'Tessiva...");
    EXPECT_EQ(principale->FindMenu("MnuComplement")->Caption(), "@ Complément en ligne");
}

// --- the desktop's open command ---

struct CasCommande {
    // Becomes the last part of the test's name, where GoogleTest accepts letters, digits and
    // underscores.
    const char* nom;
    // The whole text handed to MDIForm_LinkExecute.
    std::string commande;
    std::string ouvert; // "folder|file", "" when ignored
};

class CommandeDuBureau : public ::testing::TestWithParam<CasCommande> {};

// A well-formed command is [open("path")], its path split at the last separator into folder and
// file. Other texts are dropped without a box, without loading the editor.
TEST_P(CommandeDuBureau, LeCheminEntreLesGuillemets)
{
    Banc b;
    Tessiva* principale = b.Demarre();
    const std::string& ouvert = GetParam().ouvert;
    if (!ouvert.empty())
        PoseSequence(b, ouvert);
    // Differs from the -1 of the start-up, so finding 4 in NbSeqCarteAvant proves that the value
    // was saved by the opening.
    b.partage.NbSeqCarte = 4;
    principale->MDIForm_LinkExecute(GetParam().commande);
    if (ouvert.empty()) {
        EXPECT_EQ(b.partage.NbSeqEditeur, -1);
        EXPECT_FALSE(b.fenetres.EstCharge("Editeur"));
    } else {
        EXPECT_EQ(TitresEditeur(b), std::vector<std::string>{ouvert.substr(ouvert.find('|') + 1)});
        ASSERT_TRUE(b.fenetres.EstCharge("Editeur"));
        EXPECT_TRUE(b.fenetres.Charge("Editeur")->Visible());
        // The "Avant" values hold the last indexes from before the opening: -1 because the editor
        // was empty, 4 as set above for the map.
        EXPECT_EQ(b.partage.NbSeqEditeurAvant, -1);
        EXPECT_EQ(b.partage.NbSeqCarteAvant, 4);
        EXPECT_TRUE(b.partage.OuvertureAuto);
    }
    EXPECT_TRUE(b.Invites().empty());
}

// The first end mark closes the path, so the text after it in "texte_apres_la_fin" is ignored. A
// backslash separates as well as a slash. In "chemin_vide" one quote would have to serve both as
// opening and as end, so no path is found; a bare name without a folder is dropped too.
INSTANTIATE_TEST_SUITE_P(
    Tessiva, CommandeDuBureau,
    ::testing::Values(
        CasCommande{"chemin_complet", "[open(\"/home/eleve/globine.adn\")]",
                    "/home/eleve|globine.adn"},
        CasCommande{"texte_apres_la_fin", "[open(\"/a/b c.pro\")]suite\")]", "/a|b c.pro"},
        CasCommande{"separateur_windows", "[open(\"C:\\SAUVE\\x.edi\")]", "C:\\SAUVE|x.edi"},
        CasCommande{"a_la_racine", "[open(\"/x.adn\")]", "/|x.adn"},
        CasCommande{"sans_separateur", "[open(\"x.adn\")]", ""},
        CasCommande{"sans_fin", "[open(\"/a/x.adn\"]", ""},
        CasCommande{"chemin_vide", "[open(\")]", ""},
        CasCommande{"autre_commande", "[print(\"/a/x.adn\")]", ""},
        CasCommande{"sans_guillemet", "[open(/a/x.adn)]", ""}),
    [](const auto& i) { return std::string(i.param.nom); });

// --- one copy per user ---

TEST(Exemplaire, UnSecondDemarrageSimpleRefuseEtAmeneLePremier)
{
    Banc b;
    // Set before the start, because the place is claimed during it.
    b.services.instance.SetFirstCopy(false);
    const std::string refus = "Attention, cette application est déjà active et ne peut "
                              "fonctionner qu'en un seul exemplaire.";
    b.ui.ExpectTitled(vbOK, "OMRA-VELT Tessiva", refus);
    b.Demarre();
    EXPECT_EQ(b.ui.Messages().back().Icon, vbCritical);
    EXPECT_TRUE(b.Termine());
    // A plain start claims the place with an empty request: it has no file to hand over.
    EXPECT_EQ(b.services.instance.Claims(), std::vector<std::string>{""});
    // The window is loaded but not shown, and the database stays closed: the refusal comes before
    // that part of the start-up.
    EXPECT_FALSE(b.fenetres.Charge("Tessiva")->Visible());
    EXPECT_FALSE(b.services.db.IsOpen());
}

TEST(Exemplaire, UnSecondDemarrageQuiOuvreUnFichierNeDitRien)
{
    Banc b;
    b.services.instance.SetFirstCopy(false);
    b.Demarre({"--open", "globine.adn"});
    EXPECT_TRUE(b.Invites().empty());
    EXPECT_TRUE(b.Termine());
    // The request carries the file twice: in the command, then plain after a null character, which
    // no file name can contain. Adding '\0' as a character keeps it in the string; inside a
    // literal it would end the text there. The relative name is completed with the starting
    // folder, /ici.
    EXPECT_EQ(b.services.instance.Claims(),
              std::vector<std::string>{std::string("[open(\"/ici/globine.adn\")]") + '\0' +
                                       "/ici/globine.adn"});
}

TEST(Exemplaire, LePremierOuvreSonFichierApresLeDemarrage)
{
    Banc b;
    // Placed in /ici, the folder the program is started from, since the argument is a relative
    // name.
    b.fs.AddFile("/ici/globine.adn", "; Tessiva - Type 1\r\n; globine\r\n; \r\nATGGTG\r\n");
    b.Demarre({"--open", "globine.adn"});
    EXPECT_FALSE(b.Termine());
    // The table of names is filled as well, so the start-up ran through and the file did not
    // replace any of it.
    EXPECT_EQ(b.partage.NomsMatrices[0], "Unité");
    ASSERT_EQ(b.partage.NbSeqEditeur, 0);
    // The title comes from the file's second line, "; globine", not from its name.
    EXPECT_EQ(b.partage.SeqEditeur[0].Titre, "globine");
    EXPECT_TRUE(b.partage.EditeurOuvert);
}

TEST(Exemplaire, LesDemandesAttendentLaFinDuDialogueEtRamenentLaFenetre)
{
    Banc b;
    Tessiva* principale = b.Demarre();
    PoseSequence(b, "/a|b.adn");
    // The request arrives while the modal window is up and has to wait: the editor is still empty
    // inside the callback and filled once Ok has closed the window.
    b.ui.ExpectModal("Apropos", [&](forms::Form& apropos) {
        b.services.instance.Deliver("[open(\"/a/b.adn\")]");
        EXPECT_EQ(b.partage.NbSeqEditeur, -1);
        static_cast<Apropos&>(apropos).Ok.UserClick();
    });
    principale->FindMenu("MnuApropos")->UserClick();
    EXPECT_EQ(TitresEditeur(b), std::vector<std::string>{"b.adn"});

    principale->SetWindowState(forms::vbMinimized);
    Ouvre(b, "Convert");
    // Another window is made active first, so that the last check can tell that the request
    // brought the main window to the front.
    b.env.UserActivate(*b.fenetres.Charge("Convert"));
    // The empty request is what a plain second start sends. It opens nothing; it restores the
    // minimised window and activates it.
    b.services.instance.Deliver("");
    EXPECT_EQ(principale->WindowState(), forms::vbNormal);
    EXPECT_EQ(b.env.ActiveWindow(), principale);
}

// The file of "--open" reaches the running copy whole, whatever its name holds; the
// command's own reader is for the command alone.
struct CasNom {
    const char* nom;
    std::string fichier; // given to --open, from /ici
    std::string ouvert;  // "folder|file"
};

class NomDuFichierDemande : public ::testing::TestWithParam<CasNom> {};

// Two benches play the two copies. The text claimed by the second is delivered unchanged to the
// first, so writer and reader of the request are tested together.
TEST_P(NomDuFichierDemande, ArriveEntierALaCopieQuiTourne)
{
    const CasNom& c = GetParam();
    const std::string fichier = c.ouvert.substr(c.ouvert.find('|') + 1);
    Banc premier;
    premier.Demarre();
    PoseSequence(premier, c.ouvert);
    Banc second;
    second.services.instance.SetFirstCopy(false);
    second.Demarre({"--open", c.fichier});
    // Must hold before the first claim is read below.
    ASSERT_EQ(second.services.instance.Claims().size(), 1u);
    premier.services.instance.Deliver(second.services.instance.Claims()[0]);
    EXPECT_EQ(TitresEditeur(premier), std::vector<std::string>{fichier});
    EXPECT_TRUE(second.Invites().empty());
    EXPECT_TRUE(premier.Invites().empty());

    // The first copy's own "--open" goes the same way.
    Banc seul;
    // Placed before the start here, because this copy opens the file during its own start-up; the
    // running copy above gets its file afterwards.
    PoseSequence(seul, c.ouvert);
    seul.Demarre({"--open", c.fichier});
    EXPECT_EQ(TitresEditeur(seul), std::vector<std::string>{fichier});
    EXPECT_TRUE(seul.Invites().empty());
}

// Names that the command's reader would spoil. In q")]z.adn it would stop at the end mark and keep
// "q". In sous/a\b.adn it would split at the backslash, whereas the folder must be /ici/sous and
// the file a\b.adn.
INSTANTIATE_TEST_SUITE_P(
    Tessiva, NomDuFichierDemande,
    ::testing::Values(CasNom{"fin_de_commande_dans_le_nom", "q\")]z.adn", "/ici|q\")]z.adn"},
                      CasNom{"commande_dans_le_nom", "[open(\"a.adn\")]", "/ici|[open(\"a.adn\")]"},
                      CasNom{"guillemet_final", "fin\"", "/ici|fin\""},
                      CasNom{"barre_inverse_dans_le_nom", "sous/a\\b.adn", "/ici/sous|a\\b.adn"},
                      CasNom{"absolu_a_la_racine", "/x.adn", "/|x.adn"},
                      CasNom{"blancs_et_accents", "Gène lacZ (début).adn",
                             "/ici|Gène lacZ (début).adn"}),
    [](const auto& i) { return std::string(i.param.nom); });

// A name the code page cannot hold is never used mangled, nor passed over in silence.
struct CasNomRefuse {
    const char* nom;
    // False makes this the second copy, which must end after the warning.
    bool premiere; // this start is the first copy
};

class NomHorsCodePage : public ::testing::TestWithParam<CasNomRefuse> {};

TEST_P(NomHorsCodePage, LUtilisateurEstPrevenu)
{
    Banc b;
    b.services.instance.SetFirstCopy(GetParam().premiere);
    b.ui.ExpectTitled(vbOK, "OMRA-VELT Tessiva", "Le nom du fichier :\nsé?uence ?.adn\ncontient");
    // Does the work of Demarre by hand, because Demarre takes plain strings. Here a word may carry
    // false, the mark of a name that did not survive the conversion to the code page.
    EnregistreFenetres(
        b.ctx, AnalyseLancement({{"1"}, {"--open"}, {"sé?uence ?.adn", false}, {"?", false}},
                                "/ici", Programme));
    b.fenetres.Charger("Tessiva");
    b.ui.VerifyDone();
    // One box in both cases: for a second copy the warning takes the place of the refusal shown to
    // a plain start.
    EXPECT_EQ(b.Invites().size(), 1u);
    EXPECT_EQ(b.ui.Messages()[0].Icon, vbExclamation);
    EXPECT_EQ(b.partage.NbSeqEditeur, -1);
    // The claim is empty, so the mangled name is not handed to the running copy either.
    EXPECT_EQ(b.services.instance.Claims(), std::vector<std::string>{""});
    EXPECT_EQ(b.Termine(), !GetParam().premiere);
    if (GetParam().premiere) {
        // Had the marked word "?" been kept, the line would no longer be "1" alone and the
        // three-letter code would have stayed on.
        EXPECT_FALSE(b.partage.CodeTroisLettres); // "1" still read, the mangled word left out
    }
}

INSTANTIATE_TEST_SUITE_P(Tessiva, NomHorsCodePage,
                         ::testing::Values(CasNomRefuse{"premiere_copie", true},
                                           CasNomRefuse{"seconde_copie", false}),
                         [](const auto& i) { return std::string(i.param.nom); });

// A copy that holds the place but takes no request is never joined by a second full one.
struct CasRefusDuPremier {
    const char* nom;
    // The error number of the failed claim; it decides between stopping and going on alone.
    int numero;
    std::vector<std::string> arguments;
    std::string message; // "" when this start goes on alone
};

class PremiereCopieMuette : public ::testing::TestWithParam<CasRefusDuPremier> {};

TEST_P(PremiereCopieMuette, OnLeDitEtOnSArrete)
{
    const CasRefusDuPremier& c = GetParam();
    Banc b;
    // The claim fails outright, instead of answering first or second copy.
    b.services.instance.SetClaimFailure(platform::Error{"ne répond pas", c.numero});
    if (!c.message.empty())
        b.ui.ExpectTitled(vbOK, "OMRA-VELT Tessiva", c.message);
    b.Demarre(c.arguments);
    b.ui.VerifyDone();
    EXPECT_EQ(b.Termine(), !c.message.empty());
    // The database tells how far the start-up went: open when the program goes on alone, closed
    // when it stopped at the message.
    EXPECT_EQ(b.services.db.IsOpen(), c.message.empty());
    if (!c.message.empty()) {
        EXPECT_EQ(b.Invites().size(), 1u);
        EXPECT_FALSE(b.fenetres.Charge("Tessiva")->Visible());
    }
}

// When the place is busy the program stops, and if it was given a file the message names it in
// full, so the user knows it was not opened. Error 70 lets the start-up go on without a word.
INSTANTIATE_TEST_SUITE_P(
    Tessiva, PremiereCopieMuette,
    ::testing::Values(
        CasRefusDuPremier{
            "occupee_simple", platform::InstanceBusy, {}, "ne répond pas pour le moment"},
        CasRefusDuPremier{"occupee_avec_fichier",
                          platform::InstanceBusy,
                          {"--open", "a.adn"},
                          "Le fichier suivant n'a pas été ouvert :\n/ici/a.adn"},
        // No place could be prepared: no copy can hold it either, this one runs alone.
        CasRefusDuPremier{"dossier_refuse", 70, {}, ""}),
    [](const auto& i) { return std::string(i.param.nom); });

// A request that arrives while a box is up waits for it: for the end of the earlier request
// that showed it, or for the event loop after the handler that showed it.
TEST(Exemplaire, UneDemandeAttendQuAucuneBoiteNeSoitOuverte)
{
    Banc b;
    b.Demarre();
    // Each file is missing: opening it shows its box, which tells when it was opened.
    auto introuvable = [](const char* nom) {
        return std::string("Le fichier /x/") + nom + " est introuvable !";
    };
    // Builds the request as a second start would, with the plain path after the command.
    auto demande = [](const std::string& chemin) {
        return DemandeTransmise(AnalyseArguments({"--open", chemin}, "/ici", Programme));
    };
    b.ui.ExpectTitled(vbOK, "Ouvrir", introuvable("a.adn"));
    // Runs while the box for a.adn is up. Two requests come in, one in each form, and must queue
    // behind the one being served.
    b.ui.WhileNextBox([&] {
        b.services.instance.Deliver(demande("/x/b.adn"));
        b.services.instance.Deliver("[open(\"/x/c.adn\")]");
        // A box enters the list once it has been answered, so even a.adn is missing here; an entry
        // would mean that b or c had been opened too early.
        EXPECT_TRUE(b.Invites().empty());
    });
    b.ui.ExpectTitled(vbOK, "Ouvrir", introuvable("b.adn"));
    b.ui.ExpectTitled(vbOK, "Ouvrir", introuvable("c.adn"));
    b.services.instance.Deliver(demande("/x/a.adn"));
    // All three are served within the one Deliver call, in order of arrival.
    EXPECT_EQ(b.Invites(), (std::vector<std::string>{introuvable("a.adn"), introuvable("b.adn"),
                                                     introuvable("c.adn")}));

    // A box of the user's own doing: its caller goes on first.
    b.ui.ClearMessages();
    b.ui.Expect(vbOK, "Question");
    // This time the box belongs to no request, so nothing that is being served can pick up the
    // waiting one when it closes.
    b.ui.WhileNextBox([&] { b.services.instance.Deliver(demande("/x/d.adn")); });
    b.ui.ExpectTitled(vbOK, "Ouvrir", introuvable("d.adn"));
    b.s.ui.MsgBox("Question");
    // MsgBox has returned and the request is still waiting: the code that showed the box gets to
    // finish first.
    EXPECT_EQ(b.Invites(), std::vector<std::string>{"Question"});
    // Moving the clock lets the event loop run, and the request is served then.
    b.services.clock.Advance(1);
    EXPECT_EQ(b.Invites(), (std::vector<std::string>{"Question", introuvable("d.adn")}));
    b.ui.VerifyDone();
}

} // namespace
} // namespace banc
