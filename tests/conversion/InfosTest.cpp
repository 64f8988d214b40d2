// The information window over the program's context: what it opens on, what it shows, what
// closing writes back, and the bank report.
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "conversion/Conversion.h"
#include "conversion/Convert.h"
#include "conversion/Infos.h"
#include "core/Bibliotheque.h"
#include "core/Carte.h"
#include "core/Positions.h"
#include "platform/forms/Controls.h"
#include "platform/testing/SilentUi.h"
#include "tests/editor/BancEditeur.h"

namespace {

using platform::vbExclamation;
using platform::vbOK;

// A bank window reduced to the list the information window reads; a test fills articles itself.
struct FausseBanque : forms::Form, FenetreBanque {
    explicit FausseBanque(forms::Environment& env) : Form(env, "Banque") {}
    std::optional<ArticleBanque> ArticleListe(int32_t position) const override
    {
        // Positions count from 1. Zero, a negative number or one past the end gives nothing, and
        // testing below 1 first keeps a negative value out of the unsigned cast.
        if (position < 1 || size_t(position) > articles.size())
            return std::nullopt;
        return articles[size_t(position) - 1];
    }
    std::vector<ArticleBanque> articles;
};

// A map window with fixed answers: both lists are the same empty list, and the map is 8 characters
// long like the 8 bases of the sequence in SeqCarte.
struct FausseCarte : forms::Form, FenetreCarte {
    explicit FausseCarte(forms::Environment& env) : Form(env, "GrafEnz") {}
    forms::ListControl& ListeSequences() override { return liste; }
    forms::ListControl& ListeEnzymes() override { return liste; }
    std::string Carte() const override { return std::string(8, '.'); }
    int32_t Nbre() const override { return 0; }
    std::string SeuilAff() const override { return " 100"; }
    forms::ListBox liste{*this, "ListeSeq"};
};

// Builds a record from the fields these tests care about; the others keep their defaults.
SequenceRec Ligne(const std::string& titre, int16_t type, const std::string& sequence,
                  const std::string& commentaire = "")
{
    SequenceRec l;
    l.Titre = titre;
    l.Type = type;
    l.Sequence = sequence;
    l.Commentaire = commentaire;
    return l;
}

struct BancInfos : BancEditeur {
    // Handed to Infos when its factory runs, that is when the window is opened. A test can
    // therefore replace one of its functions after building the bench.
    CompagnonRapports compagnon;
    // Null until the factories have run; Traitements loads both windows. The windows belong to
    // fenetres, these pointers only observe them.
    FausseBanque* banque = nullptr;
    FausseCarte* carte = nullptr;

    BancInfos()
    {
        fenetres.Enregistre("Infos", [this] { return std::make_unique<Infos>(ctx, compagnon); });
        fenetres.Enregistre("Banque", [this] {
            auto f = std::make_unique<FausseBanque>(env);
            banque = f.get();
            return f;
        });
        fenetres.Enregistre("GrafEnz", [this] {
            auto f = std::make_unique<FausseCarte>(env);
            carte = f.get();
            return f;
        });
        // The reports write numbers with the user's separator; the expected texts use a comma, as
        // in "25,0".
        ui.SetDecimalSeparator(',');
    }

    // Shows the window for that caller, runs `act` on it while it is up.
    void Montre(const std::string& genre, int64_t position, std::function<void(Infos&)> act)
    {
        // The information window takes no arguments: it finds its caller and the line to describe
        // in these two shared fields, so they have to be set before it is shown.
        partage.sFenetreCourante = genre;
        partage.iCourant = position;
        // Scripted first, because the modal display below runs act before it returns. act is also
        // what closes the window.
        ui.ExpectModal("Infos", [act](forms::Form& f) { act(dynamic_cast<Infos&>(f)); });
        fenetres.Montrer("Infos", forms::vbModal);
    }

