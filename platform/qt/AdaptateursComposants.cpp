// The web page viewer (Qt WebEngine, or a rich-text browser of local pages) and the media
// player (Qt Multimedia). Each is built only with its CMake option; a component that cannot be
// made leaves the control in place, saying so, and the model knows it (ComponentMissing).
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <cstdlib>
#include <unistd.h>

#include "platform/forms/Composants.h"
#include "platform/qt/Adaptateurs.h"
#include "platform/qt/Composants.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/Renderer.h"
#include "platform/qt/Texte.h"

#ifdef TESSIVA_AVEC_WEBENGINE
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>
#endif
#ifdef TESSIVA_AVEC_MULTIMEDIA
#include <QAudioOutput>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>
#endif

namespace platform::qt {

using forms::Aspect;
using forms::Engine;
using forms::Kind;

// Must run before the application object is built: Qt reads the shared-context attribute when it
// creates the application. A variable already set in the environment is kept, so a value given at
// launch wins over the ones chosen here. With neither option built in, the body is empty.
void PrepareComposants()
{
#ifdef TESSIVA_AVEC_WEBENGINE
    // Chromium refuses to start as root with its sandbox on; WebEngine also wants one OpenGL
    // context shared before the application exists.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
#ifdef TESSIVA_AVEC_MULTIMEDIA
    // Debian's GStreamer back-end needs plug-ins the system may lack; FFmpeg's plays alone.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
#endif
}

// Tells whether the full engine can start on this machine, not just whether it was compiled in. As
// root the answer depends on the variable that PrepareComposants() sets, so that function has to
// come first.
bool MoteurWebPresent()
{
#ifdef TESSIVA_AVEC_WEBENGINE
    // Worked out on the first call and kept for the life of the process: a helper installed or a
    // variable changed afterwards is not noticed.
    static const bool present = [] {
        QString processus = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
        // The variable replaces Qt's own folder entirely; there is no second try in that folder if
        // the given path is not executable.
        if (processus.isEmpty())
            processus = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) +
                        u"/QtWebEngineProcess"_qs;
        // User 1000 passes whatever the variable says; user 0 passes only when the variable is
        // non-empty.
        bool bacASable =
            geteuid() != 0 || !qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX");
        return QFileInfo(processus).isExecutable() && bacASable;
    }();
    return present;
#else
    return false;
#endif
}

// Settled at build time, unlike the web engine. Whether a given control really gets a player also
// depends on renderer_.composants.media, tested when its widget is made.
bool LecteurMediaPresent()
{
#ifdef TESSIVA_AVEC_MULTIMEDIA
    return true;
#else
    return false;
#endif
}

namespace {

// Printing a document or a page on the printer the user chose.
Status Annonce(bool ok)
{
    // Both engines end their print here, so the model receives the same error, number 482,
    // whichever one failed.
    if (ok)
        return Status::Ok();
    return Error{DepuisQString(u"L'impression de la page a \u00e9chou\u00e9."_qs), 482};
}

QUrl Url(const std::string& adresse)
{
    // Tolerant mode repairs small slips such as a space in the address. It adds no scheme: a bare
    // "/tmp/a.html" stays without "file:", and isLocalFile() then answers false.
    return QUrl(EnQString(adresse), QUrl::TolerantMode);
}

// The rich-text stand-in: local pages only, with a line that says what is missing.
QWidget* NavigateurSimple(QWidget* parent, QTextBrowser*& texte)
{
    // Everything hangs from cadre, so deleting the frame deletes the notice and the browser too.
    // The browser also comes back through texte, because the caller has to wire its signals.
    auto* cadre = new QWidget(parent);
    auto* pile = new QVBoxLayout(cadre);
    pile->setContentsMargins(0, 0, 0, 0);
    pile->setSpacing(0);
    auto* avis = new QLabel(
        u"Affichage simplifi\u00e9 : le navigateur web complet n'est pas disponible."_qs, cadre);
    avis->setObjectName(u"avis"_qs);
    avis->setStyleSheet(u"background:#ffffe1; color:black; padding:2px"_qs);
    texte = new QTextBrowser(cadre);
    // A followed link opens in this same widget and raises sourceChanged, which is how the model
    // hears of it. With external links off, a web address is not handed to the desktop's browser.
    texte->setOpenLinks(true);
    texte->setOpenExternalLinks(false);
    pile->addWidget(avis);
    pile->addWidget(texte, 1);
    return cadre;
}

// Runs in both directions. Propre() sends the model's address to whichever view exists; Signale()
// and Charge() bring back the address reached and the end of the load. attendue_ tells the echo of
// our own request from a move made in the page, and navigations_ tells a new request from a mere
// notice.
class AdaptateurNavigateur : public Adaptateur {
public:
    using Adaptateur::Adaptateur;

protected:
    forms::WebBrowser& Navigateur() const { return modele<forms::WebBrowser>(); }

