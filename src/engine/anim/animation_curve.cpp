/*
 * Evaluates keyframed curves and builds the common easing shapes. Evaluation needs the keys in
 * time order, which the constructor and AddKey maintain. Times outside the keys return an end
 * value; a time between them selects one segment, which Hermite interpolates. The shape builders
 * only choose keys and tangents, so they all share that path.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/math_types.h"

namespace engine {
namespace {

// Up to this many keys Evaluate walks the list; longer curves use a binary search.
constexpr std::size_t kShortCurve = 8;

// Compares times alone, so keys at the same time count as equal whatever their values.
bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
    const float dt = k1.time - k0.time;
    // Avoids dividing by zero when two keys share a time, and keeps an infinite tangent out of the
    // sum, where 0 times infinity would give NaN.
    if (!(dt > 0.0f) || std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per second while `s` runs from 0 to 1, hence the factor `dt`. Halfway (s
    // = 0.5) the weights are 0.5 for each value and 0.125 and -0.125 for the tangents.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys given with equal times keep their order; unlike AddKey, nothing is merged
    // here.
    std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
}

void AnimationCurve::AddKey(Keyframe key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    if (at != keys_.end() && at->time == key.time) {
        *at = key;
    } else {
        keys_.insert(at, key);
    }
}

float AnimationCurve::startTime() const {
    return keys_.empty() ? 0.0f : keys_.front().time;
}

float AnimationCurve::endTime() const {
    return keys_.empty() ? 0.0f : keys_.back().time;
}

float AnimationCurve::Evaluate(float time) const {
    const std::size_t count = keys_.size();
    if (count == 0) return 0.0f;
    const Keyframe* keys = keys_.data();
    if (!(time > keys[0].time)) return keys[0].value;  // NaN lands here too
    // A single key never gets past this line, so the search below has at least two keys and a time
    // strictly between the first and last.
    if (time >= keys[count - 1].time) return keys[count - 1].value;
    // The first key after `time`; the segment is [next - 1, next]. The last key
    // is later than `time`, so neither search goes past it. The game's curves
    // mostly have a handful of keys, where a plain walk beats a binary search.
    const Keyframe* last = keys + count - 1;
    const Keyframe* next = keys + 1;
    if (count <= kShortCurve) {
        while (next < last && !(time < next->time)) ++next;
    } else {
        const Keyframe probe{time, 0.0f, 0.0f, 0.0f};
        next = std::upper_bound(next, last, probe, EarlierKey);
    }
    return Hermite(next[-1], *next, time);
}

float AnimationCurve::EvaluateClamped(float time) const {
    return mathf::Clamp01(Evaluate(time));
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve({{0.0f, value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so the slope falls back to 0.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

// From (0, 0) to (1, 1) the end slope is 2 and the curve is exactly t squared: 0.25 at half time.
AnimationCurve AnimationCurve::EaseIn(float t0, float v0, float t1, float v1) {
    // Flat start; arriving at twice the average slope keeps the curve monotonic.
    const float slope = t1 != t0 ? 2.0f * (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, slope, slope}});
}

// The mirror of EaseIn: from (0, 0) to (1, 1) it starts at slope 2 and reaches 0.75 at half time.
AnimationCurve AnimationCurve::EaseOut(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? 2.0f * (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::EaseOutBack(float t0, float v0, float t1, float v1,
                                           float overshoot) {
    const float span = t1 - t0;
    const float peakTime = t0 + 0.7f * span;
    const float peak = v1 + (v1 - v0) * overshoot;
    // The start slope is 2.5 times the average slope up to the peak. Below 3 times, a cubic that
    // ends flat stays monotonic, so the rise does not pass the peak early. From 0 to 1 in 1 s with
    // overshoot 0.1, the peak is 1.1 at 0.7 s and the launch about 3.9.
    const float launch = span > 0.0f ? 2.5f * (peak - v0) / (0.7f * span) : 0.0f;
    return AnimationCurve(
        {{t0, v0, launch, launch}, {peakTime, peak, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

// With the default overshoot the peak is 1.04 at 0.85 of the flight; the last key brings it back
// to exactly 1.
AnimationCurve AnimationCurve::BirdFlight(float overshoot) {
    return AnimationCurve({{0.0f, 0.0f, 1.6f, 1.6f},
                           {0.85f, 1.0f + overshoot, 0.0f, 0.0f},
                           {1.0f, 1.0f, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::BirdGlide() {
    return EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
}

}  // namespace engine