    // Gives each possible caller something to describe: a conversion block, an enzyme table, a map
    // and a bank entry.
    void Traitements()
    {
        partage.SeqConvert = {Ligne("Conv", TypeTexte, "Conversion de S1", "bloc"),
                              Ligne("C", TypeCodonsPossibles, "GCN", "c")};
        partage.NbSeqConvert = 1;
        partage.BlocConvert = {0, 0};
        // The enzyme names and the results below them share columns of ten characters: "EcoRI" is
        // padded to 10 and its 0 is aligned right in the same 10. A position inside a line thus
        // tells which enzyme it belongs to.
        partage.SeqActionEnz = {Ligne("Action", TypeTexte, "EcoRI     ", "entete"),
                                Ligne("seq1", TypeSitesEnz, "         0", "r1")};
        partage.EnzActionEnz = {Ligne("", TypeTexte, "6,G^AATTC"),
                                Ligne("seq1", TypeADN, "ACGTACGT", "c1")};
        partage.NbSeqActionEnz = 1;
        partage.BlocActionEnz = {0, 0};
        partage.SeqCarte = {Ligne("pUC", TypeADN, "ACGTACGT", "plasmide")};
        partage.NbSeqCarte = 0;
        partage.EnzCarte = {Ligne("EcoRI", TypeTexte, "6,G^AATTC")};
        partage.NbEnzCarte = 0;
        // Loading runs the factories, which set carte and banque; banque is used just below.
        fenetres.Charger("GrafEnz");
        fenetres.Charger("Banque");
        banque->articles = {{"ADN1", "Une séquence fournie", true}};
        services.db.Add({"ADN1", 1, "ACGT", std::nullopt});
        EXPECT_TRUE(services.db.Open("/banque"));
    }
};

// The three ways out of the window. The close box is kept apart from Annuler because it writes the
// comment back, as Ok does.
enum class Fermeture { Ok, Annuler, CaseFermeture };

void Ferme(Infos& f, Fermeture comment)
{
    switch (comment) {
    case Fermeture::Ok:
        f.Ok.UserClick();
        break;
    case Fermeture::Annuler:
        f.Annuler.UserClick();
        break;
    case Fermeture::CaseFermeture:
        f.UserClose();
        break;
    }
}

TEST(Infos, RapportDeLEditeurEtCommentaireMarque)
{
    BancInfos b;
    Editeur& e = b.Ouvre("ACGTACGTACGTACGTACGT / >T:un texte");
    b.partage.SeqEditeur[0].Commentaire = "avant";
    b.partage.SeqEditeur[0].Titre = "Seq20";
    // The title and comment were changed behind the editor's back, so it has to redraw before its
    // menu is used.
    e.AffForm();
    b.ui.ExpectModal("Infos", [](forms::Form& f) {
        Infos& i = dynamic_cast<Infos&>(f);
        EXPECT_EQ(i.Caption(), "Informations");
        EXPECT_EQ(i.Tag, "Informations");
        EXPECT_EQ(i.Inform.Text(), "L1\r\n\r\nLigne de texte\r\n\r\n 8 caractères\r\n\r\n");
        // The comment is stored on one line: the carriage return and the line feed each become a
        // space, hence the two spaces expected below.
        i.Comments.UserEdited("ligne\r\nsuivante", 0);
        i.Ok.UserClick();
    });
    e.MnuInfoSel_Click();
    EXPECT_EQ(b.partage.SeqEditeur[1].Commentaire, "ligne  suivante");
    EXPECT_EQ(b.partage.SeqEditeur[1].Modifie, Vrai);
    EXPECT_EQ(e.NomLigne(1).ForeColor(), b.partage.CouleurModifie[0]);
    EXPECT_EQ(b.partage.SeqEditeur[0].Modifie, Faux);

    // Twenty bases, five of each: 5 / 20 = 25,0 % and (5 + 5) / (5 + 5) = 1,00. The report has 13
    // line feeds, below the 15 from which more is shown.
    b.Montre("Editeur", 0, [](Infos& i) {
        EXPECT_EQ(i.Comments.Text(), "avant");
        EXPECT_EQ(i.Inform.Text(), "Seq20\r\n\r\nSéquence d'ADN\r\n\r\n 20 bases\r\n\r\n"
                                   "Composition, en % du nombre total de bases :\r\n\r\n"
                                   " C 25,0    G 25,0\r\n A 25,0    T 25,0\r\n\r\n"
                                   " CG / AT = 1,00\r\n\r\n bases inconnues : 0,0 %");
        EXPECT_FALSE(i.more.Visible());
        EXPECT_TRUE(i.Ok.Visible());
        i.Ok.UserClick();
    });
    // A comment confirmed unchanged marks nothing.
    EXPECT_EQ(b.partage.SeqEditeur[0].Modifie, Faux);
    b.ui.VerifyDone();
}

// What closing writes back, by caller and by the way the window closes.
TEST(Infos, EcritureAuRetour)
{
    // A caller, a position, and the line that should receive the comment.
    struct Cas {
        const char* genre;
        int64_t position;
        // A pointer to member, so that one loop can compare a different array of the shared state
        // for each caller.
        std::vector<SequenceRec> Partage::*lignes;
        int64_t ligne; // -1: nothing may be written
    };
    // Plain positions in the editor, the conversion window and the enzyme table write to their
    // line. A packed enzyme cell, a bank entry and a map position are read only.
    const std::vector<Cas> cas = {
        {"Editeur", 0, &Partage::SeqEditeur, 0},
        {"Convert", 0, &Partage::SeqConvert, 0},
        {"Convert", 1, &Partage::SeqConvert, 1},
        {"ActionEnz", 1, &Partage::SeqActionEnz, 1},
        {"ActionEnz", EmballePosition(2, 1), &Partage::SeqActionEnz, -1},
        {"Banque", 1, &Partage::SeqEditeur, -1},
        {"GrafEnz", EmballePosition(0, 0), &Partage::SeqCarte, -1},
    };
    for (const Cas& c : cas) {
        for (Fermeture f : {Fermeture::Ok, Fermeture::Annuler, Fermeture::CaseFermeture}) {
            SCOPED_TRACE(std::string(c.genre) + " " + std::to_string(c.position) + " " +
                         std::to_string(int(f)));
            // A new bench for each of the 21 combinations, since a written comment would spoil the
            // next comparison.
            BancInfos b;
            b.Ouvre("ACGT");
            b.Traitements();
            // A full copy, taken before the window opens, from which the expected state is built.
            const Partage avant = b.partage;
            b.Montre(c.genre, c.position, [f](Infos& i) {
                i.Comments.UserEdited("nouveau", 0);
                Ferme(i, f);
            });
            EXPECT_FALSE(b.fenetres.EstCharge("Infos"));
            std::vector<SequenceRec> attendu = avant.*c.lignes;
            // Ok and the close box both write; Annuler does not.
            if (c.ligne >= 0 && f != Fermeture::Annuler) {
                attendu[size_t(c.ligne)].Commentaire = "nouveau";
                // Only the editor marks the line as modified along with the new comment.
                if (std::string(c.genre) == "Editeur")
                    attendu[size_t(c.ligne)].Modifie = Vrai;
            }
            // Whole arrays are compared, so a comment written to a neighbouring line fails as
            // well.
            EXPECT_EQ(b.partage.*c.lignes, attendu);
            // The grouped windows never mark their lines.
            if (std::string(c.genre) != "Editeur") {
                EXPECT_EQ(b.partage.SeqEditeur, avant.SeqEditeur);
            }
            b.ui.VerifyDone();
        }
    }
}

// On an enzyme cell the comment is composed from the enzyme, the sequence and its own comment, and
// belongs to no single line. The box is therefore locked and the window offers only a way to
// close.
TEST(Infos, LectureSeuleSurUneCelluleDEnzymes)
{
    BancInfos b;
    b.Traitements();
    // Column 5 falls within the first ten characters, those of EcoRI.
    b.Montre("ActionEnz", EmballePosition(2, 5), [](Infos& i) {
        EXPECT_EQ(i.Comments.Text(), "Action de EcoRI sur seq1 : c1");
        EXPECT_TRUE(i.Comments.Locked);
        EXPECT_EQ(i.Comments.BackColor(), platform::vbButtonFace);
        EXPECT_FALSE(i.Ok.Visible());
        // With Ok hidden the remaining button takes the higher place and becomes "&Fermer"; beside
        // Ok it stands at 720.
        EXPECT_EQ(i.Annuler.Top(), 240);
        EXPECT_EQ(i.Annuler.Caption(), "&Fermer");
        i.UserClose();
    });
    // The same line by its plain position is editable again: the read-only layout must not linger
    // from the previous opening.
    b.Montre("ActionEnz", 1, [](Infos& i) {
        EXPECT_FALSE(i.Comments.Locked);
        EXPECT_TRUE(i.Ok.Visible());
        EXPECT_EQ(i.Annuler.Caption(), "&Annuler");
        EXPECT_EQ(i.Annuler.Top(), 720);
        i.Annuler.UserClick();
    });
    b.ui.VerifyDone();
}

// A print between opening and closing changes sFenetreCourante and iCourant: the comment
// still goes to the line the window was opened on.
TEST(Infos, ImpressionPuisEcriture)
{
    BancInfos b;
    b.Ouvre("ACGT / GGGG");
    std::vector<std::string> appels;
    // Replaces the print dialog: it records the shared state it was called with, then answers OK.
    b.fenetres.DialogueImprimer = [&](int16_t regle) {
        appels.push_back(b.partage.sFenetreCourante + " " + std::to_string(b.partage.iCourant) +
                         " " + std::to_string(b.partage.DialogueOK) + " " + std::to_string(regle));
        b.partage.DialogueOK = 1;
    };
    b.fenetres.LanceImpression = [&](int16_t mode) {
        appels.push_back("Lance " + std::to_string(mode));
    };
    // Left at 1 on purpose: the 0 recorded below shows that the window resets it before opening
    // the dialog, so an old answer cannot start a print.
    b.partage.DialogueOK = 1;
    b.Montre("Editeur", 1, [&](Infos& i) {
        i.Comments.UserEdited("après impression", 0);
        i.Imprime.UserClick();
        EXPECT_TRUE(i.IsLoaded());
        i.Ok.UserClick();
    });
    // Window name, iCourant, DialogueOK and the dialog's argument, in that order, then the print
    // itself, which runs because the dialog set DialogueOK to 1.
    EXPECT_EQ(appels, (std::vector<std::string>{"Informations 0 0 0", "Lance 0"}));
    EXPECT_EQ(b.partage.SeqEditeur[1].Commentaire, "après impression");
    EXPECT_EQ(b.partage.SeqEditeur[0].Commentaire, "");
}

// When the report cannot be built, the window still opens but forgets its line: even Ok must not
// write a comment.
TEST(Infos, RapportEchoueNEcritRien)
{
    BancInfos b;
    b.Ouvre("ACGT");
    b.partage.SeqEditeur[0].Commentaire = "gardé";
    // Makes the base count throw, so the failure comes from the middle of the report.
    b.compagnon.ComposBases = [](const std::string&, int32_t&, int32_t&, int32_t&, int32_t&,
                                 int32_t&, int32_t&) { throw std::runtime_error("Panne"); };
    b.ui.ExpectTitled(vbOK, "Informations", "Panne");
    b.Montre("Editeur", 0, [](Infos& i) {
        EXPECT_EQ(i.Inform.Text(), "");
        // An empty report would not need it: more is still visible because the failure came before
        // its state was worked out.
        EXPECT_TRUE(i.more.Visible());
        EXPECT_TRUE(i.Ok.Visible());
        i.Comments.UserEdited("perdu", 0);
        i.Ok.UserClick();
    });
    EXPECT_EQ(b.partage.SeqEditeur[0].Commentaire, "gardé");
    EXPECT_EQ(b.partage.SeqEditeur[0].Modifie, Faux);
    // The busy state has to end even when an exception leaves the report early.
    EXPECT_FALSE(b.ui.Busy());
    b.ui.VerifyDone();
}

// A position that leads to no line gives a message, and the window does not stay loaded.
TEST(Infos, RienADecrire)
{
    struct Cas {
        const char* genre;
        int64_t position;
    };
    // In turn: an empty editor, a line past the last index 1, a negative map position, column 11
    // beyond the single enzyme's ten characters, and entry 2 of a list of one.
    for (const Cas& c : {Cas{"Editeur", 0}, Cas{"Convert", 9}, Cas{"GrafEnz", -1},
                         Cas{"ActionEnz", EmballePosition(2, 11)}, Cas{"Banque", 2}}) {
        SCOPED_TRACE(std::string(c.genre) + " " + std::to_string(c.position));
        BancInfos b;
        b.OuvreVide();
        b.Traitements();
        // Set by hand rather than through Montre, which would wait for a modal window that must
        // not appear here.
        b.partage.sFenetreCourante = c.genre;
        b.partage.iCourant = c.position;
        b.ui.ExpectTitled(vbOK, "Informations", "Il n'y a rien à décrire.");
        b.fenetres.Montrer("Infos", forms::vbModal);
        EXPECT_TRUE(b.ui.ModalForms().empty());
        EXPECT_FALSE(b.fenetres.EstCharge("Infos"));
        EXPECT_EQ(b.ui.Messages().back().Icon, vbExclamation);
        b.ui.VerifyDone();
    }
}

// ".../..." shows from 15 line feeds: a frame table of 4 rows has 14, of 5 rows 15.
TEST(Infos, SuiteAPartirDeQuinzeLignes)
{
    for (int rangees : {4, 5}) {
        BancInfos b;
        // A fake frame search. A call with reprise at -1 starts over, then each call gives the
        // next start; for 4 rows it returns 0, 3, 6, 9, then -1 to stop.
        b.compagnon.CompteOrf = [rangees](const std::string&, int32_t reprise, int32_t& codons,
                                          companion::ParcoursPhases& parcours) {
            if (reprise == -1)
                parcours.position = 0;
            codons = 2;
            return parcours.position < size_t(rangees) ? int32_t(3 * parcours.position++) : -1;
        };
        b.partage.SeqConvert = {Ligne("Conv", TypeTexte, "Conversion"),
                                Ligne("P", TypePosPhases, std::string(30, ' '))};
        b.partage.NbSeqConvert = 1;
        b.partage.BlocConvert = {0, 0};
        b.Montre("Convert", 1, [rangees](Infos& i) {
            const std::string& t = i.Inform.Text();
            // Ten line feeds surround the table and each row adds one: 14 for 4 rows, 15 for 5, on
            // either side of the limit.
            EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 10 + rangees);
            EXPECT_EQ(i.more.Visible(), rangees == 5);
            i.Annuler.UserClick();
        });
    }
}

