#pragma once
// The bench of the Qt tests: an offscreen application, the test doubles of the services, the
// forms runtime shown by the renderer, and the user's clicks and keys as Qt events.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/forms/Form.h"
#include "platform/qt/Polices.h"
#include "platform/qt/Renderer.h"
#include "platform/qt/Toile.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/MemoryFileSystem.h"
#include "platform/testing/ScriptedUi.h"

namespace banc {

inline QApplication& Application()
{
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nom[] = "test_qt";
        static char* argv[] = {nom, nullptr};
        auto* a = new QApplication(argc, argv);
        // The offscreen platform cannot raise windows or grab the keyboard, and says so.
        static QtMessageHandler suivant = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
                if (!message.startsWith(u"This plugin does not support"_qs))
                    suivant(type, contexte, message);
            });
        QApplication::setStyle(u"Fusion"_qs);
        return a;
    }();
    return *app;
}

inline void Souris(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton bouton = Qt::LeftButton)
{
    Qt::MouseButtons tenus =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(bouton);
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), bouton, tenus, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void Clic(QWidget* w, QPoint p)
{
    Souris(w, QEvent::MouseButtonPress, p);
    Souris(w, QEvent::MouseButtonRelease, p);
}

inline void Clic(QWidget* w)
{
    Clic(w, w->rect().center());
}

inline void Touche(QWidget* w, int touche, const QString& texte = {},
                   Qt::KeyboardModifiers modificateurs = Qt::NoModifier)
{
    QKeyEvent appui(QEvent::KeyPress, touche, modificateurs, texte);
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, modificateurs, texte);
    QApplication::sendEvent(w, &relache);
}

inline void Traite()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Banc : public ::testing::Test {
protected:
    // Chromium and the media back-ends cannot run under valgrind: their own tests are apart.
    Banc()
    {
        Application();
        renderer.composants = {.web = false, .media = false};
    }
    ~Banc() override { Traite(); }

    template <class W = QWidget> W* Widget(const forms::Control& c)
    {
        return qobject_cast<W*>(renderer.Widget(c));
    }
    QWidget* Client(forms::Form& f) { return renderer.ToileDe(f, nullptr); }
    QImage Image(QWidget* w) { return w->grab().toImage(); }

    platform::testing::ScriptedUi ui;
    platform::testing::ManualClock clock;
    platform::qt::QtTextMetrics metrics;
    platform::testing::MemoryFileSystem fs;
    forms::Environment env{clock, metrics, ui, fs};
    platform::qt::Renderer renderer{env};
};

} // namespace banc
