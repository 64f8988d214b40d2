#pragma once
// The sequence window that the editor and the treatment windows share: a window-sized view
// over one line array of the shared state. It owns no lines, only its view state; it lays out
// its rows, draws names, shifts, ruler, cursor and big cursor, takes the keyboard and the
// mouse, and lives the life of a document window. A window made of it supplies what differs
// through the hooks below and its own menu items; nothing of this class is to be copied.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Contexte.h"
#include "core/FenetreDefilante.h"
#include "core/FenetreDocument.h"
#include "core/Genres.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "seqwin/MenusCommuns.h"

// The editor's lines and per-window values.
TableauFenetre TableauEditeur(Partage& p);

class Recher;

// Which items of the Edition menu a window offers now.
struct EtatEdition {
    bool Couper = false, Copier = false, Coller = false, Effacer = false, SelectTout = false,
         DeSelect = false, Rechercher = false, Minus = false, Majus = false, Inverser = false,
         Trier = false;
    bool operator==(const EtatEdition&) const = default;
};

// The keys of the main toolbar that a sequence window switches, in this order.
extern const char* const BoutonsDocument[13];

class FenetreSeq : public forms::Form, public FenetreDocument, public FenetreDefilante {
public:
    FenetreSeq(Contexte& ctx, const std::string& nom, TableauFenetre tableau,
               const VarianteMenus& menus = {});
    ~FenetreSeq() override;

    // --- controls (design positions in the constructor) ---
    forms::ControlArray<forms::CheckBox> ChoiLigne{*this, "ChoiLigne"};
    forms::ControlArray<forms::TextBox> NomLigne{*this, "NomLigne"};
    forms::ControlArray<forms::UpDown> Spin{*this, "Spin"};
    forms::ControlArray<forms::TextBox> Decal{*this, "Decal"};
    forms::ControlArray<forms::Label> Ligne{*this, "Ligne"};
    forms::CheckBox Monte{*this, "Monte"}, Descend{*this, "Descend"};
    forms::Label NbSel{*this, "NbSel"}, Regle{*this, "Regle"}, Grad{*this, "Grad"};
    forms::TextBox DebAffich{*this, "DebAffich"};
    forms::Shape Fond{*this, "Fond"}, Curs{*this, "Curs"}, GrandCurs{*this, "GrandCurs"};
    forms::Image Puce{*this, "Puce"};
    forms::TextBox FocSeq{*this, "FocSeq"}, FocTxt{*this, "FocTxt"};
    forms::HScrollBar AscHor{*this, "AscHor"};
    forms::VScrollBar AscVer{*this, "AscVer"};
    forms::Timer Minut{*this, "Minut"}, MinutScroll{*this, "MinutScroll"};

    // --- what the shared helpers reach ---
    forms::Form& Formulaire() override { return *this; }
    const forms::Control& BarreHorizontale() const override { return AscHor; }
    forms::VScrollBar& BarreVerticale() override { return AscVer; }
    const forms::Control& PremiereRangee() const override { return Ligne(0); }
    forms::Timer& Minuterie() override { return Minut; }

    // --- view state ---
    int32_t PremiereLigne = 0; // line shown in row 0
    int32_t LignePointee = 0;
    int32_t RangPointe = 0;  // screen row of the pointed line, may lie off screen
    int32_t PremiereCol = 1; // first column shown, on the shifted lines
    int32_t ColCurseur = 1;  // cursor in the pointed line, 1-based; length + 1 is the end
    int32_t ColAncre = 1;    // anchor of the selection
    int32_t LongSelection = 0;
    int32_t ColEcran = 0;      // cursor column on screen, 0 at the left edge
    int32_t NbColonnes = 6;    // a multiple of 3, at least 6
    int32_t LargeurCar = 120;  // column width, twips
    double HauteurLigne = 285; // row pitch, twips
    double OrigineX = 2775;    // left edge of the text area
    double LargeurTexte = 720;
    double EchelleAscHor = 1; // scroll-bar units per column
    int32_t ModeSaisie = 2;   // 0 line mode, 1 text mode, 2 a name or shift box
    int32_t RegleTriplets = 0;
    bool CurseurAffiche = false;
    bool EvenementsActifs = true;
    int32_t SensDefilement = 0;
    int32_t DerniereLigneChargee = 0;
    int32_t DerniereBulle = -1;
    std::string TexteCherche;

    // --- display ---
    void AffForm() override;
    void AffToolTips(int16_t& aff) override;
    void CursSeqVisible(int16_t& vis) override;
    void MnuGrandCurs_click() override;
    void MnuRegle_Click();

