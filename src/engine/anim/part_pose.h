#pragma once
// One part driven by an Animator, and what the animator last did to it. Each frame
// the animator takes back its previous contribution and puts the new one, so a
// part's own code (a flight moving the bird, a flip negating its x scale, a
// highlight recolouring it) keeps working underneath the animation.

#include <cstdint>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/handle.h"
#include "engine/math_types.h"

namespace engine {

class GameObject;

// The values of one part's channels at one moment of a clip.
struct PoseSample {
    Vector2 offset;
    float rotation = 0.0f;
    Vector2 scale{1.0f, 1.0f};
    Color color = Color::White();
    int visible = -1;  // -1: no visibility track; 0 hidden; 1 shown
};

class PartPose {
public:
    explicit PartPose(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    // Marks the channel of `property` as animated; other channels are never touched.
    void Use(TrackProperty property);

    // Replaces the previous contribution with `sample`. A part that cannot be found
    // (not built yet, or rebuilt) is skipped and looked for again next time.
    void Apply(GameObject& root, const PoseSample& sample);

private:
    enum Channel : std::uint8_t {
        kPosition = 1,
        kRotation = 2,
        kScale = 4,
        kColor = 8,
        kVisible = 16
    };

    GameObject* Resolve(GameObject& root);
    void ApplyScale(GameObject& target, Vector2 factor);
    void ApplyColor(GameObject& target, Color factor);
    void ApplyVisible(GameObject& target, int visible);

    std::string path_;
    std::uint8_t channels = 0;
    Handle<GameObject> target;
    PoseSample applied;
    Vector3 scaleBase;
    Vector3 scaleWritten;
    bool scaleKnown = false;
    Color colorBase;
    Color colorWritten;
    bool colorKnown = false;
    bool visibleTouched = false;
    bool restVisible = true;
};

}  // namespace engine
