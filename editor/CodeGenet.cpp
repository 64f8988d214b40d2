/*
 * Draws the genetic code on a form, translates one codon and frames its place in the grid. The
 * text of the codon box drives the rest: a click in the grid or its margins rewrites that text,
 * and Codon_Change works out the base indices, the frames and the amino acid from it. Form_Load
 * has to set the cell sizes, the base letters and the cell text before DessineGrille prints them.
 * LitCellule reads the same cell text, so the translation agrees with the grid. An unknown base is
 * index -1, letter X.
 */
#include "editor/CodeGenet.h"

#include <algorithm>
#include <memory>

#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "platform/forms/Keys.h"

namespace {

// The standard code, one letter per codon, bases in the order U C A G, index 16f + 4s + t.
const char* const CodeStandard = "FFLLSSSSYY**CC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG";

// LegendeAcides deals with the stop sign '*' before calling; a letter not in the table gives the
// same "~~~" as a stop.
std::string TroisLettres(char lettre)
{
    static const char* const table[][2] = {{"A", "Ala"}, {"R", "Arg"}, {"N", "Asn"}, {"D", "Asp"},
                                           {"C", "Cys"}, {"Q", "Gln"}, {"E", "Glu"}, {"G", "Gly"},
                                           {"H", "His"}, {"I", "Ile"}, {"L", "Leu"}, {"K", "Lys"},
                                           {"M", "Met"}, {"F", "Phe"}, {"P", "Pro"}, {"S", "Ser"},
                                           {"T", "Thr"}, {"W", "Trp"}, {"Y", "Tyr"}, {"V", "Val"}};
    for (const auto& e : table)
        if (e[0][0] == lettre)
            return e[1];
    return "~~~";
}

// The constructor sizes columns and rows from this font and DessineGrille prints with it; with two
// different fonts the letters would leave their click areas.
const platform::Font PoliceGrille{"FixedSys", 9};

} // namespace

void EnregistreCodeGenet(Contexte& ctx)
{
    ctx.fenetres.Enregistre("CodeGenet", [&ctx] { return std::make_unique<CodeGenet>(ctx); });
}

std::string LegendeAcides(bool troisLettres)
{
    std::string s;
    // A row fixes the first and third bases, a column the second. AUG is row 4 x 2 + 3 = 11,
    // column 0, so its index is 32 + 0 + 3 = 35, the letter M.
    for (int rang = 0; rang < 16; ++rang)
        for (int deuxieme = 0; deuxieme < 4; ++deuxieme) {
            char aa = CodeStandard[16 * (rang / 4) + 4 * deuxieme + rang % 4];
            if (aa == '*')
                s += "~~~ ";
            else if (troisLettres)
                s += TroisLettres(aa) + " ";
            else
                s += std::string(" ") + aa + "  ";
        }
    // 256 characters become 255. The last cell, GGG, keeps its three useful characters, and asking
    // for four from position 252 simply returns those three.
    s.pop_back();
    return s;
}