    // --- the common members of a document window ---
    void MnuBanque_click() override { Commandes::Banque(ctx, *this); }
    void MnuThemes_click() override { Commandes::Themes(ctx, *this); }
    void MnuProgrammes_Click() override { Commandes::Programmes(ctx, *this); }
    void MnuTiroir_Click() override { Commandes::Tiroir(ctx, *this, LignePointee); }
    void MnuCodeGen_Click() override { Commandes::CodeGen(ctx); }
    void MnuEnregistrer_Click() override { Commandes::Enregistrer(ctx, *this, LignePointee); }
    void MnuImprime_Click() override;
    void MnuInfoSel_Click() override { Commandes::InfoSel(ctx, *this, LignePointee); }

    // --- the Edition menu ---
    void MnuEdition_Click() override;
    void MnuCouper_Click() override;
    void MnuCopier_Click() override;
    void MnuColler_Click() override;
    void MnuEffacer_Click() override;
    void MnuSelectTout_Click();
    void MnuDeSelect_Click();
    void MnuRechercher_Click();

    // --- life cycle ---
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_LostFocus() override { Form_Deactivate(); }
    void Form_Click() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Minut_Timer();

    // --- keyboard, mouse and scrolling ---
    void FocSeq_GotFocus();
    void FocSeq_LostFocus();
    void FocSeq_KeyDown(int& keyCode, int shift);
    void FocSeq_KeyPress(int& keyAscii);
    void FocTxt_GotFocus();
    void FocTxt_LostFocus();
    void FocTxt_KeyDown(int& keyCode, int shift);
    void FocTxt_KeyPress(int& keyAscii);
    void Ligne_MouseDown(int rang, int button, int shift, double x, double y);
    void Ligne_MouseMove(int rang, int button, int shift, double x, double y);
    void Ligne_MouseUp(int rang, int button, int shift, double x, double y);
    void Ligne_DblClick(int rang);
    void MinutScroll_Timer();
    void AscHor_Change();
    void AscHor_Scroll();
    void AscVer_Change();
    void AscVer_Scroll();
    void ChoiLigne_MouseDown(int rang, int button);
    void ChoiLigne_Click(int rang);
    void Monte_MouseDown(int button);
    void Monte_MouseUp();
    void Descend_MouseDown(int button);
    void Descend_MouseUp();
    void NomLigne_GotFocus(int rang);
    void NomLigne_KeyDown(int rang, int& keyCode, int shift);
    void NomLigne_KeyPress(int rang, int& keyAscii);
    void NomLigne_LostFocus(int rang);
    void Decal_GotFocus(int rang);
    void Decal_KeyDown(int rang, int& keyCode, int shift);
    void Decal_KeyPress(int rang, int& keyAscii);
    void Decal_LostFocus(int rang);
    void Spin_UpClick(int rang);
    void Spin_DownClick(int rang);

