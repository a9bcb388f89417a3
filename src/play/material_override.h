#pragma once
// A highlight switched by the component's enabled state: the bird's glow
// (custom-material component) and the bough visual's selected look
// (material-override component). While enabled, the highlight parts are shown
// and every substitution that is not disabled recolours the part sprites
// drawn with its original material.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math_types.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace play {

struct MaterialSubstitution {
    bool disabled = false;
    std::string originalMaterial;     // sprite image name drawn differently
    engine::Color replacementTint;    // its tint while highlighted
    std::string replacementMaterial;  // its image while highlighted; empty keeps the image

    bool operator==(const MaterialSubstitution&) const = default;
};

class MaterialOverride : public engine::Component {
public:
    // Shown only while the highlight is on (the glow, the halo behind a branch).
    std::vector<engine::Handle<engine::GameObject>> highlightParts;
    std::vector<MaterialSubstitution> substitutions;

    // Makes `substitution` the first entry (replacing it, or adding to an empty list).
    void SetFirstSubstitution(const MaterialSubstitution& substitution);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Replaced {
        engine::Handle<engine::SpriteRenderer> sprite;
        engine::Color color;
        std::string image;
    };

    void Apply(bool on);

    std::vector<Replaced> replaced;
};

}  // namespace play
