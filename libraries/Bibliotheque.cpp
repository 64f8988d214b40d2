#include "libraries/Bibliotheque.h"

#include <array>

#include "companion/Conversions.h"
#include "core/Genres.h"
#include "files/Instantanes.h"
#include "files/OutilsCommandes.h"
#include "files/Ouverture.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"

namespace {

using platform::vbExclamation;

constexpr double HauteurInterieure = 6135;

// Outer size of a dialog whose client area is given: its border and title bar.
constexpr double BordLargeur = 120, BordHauteur = 465;

void Pose(forms::Control& c, const Place& p)
{
    c.Move(p.Left, p.Top, p.Width, p.Height);
}

} // namespace

Bibliotheque::Bibliotheque(Contexte& ctx, DescriptionBibliotheque description)
    : Form(ctx.env, description.Nom), menuArbre(AddMenu("menuArbre", "menuArbre")),
      menuSelection(AddMenu("menuSelection", "menuSelection")),
      menuArbreGlobal(AddMenu("menuArbreGlobal", "menuArbreGlobal")), ctx_(ctx), p_(ctx.partage),
      d_(std::move(description))
{
    Tag = d_.Nom;
    SetCaption(d_.Legende);
    BorderStyle = forms::vbFixedDialog;
    ShowInTaskbar = false;
    MinButton = MaxButton = false;
    Move(0, 0, d_.LargeurInterieure + BordLargeur, HauteurInterieure + BordHauteur);

    Message.SetCaption(d_.Legende);
    Message.SetFontName("Verdana");
    Message.SetFontSize(12);
    Message.Move(120, 240, 5655, 615);
    Ok.SetCaption("&OK");
    Ok.Default = true;
    Pose(Ok, d_.Ok);
    Fermer.SetCaption("&Annuler");
    Fermer.Cancel = true;
    Pose(Fermer, d_.Fermer);
    TestAdmin.SetCaption("Sauver et Tester");
    TestAdmin.SetVisible(false);
    Pose(TestAdmin, d_.TestAdmin);
    Pose(Arbre, d_.Arbre);
    Pose(Selection, d_.Selection);
    ArbreGlobal.Move(120, 1080, 9495, 4695);
    ArbreGlobal.SetVisible(false);
    Lien.SetCaption("Lien vers :");
    Lien.Move(120, 5760, 9495, 255);
    Lien.SetVisible(false);

    Arbre.Images = &ImageList1;
    ArbreGlobal.Images = &ImageList1;
    Selection.SmallIcons = &ImageList1;
    Selection.SetView(forms::lvwList);
    Arbre.HideSelection = false;
    Arbre.LineStyle = 1;

    Ok.Click = [this] { Ok_Click(); };
    Fermer.Click = [this] { Fermer_Click(); };
    TestAdmin.Click = [this] { ACompleter("L'administration des listes fournies"); };
    Arbre.NodeClick = [this](forms::Node& n) { Arbre_NodeClick(n); };
    Arbre.Expand = [this](forms::Node& n) { Arbre_Expand(n); };
    Arbre.Collapse = [this](forms::Node& n) { Arbre_Collapse(n); };
    Arbre.MouseUp = [this](int b, int s, double x, double y) { Arbre_MouseUp(b, s, x, y); };
    Selection.MouseUp = [this](int b, int s, double x, double y) { Selection_MouseUp(b, s, x, y); };
    Menus();
}

// The pop-up menus: their top-level entries never show in a menu bar. Filing, renaming and the
// administrator's editing come with their own windows.
void Bibliotheque::Menus()
{
    for (auto [menu, items] :
         {std::pair{&menuArbre, &d_.MenuArbre}, std::pair{&menuSelection, &d_.MenuSelection},
          std::pair{&menuArbreGlobal, &d_.MenuArbreGlobal}}) {
        menu->SetVisible(false);
        const char* aVenir = menu == &menuArbreGlobal ? "L'administration des listes fournies"
                                                      : "Le classement dans la bibliothèque";
        for (auto [nom, legende] : *items) {
            forms::Menu& item = menu->Add(nom, legende);
            if (std::string(nom) != "menuInfos")
                item.Click = [this, aVenir] { ACompleter(aVenir); };
        }
    }
}

void Bibliotheque::ACompleter(const std::string& quoi)
{
    ctx_.fenetres.PasEncoreDisponible(quoi);
}

