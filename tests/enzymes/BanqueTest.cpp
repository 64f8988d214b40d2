// The enzyme bank: the trees built at load, and the lots made, imported, renamed, deleted and
// exported, with the files' failures injected through the file-system double.
#include <gtest/gtest.h>

#include <random>

#include "tests/enzymes/BancEnzymes.h"

#include "enzymes/LotsEnzymes.h"
#include "platform/Texte.h"
#include "platform/forms/Keys.h"

namespace {

// A name made of the stem, three digits from 100 to 999 and the extension.
bool NomTire(const std::string& nom, const std::string& racine, const std::string& extension)
{
    // The size test runs first because both substr calls rely on it: once the length is right, the
    // three digits and the extension lie inside the name. rfind with position 0 succeeds just when
    // the name starts with the stem. "Mesco412.ZYM" with the stem "Mesco" needs 5 + 3 + 4 = 12
    // characters.
    if (nom.size() != racine.size() + 3 + extension.size() || nom.rfind(racine, 0) != 0 ||
        nom.substr(racine.size() + 3) != extension)
        return false;
    const std::string chiffres = nom.substr(racine.size(), 3);
    // A first digit from 1 to 9 with two more digits gives exactly 100 to 999; "099" is refused
    // although it is made of digits.
    return chiffres[0] >= '1' && chiffres[0] <= '9' &&
           chiffres.find_first_not_of("0123456789") == std::string::npos;
}

using platform::vbCancel;
using platform::vbExclamation;
using platform::vbOK;
using platform::testing::Operation;

const char* const LotCourant = "; Tessiva - Enzymes\r\n"
                               "; Mes enzymes\r\n"
                               "; un commentaire\r\n"
                               "6,EcoRI,G^AATTC\r\n"
                               "4,MboI,^GATC\r\n";

TEST(ChargementBanque, LesDonneesFourniesDonnentLesRacinesLesGroupesEtLesLots)
{
    BancEnzymes b;
    // Takes the place of the small rsites.txt put in by the bench. It has to come before Charge,
    // which reads the files once and builds the trees from them.
    b.fs.AddFile("/prog/rsites.txt", LitDonnee("rsites.txt"));
    for (const char* lot : {"courantes.zym", "franches.zym", "quatre.zym"})
        b.fs.AddFile(std::string("/prog/banque/") + lot, LitDonnee(std::string("banque/") + lot));
    OptionsEnzyme& o = b.Charge();

    std::vector<std::string> racines;
    for (const forms::Node* r : o.Arbre.Roots())
        racines.push_back(r->Key() + " " + r->Text() + " " + r->Image());
    EXPECT_EQ(racines,
              (std::vector<std::string>{"sel Sélections d'enzymes sel", "oem Banque d'enzymes oem",
                                        "user Lots personnels user"}));
    EXPECT_TRUE(o.Arbre.Item("sel").Expanded());

    struct Groupe {
        int longueur, enzymes;
    };
    // Site length, then number of enzymes. No group is expected for 14 bases, so the lengths 4 to
    // 13 and 15 make the 11 groups asserted below; that assertion also guards the indexing in the
    // loop.
    const Groupe attendus[] = {{4, 73},  {5, 55},  {6, 282}, {7, 28}, {8, 27}, {9, 9},
                               {10, 15}, {11, 19}, {12, 4},  {13, 2}, {15, 1}};
    const forms::Node& oem = o.ArbreGlobal.Item("oem");
    ASSERT_EQ(oem.Children(), 11);
    for (size_t i = 0; i < 11; ++i) {
        const forms::Node& g = *oem.ChildNodes()[i];
        const std::string n = std::to_string(attendus[i].longueur);
        EXPECT_EQ(g.Key(), "# " + n);
        EXPECT_EQ(g.Text(), "Sites à " + n + " bases");
        EXPECT_EQ(g.Children(), attendus[i].enzymes) << g.Text();
        EXPECT_EQ(g.ExpandedImage(), "O");
        // The group is looked up by the same key in the visible tree: both trees share the keys of
        // their containers, and a selection in one is found again in the other by key.
        EXPECT_EQ(o.Arbre.Item(g.Key()).SelectedImage(), "O");
    }
    std::vector<std::string> lots;
    for (const forms::Node* l : o.Arbre.Item("sel").ChildNodes())
        lots.push_back(l->Text());
    // Sorted first, so that the test depends on which lots are there and not on the order in which
    // the folder lists them.
    std::sort(lots.begin(), lots.end());
    EXPECT_EQ(lots, (std::vector<std::string>{"Coupures franches", "Enzymes courantes",
                                              "Sites à 4 bases"}));
    const forms::Node& courantes = o.ArbreGlobal.Item("courantes.zym");
    EXPECT_EQ(courantes.Child()->Text(), "EcoRI");
    EXPECT_EQ(courantes.Child()->Key(), "6,G^AATTC");
    EXPECT_EQ(o.Arbre.Find("6,G^AATTC"), nullptr) << "enzymes stay in the hidden tree";
    EXPECT_TRUE(b.ui.Messages().empty());
}

TEST(ChargementBanque, LesHuitEnzymesDeGATCOntDesClesDe0A7Blancs)
{
    BancEnzymes b;
    b.fs.AddFile("/prog/rsites.txt", LitDonnee("rsites.txt"));
    OptionsEnzyme& o = b.Charge();
    std::vector<std::string> gatc;
    // Keys are unique in the whole tree, so enzymes with the same site differ by trailing blanks
    // alone; trimming them finds the whole family.
    for (const forms::Node* e : o.ArbreGlobal.Item("# 4").ChildNodes())
        if (vb::RTrim(e->Key()) == "4,^GATC")
            gatc.push_back(e->Key());
    ASSERT_EQ(gatc.size(), 8u);
    // The first enzyme keeps the plain key and each later one gets one blank more: k = 0 gives
    // "4,^GATC", k = 7 the same with seven blanks.
    for (size_t k = 0; k < 8; ++k)
        EXPECT_EQ(gatc[k], "4,^GATC" + std::string(k, ' '));
}

TEST(ChargementBanque, LesTroisSortesDePremiereLigneNommentLeLot)
{
    BancEnzymes b;
    b.fs.AddFile("/prog/banque/entete.zym", LotCourant);
    b.fs.AddFile("/prog/banque/points.zym", ":  Lot ancien \r\n4,AluI,AG^CT\r\n");
    // A first enzyme line is no enzyme: it names nothing, the lot takes its file's name.
    b.fs.AddFile("/prog/banque/brut.zym", "6,EcoRI,G^AATTC\r\n6,BamHI,G^GATCC\r\n");
    // A second line that is blank after its semicolon gives no name, so the lot falls back on its
    // file name, as brut.zym does.
    b.fs.AddFile("/prog/banque/vide.zym", "; Tessiva - Enzymes\r\n;   \r\n4,AluI,AG^CT\r\n");
    b.fs.AddFile("/prog/banque/rien.zym", "; Tessiva - Enzymes\r\n; Sans enzyme\r\n");
    OptionsEnzyme& o = b.Charge();
    EXPECT_EQ(o.ArbreGlobal.Item("entete.zym").Text(), "Mes enzymes");
    EXPECT_EQ(o.ArbreGlobal.Item("points.zym").Text(), "Lot ancien");
    EXPECT_EQ(o.ArbreGlobal.Item("brut.zym").Text(), "brut.zym");
    // The first line is used up as the name line even when it holds an enzyme: EcoRI is lost and
    // BamHI alone remains.
    EXPECT_EQ(ClesEnfants(o.ArbreGlobal.Item("brut.zym")), std::vector<std::string>{"6,G^GATCC"});
    EXPECT_EQ(o.ArbreGlobal.Item("vide.zym").Text(), "vide.zym");
    // A lot's enzymes keep their file order; keys taken before get a blank.
    EXPECT_EQ(ClesEnfants(o.ArbreGlobal.Item("entete.zym")),
              (std::vector<std::string>{"6,G^AATTC", "4,^GATC"}));
    // The supplied lots are read before rsites.txt, so the MboI of entete.zym holds the plain key.
    // The MboI of rsites.txt then takes one blank and Sau3AI two.
    EXPECT_EQ(o.ArbreGlobal.Item("4,^GATC ").Text(), "MboI") << "rsites.txt comes after";
    EXPECT_EQ(o.ArbreGlobal.Item("4,^GATC  ").Text(), "Sau3AI");
    // A lot without enzymes is in the hidden tree only.
    EXPECT_NE(o.ArbreGlobal.Find("rien.zym"), nullptr);
    EXPECT_EQ(o.Arbre.Find("rien.zym"), nullptr);
}

TEST(ChargementBanque, UneExtensionEnCapitalesEstLue)
{
    BancEnzymes b;
    b.fs.AddFile("/sauve/PERSO123.ZYM", LotCourant);
    // Holds a valid lot under another extension: the extension decides what is read, not the
    // content.
    b.fs.AddFile("/sauve/notes.txt", LotCourant);
    OptionsEnzyme& o = b.Charge();
    // The key keeps the file name's own capitals; later lookups must use the same spelling.
    EXPECT_EQ(ClesEnfants(o.Arbre.Item("user")), std::vector<std::string>{"PERSO123.ZYM"});
    EXPECT_EQ(o.Arbre.Item("PERSO123.ZYM").SelectedImage(), "O");
}

struct CasIncident {
    // Also becomes the last part of the test's name, through the lambda given to the suite, so it
    // may hold only letters, digits and underscores.
    const char* nom;
    std::string rsites;        // "" keeps the small one
    std::string lot;           // a personal lot "/sauve/mauvais.zym"; "" none
    bool echecLecture = false; // reading the personal lot fails
    std::string attendu;       // in the message
};

class Incident : public ::testing::TestWithParam<CasIncident> {};

// A file that can't be read loses its own nodes: the rest of the load goes on.
TEST_P(Incident, UnFichierIllisiblePerdSesNoeudsSeulement)
{
    const CasIncident& c = GetParam();
    BancEnzymes b;
    if (!c.rsites.empty())
        b.fs.AddFile("/prog/rsites.txt", c.rsites);
    // One good lot in each folder, next to the bad file: both must still be in the tree after the
    // incident.
    b.fs.AddFile("/prog/banque/bon.zym", LotCourant);
    b.fs.AddFile("/sauve/autre.zym", ":Autre\r\n4,AluI,AG^CT\r\n");
    if (!c.lot.empty())
        b.fs.AddFile("/sauve/mauvais.zym", c.lot);
    // The failure is armed before the load and aimed at one file name, so the other files are read
    // normally. Error 57 is the one worded "Erreur d'entrée/sortie" in the table of cases.
    if (c.echecLecture)
        b.fs.FailNext(Operation::Read, "mauvais.zym", platform::FileError(57));
    // The expected text is only a part of the message; the sentence common to all the incidents is
    // checked separately below.
    b.ui.ExpectTitled(vbOK, "Initialisation", c.attendu);
    OptionsEnzyme& o = b.Charge();
    ASSERT_EQ(b.ui.Messages().size(), 1u);
    EXPECT_NE(b.ui.Messages()[0].Prompt.find(
                  "\nIncident avec un des fichiers d'enzymes ! (RSITES.TXT ou *.ZYM)"),
              std::string::npos);
    EXPECT_EQ(b.ui.Messages()[0].Icon, vbExclamation);
    EXPECT_EQ(o.ArbreGlobal.Find("mauvais.zym"), nullptr);
    EXPECT_NE(o.Arbre.Find("bon.zym"), nullptr);
    EXPECT_NE(o.Arbre.Find("autre.zym"), nullptr);
    // The threshold has its starting text, which shows that the load ran on to the end of the
    // dialog's set-up after the incident.
    EXPECT_EQ(o.SeuilScore.Text(), "  100");
    EXPECT_FALSE(o.Demarrer.Enabled());
    const bool banqueLue = c.rsites.empty();
    EXPECT_EQ(o.ArbreGlobal.Item("oem").Children() > 0, banqueLue);
}

INSTANTIATE_TEST_SUITE_P(
    Banque, Incident,
    ::testing::Values(
        CasIncident{"VirguleManquanteDansUnLot", "", "; Tessiva - Enzymes\r\n; L\r\n4,AluI\r\n",
                    false, "mauvais.zym : Ligne 3 : il manque une virgule"},
        CasIncident{"LongueurHorsLimites", "", ":L\r\n4,AluI,AG^CT\r\n65,Long,ACGT\r\n", false,
                    "la longueur du site doit aller de 1 à 64 bases"},
        CasIncident{"ErreurDeLecture", "", ":L\r\n4,AluI,AG^CT\r\n", true,
                    "Erreur d'entrée/sortie"},
        CasIncident{"GroupeQuiRevient", "4,AluI,AG^CT\r\n6,EcoRI,G^AATTC\r\n4,MboI,^GATC\r\n", "",
                    false, "rsites.txt : Ligne 3 : les sites à 4 bases ne se suivent pas"},
        CasIncident{"BanqueSansVirgule", "4,AluI AG^CT\r\n", "", false, "il manque une virgule"}),
    [](const auto& i) { return std::string(i.param.nom); });

// The supplied and the personal lot of one file name: the second can't be hung in the tree.
TEST(ChargementBanque, UnLotPersonnelDuNomDUnLotFourniEstRefuse)
{
    BancEnzymes b;
    b.fs.AddFile("/prog/banque/meme.zym", LotCourant);
    b.fs.AddFile("/sauve/meme.zym", ":Perso\r\n4,AluI,AG^CT\r\n");
    // Keys are unique over the whole tree and not per branch. The supplied folder is read first,
    // so its lot holds the key and the personal one is refused with a message.
    b.ui.ExpectTitled(vbOK, "Initialisation", "meme.zym : La clé meme.zym est déjà");
    OptionsEnzyme& o = b.Charge();
    EXPECT_EQ(o.ArbreGlobal.Item("meme.zym").Parent()->Key(), "sel");
    EXPECT_EQ(o.Arbre.Item("user").Children(), 0);
}

TEST(ChargementBanque, DesMutationsAuHasardDUnLotNeFontNiPlantageNiBlocage)
{
    // Adds a site with an N and one of two-digit length, so that the mutations also reach those
    // forms.
    const std::string valide = LotCourant + std::string("5,Bsp,CC^NGG\r\n10,Long,ACGTACGTAC\r\n");
    // Chosen to hit the parser where it decides: separators, comment and name marks, the cut sign,
    // digits, line ends, then a control character and a byte beyond ASCII.
    const std::string alphabet = ",;:^0123456789 \r\nACGT-.\x01\xE9";
    // The seed is fixed and the numbers are taken straight from the generator with a modulo. The
    // standard defines the sequence of mt19937, so each run tries the same 300 lots and a failure
    // can be repeated.
    std::mt19937 hasard(20261226);
    for (int essai = 0; essai < 300; ++essai) {
        std::string lot = valide;
        int mutations = 1 + int(hasard() % 6);
        // An erasure can empty the lot; the loop then stops, since the modulo by its size would
        // divide by zero.
        for (int m = 0; m < mutations && !lot.empty(); ++m) {
            size_t ou = hasard() % lot.size();
            switch (hasard() % 3) {
            case 0:
                lot[ou] = alphabet[hasard() % alphabet.size()];
                break;
            case 1:
                // May ask for more characters than are left; erase stops at the end of the string.
                lot.erase(ou, 1 + hasard() % 4);
                break;
            default:
                lot.insert(ou, 1, alphabet[hasard() % alphabet.size()]);
            }
        }
        // This view records messages without needing each one announced, as a mutation may or may
        // not spoil the lot. It is declared before the bench that refers to it, so it is destroyed
        // after it.
        platform::testing::SilentUi silencieux;
        BancEnzymes b(silencieux);
        b.fs.AddFile("/sauve/essai.zym", lot);
        OptionsEnzyme& o = b.Charge();
        // Either the lot is there with what it holds, or the user was told once.
        if (o.ArbreGlobal.Find("essai.zym") == nullptr) {
            EXPECT_EQ(silencieux.messages.size(), 1u) << lot;
        }
        // Whatever happens to the personal lot, the bank of the small rsites.txt stays whole: the
        // groups of 4 and 6 bases. The line of length 0 makes no group.
        EXPECT_EQ(o.ArbreGlobal.Item("oem").Children(), 2);
    }
}

// --- new lots ---

struct BancLot : BancEnzymes {
    // Bound in the initialiser list by the Prepare below, which runs once the base class has set
    // up the folders and the windows. The dialog is therefore loaded before the constructor's body
    // starts.
    OptionsEnzyme& o;
    // lotFourni: a supplied lot of that file name, there before the load.
    explicit BancLot(const std::string& lotFourni = "") : o(Prepare(lotFourni))
    {
        // Added after the load and still found in the new lots: its lines are copied into the
        // header when a lot is saved.
        fs.AddFile("/prog/Entenzym.txt", "; ligne 1 d'en-tete\r\n; ligne 2\r\n");
        // A fixed seed makes the three digits drawn for a file name the same from one bench to the
        // next; the test of the key already taken depends on it.
        services.clock.SetSeed(7);
        Clique(o, "# 4");
        Ajoute(o, {"AluI", "Sau3AI"});
        // One of the two enzymes is unchecked, to show that a new lot takes the whole treatment
        // list and not just the checked lines.
        o.ListeSites.UserCheck(o.ListeSites.Item(1), false);
    }
    OptionsEnzyme& Prepare(const std::string& lotFourni)
    {
        if (!lotFourni.empty())
            fs.AddFile("/prog/banque/" + lotFourni, ":Fourni\r\n4,AluI,AG^CT\r\n");
        return Charge();
    }
    // "Ajouter un lot personnel" with the name typed; "" cancels.
    void NouveauLot(const std::string& nom)
    {
        // The answer must be scripted before the menu is chosen, because the dialog is modal and
        // the lambda runs while it is open.
        ui.ExpectModal("NewTheme", [nom](forms::Form& f) {
            auto& d = static_cast<NewTheme&>(f);
            EXPECT_EQ(d.Caption(), "Nouveau lot personnel...");
            EXPECT_EQ(d.Message.Caption(), "Donnez un nom au lot d'enzymes");
            if (nom.empty())
                return d.Annuler.UserClick();
            d.Nom.SetText(nom);
            d.Ok.UserClick();
        });
        o.menuSave.UserChoose();
        // The dialog must be unloaded after either button, not merely hidden.
        EXPECT_FALSE(fenetres.EstCharge("NewTheme"));
    }
};

TEST(NouveauLot, LeFichierGardeLEnteteLesEnzymesCocheesOuNonEtLeursBlancs)
{
    BancLot b;
    b.NouveauLot("Mes coupures");
    auto fichiers = b.fs.List("/sauve", "*.ZYM");
    ASSERT_EQ(fichiers->size(), 1u);
    const std::string nom = (*fichiers)[0].Name;
    // The stem is the first five characters of the name once its blank is gone: "Mes coupures"
    // gives "Mescoupures", then "Mesco".
    EXPECT_TRUE(NomTire(nom, "Mesco", ".ZYM")) << nom;
    // The fixed line, the name, the two lines of Entenzym.txt, then the enzymes. Sau3AI is written
    // with the blank of its key in the bank, where MboI had already taken "4,^GATC".
    EXPECT_EQ(*b.fs.ReadFile("/sauve/" + nom), "; Tessiva - Enzymes\r\n; Mes coupures\r\n"
                                               "; ligne 1 d'en-tete\r\n; ligne 2\r\n"
                                               "4,AluI,AG^CT\r\n4,Sau3AI,^GATC \r\n");
    // The new lot is selected in both trees, its enzymes listed and marked.
    EXPECT_EQ(b.o.Arbre.SelectedItem()->Key(), nom);
    EXPECT_EQ(b.o.Arbre.SelectedItem()->Parent()->Key(), "user");
    // Hung in the tree, each key is lengthened again because the bank still holds the one written:
    // "4,AG^CT" gets one blank and "4,^GATC " a second.
    EXPECT_EQ(ClesEnfants(b.o.ArbreGlobal.Item(nom)),
              (std::vector<std::string>{"4,AG^CT ", "4,^GATC  "}));
    EXPECT_EQ(Textes(b.o.Selection), (std::vector<std::string>{"AluI", "Sau3AI"}));
    EXPECT_TRUE(b.o.Selection.Item(1).Ghosted());
    EXPECT_TRUE(b.o.ModeEdition());
    EXPECT_EQ(b.o.MousePointer(), forms::vbDefault);

    // Read back at the next start, the blanks kept and lengthened where the key is taken.
    BancEnzymes apres;
    // The second bench shares nothing with the first except this file. The keys come out the same
    // because personal lots are read after rsites.txt, which has taken the shorter ones.
    apres.fs.AddFile("/sauve/" + nom, *b.fs.ReadFile("/sauve/" + nom));
    OptionsEnzyme& o2 = apres.Charge();
    EXPECT_EQ(o2.ArbreGlobal.Item(nom).Text(), "Mes coupures");
    EXPECT_EQ(ClesEnfants(o2.ArbreGlobal.Item(nom)),
              (std::vector<std::string>{"4,AG^CT ", "4,^GATC  "}));
}

TEST(NouveauLot, LaRacineDuNomDeFichier)
{
    struct Cas {
        const char* nom;
        const char* racine;
    };
    // Characters that can't be used are dropped, a short stem is filled up with dashes to five,
    // and a long one is cut at five.
    for (Cas c : {Cas{"éè !", "-----"}, Cas{"a b", "ab---"}, Cas{"Enzymes du TP", "Enzym"}}) {
        BancLot b;
        b.NouveauLot(c.nom);
        auto fichiers = b.fs.List("/sauve", "*");
        ASSERT_EQ(fichiers->size(), 1u) << c.nom;
        EXPECT_TRUE(NomTire((*fichiers)[0].Name, c.racine, ".ZYM")) << (*fichiers)[0].Name;
    }
}

TEST(NouveauLot, UnNomAnnuleNeFaitRienMaisOuvreLaModification)
{
    BancLot b;
    b.NouveauLot("");
    EXPECT_TRUE(b.fs.List("/sauve", "*")->empty());
    EXPECT_EQ(b.o.Arbre.Item("user").Children(), 0);
    EXPECT_TRUE(b.o.ModeEdition());
    EXPECT_EQ(b.o.Arbre.LabelEdit, forms::tvwAutomatic);
}

TEST(NouveauLot, Les900NomsPrisLEchecEstDitAussitot)
{
    BancLot b;
    // Takes all 900 names the draw can give for a stem of five dashes. The extension is in small
    // letters on purpose: such a file must count as taken for a ".ZYM" one.
    for (int n = 100; n <= 999; ++n)
        b.fs.AddFile("/sauve/-----" + std::to_string(n) + ".zym", "");
    b.ui.ExpectTitled(vbOK, "Ajouter un lot personnel", "-----");
    b.NouveauLot("???");
    EXPECT_EQ(b.o.Arbre.Item("user").Children(), 0);
    EXPECT_EQ(b.o.MousePointer(), forms::vbDefault);
}

TEST(NouveauLot, UneEcritureQuiEchoueNeLaissePasDeLotSansFichier)
{
    BancLot b;
    // Aimed at the extension because the digits of the name are not known in advance. Error 61 is
    // worded "Disque plein".
    b.fs.FailNext(Operation::Write, ".ZYM", platform::FileError(61));
    b.ui.ExpectTitled(vbOK, "Ecriture de fichier", "Disque plein");
    b.NouveauLot("Plein");
    EXPECT_EQ(b.o.Arbre.Item("user").Children(), 0);
    EXPECT_EQ(b.o.ArbreGlobal.Item("user").Children(), 0);
    EXPECT_EQ(b.o.ListeSites.Count(), 2) << "the treatment list is kept";
}

// The name drawn for the lot is that of a supplied lot: the container can't be hung.
TEST(NouveauLot, UneCleDejaDansLArbreEstDiteEtNeLaissePasDeNoeud)
{
    std::string pris;
    {
        BancLot essai;
        essai.NouveauLot("Double");
        // Read inside the block, while the trial bench and its file system still exist. The same
        // seed and the same lot name then give the second bench the same file name.
        pris = (*essai.fs.List("/sauve", "*"))[0].Name;
    }
    // The file is put in the supplied folder, so the name is still free in /sauve and passes the
    // draw; the clash appears only when the key is hung in the tree.
    BancLot b(pris);
    b.ui.ExpectTitled(vbOK, "Ajouter un lot personnel", pris);
    b.NouveauLot("Double");
    EXPECT_EQ(b.o.Arbre.Item("user").Children(), 0);
    EXPECT_EQ(b.o.ArbreGlobal.Item(pris).Parent()->Key(), "sel");
    EXPECT_EQ(b.o.MousePointer(), forms::vbDefault);
}

TEST(NouveauLot, UnNomAvecDesCaracteresDeControleNInjecteAucuneLigne)
{
    BancLot b;
    b.NouveauLot("Lot\r\n6,Faux,GAATTC");
    auto fichiers = b.fs.List("/sauve", "*");
    ASSERT_EQ(fichiers->size(), 1u);
    std::vector<std::string> lignes =
        vb::SplitLines(*b.fs.ReadFile("/sauve/" + (*fichiers)[0].Name));
    // One fixed line, one name, two header lines and two enzymes. A line break let through from
    // the name would make a seventh line, read back as an enzyme.
    EXPECT_EQ(lignes.size(), 6u);
    EXPECT_EQ(lignes[1].substr(0, 5), "; Lot");
}

// --- import ---

TEST(Import, LeLotCopieEstListeSelectionneEtAnnonce)
{
    BancEnzymes b;
    OptionsEnzyme& o = b.Charge();
    b.fs.AddFile("/cle/vide.zym", "; Tessiva - Enzymes\r\n; Lot vide\r\n");
    b.ui.ExpectTitled(vbOK, "Banque d'enzymes",
                      "Le lot d'enzyme 'Lot vide' a été correctement importé.");
    o.ImporterFichier("/cle", "vide.zym");
    ASSERT_EQ(o.Arbre.Item("user").Children(), 1) << "present after its import, even empty";
    const forms::Node& lot = *o.Arbre.Item("user").Child();
    // The stem comes from the file name without its dot, "videzym" cut to "videz", and not from
    // the lot's name. The extension keeps the small letters of the source.
    EXPECT_TRUE(NomTire(lot.Key(), "videz", ".zym")) << lot.Key();
    EXPECT_EQ(lot.SelectedImage(), "");
    EXPECT_EQ(o.Arbre.SelectedItem(), &lot);
    EXPECT_TRUE(b.fs.FileExists("/sauve/" + lot.Key()));
    EXPECT_EQ(b.ui.LastMessage()->Icon, platform::vbInformation);
    // The import works on a dialog that is loaded but not shown, and must not bring it up.
    EXPECT_FALSE(o.Visible());
}

TEST(Import, UneCopieQuiEchoueNAjouteRien)
{
    BancEnzymes b;
    OptionsEnzyme& o = b.Charge();
    b.fs.AddFile("/cle/lot.zym", LotCourant);
    b.fs.FailNext(Operation::Copy, "lot.zym", platform::FileError(61));
    b.ui.ExpectTitled(vbOK, "Importer", "Disque plein");
    o.ImporterFichier("/cle", "lot.zym");
    EXPECT_EQ(o.ArbreGlobal.Item("user").Children(), 0);
    EXPECT_TRUE(b.fs.List("/sauve", "*")->empty());
}

TEST(Import, UnLotIllisibleNeLaissePasSaCopie)
{
    BancEnzymes b;
    OptionsEnzyme& o = b.Charge();
    b.fs.AddFile("/cle/mauvais.zym", ":Mauvais\r\n4,AluI\r\n");
    b.ui.ExpectTitled(vbOK, "Importer", "il manque une virgule");
    o.ImporterFichier("/cle", "mauvais.zym");
    EXPECT_TRUE(b.fs.List("/sauve", "*")->empty());
    EXPECT_EQ(o.ArbreGlobal.Item("user").Children(), 0);
}

// --- rename, delete, export ---

struct BancPerso : BancEnzymes {
    // A pointer, not a reference as in BancLot: the files are added in the constructor's body and
    // the load has to come after them.
    OptionsEnzyme* o = nullptr;
    explicit BancPerso(const std::string& lot = LotCourant)
    {
        fs.AddFile("/prog/banque/fourni.zym", ":Fourni\r\n4,AluI,AG^CT\r\n");
        fs.AddFile("/sauve/perso.zym", lot);
        o = &Charge();
        // Edition mode has to be on before a label can be edited; Renomme relies on it.
        o->SetModeEdition(true);
        o->Arbre.UserClickNode(o->Arbre.Item("perso.zym"));
    }
    // The user edits the label of the selected node; false when the edit was refused.
    bool Renomme(const std::string& cle, const std::string& texte)
    {
        o->Arbre.SetSelectedItem(&o->Arbre.Item(cle));
        // A refusal shows here, before any text is typed, so the label is left alone. True means
        // only that the edit took place: the deletion tests get true even when the lot is kept.
        if (!o->Arbre.UserBeginLabelEdit(o->Arbre.Item(cle)))
            return false;
        o->Arbre.UserEndLabelEdit(texte);
        return true;
    }
};

TEST(Renommer, LaLigne2DuLotOuSaLigne1DeuxPoints)
{
    BancPerso b;
    ASSERT_TRUE(b.Renomme("perso.zym", "Nouveau nom"));
    EXPECT_EQ(b.o->Arbre.Item("perso.zym").Text(), "Nouveau nom");
    EXPECT_EQ(b.o->ArbreGlobal.Item("perso.zym").Text(), "Nouveau nom");
    // Only the name line changes; the comment and the enzymes come back byte for byte.
    EXPECT_EQ(*b.fs.ReadFile("/sauve/perso.zym"),
              "; Tessiva - Enzymes\r\n; Nouveau nom\r\n; un commentaire\r\n6,EcoRI,G^AATTC\r\n"
              "4,MboI,^GATC\r\n");

    BancPerso d(":Ancien\r\n4,AluI,AG^CT\r\n");
    ASSERT_TRUE(d.Renomme("perso.zym", "Garde"));
    // In the one-line form the colon stays and the name follows it; no second header line is
    // added.
    EXPECT_EQ(*d.fs.ReadFile("/sauve/perso.zym"), ":Garde\r\n4,AluI,AG^CT\r\n");
}

TEST(Renommer, SeulsLesLotsPersonnelsChangentDeNom)
{
    BancPerso b;
    // The three roots, a group of the bank and a supplied lot: one node of each kind that is not a
    // personal lot.
    for (const char* cle : {"sel", "oem", "user", "# 4", "fourni.zym"}) {
        EXPECT_FALSE(b.Renomme(cle, "X")) << cle;
        EXPECT_NE(b.o->Arbre.Item(cle).Text(), "X") << cle;
    }
    EXPECT_TRUE(b.ui.Messages().empty());
}

TEST(Renommer, UneReecritureQuiEchoueEstDite)
{
    BancPerso b;
    // Error 70 is worded "Permission refusée". The name typed stays in the hidden tree even though
    // the file could not be rewritten.
    b.fs.FailNext(Operation::Write, "perso.zym", platform::FileError(70));
    b.ui.ExpectTitled(vbOK, "Modifier", "Permission refusée\nIncident lors de la modification");
    ASSERT_TRUE(b.Renomme("perso.zym", "Autre"));
    EXPECT_EQ(b.o->ArbreGlobal.Item("perso.zym").Text(), "Autre");
}

TEST(Supprimer, UnNomVideDemandeEtOKSupprimeLeFichierEtLesNoeuds)
{
    BancPerso b;
    b.ui.ExpectTitled(vbOK, "Supprimer", "Supprimer le lot :\nMes enzymes ?");
    // An empty label is the way to ask for a deletion; the question names the lot by its former
    // text.
    ASSERT_TRUE(b.Renomme("perso.zym", ""));
    EXPECT_FALSE(b.fs.FileExists("/sauve/perso.zym"));
    EXPECT_EQ(b.o->Arbre.Find("perso.zym"), nullptr);
    EXPECT_EQ(b.o->ArbreGlobal.Find("perso.zym"), nullptr);
    // The EcoRI of the bank holds "6,G^AATTC", so the one of this lot was hung with one blank
    // more. That longer key is the one that must disappear.
    EXPECT_EQ(b.o->ArbreGlobal.Find("6,G^AATTC "), nullptr) << "its enzymes go too";
    EXPECT_EQ(b.ui.LastMessage()->Buttons, platform::vbOKCancel);
    EXPECT_EQ(b.ui.LastMessage()->Icon, platform::vbQuestion);
}

TEST(Supprimer, AnnulerOuUnFichierQuiResteGardentLeLot)
{
    BancPerso b;
    b.ui.ExpectTitled(vbCancel, "Supprimer");
    ASSERT_TRUE(b.Renomme("perso.zym", ""));
    // The empty label typed must not remain: after a refusal the node shows its former name again.
    EXPECT_EQ(b.o->Arbre.Item("perso.zym").Text(), "Mes enzymes");
    EXPECT_TRUE(b.fs.FileExists("/sauve/perso.zym"));

    b.fs.FailNext(Operation::Remove, "perso.zym", platform::FileError(70));
    // Two messages in this order: the question, answered with OK, then the failure. The nodes go
    // only if the file does, so that the tree doesn't lose a lot still on disk.
    b.ui.ExpectTitled(vbOK, "Supprimer", "Supprimer le lot");
    b.ui.ExpectTitled(vbOK, "Supprimer", "Permission refusée");
    ASSERT_TRUE(b.Renomme("perso.zym", ""));
    EXPECT_EQ(b.o->Arbre.Item("perso.zym").Text(), "Mes enzymes");
    EXPECT_NE(b.o->ArbreGlobal.Find("perso.zym"), nullptr);
}

TEST(Exporter, LaCopieSousLeNomChoisiEtSesEchecs)
{
    BancPerso b;
    b.fs.AddDirectory("/cle");
    // The name chosen has no extension; the copy is expected as export.zym, so the extension is
    // added after the dialog.
    b.ui.ExpectSave(platform::FileDialogResult{{"/cle/export"}, 1});
    b.o->menuExport.UserChoose();
    const platform::FileDialogOptions& d = b.ui.SaveDialogs().back();
    EXPECT_EQ(d.InitDir, "/sauve");
    EXPECT_EQ(d.FileName, "Mes enzymes.zym");
    EXPECT_EQ(d.Filter, "Fichiers *.zym|*.zym|Tous les fichiers|*.*");
    EXPECT_TRUE(d.OverwritePrompt);
    ASSERT_TRUE(b.fs.FileExists("/cle/export.zym"));
    EXPECT_EQ(*b.fs.ReadFile("/cle/export.zym"), LotCourant);

    b.ui.ExpectSave(std::nullopt);
    b.o->menuExport.UserChoose();
    EXPECT_FALSE(b.fs.FileExists("/cle/Mes enzymes.zym"));

    // The error is aimed at the destination, which already has its extension here, so the name is
    // looked for as it stands.
    b.fs.FailNext(Operation::Copy, "/cle/x.zym", platform::FileError(61));
    b.ui.ExpectSave(platform::FileDialogResult{{"/cle/x.zym"}, 1});
    b.ui.ExpectTitled(vbOK, "Copie de fichier",
                      "Disque plein\nLe lot n'a pas été correctement exporté !");
    b.o->menuExport.UserChoose();
}

TEST(Exporter, UnSlashDuNomNEntrePasDansLeNomPropose)
{
    BancPerso b(":TP 3/4\r\n4,AluI,AG^CT\r\n");
    // Cancelling is enough: the options of the dialog are recorded when it opens, and the proposed
    // name is all this test looks at.
    b.ui.ExpectSave(std::nullopt);
    b.o->menuExport.UserChoose();
    ASSERT_EQ(b.ui.SaveDialogs().size(), 1u);
    EXPECT_EQ(b.ui.SaveDialogs().back().FileName, "TP 3-4.zym");
}

TEST(MenuArbre, UnClicDroitChoisitLeNoeudPointeDeLaBranchePersonnelle)
{
    BancPerso b;
    OptionsEnzyme& o = *b.o;
    o.Arbre.Move(0, 0, 3000, 6000);
    // Gives the height of the middle of a node's row: the row of index 3 is at 3.5 row heights.
    // The node must be visible; one under a closed parent would give a point below the last row.
    auto ligne = [&](const std::string& cle) {
        std::vector<forms::Node*> rangs = o.Arbre.VisibleNodes();
        auto it = std::find(rangs.begin(), rangs.end(), &o.Arbre.Item(cle));
        return (double(it - rangs.begin()) + 0.5) * o.Arbre.RowHeight();
    };
    o.Arbre.Item("user").SetExpanded(true);
    // Selects another node first, so that finding perso.zym selected afterwards can only come from
    // the right click.
    o.Arbre.SetSelectedItem(&o.Arbre.Item("oem"));
    b.ui.ExpectPopup(std::nullopt);
    o.Arbre.UserMouseUp(forms::vbRightButton, 0, 100, ligne("perso.zym"));
    EXPECT_EQ(o.Arbre.SelectedItem()->Key(), "perso.zym");
    ASSERT_EQ(b.ui.Popups().size(), 1u);
    EXPECT_EQ(b.ui.Popups()[0], (std::vector<std::string>{"Ajouter un lot personnel",
                                                          "Renommer le lot", "Exporter le lot"}));
    EXPECT_TRUE(o.menuRen.Enabled());

    b.ui.ExpectPopup(std::nullopt);
    o.Arbre.UserMouseUp(forms::vbRightButton, 0, 100, ligne("user"));
    // The menu opens on the root of the branch as well, but the root is not a lot and can't be
    // renamed.
    EXPECT_FALSE(o.menuRen.Enabled());

    // A supplied node, or the left button: no menu.
    o.Arbre.UserMouseUp(forms::vbRightButton, 0, 100, ligne("sel"));
    o.Arbre.UserMouseUp(forms::vbLeftButton, 0, 100, ligne("perso.zym"));
    // Still the two menus from before: neither of the last two clicks opened one.
    EXPECT_EQ(b.ui.Popups().size(), 2u);
}

} // namespace
