#pragma once
// Message and input boxes and the common dialogs, with French buttons.
#include <QStringList>

#include "platform/Ui.h"

class QDialog;
class QTranslator;

namespace platform::qt {

class QtUi : public Ui {
public:
    int MsgBox(const std::string& prompt, int flags, const std::string& title) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<FileDialogResult> ShowOpen(const FileDialogOptions&) override;
    std::optional<FileDialogResult> ShowSave(const FileDialogOptions&) override;
    std::optional<Color> ShowColor(Color initial) override;
    bool ShowPrinter(PrinterSettings&) override;
    void SetBusy(bool busy) override;
    void Beep() override;
    char DecimalSeparator() override;
    ScreenInfo Screen() override;
    int PopupMenu(const std::vector<PopupItem>& items) override;

private:
    std::optional<FileDialogResult> Fichiers(const FileDialogOptions&, bool enregistrer);
    bool occupe_ = false;
};

// "Séquences (*.adn;*.arn)|*.adn;*.arn|Tous (*.*)|*.*" as Qt's filters, each pattern in both
// cases: "Séquences (*.adn *.ADN *.arn *.ARN)", "Tous (*)".
QStringList FiltresQt(const std::string& filtre);
// Qt's own dialogs and menus (a file dialog's columns, a text box's context menu) in French;
// nullptr when Qt's translations are not installed.
QTranslator* TraductionsQt();
// A text of a box as shown: each line at most 200 characters, at most 40 lines, "…" where they
// are cut (a long line keeps its start and its end).
QString Lisible(const std::string& texte);
// The standard buttons of a dialog's button boxes in French.
void Francise(QDialog& dialogue);

} // namespace platform::qt
