#pragma once
// A bare form implementing the dot plot's window seam, over the scripted doubles, and a small
// software raster that replays what the form was given, pixel for pixel.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/Partage.h"
#include "dotplot/CLegende.h"
#include "dotplot/CPresentationSequences.h"
#include "dotplot/CSubMatVis.h"
#include "dotplot/ConteneurDotPlot.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Environment.h"
#include "platform/forms/Form.h"
#include "platform/testing/FixedTextMetrics.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/MemoryFileSystem.h"
#include "platform/testing/ScriptedUi.h"

// Fails the writes of residue files (those that carry bytes), as a full disk would.
class DisqueFaillible : public platform::testing::MemoryFileSystem {
public:
    bool EchoueEcritures = false;
    platform::Status WriteFile(const std::string& path, const std::string& bytes,
                               platform::WriteOptions options = {}) override
    {
        if (EchoueEcritures && !bytes.empty())
            return platform::FileError(61);
        return MemoryFileSystem::WriteFile(path, bytes, options);
    }
};

class FormeNue : public forms::Form, public ConteneurDotPlot {
public:
    FormeNue(forms::Environment& env, Partage& partage, platform::FileSystem& fs)
        : forms::Form(env, "DotPlot"), sub(partage, fs)
    {
        SetScaleMode(forms::vbPixels);
        SetAutoRedraw(true);
        SetBackColor(platform::vbButtonFace);
        check.Move(0, 0, 20 * 15, 20 * 15);
        check.Tag = "0";
        hscroll.Move(0, 0, 100 * 15, 16 * 15);
        vscroll.Move(0, 0, 16 * 15, 100 * 15);
    }
    // The inner size in pixels.
    void Taille(int largeur, int hauteur)
    {
        Move(0, 0, largeur * 15.0 + 120, hauteur * 15.0 + 465);
    }

    forms::Form& Fenetre() override { return *this; }
    forms::CheckBox& CheckLoupe() override { return check; }
    forms::HScrollBar& HScroll1() override { return hscroll; }
    forms::VScrollBar& VScroll1() override { return vscroll; }
    double& Minwidth() override { return minWidth; }
    double& MinHeight() override { return minHeight; }
    CSubMatVis& SubMatvis() override { return sub; }
    CPrésentationSéquences& PrésentationSéquences() override { return strip; }
    CLégende& Légende() override { return legende; }

    forms::CheckBox check{*this, "CheckLoupe"};
    forms::HScrollBar hscroll{*this, "HScroll1"};
    forms::VScrollBar vscroll{*this, "VScroll1"};
    double minWidth = 0, minHeight = 0;
    CSubMatVis sub;
    CPrésentationSéquences strip{*this};
    CLégende legende{*this};
};

// The program's context for a dot plot: data.day in the program folder, the pair in slot 0.
struct BancDotPlot {
    platform::testing::ScriptedUi ui;
    platform::testing::ManualClock clock;
    platform::testing::FixedTextMetrics metrics;
    DisqueFaillible fs;
    forms::Environment env{clock, metrics, ui, fs};
    Partage partage;

    BancDotPlot();
    // The pair of slot 0.
    void Paire(int16_t type, const std::string& seq1, const std::string& seq2,
               const std::string& titre1 = "Seq1", const std::string& titre2 = "Seq2");
    // A window of that inner size, its plot set up with the matrix, window and threshold.
    std::unique_ptr<FormeNue> Graphique(int largeur, int hauteur,
                                        const std::string& matrice = "Unité", int w = 1,
                                        int seuil = 1);
    std::unique_ptr<FormeNue> Forme();
    std::vector<std::string> FichiersTemporaires() const;
};

std::string Aleatoire(std::mt19937& alea, size_t n, const std::string& alphabet);

// Pixels 0xRRGGBB of a drawing replayed as the screen does: segments without their last point,
// boxes with both corners, computed pictures as they are, the exclusive-or pen.
class Trame {
public:
    Trame(int largeur, int hauteur) : l_(largeur), h_(hauteur), p_(size_t(largeur * hauteur), 0) {}
    void Rejoue(const std::vector<platform::DrawCommand>& commandes);
    uint32_t operator()(int x, int y) const { return p_[size_t(y * l_ + x)]; }
    bool operator==(const Trame&) const = default;

private:
    void Pose(int x, int y, uint32_t c, bool xorPen);
    int l_, h_;
    std::vector<uint32_t> p_;
};

// The raster of everything the form holds.
Trame TrameDe(forms::Form& f);
