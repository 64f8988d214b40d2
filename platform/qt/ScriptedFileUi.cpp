/*
 * Answers message boxes, input boxes, file, colour and printer dialogs and popup menus from a
 * script, without showing them, and journals each question with its answer. The constructor reads
 * the script into a queue; each dialog asks Prend for the line at its head, works out an answer,
 * then calls Note. Lines must therefore stand in the order the dialogs appear: one that doesn't
 * match stays at the head and holds back those behind it. A dialog without a matching line gets a
 * fixed answer and is marked UNEXPECTED.
 */
#include "platform/qt/ScriptedFileUi.h"

#include <cstdlib>
#include <sstream>

#include "platform/Cp1252.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"

namespace platform::qt {

namespace {

constexpr const char* kAnnuler = "!annuler";

// Splits at semicolons, with no way to quote one inside a field. getline drops an empty last
// field, so it is added back: "open;a;" gives "open", "a" and "". An empty line gives no fields.
std::vector<std::string> Champs(const std::string& ligne)
{
    std::vector<std::string> champs;
    std::string champ;
    std::istringstream flux(ligne);
    while (std::getline(flux, champ, ';'))
        champs.push_back(champ);
    if (!ligne.empty() && ligne.back() == ';')
        champs.emplace_back();
    return champs;
}

std::string PourJournal(const std::string& cp1252)
{
    std::string s = Cp1252ToUtf8(cp1252);
    std::string sortie;
    for (size_t i = 0; i < s.size(); ++i) {
        // The CR of a CR LF pair is dropped and its LF writes the mark, so a line break counts
        // once and each journal entry stays on one line.
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
            continue;
        sortie += s[i] == '\n' || s[i] == '\r' ? std::string("\\n") : std::string(1, s[i]);
    }
    return sortie;
}

// The answers of each vbOKOnly ... vbRetryCancel, first button first.
const std::vector<int>& Reponses(int buttons)
{
    static const std::vector<int> kReponses[] = {
        {vbOK},        {vbOK, vbCancel},   {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel},
        {vbYes, vbNo}, {vbRetry, vbCancel}};
    // The index is the button style, so 4 gives Yes and No. A style outside 0 to 5 is treated as
    // OK alone.
    return kReponses[buttons >= 0 && buttons <= 5 ? buttons : 0];
}

int Reponse(const std::string& texte)
{
    struct Nom {
        const char* nom;
        int reponse;
    };
    // Captions in upper case, accents spelled out of the table.
    static const Nom kNoms[] = {
        {"OK", vbOK},          {"ANNULER", vbCancel}, {"ABANDONNER", vbAbort},
        {"IGNORER", vbIgnore}, {"OUI", vbYes},        {"NON", vbNo}};
    std::string haut = vb::UCase(vb::Trim(texte));
    for (const Nom& n : kNoms)
        if (haut == n.nom)
            return n.reponse;
    // Retry is recognised by its first letter and its unaccented ending, so the accented second
    // letter needs no match. Text that is no known caption is read as a number: "6" answers 6.
    if (haut.rfind("R", 0) == 0 && haut.find("ESSAYER") != std::string::npos)
        return vbRetry;
    return int(vb::Val(haut));
}

} // namespace

ScriptedFileUi::ScriptedFileUi(Ui& reel, const std::string& script, const std::string& journal)
    : reel_(reel), journal_(journal, std::ios::app)
{
    std::ifstream fichier(script, std::ios::binary);
    std::stringstream contenu;
    contenu << fichier.rdbuf();
    // With an unreadable script the queue stays empty, and each dialog then falls back to its
    // unexpected answer.
    if (!fichier)
        journal_ << "script | cannot read " << script << "\n";
    for (const std::string& brute : vb::SplitLines(contenu.str())) {
        std::string ligne = Utf8ToCp1252Lossy(brute);
        if (vb::Trim(ligne).empty() || vb::Trim(ligne)[0] == '#')
            continue;
        std::vector<std::string> champs = Champs(ligne);
        // Only the kind is trimmed and put in lower case; the other fields keep their spaces and
        // case. " MsgBox ;Oui;Quitter" becomes the kind "msgbox" with the fields "Oui" and
        // "Quitter".
        Ligne l{vb::LCase(vb::Trim(champs[0])), {champs.begin() + 1, champs.end()}};
        script_.push_back(std::move(l));
    }
    journal_.flush();
}

// Looks at the head of the queue only and removes it only on a match. On false, ligne is left as
// it was, so callers must test the result before reading champs[0].
bool ScriptedFileUi::Prend(const std::string& genre, const std::string& texte, Ligne& ligne)
{
    if (script_.empty() || script_.front().genre != genre)
        return false;
    const Ligne& l = script_.front();
    // For these two kinds, the second field after the kind is a piece of text the prompt must
    // contain, compared case for case. Missing or empty, it accepts any prompt.
    size_t fragment = genre == "msgbox" || genre == "input" ? 1 : std::string::npos;
    if (fragment != std::string::npos && l.champs.size() > fragment &&
        !l.champs[fragment].empty() && texte.find(l.champs[fragment]) == std::string::npos)
        return false;
    // Copied before pop_front, which destroys the line that l refers to. The empty field added
    // next guarantees champs[0] to the callers.
    ligne = l;
    if (ligne.champs.empty())
        ligne.champs.emplace_back();
    script_.pop_front();
    return true;
}

void ScriptedFileUi::Note(const std::string& genre, const std::string& details,
                          const std::string& reponse, bool attendu)
{
    if (!attendu)
        ++inattendus_;
    journal_ << genre << " | " << details << " | answer=" << PourJournal(reponse)
             << (attendu ? "" : " | UNEXPECTED") << "\n";
    // Flushed at each entry, so the journal is up to date even if the program stops abruptly.
    journal_.flush();
}

int ScriptedFileUi::MsgBox(const std::string& prompt, int flags, const std::string& title)
{
    std::string details =
        "title=" + PourJournal(title) + " | icon=" + std::to_string(IconOf(flags)) +
        " | buttons=" + std::to_string(ButtonsOf(flags)) + " | text=" + PourJournal(prompt);
    Ligne ligne;
    bool attendu = Prend("msgbox", prompt, ligne);
    // Without a matching line the first button of the box is taken, for example Yes for a Yes/No
    // box.
    int reponse = attendu ? Reponse(ligne.champs[0]) : Reponses(ButtonsOf(flags)).front();
    Note("msgbox", details, std::to_string(reponse), attendu);
    return reponse;
}

std::optional<std::string> ScriptedFileUi::InputBox(const std::string& prompt,
                                                    const std::string& title,
                                                    const std::string& defaultText)
{
    std::string details = "title=" + PourJournal(title) + " | text=" + PourJournal(prompt) +
                          " | default=" + PourJournal(defaultText);
    Ligne ligne;
    bool attendu = Prend("input", prompt, ligne);
    // Unscripted, the box returns its default text as if accepted unchanged. A scripted empty
    // field returns an empty string, which is not a cancel.
    std::optional<std::string> reponse = defaultText;
    if (attendu)
        reponse = ligne.champs[0] == kAnnuler ? std::nullopt : std::optional(ligne.champs[0]);
    Note("input", details, reponse.value_or(kAnnuler), attendu);
    return reponse;
}

std::optional<FileDialogResult> ScriptedFileUi::Fichiers(const std::string& genre,
                                                         const FileDialogOptions& options)
{
    std::string details = "title=" + PourJournal(options.DialogTitle) +
                          " | filter=" + PourJournal(options.Filter) +
                          " | folder=" + PourJournal(options.InitDir);
    Ligne ligne;
    bool attendu = Prend(genre, "", ligne);
    // An unscripted file dialog counts as cancelled. Otherwise each non-empty field is one path:
    // "open;a.txt;b.txt" selects two files.
    if (!attendu || ligne.champs[0] == kAnnuler) {
        Note(genre, details, kAnnuler, attendu);
        return std::nullopt;
    }
    FileDialogResult resultat;
    resultat.FilterIndex = options.FilterIndex;
    std::string reponse;
    for (const std::string& chemin : ligne.champs)
        if (!chemin.empty()) {
            resultat.Paths.push_back(chemin);
            reponse += (reponse.empty() ? "" : ";") + chemin;
        }
    Note(genre, details, reponse, true);
    return resultat;
}

std::optional<FileDialogResult> ScriptedFileUi::ShowOpen(const FileDialogOptions& options)
{
    return Fichiers("open", options);
}

std::optional<FileDialogResult> ScriptedFileUi::ShowSave(const FileDialogOptions& options)
{
    return Fichiers("save", options);
}

std::optional<Color> ScriptedFileUi::ShowColor(Color initial)
{
    Ligne ligne;
    bool attendu = Prend("color", "", ligne);
    std::optional<Color> reponse;
    if (attendu && ligne.champs[0] != kAnnuler)
        reponse = Color(vb::Val(ligne.champs[0]));
    Note("color", "initial=" + std::to_string(initial),
         reponse ? std::to_string(*reponse) : std::string(kAnnuler), attendu);
    return reponse;
}

int ScriptedFileUi::PopupMenu(const std::vector<PopupItem>& items)
{
    std::string details;
    for (const PopupItem& i : items)
        details += (details.empty() ? "" : ",") + (i.Separator ? std::string("-") : i.Caption);
    Ligne ligne;
    bool attendu = Prend("popup", "", ligne);
    int choisi = -1;
    if (attendu && ligne.champs[0] != kAnnuler) {
        for (size_t k = 0; k < items.size() && choisi < 0; ++k) {
            std::string sans = items[k].Caption;
            std::erase(sans, '&');
            const std::string& voulu = ligne.champs[0];
            // A choice may be given by name, by caption, or by caption without its ampersands:
            // "Ouvrir" finds "&Ouvrir". Separators and disabled items cannot be chosen, and the
            // first match wins.
            if (!items[k].Separator && items[k].Enabled &&
                (items[k].Name == voulu || items[k].Caption == voulu || sans == voulu))
                choisi = int(k);
        }
    }
    // A line naming an item that can't be chosen is used up, yet noted as unexpected; an explicit
    // cancel is not. attendu is tested first because champs may be empty without it.
    Note("popup", "items=" + PourJournal(details),
         choisi >= 0 ? items[size_t(choisi)].Caption : std::string(kAnnuler),
         attendu && (choisi >= 0 || ligne.champs[0] == kAnnuler));
    return choisi;
}

bool ScriptedFileUi::ShowPrinter(PrinterSettings& reglages)
{
    Ligne ligne;
    bool attendu = Prend("printer", "", ligne);
    bool imprime = attendu && ligne.champs[0] != kAnnuler;
    // The scripted field is the output file, so an accepted dialog always prints to a file. On
    // cancel the settings are left untouched.
    if (imprime) {
        reglages.ToFile = true;
        reglages.FileName = ligne.champs[0];
    }
    Note("printer", "printer=" + PourJournal(reglages.PrinterName),
         imprime ? ligne.champs[0] : std::string(kAnnuler), attendu);
    return imprime;
}

std::unique_ptr<Ui> UiDuProgramme(Ui& reel)
{
    const char* script = std::getenv("TESSIVA_UI_SCRIPT");
    if (!script || !*script)
        return nullptr;
    const char* journal = std::getenv("TESSIVA_UI_LOG");
    // Without a journal path, ".log" is added to the script's full name: "essai.txt" gives
    // "essai.txt.log".
    std::string chemin = journal && *journal ? journal : std::string(script) + ".log";
    return std::make_unique<ScriptedFileUi>(reel, script, chemin);
}

} // namespace platform::qt
