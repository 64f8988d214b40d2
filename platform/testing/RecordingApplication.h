#pragma once
#include "platform/Application.h"

namespace platform::testing {

// The end of the program, recorded instead of leaving any event loop.
class RecordingApplication : public Application {
public:
    void Quit(int code = 0) override
    {
        ++quits_;
        code_ = code;
    }
    bool Ending() const override { return quits_ > 0; }
    int Quits() const { return quits_; }
    int ExitCode() const { return code_; }

private:
    int quits_ = 0;
    int code_ = 0;
};

} // namespace platform::testing
