#pragma once
// Programs started with posix_spawn: the argument vector goes to the program as it is (each
// argument converted to UTF-8), never through a shell.
#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

#include "platform/Process.h"

namespace platform {

class PosixProcess : public Process {
public:
    PosixProcess() = default;
    PosixProcess(const PosixProcess&) = delete;
    PosixProcess& operator=(const PosixProcess&) = delete;

    // argv[0] without "/" is looked up in PATH; a relative one with "/" is taken from the
    // current folder, not from workingDirectory. The programs started outlive this object.
    Result<int64_t> Start(const std::vector<std::string>& argv,
                          const std::string& workingDirectory = "") override;
    // Reaps the program when it has ended; false for an unknown task.
    bool IsRunning(int64_t task) override;
    // xdg-open with the path as its one argument.
    Status OpenWithDesktop(const std::string& path) override;

private:
    Result<pid_t> Spawn(const std::vector<std::string>& argv, const std::string& workingDirectory);
    void ReapOpeners();

    std::map<int64_t, pid_t> tasks_;
    std::vector<pid_t> openers_;
    int64_t next_ = 1;
};

} // namespace platform
