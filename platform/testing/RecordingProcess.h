#pragma once
// Programs that are never started: each Start is recorded and gets the next task number (1, 2
// …); it runs until the test says it ended. Failures are scripted.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/Process.h"

namespace platform::testing {

struct ProcessStart {
    std::vector<std::string> Argv;
    std::string WorkingDirectory;
    int64_t Task = 0; // 0 when the start failed
};

class RecordingProcess : public Process {
public:
    void FailNextStart(Error error) { startFailures_.push_back(std::move(error)); }
    void FailNextOpen(Error error) { openFailures_.push_back(std::move(error)); }
    void SetRunning(int64_t task, bool running) { running_[task] = running; }
    // Whether a program just started runs (true unless a test says otherwise).
    void SetStartRunning(bool running) { startRunning_ = running; }

    const std::vector<ProcessStart>& Starts() const { return starts_; }
    const std::vector<std::string>& DesktopOpens() const { return opens_; }

    Result<int64_t> Start(const std::vector<std::string>& argv,
                          const std::string& workingDirectory = "") override;
    bool IsRunning(int64_t task) override;
    Status OpenWithDesktop(const std::string& path) override;

private:
    std::deque<Error> startFailures_, openFailures_;
    std::map<int64_t, bool> running_;
    bool startRunning_ = true;
    std::vector<ProcessStart> starts_;
    std::vector<std::string> opens_;
    int64_t next_ = 1;
};

} // namespace platform::testing