    // Chooses the engine once, when the widget is made. Each branch must declare its engine to the
    // model together with the function that prints, as the model has no other way to reach the
    // view.
    QWidget* Fabrique(QWidget* parent) override
    {
#ifdef TESSIVA_AVEC_WEBENGINE
        if (renderer_.composants.web && MoteurWebPresent())
            return Complet(parent);
#endif
        QTextBrowser* texte = nullptr;
        QWidget* cadre = NavigateurSimple(parent, texte);
        texte_ = texte;
        // The text browser loads at once, so this one signal stands for both events: the address
        // goes to the model first, then the end of the load with the title.
        Relie(texte, &QTextBrowser::sourceChanged, [this](const QUrl& url) {
            Signale(url);
            Charge(true, texte_ ? texte_->documentTitle() : QString());
        });
        // The model keeps the print function and may call it after the widget is gone; the guarded
        // pointer is then null and the call reports a failed print instead of touching freed
        // memory.
        QPointer<QTextBrowser> vivant(texte);
        Navigateur().EngineIs(Engine::Fallback, [vivant](const PrinterSettings& reglages) {
            if (!vivant)
                return Annonce(false);
            QPrinter imprimante(QPrinter::HighResolution);
            RegleImprimante(imprimante, reglages);
            vivant->document()->print(&imprimante);
            return Annonce(imprimante.printerState() != QPrinter::Error);
        });
        return cadre;
    }

#ifdef TESSIVA_AVEC_WEBENGINE
    QWidget* Complet(QWidget* parent)
    {
        auto* vue = new QWebEngineView(parent);
        vue_ = vue;
        Relie(vue, &QWebEngineView::urlChanged, [this](const QUrl& url) { Signale(url); });
        Relie(vue, &QWebEngineView::loadFinished,
              [this](bool ok) { Charge(ok, vue_ ? vue_->title() : QString()); });
        // A page process that dies may never send loadFinished; without this the model would go on
        // waiting for the load.
        Relie(vue->page(), &QWebEnginePage::renderProcessTerminated,
              [this](QWebEnginePage::RenderProcessTerminationStatus s, int) {
                  if (s != QWebEnginePage::NormalTerminationStatus)
                      Charge(false, {});
              });
        QPointer<QWebEngineView> vivant(vue);
        Navigateur().EngineIs(Engine::Full, [vivant](const PrinterSettings& reglages) {
            if (!vivant)
                return Annonce(false);
            // The page prints on its own time: wait for it, the windows still answering.
            QPrinter imprimante(QPrinter::HighResolution);
            RegleImprimante(imprimante, reglages);
            QEventLoop attente;
            bool reussi = false;
            auto lien = QObject::connect(vivant.data(), &QWebEngineView::printFinished, &attente,
                                         [&](bool ok) {
                                             reussi = ok;
                                             attente.quit();
                                         });
            // print() only starts the job. The printer object must outlive it, which the loop
            // ensures by holding this function until printFinished, and the connection is made
            // beforehand so that the answer is not missed.
            vivant->print(&imprimante);
            attente.exec();
            QObject::disconnect(lien);
            return Annonce(reussi);
        });
        return vue;
    }
#endif

