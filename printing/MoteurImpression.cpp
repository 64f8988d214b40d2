/*
 * Turns queued jobs into pages of text and sends them out from a timer. Lance starts the timer and
 * each Tranche runs one step: DebutTravail opens the output and builds a MiseEnPage, UnePage sends
 * one page per tick until Suite is false, FinTravail closes the output and moves to the next job.
 * Once travail_ passes the last index, FinRun empties the queue. Errors in opening, printing or
 * closing go to Reprendre, which asks the user and on refusal calls Interrompt; travail_ and base_
 * outlive that stop, so Lance(1) can take up the same job.
 */
#include "printing/MoteurImpression.h"

#include <algorithm>
#include <cstdio>

#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace {

constexpr const char* TitreIdle = "OMRA-VELT Tessiva";
constexpr int32_t ColonnesFichier = 75, LignesFichier = 65, MargeFichier = 16;
constexpr double PoliceCorps = 10, PolicePied = 8;
constexpr const char* Interrompue =
    "L'impression a été interrompue suite à une erreur.\nReprendre l'impression ?";

std::string Repete(const std::string& motif, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += motif;
    return s;
}

// One period is ten characters, with | at offset 0 and ! at offset 5, so a slice cut at x % 10
// puts | on multiples of 10 and ! on the fives between them.
const std::string& RegleBases()
{
    static const std::string r = Repete("|''''!''''", 24) + "|";
    return r;
}

const std::string& RegleCodons()
{
    static const std::string r = Repete("|  !  !  !  !  ", 16) + "|";
    return r;
}

// A negative n is caught first: cast to size_t it would be huge, and substr would return the whole
// string.
std::string Coupe(const std::string& s, int32_t n)
{
    return n <= 0 ? std::string() : s.substr(0, size_t(n));
}

std::string Pied(int32_t largeur, int32_t page)
{
    return Coupe(std::string("Tessiva ") + " OMRA/VELT ", largeur - 10) + "- page " +
           std::to_string(page);
}

} // namespace

// --- the layout ---

MiseEnPage::MiseEnPage(const Partage& p, int32_t travail, int32_t base, bool enFichier,
                       int32_t colonnes, int32_t lignes, const std::string& date)
    : p_(p), t_(p.TravauxImpr[size_t(travail)]), base_(base), nbLignes_(t_.NbLignes),
      enFichier_(enFichier), date_(date)
{
    if (enFichier) {
        colonnes = ColonnesFichier;
        lignes = LignesFichier;
        marge_ = MargeFichier;
    } else {
        marge_ = std::min<int32_t>(colonnes / 5, 16);
    }
    colonnes -= marge_;
    // Slices hold whole groups, ten columns for enzymes and three otherwise, so successive blocks
    // start at the same place in a triplet. In a file 75 - 16 = 59 becomes 50 for enzymes and 57
    // for the rest.
    colonnes -= colonnes % (t_.Genre == GenreEnzymes ? 10 : 3);
    colonnes_ = std::max<int32_t>(colonnes, 0);
    lignes_ = lignes - (enFichier ? 4 : 2);
    // Positions count from 1 in the stored sequence, while Debut and Fin are shifted by DecBase:
    // with DecBase 100, a Debut of 151 starts at 51.
    position_ = std::max<int64_t>(int64_t(t_.Debut) - t_.DecBase, 1);
    fin_ = int64_t(t_.Fin) - t_.DecBase;
}

// x is the number of the first column. With x = 1 and 57 columns, bases show 1 and 57 at the ends;
// codons show 1 and 19, as (57 + 1 - 1) / 3 = 19.
std::string MiseEnPage::Regle(int16_t genre, int64_t x, int32_t colonnes)
{
    std::string regle, gauche, droite;
    if (genre == GenreCodons) {
        // Taken on the ruler's whole period of five triplets, not only on a triplet: the "|"
        // then stands on triplets 5, 10, 15… in every slice, as the numbers at its ends count.
        regle = RegleCodons().substr(size_t((x + 2) % 15));
        gauche = std::to_string((x + 2) / 3);
        droite = std::to_string((colonnes + x - 1) / 3);
    } else {
        regle = RegleBases().substr(size_t(x % 10));
        gauche = std::to_string(x);
        droite = std::to_string(colonnes + x - 1);
    }
    regle = Coupe(regle, colonnes);
    regle.resize(size_t(colonnes), ' ');
    regle.replace(0, std::min(gauche.size(), regle.size()), gauche.substr(0, regle.size()));
    if (droite.size() <= regle.size())
        regle.replace(regle.size() - droite.size(), droite.size(), droite);
    return regle;
}

