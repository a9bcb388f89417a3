#include "platform/system/system_local_clock.h"

#include <ctime>

namespace platform {

engine::LocalDateTime ToLocalDateTime(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return {};
    engine::LocalDateTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    // A leap second reads as 60; the game's day and hour logic never needs it.
    t.second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return t;
}

engine::LocalDateTime SystemLocalClock::Now() const {
    return ToLocalDateTime(std::chrono::system_clock::now());
}

}  // namespace platform
