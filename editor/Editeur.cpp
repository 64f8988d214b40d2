#include "editor/Editeur.h"

#include <memory>

#include "editor/Provisoires.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"

namespace {

// The first entry of a name table that begins with `code`, from its character `depuis` on.
template <size_t N>
std::optional<std::string> NomDuCode(const std::array<std::string, N>& table, size_t nombre,
                                     const std::string& code, long long depuis)
{
    for (size_t i = 0; i < nombre && i < N; ++i)
        if (vb::Left(table[i], (long long)code.size()) == code)
            return vb::Mid(table[i], depuis);
    return std::nullopt;
}

} // namespace

void EnregistreEditeur(Contexte& ctx)
{
    ctx.fenetres.Enregistre("Editeur", [&ctx] { return std::make_unique<Editeur>(ctx); });
    EnregistreDialoguesEditeur(ctx);
}

Editeur::Editeur(Contexte& contexte)
    : FenetreSeq(contexte, "Editeur", TableauEditeur(contexte.partage))
{
    Tag = "Editeur";
    SetCaption("Affichage des séquences");
    DessinePalette();
    BrancheMenus();
}

void Editeur::DessinePalette()
{
    for (forms::Frame* cadre : {&ADN, &ARN, &ACIDE}) {
        cadre->Move(0, 0, cadre == &ACIDE ? 8535 : 2175, 465);
        cadre->SetVisible(false);
    }
    auto bouton = [](forms::CommandButton& b, forms::Frame& cadre, double gauche) {
        b.SetContainer(&cadre);
        b.Move(gauche, 90, 375, 375);
        b.SetVisible(true);
    };
    const char* bases[2][5] = {{"A", "T", "G", "C", "N"}, {"A", "U", "G", "C", "N"}};
    forms::ControlArray<forms::CommandButton>* tableaux[2] = {&BasADN, &BasARN};
    forms::Frame* cadres[2] = {&ADN, &ARN};
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 5; ++i) {
            forms::CommandButton& b = i == 0 ? (*tableaux[k])(0) : tableaux[k]->Load(i);
            bouton(b, *cadres[k], 360.0 * i);
            b.SetCaption(bases[k][i]);
        }
    for (int i = 0; i <= 20; ++i) {
        forms::CommandButton& b = i == 0 ? Acid(0) : Acid.Load(i);
        bouton(b, ACIDE, 360.0 * i);
        b.SetFont({"Small Fonts", 6.75});
    }
    AA.SetContainer(&ACIDE);
    AA.Move(7615, 175, 495, 210);
    for (int i = 0; i < 3; ++i) {
        forms::CommandButton& b = i == 0 ? UNDO(0) : UNDO.Load(i);
        bouton(b, *(i == 0 ? &ADN : i == 1 ? &ARN : &ACIDE), i == 2 ? 8160 : 1800);
        b.Style = 1;
        b.SetEnabled(false);
    }
}

void Editeur::BrancheMenus()
{
    auto plusTard = [this](const char* item, const char* quoi) {
        Item(item).Click = [this, quoi] { Commandes::PasEncore(ctx, quoi); };
    };
    plusTard("MnuCreer", "La création de séquences");
    Item("MnuCouper").Click = [this] { MnuCouper_Click(); };
    Item("MnuCopier").Click = [this] { MnuCopier_Click(); };
    Item("MnuColler").Click = [this] { MnuColler_Click(); };
    Item("MnuEffacer").Click = [this] { MnuEffacer_Click(); };
    plusTard("MnuSelectTout", "La sélection de tout");
    plusTard("MnuDeSelect", "La désélection de tout");
    plusTard("MnuRechercher", "La recherche");
    plusTard("MnuMinus", "Le passage en minuscules");
    plusTard("MnuMajus", "Le passage en majuscules");
    plusTard("MnuInverser", "L'inversion des séquences");
    plusTard("MnuTrier", "Le tri des séquences");
    Item("MnuConvert").Click = [this] { MnuConvert_Click(); };
    Item("MnuCompare").Click = [this] { MnuCompare_Click(); };
    Item("MnuEnzyme").Click = [this] { MnuEnzyme_Click(); };
    Item("MnuDotPlot").Click = [this] { MnuDotPlot_Click(); };
    plusTard("MnuProteger", "L'édition des séquences");
    Item("MnuOptions").Click = [this] { MnuOptions_Click(); };
}

