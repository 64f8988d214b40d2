// Opening and importing: the dispatch by header, extension and association, the Open and
// Import dialogs, the windows shown after a load, the sequence read from an unknown text.
#include <gtest/gtest.h>

#include "Doubles.h"
#include "files/Ouverture.h"

namespace {

using platform::vbNo;
using platform::vbOK;
using platform::vbYes;
using platform::testing::Operation;

// Where a file went: the lines it added, the viewers and programs it opened.
struct Essai {
    // The order matters: doubles is built from banc, so banc must come first. The two callbacks
    // installed below capture this, so an Essai has to stay where it was built.
    Banc banc;
    Doubles doubles{banc};
    // Filled by the image and text callbacks as they run. Nothing clears it, so a test that opens
    // several files with one Essai sees every line so far.
    std::vector<std::string> suite;

    Essai()
    {
        banc.partage.sPathSauve = "/sauve";
        // One association, and NbAssociations is the index of the last entry, not a count: 0 here
        // means one entry, and the filter test sets 1 for two.
        banc.partage.Associations = {{"XYZ", "lecteur --fichier \"%1\""}};
        banc.partage.NbAssociations = 0;
        banc.fenetres.OuvrirImage = [this](const std::string& d, const std::string& f) {
            suite.push_back("Image " + platform::JoinPath(d, f));
        };
        // ConversionOem is read while the viewer is being opened. It is back to false once
        // OuvrirFichier returns, so reading it later in Resume would report every text as ANSI.
        banc.fenetres.OuvrirTexte = [this](const std::string& d, const std::string& f) {
            suite.push_back("Texte " + platform::JoinPath(d, f) +
                            (banc.partage.ConversionOem ? " OEM" : " ANSI"));
        };
    }

    // Puts the file on the fake disk, opens it, and returns the whole summary since this Essai was
    // built, not just what this call added. OuvrirFichier can change the name it is given, hence
    // the local copy.
    std::vector<std::string> Ouvre(const std::string& nom, std::string contenu)
    {
        banc.fs.AddFile("/sauve/" + nom, std::move(contenu));
        std::string fichier = nom;
        OuvrirFichier(banc.ctx, "/sauve", fichier);
        return Resume();
    }

