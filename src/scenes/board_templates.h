#pragma once
// The templates and rigs of the board: birds by colour code, the bough visual of
// a skin (rebuilt in place when the skin changes), the completion burst, the
// tutorial hand and the level-2 markers.

#include "engine/world.h"
#include "play/bough_content.h"
#include "scenes/scene_art.h"

namespace scenes {

// A bird of colour `code`: its controller, rig, animation state machine, glow
// highlight (off) and parts; the art faces -x as the flight code expects, so
// birds of the left column (flipped) face the middle.
engine::Template BirdTemplate(const SceneArt& art, int code);

// A slot's visual (its bough's `parts.visual`): the bough rig of skin 0,
// mirrored for the right column.
engine::GameObject* BuildBoughVisual(engine::World& world, engine::Transform& slotRoot,
                                     const SceneArt& art, bool mirrored);
// A slot's completion effect (`parts.effect`): the burst, inactive.
engine::GameObject* BuildCompletionEffect(engine::World& world, engine::Transform& slotRoot,
                                          const SceneArt& art);

// The skins of the manifest, skin id order.
std::vector<play::BoughContent> BoughSkins(const SceneArt& art);

// The hand: its origin is the fingertip, under it its one picture (pointing up).
engine::Template HandTemplate(const SceneArt& art);
// One light of the trail the hint draws along a flight: a sparkle, over the birds.
engine::Template TrailLightTemplate(const SceneArt& art);
// A legal (TrueBough) or illegal (FalseBough) marker.
engine::Template MarkerTemplate(const SceneArt& art, const std::string& role);

}  // namespace scenes
