/*
 * Logs each request before NextResult decides its outcome, so a call that fails by script still
 * shows in the list of pages or keywords asked for.
 */
#include "platform/testing/RecordingHelp.h"

namespace platform::testing {

Status RecordingHelp::NextResult()
{
    if (failures_.empty())
        return Status::Ok();
    Error e = std::move(failures_.front());
    failures_.pop_front();
    return e;
}

Status RecordingHelp::ShowContext(int context)
{
    contexts_.push_back(context);
    return NextResult();
}

Status RecordingHelp::ShowSearch(const std::string& keyword)
{
    searches_.push_back(keyword);
    return NextResult();
}

} // namespace platform::testing
