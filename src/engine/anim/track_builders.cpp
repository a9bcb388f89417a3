/*
 * Builds ready-made animation tracks from a few numbers. Periodic and decaying shapes go through
 * Sampled, which evaluates a function at regular times and joins the values with smooth keys; Pop,
 * Ease, Squash and Blink place their few keys directly. The builders return a track for the caller
 * to add, except Squash, which adds two to the clip it is given.
 */
#include "engine/anim/track_builders.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine::tracks {
namespace {
constexpr float kTwoPi = 2.0f * mathf::kPi;
// Samples per cycle of a periodic shape: enough that Hermite segments follow a sine
// within a fraction of a percent.
constexpr float kSamplesPerCycle = 16.0f;
}  // namespace

AnimationTrack Sampled(std::string part, TrackProperty property, float length, float step,
                       const std::function<float(float)>& fn) {
    AnimationTrack track;
    track.part = std::move(part);
    track.property = property;
    // Without a usable length or step there is nothing to divide, so the value at time 0 is held.
    if (!(length > 0.0f) || !(step > 0.0f)) {
        track.curve = AnimationCurve::Constant(fn(0.0f));
        return track;
    }
    // The small subtraction stops a rounding error just above a whole number from adding a sample.
    // Length 1 with step 0.3 gives n = 4 and samples at 0, 0.3, 0.6, 0.9 and 1, the last gap being
    // shorter.
    const int n = std::max(1, static_cast<int>(std::ceil(length / step - 1e-4f)));
    std::vector<float> times;
    std::vector<float> values;
    times.reserve(n + 1);
    values.reserve(n + 1);
    for (int i = 0; i <= n; ++i) {
        const float t = std::min(length, static_cast<float>(i) * step);
        times.push_back(t);
        values.push_back(fn(t));
    }
    std::vector<Keyframe> keys;
    keys.reserve(times.size());
    for (std::size_t i = 0; i < times.size(); ++i) {
        // The slope at a key is taken across its two neighbours; the first and last keys use
        // themselves in place of the missing one. Equal slopes on both sides keep the curve smooth
        // through the key.
        const std::size_t a = i == 0 ? 0 : i - 1;
        const std::size_t b = i + 1 == times.size() ? i : i + 1;
        const float dt = times[b] - times[a];
        const float slope = dt > 0.0f ? (values[b] - values[a]) / dt : 0.0f;
        keys.push_back({times[i], values[i], slope, slope});
    }
    track.curve = AnimationCurve(std::move(keys));
    return track;
}

AnimationTrack Oscillation(std::string part, TrackProperty property, float amplitude, float period,
                           float length, float rest, float phase) {
    if (!(period > 0.0f)) period = 1.0f;
    // A period of 2 is sampled every 0.125. The phase is in radians, and the curve swings by the
    // amplitude on both sides of `rest`.
    return Sampled(std::move(part), property, length, period / kSamplesPerCycle, [=](float t) {
        return rest + amplitude * std::sin(kTwoPi * t / period + phase);
    });
}

AnimationTrack DampedBounce(std::string part, TrackProperty property, float amplitude,
                            float frequency, float damping, float length, float rest) {
    if (!(frequency > 0.0f)) frequency = 1.0f;
    // The step follows the frequency, so each swing gets the same 16 samples however fast the
    // shake is.
    AnimationTrack track = Sampled(
        std::move(part), property, length, 1.0f / (frequency * kSamplesPerCycle), [=](float t) {
            return rest + amplitude * std::exp(-damping * t) * std::sin(kTwoPi * frequency * t);
        });
    // The shake must end at rest whatever the damping, so the state after it starts clean.
    Keyframe last = track.curve.keys().back();
    // The decay alone never reaches zero: with damping 3 it still leaves about 0.05 of the
    // amplitude after one second. Flat tangents also end the motion without speed.
    last.value = rest;
    last.inTangent = last.outTangent = 0.0f;
    track.curve.AddKey(last);
    return track;
}

AnimationTrack Pop(std::string part, float from, float to, float duration, float overshoot) {
    AnimationTrack track;
    track.part = std::move(part);
    track.property = TrackProperty::Scale;
    // An overshoot of zero or less selects the plain ease.
    track.curve = overshoot > 0.0f
                      ? AnimationCurve::EaseOutBack(0.0f, from, duration, to, overshoot)
                      : AnimationCurve::EaseInOut(0.0f, from, duration, to);
    return track;
}

AnimationTrack Ease(std::string part, TrackProperty property, float from, float to, float duration,
                    float delay) {
    AnimationTrack track;
    track.part = std::move(part);
    track.property = property;
    // The keys sit at `delay` and `delay + duration`: a delay of 0.2 and a duration of 0.5 end at
    // 0.7.
    track.curve = AnimationCurve::EaseInOut(delay, from, delay + duration, to);
    return track;
}

void Squash(AnimationClip& clip, std::string part, float depth, float duration) {
    // The lowest point comes early, at 35% of the time, so the part goes down faster than it
    // recovers.
    const float dip = duration * 0.35f;
    auto shape = [&](float low) {
        return AnimationCurve(
            {{0.0f, 1.0f, 0.0f, 0.0f}, {dip, low, 0.0f, 0.0f}, {duration, 1.0f, 0.0f, 0.0f}});
    };
    // A depth of 0.2 takes height to 0.8 and width to 1.1 at the same moment, and both return to
    // 1. The name is copied here because the next line moves it away.
    clip.Add({part, TrackProperty::ScaleY, shape(1.0f - depth)});
    clip.Add({std::move(part), TrackProperty::ScaleX, shape(1.0f + depth * 0.5f)});
}

AnimationTrack Blink(std::string part, float interval, float closedFor, float length) {
    AnimationTrack track;
    track.part = std::move(part);
    track.property = TrackProperty::Visible;
    // Step tangents hold each value until the next key, so visibility switches without passing
    // through values in between.
    const float step = Keyframe::kStep;
    track.curve.AddKey({0.0f, 0.0f, step, step});
    // Otherwise the part just stays hidden. Keeping closedFor below interval puts each showing
    // after the end of the one before.
    if (interval > 0.0f && closedFor > 0.0f && closedFor < interval) {
        // The part shows for closedFor before each multiple of the interval: 3, 0.15 and a length
        // of 6 show it from 2.85 to 3 and from 5.85 to 6. The tolerance keeps the last showing
        // when the repeated sum lands slightly past the length, and the min below holds its end
        // inside the clip.
        for (float end = interval; end <= length + 1e-4f; end += interval) {
            track.curve.AddKey({end - closedFor, 1.0f, step, step});
            track.curve.AddKey({std::min(end, length), 0.0f, step, step});
        }
    }
    return track;
}

}  // namespace engine::tracks