// ligne_ is the number of the next line to write. Bloc and Texte advance it and return 1 for room
// left, -1 for a full page and 0 for a finished job. Each call also moves position_ on, so the
// same page cannot be asked for twice.
PageImpr MiseEnPage::Page()
{
    ++page_;
    PageImpr page;
    std::vector<std::string>& s = page.Lignes;
    const int32_t w = Largeur();
    ligne_ = 1;
    if (page_ == 1) {
        // In a file this line must begin with "; Tessiva", the mark by which Tiroir::RemplitListe
        // recognises an element of the binder.
        s.push_back(enFichier_ ? Coupe("; Tessiva - Impression de " + t_.Titre, w) : t_.Titre);
        s.push_back(std::string(size_t(std::max(w - 10, 0)), '-') + date_);
        s.push_back(Coupe(t_.EntetePerso, w));
        s.push_back(std::string(size_t(w), '-'));
        ligne_ = 5;
    }
    int r;
    do
        r = t_.Genre == GenreTexte ? Texte(s) : Bloc(s);
    while (r == 1);
    page.Suite = r == -1;
    while (ligne_ < lignes_ + 2) {
        s.emplace_back();
        ++ligne_;
    }
    s.push_back(Pied(w, page_));
    if (enFichier_) {
        s.emplace_back();
        s.push_back(std::string(size_t(w), '-'));
    }
    return page;
}

// Writes one slice of every sequence of the job. The job ends when the slice reaches fin_ or when
// no sequence goes on beyond it, so with unequal lengths the longest decides.
int MiseEnPage::Bloc(std::vector<std::string>& s)
{
    s.emplace_back();
    ++ligne_;
    const bool regle = t_.Genre == GenreBases || t_.Genre == GenreCodons;
    if (regle) {
        s.push_back(std::string(size_t(marge_), ' ') +
                    Regle(t_.Genre, int64_t(t_.DecBase) + position_, colonnes_));
        ++ligne_;
    }
    bool termine = false, tousFinis = true;
    for (int32_t j = 0; j < nbLignes_; ++j) {
        const SequenceRec& l = p_.LignesImpr[size_t(base_ + j)];
        std::string nom = Coupe(l.Titre, marge_ - 1);
        nom.resize(size_t(marge_), ' ');
        std::string tranche;
        // position_ + colonnes_ is where the next slice would start. From 58 with 57 columns that
        // is 115: a fin_ of 114 ends the job with a full slice and no empty block after it, and a
        // fin_ of 100 cuts the slice to 43 characters.
        if (position_ + colonnes_ > fin_) {
            tranche = vb::Mid(l.Sequence, position_, std::max<int64_t>(fin_ - position_ + 1, 0));
            termine = true;
        } else {
            tranche = vb::Mid(l.Sequence, position_, colonnes_);
        }
        if (int64_t(l.Sequence.size()) >= position_ + colonnes_)
            tousFinis = false;
        s.push_back(nom + tranche);
        ++ligne_;
    }
    position_ += colonnes_;
    if (termine || tousFinis)
        return 0;
    // The next block needs a blank line, perhaps a ruler, and nbLignes_ lines; if its last line
    // would pass lignes_, it goes whole to the next page.
    if (nbLignes_ + ligne_ + (regle ? 1 : 0) > lignes_)
        return -1;
    return 1;
}

int MiseEnPage::Texte(std::vector<std::string>& s)
{
    static const std::string vide;
    const std::string& texte = nbLignes_ > 0 ? p_.LignesImpr[size_t(base_)].Sequence : vide;
    const int32_t w = Largeur();
    const long long cr = vb::InStr(texte, "\r", position_);
    // A carriage return at most w characters ahead ends the line; otherwise w characters are
    // taken, even in the middle of a word. At exactly w the return is skipped below with its line,
    // so no empty line follows.
    std::string ligne = cr > 0 && cr - position_ <= w ? vb::Mid(texte, position_, cr - position_)
                                                      : vb::Mid(texte, position_, w);
    s.push_back(ligne);
    ++ligne_;
    position_ += int64_t(ligne.size());
    if (position_ <= int64_t(texte.size()) && texte[size_t(position_ - 1)] == '\r')
        position_ += 2;
    if (position_ > int64_t(texte.size()))
        return 0;
    return ligne_ > lignes_ ? -1 : 1;
}

// --- the engine ---

MoteurImpression::MoteurImpression(Contexte& ctx) : ctx_(ctx) {}

// The timer's callback holds this, so the timer must not outlive the engine.
MoteurImpression::~MoteurImpression()
{
    ArreteTimer();
}

void MoteurImpression::ArreteTimer()
{
    if (timer_ >= 0)
        ctx_.services.clock.StopTimer(timer_);
    timer_ = -1;
}

