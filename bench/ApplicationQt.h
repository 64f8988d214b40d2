#pragma once
// The one Qt application of a benchmark program, offscreen unless told otherwise.
#include <QApplication>

namespace bench {

inline QApplication& Application()
{
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nom[] = "bench";
        static char* argv[] = {nom, nullptr};
        return new QApplication(argc, argv);
    }();
    return *app;
}

} // namespace bench
