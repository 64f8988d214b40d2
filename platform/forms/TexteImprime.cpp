// Plain text laid out on the printer's pages: the rich text box's SelPrint.
#include <string>
#include <vector>

#include "platform/forms/Controls.h"

namespace forms {

namespace {

// The paragraphs of a text whose lines end with CR LF, LF or CR.
std::vector<std::string> Paragraphes(const std::string& texte)
{
    std::vector<std::string> r(1);
    for (size_t i = 0; i < texte.size(); ++i) {
        char c = texte[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n')
                ++i;
            r.emplace_back();
        } else {
            r.back() += c;
        }
    }
    if (r.size() > 1 && r.back().empty())
        r.pop_back(); // the line end of the last line opens no new one
    return r;
}

// Cuts a paragraph into lines no wider than the width: after the last blank that fits, or
// inside a word longer than a whole line. "ab cd" in 3 characters' width: "ab ", "cd".
std::vector<std::string> Coupe(platform::Printer& p, const std::string& paragraphe, double largeur)
{
    std::vector<std::string> lignes;
    size_t debut = 0;
    while (debut < paragraphe.size()) {
        size_t fin = debut + 1;
        while (fin < paragraphe.size() &&
               p.TextWidth(paragraphe.substr(debut, fin + 1 - debut)) <= largeur)
            ++fin;
        if (fin < paragraphe.size()) {
            // The blank that ends the line stays on it, past the margin.
            size_t blanc = paragraphe.rfind(' ', fin);
            if (blanc != std::string::npos && blanc >= debut)
                fin = blanc + 1;
        }
        lignes.push_back(paragraphe.substr(debut, fin - debut));
        debut = fin;
    }
    if (lignes.empty())
        lignes.emplace_back();
    return lignes;
}

} // namespace

platform::Status RichTextBox::SelPrint(platform::Printer& printer,
                                       const platform::PrinterSettings& settings,
                                       const std::string& title)
{
    (void)printer.SetFont(GetFont()); // a font the printer lacks: its own stands in
    const std::string texte = SelLength() > 0 ? SelText() : Text();
    if (platform::Status s = printer.BeginDocument(settings, title); !s)
        return s;
    double largeur = printer.PageWidth(), hauteur = printer.PageHeight();
    double pas = printer.TextHeight();
    auto nouvelle = [&] {
        platform::Drawing page;
        page.Largeur = largeur;
        page.Hauteur = hauteur;
        page.Fond = platform::vbWhite;
        return page;
    };
    platform::Drawing page = nouvelle();
    double y = 0;
    for (const std::string& paragraphe : Paragraphes(texte)) {
        for (const std::string& ligne : Coupe(printer, paragraphe, largeur)) {
            if (y > 0 && y + pas > hauteur) {
                if (platform::Status s = printer.PrintPage(page); !s) {
                    printer.Abort();
                    return s;
                }
                page = nouvelle();
                y = 0;
            }
            if (!ligne.empty())
                page.Commandes.push_back(
                    platform::TextCmd{0, y, ligne, printer.GetFont(), platform::vbBlack});
            y += pas;
        }
    }
    if (platform::Status s = printer.PrintPage(page); !s) {
        printer.Abort();
        return s;
    }
    return printer.EndDocument();
}

} // namespace forms
