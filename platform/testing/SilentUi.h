#pragma once
// A user who answers every box with its first button and cancels every dialog, without a word:
// for runs over random input, where which boxes show is not known beforehand.
#include "platform/Ui.h"

namespace platform::testing {

class SilentUi : public Ui {
public:
    int MsgBox(const std::string&, int flags, const std::string&) override
    {
        ++messages;
        switch (ButtonsOf(flags)) {
        case vbAbortRetryIgnore:
            return vbAbort;
        case vbYesNoCancel:
        case vbYesNo:
            return vbYes;
        case vbRetryCancel:
            return vbRetry;
        default:
            return vbOK;
        }
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&,
                                        const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<FileDialogResult> ShowOpen(const FileDialogOptions&) override
    {
        return std::nullopt;
    }
    std::optional<FileDialogResult> ShowSave(const FileDialogOptions&) override
    {
        return std::nullopt;
    }
    std::optional<Color> ShowColor(Color) override { return std::nullopt; }
    bool ShowPrinter(PrinterSettings&) override { return false; }
    void SetBusy(bool) override {}
    void Beep() override {}
    char DecimalSeparator() override { return ','; }
    ScreenInfo Screen() override { return {}; }

    int messages = 0;
};

} // namespace platform::testing
