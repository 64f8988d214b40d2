#pragma once
// Time that moves only when a test says so. Timers fire inside Advance, in the order they fall
// due (two at the same instant in the order they were started); a tick may start or stop any
// timer, itself included.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/Clock.h"

namespace platform::testing {

class ManualClock : public Clock {
public:
    ManualClock();

    // Moves time on by ms, running every tick due on the way at its own instant.
    void Advance(int64_t ms);
    // The wall clock from now on (Milliseconds keeps counting on its own).
    void SetNow(DateTime now);
    void SetSeed(uint32_t seed) { seed_ = seed; }
    bool TimerActive(int id) const { return timers_.count(id) > 0; }
    size_t ActiveTimers() const { return timers_.size(); }

    int64_t Milliseconds() override { return ms_; }
    DateTime Now() override; // 01/01/2024 09:00:00 until SetNow, plus the time advanced
    uint32_t RandomSeed() override { return seed_; }
    // An interval below 1 ms counts as 1 ms.
    int StartTimer(int intervalMs, std::function<void()> tick) override;
    void StopTimer(int id) override { timers_.erase(id); }

private:
    struct Timer {
        int64_t interval, due;
        std::shared_ptr<std::function<void()>> tick;
    };
    int64_t ms_ = 0;
    int64_t wallBase_; // seconds since 1970 at ms_ == wallMs_
    int64_t wallMs_ = 0;
    uint32_t seed_ = 12345;
    int next_ = 1;
    std::map<int, Timer> timers_;
};

} // namespace platform::testing
