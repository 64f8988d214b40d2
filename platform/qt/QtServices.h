#pragma once
// The clock with its timers, the clipboard and the end of the program.
#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <map>

#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"

class QTimer;

namespace platform::qt {

class QtClock : public QObject, public Clock {
public:
    QtClock();
    ~QtClock() override;
    int64_t Milliseconds() override;
    DateTime Now() override;
    uint32_t RandomSeed() override;
    int StartTimer(int intervalMs, std::function<void()> tick) override;
    void StopTimer(int id) override;
    // Every tick runs through it (the renderer's Appelle: what escapes is shown).
    void SetGarde(std::function<void(const std::function<void()>&)> garde)
    {
        garde_ = std::move(garde);
    }

private:
    struct Minuterie {
        QTimer* timer;
        std::function<void()> tick;
        bool enCours = false;
    };
    void Tick(int id);
    QElapsedTimer depuis_;
    std::map<int, Minuterie> minuteries_;
    int suivant_ = 0;
    std::function<void(const std::function<void()>&)> garde_;
};

class QtClipboard : public Clipboard {
public:
    void Clear() override;
    void SetText(const std::string& text) override;
    std::string GetText() override;
    bool HasText() override;
    void SetPicture(const Picture& picture) override;
};

class QtApplication : public Application {
public:
    void Quit(int code) override;
    bool Ending() const override { return fin_; }
    // The code given to Quit, also when the program ended before its event loop ran.
    int ExitCode() const { return code_; }

private:
    bool fin_ = false;
    int code_ = 0;
};

} // namespace platform::qt
