#pragma once
// One part driven by an Animator, and what the animator last wrote to it. Each
// frame the animator puts its new contribution over the part's rest values. A
// value the game changed since that last write becomes the new rest value (a
// flight placing the bird, a highlight recolouring it); a scale whose sign was
// flipped keeps the animation's factor (a bird turned round mid-squash).

#include <cstdint>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/handle.h"
#include "engine/math_types.h"

namespace engine {

class ColorTarget;
class GameObject;
class SpriteRenderer;
class Transform;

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
    // `animated` is false when no track of the clip drives the part (the sample is
    // the neutral one).
    void Apply(GameObject& root, const PoseSample& sample, bool animated = true);
    // The last sample was neutral and the part has been left with the game's own
    // values: another neutral sample would change nothing, so it may be skipped.
    bool atRest() const { return atRest_; }
    // The part found by the last Apply while the world's structure version is
    // still the one it was found at (so it is still there), else nullptr: a part
    // destroyed since, a rig rebuilt for a new skin, is never handed out, not
    // even as a prefetch hint.
    const GameObject* Cached(std::uint64_t structureVersion) const {
        return structureVersion == foundAt ? found_ : nullptr;
    }

private:
    enum Channel : std::uint8_t {
        kPosition = 1,
        kRotation = 2,
        kScale = 4,
        kColor = 8,
        kVisible = 16
    };

    // The part as found while the world's structure holds; looked up again after.
    GameObject* Resolve(GameObject& root);
    GameObject* Find(GameObject& root);
    void FindColorTargets(GameObject& part);
    void ApplyScale(Transform& t, Vector2 factor);
    void ApplyColor(GameObject& target, Color factor);
    void ApplyVisible(GameObject& target, int visible);

    // Read every frame first, so one part's frame mostly stays in one cache line.
    GameObject* found_ = nullptr;
    std::uint64_t foundAt = 0;
    std::uint8_t channels = 0;
    bool atRest_ = false;
    bool positionKnown = false;
    bool rotationKnown = false;
    bool scaleKnown = false;
    bool colorKnown = false;
    bool visibleTouched = false;
    bool restVisible = true;
    // Rest values under the animation, and what was last written over them.
    float rotationBase = 0.0f;
    float rotationWritten = 0.0f;
    Vector2 scaleBase;
    Vector2 scaleWritten;
    Vector2 positionBase;
    Vector2 positionWritten;
    Color colorBase;
    Color colorWritten;
    // The colour receiver of found_, looked for on the first colour write.
    ColorTarget* colorTarget_ = nullptr;
    SpriteRenderer* sprite_ = nullptr;
    bool colorFound = false;
    // Only read when the structure changed.
    Handle<GameObject> target;
    std::string path_;
};

}  // namespace engine