// Positions in twips. The grid's texts are drawn on the form, cell by cell, so that columns and
// rows line up whatever the platform's label wrapping does; the labels over them are the areas
// the user points at.
CodeGenet::CodeGenet(Contexte& ctx) : Form(ctx.env, "CodeGenet"), ctx_(ctx)
{
    Tag = "CodeGenet";
    SetCaption("Tableau du code génétique");
    BorderStyle = forms::vbFixedDialog;
    ControlBox = MinButton = MaxButton = false;
    ShowInTaskbar = false;
    // The grid is printed once, at load, and nothing here repaints it, so the form itself has to
    // retain the drawing.
    SetAutoRedraw(true);
    // Sixteen cells of four characters to a row, a row as high as a line of the grid's font.
    const double ligne =
        std::max(15.0, double(vb::Round(ctx.env.metrics().TextHeight(PoliceGrille))));
    const double caractere = std::max(15.0, ctx.env.metrics().TextWidth(PoliceGrille, "X"));
    // Sixteen characters make four columns of four-character cells.
    const double largeur = 16 * caractere;
    const double gauche = 600, haut = 120 + 2 * ligne + 60, hauteur = 16 * ligne;
    // The backgrounds are transparent because these labels lie over the printed texts and would
    // otherwise hide them.
    for (forms::Label* zone : {&Acides, &Base1, &Base2, &Base3, &Label5})
        zone->BackStyle = 0;
    Base2.Move(gauche, 120, largeur, 2 * ligne);
    Acides.Move(gauche, haut, largeur, hauteur);
    Base1.Move(240, haut, gauche - 240, hauteur);
    Base3.Move(gauche + largeur, haut, 360, hauteur);
    Label5.Move(0, haut + hauteur + 60, Base3.Left() + Base3.Width(), 2 * ligne);
    const double droite = std::max(3240.0, Base3.Left() + Base3.Width() + 360);
    Label1.SetCaption("Codon :");
    Label1.Move(droite, haut, 1335, 255);
    Codon.Move(droite, haut + 255, 1335, 315);
    Codon.MaxLength = 3;
    Label2.SetCaption("Acide aminé :");
    Label2.Move(droite, haut + 765, 1335, 255);
    AA.Move(droite, haut + 1020, 1335, 255);
    Nom.Move(droite, haut + 1275, 2535, 495);
    Nom.WordWrap = true;
    Fermer.SetCaption("&Fermer");
    Fermer.Default = Fermer.Cancel = true;
    Fermer.Move(droite, haut + hauteur - 375, 1335, 375);
    Move(0, 0, droite + 2535 + 240 + (Width() - ScaleWidth()),
         Label5.Top() + Label5.Height() + 120 + (Height() - ScaleHeight()));
    const platform::Color couleurs[] = {0x0000FF, 0xFF0000, 0x008000, 0x000000};
    forms::Shape* formes[] = {&Horiz1, &Vertic, &Horiz2, &cible};
    for (int i = 0; i < 4; ++i) {
        formes[i]->SetBorderColor(couleurs[i]);
        formes[i]->BorderWidth = i == 3 ? 2 : 1;
        formes[i]->SetVisible(false);
    }
    Codon.Change = [this] { Codon_Change(); };
    Codon.KeyDown = [this](int& k, int shift) { Codon_KeyDown(k, shift); };
    Codon.KeyPress = [this](int& k) { Codon_KeyPress(k); };
    Acides.MouseDown = [this](int b, int, double x, double y) { Acides_MouseDown(b, x, y); };
    Base1.MouseDown = [this](int b, int, double, double y) { Base1_MouseDown(b, y); };
    Base2.MouseDown = [this](int b, int, double x, double) { Base2_MouseDown(b, x); };
    Base3.MouseDown = [this](int b, int, double, double y) { Base3_MouseDown(b, y); };
    Fermer.Click = [this] { Unload(); };
}

void CodeGenet::AffToolTips(bool aff)
{
    const std::pair<forms::Control*, const char*> bulles[] = {
        {&Codon, "Entrer un codon"},
        {&Nom, "Nom de l'acide aminé"},
        {&AA, "Code de l'acide aminé"},
        {&Acides, "Sélectionner un codon"},
        {&Base1, "Sélectionner la première base du codon"},
        {&Base2, "Sélectionner la deuxième base du codon"},
        {&Base3, "Sélectionner la troisième base du codon"}};
    for (const auto& [c, texte] : bulles)
        c->SetToolTipText(aff ? texte : "");
}