TEST(Infos, CopieDuRapportEtDuCommentaire)
{
    BancInfos b;
    b.Ouvre("T:abc");
    b.Montre("Editeur", 0, [&b](Infos& i) {
        // The confirmation is scripted inside the modal action, since the copy happens while the
        // window is up.
        b.ui.ExpectTitled(vbOK, "Copier",
                          "Les informations et les commentaires ont été envoyés vers le "
                          "presse-papier.");
        i.Copie.UserClick();
        EXPECT_EQ(b.PressePapier().Text(),
                  "Informations :\r\n\r\nL0\r\n\r\nLigne de texte\r\n\r\n 3 caractères\r\n\r\n"
                  "\r\n\r\nCommentaires :\r\n\r\n");
        EXPECT_EQ(b.ui.Messages().back().Icon, platform::vbInformation);
        i.Annuler.UserClick();
    });
    // One clearing for the whole copy: report and comment go out as a single text.
    EXPECT_EQ(b.PressePapier().Clears(), 1);
    b.ui.VerifyDone();
}

// The conversion window's pointed header, through the toolbar's key: the whole block, and the
// header's comment.
TEST(Infos, LaConversionDonneLeBlocDeSonEntete)
{
    BancInfos b;
    // The bench itself registers only the information, bank and map windows; the conversion window
    // has to be added.
    EnregistreConversion(b.ctx);
    b.Traitements();
    b.fenetres.Montrer("Convert");
    // The text cursor on the header, the block's first line.
    Convert& convert = *b.fenetres.Objet<Convert>("Convert");
    // Clicking in the header's text selects the block without choosing lines: the report covers
    // the results under the header, while the comment is the header's own.
    convert.Ligne(0).UserMouseDown(forms::vbLeftButton, 0, 120, 0);
    convert.Ligne(0).UserMouseUp(forms::vbLeftButton, 0, 120, 0);
    b.ui.ExpectModal("Infos", [](forms::Form& f) {
        Infos& i = dynamic_cast<Infos&>(f);
        EXPECT_EQ(i.Rapport(), "Conversion de S1 :\r\n\r\nC\r\n\r\nCodons possibles\r\n\r\n\r\n\r\n"
                               " -------------------------------------------\r\n\r\n");
        EXPECT_EQ(i.Commentaire(), "bloc");
        i.Comments.UserEdited("bloc relu", 0);
        i.Ok.UserClick();
    });
    // The menu handler fills in sFenetreCourante and the position itself, which Montre does by
    // hand elsewhere.
    b.fenetres.Document("Convert")->MnuInfoSel_Click();
    EXPECT_EQ(b.partage.sFenetreCourante, "Convert");
    EXPECT_EQ(b.partage.SeqConvert[0].Commentaire, "bloc relu");
    // The comment is written back, yet the conversion line is not marked, unlike an editor line.
    EXPECT_EQ(b.partage.SeqConvert[0].Modifie, Faux);
    b.ui.VerifyDone();
}

