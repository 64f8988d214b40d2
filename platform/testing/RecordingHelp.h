/*
 * Answers help calls from memory: requests go into lists, and both Show methods take their outcome
 * from one shared failure queue, succeeding once it is empty.
 */
#pragma once
// The help viewer as a test sees it: the pages asked for, in order.
#include <deque>
#include <string>
#include <vector>

#include "platform/Help.h"

namespace platform::testing {

class RecordingHelp : public Help {
public:
    // Each queued error fails one call, oldest first: with two queued, ShowContext then ShowSearch
    // both fail and the third call succeeds.
    void FailNext(Error error) { failures_.push_back(std::move(error)); } // Show…
    const std::string& Folder() const { return folder_; }
    const std::vector<int>& Contexts() const { return contexts_; }
    const std::vector<std::string>& Searches() const { return searches_; }
    int Closes() const { return closes_; }

    void SetHelpFolder(const std::string& folder) override { folder_ = folder; }
    Status ShowContext(int context) override;
    Status ShowSearch(const std::string& keyword) override;
    void Close() override { ++closes_; }

private:
    Status NextResult();

    std::deque<Error> failures_;
    std::string folder_;
    std::vector<int> contexts_;
    std::vector<std::string> searches_;
    int closes_ = 0;
};

} // namespace platform::testing