// NbTravauxImpr is the index of the last job, -1 for an empty queue. A resumed job starts again at
// its first page, because the run restarts at DebutTravail, which builds a new MiseEnPage.
void MoteurImpression::Lance(int16_t reprise)
{
    Partage& p = ctx_.partage;
    if (p.NbTravauxImpr < 0 || p.ImpressionEnCours)
        return;
    p.ImpressionEnCours = true;
    if (reprise == 0) {
        travail_ = 0;
        base_ = 0;
    }
    refuses_.clear();
    etape_ = Etape::DebutTravail;
    timer_ = ctx_.services.clock.StartTimer(1, [this] { Tranche(); });
}

void MoteurImpression::Legende(const std::string& suite)
{
    if (forms::Form* principale = ctx_.env.MdiForm())
        principale->SetCaption(TitreIdle + suite);
}

// The number has at least two digits: 7 gives TesPrt07.txt. DebutTravail and FinTravail get the
// same path, as iNumFichImpr advances only after the final write.
std::string MoteurImpression::CheminFichier() const
{
    std::string n = std::to_string(ctx_.partage.iNumFichImpr);
    if (n.size() < 2)
        n = "0" + n;
    return ctx_.partage.sPathTemp() + "/TesPrt" + n + ".txt";
}

void MoteurImpression::Tranche()
{
    // A question is up, or the run ended inside this tick's question.
    if (occupe_ || !ctx_.partage.ImpressionEnCours)
        return;
    occupe_ = true;
    switch (etape_) {
    case Etape::DebutTravail:
        DebutTravail();
        break;
    case Etape::Page:
        UnePage();
        break;
    case Etape::FinTravail:
        FinTravail();
        break;
    }
    occupe_ = false;
}

bool MoteurImpression::Reprendre(const std::string& texte, const std::string& question,
                                 const std::string& titre)
{
    int r = ctx_.services.ui.MsgBox(texte + "\n" + question,
                                    platform::vbExclamation | platform::vbYesNo, titre);
    if (r == platform::vbYes)
        return true;
    Interrompt();
    return false;
}

// The queue, travail_ and base_ are left as they are for a later Lance(1). The open document is
// ended, not aborted, and an error in ending it is ignored.
void MoteurImpression::Interrompt()
{
    Partage& p = ctx_.partage;
    if (documentOuvert_) {
        (void)ctx_.services.printer.EndDocument();
        documentOuvert_ = false;
    }
    mise_.reset();
    pagePrete_ = false;
    p.ImpressionEnCours = false;
    ArreteTimer();
    Legende(" - Impression interrompue");
}

void MoteurImpression::DebutTravail()
{
    Partage& p = ctx_.partage;
    if (travail_ > p.NbTravauxImpr) {
        FinRun();
        return;
    }
    const TravailImprRec& t = p.TravauxImpr[size_t(travail_)];
    enFichier_ = t.VersFichier != 0;
    const platform::DateTime d = ctx_.services.clock.Now();
    char date[16];
    std::snprintf(date, sizeof date, "%02d/%02d/%04d", d.Day, d.Month, d.Year);
    int32_t colonnes = 0, lignes = 0;
    platform::Printer& imprimante = ctx_.services.printer;
    if (!enFichier_) {
        // Begun first: the page's size is that of the settings chosen for this document.
        while (!documentOuvert_) {
            platform::Status s = imprimante.BeginDocument(reglages_, t.Titre);
            if (s.ok())
                documentOuvert_ = true;
            else if (!Reprendre(s.error().Text, Interrompue, "Impression"))
                return;
        }
        (void)imprimante.SetFont(platform::Font{"Courier New", PoliceCorps});
        // Measured after SetFont, since a blank's size depends on the font. If either size is
        // zero, colonnes and lignes stay 0 and TropDeLignes refuses the job.
        const double l = imprimante.TextWidth(" "), h = imprimante.TextHeight(" ");
        hauteurLigne_ = h;
        if (l > 0 && h > 0) {
            colonnes = int32_t(vb::Round(imprimante.PageWidth())) / std::max(1, int(vb::Round(l)));
            lignes = int32_t(vb::Round(imprimante.PageHeight())) / std::max(1, int(vb::Round(h)));
        }
    }
    mise_ = std::make_unique<MiseEnPage>(p, travail_, base_, enFichier_, colonnes, lignes, date);
    // Refused before anything is made: no empty file, no file number spent.
    if (mise_->TropDeLignes()) {
        if (documentOuvert_) {
            imprimante.Abort();
            documentOuvert_ = false;
        }
        ctx_.services.ui.MsgBox("Trop de séquences : il n'y a pas assez de lignes par page pour "
                                "les imprimer. Impression annulée.",
                                platform::vbExclamation, "Imprimer");
        refuses_.push_back(t.Titre);
        mise_.reset();
        // LignesImpr holds the jobs' lines end to end, so a refused job's lines are counted too:
        // after jobs of 3 and 5 lines the next starts at 8.
        base_ += t.NbLignes;
        ++travail_;
        return;
    }
    if (enFichier_) {
        for (;;) {
            // The empty file shows at once whether the path can be written; the text gathers in
            // contenu_ and FinTravail writes it in one call.
            platform::Status s = ctx_.services.fs.WriteFile(CheminFichier(), "");
            if (s.ok())
                break;
            if (!Reprendre(s.error().Text,
                           "Le fichier ASCII pour l'impression n'a pas pu être ouvert. Reprendre "
                           "l'impression ?",
                           "Imprimer"))
                return;
        }
        if (forms::Form* principale = ctx_.env.MdiForm()) {
            if (forms::Menu* item = principale->FindMenu("MnuTiroir"))
                item->SetEnabled(true);
            if (auto* barre = dynamic_cast<forms::Toolbar*>(principale->FindControl("Barre")))
                barre->SetButtonEnabled("ButClas", true);
        }
        contenu_.clear();
    }
    pagePrete_ = false;
    etape_ = Etape::Page;
}