// --- the bank ---

const std::string FichierPerso = "; Tessiva - Type 1\r\n; Ma séquence\r\n; premier morceau, \r\n"
                                 "; deuxième morceau, \r\n; troisième\r\nACGTACGT\r\n";

// Adds to the bench a supplied sequence with information and a personal file, one for each kind of
// bank entry.
struct BancBanque : BancInfos {
    BancBanque()
    {
        Traitements();
        services.db.Add({"ADN2", 2, "ACGU", std::string("Une information")});
        fs.AddFile("/sauve/perso.seq", FichierPerso);
    }
    // The report and the comment shown for that entry, the window closed by "&Fermer".
    std::pair<std::string, std::string> Rapport(const ArticleBanque& article)
    {
        // The list is replaced by this one entry, so position 1 always means the article under
        // test.
        banque->articles = {article};
        std::pair<std::string, std::string> vu;
        Montre("Banque", 1, [&vu](Infos& i) {
            vu = {i.Inform.Text(), i.Comments.Text()};
            EXPECT_FALSE(i.Ok.Visible());
            EXPECT_EQ(i.Annuler.Caption(), "&Fermer");
            i.Annuler.UserClick();
        });
        return vu;
    }
};

// For a supplied sequence the type and the comment come from the database, and the description
// from the list's entry.
TEST(Infos, BanqueSequencesFournies)
{
    BancBanque b;
    // The key has a trailing space and still finds ADN1. That record has no information, so the
    // comment is empty.
    EXPECT_EQ(b.Rapport({"ADN1 ", "Une séquence fournie", true}),
              std::make_pair(std::string("Séquence fournie :\r\nUne séquence fournie\r\n\r\n"
                                         "Séquence d'ADN"),
                             std::string()));
    EXPECT_EQ(b.Rapport({"ADN2", "Un ARN", true}),
              std::make_pair(std::string("Séquence fournie :\r\nUn ARN\r\n\r\nSéquence d'ARN"),
                             std::string("Une information")));
    b.ui.ExpectTitled(vbOK, "Accès à la banque de séquences", "ABSENTE");
    // A key unknown to the database gives a message, but the report keeps what the list knew and
    // just lacks the type.
    EXPECT_EQ(b.Rapport({"ABSENTE", "Disparue", true}).first, "Séquence fournie :\r\nDisparue");
    b.ui.VerifyDone();
}

