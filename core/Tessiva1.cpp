/*
 * Gives the windows their common services: preparing a working folder, deciding whether the binder
 * has something to offer, spreading the tooltip setting, laying out windows and their scroll bars,
 * and turning numbers and names to and from text. The procedures keep no state of their own; they
 * read and write the shared data and the window registry reached through Contexte. Walks over the
 * windows are driven by the table that Genres returns, where a kind is either single, with an open
 * flag, or multiple, with a slot table whose count is the last index.
 */
#include "core/Tessiva1.h"

#include <cctype>
#include <stdexcept>

#include "core/Genres.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"

namespace {

std::string Cadre(const std::string& texte, size_t largeur)
{
    // Pads on the left only; a text already as wide as the column is returned whole, never cut.
    return texte.size() >= largeur ? texte : std::string(largeur - texte.size(), ' ') + texte;
}

void BullesDe(forms::Form& fenetre, const char* menu, bool on)
{
    // The menu mark and the tooltips are independent: a form without that menu item still gets its
    // tooltips when it is a FenetreDocument.
    if (forms::Menu* item = fenetre.FindMenu(menu))
        item->SetChecked(on);
    if (auto* doc = dynamic_cast<FenetreDocument*>(&fenetre)) {
        // AffToolTips takes a non-const reference, so the flag needs a variable of its own.
        int16_t aff = on ? Vrai : Faux;
        doc->AffToolTips(aff);
    }
}

} // namespace

platform::Status PrepareDossier(platform::FileSystem& fs, const std::string& dossier, bool marque)
{
    auto etat = fs.Stat(dossier);
    // A link is taken when it leads to a folder.
    if (etat.ok())
        return etat->IsDirectory || (etat->IsLink && fs.List(dossier).ok())
                   ? platform::Status::Ok()
                   : platform::FileError(75);
    // Errors 53 and 76 are the two that let the folder be created; another error goes back to the
    // caller and nothing is created.
    if (etat.error().Number != 53 && etat.error().Number != 76)
        return etat.error();
    if (platform::Status cree = fs.CreateDirectory(dossier); !cree)
        return cree;
    // Reached only for a folder created just above. One that existed already returned earlier, so
    // it is not marked here.
    return marque ? fs.MarkOwned(dossier) : platform::Status::Ok();
}

void CursSeqVisibleAppelant(Contexte& ctx, int16_t& vis)
{
    // Only the sequence windows have the bullet.
    const Genre* genre = GenreDe(ctx.partage.sFenetreCourante);
    if (genre && genre->Lignes.NbSel)
        if (FenetreDocument* doc = ctx.fenetres.Document(genre->Nom))
            doc->CursSeqVisible(vis);
}

bool FenetresOuvertes(const Partage& p)
{
    // Nb is the index of the last slot, so -1 means an empty table and 0 already means one window.
    // This relies on closing windows lowering the count past freed slots.
    for (const Genre& g : Genres())
        if (g.Multiple ? p.*g.Slots.Nb > -1 : p.*g.Ouvert)
            return true;
    return false;
}

bool ClasseurNonVide(Contexte& ctx)
{
    auto& fs = ctx.services.fs;
    std::string classeur = ctx.partage.sPathTemp();
    auto fichiers = fs.List(classeur, "*.*");
    // A binder folder that cannot be listed counts as empty.
    if (!fichiers.ok())
        return false;
    for (const auto& f : *fichiers) {
        if (f.IsDirectory)
            continue;
        auto attributs = fs.GetAttributes(platform::JoinPath(classeur, f.Name));
        // This is an equality, not a bit test: a file that is Archive and read-only does not
        // count, nor does one whose attributes cannot be read.
        if (attributs.ok() && *attributs == platform::vbArchive)
            return true;
    }
    return false;
}

bool ClasseurActif(Contexte& ctx)
{
    // Computed before the return, so the folder is read even when an open window already settles
    // the answer.
    bool nonVide = ClasseurNonVide(ctx);
    return FenetresOuvertes(ctx.partage) || nonVide;
}

void AffToolTipsPartout(Contexte& ctx, bool on)
{
    Partage& p = ctx.partage;
    p.BullesAide = on;
    for (const Genre& g : Genres()) {
        // The dereference tests for an empty menu name: a multiple kind without a tooltip menu is
        // skipped, while a single kind is tried whenever it is open.
        if (g.Multiple && *g.MenuBulles)
            TableSlots(p, g).PourChaque(
                [&](int32_t, forms::Form& f) { BullesDe(f, g.MenuBulles, on); });
        else if (!g.Multiple && p.*g.Ouvert)
            if (forms::Form* f = ctx.fenetres.Charge(g.Nom))
                BullesDe(*f, g.MenuBulles, on);
    }
    for (const char* nom : {"Tessiva", "OptionsEnzyme"})
        if (FenetreDocument* doc = ctx.fenetres.Document(nom)) {
            int16_t aff = on ? Vrai : Faux;
            doc->AffToolTips(aff);
        }
}

