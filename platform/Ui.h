#pragma once
// Message and input boxes, the common dialogs, the hourglass: everything that asks the user
// something outside the program's own forms. Tests script the answers and read every box.
#include <optional>
#include <string>
#include <vector>

#include "platform/Drawing.h"

namespace platform {

// Buttons, icons and answers as the program's message boxes name them.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;

constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

inline int ButtonsOf(int flags) { return flags & 7; }
inline int IconOf(int flags) { return flags & 0x70; }

struct FileDialogOptions {
    std::string DialogTitle;
    std::string Filter;        // "Séquences (*.adn;*.arn)|*.adn;*.arn|Tous (*.*)|*.*"
    int FilterIndex = 1;       // 1-based, as the filter lists them
    std::string InitDir;
    std::string FileName;      // proposed name (save) or first selection
    bool MultiSelect = false;
    bool OverwritePrompt = true;
    bool FileMustExist = true;
};

struct FileDialogResult {
    std::vector<std::string> Paths;  // full paths, CP1252
    int FilterIndex = 1;
};

struct PrinterSettings {
    std::string PrinterName;
    bool ToFile = false;        // a PDF file instead of a printer
    std::string FileName;
    int Copies = 1;
    bool Landscape = false;
    // The dialog offers to print only the selection (checked from the start with Selection);
    // Selection then tells what the user chose.
    bool AllowSelection = false;
    bool Selection = false;
};

// An item of a pop-up menu as the user sees it.
struct PopupItem {
    std::string Name;
    std::string Caption;  // "&" marks the access letter
    bool Enabled = true;
    bool Checked = false;
    bool Separator = false;
};

struct ScreenInfo {
    double Width = 15360, Height = 11520;  // twips
    double TwipsPerPixelX = 15, TwipsPerPixelY = 15;
    int ColorBits = 24;                    // colour planes times bits per pixel
};

class Ui {
public:
    virtual ~Ui() = default;
    // Returns vbOK, vbYes … Lines of the prompt are joined with "\n".
    virtual int MsgBox(const std::string& prompt, int flags = vbOKOnly,
                       const std::string& title = "") = 0;
    // Empty optional when the user cancels.
    virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText = "") = 0;
    virtual std::optional<FileDialogResult> ShowOpen(const FileDialogOptions&) = 0;
    virtual std::optional<FileDialogResult> ShowSave(const FileDialogOptions&) = 0;
    virtual std::optional<Color> ShowColor(Color initial) = 0;
    virtual bool ShowPrinter(PrinterSettings&) = 0;
    virtual void SetBusy(bool busy) = 0;  // the hourglass over the whole program
    virtual void Beep() = 0;
    virtual char DecimalSeparator() = 0;
    virtual ScreenInfo Screen() = 0;
    // A pop-up menu at the mouse: the index of the item chosen, -1 when dismissed.
    virtual int PopupMenu(const std::vector<PopupItem>& items) { return -1; }
};

} // namespace platform
