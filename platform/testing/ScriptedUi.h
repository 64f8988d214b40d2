#pragma once
// The user, played by a test: every message box is logged; answers come from queues the test
// fills beforehand. A box or dialog nobody expected is a test failure (it then gets the first
// button, or cancel); expectations left unused fail at VerifyDone() or destruction.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Ui.h"
#include "platform/forms/Environment.h"

namespace platform::testing {

struct MessageBoxRecord {
    std::string Prompt;
    int Flags = 0;
    int Icon = 0;    // IconOf(Flags): vbCritical, vbQuestion, vbExclamation, vbInformation
    int Buttons = 0; // ButtonsOf(Flags): vbOKOnly, vbYesNo …
    std::string Title;
    int Answer = 0;
};

struct MessageBoxExpectation {
    int Answer = vbOK;
    std::string TextContains; // "" matches any prompt
    std::string Title;        // "" matches any title
};

struct InputBoxRecord {
    std::string Prompt, Title, DefaultText;
};

class ScriptedUi : public Ui, public forms::EventLoop {
public:
    ScriptedUi() = default;
    ~ScriptedUi() override;
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

    // --- Message boxes, answered in the order expected ---
    void Expect(int answer, std::string textContains = "");
    void ExpectTitled(int answer, std::string title, std::string textContains = "");
    void Expect(MessageBoxExpectation expectation);
    const std::vector<MessageBoxRecord>& Messages() const { return messages_; }
    const MessageBoxRecord* LastMessage() const;
    void ClearMessages() { messages_.clear(); }

    // --- Input boxes and common dialogs: an empty optional is the user's cancel ---
    void ExpectInput(std::optional<std::string> answer);
    void ExpectOpen(std::optional<FileDialogResult> answer);
    void ExpectSave(std::optional<FileDialogResult> answer);
    void ExpectColor(std::optional<Color> answer);
    void ExpectPrinter(std::optional<PrinterSettings> answer);
    // The item's name (or caption) the user chooses in the next pop-up menu; empty optional:
    // the menu is dismissed.
    void ExpectPopup(std::optional<std::string> item);
    // Each pop-up menu shown, as its items' captions.
    const std::vector<std::vector<std::string>>& Popups() const { return popups_; }
    const std::vector<InputBoxRecord>& Inputs() const { return inputs_; }
    const std::vector<FileDialogOptions>& OpenDialogs() const { return opens_; }
    const std::vector<FileDialogOptions>& SaveDialogs() const { return saves_; }
    int ColorDialogs() const { return colors_; }
    int PrinterDialogs() const { return printers_; }

    // The next box or dialog of any kind runs act while it is up, before its answer: what the
    // rest of the desktop does meanwhile.
    void WhileNextBox(std::function<void()> act) { whileNext_ = std::move(act); }

    // Fails the test for every expectation not used, then forgets them.
    void VerifyDone();

    // --- The rest of the user's surroundings ---
    bool Busy() const { return busy_; }
    const std::vector<bool>& BusyChanges() const { return busyChanges_; }
    int Beeps() const { return beeps_; }
    void SetDecimalSeparator(char separator) { decimal_ = separator; }
    // 1024 × 768 pixels of 15 twips, 24 bits, unless a test says otherwise.
    void SetScreen(ScreenInfo screen) { screen_ = screen; }

    // --- Ui ---
    int MsgBox(const std::string& prompt, int flags = vbOKOnly,
               const std::string& title = "") override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText = "") override;
    std::optional<FileDialogResult> ShowOpen(const FileDialogOptions& options) override;
    std::optional<FileDialogResult> ShowSave(const FileDialogOptions& options) override;
    std::optional<Color> ShowColor(Color initial) override;
    bool ShowPrinter(PrinterSettings& settings) override;
    void SetBusy(bool busy) override;
    void Beep() override { ++beeps_; }
    char DecimalSeparator() override { return decimal_; }
    ScreenInfo Screen() override { return screen_; }
    int PopupMenu(const std::vector<PopupItem>& items) override;

    // --- Modal forms ---
    // A modal form that shows runs the next function given for it, which plays the user
    // inside it (sets a box, clicks OK); a modal form nobody expected, or one the function
    // leaves open, is a test failure and is hidden.
    void ExpectModal(std::string formName, std::function<void(forms::Form&)> act = {});
    void RunModal(forms::Form& form) override;
    const std::vector<std::string>& ModalForms() const { return modals_; }

private:
    void WhileShown();

    struct ModalExpectation {
        std::string Form;
        std::function<void(forms::Form&)> Act;
    };
    std::deque<ModalExpectation> modalAnswers_;
    std::function<void()> whileNext_;
    std::vector<std::string> modals_;
    std::deque<MessageBoxExpectation> boxes_;
    std::deque<std::optional<std::string>> inputAnswers_;
    std::deque<std::optional<FileDialogResult>> openAnswers_, saveAnswers_;
    std::deque<std::optional<Color>> colorAnswers_;
    std::deque<std::optional<PrinterSettings>> printerAnswers_;
    std::deque<std::optional<std::string>> popupAnswers_;
    std::vector<std::vector<std::string>> popups_;

    std::vector<MessageBoxRecord> messages_;
    std::vector<InputBoxRecord> inputs_;
    std::vector<FileDialogOptions> opens_, saves_;
    int colors_ = 0, printers_ = 0;
    bool busy_ = false;
    std::vector<bool> busyChanges_;
    int beeps_ = 0;
    char decimal_ = ',';
    ScreenInfo screen_{15360, 11520, 15, 15, 24};
};

} // namespace platform::testing
