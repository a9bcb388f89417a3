#pragma once
// The local date and time from the system clock and the machine's time zone.

#include <chrono>

#include "engine/system_services.h"

namespace platform {

class SystemLocalClock final : public engine::LocalClock {
public:
    engine::LocalDateTime Now() const override;
};

// The local calendar time of a moment (localtime_r: thread-safe, honours TZ).
engine::LocalDateTime ToLocalDateTime(std::chrono::system_clock::time_point moment);

}  // namespace platform