    // Groups the traces by kind, not by time: images and texts, then web, video and program files
    // from banc.ouvertures, then lines per window, then started programs. Expected lists must
    // follow that order.
    std::vector<std::string> Resume()
    {
        Partage& p = banc.partage;
        std::vector<std::string> r = suite;
        for (const Ouverture& o : banc.ouvertures)
            r.push_back(o.quoi + " " + platform::JoinPath(o.dossier, o.fichier) + " [" +
                        o.parametres + "]");
        // These fields hold the index of the last line, with -1 for an empty window. After
        // conversion.cnv, NbSeqConvert is 2 and the summary says "Convert 3"; an empty window adds
        // nothing.
        for (auto [nom, dernier] : {std::pair{"Editeur", p.NbSeqEditeur},
                                    {"Aligne", p.NbSeqAligne},
                                    {"Convert", p.NbSeqConvert}})
            if (dernier >= 0)
                r.push_back(std::string(nom) + " " + std::to_string(dernier + 1));
        // Each argument gets its own angle brackets so that word boundaries show: a path with a
        // blank that was split in two would read as two bracketed words.
        for (const auto& d : banc.services.process.Starts()) {
            std::string argv = "Programme";
            for (const std::string& a : d.Argv)
                argv += " <" + a + ">";
            r.push_back(argv);
        }
        return r;
    }
};

struct CasOuverture {
    // Becomes the suffix of the test's name, so it must be unique within the table and use only
    // letters, digits and underscores.
    const char* nom;
    const char* fichier;
    std::string contenu;
    // In the order Resume produces, whole list compared: an extra window or program fails the case
    // too.
    std::vector<std::string> attendu;
};

class Aiguillage : public testing::TestWithParam<CasOuverture> {};

// Each case gets a fresh Essai, so line counts start from nothing. The empty message list matters
// as much as the result: a recognised file must open without a question.
TEST_P(Aiguillage, LEntetePuisLExtensionPuisLAssociation)
{
    const CasOuverture& c = GetParam();
    Essai e;
    EXPECT_EQ(e.Ouvre(c.fichier, c.contenu), c.attendu);
    EXPECT_TRUE(e.banc.ui.Messages().empty());
}

// The header wins over the extension: notes.txt holding a conversion goes to Convert, not to the
// text viewer. Without a full header the extension decides, whatever its case, and the association
// comes last. "XYZ" therefore serves both .xyz and .Xyz, and in a.b.Xyz only the part after the
// last dot counts.
INSTANTIATE_TEST_SUITE_P(
    Fichiers, Aiguillage,
    testing::Values(
        CasOuverture{"sequence", "lacz.ADN", Fixture("lacz.adn"), {"Editeur 1"}},
        CasOuverture{"fenetre_en_txt", "notes.txt", Fixture("conversion.cnv"), {"Convert 3"}},
        CasOuverture{"bloc", "a.dat", Fixture("bloc-alignement.alg"), {"Aligne 3"}},
        CasOuverture{"image_majuscules", "PHOTO.JPG", "JFIF", {"Image /sauve/PHOTO.JPG"}},
        CasOuverture{"image_minuscules", "cellule.dib", "BM", {"Image /sauve/cellule.dib"}},
        CasOuverture{"page", "cours.Html", "<html>", {"Web /sauve/cours.Html []"}},
        CasOuverture{"video", "film.mpeg", "", {"Video /sauve/film.mpeg []"}},
        CasOuverture{"programme", "outil.bat", "", {"Exec /sauve/outil.bat []"}},
        CasOuverture{"texte", "lisez.TXT", "bonjour", {"Texte /sauve/lisez.TXT ANSI"}},
        CasOuverture{"association_blanc_dans_le_chemin",
                     "mes notes.xyz",
                     "; Tessiva",
                     {"Programme <lecteur> <--fichier> </sauve/mes notes.xyz>"}},
        CasOuverture{"association_minuscules",
                     "a.b.Xyz",
                     "",
                     {"Programme <lecteur> "
                      "<--fichier> </sauve/a.b.Xyz>"}}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(Ouverture, SansEnteteNiExtensionConnueLaQuestionDeSequence)
{
    // No extension, one that is not known, and one that belongs to sequences. Even .adn gets the
    // question when the header is missing, so that extension alone does not settle the matter.
    for (const char* nom : {"LISEZMOI", "donnees.fasta", "court.adn"}) {
        SCOPED_TRACE(nom);
        Essai e;
        // The answer has to be queued before the call that asks. With No, nothing may open, hence
        // the empty summary below.
        e.banc.ui.ExpectTitled(vbNo, "Ouvrir",
                               std::string("Tessiva ne reconnaît pas le fichier :\n/sauve/") + nom +
                                   "\n\nVoulez-vous l'ouvrir comme un fichier de séquence ?");
        // "; Tessiva - Typ" is fifteen characters: no header.
        EXPECT_TRUE(e.Ouvre(nom, "; Tessiva - Typ").empty());
        EXPECT_EQ(e.banc.ui.Messages().back().Icon, platform::vbQuestion);
    }
}

TEST(Ouverture, LaQuestionAnsiSeulementDepuisLesDialogues)
{
    // One Essai for three files: the summaries add up, and the single comparison at the end covers
    // all three openings.
    Essai e;
    e.Ouvre("a.txt", "x");
    // The first file was opened with the flag still on: no question, and ANSI. From here each text
    // asks, Yes giving ANSI and No giving OEM.
    e.banc.partage.OuvertureAuto = false;
    e.banc.ui.ExpectTitled(vbYes, "Ouvrir un fichier texte",
                           "Ce fichier de texte est-il issu d'une application Windows ? ( Est-il "
                           "au format ANSI ? )");
    e.Ouvre("b.txt", "x");
    e.banc.ui.ExpectTitled(vbNo, "Ouvrir un fichier texte");
    EXPECT_EQ(e.Ouvre("c.txt", "x"),
              (std::vector<std::string>{"Texte /sauve/a.txt ANSI", "Texte /sauve/b.txt ANSI",
                                        "Texte /sauve/c.txt OEM"}));
    // The OEM choice holds for one file only. Left on, it would carry over to the next text opened
    // without a question.
    EXPECT_FALSE(e.banc.partage.ConversionOem);
}

// Two failures that leave the name in different states: a missing file keeps it as given, a file
// that exists but cannot be read empties it. Callers can tell them apart by the string they
// passed.
TEST(Ouverture, IntrouvableOuIllisible)
{
    Essai e;
    e.banc.ui.ExpectTitled(vbOK, "Ouvrir", "Le fichier /sauve/absent.adn est introuvable !");
    std::string absent = "absent.adn";
    OuvrirFichier(e.banc.ctx, "/sauve", absent);
    EXPECT_EQ(e.banc.ui.Messages().back().Icon, platform::vbInformation);
    EXPECT_EQ(absent, "absent.adn");

    e.banc.fs.AddFile("/sauve/lacz.adn", Fixture("lacz.adn"));
    // The file is really there, so the existence check passes and the failure strikes at the read
    // itself. The system's own message text is what the user sees.
    e.banc.fs.FailNext(Operation::Read, "lacz", {"Erreur d'entrée/sortie", 57});
    e.banc.ui.ExpectTitled(vbOK, "Ouverture de fichier", "Erreur d'entrée/sortie");
    std::string lacz = "lacz.adn";
    OuvrirFichier(e.banc.ctx, "/sauve", lacz);
    EXPECT_EQ(lacz, "");
    // Still -1, the empty state: a failed read must not leave a half-made line in the editor.
    EXPECT_EQ(e.banc.partage.NbSeqEditeur, -1);
}

TEST(Ouverture, UnNomQuiNeDiffereQueParLaCasseEstCeFichier)
{
    Essai e;
    EXPECT_EQ(e.Ouvre("lacz.adn", Fixture("lacz.adn")), std::vector<std::string>{"Editeur 1"});
    // Only lacz.adn is on the disk. If case counted, this would end in the "introuvable" message;
    // instead the same file is read again and the last index goes from 0 to 1, two lines.
    std::string autre = "LACZ.ADN";
    OuvrirFichier(e.banc.ctx, "/sauve", autre);
    EXPECT_EQ(e.banc.partage.NbSeqEditeur, 1);
}

// Same file, same question, two answers. The journal ends with a single entry, which shows both
// that No opened nothing and that Yes did.
TEST(Ouverture, UnLotDEnzymesEstProposeALaBanqueDEnzymes)
{
    Essai e;
    const std::string question = "Le fichier /sauve/lot.txt contient des enzymes de restriction.\n"
                                 "Voulez-vous l'importer dans la banque d'enzymes ?";
    e.banc.ui.ExpectTitled(vbNo, "Ouvrir", question);
    e.Ouvre("lot.txt", "; Tessiva - Enzymes\r\n; mes enzymes\r\n");
    e.banc.ui.ExpectTitled(vbYes, "Ouvrir", question);
    e.Ouvre("lot.txt", "; Tessiva - Enzymes\r\n; mes enzymes\r\n");
    EXPECT_EQ(e.doubles.journal, std::vector<std::string>{"OptionsEnzyme 0 /sauve/lot.txt"});
}

// --- the Open dialog and the windows that grew ---

TEST(DialogueOuvrir, DeuxFichiersPuisChaqueFenetreQuiAGranditUneFois)
{
    Essai e;
    Partage& p = e.banc.partage;
    // The false leaves the window known but not loaded, so the journal can show that the load
    // happens during the dialog's work.
    e.doubles.Document("Editeur", false);
    e.doubles.Document("Convert", false);
    e.banc.fs.AddFile("/sauve/lacz.adn", Fixture("lacz.adn"));
    e.banc.fs.AddFile("/sauve/notes.txt", Fixture("conversion.cnv"));
    e.banc.ui.ExpectOpen(platform::FileDialogResult{{"/sauve/lacz.adn", "/sauve/notes.txt"}});
    DialogueOuvrir(e.banc.ctx);

    ASSERT_EQ(e.banc.ui.OpenDialogs().size(), 1u);
    const platform::FileDialogOptions& o = e.banc.ui.OpenDialogs()[0];
    EXPECT_EQ(o.InitDir, "/sauve");
    EXPECT_TRUE(o.MultiSelect);
    EXPECT_EQ(o.Filter, FiltreFichiers(p));
    // The sequence was picked first, yet Convert comes first: windows are shown after all the
    // files are read, in a fixed order. Convert gained three lines and still appears once.
    EXPECT_EQ(e.doubles.journal,
              (Journal{"Load Convert", "AffForm Convert", "Load Editeur", "AffForm Editeur"}));
    // The snapshot is taken before the files are read and keeps the old last index. Editeur grew
    // from -1 to 0, and that gap is what marks it as a window to show.
    EXPECT_EQ(p.NbSeqEditeurAvant, -1);
    EXPECT_EQ(p.NbSeqConvertAvant, -1);
    // The dialog must put automatic opening back on when it ends, otherwise later openings would
    // ask the ANSI question.
    EXPECT_TRUE(p.OuvertureAuto);
    EXPECT_TRUE(e.banc.ui.Messages().empty());
}

TEST(DialogueOuvrir, AnnuleRienNeChange)
{
    Essai e;
    // An arbitrary value that differs from the real last index. A snapshot taken before the cancel
    // was noticed would overwrite it.
    e.banc.partage.NbSeqEditeurAvant = 7;
    e.banc.ui.ExpectOpen(std::nullopt);
    DialogueOuvrir(e.banc.ctx);
    EXPECT_EQ(e.banc.partage.NbSeqEditeurAvant, 7);
    EXPECT_TRUE(e.doubles.journal.empty());
}

TEST(AffNouveauxBlocs, DansLOrdreLaCarteLaFenetreReduiteEtLaFenetreDuTheme)
{
    Essai e;
    Partage& p = e.banc.partage;
    DocumentTemoin& convert = e.doubles.Document("Convert");
    // Starts minimised so that the call has something to restore: new lines in an iconised window
    // would go unseen.
    convert.SetWindowState(forms::vbMinimized);
    DocumentTemoin& carte = e.doubles.Document("GrafEnz");
    // One entry in each list beforehand. Afterwards the selected index is 1, the second entry, so
    // the call has to add to the lists and move the selection to what it added.
    carte.ListeSeq.AddItem("pUC19");
    carte.ListeEnz.AddItem("EcoRI");
    e.doubles.Document("Editeur", false);
    e.doubles.Document("Aligne", false);
    // Loading the documents above wrote to the journal; only what the call does may remain.
    e.doubles.journal.clear();
    // The snapshot must come before the indexes are raised. Taken after, old and new would be
    // equal and no window would count as grown. Aligne is left equal on purpose.
    PrendInstantanes(p);
    p.NbSeqCarte = 1, p.NbSeqConvert = 2, p.NbSeqEditeur = 0;
    // Names the window to end on: it is shown last and maximised, and the name is then cleared so
    // that it does not apply to the next load.
    p.FenetreActiveTheme = "Editeur";
    // The main window is a plain Form rather than a recording double, so loading it leaves no
    // trace in the journal.
    e.banc.fenetres.Enregistre("Tessiva", [&] {
        return std::make_unique<forms::Form>(e.banc.env, "Tessiva", forms::FormKind::MdiParent);
    });
    e.banc.fenetres.Charger("Tessiva");

    AffNouveauxBlocs(e.banc.ctx);
    EXPECT_EQ(e.doubles.journal,
              (Journal{"AffForm GrafEnz", "AffForm Convert", "Load Editeur", "AffForm Editeur"}));
    EXPECT_EQ(convert.WindowState(), forms::vbNormal);
    EXPECT_EQ(carte.ListeSeq.ListCount(), 2);
    EXPECT_EQ(carte.ListeSeq.ListIndex(), 1);
    EXPECT_EQ(carte.ListeEnz.ListIndex(), 1);
    EXPECT_EQ(e.banc.fenetres.Charge("Editeur")->WindowState(), forms::vbMaximized);
    EXPECT_EQ(p.FenetreActiveTheme, "");
    // Its index did not move, so it must not even be loaded, let alone shown.
    EXPECT_FALSE(e.banc.fenetres.EstCharge("Aligne"));
}

TEST(Filtre, LesEntreesPuisLesExtensionsAssociees)
{
    Partage p;
    const std::string sans =
        "Tous les fichiers|*.*|Séquences|*.cmt;*.adn;*.arn;*.pro;*.edi|Traitements|*.cnv;*.cmp;"
        "*.alg;*.enz;*.crt;*.dtp|Textes|*.txt|Internet|*.htm;*.web;*.html|Images|*.bmp;*.wmf;"
        "*.rle;*.dib;*.gif;*.jpg|Videos|*.vid;*.avi;*.mov;*.mpg;*.mp2;*.mpeg;*.asf|Programmes|"
        "*.exc;*.exe;*.com;*.bat;*.pif|Thèmes d'étude|*.thm";
    // With no association the filter ends at the study themes: no empty last group, which would
    // show as a blank choice.
    EXPECT_EQ(FiltreFichiers(p), sans);
    // The extensions go in as stored, capitals included, joined by semicolons into one group.
    // NbAssociations is again the last index.
    p.Associations = {{"DOC", "x"}, {"XLS", "y"}};
    p.NbAssociations = 1;
    EXPECT_EQ(FiltreFichiers(p), sans + "|Fichiers associés|*.DOC;*.XLS");
}

// --- a text read as one sequence ---

struct CasTexte {
    const char* nom;
    std::string texte;
    // commentaire gathers the lines that are not sequence, each without its first character and
    // followed by a blank.
    std::string sequence, commentaire;
};

class LectureTexte : public testing::TestWithParam<CasTexte> {};

TEST_P(LectureTexte, LesLignesDeLettresSontLaSequence)
{
    TexteSequence lu = LitTexteSequence(GetParam().texte);
    EXPECT_EQ(lu.Sequence, GetParam().sequence);
    EXPECT_EQ(lu.Commentaire, GetParam().commentaire);
}

// Lines of letters and blanks are joined, keeping inner blanks; other lines lose their first
// character and gain a final blank. So "; a" gives " a " and "1 2" gives " 2 ", together " a  2 ".
// Empty lines add nothing, and LF, CRLF and lone CR all end a line. An accented letter is not a
// sequence letter, so that line becomes comment.
INSTANTIATE_TEST_SUITE_P(
    Textes, LectureTexte,
    testing::Values(CasTexte{"fasta_lf", ">seq1\nACGT\nTTGA\n", "ACGTTTGA", "seq1 "},
                    CasTexte{"crlf_et_lignes_vides", "; a\r\n\r\nac gt\r\n\r\n1 2\r\n", "ac gt",
                             " a  2 "},
                    CasTexte{"cr_seuls", ">x\rMKV\r", "MKV", "x "},
                    CasTexte{"lettre_accentuee", "\xE9t\xE9\nAT\n", "AT", "t\xE9 "},
                    CasTexte{"chiffres_seuls", "10 20\n 30\n", "", "0 20 30 "}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(ImporterTexteSequence, UneLigneAvecSonCommentaireConvertiUneFois)
{
    Essai e;
    // 0x82 is "é" in the DOS code page: converted once it is 0xE9, twice it would be 0xDA.
    e.banc.fs.AddFile("/sauve/seq1.fasta", ">seq1 g\x82ne\nACGTAC\nGGT\n");
    std::string caption, tag, sequence;
    int coche = -2;
    // The handler runs while the form is up. It copies the values out before Unload, since the
    // form may not be read after that. The cast relies on SeqAid being registered as a
    // SeqAidTemoin.
    e.banc.ui.ExpectModal("SeqAid", [&](forms::Form& f) {
        auto& aide = static_cast<SeqAidTemoin&>(f);
        caption = aide.Caption(), tag = aide.Tag, sequence = aide.Sequence, coche = aide.Coche();
        aide.Unload();
    });
    std::string nom = "seq1.fasta";
    ImporterTexteSequence(e.banc.ctx, "/sauve", nom);
    EXPECT_EQ(caption, "seq1.fasta");
    // The ">" is gone and the final blank is there, as in LitTexteSequence.
    EXPECT_EQ(tag, "seq1 g\xE9ne ");
    EXPECT_EQ(sequence, "ACGTACGGT");
    EXPECT_EQ(coche, TypeADN);
}

TEST(ImporterTexteSequence, SansSequenceLeMessageEtRien)
{
    Essai e;
    // Digits on both lines, so everything goes to the comment and the sequence is empty. The
    // message then replaces the form, which must not open at all.
    e.banc.fs.AddFile("/sauve/mesures.dat", "12 13\n 14\n");
    e.banc.ui.ExpectTitled(vbOK, "Lecture de fichier",
                           "Aucune séquence n'a pu être lue dans le fichier :\n/sauve/mesures.dat"
                           "\nVérifiez son format !");
    std::string nom = "mesures.dat";
    ImporterTexteSequence(e.banc.ctx, "/sauve", nom);
    EXPECT_TRUE(e.banc.ui.ModalForms().empty());
}

// --- importing into the libraries ---

struct CasImport {
    const char* nom;
    const char* fichier;
    std::string contenu;
    std::string attendu; // "" when the file is left alone
};

class Import : public testing::TestWithParam<CasImport> {};

TEST_P(Import, ChaqueFichierVaALaBibliothequeQuiLuiConvient)
{
    const CasImport& c = GetParam();
    Essai e;
    e.banc.fs.AddFile(std::string("/ailleurs/") + c.fichier, c.contenu);
    // The first word names the form: "Banque -1 /ailleurs/a.adn" gives "Banque". For an empty
    // string find returns npos and substr gives back an empty string, so that case needs no guard
    // here.
    const std::string genre = c.attendu.substr(0, c.attendu.find(' '));
    // The enzyme options are not scripted as a modal form. For the others the handler hides the
    // form, which ends the modal wait and lets DialogueImporter return.
    if (!c.attendu.empty() && genre != "OptionsEnzyme")
        e.banc.ui.ExpectModal(genre, [](forms::Form& f) { f.Hide(); });
    e.banc.ui.ExpectOpen(platform::FileDialogResult{{std::string("/ailleurs/") + c.fichier}});
    DialogueImporter(e.banc.ctx);
    // Exactly one entry or none: a file must not reach two libraries.
    EXPECT_EQ(e.doubles.journal, c.attendu.empty() ? Journal{} : Journal{c.attendu});
    EXPECT_FALSE(e.banc.ui.OpenDialogs().back().MultiSelect);
    EXPECT_TRUE(e.banc.partage.OuvertureAuto);
}

// The header again beats the extension: a.txt with a conversion goes to Documents. A .zym file has
// no header, so its first line decides: ":EcoRI" is accepted, "EcoRI" leads nowhere. A file of
// unknown type such as the PDF is kept as a document.
INSTANTIATE_TEST_SUITE_P(
    Fichiers, Import,
    testing::Values(
        CasImport{"sequence", "a.adn", Fixture("lacz.adn"), "Banque -1 /ailleurs/a.adn"},
        CasImport{"fenetre", "a.txt", Fixture("conversion.cnv"), "Documents -1 /ailleurs/a.txt"},
        CasImport{"bloc", "b.crt", Fixture("bloc-carte.crt"), "Documents -1 /ailleurs/b.crt"},
        CasImport{"theme", "t.thm", "; Tessiva - Theme\r\n", "Themes -1 /ailleurs/t.thm"},
        CasImport{"enzymes", "e.txt", "; Tessiva - Enzymes\r\n", "OptionsEnzyme 0 /ailleurs/e.txt"},
        CasImport{"ancien_lot", "vieux.ZYM", ":EcoRI\r\n", "OptionsEnzyme 0 /ailleurs/vieux.ZYM"},
        CasImport{"zym_inconnu", "autre.zym", "EcoRI\r\n", ""},
        CasImport{"document", "cours.pdf", "%PDF", "Documents -1 /ailleurs/cours.pdf"}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(LierFichier, LeDocumentCopieDansLaBanque)
{
    Essai e;
    e.banc.partage.sPathBanque = "/prog/banque";
    e.banc.fs.AddDirectory("/prog/banque");
    e.banc.fs.AddFile("/docs/cours.pdf", "%PDF");
    e.banc.ui.ExpectOpen(platform::FileDialogResult{{"/docs/cours.pdf"}});
    // The return value is the bare name, without a folder, because the copy now lives in the
    // library folder. Cancelling gives an empty string, as the end of the test checks.
    EXPECT_EQ(LierFichier(e.banc.ctx), "cours.pdf");
    EXPECT_EQ(e.banc.Contenu("/prog/banque/cours.pdf"), "%PDF");
    EXPECT_EQ(e.banc.ui.OpenDialogs().back().InitDir, "/prog/banque");
    EXPECT_TRUE(e.banc.partage.OuvertureAuto);
    e.banc.ui.ExpectOpen(std::nullopt);
    EXPECT_EQ(LierFichier(e.banc.ctx), "");
}

} // namespace