const RacineBibliotheque* Bibliotheque::Racine(const std::string& cle) const
{
    for (const RacineBibliotheque& r : d_.Racines)
        if (cle == r.Cle)
            return &r;
    return nullptr;
}

bool Bibliotheque::EstRacineFournie(const forms::Node& n) const
{
    return n.Parent() == nullptr && n.Key() != "user";
}

// The supplied roots are added before the personal one, so the position rule and the branch
// agree on a tree just read; the branch stays right after an administrator's additions.
bool Bibliotheque::EstFourni(const forms::Node& n) const
{
    return n.Root()->Key() != "user";
}

// A personal folder saved empty is still a folder, not an item that opens nothing.
static bool DossierPersonnelVide(const forms::Node& n)
{
    return n.Children() == 0 && n.Parent() && n.Root()->Key() == "user" &&
           vb::Left(n.Key(), 1) == "@";
}

bool Bibliotheque::EstDossier(const forms::Node& n) const
{
    return n.Parent() && (n.Children() > 0 || DossierPersonnelVide(n));
}

bool Bibliotheque::EstArticle(const forms::Node& n) const
{
    return n.Parent() && n.Children() == 0 && !DossierPersonnelVide(n);
}

// --- loading ---

void Bibliotheque::Form_Load()
{
    platform::ScreenInfo ecran = ctx_.services.ui.Screen();
    Move(double(vb::IntDiv(ecran.Width, 2) - vb::IntDiv(Width(), 2)),
         double(vb::IntDiv(ecran.Height, 2) - vb::IntDiv(Height(), 2)), Width(), Height());
    for (const char* cle : d_.Images) {
        auto image = ctx_.services.pictures.Load(platform::JoinPath(
            platform::JoinPath(p_.sPathAppli, "images"), std::string("Liste_") + cle + ".png"));
        ImageList1.Add(cle, image ? *image : platform::Picture{});
    }
    PrepareChargement();
    try {
        LitRacines();
        ConstruitArbre();
    } catch (const std::exception& e) {
        ctx_.services.ui.MsgBox(std::string(e.what()) + "\n" + d_.Incident, vbExclamation,
                                "Initialisation");
        return;
    }
    if (forms::Node* ouvert = Arbre.Find(d_.Racines.front().Cle))
        ouvert->SetExpanded(true);
    modeEdition_ = true;
    SetModeEdition(0);
    importDossier_.clear();
    importFichier_.clear();
    PrepareAdministration();
}

void Bibliotheque::LitRacines()
{
    auto& fs = ctx_.services.fs;
    for (const RacineBibliotheque& r : d_.Racines)
        incompletes_.insert(r.Cle);
    for (const RacineBibliotheque& r : d_.Racines) {
        forms::Node& racine = ArbreGlobal.Add(nullptr, forms::tvwLast, r.Cle, r.Libelle);
        const std::string& dossier = r.DansDossierProgramme ? p_.sPathAppli : p_.sPathData;
        auto nom = fs.FindName(dossier, r.Liste);
        auto octets = fs.ReadFile(platform::JoinPath(dossier, nom.value_or(r.Liste)));
        if (!octets) {
            // A list that is not there has nothing unread: saving creates it.
            if (!nom)
                incompletes_.erase(r.Cle);
            throw ErreurListe(octets.error().Text);
        }
        LitListe(racine, *octets);
    }
}

void Bibliotheque::ChargeBranche(forms::Node& racine, std::string_view octets)
{
    ListeArbreLue lue = LitListeArbre(octets);
    const int r = racine.Index();
    std::array<forms::Node*, NiveauMax + 1> dernierAuNiveau{};
    forms::Node* precedent = nullptr;
    int16_t niveauPrecedent = 0;
    for (size_t i = 0; i < lue.Enregistrements.size(); ++i) {
        const EnregArbre& e = lue.Enregistrements[i];
        const int k = int(i) + 1;
        if (e.Niveau < 0 || e.Niveau > NiveauMax)
            throw ErreurListe("Niveau " + std::to_string(e.Niveau) + " hors des limites (0 à 16)");
        const std::string cle = e.Cle.empty() ? std::to_string(r + k) + "#" : e.Cle;
        forms::Node* n = nullptr;
        try {
            if (k == 1)
                n = &ArbreGlobal.Add(&racine, forms::tvwChild, cle, e.Libelle);
            else if (e.Niveau > niveauPrecedent)
                n = &ArbreGlobal.Add(precedent, forms::tvwChild, cle, e.Libelle);
            else if (forms::Node* frere = dernierAuNiveau[size_t(e.Niveau)])
                n = &ArbreGlobal.Add(frere, forms::tvwNext, cle, e.Libelle);
            else
                throw ErreurListe("Aucun élément n'a été placé au niveau " +
                                  std::to_string(e.Niveau));
        } catch (const std::invalid_argument& doublon) {
            throw ErreurListe(doublon.what());
        }
        PlaceEnregistrement(*n, e);
        dernierAuNiveau[size_t(e.Niveau)] = n;
        precedent = n;
        niveauPrecedent = e.Niveau;
    }
    if (lue.Erreur)
        throw ErreurListe(*lue.Erreur);
    incompletes_.erase(racine.Key());
}