void CodeGenet::Form_Load()
{
    platform::ScreenInfo ecran = ctx_.services.ui.Screen();
    Move(double(vb::IntDiv(ecran.Width, 2) - vb::IntDiv(vb::Round(Width()), 2)),
         double(vb::IntDiv(ecran.Height, 2) - vb::IntDiv(vb::Round(Height()), 2)), Width(),
         Height());
    AffToolTips(ctx_.partage.BullesAide);
    Horiz1.SetVisible(false);
    Vertic.SetVisible(false);
    Horiz2.SetVisible(false);
    cible.SetVisible(false);
    // Four groups of four rows, and four columns: rows 240 high give a group of 960. The drawing,
    // the frames and the click handlers share these two sizes, so they come before DessineGrille.
    HauteurGroupe = Acides.Height() / 4;
    LargeurColonne = Base2.Width() / 4;
    // Shifted by one so that Lettre(-1) gives X, the letter of an unknown base; the other four
    // follow the U C A G order of CodeStandard.
    LettresBases = {"X", "U", "C", "A", "G"};
    PremiereBase = DeuxiemeBase = TroisiemeBase = -1;
    Codon.SetText("");
    Codon_Change();
    TexteAcides = LegendeAcides(ctx_.partage.CodeTroisLettres);
    DessineGrille();
}

// Each text at its cell: a cell's letter sits in its second character, as " F  " and "Phe "
// do, so the header's bases stand over the letters of their column.
void CodeGenet::DessineGrille()
{
    Cls();
    SetFont(PoliceGrille);
    const double caractere = TextWidth("X"), ligne = HauteurGroupe / 4;
    auto ecrit = [this](double x, double y, const std::string& texte) {
        CurrentX = x;
        CurrentY = y;
        PrintNoNewLine(texte);
    };
    auto centre = [this](const forms::Control& zone, const std::string& texte) {
        return zone.Left() + (zone.Width() - TextWidth(texte)) / 2;
    };
    ecrit(Base2.Left() + 3 * caractere, Base2.Top(), "2ème base");
    for (int16_t base = 0; base < 4; ++base) {
        ecrit(Base2.Left() + base * LargeurColonne + caractere, Base2.Top() + ligne, Lettre(base));
        ecrit(centre(Base1, Lettre(base)), Acides.Top() + (4 * base + 1.5) * ligne, Lettre(base));
    }
    for (int rang = 0; rang < 16; ++rang) {
        for (int colonne = 0; colonne < 4; ++colonne)
            ecrit(Acides.Left() + colonne * LargeurColonne, Acides.Top() + rang * ligne,
                  TexteAcides.substr(size_t(16 * rang + 4 * colonne), 4));
        ecrit(centre(Base3, "U"), Acides.Top() + rang * ligne, Lettre(int16_t(rang % 4)));
    }
    const double bas = Label5.Top();
    for (const auto& [zone, titre] : {std::pair{&Base1, "1ère"}, std::pair{&Base3, "3ème"}}) {
        ecrit(centre(*zone, titre), bas, titre);
        ecrit(centre(*zone, "base"), bas + ligne, "base");
    }
}

// The index follows the order used in CodeStandard and the grid. Any other character, X and T
// included, gives -1, an unknown base.
int16_t CodeGenet::IndiceBase(char lettre)
{
    switch (lettre) {
    case 'U':
    case 'u':
        return 0;
    case 'C':
    case 'c':
        return 1;
    case 'A':
    case 'a':
        return 2;
    case 'G':
    case 'g':
        return 3;
    default:
        return -1;
    }
}

int16_t CodeGenet::Indice(double position, double pas)
{
    // A step that rounds to zero is turned away before the division.
    if (vb::Round(pas) <= 0)
        return 0;
    // With a step of 960, position 2200 gives 2; the far edge, 3840, gives 4 and is brought back
    // to 3.
    return int16_t(std::clamp<int64_t>(vb::IntDiv(position, pas), 0, 3));
}

// The row within the first base's group of four.
int16_t CodeGenet::Troisieme(double y, int16_t premiere) const
{
    if (vb::Round(HauteurGroupe) <= 0)
        return 0;
    // Counts rows from the top of the area, then takes off those of the groups above: with groups
    // of 960, y = 2200 gives 9 - 4 x 2 = 1, the base C.
    return int16_t(std::clamp<int64_t>(vb::IntDiv(4 * y, HauteurGroupe) - 4 * premiere, 0, 3));
}

