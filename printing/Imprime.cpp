/*
 * Runs the print dialog, from the calling window to the queue. DialogueImprimer first settles the
 * jobs left by an interrupted run, then shows the form modally; Form_Load fits captions and
 * choices to sFenetreCourante and restores the last ones from Partage. On OK, Imprimer_Click
 * writes the choices back, checks the range and lets Construit call the builder that suits the
 * window. The writing back has to come first, because the builders read the heading and the file
 * choice from Partage. The bounds are kept there as base positions, even when the boxes show
 * triplet numbers.
 */
#include "printing/Imprime.h"

#include <stdexcept>

#include "core/Tessiva1.h"
#include "core/TexteInfos.h"
#include "platform/Nombres.h"
#include "printing/ConstructeursImpr.h"
#include "printing/MoteurImpression.h"

namespace {

const char* const TitreImprimer = "Imprimer";
// Upper bound used when no range is asked for: the largest int32_t, so the length of the lines
// need not be known here.
constexpr int32_t JusquALaFin = 2147483647;

// Empty means a last index of -1; each table still keeps one blank record at index 0.
void VideFile(Partage& p)
{
    p.NbLignesImpr = -1;
    p.LignesImpr.assign(1, SequenceRec{});
    p.NbTravauxImpr = -1;
    p.TravauxImpr.assign(1, TravailImprRec{});
}

} // namespace

// True means the old jobs were relaunched and the caller must stop there. Any answer but Yes
// empties the queue, resets the main window's title and returns false, so that a new request can
// follow.
bool ProposeReprise(Contexte& ctx)
{
    Partage& p = ctx.partage;
    const int reponse = ctx.services.ui.MsgBox(
        "Il reste des données non imprimées suite à une interruption. Voulez-vous essayer de "
        "les imprimer ?\nAttention : si vous répondez NON ces données seront effacées.",
        platform::vbExclamation | platform::vbYesNo, "Impression");
    if (reponse == platform::vbYes) {
        // The caller must not start a new run over the resumed one.
        p.DialogueOK = 0;
        ctx.fenetres.LanceImpression(1);
        return true;
    }
    VideFile(p);
    if (forms::Form* principale = ctx.env.MdiForm())
        principale->SetCaption("OMRA-VELT Tessiva");
    return false;
}

// The resume question is asked only when jobs wait and no run is in progress; during a run, new
// jobs are simply added to the queue. regle is stored only when that question was not asked, and
// not for the information window, which has no ruler choice.
void DialogueImprimer(Contexte& ctx, int16_t regle)
{
    Partage& p = ctx.partage;
    if (p.NbTravauxImpr >= 0 && !p.ImpressionEnCours) {
        if (ProposeReprise(ctx))
            return;
    } else if (p.sFenetreCourante != "Informations") {
        p.iRegleCodons = regle;
    }
    ctx.fenetres.Montrer("Imprime", forms::vbModal);
}

Imprime::Imprime(Contexte& ctx, MoteurImpression& moteur)
    : Form(ctx.env, "Imprime"), ctx_(ctx), moteur_(moteur)
{
    Tag = "Imprime";
    SetCaption("Imprimer...");
    BorderStyle = forms::vbFixedDialog;
    ShowInTaskbar = false;
    Dessine();
}

