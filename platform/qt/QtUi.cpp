/*
 * Shows the program's modal boxes, file, colour and printer dialogs and popup menus, and answers
 * in the program's own terms: vb constants, one-based filter numbers, strings in its own encoding.
 * A dialog is built on the stack with the active window as parent, filled from the caller's
 * options, run, and read back only when accepted. Titles and prompts pass through Lisible before
 * Qt lays them out. The one state kept between calls is occupe_, which pairs the wait cursor's set
 * and restore.
 */
#include "platform/qt/QtUi.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTranslator>

#include "platform/qt/Couleurs.h"
#include "platform/qt/Texte.h"

namespace platform::qt {

namespace {

QWidget* Parent()
{
    // Null when no window of the program is active; the dialog then opens without a parent.
    return QApplication::activeWindow();
}

QString Titre(const std::string& title)
{
    return title.empty() ? u"Tessiva"_qs : Lisible(title);
}

struct Bouton {
    const char16_t* texte;
    int reponse;
};

// The buttons of each vbOKOnly ... vbRetryCancel, in their order on screen.
const std::vector<Bouton>& Boutons(int buttons)
{
    static const std::vector<Bouton> kBoutons[] = {
        {{u"OK", vbOK}},
        {{u"OK", vbOK}, {u"Annuler", vbCancel}},
        {{u"Abandonner", vbAbort}, {u"R\u00e9essayer", vbRetry}, {u"Ignorer", vbIgnore}},
        {{u"Oui", vbYes}, {u"Non", vbNo}, {u"Annuler", vbCancel}},
        {{u"Oui", vbYes}, {u"Non", vbNo}},
        {{u"R\u00e9essayer", vbRetry}, {u"Annuler", vbCancel}},
    };
    // The row is the vb button style, 0 to 5; another value falls back to the lone OK button.
    return kBoutons[buttons >= 0 && buttons <= 5 ? buttons : 0];
}

QMessageBox::Icon Icone(int flags)
{
    switch (IconOf(flags)) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// A name the program's texts cannot hold is refused rather than mangled.
bool Representable(const QString& chemin)
{
    // The conversion there and back gives a different string when a character had no place in the
    // program's encoding.
    return EnQString(DepuisQString(chemin)) == chemin;
}

} // namespace

QTranslator* TraductionsQt()
{
    // The application object must exist already: it owns the translator, which stays installed as
    // long as the program runs. French is asked for whatever the system's language is.
    auto* traducteur = new QTranslator(QCoreApplication::instance());
    if (!traducteur->load(QLocale(QLocale::French), u"qtbase"_qs, u"_"_qs,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(traducteur)) {
        delete traducteur;
        return nullptr;
    }
    return traducteur;
}

// Qt lays a box out in time that grows much faster than its text: a name of a few megabytes
// freezes the program for minutes. The start and the end of a long line are what tell it.
QString Lisible(const std::string& texte)
{
    constexpr qsizetype kLargeur = 200, kLignes = 40;
    const QChar points(u'\u2026');
    QStringList lignes = EnQString(texte).split(QChar(u'\n'));
    // 41 lines or more become the first 39 and a line with the ellipsis, 40 in all.
    if (lignes.size() > kLignes) {
        lignes.resize(kLignes - 1);
        lignes << QString(points);
    }
    // A line of 201 characters or more keeps its first 133 (200 * 2 / 3) and its last 65 (200 / 3
    // - 1), which with the ellipsis makes 199.
    for (QString& ligne : lignes)
        if (ligne.size() > kLargeur)
            ligne = ligne.left(kLargeur * 2 / 3) + points + ligne.right(kLargeur / 3 - 1);
    return lignes.join(QChar(u'\n'));
}

int QtUi::MsgBox(const std::string& prompt, int flags, const std::string& title)
{
    QMessageBox boite(Icone(flags), Titre(title), Lisible(prompt), QMessageBox::NoButton, Parent());
    const std::vector<Bouton>& boutons = Boutons(ButtonsOf(flags));
    // Pairs each button with its vb answer, since clickedButton gives back only the widget.
    std::vector<std::pair<QAbstractButton*, int>> reponses;
    for (const Bouton& b : boutons) {
        QPushButton* p = boite.addButton(QString::fromUtf16(b.texte), QMessageBox::AcceptRole);
        reponses.emplace_back(p, b.reponse);
        // Escape presses Cancel, or the only button. Yes/No and Abort/Retry/Ignore name no escape
        // button, so the key gives no answer there.
        if (b.reponse == vbCancel || boutons.size() == 1)
            boite.setEscapeButton(p);
    }
    size_t defaut = (flags & vbDefaultButton3) == vbDefaultButton3 ? 2
                    : (flags & vbDefaultButton2)                   ? 1
                                                                   : 0;
    // The index is held to the last button: vbDefaultButton3 on a box with two buttons gives
    // min(2, 1) = 1, the second one.
    boite.setDefaultButton(
        static_cast<QPushButton*>(reponses[std::min(defaut, reponses.size() - 1)].first));
    boite.exec();
    for (auto& [bouton, reponse] : reponses)
        if (boite.clickedButton() == bouton)
            return reponse;
    // Closed by its frame: the cancel answer where there is one.
    for (auto& [bouton, reponse] : reponses)
        if (reponse == vbCancel)
            return vbCancel;
    return reponses.front().second;
}

std::optional<std::string> QtUi::InputBox(const std::string& prompt, const std::string& title,
                                          const std::string& defaultText)
{
    QInputDialog dialogue(Parent());
    dialogue.setWindowTitle(Titre(title));
    dialogue.setLabelText(Lisible(prompt));
    // Not cut by Lisible, unlike the prompt: this text comes back as the answer, and a shortened
    // one would lose data.
    dialogue.setTextValue(EnQString(defaultText));
    dialogue.setOkButtonText(u"OK"_qs);
    dialogue.setCancelButtonText(u"Annuler"_qs);
    // No value means cancelled; OK on an empty field gives an empty string, so callers can tell
    // the two apart.
    if (dialogue.exec() != QDialog::Accepted)
        return std::nullopt;
    return DepuisQString(dialogue.textValue());
}

QStringList FiltresQt(const std::string& filtre)
{
    QStringList parts = EnQString(filtre).split(QChar(u'|'));
    QStringList filtres;
    // Parts go in pairs, description then patterns. A last part without a partner is dropped, and
    // an empty filter gives an empty list.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        // The patterns are shown once, as Qt lists them.
        qsizetype parenthese = description.lastIndexOf(QChar(u'('));
        // A description that is nothing but a parenthesis is kept, as cutting it would leave no
        // text.
        if (parenthese > 0 && description.endsWith(QChar(u')')))
            description = description.left(parenthese).trimmed();
        QStringList motifs;
        for (QString motif : parts[i + 1].split(QChar(u';'), Qt::SkipEmptyParts)) {
            motif = motif.trimmed();
            // For Qt "*.*" asks for a dot in the name; "*" also lets through files without an
            // extension.
            if (motif == u"*.*"_qs)
                motif = u"*"_qs;
            // Both cases are listed for file systems that tell them apart. The contains test keeps
            // "*", the same in both, from appearing twice.
            for (const QString& m : {motif.toLower(), motif.toUpper()})
                if (!motifs.contains(m))
                    motifs << m;
        }
        filtres << description + u" ("_qs + motifs.join(QChar(u' ')) + u")"_qs;
    }
    return filtres;
}

std::optional<FileDialogResult> QtUi::ShowOpen(const FileDialogOptions& options)
{
    return Fichiers(options, false);
}

std::optional<FileDialogResult> QtUi::ShowSave(const FileDialogOptions& options)
{
    return Fichiers(options, true);
}

std::optional<FileDialogResult> QtUi::Fichiers(const FileDialogOptions& options, bool enregistrer)
{
    QFileDialog dialogue(Parent(), EnQString(options.DialogTitle), EnQString(options.InitDir));
    // The labels set below are those of Qt's own dialog; a native one may not follow them.
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setAcceptMode(enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet. When opening, MultiSelect comes before
    // FileMustExist, and its mode asks for existing files as well.
    dialogue.setFileMode(enregistrer             ? QFileDialog::AnyFile
                         : options.MultiSelect   ? QFileDialog::ExistingFiles
                         : options.FileMustExist ? QFileDialog::ExistingFile
                                                 : QFileDialog::AnyFile);
    dialogue.setOption(QFileDialog::DontConfirmOverwrite, !options.OverwritePrompt);
    dialogue.setLabelText(QFileDialog::Accept, enregistrer ? u"Enregistrer"_qs : u"Ouvrir"_qs);
    dialogue.setLabelText(QFileDialog::Reject, u"Annuler"_qs);
    dialogue.setLabelText(QFileDialog::LookIn, u"Dans :"_qs);
    dialogue.setLabelText(QFileDialog::FileName, u"Nom du fichier :"_qs);
    dialogue.setLabelText(QFileDialog::FileType, u"Type :"_qs);
    QStringList filtres = FiltresQt(options.Filter);
    if (!filtres.isEmpty()) {
        dialogue.setNameFilters(filtres);
        // FilterIndex counts from 1, and 0 is taken as 1. Beyond the list, value gives an empty
        // string instead of reading out of range.
        dialogue.selectNameFilter(filtres.value(std::max(0, options.FilterIndex - 1)));
    }
    if (!options.FileName.empty())
        dialogue.selectFile(EnQString(options.FileName));
    if (dialogue.exec() != QDialog::Accepted)
        return std::nullopt;
    FileDialogResult resultat;
    for (const QString& chemin : dialogue.selectedFiles()) {
        // One name that cannot be converted refuses the whole selection, and the caller gets the
        // same result as for Cancel.
        if (!Representable(chemin)) {
            MsgBox(DepuisQString(u"Ce nom de fichier contient des caract\u00e8res que le "
                                 u"programme ne peut pas utiliser :\n"_qs +
                                 chemin),
                   vbExclamation, "");
            return std::nullopt;
        }
        resultat.Paths.push_back(DepuisQString(chemin));
    }
    // Back to counting from 1: the third filter has index 2 and gives 3. A filter not in the list
    // has index -1, which gives 0 and is raised to 1.
    resultat.FilterIndex =
        std::max<int>(1, int(filtres.indexOf(dialogue.selectedNameFilter())) + 1);
    return resultat;
}

void Francise(QDialog& dialogue)
{
    struct Texte {
        QDialogButtonBox::StandardButton bouton;
        const char16_t* texte;
    };
    constexpr Texte kTextes[] = {
        {QDialogButtonBox::Ok, u"OK"},
        {QDialogButtonBox::Cancel, u"Annuler"},
        {QDialogButtonBox::Yes, u"Oui"},
        {QDialogButtonBox::No, u"Non"},
        {QDialogButtonBox::Open, u"Ouvrir"},
        {QDialogButtonBox::Save, u"Enregistrer"},
        {QDialogButtonBox::Close, u"Fermer"},
        {QDialogButtonBox::Abort, u"Abandonner"},
        {QDialogButtonBox::Retry, u"R\u00e9essayer"},
        {QDialogButtonBox::Ignore, u"Ignorer"},
    };
    // The buttons have to exist already, so this is called once the dialog is built and before it
    // runs. For a standard button the box does not have, button returns null and the entry is
    // skipped.
    for (QDialogButtonBox* boite : dialogue.findChildren<QDialogButtonBox*>())
        for (const Texte& t : kTextes)
            if (QPushButton* b = boite->button(t.bouton))
                b->setText(QString::fromUtf16(t.texte));
}

std::optional<Color> QtUi::ShowColor(Color initial)
{
    QColorDialog dialogue(CouleurQt(initial), Parent());
    // Qt's own dialog has its buttons as child widgets, which is where Francise looks for them.
    dialogue.setOption(QColorDialog::DontUseNativeDialog);
    dialogue.setWindowTitle(u"Couleur"_qs);
    Francise(dialogue);
    if (dialogue.exec() != QDialog::Accepted)
        return std::nullopt;
    return CouleurVb(dialogue.selectedColor());
}

bool QtUi::ShowPrinter(PrinterSettings& reglages)
{
    // A temporary printer carries the settings into the dialog and the choices back out. The
    // caller's settings are written only after the dialog is accepted, so Cancel leaves them as
    // they were.
    QPrinter imprimante;
    if (!reglages.PrinterName.empty())
        imprimante.setPrinterName(EnQString(reglages.PrinterName));
    imprimante.setCopyCount(reglages.Copies);
    imprimante.setPageOrientation(reglages.Landscape ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait);
    if (reglages.ToFile) {
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(EnQString(reglages.FileName));
    }
    QPrintDialog dialogue(&imprimante, Parent());
    dialogue.setWindowTitle(u"Imprimer"_qs);
    dialogue.setOption(QAbstractPrintDialog::PrintSelection, reglages.AllowSelection);
    if (reglages.AllowSelection && reglages.Selection)
        dialogue.setPrintRange(QAbstractPrintDialog::Selection);
    Francise(dialogue);
    if (dialogue.exec() != QDialog::Accepted)
        return false;
    // Read from the printer, not from the old settings, because the user may have switched between
    // a device and a PDF file in the dialog.
    reglages.ToFile = imprimante.outputFormat() == QPrinter::PdfFormat;
    reglages.FileName = DepuisQString(imprimante.outputFileName());
    reglages.PrinterName = DepuisQString(imprimante.printerName());
    reglages.Copies = imprimante.copyCount();
    reglages.Landscape = imprimante.pageLayout().orientation() == QPageLayout::Landscape;
    reglages.Selection =
        reglages.AllowSelection && dialogue.printRange() == QAbstractPrintDialog::Selection;
    return true;
}

void QtUi::SetBusy(bool busy)
{
    // Qt stacks override cursors. Ignoring a repeated value keeps one set for one restore: two
    // calls with true, then one with false, bring the normal cursor back.
    if (busy == occupe_)
        return;
    occupe_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtUi::Beep()
{
    QApplication::beep();
}

int QtUi::PopupMenu(const std::vector<PopupItem>& items)
{
    QMenu menu(QApplication::activeWindow());
    std::vector<QAction*> actions;
    for (const PopupItem& i : items) {
        QAction* a = i.Separator ? menu.addSeparator() : menu.addAction(EnQString(i.Caption));
        a->setEnabled(i.Enabled);
        a->setCheckable(i.Checked);
        a->setChecked(i.Checked);
        // Separators are recorded too, so that a position in actions is the position in items:
        // with Copy, a separator and Paste, choosing Paste returns 2.
        actions.push_back(a);
    }
    // Null when the menu is dismissed without a choice, which the caller sees as -1.
    QAction* choisie = menu.exec(QCursor::pos());
    auto it = std::find(actions.begin(), actions.end(), choisie);
    return choisie && it != actions.end() ? int(it - actions.begin()) : -1;
}

char QtUi::DecimalSeparator()
{
    std::string s = DepuisQString(QLocale().decimalPoint());
    // The interface takes a single char: the first byte of the converted separator, or a comma
    // when the conversion gives nothing.
    return s.empty() ? ',' : s[0];
}

ScreenInfo QtUi::Screen()
{
    ScreenInfo info;
    QScreen* ecran = QGuiApplication::primaryScreen();
    if (!ecran)
        return info;
    // 15 twips per pixel at 96 dpi; Qt's own scaling keeps the pixels logical.
    double t = 1440.0 / std::max(1.0, ecran->logicalDotsPerInchX());
    info.TwipsPerPixelX = info.TwipsPerPixelY = t;
    // At 96 dpi a screen 1920 pixels wide is 1920 * 15 = 28800 twips.
    info.Width = ecran->geometry().width() * t;
    info.Height = ecran->geometry().height() * t;
    info.ColorBits = ecran->depth();
    return info;
}

} // namespace platform::qt
