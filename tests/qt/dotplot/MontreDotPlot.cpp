// Shows a dot plot as its window will: cells, rulers, residue strip, legend and crosshair.
//     montre_dotplot globines [capture.png]   HBA_HUMAN × HBB_HUMAN, Dayhoff, window 9, threshold 8
//     montre_dotplot mito [capture.png [scale]]  emboss-test's mito.seq against itself, Unité;
//                                                a scale n ≥ 1 zooms to n positions per cell,
//                                                0, -1, -2 to 3, 5, 8 pixels per position
// With a file name it saves the window's picture there and ends; otherwise it stays 30 s.
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <fstream>
#include <sstream>

#include "core/Partage.h"
#include "dotplot/CGraduation.h"
#include "dotplot/CLegende.h"
#include "dotplot/CPresentationSequences.h"
#include "dotplot/CSubMatVis.h"
#include "dotplot/ConteneurDotPlot.h"
#include "platform/qt/Polices.h"
#include "platform/qt/Renderer.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/MemoryFileSystem.h"
#include "platform/testing/ScriptedUi.h"

namespace {

// Reads two sequences from disk, puts them in the shared data and builds a complete dot plot
// window around them. FenetreDeDemo owns the controls and drawing parts and lends them to one
// another through the ConteneurDotPlot interface. The main function initialises the legend, matrix
// and strip, then takes the rulers' geometry from the matrix, places the crosshair and applies the
// optional scale. After drawing, the rulers and legend are brought into line with the matrix's
// final state, and a timer ends the run.
std::string Lit(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Returns the residues of the first record whose header starts with nom, or of the first record
// when nom is empty. Reading stops at the next header. Characters outside A to Z are skipped,
// which removes spaces, digits and carriage returns but lower-case letters too. No match gives an
// empty string.
std::string Fasta(const std::string& chemin, const std::string& nom)
{
    std::istringstream in(Lit(chemin));
    std::string sequence;
    bool dedans = false;
    for (std::string ligne; std::getline(in, ligne);) {
        if (!ligne.empty() && ligne[0] == '>') {
            if (dedans)
                break;
            // The comparison starts after the > and covers the name's length, so the rest of the
            // header doesn't matter. A line holding just > is valid here, since a start equal to
            // the length is allowed.
            dedans = nom.empty() || ligne.compare(1, nom.size(), nom) == 0;
        } else if (dedans) {
            for (char c : ligne)
                if (c >= 'A' && c <= 'Z')
                    sequence += c;
        }
    }
    return sequence;
}

// The controls and sub are declared before strip and legende, so they already exist when those two
// receive the window in their initialisers; keep that order.
class FenetreDeDemo : public forms::Form, public ConteneurDotPlot {
public:
    FenetreDeDemo(forms::Environment& env, Partage& p, platform::FileSystem& fs)
        : forms::Form(env, "DotPlot"), sub(p, fs)
    {
        SetScaleMode(forms::vbPixels);
        SetAutoRedraw(true);
        check.SetCaption("");
        // Positions are in twips at 15 per pixel: 200 * 15 puts the box 200 pixels down, and the
        // bars' 255 is 17 pixels.
        check.Move(0, 200 * 15, 300, 300);
        check.Tag = "0";
        h.Move(0, 0, 1500, 255);
        v.Move(0, 0, 255, 1500);
    }
    forms::Form& Fenetre() override { return *this; }
    forms::CheckBox& CheckLoupe() override { return check; }
    forms::HScrollBar& HScroll1() override { return h; }
    forms::VScrollBar& VScroll1() override { return v; }
    double& Minwidth() override { return minW; }
    double& MinHeight() override { return minH; }
    CSubMatVis& SubMatvis() override { return sub; }
    CPrésentationSéquences& PrésentationSéquences() override { return strip; }
    CLégende& Légende() override { return legende; }

    forms::CheckBox check{*this, "CheckLoupe"};
    forms::HScrollBar h{*this, "HScroll1"};
    forms::VScrollBar v{*this, "VScroll1"};
    double minW = 0, minH = 0;
    CSubMatVis sub;
    CPrésentationSéquences strip{*this};
    CLégende legende{*this};
    CGraduation chg, cvg;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "globines";
    platform::testing::ScriptedUi ui;
    platform::testing::ManualClock clock;
    platform::qt::QtTextMetrics metrics;
    platform::testing::MemoryFileSystem fs;
    // What the window depends on is declared before it, so it is destroyed after it when main
    // returns.
    forms::Environment env{clock, metrics, ui, fs};
    platform::qt::Renderer renderer{env};
    Partage partage;
    partage.sPathAppli = "/appli";
    partage.NomsMatrices = {"Unité", "Dayhoff"};
    partage.CodeTroisLettres = false;
    // The real file is copied to the in-memory file system under sPathAppli, so the matrix code
    // reads it without touching the disk.
    fs.AddFile("/appli/data.day", Lit(TESSIVA_DATA_DAY));
    const std::string emboss = "/usr/share/EMBOSS/test/data/";
    auto ligne = [](const std::string& s, const std::string& titre, int16_t type) {
        SequenceRec r;
        r.Titre = titre;
        r.Type = type;
        // A protein residue takes three characters, the letter last: MV becomes two spaces, M, two
        // spaces, V. A base takes one.
        for (char c : s)
            r.Sequence += type == TypeProt ? std::string("  ") + c : std::string(1, c);
        return r;
    };
    std::string matrice = "Dayhoff";
    if (mode == "mito") {
        std::string mito = Fasta(emboss + "mito.seq", "");
        partage.SeqDotPlot1 = {ligne(mito, "mito", TypeADN)};
        partage.SeqDotPlot2 = {ligne(mito, "mito", TypeADN)};
        matrice = "Unité";
    } else {
        partage.SeqDotPlot1 = {
            ligne(Fasta(emboss + "globins.fasta", "HBA_HUMAN"), "HBA_HUMAN", TypeProt)};
        partage.SeqDotPlot2 = {
            ligne(Fasta(emboss + "globins.fasta", "HBB_HUMAN"), "HBB_HUMAN", TypeProt)};
    }
    FenetreDeDemo f(env, partage, fs);
    f.SetCaption("Dotplot " + f.sub.NomSéq(1));
    f.SetBackColor(platform::vbWhite);
    // The frame is added so that the inside measures 1100 by 720 pixels.
    f.Move(0, 0, 1100 * 15.0 + env.FrameWidth, 720 * 15.0 + env.FrameHeight);
    f.Show();
    // The legend and the matrix receive window, threshold and step count separately; change them
    // together or the legend will describe another plot.
    f.legende.Initialize(f, matrice, 9, 8);
    f.legende.SetNbPas(4);
    f.sub.Initialize(f, matrice, 9, 8);
    f.strip.Initialize(f);
    CSubMatVis& s = f.sub;
    s.SetNbPas(4);
    const CZoneUtile& z = s.ZoneUtile();
    // Half a cell, to centre the graduations: a pitch of 5 pixels gives 2, a pitch of 1 gives 0.
    const int h = (s.PasEntrePixels() - 1) / 2;
    f.chg.Initialize(f, z.DX() + z.Marge(), z.DY(), h, z.LargeurUtilisée(), 0, "MS Sans Serif", 6,
                     s.iMin, s.NbCol * s.Ech(), 5);
    f.cvg.Initialize(f, z.DX(), z.DY() + z.Marge(), h, z.HauteurUtilisée(), 1, "MS Sans Serif", 6,
                     s.jMin, s.NbLgn * s.Ech(), 5);
    // The crosshair on the diagonal, a third of the way.
    int32_t x = s.LS(1) / 3, y = s.LS(2) / 3;
    // Converts x and y in place from sequence positions to pixels, the unit the crosshair takes.
    s.PositionEnPixels(x, y);
    s.cible().SetPosition(x, y);
    if (argc > 3) {
        int echelle = std::atoi(argv[3]);
        if (echelle >= 1) {
            s.ModifieEchelle(echelle);
        } else {
            // Back to one position per cell before magnifying. Scale 0 gives 3 pixels, -1 gives 5
            // and anything lower gives 8.
            s.ModifieEchelle(1);
            s.Loupe(echelle == 0 ? 3 : echelle == -1 ? 5 : 8);
        }
        f.chg.SetLongueurAxe(z.LargeurUtilisée());
        f.cvg.SetLongueurAxe(z.HauteurUtilisée());
    }
    s.ShowIn(f);
    // Computed afresh because the scale may have changed the pitch since h was taken.
    const int d = (s.PasEntrePixels() - 1) / 2;
    // The second bound is the last position shown: from 1, 100 columns of 3 positions end at 300.
    f.chg.RéInitialize(s.iMin, s.iMin + s.NbCol * s.Ech() - 1, d, "", 0);
    f.cvg.RéInitialize(s.jMin, s.jMin + s.NbLgn * s.Ech() - 1, d, "", 0);
    f.chg.Refresh();
    f.cvg.Refresh();
    // The crosshair is read back after scaling and converted from pixels to positions, the reverse
    // of its placing, for the legend.
    int32_t px = s.cible().X(), py = s.cible().Y();
    s.PixelsEnPosition(px, py);
    f.legende.SetPosition(px, py);
    f.strip.ShowMe();
    const QString capture = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    // The delay lets the event loop show and paint the window before it is captured.
    QTimer::singleShot(capture.isEmpty() ? 30000 : 1500, [&] {
        if (!capture.isEmpty())
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    w->grab().save(capture);
        app.quit();
    });
    return app.exec();
}