void AjusteAscVer(Contexte& ctx, FenetreDefilante& fenetre, int32_t dernier, int32_t& lignes,
                  int32_t ajoutees)
{
    // Only the geometry of the horizontal bar and of the first row counts, whatever they are.
    const forms::Control& ascHor = fenetre.BarreHorizontale();
    forms::VScrollBar& ascVer = fenetre.BarreVerticale();
    const forms::Control& ligne0 = fenetre.PremiereRangee();
    double haut = fenetre.Formulaire().Height() - ascHor.Height() - 100 - 400 - ligne0.Top();
    // r is the index of the last row that fits. With 3000 left for rows and a pitch of 300 it is
    // 10 - 1 = 9.
    int64_t r = vb::IntDiv(haut, ligne0.Height() - ctx.partage.nTwipsY) - 1;
    // All the lines fit, so the bar and the row count stay as they are.
    if (r >= dernier)
        return;
    if (r < lignes)
        lignes = int32_t(r);
    // With dernier 14 and lignes 9 the maximum is 5. Three added lines start at 12, past the
    // maximum, so the bar goes to 5; twelve start at 3, so it goes to 3 and the first new line is
    // on top.
    int32_t maximum = dernier - lignes;
    ascVer.SetMax(maximum);
    int32_t premiere = dernier - ajoutees + 1;
    ascVer.SetValue(premiere < maximum ? premiere : maximum);
}

void SuperposeFenetres(Contexte& ctx, FenetrePlacable& dessus, FenetrePlacable& dessous)
{
    forms::Form& haut = dessus.Formulaire();
    forms::Form& bas = dessous.Formulaire();
    forms::Form* principale = ctx.env.MdiForm();
    if (!principale)
        return;
    double h = double(vb::Round(principale->ScaleHeight()));
    double w = double(vb::Round(principale->ScaleWidth()));
    // The timers stay off while both windows change state and size. The return above comes
    // earlier, so without a main window they are left untouched.
    for (FenetrePlacable* f : {&dessus, &dessous})
        f->Minuterie().SetEnabled(false);
    for (forms::Form* f : {&haut, &bas})
        if (f->WindowState() != forms::vbNormal)
            f->SetWindowState(forms::vbNormal);
    bas.ZOrder(0);
    haut.Move(0, 0, w, h / 2);
    bas.Move(0, h / 2, w, h / 2);
    for (FenetrePlacable* f : {&dessus, &dessous})
        f->Minuterie().SetEnabled(true);
}

std::string NomValide(const std::string& s)
{
    // Works byte by byte, dropping accented letters, blanks and dots; a name with no allowed
    // character gives an empty string, which callers have to expect.
    std::string r;
    for (unsigned char c : s)
        if (c == '-' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
            (c >= 'a' && c <= 'z'))
            r += char(c);
    return r;
}

std::string FormatPourcent(double x, char separateur)
{
    // 0.256 becomes "25.6" and gets one blank in front; 1 becomes "100.0" and fills the five
    // columns.
    return Cadre(vb::Format(100 * x, "##0.0", separateur), 5);
}

std::string CadreDroite(double v)
{
    return Cadre(vb::Str(v), 10);
}

int32_t ValTexte(const std::string& texte, char separateur)
{
    std::string t = vb::Trim(texte);
    // Only a text of no characters gives 0. Blanks alone trim to nothing, hold no digit and end in
    // the exception below.
    if (texte.empty())
        return 0;
    size_t i = 0;
    bool negatif = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        negatif = t[i++] == '-';
    std::string entier, fraction;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
        entier += t[i++];
    if (i < t.size() && t[i] == separateur)
        for (++i; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]));)
            fraction += t[i++];
    // The whole text must have been consumed, with a digit on at least one side of the separator:
    // ",5" and "5," pass when the separator is a comma, "5x" and "," do not.
    if (i != t.size() || (entier.empty() && fraction.empty()))
        throw std::invalid_argument("Type incompatible");
    // Rebuilt with a point whatever the separator was: "-12,6" gives "12.60", then -12.6, and
    // rounds to -13.
    double valeur = std::stod((entier.empty() ? "0" : entier) + "." + fraction + "0");
    valeur = negatif ? -valeur : valeur;
    // Rounded into 64 bits first, so that 2147483648 is seen as too large instead of wrapping.
    int64_t arrondi = vb::Round(valeur);
    if (arrondi > INT32_MAX || arrondi < INT32_MIN)
        throw std::invalid_argument("Dépassement de capacité");
    return int32_t(arrondi);
}

int32_t ValTexte(const forms::TextBox& boite, char separateur)
{
    return ValTexte(boite.Text(), separateur);
}

std::string CleUnique(const std::function<bool(const std::string&)>& existe, std::string cle)
{
    // With "A" and "A " taken the result is "A" and two blanks. The loop ends only when existe
    // answers false.
    while (existe(cle))
        cle += ' ';
    return cle;
}

void AfficheAide(Contexte& ctx, int32_t contexte)
{
    ctx.services.ui.SetBusy(true);
    auto r = ctx.services.help.ShowContext(contexte);
    ctx.services.ui.SetBusy(false);
}

void RechercheAide(Contexte& ctx)
{
    ctx.services.ui.SetBusy(true);
    auto r = ctx.services.help.ShowSearch("");
    ctx.services.ui.SetBusy(false);
}

void FermeAide(Contexte& ctx)
{
    ctx.services.help.Close();
}
