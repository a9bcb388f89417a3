#include "engine/time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::BeginFrame(std::int64_t realDeltaMicros, bool appPaused) {
    const std::int64_t real = std::max<std::int64_t>(realDeltaMicros, 0);
    ++frameCount_;
    realMicros_ += real;
    if (!appPaused) foregroundMicros_ += real;

    unscaledDeltaMicros_ = std::min(real, maximumDeltaMicros_);
    unscaledMicros_ += unscaledDeltaMicros_;

    // The rounding remainder is carried so scaled time never drifts from
    // unscaled time × scale by more than half a microsecond.
    const double exact = static_cast<double>(unscaledDeltaMicros_) * timeScale_ + scaledRemainder;
    deltaMicros_ = static_cast<std::int64_t>(std::llround(exact));
    scaledRemainder = exact - static_cast<double>(deltaMicros_);
    scaledMicros_ += deltaMicros_;
}

}  // namespace engine
