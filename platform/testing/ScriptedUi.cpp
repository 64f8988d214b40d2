/*
 * Plays the user from queues: the Expect methods append answers, and the matching call takes the
 * front one after logging or counting the request. Each kind of dialog has its own queue, so order
 * is kept within a kind but not checked between kinds. Problems go through ADD_FAILURE, which does
 * not stop the test, so the calls still return an answer and the code under test runs on. MsgBox
 * and RunModal also compare the request with the front expectation, and leave it queued when it
 * does not match.
 */
#include "platform/testing/ScriptedUi.h"

#include "platform/forms/Form.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Cp1252.h"

namespace platform::testing {
namespace {

// The buttons a box offers, in order. MsgBox answers with the first one when it has no valid
// scripted answer, so the order matters and the list must not be empty; an unlisted value counts
// as OK alone.
std::vector<int> Boutons(int buttons)
{
    switch (buttons) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    default:
        return {vbOK};
    }
}

// Texts are CP1252 up to here; the failure goes to a UTF-8 terminal.
void Echoue(const std::string& texte)
{
    ADD_FAILURE() << Cp1252ToUtf8(texte);
}

std::string Affiche(const std::string& prompt, const std::string& title)
{
    return "\"" + prompt + "\" (titre \"" + title + "\")";
}

std::string Attente(const MessageBoxExpectation& e)
{
    return "un message contenant \"" + e.TextContains + "\"" +
           (e.Title.empty() ? "" : " de titre \"" + e.Title + "\"");
}

// The answer is moved into `reponse`, which stays empty (cancel) when none was expected.
template <class T>
void Suivant(std::deque<std::optional<T>>& file, std::optional<T>& reponse, const char* quoi,
             const std::string& detail)
{
    // An empty queue differs from a queued empty optional: both leave the caller with a cancel,
    // but only the empty queue fails the test.
    if (file.empty()) {
        Echoue(std::string(quoi) + " inattendu : " + detail);
        return;
    }
    reponse.swap(file.front());
    file.pop_front();
}

} // namespace

ScriptedUi::~ScriptedUi()
{
    VerifyDone();
}

void ScriptedUi::Expect(int answer, std::string textContains)
{
    Expect(MessageBoxExpectation{answer, std::move(textContains), ""});
}

void ScriptedUi::ExpectTitled(int answer, std::string title, std::string textContains)
{
    Expect(MessageBoxExpectation{answer, std::move(textContains), std::move(title)});
}

void ScriptedUi::Expect(MessageBoxExpectation expectation)
{
    boxes_.push_back(std::move(expectation));
}

// The pointer leads into messages_, so the next MsgBox or ClearMessages may invalidate it; null
// when nothing was logged.
const MessageBoxRecord* ScriptedUi::LastMessage() const
{
    return messages_.empty() ? nullptr : &messages_.back();
}

void ScriptedUi::WhileShown()
{
    // The member is cleared before act runs, because act may open a box itself and would otherwise
    // be run again from there. A moved-from std::function has no guaranteed state, hence the
    // explicit nullptr. It also lets act set a new function for the box after.
    if (auto act = std::move(whileNext_)) {
        whileNext_ = nullptr;
        act();
    }
}

int ScriptedUi::MsgBox(const std::string& prompt, int flags, const std::string& title)
{
    // Runs before the queue is read: a box opened by the function takes the front expectation and
    // is logged ahead of this one.
    WhileShown();
    MessageBoxRecord record{prompt, flags, IconOf(flags), ButtonsOf(flags), title, 0};
    std::vector<int> boutons = Boutons(record.Buttons);
    // The fallback answer, kept when the box is unexpected or the scripted answer is not one of
    // its buttons.
    record.Answer = boutons.front();
    if (boxes_.empty()) {
        Echoue("Message inattendu : " + Affiche(prompt, title));
    } else {
        // Only the front expectation is tried. On a mismatch it stays queued, so a later box can
        // still meet it, or VerifyDone reports it as never shown.
        const MessageBoxExpectation& attendu = boxes_.front();
        bool texte = prompt.find(attendu.TextContains) != std::string::npos;
        bool titre = attendu.Title.empty() || attendu.Title == title;
        if (!texte || !titre) {
            Echoue("Message inattendu : " + Affiche(prompt, title) +
                   " ; attendu : " + Attente(attendu));
        } else {
            // The box matched, so the expectation is used up even if its answer is impossible:
            // vbCancel scripted for a vbYesNo box fails the test and returns vbYes.
            if (std::find(boutons.begin(), boutons.end(), attendu.Answer) == boutons.end())
                Echoue("La réponse " + std::to_string(attendu.Answer) +
                       " n'est pas un bouton du message " + Affiche(prompt, title));
            else
                record.Answer = attendu.Answer;
            boxes_.pop_front();
        }
    }
    messages_.push_back(record);
    return record.Answer;
}

std::optional<std::string> ScriptedUi::InputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText)
{
    WhileShown();
    inputs_.push_back({prompt, title, defaultText});
    std::optional<std::string> reponse;
    Suivant(inputAnswers_, reponse, "InputBox", prompt + " / " + title);
    return reponse;
}

std::optional<FileDialogResult> ScriptedUi::ShowOpen(const FileDialogOptions& options)
{
    WhileShown();
    opens_.push_back(options);
    std::optional<FileDialogResult> reponse;
    Suivant(openAnswers_, reponse, "Dialogue d'ouverture", options.DialogTitle);
    return reponse;
}