void Imprime::Dessine()
{
    Move(0, 0, 5310, 5430);
    CadreQuoi.SetCaption(" Que voulez-vous imprimer ? ");
    CadreQuoi.Move(120, 60, 4935, 1275);
    const char* quoi[] = {"L'élément pointé", "Les éléments sélectionnés", "Tous les éléments"};
    for (int i = 0; i < 3; ++i) {
        // Element 0 exists from the start and the others have to be loaded before use. The tops
        // come out at 270, 570 and 870.
        forms::OptionButton& q = i == 0 ? Quoi(0) : Quoi.Load(i);
        q.SetContainer(&CadreQuoi);
        q.Move(240, 270 + 300.0 * i, 4575, 285);
        q.SetCaption(quoi[i]);
        q.SetVisible(true);
    }
    RegleCodons.SetCaption("Règle en triplets");
    RegleCodons.Move(240, 1425, 4575, 285);
    RegleCodons.Click = [this] { RegleCodons_Click(); };
    CadreEtendue.SetCaption(" Sur quelle étendue ? ");
    CadreEtendue.Move(120, 1770, 4935, 1035);
    const char* etendue[] = {"Du début à la fin", "De la position ... à la position ..."};
    for (int i = 0; i < 2; ++i) {
        forms::OptionButton& e = i == 0 ? Etendue(0) : Etendue.Load(i);
        e.SetContainer(&CadreEtendue);
        e.Move(240, 270 + 330.0 * i, 2895, 285);
        e.SetCaption(etendue[i]);
        e.SetVisible(true);
    }
    // Set before Wire, while Etendue_Click is not attached yet.
    Etendue(0).SetValue(true);
    Etendue.Wire(
        [this](forms::OptionButton& b, int i) { b.Click = [this, i] { Etendue_Click(i); }; });
    for (forms::TextBox* b : {&Debut, &Fin}) {
        b->SetContainer(&CadreEtendue);
        b->SetText(" 1");
        b->SetEnabled(false);
        // b is captured by value because the loop variable is gone when the event comes. Selecting
        // the text on entry lets the first key typed replace it, which Borne_KeyPress allows even
        // in a full box.
        b->GotFocus = [b] {
            b->SetSelStart(0);
            b->SetSelLength(10);
        };
        b->KeyPress = [this, b](int& k) { Borne_KeyPress(*b, k); };
    }
    Debut.Move(3195, 570, 735, 315);
    Fin.Move(4035, 570, 735, 315);
    CadrePerso.SetCaption(" Ajoutez un entête : ");
    CadrePerso.Move(120, 2880, 4935, 735);
    Perso.SetContainer(&CadrePerso);
    Perso.Move(240, 300, 4455, 315);
    ToFile.SetCaption("Fichier Texte dans le classeur");
    ToFile.Move(240, 3720, 4575, 285);
    Config.SetCaption("Imprimante...");
    Config.Move(120, 4560, 1455, 375);
    Config.Click = [this] { Config_Click(); };
    Imprimer.SetCaption("&OK");
    Imprimer.Default = true;
    Imprimer.Move(2400, 4560, 1215, 375);
    Imprimer.Click = [this] { Imprimer_Click(); };
    Annuler.SetCaption("&Annuler");
    Annuler.Move(3840, 4560, 1215, 375);
    Annuler.Click = [this] { Annuler_Click(); };
}

