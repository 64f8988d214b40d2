// Three print jobs sent to PDF files through the Qt printer, checked through pdftotext: the
// page count, the title, the ruler numbers and the "- page N" footers.
//     imprime_pdf dossier
#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "companion/Comparaison.h"
#include "printing/ConstructeursImpr.h"
#include "tests/printing/SequencesAuHasard.h"
#include "tests/qt/impression/BancPdf.h"

namespace {

// Number of failed checks. Verifie reports a failure and lets the run go on, so one run lists
// every broken check, and main turns a count above zero into exit code 1.
int echecs = 0;

void Verifie(bool ok, const std::string& quoi)
{
    if (!ok) {
        std::cerr << "ECHEC : " << quoi << "\n";
        ++echecs;
    }
}

// Runs a shell command and returns what it wrote to standard output. The exit status is dropped: a
// command that cannot start and one that prints nothing both give an empty string, which the
// callers take as failure.
std::string Commande(const std::string& c)
{
    std::string sortie;
    if (FILE* f = popen(c.c_str(), "r")) {
        char tampon[4096];
        for (size_t n; (n = fread(tampon, 1, sizeof tampon, f)) > 0;)
            sortie.append(tampon, n);
        pclose(f);
    }
    return sortie;
}

SequenceRec Seq(const std::string& titre, const std::string& s, int32_t dec = 0,
                int16_t type = TypeADN)
{
    SequenceRec l;
    l.Titre = titre;
    l.Sequence = s;
    l.Dec = dec;
    l.Type = type;
    return l;
}

} // namespace

int main(int argc, char** argv)
{
    // Built before the bench, whose Qt printer needs the application object, and therefore
    // destroyed after it.
    QApplication app(argc, argv);
    const std::string dossier = argc > 1 ? argv[1] : "/tmp/tessiva-pdf";
    std::filesystem::create_directories(dossier);
    BancPdf banc;
    BancContexte& b = banc.b;
    Partage& p = b.partage;
    p.sEntetePerso = "Classe de seconde";
    b.services.clock.SetNow({2026, 12, 20, 10, 0, 0});

    // Prints what the Impr... calls queued just before, then returns the PDF's text. Error output
    // is discarded, so an unreadable PDF yields an empty text and the searches on it fail.
    auto imprime = [&](const std::string& nom) {
        banc.Imprime(dossier + "/" + nom);
        return Commande("pdftotext -layout '" + dossier + "/" + nom + "' - 2>/dev/null");
    };
    // Reads the number that follows "Pages:" (6 characters, hence i + 6; atoi skips the blanks).
    // Without that label the result is -1, which fails the "at least" checks below.
    auto pages = [&](const std::string& nom) {
        const std::string info = Commande("pdfinfo '" + dossier + "/" + nom + "' 2>/dev/null");
        const size_t i = info.find("Pages:");
        return i == std::string::npos ? -1 : std::atoi(info.c_str() + i + 6);
    };
    // Tested before any printing: without the tool each extracted text would be empty and the
    // failures would point at the printing instead.
    if (Commande("command -v pdftotext").empty()) {
        std::cerr << "pdftotext manque (poppler-utils)\n";
        return 1;
    }

    // The editor: three lines of 400 bases, the columns ruler.
    p.SeqEditeur = {Seq("alpha", banc::SequenceAuHasard(400, 1)),
                    Seq("beta", banc::SequenceAuHasard(400, 2), 3),
                    Seq("gamma", banc::SequenceAuHasard(400, 3))};
    // Index of the last line, not a count: 2 for three lines, as 7 stands for eight lines further
    // down.
    p.NbSeqEditeur = 2;
    ImprSeqToutes(p, 1, 2147483647, GenreBases);
    const std::string editeur = imprime("editeur.pdf");
    // The title is accepted in two spellings, the source file's own and explicit UTF-8 bytes. The
    // literal is cut before "diteur" because d is a hexadecimal digit and would be swallowed by
    // the \xa9 escape.
    Verifie(editeur.find("Fenêtre de l'éditeur") != std::string::npos ||
                editeur.find("Fen\xc3\xaatre de l'\xc3\xa9" "diteur") != std::string::npos,
            "titre de l'éditeur");
    Verifie(editeur.find("Classe de seconde") != std::string::npos, "entête perso");
    Verifie(editeur.find("- page 1") != std::string::npos, "pied de page 1");
    Verifie(editeur.find("alpha") != std::string::npos, "colonne des noms");
    Verifie(editeur.find("1'''!''''|") != std::string::npos, "règle en colonnes");
    Verifie(pages("editeur.pdf") >= 1, "pages de l'éditeur");

    // The alignment window: two blocks, triplet ruler, separators, compared lines.
    p.SeqAligne = {
        Seq("", "Alignement 1", 0, TypeTexte),       Seq("", "score", 0, TypeTexte),
        Seq("ref", banc::SequenceAuHasard(300, 4)),  Seq("autre", banc::SequenceAuHasard(300, 5)),
        Seq("", "Alignement 2", 0, TypeTexte),       Seq("", "score", 0, TypeTexte),
        Seq("ref2", banc::SequenceAuHasard(150, 6)), Seq("autre2", banc::SequenceAuHasard(150, 7))};
    p.NbSeqAligne = 7;
    p.BlocAligne = {0, 0, 0, 0, 4, 4, 4, 4};
    ImprTraitTous(p, 1, 2147483647, p.SeqAligne, p.NbSeqAligne, p.BlocAligne,
                  "Fenêtre d'alignements", GenreCodons, 2);
    const std::string aligne = imprime("aligne.pdf");
    Verifie(aligne.find("Fenêtre d'alignements") != std::string::npos ||
                aligne.find("Fen\xc3\xaatre d'alignements") != std::string::npos,
            "titre de l'alignement");
    Verifie(aligne.find("!28") != std::string::npos, "règle en triplets");
    Verifie(aligne.find("- page 1") != std::string::npos, "pied de l'alignement");
    Verifie(aligne.find("autre2") != std::string::npos, "ligne comparée");

    // The information report with its comment, 150 lines: three pages.
    std::string rapport;
    for (int i = 1; i <= 150; ++i)
        rapport += "ligne " + std::to_string(i) + " du rapport\r\n";
    ImprInfosComment(p, "Informations", rapport, "Bon travail.");
    const std::string infos = imprime("infos.pdf");
    Verifie(infos.find("Informations :") != std::string::npos, "rapport");
    Verifie(infos.find("Bon travail.") != std::string::npos, "commentaire");
    // Kept for the last check: the footer with the number pdfinfo counts must exist, which ties
    // the printed numbering to the real page count.
    const int n = pages("infos.pdf");
    Verifie(n >= 3, "pages du rapport : " + std::to_string(n));
    Verifie(infos.find("- page " + std::to_string(n)) != std::string::npos, "dernier pied");
    if (echecs == 0)
        std::cout << "editeur.pdf " << pages("editeur.pdf") << " page(s), aligne.pdf "
                  << pages("aligne.pdf") << ", infos.pdf " << n << "\n";
    return echecs == 0 ? 0 : 1;
}
