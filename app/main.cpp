// The program: the Qt services, the forms runtime shown by the renderer, one copy per user.
#include <QApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <memory>

#include "platform/Cp1252.h"
#include "platform/Services.h"
#include "platform/forms/Form.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixInstance.h"
#include "platform/posix/PosixProcess.h"
#include "platform/posix/SqliteDatabase.h"
#include "platform/qt/Polices.h"
#include "platform/qt/QtHelp.h"
#include "platform/qt/QtPictures.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/QtUi.h"
#include "platform/qt/Renderer.h"
#include "platform/qt/ScriptedFileUi.h"

namespace {

// The main window until the start-up of the program lands: an empty MDI parent.
class FenetrePrincipale : public forms::Form {
public:
    FenetrePrincipale(forms::Environment& env, platform::Application& application)
        : Form(env, "Tessiva", forms::FormKind::MdiParent), application_(application)
    {
        SetCaption("OMRA-VELT Tessiva");
        Move(0, 0, 12000, 9000);
        forms::Menu& fichier = AddMenu("MnuFichier", "&Fichier");
        fichier.Add("MnuQuitter", "&Quitter").Click = [this] { Unload(); };
        Unloaded = [this] { application_.Quit(0); };
    }

private:
    platform::Application& application_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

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
    platform::Services services{ui,      fs,       db,          clipboard, printer, help,
                                process, instance, application, clock,     metrics, pictures};

    auto premier = instance.Claim("");
    if (premier.ok() && !*premier)
        return 0; // the running copy comes forward
    if (!premier.ok())
        std::fprintf(stderr, "tessiva: %s\n", platform::Cp1252ToUtf8(premier.error().Text).c_str());

    forms::Environment env(clock, metrics, ui, fs);
    platform::qt::Renderer renderer(env);
    clock.SetGarde([&](const std::function<void()>& tick) { renderer.Appelle(tick); });

    FenetrePrincipale principale(env, application);
    instance.OnRequest = [&](const std::string&) {
        env.WhenNoModal([&] {
            if (principale.IsLoaded())
                principale.SetFocus();
        });
    };
    std::unique_ptr<QSocketNotifier> requetes;
    if (instance.ListenFd() >= 0) {
        requetes = std::make_unique<QSocketNotifier>(instance.ListenFd(), QSocketNotifier::Read);
        QObject::connect(requetes.get(), &QSocketNotifier::activated,
                         [&] { renderer.Appelle([&] { instance.Poll(); }); });
    }

    renderer.Appelle([&] { principale.Show(); });
    (void)services;
    int code = application.Ending() ? 0 : app.exec();
    requetes.reset();
    instance.Release();
    return code;
}