    // The window's lines, and the pointed one.
    TableauFenetre Tableau() const { return t; }
    SequenceRec& LigneDe(int32_t i);
    SequenceRec& Pointee() { return LigneDe(LignePointee); }
    // The check mark of "&Protéger les données".
    bool Protege() const;

protected:
    // --- hooks: what a window made of this one does differently ---
    // Lines whose units take three columns (cursor snapping, Left and Right, mouse).
    virtual bool TroisColonnes(const SequenceRec& ligne) const { return ligne.Type == TypeProt; }
    // Shift step of the spinners.
    virtual int32_t PasDecalage(const SequenceRec& ligne) const { return 1; }
    // The text row `rang` shows; the visible slice of its line by default.
    virtual std::string TexteLigne(int rang);
    // After a row's text is written, before its tooltip: its colours.
    virtual void CouleurLigne(int rang) {}
    // Tooltip of a control, by the window's table; nullopt leaves it unchanged.
    virtual std::optional<std::string> TexteBulle(const forms::Control& c);
    // The tooltip of the row showing line i: a role may depend on the line's position.
    virtual std::optional<std::string> BulleLigne(int32_t i);
    virtual std::string BulleNom(const SequenceRec& ligne) const;
    // The selection box of a row changed state (the editor: that line alone).
    virtual void AppliqueSelection(int rang, bool selection);
    // When the move arrows may be enabled, from the pointed line's selection.
    enum class Occasion { Rangees, Curseur, Selection };
    virtual void MajFleches(Occasion quand);
    // A further refusal of moving the pointed line by `sens` (-1 up, 1 down).
    virtual bool DeplacementPermis(int sens) const { return true; }
    // Typing into the pointed line (a text line, not protected).
    virtual bool AccepteFrappe(const SequenceRec& ligne) const;
    // Whether typing and names mark lines modified.
    virtual bool MarqueModifications() const { return true; }
    // Letters, Backspace and Delete of text mode.
    virtual void SaisieTouche(int& keyCode) {}
    // The editor's input palette and undo copy.
    virtual void AffClavier(bool montrer) {}
    virtual void PrepareUndo(bool debut) {}
    virtual void PlaceClavier() {}
    // Load step of the window's own controls.
    virtual void PrepareChargement() {}
    // Whether the line-mode bullet is drawn only while this is the active child window.
    virtual bool PuceSiActiveSeulement() const { return true; }
    virtual void ApresAffRegle(platform::Color couleur) {}
    virtual void AvantBasculeRegle() {}
    // The Edition menu's enabling, by input mode (the editor's table by default).
    virtual EtatEdition PolitiqueEdition();
    // Whether a text from the clipboard goes into the line; `insere` gets what is inserted.
    virtual bool AccepteCollage(const std::string& texte, const SequenceRec& ligne,
                                std::string& insere) const;
    // The search: where the text is found in the line from `depuis` (0: nowhere), the width of
    // the span it selects, the message of a miss, and the dialog made ready before it shows.
    virtual int64_t Trouve(const SequenceRec& ligne, const std::string& texte,
                           int64_t depuis) const;
    virtual int32_t LargeurTrouvee(const std::string& texte) const { return int32_t(texte.size()); }
    virtual std::string MessageIntrouvable() const { return "Texte introuvable !"; }
    virtual void PrepareRecherche(Recher& dialogue) {}
    // The layout: visible columns come in multiples of UniteColonnes; ReserveBas twips stay
    // free under the rows; rows have shift boxes and the window a ruler, or not.
    virtual int32_t UniteColonnes() const { return 3; }
    virtual double ReserveBas() const { return 0; }
    virtual bool AvecDecalages() const { return true; }
    virtual bool AvecRegle() const { return true; }
    // Whether AscHor holds the first column itself rather than a scaled position.
    virtual bool AscHorEnColonnes() const { return false; }
    // Columns the text cursor's frame covers beyond the selection.
    virtual int32_t ColonnesCadre() const { return 0; }
    // Run last by AffCurseur, unless it stopped early.
    virtual void ApresCurseur() {}
    // Run when line mode or a name box takes the focus, after the text cursor is hidden.
    virtual void ApresFocusHorsTexte() {}
    // Run once a found text is selected and brought into view, before the cursor is drawn.
    virtual void ApresTrouve() {}
    // The start of the selected-lines caption.
    virtual std::string LegendeNbSel() const { return "Sélection :"; }
    // The position a click x twips from the row's left edge places (ColEcran set with it), and
    // whether a drag extends the selection.
    virtual int32_t PlaceClic(double x);
    virtual bool GlisserPermis() const { return true; }
    // What a refused paste names as its target ("cette séquence d'ADN", "ce texte"...).
    virtual std::string CibleCollage(const SequenceRec& ligne) const;
    // The question before the selected lines are deleted in line mode.
    virtual std::string QuestionEffacerLignes() const;
    // Asked before a line-mode cut; false leaves everything as it was.
    virtual bool ConfirmeCoupeLignes() { return true; }
    // What a line-mode copy or cut puts into the line clipboard for each selected line.
    virtual void PrepareCopieLigne(SequenceRec& copie) const {}
    // The ruler mode at load (true: triplets, check mark set); nullopt: step 1, mark untouched.
    virtual std::optional<bool> RegleAuChargement() const { return std::nullopt; }
    // Whether the shift boxes take the user's input (else they only show the shifts).
    virtual bool DecalagesSaisissables() const { return true; }
    // Whether the spinners move the lines at all.
    virtual bool SpinnersActifs() const { return true; }
    // After the pointed line went from `depart` to `arrivee` and both rows were redrawn.
    virtual void ApresDeplacement(int32_t depart, int32_t arrivee) {}
    // The shift box's text as a shift, nullopt when it is refused; the refusal's title.
    virtual std::optional<int32_t> LitDecalage(const std::string& texte) const;
    virtual std::string TitreDecalage() const { return "Décalage"; }
    // A shift typed for line i, as it is stored.
    virtual int32_t ArrondiDecalage(int32_t i, int32_t valeur) const { return valeur; }
    // After line i's shift changed and its row `rang` was redrawn.
    virtual void ApresDecalage(int rang, int32_t i) {}
    // The box Up (sens -1) or Down (1) leads to from the shift box of row `rang`.
    virtual forms::TextBox& DecalVoisin(int rang, int sens);
    // The first column a cursor move may scroll to.
    virtual int32_t BornePremiereCol(int32_t col) const { return col; }
    // Whether AjusteDecalages lowers the shifts and counts them in the horizontal range.
    virtual bool EtendueSurDecalages() const { return true; }
    // The span F3 selects on a find (the search command selects LargeurTrouvee).
    virtual int32_t LargeurRepetee(const std::string& texte) const { return LargeurTrouvee(texte); }