void Bibliotheque::ConstruitArbre()
{
    for (int i = 1; i <= ArbreGlobal.Count(); ++i) {
        forms::Node& n = ArbreGlobal.Item(i);
        if (!n.Parent()) {
            const std::string image = n.Key() == "user" ? "user" : "oem";
            n.SetImage(image);
            Arbre.Add(nullptr, forms::tvwLast, n.Key(), n.Text(), image);
        } else if (EstDossier(n)) {
            n.SetImage("C");
            Arbre.Add(n.Parent()->Key(), forms::tvwChild, n.Key(), n.Text(), "C", "O");
        } else {
            ImageAutre(n);
        }
    }
}

void Bibliotheque::PrepareAdministration()
{
    const int16_t mode = p_.*d_.ModeAdmin;
    if (mode == 0)
        return;
    TestAdmin.SetVisible(true);
    for (forms::Node* racine : ArbreGlobal.Roots())
        if (EstRacineFournie(*racine))
            racine->SetExpanded(true);
    if (mode == -1) {
        Arbre.SetVisible(false);
        Selection.SetVisible(false);
        ArbreGlobal.SetVisible(true);
    } else if (mode == 1) {
        TestAdmin.SetCaption("Mode Admin");
    }
}

// --- saving ---

std::vector<EnregArbre> Bibliotheque::Enregistrements(const forms::Node& racine) const
{
    std::vector<EnregArbre> tous;
    // Pre-order, each node at its true depth below the root.
    auto visite = [&](auto& soi, const forms::Node& n, int16_t niveau) -> void {
        EnregArbre e;
        e.Libelle = n.Text();
        e.Cle = n.Key();
        e.Niveau = niveau;
        RemplitEnregistrement(n, e);
        tous.push_back(std::move(e));
        for (const forms::Node* enfant : n.ChildNodes())
            soi(soi, *enfant, int16_t(niveau + 1));
    };
    for (const forms::Node* enfant : racine.ChildNodes())
        visite(visite, *enfant, 0);
    return tous;
}

bool Bibliotheque::SauveBranche(const std::string& cleRacine)
{
    auto& ui = ctx_.services.ui;
    auto& fs = ctx_.services.fs;
    const RacineBibliotheque* r = Racine(cleRacine);
    forms::Node* racine = ArbreGlobal.Find(cleRacine);
    if (!r)
        return false;
    const std::string& dossier = p_.sPathData;
    const std::string liste = fs.FindName(dossier, r->Liste).value_or(r->Ecrite);
    if (incompletes_.count(cleRacine)) {
        ui.MsgBox("La liste " + liste + " n'a pas été lue en entier : elle n'est pas réécrite.",
                  vbExclamation, d_.TitreSauvegarde);
        return false;
    }
    if (!racine)
        return false;
    const int pointeur = MousePointer();
    SetMousePointer(forms::vbHourglass);
    struct Retour {
        Bibliotheque& f;
        int pointeur;
        ~Retour() { f.SetMousePointer(pointeur); }
    } retour{*this, pointeur};

    auto octets = EcritListeArbre(Enregistrements(*racine));
    if (!octets) {
        ui.MsgBox(octets.error().Text, vbExclamation, d_.TitreSauvegarde);
        return false;
    }
    const std::string chemin = platform::JoinPath(dossier, liste);
    // The previous list becomes the one backup once the new one is wholly in place.
    std::optional<std::string> avant;
    if (*r->Sauvegarde && fs.FileExists(chemin)) {
        auto lu = fs.ReadFile(chemin);
        if (!lu) {
            ui.MsgBox(lu.error().Text, vbExclamation, d_.TitreSauvegarde);
            return false;
        }
        avant = *lu;
    }
    if (platform::Status s = fs.WriteFile(chemin, *octets); !s) {
        ui.MsgBox(s.error().Text, vbExclamation, d_.TitreSauvegarde);
        return false;
    }
    if (avant) {
        const std::string bak = fs.FindName(dossier, r->Sauvegarde).value_or(r->Sauvegarde);
        if (platform::Status s = fs.WriteFile(platform::JoinPath(dossier, bak), *avant); !s)
            ui.MsgBox(s.error().Text, vbExclamation, d_.TitreSauvegarde);
    }
    return true;
}

