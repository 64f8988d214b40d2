#include "libraries/Banque.h"

#include "core/Tessiva1.h"
#include "files/NomsUniques.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"

DescriptionBibliotheque Banque::Description()
{
    return {
        .Nom = "Banque",
        .Legende = "Banque de séquences",
        .LargeurInterieure = 9705,
        .Racines = {{"oem", "Séquences fournies", "tree.dat", "tree.dat", "tree.bak", true},
                    {"user", "Séquences personnelles", "treepers.dat", "treepers.dat", "", false}},
        .Images = {"user", "oem", "C", "O", "Ladn", "Larn", "Lprot", "Lseq"},
        .Ok = {8520, 120, 1095, 375},
        .Fermer = {8520, 600, 1095, 375},
        .TestAdmin = {7440, 240, 855, 615},
        .Arbre = {120, 1080, 6375, 4935},
        .Selection = {6480, 1080, 3135, 4935},
        .Incident = "Incident avec une des listes de séquences ! (.DAT)",
        .TitreSauvegarde = "Sauvegarde de la banque de séquences",
        .TitreRefus = "Banque de Séquences",
        .AucuneSelection = "Aucune séquence n'est sélectionnée !",
        .TitreAucuneSelection = "Banque de Séquences",
        .NomFenetre = "Banque",
        .ModeAdmin = &Partage::ModeAdminBanque,
        .MenuArbre = {{"menuAjoutSeq", "Ajouter la séquence"},
                      {"menuRenArbre", "Renommer l'utilisateur"},
                      {"menuAjoutUt", "Ajouter un utilisateur"}},
        .MenuSelection = {{"menuRenSel", "Renommer la séquence"},
                          {"menuInfos", "Informations sur la séquence"}},
        .MenuArbreGlobal = {{"menuAddChild", "Ajouter un fils"},
                            {"menuInsert", "Insérer"},
                            {"menuLinkBase", "Lier à la base"},
                            {"menuDelete", "Supprimer"}},
        .TitreAjout = "Ajouter une séquence",
        .ExceptionAjout = "Exception dans Banque.menuAjoutSeq_Click:",
        .DossierNonVide =
            "Impossible de supprimer cet utilisateur : supprimez d'abord ses séquences !",
        .QuestionArticle = "Supprimer la séquence :",
        .TitreAdmin = "Banque de Séquences",
    };
}

Banque::Banque(Contexte& ctx) : Bibliotheque(ctx, Description())
{
    Informe.SetCaption("&Infos");
    Informe.Move(6480, 240, 855, 615);
    Informe.Click = [this] { Informe_Click(); };
    menuSelection.Find("menuInfos")->Click = [this] { Informe_Click(); };
    Arbre.GotFocus = [this] { Informe.SetEnabled(false); };
    Selection.ItemClick = [this](forms::ListItem&) { Informe.SetEnabled(true); };
    Selection.GotFocus = [this] {
        forms::ListItem* choisi = Selection.SelectedItem();
        if (!choisi)
            return;
        forms::Node* n = ArbreGlobal.Find(choisi->Key());
        Informe.SetEnabled(n && n->Children() == 0);
    };
}

std::string Banque::ImageSelonType(int16_t type)
{
    switch (type) {
    case 0:
        return "Lseq";
    case 1:
        return "Ladn";
    case 2:
        return "Larn";
    case 3:
        return "Lprot";
    default:
        throw ErreurListe("Type de séquence incorrect : " + std::to_string(type));
    }
}

int16_t Banque::TypeSelonImage(const std::string& image)
{
    if (image == "Ladn")
        return 1;
    if (image == "Larn")
        return 2;
    if (image == "Lprot")
        return 3;
    return 0;
}

void Banque::PlaceEnregistrement(forms::Node& n, const EnregArbre& e)
{
    n.SetImage(ImageSelonType(e.TypeSequence));
}

void Banque::RemplitEnregistrement(const forms::Node& n, EnregArbre& e) const
{
    e.TypeSequence = TypeSelonImage(n.Image());
}

void Banque::Ouvre(const std::string& cle, const std::string& texte, bool fourni)
{
    const std::string cible = vb::Trim(cle);
    if (fourni)
        OuvreSequenceBase(cible, texte);
    else
        OuvreFichierCible(p_.sPathSauve, cible);
}

