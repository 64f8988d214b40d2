// The Qt services: fonts, colours, file filters, the scripted Ui of end-to-end runs, help,
// pictures and printing.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>
#include <chrono>
#include <fstream>
#include <sstream>

#include "Banc.h"
#include "platform/qt/Couleurs.h"
#include "platform/qt/Dessin.h"
#include "platform/qt/QtHelp.h"
#include "platform/qt/QtPictures.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/QtUi.h"
#include "platform/qt/ScriptedFileUi.h"
#include "platform/testing/TempFolder.h"

namespace {

// These tests run the Qt services as the rest of the program calls them, and compare their results
// with known values, pixels or files. The fixture sets up the application object and gives a test
// its own folder, where Ecrit prepares input files and Lit reads results back. Modal boxes block
// their caller, so a test arms a zero-delay timer first; its callback runs inside the box's own
// event loop, inspects the box and dismisses it. Strings go in as narrow text and are compared as
// QString, which also checks the conversion.
class Services : public ::testing::Test {
protected:
    Services() { banc::Application(); }
    platform::testing::TempFolder dossier;
};

// Binary mode keeps line ends and signature bytes as they are on disk. A file that can't be opened
// gives an empty string, so a missing output shows up as a failed comparison in the caller.
std::string Lit(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
// closed before the caller hands its path to a service. An existing file is truncated.
void Ecrit(const std::string& chemin, const std::string& contenu)
{
    std::ofstream(chemin, std::ios::binary) << contenu;
}

// The rows' font and the ruler's have the same pitch, so columns line up for any length.
TEST_F(Services, FixedSysAndCourierNewShareOneMonospaceAtOnePitch)
{
    platform::qt::QtTextMetrics metrics;
    platform::Font fixedsys{"FixedSys", 9}, courier{"Courier New", 10.5},
        sans{"MS Sans Serif", 8.25};
    EXPECT_EQ(platform::qt::PoliceQt(fixedsys).family(), u"Liberation Mono"_qs);
    // The two requests differ in name and size (9 and 10.5 points), yet the whole QFont must be
    // equal, size included; equal families alone would not keep the columns aligned.
    EXPECT_EQ(platform::qt::PoliceQt(courier), platform::qt::PoliceQt(fixedsys));
    EXPECT_EQ(platform::qt::PoliceQt(sans).family(), u"Liberation Sans"_qs);
    EXPECT_EQ(platform::qt::PoliceQt({"Arial", 10}).family(), u"Liberation Sans"_qs);
    double colonne = metrics.TextWidth(fixedsys, " ");
    // Widths are in twips, 1440 to the inch: 120 is 6 points, or 8 pixels at 15 twips per pixel.
    EXPECT_NEAR(colonne, 120, 1);
    // Sixty wide letters and sixty narrow ones must both measure sixty spaces, about 7200 twips. A
    // width rounded per string would drift from the multiple.
    EXPECT_DOUBLE_EQ(metrics.TextWidth(courier, std::string(60, 'W')), 60 * colonne);
    EXPECT_DOUBLE_EQ(metrics.TextWidth(fixedsys, std::string(60, 'i')), 60 * colonne);
    EXPECT_GT(metrics.TextHeight(fixedsys), 0);
}

TEST_F(Services, ColoursAreBgrOrTheSystemsPaletteRoles)
{
    QPalette p = QApplication::palette();
    // The low byte is red. In 0xFF8000 blue is FF, green is 80 (128) and red is 00, the reverse of
    // the usual web order; CouleurVb has to undo exactly this at the end of the test.
    EXPECT_EQ(platform::qt::CouleurQt(0x0000FF, p), QColor(255, 0, 0));
    EXPECT_EQ(platform::qt::CouleurQt(0xFF8000, p), QColor(0, 128, 255));
    EXPECT_EQ(platform::qt::CouleurQt(platform::vbWindowBackground, p), p.color(QPalette::Base));
    EXPECT_EQ(platform::qt::CouleurQt(platform::vbWindowText, p), p.color(QPalette::Text));
    EXPECT_EQ(platform::qt::CouleurQt(platform::vbHighlight, p), p.color(QPalette::Highlight));
    EXPECT_EQ(platform::qt::CouleurQt(platform::vbHighlightText, p),
              p.color(QPalette::HighlightedText));
    EXPECT_EQ(platform::qt::CouleurQt(platform::vbButtonFace, p), p.color(QPalette::Button));
    EXPECT_EQ(platform::qt::CouleurQt(platform::vbButtonText, p), p.color(QPalette::ButtonText));
    EXPECT_EQ(platform::qt::CouleurQt(platform::vbApplicationWorkspace, p),
              p.color(QPalette::Dark));
    // Grey text has no role of its own in the palette: it is the ordinary text role taken from the
    // disabled group.
    EXPECT_EQ(platform::qt::CouleurQt(platform::vbGrayText, p),
              p.color(QPalette::Disabled, QPalette::Text));
    EXPECT_EQ(platform::qt::CouleurVb(QColor(0, 128, 255)), 0xFF8000u);
}

TEST_F(Services, FileFiltersBecomeQtFiltersMatchingEitherCase)
{
    // The input alternates description and patterns, separated by bars. The description's own
    // parenthesis is dropped and rebuilt with both cases, so it is not shown twice, and *.*
    // becomes *, since a Qt pattern *.* would leave out names without a dot.
    EXPECT_EQ(platform::qt::FiltresQt("Séquences (*.adn;*.arn)|*.adn;*.arn|Tous (*.*)|*.*"),
              (QStringList{u"S\u00e9quences (*.adn *.ADN *.arn *.ARN)"_qs, u"Tous (*)"_qs}));
    EXPECT_EQ(platform::qt::FiltresQt("Textes|*.TXT"), QStringList{u"Textes (*.txt *.TXT)"_qs});
    EXPECT_TRUE(platform::qt::FiltresQt("").isEmpty());
}

TEST_F(Services, MessageBoxesHaveFrenchButtonsAndTheDefaultTheFlagsName)
{
    platform::qt::QtUi ui;
    QStringList boutons;
    QString defaut, texte;
    // The references captured here stay valid because MsgBox returns after the callback has run.
    // Clicking the default button ends the box and makes its value the answer, so one click checks
    // both the choice of default and the code returned.
    QTimer::singleShot(0, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(boite, nullptr);
        texte = boite->text();
        for (QAbstractButton* b : boite->buttons())
            boutons << b->text();
        defaut = boite->defaultButton()->text();
        boite->defaultButton()->click();
    });
    int reponse =
        ui.MsgBox("Enregistrer « Plasmide » ?",
                  platform::vbYesNoCancel | platform::vbQuestion | platform::vbDefaultButton2, "");
    EXPECT_EQ(reponse, platform::vbNo);
    EXPECT_EQ(texte, u"Enregistrer \u00ab Plasmide \u00bb ?"_qs);
    // The order of a box's buttons depends on the platform's style, so the captions are sorted
    // before they are compared.
    boutons.sort();
    EXPECT_EQ(boutons, (QStringList{u"Annuler"_qs, u"Non"_qs, u"Oui"_qs}));
    EXPECT_EQ(defaut, u"Non"_qs);

    QTimer::singleShot(0, [] {
        qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->defaultButton()->click();
    });
    EXPECT_EQ(ui.MsgBox("R", platform::vbAbortRetryIgnore | platform::vbDefaultButton3, ""),
              platform::vbIgnore);
    // Closing by the frame presses no button; with a Cancel button present it must count as
    // Cancel.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); }); // its frame
    EXPECT_EQ(ui.MsgBox("Q", platform::vbOKCancel, ""), platform::vbCancel);
}

TEST_F(Services, QtsOwnDialogsAndMenusAreInFrench)
{
    // The translator comes back already installed: the lookups below work with no further call.
    // The test then owns it, and takes it out and deletes it so that later tests don't inherit the
    // French texts.
    QTranslator* traducteur = platform::qt::TraductionsQt();
    ASSERT_NE(traducteur, nullptr) << "qt6-translations-l10n";
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), u"Voir dans :"_qs);
    EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Copy"), u"Cop&ier"_qs);
    QCoreApplication::removeTranslator(traducteur);
    delete traducteur;
}