    // Compares the count of navigations, not the address: asking for the same page twice loads it
    // twice, while a second notice for a count already seen does nothing.
    void Propre(Aspect a) override
    {
        auto& n = Navigateur();
        if (a != Aspect::Text || n.Navigations() == navigations_)
            return;
        navigations_ = n.Navigations();
        // Set before the load starts, since the view's signals may arrive during the call and
        // Signale() must recognise this address as ours.
        attendue_ = Url(n.LocationURL());
#ifdef TESSIVA_AVEC_WEBENGINE
        if (vue_) {
            vue_->load(attendue_);
            return;
        }
#endif
        if (!texte_)
            return;
        if (!attendue_.isLocalFile() || !QFileInfo(attendue_.toLocalFile()).isReadable()) {
            // Only local pages are within the stand-in's reach; it says so in the page.
            texte_->setHtml(
                u"<p>Cette page ne peut pas \u00eatre affich\u00e9e sans le navigateur web complet : "_qs +
                attendue_.toDisplayString().toHtmlEscaped() + u"</p>"_qs);
            // Queued so that the failure reaches the model after this call has returned, not in
            // the middle of its own change. Tied to this adapter, it is dropped if the adapter is
            // deleted first.
            QMetaObject::invokeMethod(
                this, [this] { Charge(false, {}); }, Qt::QueuedConnection);
            return;
        }
        // Setting the address already shown does not read the file again; reload() does, so a page
        // changed on disk appears fresh.
        texte_->setSource(attendue_);
        texte_->reload();
    }

private:
    // A link the user followed: the model's history takes it.
    void Signale(const QUrl& url)
    {
        // An address equal to attendue_ is the echo of our own load. A redirection differs from
        // it, so it passes through here like a followed link.
        if (!control() || url == attendue_ || url.isEmpty())
            return;
        // Recorded before the model is told, so that a repeated signal for the same address stops
        // at the test above.
        attendue_ = url;
        std::string adresse = DepuisQString(url.toString());
        Utilisateur([&](forms::Control&) { Navigateur().UserNavigated(adresse); });
    }
    void Charge(bool ok, const QString& titre)
    {
        // One load can produce several reports, as setSource() followed by reload() does; those
        // arriving when the model is not waiting are dropped.
        if (!control() || !Navigateur().Busy())
            return;
        std::string t = DepuisQString(titre);
        Utilisateur([&](forms::Control&) { Navigateur().UserLoaded(ok, t); });
    }

    // At most one of the two views is set, by Fabrique(); Propre() relies on this to know which
    // engine it drives.
    QPointer<QTextBrowser> texte_;
#ifdef TESSIVA_AVEC_WEBENGINE
    QPointer<QWebEngineView> vue_;
#endif
    QUrl attendue_;
    int navigations_ = 0;
};

#ifdef TESSIVA_AVEC_MULTIMEDIA
// The pictures of the video, painted here: Qt's video widget embeds a native window whose
// container Qt 6.4 can reach after it is gone when a parent moves.
class EcranVideo : public QWidget {
public:
    using QWidget::QWidget;
    // The frame is converted to an image at once and the painting left for later: if several
    // frames come before a repaint, only the last is drawn.
    void Montre(const QVideoFrame& trame)
    {
        image_ = trame.toImage();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        if (image_.isNull())
            return;
        // Keeps the proportions and centres the picture on black. A 1920x1080 frame in a 640x480
        // widget becomes 640x360, placed at (0, 60).
        QSize taille = image_.size().scaled(size(), Qt::KeepAspectRatio);
        QRect cible(QPoint((width() - taille.width()) / 2, (height() - taille.height()) / 2),
                    taille);
        p.drawImage(cible, image_);
    }

private:
    QImage image_;
};
#endif

// The buttons and the slider do not command the player: they change the model, and Propre() passes
// the model's state on to the player. The player's own events go back through Etat() and the
// connections made in Complet().
class AdaptateurLecteur : public Adaptateur {
public:
    using Adaptateur::Adaptateur;

protected:
    forms::MediaPlayer& Lecteur() const { return modele<forms::MediaPlayer>(); }

