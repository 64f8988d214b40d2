#pragma once
// The bench of the component tests: an application prepared as the program prepares it (the
// web engine's sandbox, the media back-end), the renderer with every component it was built
// with, real files (the engines read them), and a wait that lets the engines work.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "platform/forms/Form.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/qt/Composants.h"
#include "platform/qt/Polices.h"
#include "platform/qt/Renderer.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/ScriptedUi.h"

namespace banc {

inline QApplication& Application()
{
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        platform::qt::PrepareComposants();
        static int argc = 1;
        static char nom[] = "test_composants";
        static char* argv[] = {nom, nullptr};
        auto* a = new QApplication(argc, argv);
        QApplication::setStyle(u"Fusion"_qs);
        return a;
    }();
    return *app;
}

// Runs the event loop until the condition holds or the time is up; false when it is up.
inline bool Attends(const std::function<bool()>& condition, int ms = 20000)
{
    QElapsedTimer chrono;
    chrono.start();
    while (!condition()) {
        if (chrono.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    return true;
}

inline void Traite()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A short video made here: frames drawn by the test (a square crossing a grey field, the
// frame's number), put together by ffmpeg. Empty when ffmpeg is not there.
inline std::string Video(const QString& dossier, int images = 20, QSize taille = {160, 120})
{
    for (int i = 0; i < images; ++i) {
        QImage image(taille, QImage::Format_RGB32);
        image.fill(QColor(90, 90, 90));
        QPainter p(&image);
        p.fillRect(QRect(i * (taille.width() - 30) / std::max(1, images - 1), 40, 30, 30),
                   QColor(220, 40, 40));
        p.setPen(Qt::white);
        p.drawText(QPoint(6, 18), QString::number(i + 1));
        p.end();
        image.save(dossier + QString::asprintf("/image%03d.png", i));
    }
    QString sortie = dossier + u"/video.avi"_qs;
    int code = QProcess::execute(u"ffmpeg"_qs,
                                 {u"-loglevel"_qs, u"error"_qs, u"-y"_qs, u"-framerate"_qs,
                                  u"10"_qs, u"-i"_qs, dossier + u"/image%03d.png"_qs,
                                  u"-pix_fmt"_qs, u"yuv420p"_qs, u"-c:v"_qs, u"mpeg4"_qs, sortie});
    return code == 0 ? sortie.toStdString() : std::string();
}

class Banc : public ::testing::Test {
protected:
    Banc() { Application(); }
    ~Banc() override { Traite(); }

    template <class W = QWidget> W* Widget(const forms::Control& c)
    {
        return qobject_cast<W*>(renderer.Widget(c));
    }

    platform::testing::ScriptedUi ui;
    platform::testing::ManualClock clock;
    platform::qt::QtTextMetrics metrics;
    platform::PosixFileSystem fs;
    forms::Environment env{clock, metrics, ui, fs};
    platform::qt::Renderer renderer{env};
    QTemporaryDir dossier;
};

} // namespace banc
