#pragma once
// The local date and time of a headless run: set by the script (`clock`),
// otherwise the machine's at launch, and from then on moved forward by the
// time the run has played, so a script can cross midnight by waiting.

#include <cstdint>

#include "engine/system_services.h"

namespace app {

class ScriptClock final : public engine::LocalClock {
public:
    explicit ScriptClock(const engine::LocalDateTime& start) : base(start) {}

    engine::LocalDateTime Now() const override;
    // The date and time from now on, at the run's current elapsed time.
    void Set(const engine::LocalDateTime& now);
    // Time played since the run began, in microseconds; never goes back.
    void SetElapsed(std::int64_t micros);

private:
    engine::LocalDateTime base;
    std::int64_t baseElapsedMicros = 0;
    std::int64_t elapsedMicros = 0;
};

// The calendar date and time `seconds` after `t` (seconds >= 0).
engine::LocalDateTime AddSeconds(const engine::LocalDateTime& t, std::int64_t seconds);

}  // namespace app
