#pragma once
// A user who answers yes (or OK, cancel, ignore) to every box and closes every dialog and modal
// form left open, without a word, while the boxes are recorded: for runs over random or
// outside input, where which boxes show is not known beforehand.
#include <vector>

#include "platform/Ui.h"
#include "platform/forms/Environment.h"
#include "platform/forms/Form.h"
#include "platform/testing/ScriptedUi.h"

namespace platform::testing {

class SilentUi : public Ui, public forms::EventLoop {
public:
    int MsgBox(const std::string& prompt, int flags, const std::string& title) override
    {
        const int boutons = ButtonsOf(flags);
        const int reponse = boutons == vbYesNo || boutons == vbYesNoCancel ? vbYes
                            : boutons == vbRetryCancel                     ? vbCancel
                            : boutons == vbAbortRetryIgnore                ? vbIgnore
                                                                           : vbOK;
        messages.push_back({prompt, flags, IconOf(flags), boutons, title, reponse});
        return reponse;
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
    void RunModal(forms::Form& form) override
    {
        if (form.IsLoaded() && form.Visible())
            form.Hide();
    }

    std::vector<MessageBoxRecord> messages;
};

} // namespace platform::testing