TEST(Infos, BanqueFichierPersonnel)
{
    BancBanque b;
    // The type comes from the file's first line. The comment's slices, from the third line on, are
    // joined end to end without their "; " and line ends, and the padding of the file name is
    // dropped.
    EXPECT_EQ(b.Rapport({"perso.seq  ", "Ma séquence", false}),
              std::make_pair(std::string("Séquence personnelle :\r\nMa séquence\r\n\r\n"
                                         "Séquence d'ADN\r\n\r\nFichier :\r\nperso.seq"),
                             std::string("premier morceau, deuxième morceau, troisième")));
    // The end of the file inside the slices ends the comment.
    b.fs.AddFile("/sauve/court.seq", "; Tessiva - Type 0\r\n; Notes\r\n; seul morceau");
    EXPECT_EQ(b.Rapport({"court.seq", "Notes", false}),
              std::make_pair(std::string("Séquence personnelle :\r\nNotes\r\n\r\n"
                                         "Ligne de texte\r\n\r\nFichier :\r\ncourt.seq"),
                             std::string("seul morceau")));
    b.ui.VerifyDone();
}

// A failed reading shows a message and leaves the report empty, whether the disk, the key or the
// file's content is the cause.
TEST(Infos, BanqueFichierIlliblesEtClesRefusees)
{
    BancBanque b;
    // The next read of that file fails with this message, which has to reach the user unchanged.
    b.fs.FailNext(platform::testing::Operation::Read, "perso.seq", {"Erreur de lecture", 57});
    b.ui.ExpectTitled(vbOK, "Informations", "Erreur de lecture");
    EXPECT_EQ(b.Rapport({"perso.seq", "Ma séquence", false}).first, "");
    // A key must be a bare file name: a slash, a backslash or ".." is refused.
    for (const char* cle : {"../perso.seq", "dossier/perso.seq", "a\\b", ".."}) {
        SCOPED_TRACE(cle);
        b.ui.ExpectTitled(vbOK, "Informations", "ne peut pas être lu");
        EXPECT_EQ(b.Rapport({cle, "x", false}), std::make_pair(std::string(), std::string()));
    }
    // The file ends before its second line, which is required; court.seq above ended within the
    // comment, which is allowed.
    b.fs.AddFile("/sauve/une.seq", "; Tessiva - Type 1");
    b.ui.ExpectTitled(vbOK, "Informations", "fin de fichier");
    EXPECT_EQ(b.Rapport({"une.seq", "x", false}).first, "");
    b.ui.VerifyDone();
}

