/*
 * Logs every start and desktop opening before looking for a scripted failure, so failed attempts
 * stay in the lists too.
 */
#include "platform/testing/RecordingProcess.h"

namespace platform::testing {

Result<int64_t> RecordingProcess::Start(const std::vector<std::string>& argv,
                                        const std::string& workingDirectory)
{
    starts_.push_back({argv, workingDirectory, 0});
    if (!startFailures_.empty()) {
        Error e = std::move(startFailures_.front());
        startFailures_.pop_front();
        return e;
    }
    // A failed start uses up no number: after one failure, the first success still gets task 1.
    int64_t task = next_++;
    starts_.back().Task = task;
    running_[task] = startRunning_;
    return task;
}

bool RecordingProcess::IsRunning(int64_t task)
{
    // An unknown task counts as not running; find, unlike operator[], adds no entry for it.
    auto it = running_.find(task);
    return it != running_.end() && it->second;
}

Status RecordingProcess::OpenWithDesktop(const std::string& path)
{
    opens_.push_back(path);
    if (!openFailures_.empty()) {
        Error e = std::move(openFailures_.front());
        openFailures_.pop_front();
        return e;
    }
    return Status::Ok();
}

} // namespace platform::testing
