// The five openers: a slot of the kind's table, the window filled, then the last opened noted.
#include <cctype>
#include <memory>

#include "files/Programmes.h"
#include "platform/Cp1252.h"
#include "platform/Texte.h"
#include "viewers/ExeParms.h"
#include "viewers/Visionneuses.h"

namespace {

// In bytes: 64 << 20 is 67,108,864. A file of exactly this size is still read.
constexpr size_t kTexteMax = size_t(64) << 20;
const char* const kLecture = "Lecture de fichier";

// Takes the first free slot (or one more) and puts the window in it.
template <class T> T& Place(Contexte& ctx, TagFenetre tag, int32_t& slot)
{
    Partage& p = ctx.partage;
    // Stays at -1 until a slot has been found, then holds that slot's number, before the window
    // itself exists.
    p.iDernierOuvert = -1;
    TableSlots table(p, tag);
    slot = table.PremierLibre();
    p.iDernierOuvert = int16_t(slot);
    auto nouvelle = std::make_unique<T>(ctx);
    // The reference is taken before the move below empties the pointer. From then on the window
    // belongs to ctx.fenetres, and callers only borrow it.
    T& f = *nouvelle;
    // The window learns its slot before the table does, so it already knows its number when it is
    // adopted.
    f.DonneSlot(slot);
    table.Occupe(slot, ctx.fenetres.Adopte(std::move(nouvelle)));
    return f;
}

// Lines joined with CR LF after each, whatever the file's own line ends.
std::string LignesCrLf(const std::string& brut)
{
    std::string texte;
    texte.reserve(brut.size() + brut.size() / 16 + 2);
    size_t debut = 0;
    // Only LF ends a line; a CR elsewhere in the line is kept as text. "a\nb" gives "a\r\nb\r\n",
    // and an empty file gives an empty text. A final LF leaves debut at the size, which ends the
    // loop without adding a blank line.
    while (debut < brut.size()) {
        size_t fin = brut.find('\n', debut);
        size_t bout = fin == std::string::npos ? brut.size() : fin;
        // Drops the CR of an existing CR LF so that it isn't doubled. The bout > debut test keeps
        // an empty line from looking at the byte before its own start, which at offset 0 would be
        // out of range.
        size_t utile = bout > debut && brut[bout - 1] == '\r' ? bout - 1 : bout;
        texte.append(brut, debut, utile - debut);
        texte += "\r\n";
        if (fin == std::string::npos)
            break;
        debut = fin + 1;
    }
    return texte;
}

} // namespace

std::string UrlFichier(const std::string& chemin)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string url = "file://";
    // Unsigned, because isalnum must not be given a negative value and the shift by 4 must yield
    // an index from 0 to 15.
    for (unsigned char c : platform::Cp1252ToUtf8(chemin)) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
            url += char(c);
        else
            url += {'%', hex[c >> 4], hex[c & 15]};
    }
    return url;
}

