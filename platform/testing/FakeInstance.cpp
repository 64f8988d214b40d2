/*
 * Records claims and releases, and passes requests to OnRequest only while listening, from a
 * successful first-copy claim until Release.
 */
#include "platform/testing/FakeInstance.h"

#include <gtest/gtest.h>

#include "platform/Cp1252.h"

namespace platform::testing {

Result<bool> FakeInstance::Claim(const std::string& request)
{
    // Recorded before the failure test, so failed claims appear in Claims() too.
    claims_.push_back(request);
    if (failure_)
        return *failure_;
    listening_ = first_;
    return first_;
}

void FakeInstance::Release()
{
    ++releases_;
    listening_ = false;
}

void FakeInstance::Deliver(const std::string& request)
{
    if (!listening_) {
        ADD_FAILURE() << Cp1252ToUtf8("Demande remise à une copie qui n'écoute pas");
        return;
    }
    if (OnRequest)
        OnRequest(request);
}

} // namespace platform::testing
