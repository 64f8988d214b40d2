#pragma once
// One running copy per user. The first copy listens on a user-only local socket; a later start
// hands its request to it and ends.
#include <functional>
#include <string>

#include "platform/Result.h"

namespace platform {

// The Error number of a Claim when another copy holds the place but took no request (busy, or
// still starting): this copy must not run beside it.
constexpr int InstanceBusy = 1001;

class Instance {
public:
    virtual ~Instance() = default;
    // True when this is the first copy (it now listens), false when another copy runs and has
    // been handed the request ("" for a plain start, which brings the first copy forward).
    virtual Result<bool> Claim(const std::string& request) = 0;
    // Called with each request that another start hands over, in the interface's thread.
    std::function<void(const std::string& request)> OnRequest;
    virtual void Release() = 0;
};

} // namespace platform