    Roles RolesDeCouleur() const override { return {QPalette::Window, QPalette::WindowText, true}; }

    // Without a player the label takes the control's place and lecteur_ stays null, which makes
    // Propre() return at once.
    QWidget* Fabrique(QWidget* parent) override
    {
#ifdef TESSIVA_AVEC_MULTIMEDIA
        if (renderer_.composants.media)
            return Complet(parent);
#endif
        auto* absent = new QLabel(u"Lecteur vid\u00e9o non install\u00e9"_qs, parent);
        absent->setAlignment(Qt::AlignCenter);
        Lecteur().EngineIs(Engine::Missing);
        return absent;
    }

#ifdef TESSIVA_AVEC_MULTIMEDIA
    QWidget* Complet(QWidget* parent)
    {
        auto* cadre = new QWidget(parent);
        auto* pile = new QVBoxLayout(cadre);
        pile->setContentsMargins(0, 0, 0, 0);
        pile->setSpacing(0);
        auto* image = new EcranVideo(cadre);
        pile->addWidget(image, 1);
        barre_ = new QWidget(cadre);
        auto* ligne = new QHBoxLayout(barre_);
        ligne->setContentsMargins(2, 2, 2, 2);
        auto* bouton = new QPushButton(barre_);
        bouton_ = bouton;
        // Neither the button nor the slider takes the keyboard focus, so using the bar leaves it
        // where it was.
        bouton->setFocusPolicy(Qt::NoFocus);
        auto* curseur = new QSlider(Qt::Horizontal, barre_);
        curseur_ = curseur;
        curseur->setFocusPolicy(Qt::NoFocus);
        ligne->addWidget(bouton_);
        ligne->addWidget(curseur_, 1);
        pile->addWidget(barre_);
        // Converts twips to whole pixels, cutting the fraction: 610 twips at 15 per pixel would
        // give 40.
        barre_->setFixedHeight(
            int(forms::MediaPlayer::kBarreControles / renderer_.TwipsParPixel()));

        auto* lecteur = new QMediaPlayer(cadre);
        lecteur_ = lecteur;
        // The player does not own its audio output or video sink; as children of cadre they are
        // deleted with the frame.
        lecteur->setAudioOutput(new QAudioOutput(cadre));
        auto* sortie = new QVideoSink(cadre);
        lecteur->setVideoSink(sortie);
        // The picture widget and the sink are both children of cadre, and the widget is deleted
        // first; a frame arriving in between is ignored.
        QPointer<EcranVideo> ecran(image);
        Relie(sortie, &QVideoSink::videoFrameChanged, [ecran](const QVideoFrame& trame) {
            if (ecran)
                ecran->Montre(trame);
        });
        Relie(lecteur, &QMediaPlayer::mediaStatusChanged,
              [this](QMediaPlayer::MediaStatus s) { Etat(s); });
        Relie(lecteur, &QMediaPlayer::errorOccurred,
              [this](QMediaPlayer::Error e, const QString& texte) {
                  if (e == QMediaPlayer::NoError)
                      return;
                  std::string t = DepuisQString(texte);
                  Utilisateur([&](forms::Control&) { Lecteur().UserError(t); });
              });
        Relie(lecteur, &QMediaPlayer::positionChanged, [this](qint64 ms) {
            Lecteur().UserPosition(ms / 1000.0);
            // Qt emits sliderMoved from setValue() while the handle is held down. Blocking the
            // signals keeps the advance of playback from coming back as a seek by the user.
            QSignalBlocker bloque(curseur_);
            curseur_->setValue(int(ms));
        });
        // The slider counts in milliseconds, the model in seconds: a 90-second film gives a range
        // of 0 to 90000.
        Relie(lecteur, &QMediaPlayer::durationChanged,
              [this](qint64 ms) { curseur_->setRange(0, int(ms)); });
        Relie(bouton, &QPushButton::clicked, [this] {
            Utilisateur([](forms::Control& c) {
                auto& l = static_cast<forms::MediaPlayer&>(c);
                l.PlayState() == forms::mpPlaying ? l.Pause() : l.Play();
            });
        });
        Relie(curseur, &QSlider::sliderMoved, [this](int ms) {
            Utilisateur([ms](forms::Control& c) {
                static_cast<forms::MediaPlayer&>(c).SetCurrentPosition(ms / 1000.0);
            });
        });
        Lecteur().EngineIs(Engine::Full);
        return cadre;
    }