void MoteurImpression::UnePage()
{
    // A page that failed to print is kept for the retry; a new call to Page would give the
    // following one and lose it.
    if (!pagePrete_) {
        page_ = mise_->Page();
        pagePrete_ = true;
        Legende(" - Impression page  " + std::to_string(mise_->NumeroPage()) + " ");
    }
    if (enFichier_) {
        for (const std::string& l : page_.Lignes)
            contenu_ += l + "\r\n";
    } else {
        platform::Drawing dessin;
        platform::Printer& imprimante = ctx_.services.printer;
        dessin.Largeur = imprimante.PageWidth();
        dessin.Hauteur = imprimante.PageHeight();
        dessin.Fond = platform::vbWhite;
        const platform::Font corps{"Courier New", PoliceCorps}, pied{"Courier New", PolicePied};
        for (size_t i = 0; i < page_.Lignes.size(); ++i) {
            const bool dernier = i + 1 == page_.Lignes.size();
            if (!page_.Lignes[i].empty())
                dessin.Commandes.push_back(
                    platform::TextCmd{0, double(i) * hauteurLigne_, page_.Lignes[i],
                                      dernier ? pied : corps, platform::vbBlack});
        }
        platform::Status s = imprimante.PrintPage(dessin);
        if (!s.ok()) {
            // Yes sends the same page again, from its first line, at the next tick.
            Reprendre(s.error().Text, Interrompue, "Impression");
            return;
        }
    }
    pagePrete_ = false;
    if (!page_.Suite)
        etape_ = Etape::FinTravail;
}

void MoteurImpression::FinTravail()
{
    Partage& p = ctx_.partage;
    if (enFichier_) {
        platform::Status s = ctx_.services.fs.WriteFile(CheminFichier(), contenu_);
        if (!s.ok()) {
            // Yes writes the whole file again: no line is ever there twice.
            Reprendre(s.error().Text, Interrompue, "Impression");
            return;
        }
        ++p.iNumFichImpr;
    } else {
        // After a yes etape_ is still FinTravail, so the next tick only tries to end the document
        // again and reprints no page.
        platform::Status s = ctx_.services.printer.EndDocument();
        if (!s.ok()) {
            Reprendre(s.error().Text, Interrompue, "Impression");
            return;
        }
        documentOuvert_ = false;
    }
    base_ += p.TravauxImpr[size_t(travail_)].NbLignes;
    ++travail_;
    mise_.reset();
    Legende("");
    etape_ = Etape::DebutTravail;
}

// The run is closed before the message box opens, so Lance can accept a new one while it is up.
// occupe_ stays true until the answer, which holds back that run's first step.
void MoteurImpression::FinRun()
{
    Partage& p = ctx_.partage;
    ArreteTimer();
    p.NbLignesImpr = -1;
    p.LignesImpr.assign(1, SequenceRec{});
    p.NbTravauxImpr = -1;
    p.TravauxImpr.assign(1, TravailImprRec{});
    p.ImpressionEnCours = false;
    Legende("");
    if (refuses_.empty()) {
        ctx_.services.ui.MsgBox("Toutes les impressions ont été envoyées.", platform::vbInformation,
                                "Imprimer");
        return;
    }
    std::string m = "Impressions envoyées, sauf (trop de lignes par page) :";
    for (const std::string& t : refuses_)
        m += "\n" + t;
    refuses_.clear();
    ctx_.services.ui.MsgBox(m, platform::vbExclamation, "Imprimer");
}