namespace {

// Tells the user which component is lacking and offers to hand the file to the desktop instead.
// The result is true whichever button was pressed, so it doesn't carry the answer.
bool Manque(Contexte& ctx, const std::string& dossier, const std::string& fichier,
            const std::string& composant)
{
    int r = ctx.services.ui.MsgBox(
        "Tessiva ne peut pas ouvrir le fichier :\n" + fichier + "\ncar " + composant +
            "\n\nSouhaitez-vous demander au bureau d'ouvrir ce fichier ?",
        platform::vbCritical | platform::vbYesNo, "Ouverture de fichier");
    if (r == platform::vbYes)
        OuvrirParWindows(ctx, dossier, fichier);
    return true;
}

// The name is passed by reference because clearing it is how a failed load is reported to the
// caller. The window is placed before the picture is read, so after a failure it is still shown,
// without a picture.
void OuvrirImage(Contexte& ctx, const std::string& dossier, std::string& fichier)
{
    int32_t slot = -1;
    Photo& f = Place<Photo>(ctx, TagFenetre::Photo, slot);
    f.Load();
    f.SetCaption(fichier);
    // The last four characters in lower case: "plage.JPG" shows ".jpg", while "plage.jpeg" shows
    // "jpeg" without its dot.
    f.ext.SetCaption(vb::LCase(vb::Right(fichier, 4)));
    auto lue = ctx.services.pictures.Load(platform::JoinPath(dossier, fichier));
    if (!lue) {
        ctx.services.ui.MsgBox(lue.error().Text, platform::vbExclamation, kLecture);
        fichier.clear();
        f.Show();
        return;
    }
    f.Ima.SetPicture(*lue);
    f.Show();
    f.TailleFenetre();
    ctx.partage.TypeDernierOuvert = 1;
    ctx.env.DoEvents();
}

// Everything that can fail on the file comes before Place, so a refused or unreadable file takes
// no slot and opens no window. As with images, an emptied name tells the caller of the failure.
void OuvrirTexte(Contexte& ctx, const std::string& dossier, std::string& fichier)
{
    auto& ui = ctx.services.ui;
    const std::string chemin = platform::JoinPath(dossier, fichier);
    auto info = ctx.services.fs.Stat(chemin);
    // The size is checked before reading, so an oversized file is never brought into memory. When
    // Stat itself fails, the test is skipped and ReadFile below reports the error.
    if (info.ok() && size_t(info->Size) > kTexteMax) {
        ui.MsgBox("Espace de chaînes insuffisant\nCe fichier est peut-être trop long, ou trop "
                  "peu de mémoire est disponible. Essayer de fermer des fenêtres inutiles.",
                  platform::vbExclamation, kLecture);
        fichier.clear();
        return;
    }
    auto lu = ctx.services.fs.ReadFile(chemin);
    if (!lu) {
        ui.MsgBox(lu.error().Text, platform::vbExclamation, kLecture);
        fichier.clear();
        return;
    }
    std::string texte = LignesCrLf(*lu);
    if (ctx.partage.ConversionOem)
        texte = platform::OemToAnsi(texte);
    int32_t slot = -1;
    Word& f = Place<Word>(ctx, TagFenetre::Word, slot);
    f.Load();
    f.SetCaption(fichier);
    f.Texte.SetText(texte);
    f.Show();
    ctx.partage.TypeDernierOuvert = 4;
    ctx.env.DoEvents();
}

void OuvrirPageWeb(Contexte& ctx, const std::string& dossier, const std::string& fichier)
{
    int32_t slot = -1;
    Web& f = Place<Web>(ctx, TagFenetre::Web, slot);
    f.Load();
    f.Show();
    // The engine is asked for only once the window is loaded and shown. If it is missing, the
    // window goes first and the question comes after; f isn't used again past Unload.
    if (f.WebBrowser1.engine() == forms::Engine::Missing) {
        f.Unload();
        Manque(ctx, dossier, fichier,
               "le navigateur intégré (Qt WebEngine)\nn'est pas correctement installé !");
        return;
    }
    const std::string chemin = platform::JoinPath(dossier, fichier);
    f.SetCaption(fichier);
    f.CheminEtNomFichier.SetCaption(chemin);
    // The browser gets the escaped URL, while the captions keep the plain name and path.
    f.WebBrowser1.Navigate(UrlFichier(chemin));
    ctx.partage.TypeDernierOuvert = 5;
    ctx.env.DoEvents();
}

void OuvrirVideo(Contexte& ctx, const std::string& dossier, const std::string& fichier)
{
    int32_t slot = -1;
    Video& f = Place<Video>(ctx, TagFenetre::Video, slot);
    f.Load();
    f.Show();
    if (f.MediaPlayer1.ComponentMissing()) {
        f.Unload();
        Manque(ctx, dossier, fichier,
               "le composant de lecture vidéo (Qt Multimedia) n'est pas correctement installé !");
        return;
    }
    const std::string chemin = platform::JoinPath(dossier, fichier);
    f.SetCaption(fichier);
    f.CheminEtNomFichier.SetCaption(chemin);
    // A player that fails later closes its window the same way.
    f.MediaPlayer1.Error = [&ctx, &f, chemin] {
        ctx.services.ui.MsgBox(chemin + "\n\n" + f.MediaPlayer1.ErrorDescription(),
                               platform::vbExclamation, kLecture);
        f.Unload();
    };
    f.MediaPlayer1.SetFileName(chemin);
    // Catches a failure already known when SetFileName returns, before the video is noted as the
    // last opened.
    if (f.MediaPlayer1.HasError()) {
        ctx.services.ui.MsgBox(chemin + "\n\n" + f.MediaPlayer1.ErrorDescription(),
                               platform::vbExclamation, kLecture);
        f.Unload();
        return;
    }
    ctx.partage.TypeDernierOuvert = 2;
    ctx.env.DoEvents();
}

// Starts nothing: it only fills a window with the program's path and its parameters.
void OuvrirExecutable(Contexte& ctx, const std::string& dossier, const std::string& fichier,
                      const std::string& parametres)
{
    int32_t slot = -1;
    Exec& f = Place<Exec>(ctx, TagFenetre::Exec, slot);
    f.Load();
    f.SetCaption(fichier);
    f.CheminEtNomFichier.SetCaption(platform::JoinPath(dossier, fichier));
    f.FichData.SetCaption(parametres);
    // The full command as one line: "/opt/jeu" with "-v" shows "/opt/jeu -v", and without
    // parameters no trailing blank is added.
    f.Executer.SetToolTipText(f.CheminEtNomFichier.Caption() +
                              (parametres.empty() ? "" : " " + parametres));
    f.Show();
    ctx.partage.TypeDernierOuvert = 3;
}

} // namespace

// Connects the openers to ctx.fenetres, through which other code can reach them. The lambdas keep
// ctx by reference, so it must outlive them.
void EnregistreVisionneuses(Contexte& ctx)
{
    Fenetres& f = ctx.fenetres;
    f.Enregistre("ExeParms", [&ctx] { return std::make_unique<ExeParms>(ctx); });
    // Image and text take the name as a modifiable reference, so that the clearing done on failure
    // reaches the caller; the other three can't change it.
    f.OuvrirImage = [&ctx](const std::string& d, std::string& n) { OuvrirImage(ctx, d, n); };
    f.OuvrirTexte = [&ctx](const std::string& d, std::string& n) { OuvrirTexte(ctx, d, n); };
    f.OuvrirPageWeb = [&ctx](const std::string& d, const std::string& n) {
        OuvrirPageWeb(ctx, d, n);
    };
    f.OuvrirVideo = [&ctx](const std::string& d, const std::string& n) { OuvrirVideo(ctx, d, n); };
    f.OuvrirExecutable = [&ctx](const std::string& d, const std::string& n,
                                const std::string& parametres) {
        OuvrirExecutable(ctx, d, n, parametres);
    };
}