// A name read from a file may be of any size: the box shows its start and its end, at once.
TEST_F(Services, OutsideTextQuotedInABoxIsCutToAReadableLength)
{
    // A line of 200 characters passes whole. A longer one keeps its first 133 and last 65 around
    // an ellipsis, 199 in total. The cut is made line by line, so the short first line of the last
    // case survives. That case also holds a lone byte E9, which is not valid UTF-8 and must still
    // read as é.
    struct Cas {
        std::string texte;
        QString attendu;
    } cas[] = {
        {"Court", u"Court"_qs},
        {std::string(200, 'a'), QString(200, u'a')},
        {std::string(150, 'a') + std::string(150, 'b'),
         QString(133, u'a') + u"\u2026"_qs + QString(65, u'b')},
        {"Ad\xe9nine\n" + std::string(250, 'x'),
         u"Ad\u00e9nine\n"_qs + QString(133, u'x') + u"\u2026"_qs + QString(65, u'x')},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(platform::qt::Lisible(c.texte), c.attendu) << c.texte.substr(0, 20);
    std::string lignes;
    for (int i = 0; i < 100; ++i)
        lignes += "ligne " + std::to_string(i) + "\n";
    // The hundred lines come down to 40 entries, the last being the ellipsis that stands for the
    // rest.
    QStringList montrees = platform::qt::Lisible(lignes).split(u'\n');
    EXPECT_EQ(montrees.size(), 40);
    EXPECT_EQ(montrees.front(), u"ligne 0"_qs);
    EXPECT_EQ(montrees.back(), u"\u2026"_qs);

    platform::qt::QtUi ui;
    // Ten mebibytes, used in both the text and the title, so the time measured below covers the
    // two.
    std::string nom(10 * 1024 * 1024, 'N');
    QString texte;
    QTimer::singleShot(0, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(boite, nullptr);
        texte = boite->text();
        boite->defaultButton()->click();
    });
    auto debut = std::chrono::steady_clock::now();
    ui.MsgBox("Le fichier " + nom + " est introuvable !", platform::vbExclamation, nom);
    // Minutes for the whole name; a fraction of a second cut, even under valgrind.
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(30));
    EXPECT_TRUE(texte.startsWith(u"Le fichier NNN"_qs));
    EXPECT_TRUE(texte.endsWith(u"NNN est introuvable !"_qs));
    EXPECT_LE(texte.size(), 200);
}

