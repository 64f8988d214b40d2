#pragma once
// The print engine: sends the queued jobs of Partage, in order, to the printer or to a print
// file of the binder. It runs in slices from a timer, one page a tick, so the program stays
// usable and a job queued during a run is printed by it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Contexte.h"
#include "platform/Ui.h"

// One page of a job as text lines: the print file's 65 lines, or the printer's lines.
struct PageImpr {
    std::vector<std::string> Lignes;
    bool Suite = false; // the job goes on on a further page
};

// Lays out the pages of one job; the engine's page state, apart from the output.
class MiseEnPage {
public:
    // enFichier: the file form (75 columns, 65 lines, margin 16); otherwise the printer's
    // columns and lines, in characters of a blank.
    MiseEnPage(const Partage& p, int32_t travail, int32_t base, bool enFichier, int32_t colonnes,
               int32_t lignes, const std::string& date);
    // A job taller than a page is refused before anything is printed.
    bool TropDeLignes() const { return nbLignes_ + 3 > lignes_; }
    // The next page; Suite false on the last one.
    PageImpr Page();
    int32_t NumeroPage() const { return page_; }
    int32_t Largeur() const { return colonnes_ + marge_; }
    static std::string Regle(int16_t genre, int64_t x, int32_t colonnes);

private:
    int Bloc(std::vector<std::string>& sortie);
    int Texte(std::vector<std::string>& sortie);

    const Partage& p_;
    TravailImprRec t_; // a copy: the queue may grow during the run
    int32_t base_, nbLignes_;
    bool enFichier_;
    int32_t colonnes_, marge_, lignes_;
    std::string date_;
    int32_t page_ = 0;
    int32_t ligne_ = 1;
    int64_t position_, fin_;
};

class MoteurImpression {
public:
    explicit MoteurImpression(Contexte& ctx);
    ~MoteurImpression();
    MoteurImpression(const MoteurImpression&) = delete;
    MoteurImpression& operator=(const MoteurImpression&) = delete;

    // LanceImpression: reprise 0 for a new run, 1 to go on with the interrupted job.
    void Lance(int16_t reprise);
    // The printer and settings the print dialog's Config chose.
    platform::PrinterSettings& Reglages() { return reglages_; }
    // One slice of the run; the timer calls it.
    void Tranche();
    bool EnMarche() const { return timer_ >= 0; }

private:
    enum class Etape { DebutTravail, Page, FinTravail };
    void DebutTravail();
    void UnePage();
    void FinTravail();
    void FinRun();
    // The error's question; false when the user chose to stop (the run is then interrupted).
    bool Reprendre(const std::string& texte, const std::string& question, const std::string& titre);
    void Interrompt();
    void Legende(const std::string& suite);
    void ArreteTimer();
    std::string CheminFichier() const;

    Contexte& ctx_;
    platform::PrinterSettings reglages_;
    int timer_ = -1;
    bool occupe_ = false;
    Etape etape_ = Etape::DebutTravail;
    int32_t travail_ = 0, base_ = 0;
    bool enFichier_ = false;
    bool documentOuvert_ = false;
    std::string contenu_;
    std::vector<std::string> refuses_;
    std::unique_ptr<MiseEnPage> mise_;
    PageImpr page_;
    bool pagePrete_ = false;
    double hauteurLigne_ = 0;
};
