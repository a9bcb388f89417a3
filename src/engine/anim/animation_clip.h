#pragma once
// A clip: procedural tracks over time, each driving one property of the animated
// object or of a named part below it. Tracks layer over what the game code sets:
// offsets add to the local position and rotation, factors multiply the local scale
// and the colour, so a bird can fly (code) while its clip flaps and squashes it.
// Animators apply in the update phase, before routines run: a position that a
// routine sets every frame (a flight) hides the clip's offset for that object, so
// give such an object's position tracks to a child part.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/math_types.h"

namespace engine {

enum class TrackProperty : std::uint8_t {
    PositionX,  // added to local x (world units; reference pixels on a UI element)
    PositionY,  // added to local y
    Rotation,   // degrees, added to the local rotation
    Scale,      // factor on both local scale axes
    ScaleX,     // factor on the local x scale
    ScaleY,     // factor on the local y scale
    Alpha,      // factor on the colour's alpha
    Tint,       // colour factor, the curve mixing tintFrom (0) to tintTo (1)
    Visible,    // part shown while the curve is at least 0.5 (never the object itself)
};

struct AnimationTrack {
    std::string part;  // empty: the animated object; else a child path ("body/wing")
    TrackProperty property = TrackProperty::PositionX;
    AnimationCurve curve;  // over clip time, in seconds
    Color tintFrom = Color::White();
    Color tintTo = Color::White();
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds
    std::vector<AnimationTrack> tracks;

    AnimationClip& Add(AnimationTrack track) {
        tracks.push_back(std::move(track));
        return *this;
    }
};

}  // namespace engine