TEST_F(Services, ClipboardTextRoundTripsThroughUnicode)
{
    platform::qt::QtClipboard presse;
    presse.SetText("Adénine 5€");
    EXPECT_TRUE(presse.HasText());
    EXPECT_EQ(presse.GetText(), "Adénine 5€");
    // Reading through Qt's own clipboard shows that other programs get real characters; a round
    // trip through the same class would also succeed with wrongly decoded bytes.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Ad\u00e9nine 5\u20ac"_qs);
}

TEST_F(Services, ScriptedFileUiAnswersFromItsFileAndLogsEveryBox)
{
    std::string script = dossier / "reponses.txt", journal = dossier / "boites.log";
    // Answers are taken in order; a msgbox line may carry a piece of the text it expects, and its
    // answer may be a word or a number. The path literal is split after \xa9 because a hex escape
    // takes in as many hex digits as follow, and would swallow the e of "es".
    Ecrit(script, "# a run\n"
                  "msgbox;Non;Enregistrer\n"
                  "input;Plasmide 2\n"
                  "open;/donn\xc3\xa9"
                  "es/a.adn\n"
                  "msgbox;2\n");
    platform::qt::QtUi reel;
    platform::qt::ScriptedFileUi ui(reel, script, journal);
    EXPECT_EQ(
        ui.MsgBox("Une autre question ?", platform::vbYesNo | platform::vbQuestion, "Tessiva"),
        platform::vbYes); // unexpected: its first button; the line waits
    EXPECT_EQ(ui.MsgBox("Enregistrer les modifications ?", platform::vbYesNoCancel, ""),
              platform::vbNo);
    EXPECT_EQ(ui.InputBox("Nom :", "Titre", "x"), std::optional<std::string>("Plasmide 2"));
    auto ouvert = ui.ShowOpen({});
    ASSERT_TRUE(ouvert.has_value());
    EXPECT_EQ(ouvert->Paths, std::vector<std::string>{"/données/a.adn"});
    EXPECT_EQ(ui.MsgBox("Fin", platform::vbOKCancel, "Fin"), platform::vbCancel);
    EXPECT_FALSE(ui.ShowSave({}).has_value()); // nothing left: cancelled
    // The two are the first question, which lacks the word Enregistrer, and the save dialog asked
    // for after the script ran out.
    EXPECT_EQ(ui.Unexpected(), 2);
    // The log is read while ui still exists, so its lines must reach the disk as the boxes are
    // answered, not when the object is destroyed.
    std::string log = Lit(journal);
    // The flags are logged apart: 36 splits into icon 32 and buttons 4.
    EXPECT_NE(log.find("msgbox | title=Tessiva | icon=32 | buttons=4 | text=Une autre question ? | "
                       "answer=6 | UNEXPECTED\n"),
              std::string::npos);
    EXPECT_NE(log.find("text=Enregistrer les modifications ? | answer=7\n"), std::string::npos);
    EXPECT_NE(log.find("open | title= | filter= | folder= | answer=/donn\xc3\xa9"
                       "es/a.adn\n"),
              std::string::npos);
    EXPECT_NE(log.find("save | title= | filter= | folder= | answer=!annuler | UNEXPECTED"),
              std::string::npos);
}

