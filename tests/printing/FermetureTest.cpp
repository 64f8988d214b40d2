// The closing question of the windows with lines, end to end: Oui closes a window only once
// the save really wrote it and no line of it is left unsaved.
#include "BancSauvegarde.h"

namespace banc {
namespace {

enum class Reponse {
    FichierAnnule,      // Oui, the window chosen, then the file dialog cancelled
    RenommageEchoue,    // Oui, the window chosen, then the write fails at its rename
    PointeeSeulement,   // Oui, only the pointed element saved
    FenetreEnregistree, // Oui, the window saved
    Non,
    Annuler,
};

struct CasFermeture {
    const char* nom;
    TagFenetre genre;
    Reponse reponse;
    bool fermee;
};

// Two blocks of a grouped window, or two lines: the first and the last are unsaved.
std::vector<SequenceRec> Lignes(TagFenetre genre)
{
    if (genre == TagFenetre::Editeur || genre == TagFenetre::GrafEnz)
        return {Ligne("lacZ", TypeADN, true), Ligne("pUC19", TypeADN, true)};
    return {Ligne("Traitement", TypeTexte), Ligne("lacZ", -1, true), Ligne("Traitement", TypeTexte),
            Ligne("pUC19", -1, true)};
}

bool Modifiee(const std::vector<SequenceRec>& lignes)
{
    for (const SequenceRec& l : lignes)
        if (l.Modifie != Faux)
            return true;
    return false;
}

class Fermeture : public ::testing::TestWithParam<CasFermeture> {};

TEST_P(Fermeture, OuiNeFermeQueCeQuiEstEnregistre)
{
    const CasFermeture& c = GetParam();
    BancSauvegarde b;
    Partage& p = b.partage;
    const Genre& g = GenreDe(c.genre);
    forms::Form* fenetre = b.Ouvre(c.genre, Lignes(c.genre));
    ASSERT_NE(fenetre, nullptr);
    if (g.Lignes.Bloc) {
        p.*g.Lignes.Bloc = {0, 0, 2, 2};
        b.Document(g.Nom)->AffForm();
    }

    const char* titre = "TESSIVA32 : Fermer la fenêtre";
    const int premiere = c.reponse == Reponse::Non       ? vbNo
                         : c.reponse == Reponse::Annuler ? vbCancel
                                                         : vbYes;
    b.ui.ExpectTitled(premiere, titre, "contient des données non sauvegardées !");
    const std::string fichier = Sauve + "/fenetre";
    switch (c.reponse) {
    case Reponse::FichierAnnule:
        b.ui.ExpectModal("ChoixSauve", Choisit(2, 3));
        b.ui.ExpectSave(std::nullopt);
        break;
    case Reponse::RenommageEchoue:
        b.ui.ExpectModal("ChoixSauve", Choisit(2, 3));
        b.ui.ExpectSave(FileDialogResult{{fichier}});
        b.fs.FailNext(Operation::Rename, "fenetre", FileError(57));
        b.ui.ExpectTitled(vbOK, "Ecriture de fichier", "Erreur d'entrée/sortie");
        break;
    case Reponse::PointeeSeulement:
        b.ui.ExpectModal("ChoixSauve", Choisit(0, 3));
        b.ui.ExpectSave(FileDialogResult{{fichier}});
        break;
    case Reponse::FenetreEnregistree:
        b.ui.ExpectModal("ChoixSauve", Choisit(2, 3));
        b.ui.ExpectSave(FileDialogResult{{fichier}});
        break;
    case Reponse::Non:
    case Reponse::Annuler:
        break;
    }
    // The question comes back while lines are unsaved.
    if (premiere == vbYes && !c.fermee)
        b.ui.ExpectTitled(vbCancel, titre, "contient des données non sauvegardées !");

    EXPECT_EQ(fenetre->UserClose(), c.fermee);
    b.ui.VerifyDone();
    EXPECT_EQ(p.*g.Ouvert, !c.fermee);
    if (!c.fermee) {
        EXPECT_EQ(p.*g.Lignes.NbSeq, int32_t(Lignes(c.genre).size()) - 1);
        EXPECT_TRUE(Modifiee(p.*g.Lignes.Seq));
    }
    if (premiere == vbYes) {
        // The conversion too saves itself, never through an editor opened for it.
        EXPECT_EQ(p.sFenetreCourante, g.Nom);
    }
}

std::vector<CasFermeture> Cas()
{
    struct Genre {
        const char* nom;
        TagFenetre tag;
    };
    std::vector<CasFermeture> cas;
    static const std::vector<std::string> noms = [] {
        std::vector<std::string> v;
        for (const char* g : {"editeur", "conversion", "comparaison", "alignement", "carte"})
            for (const char* r : {"fichier_annule", "renommage_echoue", "pointee_seulement",
                                  "fenetre_enregistree", "non", "annuler"})
                v.push_back(std::string(g) + "_" + r);
        return v;
    }();
    size_t k = 0;
    for (Genre g : {Genre{"editeur", TagFenetre::Editeur}, Genre{"conversion", TagFenetre::Convert},
                    Genre{"comparaison", TagFenetre::Compare},
                    Genre{"alignement", TagFenetre::Aligne}, Genre{"carte", TagFenetre::GrafEnz}})
        for (Reponse r :
             {Reponse::FichierAnnule, Reponse::RenommageEchoue, Reponse::PointeeSeulement,
              Reponse::FenetreEnregistree, Reponse::Non, Reponse::Annuler}) {
            // The map's pointed element is the whole map.
            const bool fermee = r == Reponse::FenetreEnregistree || r == Reponse::Non ||
                                (r == Reponse::PointeeSeulement && g.tag == TagFenetre::GrafEnz);
            cas.push_back({noms[k++].c_str(), g.tag, r, fermee});
        }
    return cas;
}

INSTANTIATE_TEST_SUITE_P(Sauvegarde, Fermeture, ::testing::ValuesIn(Cas()),
                         [](const auto& i) { return std::string(i.param.nom); });

} // namespace
} // namespace banc