void Imprime::Form_Load()
{
    Partage& p = ctx_.partage;
    const platform::ScreenInfo ecran = ctx_.services.ui.Screen();
    Move(double(vb::Fix(ecran.Width / 2 - Width() / 2)),
         double(vb::Fix(ecran.Height / 2 - Height() / 2)), Width(), Height());
    const std::string& tag = p.sFenetreCourante;
    const bool infos = tag == "Informations";
    if (tag == "Editeur") {
        Quoi(0).SetCaption("La séquence pointée");
        Quoi(1).SetCaption("Les séquences sélectionnées");
        Quoi(2).SetCaption("Toutes les séquences de la fenêtre");
    } else if (tag == "Convert" || tag == "Compare" || tag == "Aligne" || tag == "ActionEnz") {
        Quoi(0).SetCaption("Le traitement pointé");
        Quoi(1).SetCaption("Les traitements sélectionnés");
        Quoi(2).SetCaption("Tous les traitements de la fenêtre");
    } else if (infos) {
        Quoi(0).SetCaption("Les informations");
        Quoi(1).SetCaption("Les commentaires");
        Quoi(2).SetCaption("Les informations et les commentaires");
    }
    // The comments cannot be printed alone, so that option is disabled and the choice of both is
    // preset.
    if (infos) {
        Quoi(1).SetEnabled(false);
        Quoi(2).SetValue(true);
        RegleCodons.SetVisible(false);
    } else {
        // A kept value outside 0 to 2 falls back to the pointed element.
        Quoi(p.iQuoiImpr >= 0 && p.iQuoiImpr <= 2 ? p.iQuoiImpr : 0).SetValue(true);
    }
    Etendue(p.iEtendueImpr == 1 ? 1 : 0).SetValue(true);
    // Called directly, so that the state of the two boxes does not depend on SetValue raising a
    // click.
    Etendue_Click(p.iEtendueImpr == 1 ? 1 : 0);
    RegleCodons.SetValue(p.iRegleCodons == 1 ? 1 : 0);
    const bool triplets = p.iRegleCodons == 1;
    // A base position becomes the number of the triplet holding it: 1 to 3 give 1, 4 gives 2, 9
    // gives 3. The sum is made in 64 bits because adding 2 to the largest int32_t would overflow.
    // The boxes are filled after RegleCodons is set, so their text comes from the kept positions,
    // whatever a click on it may have converted.
    Debut.SetText(vb::Str(int64_t(triplets ? (int64_t(p.lDebutChoix) + 2) / 3 : p.lDebutChoix)));
    Fin.SetText(vb::Str(int64_t(triplets ? (int64_t(p.lFinChoix) + 2) / 3 : p.lFinChoix)));
    ToFile.SetValue(p.iVersFichier != 0 ? 1 : 0);
    Perso.SetText(p.sEntetePerso);
    // These windows are printed whole. Disabling Etendue(1) also matters on OK, where a range is
    // read only if that option is enabled.
    if (tag == "ActionEnz" || infos) {
        Etendue(0).SetValue(true);
        Etendue(0).SetEnabled(false);
        Etendue(1).SetEnabled(false);
    }
    // The printer can be changed only while no job is waiting in the queue.
    Config.SetEnabled(p.NbTravauxImpr < 0);
}

void Imprime::Form_Activate()
{
    int16_t vrai = Vrai;
    CursSeqVisibleAppelant(ctx_, vrai);
}

void Imprime::Form_Unload(int&)
{
    int16_t faux = Faux;
    CursSeqVisibleAppelant(ctx_, faux);
}

void Imprime::Etendue_Click(int index)
{
    const bool bornes = index == 1;
    Debut.SetEnabled(bornes);
    Fin.SetEnabled(bornes);
    // Form_Load also comes through here, before the form is shown; the focus is moved only once it
    // is visible.
    if (bornes && Visible())
        Debut.SetFocus();
}

void Imprime::Borne_KeyPress(forms::TextBox& boite, int& k)
{
    // Backspace, Enter and the point pass even when the box is full.
    if (k == 8 || k == 13 || k == '.')
        return;
    // Full means six characters with nothing selected, and the leading space counts: " 1234" takes
    // one more digit, " 12345" does not. With a selection the key replaces text, so it is
    // accepted.
    const bool plein = boite.Text().size() > 5 && boite.SelLength() == 0;
    if ((k == '+' || k == '-' || (k >= '0' && k <= '9')) && !plein)
        return;
    k = 0;
}

// Converts what is typed to the unit just chosen. Going to triplets, 4 and 9 become 2 and 3; going
// back, the start takes the first base of its triplet and the end the last, 4 and 9 again. A bound
// inside a triplet widens to the whole of it: a start of 5 comes back as 4.
void Imprime::RegleCodons_Click()
{
    const char sep = ctx_.services.ui.DecimalSeparator();
    const bool triplets = RegleCodons.Value() == 1;
    // Each box on its own: one holding only a sign or a point stays as typed, for OK to
    // refuse, and the other is still shown in the ruler's unit.
    auto convertit = [&](forms::TextBox& boite, bool fin) {
        try {
            const int64_t v = ValTexte(boite, sep);
            boite.SetText(vb::Str(triplets ? (v + 2) / 3 : fin ? v * 3 : v * 3 - 2));
        } catch (const std::invalid_argument&) {
        }
    };
    convertit(Debut, false);
    convertit(Fin, true);
}