// Bounded random mutations of a personal file: the report never fails, and says only what
// it could not read.
TEST(Infos, BanqueFichierMutations)
{
    // Records messages instead of checking a script, because the number of messages depends on
    // each mutation.
    platform::testing::SilentUi silencieux;
    BancContexte b(silencieux);
    b.partage.sPathSauve = "/sauve";
    FausseBanque* banque = nullptr;
    b.fenetres.Enregistre("Infos", [&b] { return std::make_unique<Infos>(b.ctx); });
    b.fenetres.Enregistre("Banque", [&] {
        auto f = std::make_unique<FausseBanque>(b.env);
        banque = f.get();
        return f;
    });
    b.fenetres.Charger("Banque");
    ASSERT_NE(banque, nullptr);
    banque->articles = {{"perso.seq", "m", false}};
    // A fixed seed, and the raw generator with a modulo rather than a distribution: the same 300
    // files come out on each run and platform, so a failing number can be replayed.
    std::mt19937 alea(16);
    for (int essai = 0; essai < 300; ++essai) {
        std::string texte = FichierPerso;
        const int n = 1 + int(alea() % 6);
        // Stops once the text is empty, as the modulo below would divide by zero.
        for (int k = 0; k < n && !texte.empty(); ++k) {
            const size_t pos = alea() % texte.size();
            switch (alea() % 4) {
            case 0:
                // Any byte value, so zero bytes and broken encodings occur too.
                texte[pos] = char(alea() % 256);
                break;
            case 1:
                texte.erase(pos, 1 + alea() % 8);
                break;
            case 2:
                // Inserts one of the three characters the format is built on: a carriage return, a
                // line feed or a semicolon.
                texte.insert(pos, 1, "\r\n;"[alea() % 3]);
                break;
            default:
                // Cuts the file at pos; a pos of 0 leaves it empty.
                texte.resize(pos);
            }
        }
        b.fs.AddFile("/sauve/perso.seq", texte);
        b.partage.sFenetreCourante = "Banque";
        b.partage.iCourant = 1;
        // Cleared for each trial, so that the messages checked belong to this file.
        silencieux.messages.clear();
        b.fenetres.Montrer("Infos", forms::vbModal);
        // No scripted action closes the window here, so it is unloaded by hand; the next trial
        // then opens a new one.
        EXPECT_TRUE(b.fenetres.Decharger("Infos"));
        for (const auto& m : silencieux.messages)
            EXPECT_EQ(m.Prompt, "L'entrée dépasse la fin de fichier.") << essai;
    }
}

} // namespace
