#pragma once
// Programs are started with an argument vector, never through a shell.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Result.h"

namespace platform {

class Process {
public:
    virtual ~Process() = default;
    // argv[0] is the program; returns a task number greater than 0.
    virtual Result<int64_t> Start(const std::vector<std::string>& argv,
                                  const std::string& workingDirectory = "") = 0;
    virtual bool IsRunning(int64_t task) = 0;
    // The desktop's own opener for a document (its associated program).
    virtual Status OpenWithDesktop(const std::string& path) = 0;
};

} // namespace platform
