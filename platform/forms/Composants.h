#pragma once
// Controls over a component the platform may lack: the web page viewer and the media player.
// The screen says which engine it could make (Engine); the window asks ComponentMissing() once
// the form is loaded and tells the user when the real one is absent.
#include <functional>
#include <string>
#include <vector>

#include "platform/Result.h"
#include "platform/Ui.h"
#include "platform/forms/Control.h"

namespace forms {

// Pending until a screen shows the control (in a test, until the test says otherwise); the
// headless model then behaves as a working component.
enum class Engine { Pending, Full, Fallback, Missing };

// The commands the Parts give the browser, with their numbers.
constexpr int OLECMDID_PRINT = 6;
constexpr int OLECMDF_SUPPORTED = 1;
constexpr int OLECMDF_ENABLED = 2;
constexpr int OLECMDEXECOPT_PROMPTUSER = 1;
constexpr int OLECMDEXECOPT_DONTPROMPTUSER = 2;
// What the browser answers when the user cancels its print dialog.
constexpr int kImpressionAnnulee = int(0x80040100u);

class WebBrowser : public Control {
public:
    WebBrowser(Form& form, std::string name);

    // How the screen's page prints: on the printer the user chose.
    using Imprime = std::function<platform::Status(const platform::PrinterSettings&)>;

    // Loads an address ("file:///…" or "http://…"); a local path is taken as a file. The
    // history forgets what was ahead.
    void Navigate(const std::string& url);
    const std::string& LocationURL() const;
    bool CanGoBack() const { return current_ > 0; }
    bool CanGoForward() const { return current_ + 1 < int(history_.size()); }
    void GoBack();
    void GoForward();
    void Refresh2();
    // Between a navigation and its end (loaded or failed).
    bool Busy() const { return busy_; }
    // A navigation the screen is to carry out; it grows with each one, reloads included.
    int Navigations() const { return navigations_; }

    // The print command: supported while a component is there, enabled once the page is loaded.
    int QueryStatusWB(int command) const;
    // Prints the page, asking the user for the printer first with OLECMDEXECOPT_PROMPTUSER;
    // cancelling the dialog is the error kImpressionAnnulee.
    platform::Status ExecWB(int command, int option);

    Engine engine() const { return engine_; }
    // The full browser could not be made: the screen shows a rich-text rendering of local
    // pages, or nothing.
    bool ComponentMissing() const
    {
        return engine_ == Engine::Fallback || engine_ == Engine::Missing;
    }

    std::function<void(const std::string&url)> DocumentComplete, NavigateError;
    std::function<void()> TitleChange;

    // --- the screen ---
    void EngineIs(Engine engine, Imprime imprime = {});
    // A link followed inside the page: the new address joins the history.
    void UserNavigated(const std::string& url);
    void UserLoaded(bool ok, const std::string& title = "");
    const std::string& LocationName() const { return title_; }
    bool CanFocus() const override { return true; }

private:
    std::vector<std::string> history_;
    int current_ = -1;
    bool busy_ = false;
    int navigations_ = 0;
    std::string title_;
    Engine engine_ = Engine::Pending;
    Imprime imprime_;
};

// States of the player, as the media player numbers them.
constexpr int mpStopped = 0;
constexpr int mpPaused = 1;
constexpr int mpPlaying = 2;

class MediaPlayer : public Control {
public:
    MediaPlayer(Form& form, std::string name);

    // Opens a file (a full path): a file that is not there is an error at once; what the file
    // holds is the platform's to judge, later (Error). Starts playing with AutoStart.
    void SetFileName(const std::string& path);
    const std::string& FileName() const { return fileName_; }
    void Play();
    void Pause();
    void Stop(); // back to the start
    int PlayState() const { return playState_; }
    // Seconds.
    double CurrentPosition() const { return position_; }
    void SetCurrentPosition(double seconds);
    double Duration() const { return duration_; }
    // A seek the screen is to carry out; it grows with each one.
    int Seeks() const { return seeks_; }
    bool HasError() const { return !error_.empty(); }
    const std::string& ErrorDescription() const { return error_; }
    bool AutoStart = true;
    // The control takes the size of the picture once the file is open.
    bool AutoSize = true;
    Property<bool> ShowControls{*this, Aspect::Style, true};
    // Twips of the control bar under the picture, while it shows.
    static constexpr double kBarreControles = 420;

    Engine engine() const { return engine_; }
    bool ComponentMissing() const { return engine_ == Engine::Missing; }

    std::function<void()> EndOfStream, Error, OpenStateChange;
    std::function<void(int oldState, int newState)> PlayStateChange;

    // --- the screen ---
    void EngineIs(Engine engine);
    // The file is open: its length and its picture's size in pixels (0 × 0: sound only).
    void UserOpened(double duration, int width, int height);
    void UserPosition(double seconds) { position_ = seconds; }
    void UserEnded();
    void UserError(const std::string& description);
    bool CanFocus() const override { return true; }

private:
    void State(int state);
    std::string fileName_;
    int playState_ = mpStopped;
    double position_ = 0, duration_ = 0;
    int seeks_ = 0;
    std::string error_;
    Engine engine_ = Engine::Pending;
};

} // namespace forms