// --- modes and the item list ---

void Bibliotheque::SetModeEdition(int16_t mode)
{
    const bool classement = mode != 0;
    if (classement == modeEdition_)
        return;
    if (classement) {
        for (forms::Node* racine : Arbre.Roots())
            if (EstRacineFournie(*racine))
                racine->SetExpanded(false);
        if (forms::Node* user = Arbre.Find("user")) {
            user->SetExpanded(true);
            Arbre.SetSelectedItem(user);
        }
        RemplitSelection();
        Ok.SetVisible(false);
        Fermer.SetCaption("&Fermer");
        TestAdmin.SetEnabled(false);
        Arbre.LabelEdit = forms::tvwAutomatic;
        Selection.LabelEdit = forms::lvwAutomatic;
        Selection.SetMultiSelect(false);
    } else {
        Ok.SetVisible(true);
        Fermer.SetCaption("&Annuler");
        TestAdmin.SetEnabled(true);
        Arbre.LabelEdit = forms::tvwManual;
        Selection.LabelEdit = forms::lvwManual;
        Selection.SetMultiSelect(true);
    }
    Arbre.NodesChanged();
    Selection.ItemsChanged();
    modeEdition_ = classement;
}

void Bibliotheque::ImporterFichier(const std::string& dossier, const std::string& fichier)
{
    importDossier_ = dossier;
    importFichier_ = fichier;
}

void Bibliotheque::RemplitSelection()
{
    Selection.Clear();
    forms::Node* choisi = Arbre.SelectedItem();
    if (choisi && choisi->Key() != "user" && choisi->Key() != "oem")
        if (forms::Node* n = ArbreGlobal.Find(choisi->Key()))
            for (forms::Node* enfant : n->ChildNodes())
                if (EstArticle(*enfant))
                    Selection.Add(0, enfant->Key(), enfant->Text(), "", enfant->Image());
    if (Visible())
        Selection.SetFocus();
}

// --- the folder tree ---

void Bibliotheque::Arbre_NodeClick(forms::Node& node)
{
    if (EstRacineFournie(node) && modeEdition_) {
        ctx_.services.ui.MsgBox("Vous ne pouvez pas sauver dans ce répertoire !", vbExclamation,
                                d_.TitreRefus);
        return;
    }
    if (!node.Expanded())
        node.SetExpanded(true);
    RemplitSelection();
}

void Bibliotheque::Arbre_Expand(forms::Node& node)
{
    if (!EstRacineFournie(node) || !modeEdition_)
        return;
    node.SetExpanded(false);
    ctx_.services.ui.MsgBox("Vous ne pouvez pas sauver dans ce répertoire !", vbExclamation,
                            d_.TitreRefus);
}

void Bibliotheque::Arbre_Collapse(forms::Node&)
{
    RemplitSelection();
}

void Bibliotheque::Arbre_MouseUp(int button, int, double x, double y)
{
    if (button != forms::vbRightButton || !modeEdition_ || !Arbre.HitTest(x, y))
        return;
    forms::Node* choisi = Arbre.SelectedItem();
    forms::Node* n = choisi ? ArbreGlobal.Find(choisi->Key()) : nullptr;
    if (!n || EstFourni(*n))
        return;
    forms::Menu& ajout = *menuArbre.Items().front();
    forms::Menu* renommer = menuArbre.Find("menuRenArbre");
    forms::Menu* dossier = menuArbre.Find("menuAjoutUt");
    const bool user = n->Key() == "user";
    ajout.SetEnabled(!user);
    renommer->SetEnabled(!user);
    dossier->SetEnabled(user || DossiersDansDossiers());
    PrepareMenuArbre();
    PopupMenu(menuArbre);
}