// Places the frame without showing it. With PremiereBase at -1 it falls one group above the grid,
// so Codon_Change has to keep it hidden.
void CodeGenet::PlaceHoriz1()
{
    double gauche = Base1.Left(), droite = Base3.Left() + Base3.Width();
    Horiz1.Move(gauche, Acides.Top() + PremiereBase * HauteurGroupe, droite - gauche,
                HauteurGroupe);
}

void CodeGenet::PlaceVertic()
{
    Vertic.Move(Base2.Left() + DeuxiemeBase * LargeurColonne, Base2.Top(), LargeurColonne,
                Acides.Top() + Acides.Height() - Base2.Top());
}

// Rebuilds the whole display from the text, so the click handlers need only set that text. The
// frames are hidden first, then shown again for the bases that are known.
void CodeGenet::Codon_Change()
{
    const std::string& texte = Codon.Text();
    Horiz1.SetVisible(false);
    Vertic.SetVisible(false);
    Horiz2.SetVisible(false);
    cible.SetVisible(false);
    AA.SetCaption("...");
    Nom.SetCaption("");
    PremiereBase = texte.size() >= 1 ? IndiceBase(texte[0]) : -1;
    DeuxiemeBase = texte.size() >= 2 ? IndiceBase(texte[1]) : -1;
    TroisiemeBase = texte.size() >= 3 ? IndiceBase(texte[2]) : -1;
    switch (texte.size()) {
    case 0:
        break;
    case 1:
        PlaceHoriz1();
        cible.Move(Base2.Left(), Horiz1.Top(), Base2.Width(), HauteurGroupe);
        Horiz1.SetVisible(PremiereBase >= 0);
        cible.SetVisible(PremiereBase >= 0);
        break;
    case 2:
        PlaceHoriz1();
        PlaceVertic();
        // Two bases leave four codons: the target is where the group crosses the column.
        cible.Move(Vertic.Left(), Horiz1.Top(), Vertic.Width(), HauteurGroupe);
        Horiz1.SetVisible(PremiereBase >= 0);
        Vertic.SetVisible(DeuxiemeBase >= 0);
        cible.SetVisible(PremiereBase >= 0 && DeuxiemeBase >= 0);
        break;
    default:
        PlaceHoriz1();
        PlaceVertic();
        Horiz2.Move(Horiz1.Left(), Horiz1.Top() + TroisiemeBase * HauteurGroupe / 4, Horiz1.Width(),
                    HauteurGroupe / 4);
        cible.Move(Vertic.Left(), Horiz2.Top(), Vertic.Width(), Horiz2.Height());
        Horiz1.SetVisible(PremiereBase >= 0);
        Vertic.SetVisible(DeuxiemeBase >= 0);
        // A third base points to a row only inside a known group: XUG shows the column alone.
        Horiz2.SetVisible(PremiereBase >= 0 && TroisiemeBase >= 0);
        if (PremiereBase >= 0 && DeuxiemeBase >= 0 && TroisiemeBase >= 0) {
            cible.SetVisible(true);
            LitCellule();
        }
        break;
    }
}

void CodeGenet::LitCellule()
{
    const Partage& p = ctx_.partage;
    // The offset is 4 x (4 x row + column). For AUG it is 128 + 48 + 0 = 176, which holds "Met" or
    // " M ". The three bases must be known, as a -1 would give a wrong offset.
    std::string cellule =
        TexteAcides.substr(size_t(64 * PremiereBase + 16 * TroisiemeBase + 4 * DeuxiemeBase), 3);
    if (cellule == "~~~") {
        AA.SetCaption("~~~");
        Nom.SetCaption("Codon STOP");
        return;
    }
    // In the one-letter code the cell " M " becomes "  M", with the letter in third place, where
    // the entries of AcidesAmines are expected to carry it.
    if (!p.CodeTroisLettres)
        cellule = " " + cellule.substr(0, 2);
    for (int i = 0; i < 20; ++i) {
        const std::string& entree = p.AcidesAmines[size_t(i)];
        // Case is ignored on both sides. The name starts at the fifth character of the entry; with
        // no match, the "..." and empty name set by Codon_Change remain.
        if (vb::UCase(entree.substr(0, 3)) == vb::UCase(cellule)) {
            AA.SetCaption(p.CodeTroisLettres ? entree.substr(0, 3) : entree.substr(2, 1));
            Nom.SetCaption(entree.size() > 4 ? entree.substr(4) : "");
            return;
        }
    }
}