void Imprime::Config_Click()
{
    // The dialog works on a copy, so cancelling leaves the engine's settings as they were.
    platform::PrinterSettings reglages = moteur_.Reglages();
    if (ctx_.services.ui.ShowPrinter(reglages))
        moteur_.Reglages() = reglages;
}

void Imprime::Annuler_Click()
{
    ctx_.partage.DialogueOK = 0;
    Unload();
}

// Chooses the builder by the calling window's tag and by quoi (0 pointed, 1 selected, otherwise
// all). False means that nothing was queued, also for a tag not handled here.
bool Imprime::Construit(int quoi, int32_t debut, int32_t fin, int16_t genre)
{
    Partage& p = ctx_.partage;
    const std::string& tag = p.sFenetreCourante;
    struct Groupe {
        const char* tag;
        std::vector<SequenceRec>* seq;
        int32_t* nb;
        std::vector<int16_t>* bloc;
        const char *sel, *tous;
        int16_t distance;
    };
    // The last column is the distance of the reference line: the first line after the header for
    // Compare, the second for Aligne, none for Convert. Sequences and counters are held by
    // pointer, so the table copies no window.
    const Groupe groupes[] = {
        {"Convert", &p.SeqConvert, &p.NbSeqConvert, &p.BlocConvert, "Groupes de conversions",
         "Fenêtre de conversions", 0},
        {"Compare", &p.SeqCompare, &p.NbSeqCompare, &p.BlocCompare, "Groupes de comparaisons",
         "Fenêtre de comparaisons", 1},
        {"Aligne", &p.SeqAligne, &p.NbSeqAligne, &p.BlocAligne, "Groupes d'alignements",
         "Fenêtre d'alignements", 2},
    };
    if (tag == "Editeur") {
        if (quoi == 0) {
            // ImprSeqPointee receives the line itself and cannot check the index, so it is checked
            // before the access.
            if (p.iCourant < 0 || p.iCourant > p.NbSeqEditeur)
                return false;
            ImprSeqPointee(p, debut, fin, p.SeqEditeur[size_t(p.iCourant)], genre);
        } else if (quoi == 1) {
            return ImprSeqSel(p, debut, fin, genre);
        } else {
            ImprSeqToutes(p, debut, fin, genre);
        }
        return true;
    }
    for (const Groupe& g : groupes) {
        if (tag != g.tag)
            continue;
        if (quoi == 0)
            return ImprTraitPointe(p, debut, fin, *g.seq, *g.nb, *g.bloc, genre, g.distance);
        if (quoi == 1)
            return ImprTraitSel(p, debut, fin, *g.seq, *g.nb, *g.bloc, g.sel, genre, g.distance);
        ImprTraitTous(p, debut, fin, *g.seq, *g.nb, *g.bloc, g.tous, genre, g.distance);
        return true;
    }
    if (tag == "ActionEnz") {
        if (quoi == 0) {
            // ImprEnzPointe returns nothing, so a bad index is caught here to be reported as
            // false.
            if (p.iCourant < 0 || p.iCourant > p.NbSeqActionEnz)
                return false;
            ImprEnzPointe(p, debut, fin, p.SeqActionEnz, p.NbSeqActionEnz, p.BlocActionEnz);
        } else if (quoi == 1) {
            return ImprEnzSel(p, debut, fin, p.SeqActionEnz, p.NbSeqActionEnz, p.BlocActionEnz,
                              "Action enzymatique");
        } else {
            ImprEnzTous(p, debut, fin, p.SeqActionEnz, p.NbSeqActionEnz, p.BlocActionEnz,
                        "Action enzymatique");
        }
        return true;
    }
    if (tag == "Informations") {
        forms::Form* fenetre = ctx_.fenetres.Charge("Infos");
        // A null result covers both a missing window and one that does not provide the texts.
        auto* infos = dynamic_cast<TexteInfos*>(fenetre);
        if (!infos)
            return false;
        if (quoi == 0)
            return ImprInfos(p, fenetre->Tag, infos->Rapport());
        ImprInfosComment(p, fenetre->Tag, infos->Rapport(), infos->Commentaire());
        return true;
    }
    return false;
}