    void Etat(QMediaPlayer::MediaStatus s)
    {
        switch (s) {
        case QMediaPlayer::LoadedMedia: {
            // A file without a resolution, such as plain sound, yields an invalid size, and the
            // model then receives -1 for width and height.
            QSize taille = lecteur_->metaData().value(QMediaMetaData::Resolution).toSize();
            double duree = lecteur_->duration() / 1000.0;
            Utilisateur([&](forms::Control&) {
                Lecteur().UserOpened(duree, taille.width(), taille.height());
            });
            break;
        }
        case QMediaPlayer::EndOfMedia:
            Utilisateur([](forms::Control& c) { static_cast<forms::MediaPlayer&>(c).UserEnded(); });
            break;
        case QMediaPlayer::InvalidMedia:
            // The same failure can also arrive through errorOccurred; an error the model already
            // holds is not reported again.
            if (!Lecteur().HasError())
                Utilisateur([this](forms::Control&) {
                    Lecteur().UserError(DepuisQString(lecteur_->errorString()));
                });
            break;
        default:
            break;
        }
    }
#endif

    void Propre(Aspect a) override
    {
#ifdef TESSIVA_AVEC_MULTIMEDIA
        if (!lecteur_)
            return;
        auto& l = Lecteur();
        switch (a) {
        case Aspect::Text:
            // Other text notices come here too. Setting the source again would interrupt what is
            // playing, so only a changed name goes through; an error or an empty name unloads the
            // player.
            if (l.FileName() != source_) {
                source_ = l.FileName();
                lecteur_->setSource(l.HasError() || source_.empty()
                                        ? QUrl()
                                        : QUrl::fromLocalFile(EnQString(source_)));
            }
            break;
        case Aspect::Value:
            // Any state other than playing or paused means stopped, and stop() is sent only if the
            // player is not there yet.
            if (l.PlayState() == forms::mpPlaying)
                lecteur_->play();
            else if (l.PlayState() == forms::mpPaused)
                lecteur_->pause();
            else if (lecteur_->playbackState() != QMediaPlayer::StoppedState)
                lecteur_->stop();
            // The icon shows what the next click will do, not the present state: pause while
            // playing, play otherwise.
            bouton_->setIcon(bouton_->style()->standardIcon(
                l.PlayState() == forms::mpPlaying ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
            break;
        case Aspect::Range:
            // CurrentPosition also moves with playback, so only a new seek count moves the player.
            // A seek to 2.5 seconds becomes 2500 milliseconds.
            if (l.Seeks() != seeks_) {
                seeks_ = l.Seeks();
                lecteur_->setPosition(qint64(l.CurrentPosition() * 1000));
            }
            break;
        case Aspect::Style:
            // Once hidden, the bar leaves its height to the picture, as the layout gives the
            // picture all the spare room.
            barre_->setVisible(l.ShowControls);
            break;
        default:
            break;
        }
#else
        (void)a;
#endif
    }

private:
#ifdef TESSIVA_AVEC_MULTIMEDIA
    QPointer<QMediaPlayer> lecteur_;
    QPointer<QWidget> barre_;
    QPointer<QPushButton> bouton_;
    QPointer<QSlider> curseur_;
    std::string source_;
    int seeks_ = 0;
#endif
};

} // namespace

// Returns a new adapter that nothing here keeps, or null for a kind this file does not handle, so
// the caller must test the result.
Adaptateur* AdaptateurDeComposant(Renderer& renderer, forms::Control& control)
{
    switch (control.kind()) {
    case Kind::WebBrowser:
        return new AdaptateurNavigateur(renderer, control);
    case Kind::MediaPlayer:
        return new AdaptateurLecteur(renderer, control);
    default:
        return nullptr;
    }
}

} // namespace platform::qt
