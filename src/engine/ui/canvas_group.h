#pragma once
// Settings for a whole UI subtree: an alpha that multiplies every graphic below
// (a panel fading in), whether its buttons are interactable, and whether it takes
// part in hit testing at all.

#include "engine/anim/color_target.h"
#include "engine/component.h"

namespace engine {

class CanvasGroup : public Component, public ColorTarget {
public:
    static constexpr std::uint32_t kKind = kind::kCanvasGroup;  // found without dynamic_cast
    using KindOwner = CanvasGroup;
    std::uint32_t kinds() const override { return kKind; }

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Animation alpha tracks fade the group.
    Color animatedColor() const override { return {1.0f, 1.0f, 1.0f, alpha}; }
    void SetAnimatedColor(Color c) override { alpha = c.a; }
    bool fadesSubtree() const override { return true; }
};

}  // namespace engine
