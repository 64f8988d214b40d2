#pragma once
// The program's context over the doubles with the Qt printer in place of the recording one,
// and the print engine on it: what the PDF test and the PDF benchmark print through. Needs a
// QGuiApplication.
#include "platform/qt/QtPrinter.h"
#include "printing/MoteurImpression.h"
#include "tests/BancContexte.h"

struct BancPdf {
    BancContexte b;
    platform::qt::QtPrinter imprimante;
    platform::Services services{b.s.ui,          b.s.fs,    b.s.db,      b.s.clipboard,
                                imprimante,      b.s.help,  b.s.process, b.s.instance,
                                b.s.application, b.s.clock, b.s.metrics, b.s.pictures};
    Contexte ctx{b.partage, b.fenetres, services, b.env};
    MoteurImpression moteur{ctx};

    // The queue printed into that PDF file, the clock ticked until the run ends.
    void Imprime(const std::string& pdf)
    {
        moteur.Reglages().ToFile = true;
        moteur.Reglages().FileName = pdf;
        b.ui.Expect(platform::vbOK, "Toutes les impressions");
        moteur.Lance(0);
        for (int n = 0; b.partage.ImpressionEnCours && n < 100000; ++n)
            b.services.clock.Advance(1);
    }
};
