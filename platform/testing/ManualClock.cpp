/*
 * Keeps a millisecond counter that only Advance moves and derives the wall clock from it. Now adds
 * the whole seconds counted since wallMs_ to wallBase_; SetNow resets that pair and leaves the
 * counter and the timers alone. Timers hold absolute due instants on the counter, and Advance
 * searches them all again after each tick, because a tick may have changed the map.
 */
#include "platform/testing/ManualClock.h"

#include <algorithm>
#include <memory>

namespace platform::testing {
namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
int64_t JoursDepuis1970(int64_t y, int64_t m, int64_t d)
{
    // Years are counted from March, so that a leap day comes last and shifts no other month.
    y -= m <= 2;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

DateTime DateDe(int64_t secondes)
{
    // Rounds down rather than towards zero: -1 gives day -1 and 86399 seconds left, which is
    // 23:59:59 on 31/12/1969.
    int64_t jours = secondes >= 0 ? secondes / 86400 : (secondes - 86399) / 86400;
    int64_t reste = secondes - jours * 86400;
    int64_t z = jours + 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    int64_t d = doy - (153 * mp + 2) / 5 + 1;
    int64_t m = mp + (mp < 10 ? 3 : -9);
    int64_t y = yoe + era * 400 + (m <= 2);
    return {int(y), int(m), int(d), int(reste / 3600), int(reste % 3600 / 60), int(reste % 60)};
}

int64_t SecondesDe(const DateTime& t)
{
    return JoursDepuis1970(t.Year, t.Month, t.Day) * 86400 + t.Hour * 3600 + t.Minute * 60 +
           t.Second;
}

} // namespace

ManualClock::ManualClock() : wallBase_(SecondesDe({2024, 1, 1, 9, 0, 0})) {}

void ManualClock::SetNow(DateTime now)
{
    wallBase_ = SecondesDe(now);
    wallMs_ = ms_;
}

DateTime ManualClock::Now()
{
    return DateDe(wallBase_ + (ms_ - wallMs_) / 1000);
}

int ManualClock::StartTimer(int intervalMs, std::function<void()> tick)
{
    int64_t interval = intervalMs < 1 ? 1 : intervalMs;
    int id = next_++;
    timers_[id] = {interval, ms_ + interval,
                   std::make_shared<std::function<void()>>(std::move(tick))};
    return id;
}

void ManualClock::Advance(int64_t ms)
{
    int64_t fin = ms_ + ms;
    for (;;) {
        auto suivant = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.due <= fin &&
                (suivant == timers_.end() || it->second.due < suivant->second.due))
                suivant = it; // ids grow with start order: the first found wins a tie
        if (suivant == timers_.end())
            break;
        ms_ = std::max(ms_, suivant->second.due); // a tick that advanced time itself
        // Set before the tick runs, since the tick may erase this entry. Counting from the old due
        // instant avoids drift: an interval of 100 under Advance(250) fires at 100 and 200, then
        // waits for 300.
        suivant->second.due += suivant->second.interval;
        // The tick may stop its own timer: keep its function alive while it runs.
        auto tick = suivant->second.tick;
        (*tick)();
    }
    ms_ = std::max(ms_, fin);
}

} // namespace platform::testing
