#include "libraries/Bibliotheque.h"

#include <array>

#include "companion/Conversions.h"
#include "core/Genres.h"
#include "core/Tessiva1.h"
#include "files/Instantanes.h"
#include "files/OutilsCommandes.h"
#include "files/Ouverture.h"
#include "files/Theme.h"
#include "libraries/Adminis.h"
#include "platform/Clock.h"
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
    // An item dragged carries the list's icon; nothing in the program takes the drop.
    Selection.OLEDragMode = 1;
    Arbre.HideSelection = false;
    Arbre.LineStyle = 1;

    Ok.Click = [this] { Ok_Click(); };
    Fermer.Click = [this] { Fermer_Click(); };
    TestAdmin.Click = [this] { TestAdmin_Click(); };
    ArbreGlobal.LabelEdit = forms::tvwManual;
    ArbreGlobal.HideSelection = false;
    ArbreGlobal.NodeClick = [this](forms::Node& n) { ArbreGlobal_NodeClick(n); };
    ArbreGlobal.Expand = [this](forms::Node& n) { ArbreGlobal_Expand(n); };
    ArbreGlobal.MouseUp = [this](int b, int s, double x, double y) {
        ArbreGlobal_MouseUp(b, s, x, y);
    };
    ArbreGlobal.BeforeLabelEdit = [this](int& c) { ArbreGlobal_BeforeLabelEdit(c); };
    ArbreGlobal.AfterLabelEdit = [this](int& c, std::string& t) {
        ArbreGlobal_AfterLabelEdit(c, t);
    };
    Arbre.NodeClick = [this](forms::Node& n) { Arbre_NodeClick(n); };
    Arbre.Expand = [this](forms::Node& n) { Arbre_Expand(n); };
    Arbre.Collapse = [this](forms::Node& n) { Arbre_Collapse(n); };
    Arbre.MouseUp = [this](int b, int s, double x, double y) { Arbre_MouseUp(b, s, x, y); };
    Selection.MouseUp = [this](int b, int s, double x, double y) { Selection_MouseUp(b, s, x, y); };
    Menus();
}