void Banque::OuvreSequenceBase(const std::string& cible, const std::string& texte)
{
    NouvelleLigneEditeur();
    auto trouve = ctx_.services.db.Seek(cible);
    std::string erreur;
    if (!trouve)
        erreur = trouve.error().Text;
    else if (!trouve->has_value())
        erreur = "Aucun enregistrement en cours.";
    if (!erreur.empty()) {
        ctx_.services.ui.MsgBox(erreur + "\nImpossible d'ouvrir la séquence :\n" + texte + "\n(" +
                                    cible + ")",
                                platform::vbExclamation, "Accès à la banque de séquences");
        RetireDerniereLigne();
        return;
    }
    AjouteLigneBase(**trouve, texte);
}

void Banque::Informe_Click()
{
    forms::ListItem* choisi = Selection.SelectedItem();
    if (!choisi)
        return;
    p_.sFenetreCourante = "Banque";
    p_.iCourant = choisi->Index();
    ctx_.fenetres.Montrer("Infos", forms::vbModal, this);
}

std::optional<ArticleBanque> Banque::ArticleListe(int32_t position) const
{
    if (position < 1 || position > Selection.Count())
        return std::nullopt;
    const forms::ListItem& item = Selection.Item(position);
    const forms::Node* n = ArbreGlobal.Find(item.Key());
    return ArticleBanque{item.Key(), item.Text(), n && EstFourni(*n)};
}

void Banque::PrepareMenuArbre()
{
    forms::Menu& ajout = *menuArbre.Find("menuAjoutSeq");
    if (!ImportFichier().empty())
        ajout.SetCaption("Ajouter la séquence");
    else if (p_.iCourant == -1)
        ajout.SetCaption("Ajouter les séquences sélectionnées");
    else
        ajout.SetCaption("Ajouter la séquence pointée");
}

void Banque::PrepareMenuSelection()
{
    menuSelection.Find("menuRenSel")->SetVisible(ModeEdition());
}

// --- filing ---

std::string Banque::Ajoute()
{
    return AjouteSequence();
}

std::string Banque::AjouteSequence()
{
    forms::Node* cible = Cible();
    if (!cible)
        return "";
    SetMousePointer(forms::vbHourglass);
    struct Fleche {
        Banque& f;
        ~Fleche() { f.SetMousePointer(forms::vbDefault); }
    } fleche{*this};
    auto libre = [this](const std::string& nom) {
        return CleUnique([this](const std::string& c) { return ArbreGlobal.Find(c) != nullptr; },
                         nom);
    };
    std::string cle;
    if (!ImportFichier().empty()) {
        const std::string copie = NouvelleCopieFichier(ctx_, ImportDossier(), ImportFichier());
        if (copie.empty())
            return "";
        auto texte = ctx_.services.fs.ReadFile(platform::JoinPath(p_.sPathSauve, copie));
        if (!texte) {
            ctx_.services.ui.MsgBox(texte.error().Text, platform::vbExclamation,
                                    "Lecture de fichier");
            return "";
        }
        std::vector<std::string> lignes = vb::SplitLines(*texte);
        const std::string premiere = lignes.empty() ? "" : lignes[0];
        const std::string seconde = lignes.size() > 1 ? lignes[1] : "";
        const auto type = int16_t(vb::Val(vb::Mid(premiere, 17, 3)));
        const std::string image = ImageSelonType(type);
        cle = libre(copie);
        AjouteArticle(*cible, cle, vb::Mid(seconde, 3), image);
    } else {
        auto ajoute = [&](SequenceRec& ligne) {
            const std::string fichier = NouveauFichierSequence(ctx_, p_.sPathSauve, ligne);
            if (fichier.empty())
                return false;
            cle = libre(fichier);
            AjouteArticle(*cible, cle, vb::Left(ligne.Titre, 48), ImageSelonType(ligne.Type));
            return true;
        };
        if (p_.iCourant >= 0) {
            if (p_.iCourant > p_.NbSeqEditeur || !ajoute(p_.SeqEditeur[size_t(p_.iCourant)]))
                return "";
        } else {
            for (int32_t i = 0; i <= p_.NbSeqEditeur; ++i) {
                if (!p_.SeqEditeur[size_t(i)].Selection)
                    continue;
                if (!ajoute(p_.SeqEditeur[size_t(i)])) {
                    // Every file written is in the list, even when a later one failed.
                    SauveBranchesPersonnelles();
                    return "";
                }
            }
        }
    }
    cible->SetExpanded(true);
    SauveBranchesPersonnelles();
    return cle;
}
