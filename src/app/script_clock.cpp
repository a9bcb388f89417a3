/*
 * Keeps a base date and the elapsed count at which it was set, and works out the present moment
 * only when asked. Setting the clock moves both together, so time already played isn't added to
 * the new date.
 */
#include "app/script_clock.h"

#include <chrono>

namespace app {

// Plain calendar arithmetic with no time zone or daylight saving: 2026-12-31 23:59:50 plus 15
// seconds is 2027-01-01 00:00:05.
engine::LocalDateTime AddSeconds(const engine::LocalDateTime& t, std::int64_t seconds) {
    using namespace std::chrono;
    const sys_days day{year{t.year} / month{static_cast<unsigned>(t.month)} /
                       std::chrono::day{static_cast<unsigned>(t.day)}};
    const sys_seconds moment = day + hours{t.hour} + minutes{t.minute} +
                               std::chrono::seconds{t.second} + std::chrono::seconds{seconds};
    const sys_days newDay = floor<days>(moment);
    const year_month_day ymd{newDay};
    const hh_mm_ss<std::chrono::seconds> clock{moment - newDay};
    engine::LocalDateTime out;
    out.year = static_cast<int>(ymd.year());
    out.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    out.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    out.hour = static_cast<int>(clock.hours().count());
    out.minute = static_cast<int>(clock.minutes().count());
    out.second = static_cast<int>(clock.seconds().count());
    return out;
}

engine::LocalDateTime ScriptClock::Now() const {
    // Fractions are dropped: 1999999 microseconds after Set is still one second.
    return AddSeconds(base, (elapsedMicros - baseElapsedMicros) / 1'000'000);
}

void ScriptClock::Set(const engine::LocalDateTime& now) {
    base = now;
    baseElapsedMicros = elapsedMicros;
}

void ScriptClock::SetElapsed(std::int64_t micros) {
    if (micros > elapsedMicros) elapsedMicros = micros;
}

}  // namespace app