std::optional<FileDialogResult> ScriptedUi::ShowSave(const FileDialogOptions& options)
{
    WhileShown();
    saves_.push_back(options);
    std::optional<FileDialogResult> reponse;
    Suivant(saveAnswers_, reponse, "Dialogue d'enregistrement", options.FileName);
    return reponse;
}

std::optional<Color> ScriptedUi::ShowColor(Color initial)
{
    WhileShown();
    ++colors_;
    std::optional<Color> reponse;
    Suivant(colorAnswers_, reponse, "Dialogue des couleurs", std::to_string(initial));
    return reponse;
}

bool ScriptedUi::ShowPrinter(PrinterSettings& settings)
{
    WhileShown();
    ++printers_;
    std::optional<PrinterSettings> reponse;
    Suivant(printerAnswers_, reponse, "Dialogue d'impression", settings.PrinterName);
    // On cancel the caller's settings stay as they were; otherwise they are replaced whole.
    if (!reponse)
        return false;
    settings = *reponse;
    return true;
}

void ScriptedUi::ExpectInput(std::optional<std::string> answer)
{
    inputAnswers_.push_back(std::move(answer));
}

void ScriptedUi::ExpectOpen(std::optional<FileDialogResult> answer)
{
    openAnswers_.push_back(std::move(answer));
}

void ScriptedUi::ExpectSave(std::optional<FileDialogResult> answer)
{
    saveAnswers_.push_back(std::move(answer));
}

void ScriptedUi::ExpectColor(std::optional<Color> answer)
{
    colorAnswers_.push_back(answer);
}

void ScriptedUi::ExpectPrinter(std::optional<PrinterSettings> answer)
{
    printerAnswers_.push_back(std::move(answer));
}

void ScriptedUi::ExpectPopup(std::optional<std::string> item)
{
    popupAnswers_.push_back(std::move(item));
}

int ScriptedUi::PopupMenu(const std::vector<PopupItem>& items)
{
    std::vector<std::string> captions;
    std::string detail;
    for (const PopupItem& i : items) {
        // Separators are logged as "-", so the entries of Popups() line up with the indexes of
        // items.
        captions.push_back(i.Separator ? "-" : i.Caption);
        detail += (detail.empty() ? "" : ", ") + captions.back();
    }
    popups_.push_back(captions);
    std::optional<std::string> reponse;
    Suivant(popupAnswers_, reponse, "Menu contextuel", detail);
    if (!reponse)
        return -1;
    // The result is an index into items, separators included: in Copy, separator, Paste, choosing
    // Paste returns 2. The first item whose name or caption matches decides; if it is disabled the
    // test fails and the menu gives -1, as when dismissed.
    for (size_t k = 0; k < items.size(); ++k)
        if (!items[k].Separator && (items[k].Name == *reponse || items[k].Caption == *reponse)) {
            if (!items[k].Enabled)
                Echoue("Article désactivé choisi dans le menu contextuel : " + *reponse);
            return items[k].Enabled ? int(k) : -1;
        }
    Echoue("Article absent du menu contextuel : " + *reponse + " (" + detail + ")");
    return -1;
}

void ScriptedUi::VerifyDone()
{
    for (const auto& e : boxes_)
        Echoue("Message attendu jamais affiché : " + Attente(e));
    // Dialogs left over are reported as one count per kind, where message boxes are described one
    // by one.
    auto restants = [](size_t n, const char* quoi) {
        if (n > 0)
            Echoue(std::to_string(n) + " " + quoi + " attendu(s) jamais ouvert(s)");
    };
    restants(inputAnswers_.size(), "InputBox");
    restants(openAnswers_.size(), "dialogue(s) d'ouverture");
    restants(saveAnswers_.size(), "dialogue(s) d'enregistrement");
    restants(colorAnswers_.size(), "dialogue(s) des couleurs");
    restants(printerAnswers_.size(), "dialogue(s) d'impression");
    restants(popupAnswers_.size(), "menu(s) contextuel(s)");
    for (const auto& m : modalAnswers_)
        Echoue("Fenêtre modale attendue jamais affichée : " + m.Form);
    boxes_.clear();
    inputAnswers_.clear();
    openAnswers_.clear();
    saveAnswers_.clear();
    colorAnswers_.clear();
    printerAnswers_.clear();
    popupAnswers_.clear();
}

void ScriptedUi::SetBusy(bool busy)
{
    busy_ = busy;
    // Logs each call, even one that repeats the current state: two calls with true give two
    // entries.
    busyChanges_.push_back(busy);
}

} // namespace platform::testing

namespace platform::testing {

void ScriptedUi::ExpectModal(std::string formName, std::function<void(forms::Form&)> act)
{
    modalAnswers_.push_back({std::move(formName), std::move(act)});
}

void ScriptedUi::RunModal(forms::Form& form)
{
    modals_.push_back(form.Name());
    // Forms must show in the order expected. An unexpected one does not use up the front
    // expectation, which stays for its own form.
    if (modalAnswers_.empty() || modalAnswers_.front().Form != form.Name()) {
        Echoue("Fenêtre modale inattendue : " + form.Name());
    } else {
        // Taken off the queue before it runs, since act may show another modal form, which must
        // find its own expectation at the front.
        auto act = std::move(modalAnswers_.front().Act);
        modalAnswers_.pop_front();
        // With no function given nothing plays the user, so a form still visible is then reported
        // as left open.
        if (act)
            act(form);
        if (form.IsLoaded() && form.Visible())
            Echoue("La fenêtre modale " + form.Name() + " est restée ouverte");
    }
    // Covers both branches: an unexpected form, or one left open, is hidden before control returns
    // to the caller.
    if (form.IsLoaded() && form.Visible())
        form.Hide();
}

} // namespace platform::testing
