// Study themes and the library file services: unique names, copies, deletion, retitling.
#include <gtest/gtest.h>

#include "Doubles.h"
#include "FenetresDorees.h"
#include "files/FichierTheme.h"
#include "files/NomsUniques.h"
#include "files/Ouverture.h"
#include "files/Theme.h"
#include "platform/Texte.h"

namespace {

using platform::vbOK;
using platform::testing::Operation;

// The name is `racine`, then `chiffres` digits (the first not 0), then `extension`.
bool Forme(const std::string& nom, const std::string& racine, size_t chiffres,
           const std::string& extension)
{
    // The sizes are compared first because the extension's position is a subtraction that would
    // wrap round on a shorter name. "Edit4821.edi" passes with 4 + 4 + 4 = 12 characters.
    if (nom.size() != racine.size() + chiffres + extension.size() ||
        nom.compare(0, racine.size(), racine) != 0 ||
        nom.compare(nom.size() - extension.size(), extension.size(), extension) != 0)
        return false;
    const std::string nombre = nom.substr(racine.size(), chiffres);
    // "4821" is accepted, "0821" and "48a1" are not.
    return nombre[0] != '0' && nombre.find_first_not_of("0123456789") == std::string::npos;
}

// A bench with a save folder, a library folder and fake viewers. Opening a picture, page or text
// fills a slot of the shared tables, so tests can read the result there. The openers keep a
// pointer to this object, so it must stay where it was built.
struct Essai {
    Banc banc;
    Doubles doubles{banc};
    Partage& p = banc.partage;

