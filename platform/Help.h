#pragma once
// The program's own HTML help: context numbers name pages, keywords are indexed.
#include <string>

#include "platform/Result.h"

namespace platform {

class Help {
public:
    virtual ~Help() = default;
    virtual void SetHelpFolder(const std::string& folder) = 0;
    virtual Status ShowContext(int context) = 0;        // 50 is the contents page
    virtual Status ShowSearch(const std::string& keyword) = 0;  // the keyword index
    virtual void Close() = 0;
};

} // namespace platform