TEST_F(Services, HelpShowsTheContextsPageAndSearchesTheKeywords)
{
    // The lines end in CR LF on purpose: a carriage return left on the page's name would make it a
    // file that doesn't exist.
    Ecrit(dossier / "index.txt", "# contexts and keywords\r\ncontexte;50;sommaire.html\r\n"
                                 "contexte;1210;editeur.html#curseur\r\n"
                                 "motcle;clonage;clonage.html\r\n");
    for (const char* page : {"sommaire.html", "editeur.html", "clonage.html"})
        Ecrit(dossier / page, "<html><body><a name=\"curseur\">Page</a></body></html>");
    platform::qt::QtHelp aide;
    aide.SetHelpFolder(dossier.Path());
    ASSERT_TRUE(aide.ShowContext(50).ok());
    EXPECT_TRUE(aide.Navigateur()->source().path().endsWith(u"sommaire.html"_qs));
    ASSERT_TRUE(aide.ShowContext(1210).ok());
    EXPECT_EQ(aide.Navigateur()->source().fragment(), u"curseur"_qs);
    EXPECT_FALSE(aide.ShowContext(99).ok());
    // The search ignores case and accepts the beginning of a keyword: CLO finds clonage.
    ASSERT_TRUE(aide.ShowSearch("CLO").ok());
    EXPECT_TRUE(aide.Navigateur()->source().path().endsWith(u"clonage.html"_qs));
    aide.Close();
    EXPECT_FALSE(aide.Fenetre()->isVisible());

    platform::qt::QtHelp sansIndex;
    sansIndex.SetHelpFolder(dossier / "absent");
    EXPECT_FALSE(sansIndex.ShowContext(50).ok());
}

