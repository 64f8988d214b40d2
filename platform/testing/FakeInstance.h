#pragma once
// The single-instance service, scripted: this copy is the first (Claim gives true) unless the
// test makes it a second one; Deliver plays a later start handing a request over.
#include <optional>
#include <string>
#include <vector>

#include "platform/Instance.h"

namespace platform::testing {

class FakeInstance : public Instance {
public:
    void SetFirstCopy(bool first) { first_ = first; }
    void SetClaimFailure(std::optional<Error> error) { failure_ = std::move(error); }
    // A later start's request: OnRequest runs now (only once this copy has claimed).
    void Deliver(const std::string& request);

    const std::vector<std::string>& Claims() const { return claims_; } // requests given
    bool Listening() const { return listening_; }
    int Releases() const { return releases_; }

    Result<bool> Claim(const std::string& request) override;
    void Release() override;

private:
    bool first_ = true;
    std::optional<Error> failure_;
    std::vector<std::string> claims_;
    bool listening_ = false;
    int releases_ = 0;
};

} // namespace platform::testing
