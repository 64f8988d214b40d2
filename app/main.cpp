// The program: the Qt services, the forms runtime shown by the renderer, the windows of the
// program registered, and the main window loaded (its load is the start-up).
#include <QApplication>
#include <QSocketNotifier>
#include <clocale>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/Contexte.h"
#include "platform/Cp1252.h"
#include "platform/Services.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixInstance.h"
#include "platform/posix/PosixProcess.h"
#include "platform/posix/SqliteDatabase.h"
#include "platform/qt/Composants.h"
#include "platform/qt/Polices.h"
#include "platform/qt/QtHelp.h"
#include "platform/qt/QtPictures.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/QtUi.h"
#include "platform/qt/Renderer.h"
#include "platform/qt/ScriptedFileUi.h"
#include "shell/Enregistrement.h"

namespace {

// The arguments in the program's code page; the start-up tells the user of one it cannot hold
// rather than use it mangled.
std::vector<Argument> Arguments(int argc, char** argv)
{
    std::vector<Argument> arguments;
    for (int i = 1; i < argc; ++i) {
        auto entier = platform::Utf8ToCp1252(argv[i]);
        arguments.push_back(
            {entier ? *entier : platform::Utf8ToCp1252Lossy(argv[i]), entier.has_value()});
    }
    return arguments;
}

std::string DossierDuProgramme()
{
    return platform::Utf8ToCp1252Lossy(QCoreApplication::applicationDirPath().toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    platform::qt::PrepareComposants();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (!platform::qt::TraductionsQt())
        std::fprintf(stderr, "tessiva: traductions de Qt introuvables (qt6-translations-l10n)\n");
    // Numbers are formatted by the program itself, with the user's separator where it says so.
    std::setlocale(LC_NUMERIC, "C");

    platform::qt::QtUi qtUi;
    std::unique_ptr<platform::Ui> scripte = platform::qt::UiDuProgramme(qtUi);
    platform::Ui& ui = scripte ? *scripte : qtUi;
    platform::qt::QtClock clock;
    platform::qt::QtTextMetrics metrics(ui.Screen().TwipsPerPixelX);
    platform::PosixFileSystem fs;
    platform::SqliteDatabase db;
    platform::qt::QtClipboard clipboard;
    platform::qt::QtPrinter printer;
    platform::qt::QtHelp help;
    platform::PosixProcess process;
    platform::PosixInstance instance("tessiva");
    platform::qt::QtApplication application;
    platform::qt::QtPictures pictures;
    forms::Environment env(clock, metrics, ui, fs);
    // The program's boxes go through the runtime, which holds requests back while one is up.
    platform::Services services{env.ui(), fs,       db,          clipboard, printer, help,
                                process,  instance, application, clock,     metrics, pictures};
    platform::qt::Renderer renderer(env);
    clock.SetGarde([&](const std::function<void()>& tick) { renderer.Appelle(tick); });
    Partage partage;
    Fenetres fenetres(env, env.ui());
    Contexte ctx{partage, fenetres, services, env};

    EnregistreFenetres(
        ctx, AnalyseLancement(Arguments(argc, argv), fs.CurrentDirectory(), DossierDuProgramme()));
    renderer.Appelle([&] { fenetres.Charger("Tessiva"); });

    // Later starts hand their requests over the socket the start-up now listens on.
    std::unique_ptr<QSocketNotifier> requetes;
    if (!application.Ending() && instance.RequestsFd() >= 0) {
        requetes = std::make_unique<QSocketNotifier>(instance.RequestsFd(), QSocketNotifier::Read);
        QObject::connect(requetes.get(), &QSocketNotifier::activated,
                         [&] { renderer.Appelle([&] { instance.Poll(); }); });
    }
    int code = application.Ending() ? application.ExitCode() : app.exec();
    requetes.reset();
    instance.Release();
    return code;
}
