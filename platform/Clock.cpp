/*
 * Formats a DateTime with zero-padded fields, so 5 March 2006 at 9:07 becomes "05/03/2006
 * 09:07:00".
 */
#include "platform/Clock.h"

#include <cstdio>

namespace platform {

std::string FormatDateTime(const DateTime& t)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", t.Day, t.Month, t.Year,
                  t.Hour, t.Minute, t.Second);
    return buffer;
}

} // namespace platform
