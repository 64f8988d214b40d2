/*
 * Sets up dot plot windows without a screen and turns their drawing commands into pixels that
 * tests can compare. The bench's constructor fills the shared state and the file system, Paire
 * stores two sequences, and Graphique then builds a form and initialises its parts. Trame replays
 * the recorded commands in order on a raster that starts at zero, so two drawings are equal when
 * their pixels are.
 */
#include "Banc.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/FileSystem.h"

namespace {

std::string LitFichier(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace

BancDotPlot::BancDotPlot()
{
    partage.sPathAppli = "/appli";
    partage.NomsMatrices = {"Unité", "Dayhoff"};
    // The real matrix file is copied from the source data, so the plot reads true scores while its
    // writes stay in the bench's own file system.
    fs.AddFile("/appli/data.day", LitFichier(std::string(TESSIVA_DATA) + "/data.day"));
    fs.AddDirectory("/tmp/user");
    fs.SetTempDirectory("/tmp/user");
}

void BancDotPlot::Paire(int16_t type, const std::string& seq1, const std::string& seq2,
                        const std::string& titre1, const std::string& titre2)
{
    SequenceRec l1, l2;
    l1.Sequence = seq1;
    l1.Titre = titre1;
    l1.Type = type;
    l2.Sequence = seq2;
    l2.Titre = titre2;
    l2.Type = type;
    // assign leaves exactly one element, so a second call replaces the pair instead of adding to
    // it.
    partage.SeqDotPlot1.assign(1, l1);
    partage.SeqDotPlot2.assign(1, l2);
}

std::unique_ptr<FormeNue> BancDotPlot::Forme()
{
    return std::make_unique<FormeNue>(env, partage, fs);
}

std::unique_ptr<FormeNue> BancDotPlot::Graphique(int largeur, int hauteur,
                                                 const std::string& matrice, int w, int seuil)
{
    // The form is given the bench's environment, shared state and file system, so the bench must
    // outlive it. The size is set before the parts are initialised on the form.
    auto f = Forme();
    f->Taille(largeur, hauteur);
    f->legende.Initialize(*f, matrice, w, seuil);
    f->sub.Initialize(*f, matrice, w, seuil);
    f->strip.Initialize(*f);
    f->sub.SetNbPas(4);
    return f;
}

std::vector<std::string> BancDotPlot::FichiersTemporaires() const
{
    std::vector<std::string> dedans;
    for (const std::string& f : fs.Files())
        if (f.rfind("/tmp/user/", 0) == 0)
            dedans.push_back(f);
    return dedans;
}

std::string Aleatoire(std::mt19937& alea, size_t n, const std::string& alphabet)
{
    // The remainder is used because mt19937's output is fixed by the standard: the same seed gives
    // the same text with any library. The alphabet must not be empty, or this divides by zero.
    std::string s(n, ' ');
    for (char& c : s)
        c = alphabet[alea() % alphabet.size()];
    return s;
}

void Trame::Pose(int x, int y, uint32_t c, bool xorPen)
{
    // Points outside the raster are dropped, which clips the drawing and keeps the index below in
    // range.
    if (x < 0 || y < 0 || x >= l_ || y >= h_)
        return;
    uint32_t& p = p_[size_t(y * l_ + x)];
    // With the exclusive-or pen, the same colour drawn twice gives the old pixel back: p ^ c ^ c =
    // p.
    p = xorPen ? (p ^ c) : c;
}

void Trame::Rejoue(const std::vector<platform::DrawCommand>& commandes)
{
    auto px = [](double twips) { return int(std::lround(twips / 15)); };
    // Colours arrive with red in the low byte and are turned round: 0x0000FF becomes 0xFF0000.
    auto rgb = [](platform::Color c) { return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF); };
    for (const auto& commande : commandes) {
        if (auto* l = std::get_if<platform::LineCmd>(&commande)) {
            int x1 = px(l->X1), y1 = px(l->Y1), x2 = px(l->X2), y2 = px(l->Y2);
            bool ou = l->DrawMode == platform::vbXorPen;
            uint32_t c = rgb(l->Couleur);
            if (l->Mode == platform::LineCmd::Segment) {
                // One point per step of the longer axis. From (0,0) to (4,2), n is 4 and the
                // points are (0,0), (1,0), (2,1) and (3,1); a segment of no length draws nothing.
                int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
                for (int k = 0; k < n; ++k)
                    Pose(x1 + (x2 - x1) * k / n, y1 + (y2 - y1) * k / n, c, ou);
            } else {
                // The corners may come in either order. A filled box paints its border in the fill
                // colour too, while an empty one touches its four sides alone.
                for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
                    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
                        if (l->Mode == platform::LineCmd::CadrePlein || x == x1 || x == x2 ||
                            y == y1 || y == y2)
                            Pose(x, y,
                                 l->Mode == platform::LineCmd::CadrePlein ? rgb(l->Remplissage) : c,
                                 ou);
            }
        } else if (auto* i = std::get_if<platform::ImageCmd>(&commande)) {
            auto* pixels = i->Image
                               ? dynamic_cast<const platform::PixelsRGB32*>(i->Image->Pixels.get())
                               : nullptr;
            // No image, or pixels of another kind, leaves the raster as it was.
            if (!pixels)
                continue;
            int x0 = px(i->X), y0 = px(i->Y);
            for (int y = 0; y < pixels->Hauteur; ++y)
                for (int x = 0; x < pixels->Largeur; ++x)
                    Pose(x0 + x, y0 + y, pixels->Pixels[size_t(y * pixels->Largeur + x)] & 0xFFFFFF,
                         false);
        } else if (auto* p = std::get_if<platform::PointCmd>(&commande)) {
            Pose(px(p->X), px(p->Y), rgb(p->Couleur), false);
        }
    }
}

Trame TrameDe(forms::Form& f)
{
    // The form's scale must be in pixels, as FormeNue sets it, since these values become the
    // raster's size.
    Trame t(int(f.ScaleWidth()), int(f.ScaleHeight()));
    t.Rejoue(f.Drawing().Commandes);
    return t;
}
