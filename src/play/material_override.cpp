/*
 * Switches a highlight on by showing its parts and recolouring matching sprites, and off by
 * restoring what it recorded. The enable and disable callbacks both go through Apply, and the
 * replaced list carries the old looks from one to the other.
 */
#include "play/material_override.h"

#include <vector>

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"

namespace play {

void MaterialOverride::SetFirstSubstitution(const MaterialSubstitution& substitution) {
    if (substitutions.empty()) {
        substitutions.push_back(substitution);
    } else {
        // The old entry's changes must come off before it is overwritten: Apply(true) does nothing
        // while replaced still holds records.
        if (isActiveAndEnabled()) Apply(false);
        substitutions.front() = substitution;
    }
    if (isActiveAndEnabled()) Apply(true);
}

// A highlight built switched off must not show its parts before the first switch.
void MaterialOverride::Awake() {
    if (!enabled()) Apply(false);
}

void MaterialOverride::OnEnable() {
    Apply(true);
}

void MaterialOverride::OnDisable() {
    Apply(false);
}

void MaterialOverride::Apply(bool on) {
    for (const auto& part : highlightParts) {
        if (part) part->SetActive(on);
    }
    if (!on) {
        // Put back exactly what was replaced, whatever tint the scene had given.
        for (Replaced& r : replaced) {
            // A recorded sprite may have been destroyed since, for example by a bough rebuild, so
            // the handle is tested first.
            if (!r.sprite) continue;
            r.sprite->color = r.color;
            r.sprite->sprite = r.image;
        }
        replaced.clear();
        return;
    }
    // Records left in the list mean the highlight is already on; a second pass could record tinted
    // colours as the originals.
    if (substitutions.empty() || !replaced.empty()) return;
    std::vector<engine::SpriteRenderer*> sprites;
    gameObject().GetComponentsInChildren(sprites, true);
    for (const MaterialSubstitution& s : substitutions) {
        if (s.disabled) continue;
        for (engine::SpriteRenderer* sprite : sprites) {
            if (sprite->sprite != s.originalMaterial) continue;
            replaced.push_back({sprite, sprite->color, sprite->sprite});
            sprite->color = s.replacementTint;
            if (!s.replacementMaterial.empty()) sprite->sprite = s.replacementMaterial;
        }
    }
}

}  // namespace play