void Editeur::MnuCouper_Click()
{
    Commandes::PasEncore(ctx, "Couper");
}

void Editeur::MnuCopier_Click()
{
    Commandes::PasEncore(ctx, "Copier");
}

void Editeur::MnuColler_Click()
{
    Commandes::PasEncore(ctx, "Coller");
}

void Editeur::MnuEffacer_Click()
{
    Commandes::PasEncore(ctx, "Effacer");
}

void Editeur::MnuConvert_Click()
{
    Commandes::PasEncore(ctx, "La conversion des séquences");
}

void Editeur::MnuCompare_Click()
{
    Commandes::PasEncore(ctx, "La comparaison des séquences");
}

void Editeur::MnuEnzyme_Click()
{
    // The checks of the selected lines before the dialog come with the conversions.
    ctx.fenetres.Montrer("OptionsEnzyme", forms::vbModal, ctx.env.MdiForm());
}

void Editeur::MnuDotPlot_Click()
{
    Commandes::PasEncore(ctx, "Le graphique de ressemblance");
}

void Editeur::MnuOptions_Click()
{
    Item("MnuProteger").SetEnabled(WindowState() != forms::vbMinimized);
}

// --- hooks ---

std::optional<std::string> Editeur::TexteBulle(const forms::Control& c)
{
    const std::string& nom = c.Name();
    auto legende = [&c] {
        auto* b = dynamic_cast<const forms::CommandButton*>(&c);
        return b ? b->Caption() : std::string();
    };
    if (nom == "AA")
        return "Entrer le code d'un acide aminé";
    if (nom == "Acid")
        return NomDuCode(p.AcidesAmines, 21, vb::Left(legende(), 3), 5);
    if (nom == "BasADN")
        return NomDuCode(p.BasesADN, 6, vb::Left(legende(), 1), 3);
    if (nom == "BasARN")
        return NomDuCode(p.BasesARN, 6, vb::Left(legende(), 1), 3);
    if (vb::Left(nom, 4) == "UNDO")
        return "Effacer";
    return FenetreSeq::TexteBulle(c);
}

void Editeur::AffClavier(bool montrer)
{
    if (!montrer) {
        for (forms::Frame* cadre : {&ADN, &ARN, &ACIDE})
            cadre->SetVisible(false);
        PrepareUndo(false);
        return;
    }
    if (Protege() || ModeSaisie == 0)
        return;
    int16_t type = LigneDe(PremiereLigne + RangPointe).Type;
    if (type < TypeTexte || type > TypeProt)
        return;
    ADN.SetVisible(type == TypeADN);
    ARN.SetVisible(type == TypeARN);
    ACIDE.SetVisible(type == TypeProt);
}

void Editeur::CachePalettesEtCurseur()
{
    for (forms::Frame* cadre : {&ADN, &ARN, &ACIDE})
        cadre->SetVisible(false);
    Curs.SetVisible(false);
}

void Editeur::PrepareUndo(bool debut)
{
    if (!debut) {
        for (int i = 0; i < 3; ++i)
            UNDO(i).SetEnabled(false);
        AA.SetText("");
        return;
    }
    int16_t type = Pointee().Type;
    if (type < TypeADN || type > TypeProt || UNDO(type - 1).Enabled())
        return;
    LigneUndo = Pointee();
    UNDO(type - 1).SetEnabled(true);
}

void Editeur::PlaceClavier()
{
    for (forms::Frame* cadre : {&ADN, &ARN, &ACIDE})
        cadre->SetLeft(double(vb::IntDiv(double(vb::Round(Width())), 2) -
                              vb::IntDiv(double(vb::Round(cadre->Width())), 2)));
}

void Editeur::PrepareChargement()
{
    for (forms::Frame* cadre : {&ADN, &ARN, &ACIDE})
        cadre->SetTop(-100);
    for (int i = 0; i <= 20; ++i)
        Acid(i).SetCaption(vb::Left(p.AcidesAmines[size_t(i)], 3));
}
