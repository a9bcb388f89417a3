#pragma once
// Frame time, fed by the world from an injected delta (the engine never reads a
// clock). Totals are kept in integer microseconds so waits land on exact frames.

#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled seconds of this frame (0 while timeScale is 0).
    float deltaTime() const { return static_cast<float>(deltaMicros_) * 1.0e-6f; }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaMicros_) * 1.0e-6f; }
    float timeScale() const { return timeScale_; }
    // Negative values are taken as 0.
    void SetTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }

    // Scaled seconds since start.
    double time() const { return static_cast<double>(scaledMicros_) * 1.0e-6; }
    double unscaledTime() const { return static_cast<double>(unscaledMicros_) * 1.0e-6; }
    // Real seconds since start, including long gaps (a paused app, a stalled frame).
    double realtimeSinceStartup() const { return static_cast<double>(realMicros_) * 1.0e-6; }
    // 1 during the first frame.
    std::int64_t frameCount() const { return frameCount_; }

    std::int64_t deltaMicros() const { return deltaMicros_; }
    std::int64_t unscaledDeltaMicros() const { return unscaledDeltaMicros_; }
    std::int64_t scaledMicros() const { return scaledMicros_; }
    std::int64_t unscaledMicros() const { return unscaledMicros_; }
    std::int64_t realMicros() const { return realMicros_; }
    // Real time that passed while the app was in the foreground (tasks run on it).
    std::int64_t foregroundMicros() const { return foregroundMicros_; }

    // A stalled frame advances game time by at most this much (real time keeps it all).
    std::int64_t maximumDeltaMicros() const { return maximumDeltaMicros_; }
    void SetMaximumDeltaMicros(std::int64_t micros) {
        maximumDeltaMicros_ = micros > 0 ? micros : 1;
    }

    // Starts a new frame that lasted realDeltaMicros (called by the world).
    void BeginFrame(std::int64_t realDeltaMicros, bool appPaused);

private:
    float timeScale_ = 1.0f;
    double scaledRemainder = 0.0;
    std::int64_t frameCount_ = 0;
    std::int64_t deltaMicros_ = 0;
    std::int64_t unscaledDeltaMicros_ = 0;
    std::int64_t scaledMicros_ = 0;
    std::int64_t unscaledMicros_ = 0;
    std::int64_t realMicros_ = 0;
    std::int64_t foregroundMicros_ = 0;
    std::int64_t maximumDeltaMicros_ = 333'333;
};

}  // namespace engine