    Essai()
    {
        p.sPathSauve = "/sauve";
        p.sPathBanque = "/prog/banque";
        banc.fs.AddDirectory("/prog/banque");
        // Openers that put a viewer in its table, as the viewers do.
        auto opener = [this](const std::string& tag, int16_t type) {
            // The tag and type are captured by value because the inner function outlives the call
            // to opener.
            return [this, tag, type](const std::string& d, const std::string& f) {
                // The new window goes just after the last used slot. In an empty table Dernier
                // gives -1, so the first window lands in slot 0.
                const int32_t slot = TableSlots(p, *GenreDe(tag)).Dernier() + 1;
                doubles.Slot(tag, slot, f).CheminEtNomFichier.SetCaption(platform::JoinPath(d, f));
                // An opener returns nothing: the slot and kind of the window it opened are left in
                // the shared state for the caller to read.
                p.iDernierOuvert = int16_t(slot);
                p.TypeDernierOuvert = type;
            };
        };
        banc.fenetres.OuvrirImage = opener("Photo", 1);
        banc.fenetres.OuvrirPageWeb = opener("Web", 5);
        banc.fenetres.OuvrirTexte = opener("Word", 4);
    }
    std::string Theme(const std::string& nom, const std::string& texte)
    {
        banc.fs.AddFile("/sauve/" + nom, texte);
        return nom;
    }
};

// --- writing ---

TEST(EcrireTheme, UneFenetreQuiNaPuSEcrireEstLaisseeDeCoteAvecSaLegende)
{
    Essai e;
    e.doubles.Document("Editeur");
    dore::Editeur(e.p);
    SlotTemoin& photo = e.doubles.Slot("Photo", 0, "Cellule");
    photo.ext.SetCaption(".gif");
    e.doubles.Slot("Word", 0, "Notes de cours").Texte.SetText("Mitose");
    // Of the three windows, the picture is the one that fails. The theme must then count two
    // elements and hold neither the picture's file name nor its caption "Cellule".
    e.banc.services.pictures.FailNextSave({"Disque plein", 61});
    e.banc.ui.ExpectTitled(vbOK, "Ecriture de fichier",
                           "Disque plein\nL'image n'a pas été correctement enregistrée !");
    std::string nom = "t.thm";
    EXPECT_TRUE(EcrireTheme(e.banc.ctx, "/sauve", nom, "Mitose"));

    auto lignes = vb::SplitLines(e.banc.Contenu("/sauve/t.thm"));
    // Two heading lines, the count, the editor's file, the text's file and its caption, then the
    // closing line make seven. The editor's file has no caption line, so the next name follows it
    // directly.
    ASSERT_EQ(lignes.size(), 7u);
    EXPECT_EQ(lignes[0], "; Tessiva - Theme");
    EXPECT_EQ(lignes[1], "; Mitose");
    EXPECT_EQ(lignes[2], " 2 ");
    EXPECT_TRUE(Forme(lignes[3], "Edit", 4, ".edi")) << lignes[3];
    EXPECT_TRUE(Forme(lignes[4], "Note", 4, ".txt")) << lignes[4];
    EXPECT_EQ(lignes[5], "Notes de cours");
    // No active window was set in this test, so the closing line is a bare asterisk.
    EXPECT_EQ(lignes[6], "*");
    EXPECT_EQ(e.banc.Contenu("/sauve/" + lignes[4]), "Mitose\r\n");
    // The theme's own name and slot did not move the caller's.
    EXPECT_EQ(e.p.sFenetreCourante, "");
}

TEST(EcrireTheme, UnThemeQuiNaPuSEcrireNeRendAucunNom)
{
    Essai e;
    e.doubles.Document("Editeur");
    dore::Editeur(e.p);
    // The failure is tied to .THM so that writing the editor's .edi element does not use it up.
    e.banc.fs.FailNext(Operation::Write, ".THM", {"Disque plein", 61});
    e.banc.ui.ExpectTitled(vbOK, "Ecriture de fichier",
                           "Disque plein\nLe thème n'a pas été correctement enregistré !");
    EXPECT_EQ(NouveauFichierTheme(e.banc.ctx, "/sauve", "Mitose"), "");
}

// --- opening ---

TEST(OuvrirTheme, LesElementsLesLegendesEtLaFenetreActive)
{
    Essai e;
    e.banc.fs.AddFile("/sauve/a.adn", Fixture("lacz.adn"));
    e.banc.fs.AddFile("/sauve/c.bmp", "BM");
    e.banc.fs.AddFile("/sauve/p.htm", "<html>");
    // The five elements are a.adn, an empty name, ../a.adn, c.bmp with its caption, and p.htm. The
    // empty name is passed over without a word, while the one leaving the folder is reported. A
    // .htm carries no caption, so the line after it is already the closing one.
    e.Theme("t.thm", "; Tessiva - Theme\r\n; Mitose\r\n 5 \r\na.adn\r\n\r\n../a.adn\r\nc.bmp\r\n"
                     "La cellule\r\np.htm\r\n*La cellule\r\n");
    e.banc.ui.ExpectTitled(vbOK, "Ouvrir",
                           "Le thème nomme « ../a.adn », qui n'est pas un fichier de son "
                           "dossier : il est laissé de côté.");
    OuvrirTheme(e.banc.ctx, "/sauve", "t.thm", OuvrirFichier);
    // The index of the last sequence: 0 means that one was opened.
    EXPECT_EQ(e.p.NbSeqEditeur, 0);
    EXPECT_EQ(e.p.FenPhoto[0]->Caption(), "La cellule");
    // The page had no caption of its own in the theme: it keeps its own.
    EXPECT_EQ(e.p.FenWeb[0]->Caption(), "p.htm");
    EXPECT_EQ(e.p.FenetreActiveTheme, "La cellule");
    EXPECT_TRUE(e.p.ThemesEnCours.empty());
}

TEST(OuvrirTheme, SansDerniereLigneAucuneFenetreActive)
{
    Essai e;
    // An old value is put here to show that a theme without a closing line clears it rather than
    // leaving it.
    e.p.FenetreActiveTheme = "ancienne";
    e.Theme("t.thm", "; Tessiva - Theme\r\n; T\r\n 0 \r\n");
    OuvrirTheme(e.banc.ctx, "/sauve", "t.thm", OuvrirFichier);
    EXPECT_EQ(e.p.FenetreActiveTheme, "");
    EXPECT_TRUE(e.banc.ui.Messages().empty());
}

TEST(OuvrirTheme, UnThemeCoupeEstSignaleEtCeQuiEstOuvertReste)
{
    Essai e;
    e.banc.fs.AddFile("/sauve/a.adn", Fixture("lacz.adn"));
    // The count promises three elements, but the file ends after the second, before the caption
    // c.bmp should have.
    e.Theme("t.thm", "; Tessiva - Theme\r\n; T\r\n 3 \r\na.adn\r\nc.bmp\r\n");
    e.banc.fs.AddFile("/sauve/c.bmp", "BM");
    // The message starts with a line break because no system error text comes before it, unlike
    // the "Disque plein" cases.
    e.banc.ui.ExpectTitled(vbOK, "Lecture de fichier",
                           "\nLe fichier de thème n'a pas été correctement ouvert !");
    OuvrirTheme(e.banc.ctx, "/sauve", "t.thm", OuvrirFichier);
    EXPECT_EQ(e.p.NbSeqEditeur, 0);
    EXPECT_EQ(e.p.NbPhoto, 0);
}

TEST(OuvrirTheme, UnThemeParmiSesPropresElementsNEstPasRecharge)
{
    Essai e;
    e.banc.fs.AddFile("/sauve/a.adn", Fixture("lacz.adn"));
    // The theme names itself before a.adn, so a.adn opens only if the refusal skips that one
    // element and the reading goes on.
    e.Theme("t.thm", "; Tessiva - Theme\r\n; T\r\n 2 \r\nt.thm\r\na.adn\r\n*\r\n");
    e.banc.ui.ExpectTitled(vbOK, "Ouvrir",
                           "Le thème /sauve/t.thm figure parmi ses propres éléments : il n'est "
                           "pas chargé une seconde fois.");
    std::string nom = "t.thm";
    // The outer theme goes through OuvrirFichier, as an element would. A single message is queued,
    // so the inner t.thm must be refused at its first meeting, without recursion.
    OuvrirFichier(e.banc.ctx, "/sauve", nom);
    EXPECT_EQ(e.p.NbSeqEditeur, 0);
}

// --- unique names ---

struct CasNom {
    // Also used as the suffix of the generated test's name, so it must be unique and made of
    // letters, digits and underscores.
    const char* nom;
    // A plain function pointer: the lambdas below convert to it because they capture nothing.
    std::string (*service)(Contexte&);
    const char* racine;
    size_t chiffres;
    const char* extension;
};

class NomsUniques : public testing::TestWithParam<CasNom> {};

TEST_P(NomsUniques, RacineNombreExtension)
{
    Essai e;
    // The source for the "copie" case, the one case that works from an existing file.
    e.banc.fs.AddFile("/d/ABCD1234.ADN", "");
    const CasNom& c = GetParam();
    const std::string nom = c.service(e.banc.ctx);
    EXPECT_TRUE(Forme(nom, c.racine, c.chiffres, c.extension)) << nom;
}

// The root keeps the permitted characters of the title, cut or padded with hyphens to a fixed
// length. Root and digits together make eight characters: 4 + 4 for sequences, 5 + 3 for themes
// and copies. "Génétique" loses its accented letters to give "Gntique", then is cut to "Gntiq";
// "ABCD1234" is cut to "ABCD1".
INSTANTIATE_TEST_SUITE_P(
    Services, NomsUniques,
    testing::Values(
        CasNom{"court_complete",
               [](Contexte& c) {
                   // The space is dropped and the two letters left are padded to "Ab--".
                   SequenceRec l = Ligne("A b", TypeADN, "ACGT");
                   return NouveauFichierSequence(c, "/sauve", l);
               },
               "Ab--", 4, ".ADN"},
        CasNom{"sans_caractere_permis",
               [](Contexte& c) {
                   // No character of this title is kept, so the root is padding alone and the
                   // digits are what tells such files apart.
                   SequenceRec l = Ligne("éé !", TypeProt, "Met");
                   return NouveauFichierSequence(c, "/sauve", l);
               },
               "----", 4, ".PRO"},
        CasNom{"type_sans_extension",
               [](Contexte& c) {
                   // This type has no extension of its own: the name ends with its digits.
                   SequenceRec l = Ligne("Brin", TypeBrinTranscrit, "ACGU");
                   return NouveauFichierSequence(c, "/sauve", l);
               },
               "Brin", 4, ""},
        CasNom{"theme_sans_accents",
               [](Contexte& c) { return NouveauFichierTheme(c, "/sauve", "Génétique"); }, "Gntiq",
               3, ".THM"},
        CasNom{"copie", [](Contexte& c) { return NouvelleCopieFichier(c, "/d", "ABCD1234.ADN"); },
               "ABCD1", 3, ".ADN"}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(NomsUniques, UnNomPrisQuelleQueSoitSaCasseEstTireANouveau)
{
    Essai e;
    // The two numbers are the root's length and the count of digits, so "Essai" is cut to "Essa".
    const std::string premier = NouveauNom(e.banc.ctx, "/sauve", "Essai", 4, 4, ".adn", "");
    // If Essa4821.adn was drawn, the folder now holds ESSA4821.ADN, which a case-sensitive lookup
    // would miss.
    e.banc.fs.AddFile("/sauve/" + vb::UCase(premier), "");
    const std::string second = NouveauNom(e.banc.ctx, "/sauve", "Essai", 4, 4, ".adn", "");
    EXPECT_TRUE(Forme(second, "Essa", 4, ".adn"));
    EXPECT_FALSE(vb::EqualNoCase(premier, second));
}

TEST(NomsUniques, QuandToutEstPrisLEchecEstDitAuLieuDeBoucler)
{
    Essai e;
    // Three digits without a leading zero give 900 names, 100 to 999. With 899 taken, the result
    // is forced to be 537, however unlikely a random draw is to hit it.
    for (int n = 100; n <= 999; ++n)
        if (n != 537)
            e.banc.fs.AddFile("/sauve/Ab---" + std::to_string(n) + ".THM", "");
    EXPECT_EQ(NouveauNom(e.banc.ctx, "/sauve", "A b", 5, 3, ".THM", "Enregistrer"), "Ab---537.THM");
    e.banc.fs.AddFile("/sauve/Ab---537.THM", "");
    // With the last name gone, the search must end with a message and an empty name. The title
    // comes from NouveauFichierTheme, which is given none by the caller.
    e.banc.ui.ExpectTitled(vbOK, "Enregistrer",
                           "Aucun nom de fichier commençant par Ab--- n'est libre dans le dossier "
                           "/sauve.");
    EXPECT_EQ(NouveauFichierTheme(e.banc.ctx, "/sauve", "A b"), "");
}

// --- copies ---

TEST(NouvelleCopieTheme, LesElementsCopiesLaLegendeGardeeLesAutresLaissesDeCote)
{
    Essai e;
    e.banc.fs.AddFile("/prog/themes/a.adn", "A");
    e.banc.fs.AddFile("/prog/themes/c.bmp", "BM");
    // Of the five elements, a.adn and c.bmp can be copied. The empty name is skipped silently,
    // ../a.adn and absent.txt with one message each. The caption of absent.txt must still be read,
    // or it would be taken for the next file name.
    e.banc.fs.AddFile("/prog/themes/t.thm",
                      "; Tessiva - Theme\r\n; La mitose\r\n 5 \r\na.adn\r\n\r\n../a.adn\r\n"
                      "absent.txt\r\nLégende perdue\r\nc.bmp\r\nLa cellule\r\n*La cellule\r\n");
    // The two messages are queued in the order of the elements, and a fragment of each text is
    // given.
    e.banc.ui.ExpectTitled(vbOK, "Importer", "n'est pas celui d'un fichier du dossier");
    e.banc.ui.ExpectTitled(vbOK, "Importer", "Fichier introuvable");
    std::string fichier = "t.thm";
    const std::string nom = NouvelleCopieTheme(e.banc.ctx, "/prog/themes", fichier);
    // The root comes from the file name, not the title: "t.thm" loses its dot and is padded to
    // "tthm-".
    EXPECT_TRUE(Forme(nom, "tthm-", 3, ".THM")) << nom;
    // The argument goes in as a file name and comes back as the theme's title.
    EXPECT_EQ(fichier, "La mitose");
    auto lignes = vb::SplitLines(e.banc.Contenu("/sauve/" + nom));
    // Three heading lines, two names and one caption make six. The closing line with the active
    // window is not carried into the copy.
    ASSERT_EQ(lignes.size(), 6u);
    EXPECT_EQ(lignes[1], "; La mitose");
    EXPECT_EQ(lignes[2], " 2 ");
    EXPECT_EQ(e.banc.Contenu("/sauve/" + lignes[3]), "A");
    EXPECT_TRUE(Forme(lignes[4], "cbmp-", 3, ".bmp")) << lignes[4];
    EXPECT_EQ(lignes[5], "La cellule");
    EXPECT_FALSE(e.banc.fs.Exists("/prog/a.adn"));
}

TEST(CopierDansBanque, DejaLaOuDejaDansLaBanque)
{
    Essai e;
    e.banc.fs.AddFile("/docs/cours.pdf", "%PDF");
    // The source folder is the library itself, so the name comes back at once: the file is not
    // there, and still nothing is reported.
    EXPECT_EQ(CopierDansBanque(e.banc.ctx, "/prog/banque", "cours.pdf"), "cours.pdf");
    EXPECT_FALSE(e.banc.fs.Exists("/prog/banque/cours.pdf"));
    EXPECT_TRUE(e.banc.ui.Messages().empty());

    EXPECT_EQ(CopierDansBanque(e.banc.ctx, "/docs", "cours.pdf"), "cours.pdf");
    EXPECT_EQ(e.banc.Contenu("/prog/banque/cours.pdf"), "%PDF");

    e.banc.fs.AddFile("/docs/COURS.PDF", "autre");
    e.banc.ui.ExpectTitled(vbOK, "",
                           "La banque contient déjà un fichier de ce nom : c'est "
                           "celui-ci qui sera utilisé.");
    // The name returned is the one asked for, though it differs in case from the library's file,
    // whose content must stay as it was.
    EXPECT_EQ(CopierDansBanque(e.banc.ctx, "/docs", "COURS.PDF"), "COURS.PDF");
    EXPECT_EQ(e.banc.Contenu("/prog/banque/cours.pdf"), "%PDF");
    EXPECT_EQ(e.banc.ui.Messages().back().Icon, platform::vbInformation);

    e.banc.fs.AddFile("/docs/plan.odt", "x");
    e.banc.fs.FailNext(Operation::Copy, "plan", {"Disque plein", 61});
    e.banc.ui.ExpectTitled(vbOK, "Importer", "Disque plein");
    // An empty name tells the caller that the copy failed.
    EXPECT_EQ(CopierDansBanque(e.banc.ctx, "/docs", "plan.odt"), "");
}

// --- deleting and retitling ---

TEST(SupprimerTheme, LesElementsDeToutGenreEtRienDAutre)
{
    Essai e;
    // The mixed-case extensions matter: a.DIB and c.JPG must be known as kinds with a caption, or
    // their captions would be read as file names.
    for (const char* f : {"a.DIB", "b.gif", "c.JPG", "d.edi", "garde.adn"})
        e.banc.fs.AddFile(std::string("/sauve/") + f, "x");
    e.banc.fs.AddFile("/dehors.adn", "x");
    // The six elements are four files to delete, one outside the folder and an empty name.
    // garde.adn is in the folder but not in the theme.
    e.Theme("t.thm", "; Tessiva - Theme\r\n; T\r\n 6 \r\na.DIB\r\nA\r\nb.gif\r\nB\r\nc.JPG\r\n"
                     "C\r\nd.edi\r\n../dehors.adn\r\n\r\n*A\r\n");
    SupprimerTheme(e.banc.ctx, "t.thm");
    // The theme file goes along with its elements.
    EXPECT_EQ(e.banc.fs.Files(), (std::vector<std::string>{"/dehors.adn", "/sauve/garde.adn"}));
    // The name of the theme itself is held to the same rule: one that leaves the save folder is
    // ignored without a message.
    SupprimerTheme(e.banc.ctx, "../dehors.adn");
    EXPECT_TRUE(e.banc.fs.Exists("/dehors.adn"));
    EXPECT_TRUE(e.banc.ui.Messages().empty());
}

TEST(ModifierTitreFichier, LaSecondeLigneSeulementEtSansToucherAuxAutresFichiers)
{
    Essai e;
    e.banc.fs.AddFile("/sauve/lacz.adn", Fixture("lacz.adn"));
    // A rewrite through a temporary file named after the target would overwrite this neighbour.
    e.banc.fs.AddFile("/sauve/lacz.tmp", "à garder");
    ModifierTitreFichier(e.banc.ctx, "/sauve", "lacz.adn", "Nouveau titre");
    std::string attendu = Fixture("lacz.adn");
    // The second line starts just after the first CR LF. Replacing exactly the old title's size
    // leaves its line end and the rest in place.
    attendu.replace(attendu.find("\r\n") + 2, std::string("; Gène lacZ (début)").size(),
                    "; Nouveau titre");
    EXPECT_EQ(e.banc.Contenu("/sauve/lacz.adn"), attendu);
    EXPECT_EQ(e.banc.Contenu("/sauve/lacz.tmp"), "à garder");

    e.banc.fs.AddFile("/sauve/c.cnv", Fixture("conversion.cnv"));
    // A .cnv takes no new title: the call leaves its content unchanged and says nothing.
    ModifierTitreFichier(e.banc.ctx, "/sauve", "c.cnv", "x");
    EXPECT_EQ(e.banc.Contenu("/sauve/c.cnv"), Fixture("conversion.cnv"));
    EXPECT_TRUE(e.banc.ui.Messages().empty());

    // The failure is set on the rename, the step that puts the new content in place. The file must
    // then still hold the first new title, whole.
    e.banc.fs.FailNext(Operation::Rename, "lacz", {"Disque plein", 61});
    e.banc.ui.ExpectTitled(vbOK, "Modifier",
                           "Disque plein\nIncident lors de la modification du fichier.");
    ModifierTitreFichier(e.banc.ctx, "/sauve", "lacz.adn", "Encore");
    EXPECT_EQ(e.banc.Contenu("/sauve/lacz.adn"), attendu);
}

} // namespace

// The format alone, without a window or a context: what is written reads back, captions only
// after the kinds that carry one, and a title's control characters do not survive.
TEST(FichierTheme, CeQuiEstEcritSeRelit)
{
    // An absent caption and an empty one differ: nullopt writes no line, while "" writes an empty
    // line that must be read back as "".
    const std::vector<ElementTheme> elements = {
        {"Edit4821.edi", std::nullopt}, {"Phot7304.bmp", "La cellule"}, {"Web112.web", ""}};
    FichierEcrit ecrit(false);
    // The tab in the title has to become a space, since the title takes up one line of the file.
    EcritTheme(ecrit, "Mi\ttose", elements, "La cellule");
    EXPECT_EQ(ecrit.Texte(), "; Tessiva - Theme\r\n; Mi tose\r\n 3 \r\nEdit4821.edi\r\n"
                             "Phot7304.bmp\r\nLa cellule\r\nWeb112.web\r\n\r\n*La cellule\r\n");

    FichierLu lu(ecrit.Texte());
    // The heading and the title are skipped by hand because NombreElements reads from the current
    // line, which must be the count.
    lu.LireLigne();
    lu.LireLigne();
    ASSERT_EQ(NombreElements(lu), 3);
    for (const ElementTheme& attendu : elements) {
        // LitElement moves the reader on by one or two lines, according to the kind of file, so a
        // wrong choice would shift the elements after it.
        const ElementTheme e = LitElement(lu);
        EXPECT_EQ(e.nom, attendu.nom);
        EXPECT_EQ(e.legende, attendu.legende);
    }
    EXPECT_EQ(lu.LireLigne(), "*La cellule");
    EXPECT_TRUE(lu.Eof());
}
