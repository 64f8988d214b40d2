#pragma once
// The program's shared state: every module-level variable the windows and procedures share,
// named as the program names them. Last indexes are -1 when an array is empty; arrays keep at
// least one element once the data initialisation has run and grow one element at a time.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/SequenceRec.h"
#include "platform/Drawing.h"

namespace forms {
class Form;
}

struct AssociationRec {
    std::string Extension; // upper case, without its dot
    std::string Commande;  // may hold "%1"
    bool operator==(const AssociationRec&) const = default;
};

struct TravailImprRec {
    int32_t NbLignes = 0;
    std::string Titre;
    std::string EntetePerso;
    int32_t DecBase = 0;
    int16_t Genre = 0;
    int16_t VersFichier = 0;
    int32_t Debut = 0;
    int32_t Fin = 0;
    bool operator==(const TravailImprRec&) const = default;
};

constexpr int16_t GenreBases = 0;
constexpr int16_t GenreCodons = 1;
constexpr int16_t GenreEnzymes = -2;
constexpr int16_t GenreTexte = -3;

struct Partage {
    // Line arrays of the sequence windows.
    std::vector<SequenceRec> SeqEditeur;
    int32_t NbSeqEditeur = -1;
    int32_t NbSelEditeur = 0;
    std::vector<SequenceRec> SeqConvert;
    int32_t NbSeqConvert = -1;
    int32_t NbSelConvert = 0;
    std::vector<int16_t> BlocConvert;
    std::vector<SequenceRec> SeqCompare;
    int32_t NbSeqCompare = -1;
    int32_t NbSelCompare = 0;
    std::vector<int16_t> BlocCompare;
    std::vector<SequenceRec> SeqAligne;
    int32_t NbSeqAligne = -1;
    int32_t NbSelAligne = 0;
    std::vector<int16_t> BlocAligne;
    std::vector<SequenceRec> SeqActionEnz;
    int32_t NbSeqActionEnz = -1;
    int32_t NbSelActionEnz = 0;
    std::vector<int16_t> BlocActionEnz;
    std::vector<SequenceRec> EnzActionEnz;
    std::vector<SequenceRec> SeqCarte;
    int32_t NbSeqCarte = -1;
    std::vector<SequenceRec> EnzCarte;
    int32_t NbEnzCarte = -1;
    // Dot plots: the pair of each slot, and the pair the editor hands over.
    std::vector<SequenceRec> SeqDotPlot1, SeqDotPlot2;
    std::array<SequenceRec, 2> SeqNouveauDotPlot;

    // Last indexes taken before files are loaded, to show the windows whose lines grew.
    int32_t NbSeqEditeurAvant = -1, NbSeqCompareAvant = -1, NbSeqConvertAvant = -1,
            NbSeqAligneAvant = -1, NbSeqActionEnzAvant = -1, NbSeqCarteAvant = -1;

    // The line clipboard of the sequence windows.
    std::vector<SequenceRec> LignesCopiees;
    int32_t NbLignesCopiees = -1;

    // Single-instance windows: loaded flags, last visible row, last laid-out size.
    bool EditeurOuvert = false, ConvertOuvert = false, CompareOuvert = false, AligneOuvert = false,
         ActionEnzOuvert = false, GrafEnzOuvert = false;
    int32_t LignesEditeur = 0, LignesConvert = 0, LignesCompare = 0, LignesAligne = 0,
            LignesActionEnz = 0;
    int32_t HauteurEditeur = 0, LargeurEditeur = 0, HauteurConvert = 0, LargeurConvert = 0,
            HauteurCompare = 0, LargeurCompare = 0, HauteurAligne = 0, LargeurAligne = 0,
            HauteurActionEnz = 0, LargeurActionEnz = 0, HauteurGrafEnz = 0, LargeurGrafEnz = 0;
    double HautCurseur = 0; // top of the editor's cursor on row 0

    // Slot tables of the windows that can be open several times: the windows (owned by the
    // window registry), a flag per slot (-1 used, 0 free) and the last slot index.
    std::vector<forms::Form*> FenDotPlot, FenPhoto, FenWord, FenWeb, FenVideo, FenExec;
    std::vector<int16_t> DotPlotUtilise, PhotoUtilise, WordUtilise, WebUtilise, VideoUtilise,
        ExecUtilise;
    int32_t NbDotPlot = -1, NbPhoto = -1, NbWord = -1, NbWeb = -1, NbVideo = -1, NbExec = -1;
    int16_t iDernierOuvert = -1;
    int16_t TypeDernierOuvert = 0; // 1 Photo, 2 Video, 3 Exec, 4 Word, 5 Web

    // Caller context of the shared dialogs.
    std::string sFenetreCourante;
    int64_t iCourant = -1; // a line, slot or bank position, or a packed form (core/Positions.h)
    int16_t DialogueOK = 0;
    // The order chosen in the sort dialog: -1 none, 0 names A-Z, 1 Z-A, 2 types up, 3 down.
    int16_t TypeTri = -1;

    // Folders. The working folder is the main window's property; the binder and the scratch
    // folder are computed from it on every read, so they move with it.
    std::string sPathAppli, sPathData, sPathBanque, sPathWeb;
    std::string sPathSauve;
    std::string sPathTemp() const { return sPathSauve + "/classeur"; }
    std::string sPathTmp() const { return sPathSauve + "/temp"; }

    // Program-wide options.
    bool CodeTroisLettres = true;
    bool BullesAide = true;
    int16_t ModeAdminBanque = 0, ModeAdminThemes = 0, ModeAdminDocuments = 0;

    // Name tables.
    std::array<std::string, 6> BasesADN, BasesARN;
    std::array<std::string, 22> AcidesAmines;
    std::array<std::string, 2> NomsMatrices;

    // Colours of a line's name box: back colour by Selection + 1, text colour by Modifie + 1.
    std::array<platform::Color, 2> CouleurSelection{}, CouleurModifie{};
    int16_t nTwipsX = 15, nTwipsY = 15;

    // File loading.
    bool OuvertureAuto = true;
    bool ConversionOem = false;
    std::string FenetreActiveTheme;
    // The theme files being loaded, outermost first: a theme among its own items is not
    // loaded again.
    std::vector<std::string> ThemesEnCours;
    int16_t DebutBlocLu = 0;

    // Hand-over from the editor to the treatments.
    int16_t TypeSeqTraitees = 0;
    int16_t IgnorerDecalage = 0;
    // The conversion's choices, kept while the program runs and written only by its OK.
    int16_t OptBrinNonTrans = 0, OptBrinTrans = 0, OptMessager = 0, OptPeptide = 0, OptDirect = 0,
            ModeTrad = 0;

    // Associations of assoc.txt.
    std::vector<AssociationRec> Associations;
    int32_t NbAssociations = -1;

    // The print queue.
    std::vector<SequenceRec> LignesImpr;
    int32_t NbLignesImpr = -1;
    std::vector<TravailImprRec> TravauxImpr;
    int32_t NbTravauxImpr = -1;
    bool ImpressionEnCours = false;
    int32_t iNumFichImpr = 1;
    // The print dialog's choices, kept from one use to the next.
    int16_t iQuoiImpr = 0;
    int16_t iEtendueImpr = 0;
    int32_t lDebutChoix = 1, lFinChoix = 1;
    int16_t iRegleCodons = 0;
    int16_t iVersFichier = 0;
    std::string sEntetePerso;
};
