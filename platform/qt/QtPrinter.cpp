/*
 * Prints drawings page by page through one QPainter opened on a QPrinter. BeginDocument sets up
 * both, PrintPage replays a drawing, and EndDocument or Abort closes the painter. A non-null
 * peintre_ is what marks a document as open, so PrintPage and EndDocument fail without it.
 * Measures come back in twips, 1440 to the inch, whatever the device's resolution.
 */
#include "platform/qt/QtPrinter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include "platform/qt/Dessin.h"
#include "platform/qt/Polices.h"
#include "platform/qt/Texte.h"

namespace platform::qt {

void RegleImprimante(QPrinter& imprimante, const PrinterSettings& settings)
{
    // A file wins over a printer name; with neither, Qt's default printer stays.
    if (settings.ToFile) {
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(EnQString(settings.FileName));
    } else if (!settings.PrinterName.empty()) {
        imprimante.setPrinterName(EnQString(settings.PrinterName));
    }
    imprimante.setCopyCount(std::max(1, settings.Copies));
    imprimante.setPageOrientation(settings.Landscape ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait);
    imprimante.setPrintRange(settings.Selection ? QPrinter::Selection : QPrinter::AllPages);
}

QtPrinter::QtPrinter() : imprimante_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

QtPrinter::~QtPrinter()
{
    Abort();
}

Status QtPrinter::BeginDocument(const PrinterSettings& settings, const std::string& title)
{
    // The old painter must be closed before the printer it draws on is replaced. A fresh printer
    // keeps nothing of the last document's settings.
    Abort();
    imprimante_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    RegleImprimante(*imprimante_, settings);
    imprimante_->setDocName(EnQString(title));
    peintre_ = std::make_unique<QPainter>();
    if (!peintre_->begin(imprimante_.get())) {
        peintre_.reset();
        return Error{"Impossible d'imprimer sur " + DeviceName(), 482};
    }
    pages_ = 0;
    return Status::Ok();
}

Status QtPrinter::PrintPage(const Drawing& page)
{
    if (!peintre_)
        return Error{"Aucun document en cours d'impression", 482};
    // Opening the painter already started the first page, so newPage is asked for from the second
    // on.
    if (pages_++ > 0 && !imprimante_->newPage())
        return Error{"Impossible d'imprimer la page suivante", 482};
    // Scale from twips to device dots: at 1200 dpi, 1440 twips times 1200 / 1440 give 1200 dots.
    RejoueDessin(*peintre_, page, imprimante_->resolution() / 1440.0);
    return Status::Ok();
}

Status QtPrinter::EndDocument()
{
    if (!peintre_)
        return Error{"Aucun document en cours d'impression", 482};
    bool ok = peintre_->end();
    peintre_.reset();
    if (!ok)
        return Error{"L'impression sur " + DeviceName() + DepuisQString(u" a \u00e9chou\u00e9"_qs),
                     482};
    return Status::Ok();
}

void QtPrinter::Abort()
{
    if (!peintre_)
        return;
    imprimante_->abort();
    peintre_->end();
    peintre_.reset();
}

double QtPrinter::PageWidth()
{
    return imprimante_->pageLayout().paintRect(QPageLayout::Inch).width() * 1440;
}

double QtPrinter::PageHeight()
{
    return imprimante_->pageLayout().paintRect(QPageLayout::Inch).height() * 1440;
}

double QtPrinter::TextWidth(const std::string& text)
{
    QFontMetricsF mesure(PoliceQt(font_), imprimante_.get());
    // The widest line counts: 600 dots at 1200 dpi are half an inch, 720 twips.
    double plus = 0;
    for (const QString& ligne : EnQString(text).split(u'\n'))
        plus = std::max(plus, mesure.horizontalAdvance(ligne));
    return plus / imprimante_->resolution() * 1440;
}

double QtPrinter::TextHeight(const std::string& text)
{
    QFontMetricsF mesure(PoliceQt(font_), imprimante_.get());
    // Empty text is one line high, and a final line break adds a line.
    double lignes = 1 + std::count(text.begin(), text.end(), '\n');
    return lignes * mesure.height() / imprimante_->resolution() * 1440;
}

std::string QtPrinter::DeviceName()
{
    if (imprimante_->outputFormat() == QPrinter::PdfFormat)
        return "PDF";
    return DepuisQString(imprimante_->printerName());
}

} // namespace platform::qt
