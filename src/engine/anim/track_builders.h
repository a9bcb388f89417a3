#pragma once
// Ready-made tracks for the game's clips, so a rig's animation reads as a few
// lines: a wing beat is an Oscillation, a bough's sway another, the "rung" shake a
// DampedBounce, a panel opening a Pop.

#include <functional>
#include <string>

#include "engine/anim/animation_clip.h"

namespace engine::tracks {

// rest + amplitude * sin(2 pi (t / period) + phase), sampled for `length` seconds.
// For scale tracks pass rest 1.
AnimationTrack Oscillation(std::string part, TrackProperty property, float amplitude, float period,
                           float length, float rest = 0.0f, float phase = 0.0f);

// A shake that dies away: rest + amplitude * e^(-damping t) * sin(2 pi frequency t),
// ending exactly on rest at `length`.
AnimationTrack DampedBounce(std::string part, TrackProperty property, float amplitude,
                            float frequency, float damping, float length, float rest = 0.0f);

// Scale from `from` to `to` in `duration` seconds, overshooting `to` a little on the
// way (use overshoot 0 for a plain ease).
AnimationTrack Pop(std::string part, float from, float to, float duration, float overshoot = 0.1f);

// Any property eased (flat at both ends) from one value to another.
AnimationTrack Ease(std::string part, TrackProperty property, float from, float to, float duration,
                    float delay = 0.0f);

// A squash on landing: the y scale dips to 1 - depth and x widens by depth / 2,
// both back to 1 after `duration`. Two tracks, added to `clip`.
void Squash(AnimationClip& clip, std::string part, float depth, float duration);

// Shows `part` for `closedFor` seconds at the end of every `interval` seconds
// within `length` (an eyelid: the part is the closed eye).
AnimationTrack Blink(std::string part, float interval, float closedFor, float length);

// A track sampled from fn(t) every `step` seconds over [0, length], tangents from
// the samples' neighbours.
AnimationTrack Sampled(std::string part, TrackProperty property, float length, float step,
                       const std::function<float(float)>& fn);

}  // namespace engine::tracks