// The pop-up menus: their top-level entries never show in a menu bar. The administrator's
// editing comes with its own window.
void Bibliotheque::Menus()
{
    for (auto [menu, items] :
         {std::pair{&menuArbre, &d_.MenuArbre}, std::pair{&menuSelection, &d_.MenuSelection},
          std::pair{&menuArbreGlobal, &d_.MenuArbreGlobal}}) {
        menu->SetVisible(false);
        for (auto [nom, legende] : *items)
            menu->Add(nom, legende);
    }
    const std::pair<const char*, void (Bibliotheque::*)()> admin[] = {
        {"menuAddChild", &Bibliotheque::menuAddChild_Click},
        {"menuInsert", &Bibliotheque::menuInsert_Click},
        {"menuLinkBase", &Bibliotheque::menuLinkBase_Click},
        {"menuLinkFile", &Bibliotheque::menuLinkFile_Click},
        {"menuDelete", &Bibliotheque::menuDelete_Click}};
    for (auto [nom, action] : admin)
        if (forms::Menu* item = menuArbreGlobal.Find(nom))
            item->Click = [this, action] { (this->*action)(); };
    menuArbre.Items().front()->Click = [this] { Ajout_Click(); };
    menuArbre.Find("menuAjoutUt")->Click = [this] { menuAjoutUt_Click(); };
    menuArbre.Find("menuRenArbre")->Click = [this] { menuRenArbre_Click(); };
    menuSelection.Find("menuRenSel")->Click = [this] { menuRenSel_Click(); };
    Arbre.BeforeLabelEdit = [this](int& c) { Arbre_BeforeLabelEdit(c); };
    Arbre.AfterLabelEdit = [this](int& c, std::string& t) { Arbre_AfterLabelEdit(c, t); };
    Selection.BeforeLabelEdit = [this](int& c) { Selection_BeforeLabelEdit(c); };
    Selection.AfterLabelEdit = [this](int& c, std::string& t) { Selection_AfterLabelEdit(c, t); };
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
        ArbreGlobal.LabelEdit = forms::tvwAutomatic;
        Lien.SetVisible(true);
        if (LieALaBase())
            ctx_.fenetres.Charger("Adminis");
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

// Adminis lives with the window: its list is read again, and its last choice forgotten, when
// the window is next loaded.
void Bibliotheque::Form_Unload(int&)
{
    if (LieALaBase())
        ctx_.fenetres.Decharger("Adminis");
}

bool Bibliotheque::LieALaBase() const
{
    for (const auto& [nom, legende] : d_.MenuArbreGlobal)
        if (std::string_view(nom) == "menuLinkBase")
            return true;
    return false;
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

// --- filing ---

namespace {

// A letter without its accent, in lower case (CP1252).
unsigned char LettreDeTri(unsigned char c)
{
    c = vb::LCaseChar(c);
    static const char* const accents = "aaaaaaaceeeeiiiidnooooo/ouuuuyty";
    if (c >= 0xE0) {
        const char base = accents[c - 0xE0];
        return base == '/' ? c : static_cast<unsigned char>(base);
    }
    if (c == 0x9C || c == 0x8C)
        return 'o';
    return c;
}

// Texts in the order a French reader expects: case and accents first ignored.
bool AvantEnFrancais(const std::string& a, const std::string& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = LettreDeTri(static_cast<unsigned char>(a[i]));
        const unsigned char y = LettreDeTri(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

} // namespace

int Bibliotheque::Profondeur(const forms::Node& n)
{
    int p = 0;
    for (const forms::Node* m = n.Parent(); m; m = m->Parent())
        ++p;
    return p;
}

std::string Bibliotheque::CleHorodatee(const std::string& prefixe) const
{
    const std::string cle = prefixe + platform::FormatDateTime(ctx_.services.clock.Now());
    return CleUnique([this](const std::string& c) { return ArbreGlobal.Find(c) || Arbre.Find(c); },
                     cle);
}

forms::Node* Bibliotheque::Cible() const
{
    forms::Node* choisi = Arbre.SelectedItem();
    return choisi ? ArbreGlobal.Find(choisi->Key()) : nullptr;
}

forms::Node& Bibliotheque::AjouteArticle(forms::Node& cible, const std::string& cle,
                                         const std::string& texte, const std::string& image)
{
    // The children stay in the order of their texts: the new one goes before the first that
    // follows it.
    for (forms::Node* frere : cible.ChildNodes())
        if (AvantEnFrancais(texte, frere->Text()))
            return ArbreGlobal.Add(frere, forms::tvwPrevious, cle, texte, image);
    return ArbreGlobal.Add(&cible, forms::tvwChild, cle, texte, image);
}

void Bibliotheque::SauveBranchesPersonnelles()
{
    for (const std::string& cle : BranchesPersonnelles())
        SauveBranche(cle);
}

void Bibliotheque::Ajout_Click()
{
    auto& ui = ctx_.services.ui;
    forms::Node* user = Arbre.Find("user");
    forms::Node* choisi = Arbre.SelectedItem();
    if (!user || user->Children() == 0) {
        ui.MsgBox("Créez d'abord un utilisateur !", vbExclamation, d_.TitreAjout);
        return;
    }
    if (!choisi || choisi == user) {
        ui.MsgBox("Sélectionnez d'abord un utilisateur !", vbExclamation, d_.TitreAjout);
        return;
    }
    forms::Node* cible = Cible();
    if (!cible || !choisi->Parent() || EstFourni(*cible)) {
        ui.MsgBox("Vous ne pouvez pas sauver dans ce répertoire !", vbExclamation, d_.TitreRefus);
        return;
    }
    if (RefuseCibleAvecDossiers() && choisi->Children() > 0) {
        ui.MsgBox("Création de thème impossible à ce niveau!", vbExclamation, d_.TitreAjout);
        return;
    }
    std::string cle;
    try {
        cle = Ajoute();
    } catch (const std::exception& e) {
        SetMousePointer(forms::vbDefault);
        if (!*d_.ExceptionAjout)
            throw;
        ui.MsgBox(std::string(d_.ExceptionAjout) + e.what() + " 5", platform::vbCritical,
                  "Tessiva");
        return;
    }
    RemplitSelection();
    if (cle.empty())
        return;
    p_.DialogueOK = 1;
    for (int i = 1; i <= Selection.Count(); ++i) {
        forms::ListItem& item = Selection.Item(i);
        item.SetSelected(item.Key() == cle);
        if (item.Key() == cle)
            item.EnsureVisible();
    }
    Selection.ItemsChanged();
}

forms::Node* Bibliotheque::ParentDossier(forms::Node&)
{
    return ArbreGlobal.Find("user");
}

void Bibliotheque::menuAjoutUt_Click()
{
    const std::string avant = p_.sFenetreCourante;
    p_.sFenetreCourante = d_.Nom;
    ctx_.fenetres.Montrer("User", forms::vbModal, this);
    ctx_.fenetres.Decharger("User");
    if (std::string(d_.Nom) == "Documents")
        p_.sFenetreCourante = avant;
    if (Visible())
        Arbre.SetFocus();
}

bool Bibliotheque::AjouteDossier(const std::string& nom)
{
    forms::Node* choisi = Arbre.SelectedItem();
    forms::Node* twin = choisi ? ArbreGlobal.Find(choisi->Key()) : nullptr;
    forms::Node* parent = twin ? ParentDossier(*twin) : ArbreGlobal.Find("user");
    if (!parent)
        return false;
    // A record's level is its depth below its root, at most NiveauMax.
    if (Profondeur(*parent) > NiveauMax) {
        ctx_.services.ui.MsgBox("Impossible de créer un dossier plus profond !", vbExclamation,
                                "Ajout d'utilisateur");
        return false;
    }
    const std::string cle = CleHorodatee("@");
    forms::Node& n = ArbreGlobal.Add(parent, forms::tvwChild, cle, nom, "C");
    forms::Node& double_ = Arbre.Add(parent->Key(), forms::tvwChild, cle, nom, "C", "O");
    MarqueDossier(n);
    MarqueDossier(double_);
    double_.EnsureVisible();
    Arbre.SetSelectedItem(&double_);
    Arbre.NodesChanged();
    RemplitSelection();
    return true;
}

// --- renaming and deleting ---

void Bibliotheque::Arbre_BeforeLabelEdit(int& cancel)
{
    forms::Node* choisi = Arbre.SelectedItem();
    forms::Node* twin = Cible();
    if (!modeEdition_ || !choisi || !choisi->Parent() || !twin || EstFourni(*twin))
        cancel = 1;
}

void Bibliotheque::Selection_BeforeLabelEdit(int& cancel)
{
    forms::ListItem* item = Selection.SelectedItem();
    forms::Node* n = item ? ArbreGlobal.Find(item->Key()) : nullptr;
    if (!modeEdition_ || !n || EstFourni(*n))
        cancel = 1;
}

void Bibliotheque::Arbre_AfterLabelEdit(int& cancel, std::string& texte)
{
    auto& ui = ctx_.services.ui;
    forms::Node* choisi = Arbre.SelectedItem();
    forms::Node* twin = Cible();
    if (!choisi || !choisi->Parent() || !twin || EstFourni(*twin)) {
        cancel = 1;
    } else if (!texte.empty()) {
        twin->SetText(texte);
    } else if (twin->Children() > 0) {
        ui.MsgBox(d_.DossierNonVide, vbExclamation, "Supprimer");
        cancel = 1;
    } else if (ui.MsgBox("Supprimer l'utilisateur :\n" + twin->Text() + " ?",
                         platform::vbQuestion | platform::vbOKCancel,
                         "Supprimer") == platform::vbOK) {
        const std::string cle = twin->Key();
        ArbreGlobal.Remove(*twin);
        Arbre.Remove(cle);
        cancel = 1; // the node is gone: nothing is left to take the label
    } else {
        cancel = 1;
    }
    SauveBranchesPersonnelles();
}

void Bibliotheque::SupprimeFichiers(const std::string& cible)
{
    if (NomSimple(cible))
        ctx_.services.fs.Remove(platform::JoinPath(p_.sPathSauve, cible));
}

void Bibliotheque::Selection_AfterLabelEdit(int& cancel, std::string& texte)
{
    auto& ui = ctx_.services.ui;
    forms::ListItem* item = Selection.SelectedItem();
    forms::Node* n = item ? ArbreGlobal.Find(item->Key()) : nullptr;
    if (!n || EstFourni(*n)) {
        cancel = 1;
    } else if (!texte.empty()) {
        n->SetText(texte);
        forms::Node* parent = n->Parent();
        if (parent && parent->Key() != "user") {
            // Its place among the texts: an item has no children, so it moves as it is.
            const std::string cle = n->Key(), image = n->Image(), tag = n->Tag;
            ArbreGlobal.Remove(*n);
            AjouteArticle(*parent, cle, texte, image).Tag = tag;
            const std::string cible = vb::Trim(cle);
            if (NomSimple(cible))
                ModifierTitreFichier(ctx_, p_.sPathSauve, cible, texte);
        }
    } else if (ui.MsgBox(std::string(d_.QuestionArticle) + "\n" + n->Text() + " ?",
                         platform::vbQuestion | platform::vbOKCancel,
                         "Supprimer") == platform::vbOK) {
        SupprimeFichiers(vb::Trim(n->Key()));
        forms::Node* parent = n->Parent();
        ArbreGlobal.Remove(*n);
        // A folder emptied of its last item goes with it; a root never does.
        if (parent && parent->Parent() && parent->Children() == 0) {
            const std::string cle = parent->Key();
            if (Arbre.Find(cle))
                Arbre.Remove(cle);
            ArbreGlobal.Remove(*parent);
        }
        cancel = 1;
    } else {
        cancel = 1;
    }
    ctx_.env.DoEvents();
    SauveBranchesPersonnelles();
    RemplitSelection();
}

// --- the administrator's editing ---

namespace {

bool Contient(const std::string& s, const char* quoi)
{
    return s.find(quoi) != std::string::npos;
}

} // namespace

bool Bibliotheque::PeutAjouterFils(const forms::Node& n) const
{
    return Contient(n.Key(), "#");
}

bool Bibliotheque::PeutLier(const forms::Node& n) const
{
    return n.Children() == 0 && n.Parent() && !EstRacineFournie(*n.Parent());
}

void Bibliotheque::MontreLien(const forms::Node* n)
{
    Lien.SetCaption(n ? "Lien vers : " + n->Key() : "");
}

void Bibliotheque::ArbreGlobal_MouseUp(int button, int, double x, double y)
{
    if (button != forms::vbRightButton || !ArbreGlobal.HitTest(x, y))
        return;
    if (modeEdition_ && !MenuAdminEnClassement())
        return;
    forms::Node* n = ArbreGlobal.SelectedItem();
    if (!n || n->Key() == "user" || !EstFourni(*n))
        return;
    const bool racine = EstRacineFournie(*n);
    auto active = [this](const char* nom, bool oui) {
        if (forms::Menu* item = menuArbreGlobal.Find(nom))
            item->SetEnabled(oui);
    };
    active("menuAddChild", racine || PeutAjouterFils(*n));
    active("menuInsert", !racine);
    active("menuDelete", !racine);
    const bool lier = !racine && PeutLier(*n);
    active("menuLinkBase", lier);
    active("menuLinkFile", lier);
    PopupMenu(menuArbreGlobal);
}

void Bibliotheque::ArbreGlobal_NodeClick(forms::Node& node)
{
    MontreLien(nullptr);
    if (node.Key() == "user") {
        node.SetExpanded(false);
        ctx_.services.ui.MsgBox("Vous ne pouvez pas modifier ce répertoire en mode Admin !",
                                vbExclamation, d_.TitreAdmin);
        return;
    }
    if (!Contient(node.Key(), "#"))
        MontreLien(&node);
}

void Bibliotheque::ArbreGlobal_Expand(forms::Node& node)
{
    if (node.Key() != "user")
        return;
    node.SetExpanded(false);
    ctx_.services.ui.MsgBox("Vous ne pouvez pas modifier ce répertoire en mode Admin !",
                            vbExclamation, d_.TitreAdmin);
}

// The administrator names supplied nodes; roots and the personal branch keep theirs.
void Bibliotheque::ArbreGlobal_BeforeLabelEdit(int& cancel)
{
    forms::Node* n = ArbreGlobal.SelectedItem();
    if (p_.*d_.ModeAdmin != -1 || !n || !n->Parent() || !EstFourni(*n))
        cancel = 1;
}

void Bibliotheque::ArbreGlobal_AfterLabelEdit(int& cancel, std::string& texte)
{
    forms::Node* n = ArbreGlobal.SelectedItem();
    if (texte.empty() || !n || !n->Parent() || !EstFourni(*n))
        cancel = 1;
}

bool Bibliotheque::NouveauNoeudAdmin(forms::Node& relatif, int relation)
{
    const int profondeur = Profondeur(relatif) + (relation == forms::tvwChild ? 1 : 0);
    if (profondeur - 1 > NiveauMax) {
        ctx_.services.ui.MsgBox("Impossible de créer un dossier plus profond !", vbExclamation,
                                d_.TitreAdmin);
        return false;
    }
    forms::Node& n = ArbreGlobal.Add(&relatif, relation, CleHorodatee("#"), "Nouveau", "C");
    n.EnsureVisible();
    ArbreGlobal.SetSelectedItem(&n);
    ArbreGlobal.NodesChanged();
    return true;
}

void Bibliotheque::menuAddChild_Click()
{
    if (forms::Node* n = ArbreGlobal.SelectedItem())
        NouveauNoeudAdmin(*n, forms::tvwChild);
}

void Bibliotheque::menuInsert_Click()
{
    if (forms::Node* n = ArbreGlobal.SelectedItem(); n && n->Parent())
        NouveauNoeudAdmin(*n, forms::tvwPrevious);
}

void Bibliotheque::menuDelete_Click()
{
    auto& ui = ctx_.services.ui;
    forms::Node* n = ArbreGlobal.SelectedItem();
    if (!n || !n->Parent() || !EstFourni(*n))
        return;
    if (n->Children() > 0) {
        ui.MsgBox("Impossible de supprimer cette branche : supprimez d'abord ses filles !",
                  vbExclamation, "Supprimer");
        return;
    }
    if (ui.MsgBox("Supprimer la branche :\n" + n->Text() + " ?",
                  platform::vbQuestion | platform::vbOKCancel, "Supprimer") != platform::vbOK)
        return;
    forms::Node* parent = n->Parent();
    const bool seul = parent->Children() == 1;
    ArbreGlobal.Remove(*n);
    if (seul && parent->Parent())
        ApresSuppressionSeul(*parent);
    ArbreGlobal.NodesChanged();
}

forms::Node& Bibliotheque::Recle(forms::Node& n, const std::string& cle)
{
    struct Copie {
        std::string cle, texte, image, tag;
        bool ouvert;
        std::vector<Copie> enfants;
    };
    auto garde = [](auto& soi, const forms::Node& de) -> Copie {
        Copie c{de.Key(), de.Text(), de.Image(), de.Tag, de.Expanded(), {}};
        for (const forms::Node* enfant : de.ChildNodes())
            c.enfants.push_back(soi(soi, *enfant));
        return c;
    };
    Copie copie = garde(garde, n);
    copie.cle = cle;
    forms::Node* parent = n.Parent();
    forms::Node* suivant = n.Next();
    const bool choisi = ArbreGlobal.SelectedItem() == &n;
    ArbreGlobal.Remove(n);
    auto pose = [this](auto& soi, const Copie& c, forms::Node* relatif,
                       int relation) -> forms::Node& {
        forms::Node& m = ArbreGlobal.Add(relatif, relation, c.cle, c.texte, c.image);
        m.Tag = c.tag;
        for (const Copie& e : c.enfants)
            soi(soi, e, &m, forms::tvwChild);
        m.SetExpanded(c.ouvert);
        return m;
    };
    forms::Node& nouveau = suivant ? pose(pose, copie, suivant, forms::tvwPrevious)
                                   : pose(pose, copie, parent, forms::tvwChild);
    if (choisi)
        ArbreGlobal.SetSelectedItem(&nouveau);
    return nouveau;
}

void Bibliotheque::Lie(forms::Node& n, const std::string& cible, const std::string& icone)
{
    const std::string cle =
        CleUnique([this](const std::string& c) { return ArbreGlobal.Find(c) != nullptr; }, cible);
    forms::Node& lie = Recle(n, cle);
    lie.SetText(cible);
    ApresLien(lie, icone); // may rebuild its parent
    forms::Node* l = ArbreGlobal.Find(cle);
    ArbreGlobal.SetSelectedItem(l);
    MontreLien(l);
    ArbreGlobal.NodesChanged();
}

void Bibliotheque::menuLinkBase_Click()
{
    forms::Node* n = ArbreGlobal.SelectedItem();
    if (!n)
        return;
    ctx_.fenetres.Montrer("Adminis", forms::vbModal, this);
    auto* dialogue = dynamic_cast<Adminis*>(ctx_.fenetres.Charge("Adminis"));
    std::optional<std::pair<std::string, std::string>> choix;
    if (dialogue)
        choix = dialogue->Choix();
    if (choix)
        Lie(*n, choix->first, choix->second);
    else
        MontreLien(n);
}

void Bibliotheque::menuLinkFile_Click()
{
    forms::Node* n = ArbreGlobal.SelectedItem();
    if (!n)
        return;
    const int pointeur = MousePointer();
    SetMousePointer(forms::vbHourglass);
    const std::string nom = LierFichier(ctx_);
    SetMousePointer(pointeur);
    if (nom.empty() || !NomSimple(nom))
        return;
    Lie(*n, nom, "");
}

void Bibliotheque::TestAdmin_Click()
{
    const int16_t etat = p_.*d_.ModeAdmin;
    if (etat == -1) {
        for (const std::string& cle : RacinesFournies()) {
            forms::Node* racine = ArbreGlobal.Find(cle);
            if (!racine)
                continue;
            forms::Node* manque = nullptr;
            auto cherche = [&](auto& soi, forms::Node& n) -> void {
                for (forms::Node* enfant : n.ChildNodes()) {
                    if (manque)
                        return;
                    if (enfant->Children() == 0) {
                        if (Contient(enfant->Key(), "#"))
                            manque = enfant;
                    } else {
                        soi(soi, *enfant);
                    }
                }
            };
            cherche(cherche, *racine);
            if (manque) {
                ArbreGlobal.SetSelectedItem(manque);
                manque->EnsureVisible();
                MontreLien(nullptr);
                ctx_.services.ui.MsgBox("Impossible de sauver : \n" + manque->Text() +
                                            "\nn'a pas de lien ni de fille !",
                                        vbExclamation, d_.TitreAdmin);
                return;
            }
        }
        p_.*d_.ModeAdmin = 1;
        for (const std::string& cle : RacinesFournies())
            if (!SauveBranche(cle)) {
                // The edits are kept: the administrator can try again.
                p_.*d_.ModeAdmin = -1;
                return;
            }
        Unload();
    } else if (etat == 1) {
        p_.*d_.ModeAdmin = -1;
        Arbre.SetVisible(false);
        Selection.SetVisible(false);
        ArbreGlobal.SetVisible(true);
        ArbreGlobal.LabelEdit = forms::tvwAutomatic;
        Lien.SetVisible(true);
        TestAdmin.SetCaption("Sauver et Tester");
        Ok.SetVisible(false);
        Fermer.SetCaption("&Fermer");
        if (forms::ListItem* item = Selection.SelectedItem())
            if (forms::Node* n = ArbreGlobal.Find(item->Key())) {
                ArbreGlobal.SetSelectedItem(n);
                n->EnsureVisible();
                ArbreGlobal_NodeClick(*n);
            }
    }
}
