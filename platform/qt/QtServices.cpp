/*
 * Serves the program's clock, timers, clipboard and exit request through Qt. Each timer has a
 * number and an entry in minuteries_, and its timeout goes through Tick, which finds the entry by
 * number and runs the callback under garde_. Callbacks may start or stop timers, including their
 * own, so Tick holds no iterator across the call.
 */
#include "platform/qt/QtServices.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTimer>
#include <cstdio>

#include "platform/qt/Dessin.h"
#include "platform/qt/Texte.h"

namespace platform::qt {

QtClock::QtClock()
{
    depuis_.start();
}

QtClock::~QtClock()
{
    for (auto& [id, m] : minuteries_)
        delete m.timer;
}

int64_t QtClock::Milliseconds()
{
    return depuis_.elapsed();
}

DateTime QtClock::Now()
{
    // Read once, so date and time agree even at midnight.
    QDateTime maintenant = QDateTime::currentDateTime();
    QDate d = maintenant.date();
    QTime t = maintenant.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

uint32_t QtClock::RandomSeed()
{
    return QRandomGenerator::global()->generate();
}

int QtClock::StartTimer(int intervalMs, std::function<void()> tick)
{
    // Numbers start at 1 and are not reused, so a stopped timer's number finds no entry.
    int id = ++suivant_;
    auto* timer = new QTimer(this);
    timer->setInterval(intervalMs);
    QObject::connect(timer, &QTimer::timeout, this, [this, id] { Tick(id); });
    minuteries_[id] = Minuterie{timer, std::move(tick)};
    timer->start();
    return id;
}

void QtClock::StopTimer(int id)
{
    auto it = minuteries_.find(id);
    if (it == minuteries_.end())
        return;
    it->second.timer->stop();
    it->second.timer->deleteLater(); // it may be the one ticking now
    minuteries_.erase(it);
}

// A tick that is still running (a box it opened) is not entered again.
void QtClock::Tick(int id)
{
    auto it = minuteries_.find(id);
    if (it == minuteries_.end() || it->second.enCours)
        return;
    it->second.enCours = true;
    // A copy, because a callback that stops its own timer erases the entry that holds it.
    std::function<void()> tick = it->second.tick;
    auto garde = garde_ ? garde_ : [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
        }
    };
    garde(tick);
    // Looked up again, as the callback may have erased the entry. The guard has to return, not
    // throw, for enCours to be cleared.
    it = minuteries_.find(id);
    if (it != minuteries_.end())
        it->second.enCours = false;
}

void QtClipboard::Clear()
{
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::SetText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(EnQString(text));
}

std::string QtClipboard::GetText()
{
    return DepuisQString(QGuiApplication::clipboard()->text());
}

bool QtClipboard::HasText()
{
    const QMimeData* donnees = QGuiApplication::clipboard()->mimeData();
    return donnees && donnees->hasText();
}

void QtClipboard::SetPicture(const Picture& picture)
{
    QGuiApplication::clipboard()->setImage(ImageDe(picture));
}

void QtApplication::Quit(int code)
{
    // Kept first: exit does nothing when no event loop is running, and Ending must still tell.
    fin_ = true;
    code_ = code;
    QCoreApplication::exit(code);
}

} // namespace platform::qt
