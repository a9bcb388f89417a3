#pragma once
// Sources of frame deltas. The windowed app measures real time itself and passes
// the deltas; headless runs and tests use a fixed step.

#include <cstdint>

namespace engine {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Microseconds the coming frame lasts.
    virtual std::int64_t NextDeltaMicros() = 0;
};

// Frame n ends at exactly n / rate seconds: deltas alternate (16666, 16667, 16667 µs
// at 60 Hz) so that 30 frames are exactly 0.5 s.
class FixedStepClock final : public FrameClock {
public:
    explicit FixedStepClock(int framesPerSecond = 60)
        : rate(framesPerSecond > 0 ? framesPerSecond : 60) {}

    std::int64_t NextDeltaMicros() override {
        ++frames;
        const std::int64_t end = frames * 1'000'000 / rate;
        const std::int64_t delta = end - elapsed;
        elapsed = end;
        return delta;
    }

    int framesPerSecond() const { return rate; }

private:
    std::int64_t rate;
    std::int64_t frames = 0;
    std::int64_t elapsed = 0;
};

}  // namespace engine
