#pragma once
// The scoring engine of a dot plot: the two sequences encoded, the two scoring matrices of
// data.day, the scale and geometry, and the scores of the visible cells.
//
// Sequence 1 runs along x (columns), sequence 2 along y (rows), positions from 1. The score of
// a pair (i, j) is the sum of the matrix values of the W pairs of the diagonal window centred
// on it; a cell stands for E × E pairs and keeps its best window, never below 0.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dotplot/CCible.h"
#include "dotplot/CZoneUtile.h"

struct Partage;
class ConteneurDotPlot;
namespace platform {
class FileSystem;
}

class CSubMatVis {
public:
    // Reads data.day from the program folder; a missing or bad file throws ErreurDotPlot.
    CSubMatVis(Partage& partage, platform::FileSystem& fs);
    // Deletes the two residue files.
    ~CSubMatVis();
    CSubMatVis(const CSubMatVis&) = delete;
    CSubMatVis& operator=(const CSubMatVis&) = delete;

    static constexpr int kNbCodes = 23;
    static constexpr int32_t kLongueurMax = 32767;

    // --- public variables ---
    int32_t NbCol = 0, NbLgn = 0;
    int32_t iMin = 1, jMin = 1;
    int32_t FirstCol = 0, LastCol = 0, FirstLgn = 0, LastLgn = 0;
    int32_t EchMax = 0;
    int32_t StandardEchPtr = 0, StandardEchMaxPtr = 0;
    int32_t DemiTaillefenêtreDeCalcul = 0;

    // --- properties ---
    int32_t NbPas() const { return nbPas_; }
    void SetNbPas(int32_t n) { nbPas_ = n; }
    int32_t PremCar(int i) const { return premCar_.at(size_t(i - 1)); }
    int32_t PasEntrePixels() const { return pasEntrePixels_; }
    void SetPasEntrePixels(int32_t p);
    CCible& cible() { return cible_; }
    int32_t LS(int i) const { return int32_t(codes_.at(size_t(i - 1)).size()); }
    const std::string& NomSéq(int i) const { return noms_.at(size_t(i - 1)); }
    int16_t TypSéq() const { return typSeq_; }
    int32_t Seuil() const { return seuil_; }
    void SetSeuil(int32_t s) { seuil_ = s; }
    CZoneUtile& ZoneUtile() { return zone_; }
    const CZoneUtile& ZoneUtile() const { return zone_; }
    int32_t Ech() const { return ech_; }
    void SetEch(int32_t e) { ech_ = e; }
    int32_t TailleFenêtreDeCalcul() const { return taille_; }
    void SetTailleFenêtreDeCalcul(int32_t w);
    int32_t TypeMatrice() const { return typeMatrice_; }
    void SetTypeMatrice(int32_t t) { typeMatrice_ = t; }

    // --- set-up (scoring) ---
    void Initialize(ConteneurDotPlot& container, const std::string& matrice, int32_t nWin,
                    int32_t nSeuil);
    void VerifieMatrice(const std::string& nom);
    void EcritFichiersSequences(int slot);
    const std::string& NomFichierSeq(int i) const { return fichiers_.at(size_t(i - 1)); }

    // The reference scorer: the cell whose block starts at x of sequence 1 and y of sequence
    // 2, summed pair by pair.
    int32_t ScoreCase(int32_t x, int32_t y) const;
    // Codes of positions Rang − Int((NbCar − 1) / 2) onwards into Séqu(1 … NbCar) (index 0
    // unused), 0 outside the sequence.
    void GetSéquence(int index, std::vector<uint8_t>& séqu, int32_t nbCar, int32_t rang) const;
    int16_t Matrice(int type, int codeX, int codeY) const;

    // --- the visible sub-matrix ---
    void RéInitialize(ConteneurDotPlot& container);
    void ShowIn(ConteneurDotPlot& container);
    int32_t GetStandardEch() const;
    const std::vector<int32_t>& StandardEch() const { return standardEch_; }
    int32_t PasEchMax() const { return pasEchMax_; }
    int32_t Grille(int c, int r) const { return grille_[Indice(c, r)]; }
    void PositionEnPixels(int32_t& x, int32_t& y) const;
    void PixelsEnPosition(int32_t& x, int32_t& y) const;
    double PixelsEnPositionX(double x) const;
    double PixelsEnPositionY(double y) const;

    // Steps of the set-up, public for the window and for tests.
    void CalculeZoneUtile(ConteneurDotPlot& container);
    int32_t ChoisitEchelleMax(const CZoneUtile& zone);
    void InitEchelles(const CZoneUtile& zone);
    void DimensionneGrille(CZoneUtile& zone);
    int32_t BornesColonnes();
    int32_t BornesLignes();
    void CalculeSousMatrice(int32_t x, int32_t y);
    void PlaceAscenseurs(ConteneurDotPlot& container);
    // For tests: sequences given as codes, without files.
    void ChargeCodes(std::vector<uint8_t> x, std::vector<uint8_t> y, int16_t type = 1);

    // --- navigation and zoom ---
    void NudgeDownRight();
    void NudgeUpRight();
    void NudgeUpLeft();
    void NudgeDownLeft();
    void MoveHMatVis(int32_t x);
    void MoveVMatVis(int32_t y);
    void Loupe(int32_t p);
    void ModifieEchelle(int32_t newEch);
    void SetParam(int32_t tailleFenêtre, int32_t matrice);

private:
    void LitMatrices(Partage& partage);
    std::vector<uint8_t> Encode(const std::string& texte, const std::string& alphabet, int k) const;
    void SupprimeFichiers();
    size_t Indice(int c, int r) const { return size_t(r - 1) * size_t(NbCol) + size_t(c - 1); }
    int32_t& Cellule(int c, int r) { return grille_[Indice(c, r)]; }
    // Scores the cells of columns c1…c2 and rows r1…r2 clipped to the valid ones, and sets the
    // others of that rectangle to 0.
    void RemplitRectangle(int c1, int c2, int r1, int r2);
    void ScoreValides(int c1, int c2, int r1, int r2);
    void DecaleGrille(int dc, int dr);
    void AligneSurPremCar(int32_t& premier, int axe) const;
    const int16_t* Table() const;

    Partage& partage_;
    platform::FileSystem& fs_;
    // [matrix 1…4 − 1][y code − 1][x code − 1]
    std::array<std::array<std::array<int16_t, kNbCodes>, kNbCodes>, 4> matrices_{};
    std::array<std::vector<uint8_t>, 2> codes_;
    std::array<std::string, 2> noms_, fichiers_;
    int16_t typSeq_ = 0;
    int32_t nbPas_ = 0, pasEntrePixels_ = 0, pasEchMax_ = 0, seuil_ = 0, ech_ = 1, taille_ = 1,
            typeMatrice_ = 1;
    std::array<int32_t, 2> premCar_{1, 1};
    std::vector<int32_t> grille_;
    std::vector<int32_t> standardEch_;
    CZoneUtile zone_;
    CCible cible_;
    bool estInitialise_ = false;
};