// --- the item list ---

void Bibliotheque::Selection_MouseUp(int button, int, double x, double y)
{
    if (button != forms::vbRightButton || !Selection.HitTest(x, y))
        return;
    if (!modeEdition_ && !MenuSelectionEnConsultation())
        return;
    PrepareMenuSelection();
    PopupMenu(menuSelection);
}

// --- buttons and window events ---

void Bibliotheque::Fermer_Click()
{
    importDossier_.clear();
    importFichier_.clear();
    Hide();
}

void Bibliotheque::Form_Activate()
{
    if (p_.EditeurOuvert)
        if (auto* editeur = dynamic_cast<EditeurSousBibliotheque*>(ctx_.fenetres.Charge("Editeur")))
            editeur->CachePalettesEtCurseur();
    if (p_.*d_.ModeAdmin == -1) {
        Ok.SetVisible(false);
        Fermer.SetCaption("&Fermer");
    }
}

void Bibliotheque::Form_QueryUnload(int& cancel, int)
{
    if (p_.*d_.ModeAdmin != -1)
        return;
    const std::string question =
        std::string("Attention, ") + d_.NomFenetre + " n'a pas été sauvée ; quitter quand même ?";
    if (ctx_.services.ui.MsgBox(question, vbExclamation | platform::vbOKCancel, "Fermer") !=
        platform::vbOK)
        cancel = 1;
}

// --- opening ---

void Bibliotheque::Ok_Click()
{
    PrendInstantanes(p_);
    struct Entree {
        std::string cle, texte;
    };
    std::vector<Entree> choisies;
    bool eligible = false;
    for (int i = 1; i <= Selection.Count(); ++i) {
        forms::ListItem& item = Selection.Item(i);
        if (!item.Selected())
            continue;
        choisies.push_back({item.Key(), item.Text()});
        if (forms::Node* n = ArbreGlobal.Find(item.Key()); n && Eligible(*n))
            eligible = true;
    }
    if (!eligible) {
        ctx_.services.ui.MsgBox(d_.AucuneSelection, vbExclamation, d_.TitreAucuneSelection);
        return;
    }
    Hide();
    {
        Sablier sablier(ctx_);
        for (const Entree& e : choisies) {
            forms::Node* n = ArbreGlobal.Find(e.cle);
            Ouvre(e.cle, e.texte, n && EstFourni(*n));
        }
        AffNouveauxBlocs(ctx_);
    }
}

void Bibliotheque::OuvreFichierCible(const std::string& dossier, const std::string& cible)
{
    if (!NomSimple(cible)) {
        ctx_.services.ui.MsgBox("Le fichier " + platform::JoinPath(dossier, cible) +
                                    " est introuvable !",
                                platform::vbInformation, "Ouvrir");
        return;
    }
    std::string fichier = cible;
    OuvrirFichier(ctx_, dossier, fichier);
}

void Bibliotheque::LegendeDernierOuvert(const std::string& legende)
{
    const Genre* genre = GenreDuDernierOuvert(p_.TypeDernierOuvert);
    if (!genre)
        return;
    if (forms::Form* visionneuse = TableSlots(p_, *genre).Fenetre(p_.iDernierOuvert))
        visionneuse->SetCaption(legende);
}

void Bibliotheque::NouvelleLigneEditeur()
{
    ++p_.NbSeqEditeur;
    AgranditTableau(p_.SeqEditeur, p_.NbSeqEditeur);
}

void Bibliotheque::AjouteLigneBase(const platform::SequenceRecord& r, const std::string& titre)
{
    SequenceRec& ligne = p_.SeqEditeur[size_t(p_.NbSeqEditeur)];
    ligne = SequenceRec{};
    ligne.Titre = titre;
    ligne.Type = int16_t(r.Type);
    ligne.Commentaire = r.Informations.value_or("");
    if (r.Type == TypeProt) {
        std::string trois(r.Sequence.size() * 3, '.');
        companion::OneToThree(r.Sequence, trois, p_.CodeTroisLettres);
        ligne.Sequence = trois;
    } else {
        ligne.Sequence = r.Sequence;
    }
}

void Bibliotheque::RetireDerniereLigne()
{
    --p_.NbSeqEditeur;
    if (p_.NbSeqEditeur >= 0)
        p_.SeqEditeur.resize(size_t(p_.NbSeqEditeur) + 1);
}