void Imprime::Imprimer_Click()
{
    Partage& p = ctx_.partage;
    platform::Ui& ui = ctx_.services.ui;
    const std::string& tag = p.sFenetreCourante;
    const bool infos = tag == "Informations";
    int quoi = 0;
    for (int i = 0; i < 3; ++i)
        if (Quoi(i).Value())
            quoi = i;
    // The information window's choice is not kept, since its preset would replace the one made for
    // the other windows. The same goes below for the extent, which is forced there and for
    // ActionEnz.
    if (!infos)
        p.iQuoiImpr = int16_t(quoi);
    if (!infos && tag != "ActionEnz")
        p.iEtendueImpr = Etendue(1).Value() ? 1 : 0;
    p.iRegleCodons = int16_t(RegleCodons.Value() == 1 ? 1 : 0);
    p.iVersFichier = int16_t(ToFile.Value() == 1 ? 1 : 0);
    p.sEntetePerso = Perso.Text();
    const bool bornes = Etendue(1).Value() && Etendue(1).Enabled();
    if (bornes) {
        const char* incorrect = "L'intervalle d'impression n'est pas correct.";
        try {
            const char sep = ui.DecimalSeparator();
            int64_t d = ValTexte(Debut, sep), f = ValTexte(Fin, sep);
            // A bound of 0 is read as 1. In triplets, 2 to 3 then becomes bases 4 to 9: the first
            // base of the first triplet to the last base of the last.
            d = d == 0 ? 1 : d;
            f = f == 0 ? 1 : f;
            if (p.iRegleCodons == 1) {
                d = d * 3 - 2;
                f = f * 3;
            }
            // Tested in 64 bits, before the narrowing. Both bounds are read and tested before
            // either is stored, so a failure keeps the former pair, and the catch below shows the
            // message with the dialog still open.
            if (d < INT32_MIN || d > INT32_MAX || f < INT32_MIN || f > INT32_MAX)
                throw std::invalid_argument("Dépassement de capacité");
            p.lDebutChoix = int32_t(d);
            p.lFinChoix = int32_t(f);
        } catch (const std::exception& e) {
            ui.MsgBox(std::string(e.what()) + "\n" + incorrect, platform::vbExclamation,
                      TitreImprimer);
            return;
        }
        if (p.lFinChoix < p.lDebutChoix) {
            ui.MsgBox(incorrect, platform::vbExclamation, TitreImprimer);
            return;
        }
    }
    SetMousePointer(forms::vbHourglass);
    // Without a range the job runs from 1 to JusquALaFin, and the kept bounds stay as they were
    // for the next time.
    const int32_t debut = bornes ? p.lDebutChoix : 1, fin = bornes ? p.lFinChoix : JusquALaFin;
    const int16_t genre = p.iRegleCodons == 1 ? GenreCodons : GenreBases;
    const bool fait = Construit(quoi, debut, fin, genre);
    SetMousePointer(forms::vbDefault);
    // Nothing was queued: the dialog stays open so that another choice can be made, and DialogueOK
    // is not touched.
    if (!fait) {
        ui.MsgBox(quoi == 1 ? "Il n'y a aucun élément sélectionné !" : "Il n'y a rien à imprimer.",
                  platform::vbExclamation, TitreImprimer);
        return;
    }
    // Set once a job is in the queue; no run is started here. The message after Unload goes
    // through ui, a reference taken from the context and not from the form.
    p.DialogueOK = 1;
    Unload();
    ui.MsgBox("La demande d'impression a été enregistrée ...", platform::vbInformation,
              TitreImprimer);
}