// Of the keys that type nothing, only Backspace, Tab, Left, Right and Delete reach the box.
void CodeGenet::Codon_KeyDown(int& keyCode, int)
{
    switch (keyCode) {
    case forms::vbKeyPageUp:
    case forms::vbKeyPageDown:
    case forms::vbKeyEnd:
    case forms::vbKeyHome:
    case forms::vbKeyUp:
    case forms::vbKeyDown:
    case forms::vbKeyInsert:
        keyCode = 0;
        break;
    default:
        break;
    }
}

// The key is changed in place: an accepted letter becomes a capital, anything else becomes 0 and
// is dropped. X is accepted so that a base can be left open.
void CodeGenet::Codon_KeyPress(int& keyAscii)
{
    if (keyAscii == forms::vbKeyBack)
        return;
    int majuscule = keyAscii >= 'a' && keyAscii <= 'z' ? keyAscii - 32 : keyAscii;
    if (majuscule == 'A' || majuscule == 'C' || majuscule == 'G' || majuscule == 'U' ||
        majuscule == 'X')
        keyAscii = majuscule;
    else
        keyAscii = 0;
}

void CodeGenet::Acides_MouseDown(int button, double x, double y)
{
    if (button != forms::vbLeftButton)
        return;
    int16_t premiere = Indice(y, HauteurGroupe);
    int16_t deuxieme = Indice(x, LargeurColonne);
    int16_t troisieme = Troisieme(y, premiere);
    // The indices stay local, because Codon_Change derives the fields again from this text.
    Codon.SetText(Lettre(premiere) + Lettre(deuxieme) + Lettre(troisieme));
}

void CodeGenet::Base1_MouseDown(int button, double y)
{
    if (button != forms::vbLeftButton)
        return;
    PremiereBase = Indice(y, HauteurGroupe);
    // Bases already known are kept. If the third is known but not the second, an X goes between
    // them, as in AXG, so that the third stays in third place.
    if (DeuxiemeBase < 0 && TroisiemeBase < 0)
        Codon.SetText(Lettre(PremiereBase));
    else if (TroisiemeBase < 0)
        Codon.SetText(Lettre(PremiereBase) + Lettre(DeuxiemeBase));
    else
        Codon.SetText(Lettre(PremiereBase) + Lettre(DeuxiemeBase) + Lettre(TroisiemeBase));
}

void CodeGenet::Base2_MouseDown(int button, double x)
{
    if (button != forms::vbLeftButton)
        return;
    DeuxiemeBase = Indice(x, LargeurColonne);
    // The first base may still be unknown; Lettre(-1) then writes X, as in XC.
    if (TroisiemeBase < 0)
        Codon.SetText(Lettre(PremiereBase) + Lettre(DeuxiemeBase));
    else
        Codon.SetText(Lettre(PremiereBase) + Lettre(DeuxiemeBase) + Lettre(TroisiemeBase));
}

void CodeGenet::Base3_MouseDown(int button, double y)
{
    if (button != forms::vbLeftButton)
        return;
    // A row gives the first and third bases at once, so both are replaced; the second is kept, or
    // written X if unknown.
    PremiereBase = Indice(y, HauteurGroupe);
    TroisiemeBase = Troisieme(y, PremiereBase);
    Codon.SetText(Lettre(PremiereBase) + Lettre(DeuxiemeBase) + Lettre(TroisiemeBase));
}
