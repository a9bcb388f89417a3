#pragma once
// A keyframed curve: keys of (time, value, in-tangent, out-tangent), cubic Hermite
// between neighbouring keys, and the first or last value outside the key range.
// An infinite tangent on either side of a segment makes it a step that holds the
// earlier key's value (blinks, visibility switches).

#include <limits>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key (value per second)
    float outTangent = 0.0f;  // slope leaving the key

    static constexpr float kStep = std::numeric_limits<float>::infinity();
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Inserts in time order; a key at the time of an existing one replaces it.
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    // Time of the first and last key (0 for an empty curve).
    float startTime() const;
    float endTime() const;

    // 0 for an empty curve.
    float Evaluate(float time) const;
    // Evaluate, clamped to [0, 1]: for progress values that must not overshoot.
    float EvaluateClamped(float time) const;

    // --- common shapes, from (t0, v0) to (t1, v1) --------------------------------
    static AnimationCurve Constant(float value);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseIn(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseOut(float t0, float v0, float t1, float v1);
    // Rises past v1 by `overshoot` (a fraction of v1 - v0) at 70 % of the time and
    // settles back on v1: the pop of a panel or a badge.
    static AnimationCurve EaseOutBack(float t0, float v0, float t1, float v1,
                                      float overshoot = 0.1f);
    // Progress of a bird's flight over normalised time 0..1: a brisk take-off, a
    // slight overshoot just before arrival, then onto 1. Read clamped, the overshoot
    // becomes a short hover over the perch.
    static AnimationCurve BirdFlight(float overshoot = 0.04f);
    // A gentler glide for decorative flyers: ease in and out, no overshoot.
    static AnimationCurve BirdGlide();

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