    // --- shared procedures the windows' own handlers call ---
    void AffLignes();
    void AffLigne(int rang);
    void AffNomLigne(int rang);
    void AffRegle(int mode);
    void AffCurseur();
    void AffGrandCurseur();
    virtual void AjusteDecalages();
    void PosAscHor(int32_t col);
    void AffBulle(forms::Control& c);
    void AffNbSel();
    void EffaceSelection();
    // A selection of which at least one column shows.
    bool SelectionVisible() const { return Curs.Width() >= LargeurCar; }
    std::string TexteSelectionne();
    // The end of every text edit of the pointed line: marked, redrawn, shifts adjusted.
    void FinitEditionTexte();
    void PlaceApresEffacement();
    void PlaceApresCollage();
    // Room for `ajoutees` more lines, or the refusal said under `titre`.
    bool PlacePour(int32_t ajoutees, const std::string& titre);
    void MontreCurseur();
    // Drops the selected lines (copies to `copies`), keeping the blocks of a grouped window
    // whole; returns how many remain. Then the window goes when none is left, else is laid out.
    int32_t RetireLignesSelectionnees(std::vector<SequenceRec>* copies);
    void ApresRetraitLignes(int32_t gardees);
    // Gives the focus to a receiver, running its GotFocus again when it has it already.
    void FocusVers(forms::TextBox& cible);
    // Unloads rows 1 and up, for a layout that rebuilds them from row 0.
    void DetruitRangees();
    void LigneSuivante(int32_t rang);
    void LignePrecedente(int32_t rang);
    void CurseurDroite(int32_t col);
    void CurseurGauche(int32_t col);
    // Steps 1-4 of placing the cursor from ColEcran; returns the position.
    int32_t PlaceDepuisEcran();
    bool RangVisible(int32_t rang) const { return rang >= 0 && rang <= t.Lignes; }
    bool PointeeAEcran() const;
    bool Vide() const { return t.NbSeq < 0; }
    forms::Toolbar* Barre() const;
    forms::Menu& Item(const std::string& nom) const;

    Contexte& ctx;
    Partage& p;
    TableauFenetre t;

private:
    void Dessine();
    void ChargeImages();
    void Branche();
    void BrancheEdition();
    void BrancheRangees();
    void DeplaceLigne(int sens);
    // Scrolls the view to the pointed line when it lies outside it.
    void MontrePointee();
    void RedessineRang(int rang);
    void PremiereColDepuisAscHor();
    void PlaceCurseurTexte(bool etendre);
    void ChercheSuivant();
    bool TrouveEtSelectionne(int64_t depuis, bool reprise);
    void CopieTexte(bool couper);
    void CopieLignes(bool couper);
    void CollerTexte();
    void CollerLignes();
    void EffacerTexte();
    void EffacerLignes();
    void RafraichitSelections();
    void ChangeRangees();
    int32_t ColonneSouris(double x) const;
    void BasculeChoiLigne(int rang);
    void Decale(int rang, int sens);
    bool ParCode_ = false;    // a selection box set by this code, not by the user
    int AppuiChoiLigne_ = -1; // row whose box a press just toggled
    bool MonteAppuye_ = false, DescendAppuye_ = false;
    std::string menuBulles_;
};

// Clears EvenementsActifs while code sets scroll bars and check boxes.
struct SansEvenements {
    explicit SansEvenements(FenetreSeq& f) : f_(f), avant_(f.EvenementsActifs)
    {
        f.EvenementsActifs = false;
    }
    ~SansEvenements() { f_.EvenementsActifs = avant_; }
    SansEvenements(const SansEvenements&) = delete;
    SansEvenements& operator=(const SansEvenements&) = delete;

private:
    FenetreSeq& f_;
    bool avant_;
};

// Characters that may be typed into a name or a line: printable Windows-1252.
bool CaractereImprimable(int c);
// A text from outside for one line: line breaks and other control characters become blanks
// (CR LF is one blank), so that a record never holds them.
std::string TexteSurUneLigne(const std::string& texte);
// The refusal of a window past its 32768 lines.
std::string MessageDepassement();
