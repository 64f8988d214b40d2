#include "platform/qt/QtPrinter.h"

#include <QPainter>
#include <QPrinter>

#include "platform/qt/Dessin.h"
#include "platform/qt/Texte.h"

namespace platform::qt {

QtPrinter::QtPrinter() : imprimante_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

QtPrinter::~QtPrinter()
{
    Abort();
}

Status QtPrinter::BeginDocument(const PrinterSettings& settings, const std::string& title)
{
    Abort();
    imprimante_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (settings.ToFile) {
        imprimante_->setOutputFormat(QPrinter::PdfFormat);
        imprimante_->setOutputFileName(EnQString(settings.FileName));
    } else if (!settings.PrinterName.empty()) {
        imprimante_->setPrinterName(EnQString(settings.PrinterName));
    }
    imprimante_->setCopyCount(std::max(1, settings.Copies));
    imprimante_->setPageOrientation(settings.Landscape ? QPageLayout::Landscape
                                                       : QPageLayout::Portrait);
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
    if (pages_++ > 0 && !imprimante_->newPage())
        return Error{"Impossible d'imprimer la page suivante", 482};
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

std::string QtPrinter::DeviceName()
{
    if (imprimante_->outputFormat() == QPrinter::PdfFormat)
        return "PDF";
    return DepuisQString(imprimante_->printerName());
}

} // namespace platform::qt
