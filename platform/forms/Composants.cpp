/*
 * Keeps the state of a web page control and a video control, while showing the page or playing the
 * video is left to an engine that reports back. Program calls update the state and announce it
 * with Changed. The methods beginning with User bring in what really happened and run the
 * program's handlers. EngineIs sets which engine state the controls go by.
 */
#include "platform/forms/Composants.h"

#include <algorithm>

#include "platform/forms/Form.h"

namespace forms {

namespace {

// "/home/x/page.htm" → "file:///home/x/page.htm"; an address with a scheme stays as it is.
std::string Adresse(const std::string& url)
{
    if (!url.empty() && url[0] == '/')
        return "file://" + url;
    return url;
}

// LocationURL returns a reference, so the empty answer needs a string that outlives the call.
const std::string kRien;

} // namespace

WebBrowser::WebBrowser(Form& form, std::string name)
    : Control(form, std::move(name), Kind::WebBrowser)
{
    SetBackColor(platform::vbWindowBackground);
}

const std::string& WebBrowser::LocationURL() const
{
    return current_ < 0 ? kRien : history_[size_t(current_)];
}

void WebBrowser::Navigate(const std::string& url)
{
    // Navigating drops the pages ahead: at index 1 of 4 entries, two are kept and the new one
    // becomes index 2. With no page yet, current_ is -1 and the size 0.
    history_.resize(size_t(current_ + 1));
    history_.push_back(Adresse(url));
    current_ = int(history_.size()) - 1;
    Refresh2();
}

void WebBrowser::GoBack()
{
    if (!CanGoBack())
        return;
    --current_;
    Refresh2();
}

void WebBrowser::GoForward()
{
    if (!CanGoForward())
        return;
    ++current_;
    Refresh2();
}

void WebBrowser::Refresh2()
{
    if (current_ < 0)
        return;
    // Stays set until UserLoaded; printing is refused meanwhile.
    busy_ = true;
    ++navigations_;
    Changed(Aspect::Text);
}

int WebBrowser::QueryStatusWB(int command) const
{
    if (command != OLECMDID_PRINT || engine_ == Engine::Missing)
        return 0;
    // Once the engine is no longer pending, printing also needs the function given to EngineIs.
    bool pret = current_ >= 0 && !busy_ && (engine_ == Engine::Pending || imprime_);
    return OLECMDF_SUPPORTED | (pret ? OLECMDF_ENABLED : 0);
}

platform::Status WebBrowser::ExecWB(int command, int option)
{
    if ((QueryStatusWB(command) & OLECMDF_ENABLED) == 0)
        return platform::Error{"La commande n'est pas disponible.", int(0x80040100u + 4)};
    platform::PrinterSettings reglages;
    // Without the prompt, the dialog is skipped and the default settings are used. Cancelling has
    // its own error number, so callers can tell it from a refused command.
    if (option != OLECMDEXECOPT_DONTPROMPTUSER && !form().env().ui().ShowPrinter(reglages))
        return platform::Error{"Impression annulée", kImpressionAnnulee};
    if (!imprime_)
        return platform::Status::Ok(); // no screen: nothing to put on paper
    return imprime_(reglages);
}

void WebBrowser::EngineIs(Engine engine, Imprime imprime)
{
    engine_ = engine;
    imprime_ = std::move(imprime);
}

void WebBrowser::UserNavigated(const std::string& url)
{
    // A report of the address already current, such as one just set by Navigate, adds no second
    // entry.
    if (url == LocationURL())
        return;
    history_.resize(size_t(current_ + 1));
    history_.push_back(url);
    current_ = int(history_.size()) - 1;
    busy_ = true;
}

void WebBrowser::UserLoaded(bool ok, const std::string& title)
{
    // Cleared before the handlers run, so that they can already print the page.
    busy_ = false;
    if (ok && title != title_) {
        title_ = title;
        Fire(TitleChange);
    }
    // A copy, because the handler may navigate and so change the history under a reference.
    std::string url = LocationURL();
    auto& handler = ok ? DocumentComplete : NavigateError;
    if (handler)
        handler(url);
}

MediaPlayer::MediaPlayer(Form& form, std::string name)
    : Control(form, std::move(name), Kind::MediaPlayer)
{
    SetBackColor(platform::vbBlack);
}

void MediaPlayer::State(int state)
{
    if (state == playState_)
        return;
    int ancien = playState_;
    // Set before the handler is called, which then reads the new state.
    playState_ = state;
    Changed(Aspect::Value);
    if (PlayStateChange)
        PlayStateChange(ancien, state);
}

void MediaPlayer::SetFileName(const std::string& path)
{
    // Stopped first, so PlayStateChange still sees the old file name and position.
    State(mpStopped);
    fileName_ = path;
    position_ = 0;
    duration_ = 0;
    error_.clear();
    if (engine_ == Engine::Missing)
        error_ = "Le composant de lecture des vidéos n'est pas installé.";
    else if (!path.empty() && !form().env().fs().FileExists(path))
        error_ = "Fichier introuvable : " + path;
    Changed(Aspect::Text);
    if (HasError())
        return;
    if (AutoStart && !path.empty())
        Play();
}

void MediaPlayer::Play()
{
    if (!fileName_.empty() && !HasError())
        State(mpPlaying);
}

void MediaPlayer::Pause()
{
    // Pausing a stopped player does nothing.
    if (playState_ == mpPlaying)
        State(mpPaused);
}

void MediaPlayer::Stop()
{
    State(mpStopped);
    SetCurrentPosition(0);
}

void MediaPlayer::SetCurrentPosition(double seconds)
{
    // A duration of 0 means not known yet, so only negative positions are corrected. With 30
    // seconds known, 45 becomes 30.
    position_ = std::max(0.0, duration_ > 0 ? std::min(seconds, duration_) : seconds);
    ++seeks_;
    Changed(Aspect::Range);
}

void MediaPlayer::EngineIs(Engine engine)
{
    engine_ = engine;
    // A file may have been set before the engine was found missing; an error already recorded is
    // kept.
    if (engine == Engine::Missing && !fileName_.empty() && !HasError())
        UserError("Le composant de lecture des vidéos n'est pas installé.");
}

void MediaPlayer::UserOpened(double duration, int width, int height)
{
    duration_ = duration;
    if (AutoSize && width > 0 && height > 0) {
        Environment& env = form().env();
        double barre = ShowControls ? kBarreControles : 0;
        // Pixels become twips, 320 at 15 per pixel giving 4800; the control bar's height is added
        // unconverted.
        Move(Left(), Top(), width * env.TwipsPerPixelX(), height * env.TwipsPerPixelY() + barre);
    }
    Fire(OpenStateChange);
}

void MediaPlayer::UserEnded()
{
    // Set before the state changes, and left at the end, whereas Stop goes back to 0.
    position_ = duration_;
    State(mpStopped);
    Fire(EndOfStream);
}

void MediaPlayer::UserError(const std::string& description)
{
    // Recorded before stopping, so the PlayStateChange handler can already read it.
    error_ = description.empty() ? "Lecture impossible" : description;
    State(mpStopped);
    Fire(Error);
}

} // namespace forms
