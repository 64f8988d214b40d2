// Damaged files: each gives its message under "Lecture de fichier" and keeps what was read
// before the damage.
#include <functional>

#include <gtest/gtest.h>

#include "Banc.h"
#include "files/LectureEcriture.h"

namespace {

// Which reader a case goes through; the switch in the test maps each value to a call and to the
// counter checked afterwards.
enum class Lecteur { Fenetre, Sequence, BlocTraitement, BlocActionEnz, BlocCarte };

struct Cas {
    const char* nom;
    Lecteur lecteur;
    // A function, so the fixtures are read when a test runs and not while the static table is
    // being built.
    std::function<std::string()> texte;
    const char* message;
    int32_t gardees; // last index of the kind's array afterwards
    // -1, no enzyme kept, suits the cases that do not read a map; the test checks it for each
    // case.
    int32_t enzymesGardees = -1;
};

// The fixture with the line `ligne` (from 1) replaced, or cut before it when remplacement is
// null.
std::string Abime(const char* fixture, size_t ligne, const char* remplacement)
{
    std::string texte;
    size_t n = 0;
    for (const std::string& l : vb::SplitLines(Fixture(fixture))) {
        if (++n == ligne) {
            // Null and "" differ: null ends the text here, "" leaves an empty line in place.
            if (!remplacement)
                break;
            texte += std::string(remplacement) + "\r\n";
        } else {
            texte += l + "\r\n";
        }
    }
    return texte;
}

// edition.edi: records at lines 2, 8, 15, 23 and 30 (Dec on their third line, the comment from
// their fourth); carte.crt: the second marker at line 16, the last enzyme at 29; actionenz.enz:
// the second block's marker at line 29, its second pair from line 42; bloc-actionenz.enz: its
// second pair from line 15; bloc-carte.crt: its second marker at line 16.
const Cas Abimes[] = {
    {"fichier vide", Lecteur::Fenetre, [] { return std::string(); }, "Fin de fichier", -1},
    {"enregistrement tronque", Lecteur::Fenetre, [] { return Abime("edition.edi", 18, nullptr); },
     "Fin de fichier", 1},
    {"tronque au milieu d'une ligne", Lecteur::Fenetre,
     [] { return Abime("edition.edi", 26, nullptr) + "ATGAC"; }, "Fin de fichier", 2},
    {"fin de record absente", Lecteur::Fenetre, [] { return Abime("edition.edi", 35, nullptr); },
     "Fin de fichier", 3},
    {"titre vide", Lecteur::Fenetre, [] { return Abime("edition.edi", 15, ""); }, "trop courte", 1},
    {"commentaire point-virgule seul", Lecteur::Fenetre,
     [] { return Abime("edition.edi", 18, ";"); }, "trop courte", 1},
    {"ligne vide en fin de fichier", Lecteur::Fenetre,
     [] { return Fixture("edition.edi") + "\r\n"; }, "trop courte", 4},
    {"decalage hors limites", Lecteur::Fenetre,
     [] { return Abime("edition.edi", 10, "; Dec 9999999999"); }, "dépassement", 0},
    {"decalage en exposant", Lecteur::Fenetre,
     [] { return Abime("edition.edi", 17, "; Dec 1E99"); }, "dépassement", 1},
    {"premiere marque absente", Lecteur::Fenetre,
     [] { return Abime("alignement.alg", 2, "; sans marque"); }, "début de bloc", -1},
    {"seconde marque absente", Lecteur::Fenetre, [] { return Abime("carte.crt", 16, nullptr); },
     "enzymes", 1, -1},
    {"carte tronquee dans les enzymes", Lecteur::Fenetre,
     [] { return Abime("carte.crt", 33, nullptr) + "6,AAG"; }, "Fin de fichier", 1, 1},
    {"paire incomplete", Lecteur::Fenetre, [] { return Abime("actionenz.enz", 49, nullptr); },
     "Fin de fichier", 2},
    {"graphique d'une seule sequence", Lecteur::Fenetre,
     [] { return Abime("ressemblance.dtp", 9, nullptr); }, "deux", -1},
    {"visionneuse sans chemin", Lecteur::Fenetre,
     [] { return std::string("; Tessiva - Fenêtre Web\r\n"); }, "Fin de fichier", -1},
    {"fichier de sequence sans titre", Lecteur::Sequence,
     [] { return Abime("lacz.adn", 2, nullptr); }, "Fin de fichier", -1},
    {"bloc sans marque", Lecteur::BlocTraitement,
     [] { return Abime("bloc-alignement.alg", 2, "; x"); }, "début de bloc", -1},
    {"bloc tronque", Lecteur::BlocTraitement,
     [] { return Abime("bloc-alignement.alg", 20, nullptr); }, "Fin de fichier", 1},
    {"bloc d'action tronque", Lecteur::BlocActionEnz,
     [] { return Abime("bloc-actionenz.enz", 20, nullptr); }, "Fin de fichier", 0},
    {"bloc de carte sans enzymes", Lecteur::BlocCarte,
     [] { return Abime("bloc-carte.crt", 16, nullptr); }, "enzymes", 1, -1},
};

void PrintTo(const Cas& c, std::ostream* os)
{
    *os << c.nom;
}

class FichiersAbimes : public testing::TestWithParam<Cas> {};

TEST_P(FichiersAbimes, DonnentLeMessageEtGardentCeQuiPrecede)
{
    const Cas& c = GetParam();
    Banc banc;
    Partage& p = banc.partage;
    banc.fs.AddFile("/data/f", c.texte());
    banc.ui.ExpectTitled(platform::vbOK, "Lecture de fichier", c.message);
    bool lu = false;
    // Points at the last index of the array the reader fills, the editor's unless the switch says
    // otherwise. It is a pointer because the value is compared after the read.
    int32_t* dernier = &p.NbSeqEditeur;
    switch (c.lecteur) {
    case Lecteur::Fenetre: {
        lu = LireFenetre(banc.ctx, "/data", "f");
        // Mid counts from 1. "; Tessiva - Fenêtre " takes 20 characters, so the kind's name starts
        // at the 21st: "Alig", "Cart" or "Acti". Other kinds, and an empty file, stay on the
        // editor's counter.
        const std::string genre = vb::Mid(c.texte(), 21, 4);
        if (genre == "Alig")
            dernier = &p.NbSeqAligne;
        else if (genre == "Cart")
            dernier = &p.NbSeqCarte;
        else if (genre == "Acti")
            dernier = &p.NbSeqActionEnz;
        break;
    }
    case Lecteur::Sequence:
        lu = LireFichierSequence(banc.ctx, "/data", "f");
        break;
    case Lecteur::BlocTraitement:
        // This reader takes its arrays from the caller; the conversion's are lent here though the
        // text is an alignment block.
        lu =
            LireBlocTraitement(banc.ctx, "/data", "f", p.SeqConvert, p.NbSeqConvert, p.BlocConvert);
        dernier = &p.NbSeqConvert;
        break;
    case Lecteur::BlocActionEnz:
        lu = LireBlocActionEnz(banc.ctx, "/data", "f", p.SeqActionEnz, p.EnzActionEnz,
                               p.NbSeqActionEnz, p.BlocActionEnz);
        dernier = &p.NbSeqActionEnz;
        break;
    case Lecteur::BlocCarte:
        lu = LireBlocCarte(banc.ctx, "/data", "f", p.SeqCarte, p.NbSeqCarte, p.EnzCarte,
                           p.NbEnzCarte);
        dernier = &p.NbSeqCarte;
        break;
    }
    EXPECT_FALSE(lu);
    EXPECT_EQ(*dernier, c.gardees);
    EXPECT_EQ(p.NbEnzCarte, c.enzymesGardees);
    // Nothing may have been opened for a refused file, and the refusal is told in exactly one box.
    EXPECT_TRUE(banc.ouvertures.empty());
    ASSERT_EQ(banc.ui.Messages().size(), 1u);
    EXPECT_EQ(banc.ui.Messages()[0].Icon, platform::vbExclamation);
    // What was kept holds whole records, each pointing at the header of its block.
    Etat etat = EtatDe(p);
    auto blocsEntiers = [](const std::vector<SequenceRec>& lignes,
                           const std::vector<int16_t>& blocs) {
        for (size_t i = 0; i < blocs.size(); ++i) {
            // A negative entry becomes huge once cast to size_t, so this also stops it from being
            // used as an index. Each entry names the header of its block and the header names
            // itself: two blocks of two lines give 0, 0, 2, 2.
            ASSERT_LE(size_t(blocs[i]), i);
            EXPECT_EQ(blocs[size_t(blocs[i])], blocs[i]);
            EXPECT_EQ(lignes[size_t(blocs[i])].Titre, "Traitement");
        }
    };
    blocsEntiers(etat.aligne, etat.blocAligne);
    blocsEntiers(etat.convert, etat.blocConvert);
    blocsEntiers(etat.actionEnz, etat.blocActionEnz);
    // A record with an empty title is refused as too short, so none may be found among the kept
    // lines.
    for (const SequenceRec& l : etat.editeur)
        EXPECT_FALSE(l.Titre.empty());
}

INSTANTIATE_TEST_SUITE_P(Fichiers, FichiersAbimes, testing::ValuesIn(Abimes),
                         [](const testing::TestParamInfo<Cas>& i) {
                             // Test names may hold only letters, digits and underscores, and must
                             // still differ from each other after the replacement: "bloc d'action
                             // tronque" becomes bloc_d_action_tronque.
                             std::string nom;
                             for (const char* c = i.param.nom; *c; ++c)
                                 nom += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return nom;
                         });

} // namespace
