#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

struct DateTime {
    int Year = 2000, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
    bool operator==(const DateTime&) const = default;
};
// "dd/MM/yyyy HH:mm:ss", the one format written in keys and files.
std::string FormatDateTime(const DateTime&);

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t Milliseconds() = 0;  // monotonic
    virtual DateTime Now() = 0;          // local time
    virtual uint32_t RandomSeed() = 0;
    // Repeating timer; the callback runs on the user-interface thread.
    virtual int StartTimer(int intervalMs, std::function<void()> tick) = 0;
    virtual void StopTimer(int id) = 0;
};

} // namespace platform
