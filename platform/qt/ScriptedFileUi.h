#pragma once
// A Ui that answers from a file, for end-to-end runs with no one at the screen: the program
// uses it when TESSIVA_UI_SCRIPT names a file. Every box is logged (TESSIVA_UI_LOG, by default
// the script's name followed by ".log").
//
// The script, in UTF-8, holds one line per expected box, in the order the boxes come; blank
// lines and lines starting with "#" are skipped. Fields are separated by ";":
//     msgbox;<answer>[;<fragment>]   answer: 1 OK, 2 Annuler, 3 Abandonner, 4 Réessayer,
//                                     5 Ignorer, 6 Oui, 7 Non, or the button's French caption
//     input;<text>[;<fragment>]      the text typed into the input box
//     open;<path>[;<path>...]        the file(s) chosen in the open dialog
//     save;<path>                    the file chosen in the save dialog
//     color;<number>                 the colour chosen, 0xBBGGRR in decimal or &H...
//     printer;<file.pdf>             the print dialog prints into that PDF file
//     popup;<item>                   the pop-up menu item chosen, by name or caption
// "!annuler" as the answer cancels an input box or a dialog. A fragment, when given, must occur
// in the box's text. A box that does not match the next line (another kind, or a fragment
// missing) is unexpected: it is logged as such and answered with its first button (an input
// box with its default text, a dialog cancelled); the line waits for the next box.
//
// Log lines, in UTF-8:  msgbox | title=Tessiva | icon=48 | buttons=4 | text=... | answer=6
// with " | UNEXPECTED" at the end of an unexpected box; line ends in a text are shown as "\n".
#include <deque>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ui.h"

namespace platform::qt {

class ScriptedFileUi : public Ui {
public:
    // What is not a box (busy cursor, beep, screen, decimal separator) goes to `reel`.
    ScriptedFileUi(Ui& reel, const std::string& script, const std::string& journal);

    int MsgBox(const std::string& prompt, int flags, const std::string& title) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<FileDialogResult> ShowOpen(const FileDialogOptions&) override;
    std::optional<FileDialogResult> ShowSave(const FileDialogOptions&) override;
    std::optional<Color> ShowColor(Color initial) override;
    bool ShowPrinter(PrinterSettings&) override;
    void SetBusy(bool busy) override { reel_.SetBusy(busy); }
    void Beep() override { reel_.Beep(); }
    char DecimalSeparator() override { return reel_.DecimalSeparator(); }
    ScreenInfo Screen() override { return reel_.Screen(); }
    int PopupMenu(const std::vector<PopupItem>& items) override;

    int Unexpected() const { return inattendus_; }

private:
    struct Ligne {
        std::string genre;
        std::vector<std::string> champs; // after the kind
    };
    // The next line when it answers this box.
    bool Prend(const std::string& genre, const std::string& texte, Ligne& ligne);
    void Note(const std::string& genre, const std::string& details, const std::string& reponse,
              bool attendu);
    std::optional<FileDialogResult> Fichiers(const std::string& genre,
                                             const FileDialogOptions& options);

    Ui& reel_;
    std::deque<Ligne> script_;
    std::ofstream journal_;
    int inattendus_ = 0;
};

// The scripted Ui when TESSIVA_UI_SCRIPT names a file (answering for `reel`), else nullptr.
std::unique_ptr<Ui> UiDuProgramme(Ui& reel);

} // namespace platform::qt
