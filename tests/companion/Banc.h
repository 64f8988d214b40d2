/*
 * Gathers what a form needs in order to exist in a test without a screen, a clock or a disk. Each
 * service is replaced by a class with fixed answers, and Banc builds them, joins them in an
 * environment and opens a form on it. Since neither time, fonts nor the machine's settings enter
 * into the answers, positions computed from them are the same on every run.
 */
#pragma once
// A forms environment over small stand-ins for the services, enough to draw into picture boxes:
// every character is 120 twips wide and 240 high.
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/TextMetrics.h"
#include "platform/Ui.h"
#include "platform/forms/Environment.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"

namespace banc {

constexpr double kLargeurCar = 120, kHauteurCar = 240;

// Ignores the font and counts bytes: five bytes measure 5 * 120 = 600, and a character coded on
// two bytes measures 240. Expected positions can thus be worked out by hand.
class Metriques : public platform::TextMetrics {
public:
    double TextWidth(const platform::Font&, const std::string& t) override
    {
        return kLargeurCar * double(t.size());
    }
    double TextHeight(const platform::Font&) override { return kHauteurCar; }
};

// Time stands still at 0 and the random seed is constant. StartTimer drops its callback, so code
// that waits for a timer to fire will not advance here.
class Horloge : public platform::Clock {
public:
    int64_t Milliseconds() override { return 0; }
    platform::DateTime Now() override { return {}; }
    uint32_t RandomSeed() override { return 1; }
    int StartTimer(int, std::function<void()>) override { return 1; }
    void StopTimer(int) override {}
};

// Answers at once in the user's place: message boxes return OK, and the input, file, colour and
// printer dialogs act as if cancelled.
class Interface : public platform::Ui {
public:
    int MsgBox(const std::string&, int, const std::string&) override { return platform::vbOK; }
    std::optional<std::string> InputBox(const std::string&, const std::string&,
                                        const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<platform::FileDialogResult> ShowOpen(const platform::FileDialogOptions&) override
    {
        return std::nullopt;
    }
    std::optional<platform::FileDialogResult> ShowSave(const platform::FileDialogOptions&) override
    {
        return std::nullopt;
    }
    std::optional<platform::Color> ShowColor(platform::Color) override { return std::nullopt; }
    bool ShowPrinter(platform::PrinterSettings&) override { return false; }
    void SetBusy(bool) override {}
    void Beep() override {}
    // Fixed to a comma, so text expected from number formatting must use it whatever the machine's
    // settings are.
    char DecimalSeparator() override { return ','; }
    platform::ScreenInfo Screen() override { return {}; }
};

// No file is ever touched by the drawings.
class Fichiers : public platform::FileSystem {
    // The one error that the failing calls share; it converts to a Result of any type as well as
    // to a Status.
    static platform::Error Non() { return {"Indisponible", 0}; }

public:
    platform::Result<std::string> ReadFile(const std::string&) override { return Non(); }
    platform::Status WriteFile(const std::string&, const std::string&,
                               platform::WriteOptions) override
    {
        return Non();
    }
    platform::Result<platform::FileInfo> Stat(const std::string&) override { return Non(); }
    platform::Result<std::vector<platform::FileInfo>> List(const std::string&,
                                                           const std::string&) override
    {
        return Non();
    }
    std::optional<std::string> FindName(const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    platform::Status CreateDirectory(const std::string&) override { return Non(); }
    platform::Status RemoveDirectory(const std::string&) override { return Non(); }
    platform::Status Remove(const std::string&) override { return Non(); }
    platform::Status Rename(const std::string&, const std::string&) override { return Non(); }
    platform::Status Copy(const std::string&, const std::string&) override { return Non(); }
    platform::Result<int> GetAttributes(const std::string&) override { return Non(); }
    platform::Status SetAttributes(const std::string&, int) override { return Non(); }
    platform::Status MarkOwned(const std::string&) override { return Non(); }
    bool IsOwned(const std::string&) override { return false; }
    std::vector<std::string> Drives() override { return {"/"}; }
    std::string CurrentDirectory() override { return "/"; }
    std::string TempDirectory() override { return "/tmp"; }
};

// Members are built in the order of their declaration. The four services must stay above env,
// which receives them, and env above fenetre; destruction runs the other way, so the form goes
// first.
struct Banc {
    Metriques metriques;
    Horloge horloge;
    Interface ui;
    Fichiers fs;
    forms::Environment env{horloge, metriques, ui, fs};
    forms::Form fenetre{env, "Carte"};
};

} // namespace banc