TEST_F(Services, PicturesAreReadByTheirContentAndSavedByReplacing)
{
    QImage rouge(4, 3, QImage::Format_RGB32);
    rouge.fill(QColor(255, 0, 0));
    platform::qt::QtPictures images;
    std::string chemin = dossier / "image.bmp";
    // The old content makes the save replace an existing file. The name ends in bmp while the data
    // is PNG, so a loader that trusted the extension would report the wrong format.
    Ecrit(chemin, "ancien");
    ASSERT_TRUE(images.Save(platform::qt::PictureDepuisImage(rouge, "png"), chemin, "png").ok());
    auto lue = images.Load(chemin); // PNG whatever its name says
    ASSERT_TRUE(lue.ok());
    EXPECT_EQ(lue->Format, "png");
    EXPECT_EQ(lue->Largeur, 4);
    EXPECT_EQ(platform::qt::ImageDe(*lue).pixelColor(1, 1), QColor(255, 0, 0));

    // A drawing is rendered from its commands.
    auto dessin = std::make_shared<platform::Drawing>();
    // The sizes are twips: 150 is 10 pixels at 15 per pixel, and the filled box, 75 wide, covers
    // the left 5. Columns 2 and 8, sampled below, lie well clear of the edge between the colours.
    dessin->Largeur = 150;
    dessin->Hauteur = 150;
    dessin->Fond = platform::vbWhite;
    dessin->Commandes.push_back(
        platform::LineCmd{0, 0, 75, 150, platform::vbBlue, platform::LineCmd::CadrePlein, 1,
                          platform::LineStyle::Solid, platform::vbCopyPen, true, platform::vbBlue});
    platform::Picture image;
    image.Dessin = dessin;
    ASSERT_TRUE(images.Save(image, dossier / "dessin.bmp", "bmp").ok());
    auto relue = images.Load(dossier / "dessin.bmp");
    ASSERT_TRUE(relue.ok());
    EXPECT_EQ(relue->Format, "bmp");
    QImage pixels = platform::qt::ImageDe(*relue);
    EXPECT_EQ(pixels.pixelColor(2, 5), QColor(0, 0, 255));
    EXPECT_EQ(pixels.pixelColor(8, 5), QColor(255, 255, 255));

    Ecrit(dossier / "texte.bmp", "pas une image");
    // Visual Basic's error numbers: 481 for a file that exists but holds no picture, 53 for a file
    // not found.
    EXPECT_EQ(images.Load(dossier / "texte.bmp").error().Number, 481);
    EXPECT_EQ(images.Load(dossier / "absent.png").error().Number, 53);
}

TEST_F(Services, PrinterWritesThePagesIntoAPdfFile)
{
    platform::qt::QtPrinter imprimante;
    platform::PrinterSettings reglages;
    reglages.ToFile = true;
    reglages.FileName = dossier / "pages.pdf";
    ASSERT_TRUE(imprimante.BeginDocument(reglages, "Carte").ok());
    // In twips: A4 is about 11906 wide and Letter 12240, so the bound leaves room for either
    // paper's margins.
    EXPECT_GT(imprimante.PageWidth(), 10000); // A4 or Letter, less the margins
    platform::Drawing page;
    page.Commandes.push_back(platform::LineCmd{0, 0, 1440, 1440, platform::vbBlack});
    page.Commandes.push_back(
        platform::TextCmd{0, 1500, "Adénine", {"Courier New", 10.5}, platform::vbBlack});
    ASSERT_TRUE(imprimante.PrintPage(page).ok());
    ASSERT_TRUE(imprimante.PrintPage(page).ok());
    ASSERT_TRUE(imprimante.EndDocument().ok());
    EXPECT_EQ(Lit(reglages.FileName).substr(0, 5), "%PDF-");
    // Once the document has ended, a page must be refused: printing is valid between BeginDocument
    // and EndDocument.
    EXPECT_FALSE(imprimante.PrintPage(page).ok());
}

} // namespace
