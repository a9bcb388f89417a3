#pragma once
// The art both scenes draw with, read once when the scenes are registered: the
// manifest and the animation state machines made from its clips (shared by
// every bird, bough and effect that plays them).

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "scenes/art_manifest.h"

namespace scenes {

// A small part of the completion burst that drifts outward from a circle.
struct EffectCopy {
    std::string name;  // "sparkle1"
    std::string role;  // its picture: "effect/finish/" + role
    float angle;       // degrees
    float radius;      // world units
};

struct SceneArt {
    std::shared_ptr<const ArtManifest> manifest;
    engine::ControllerPtr bird;            // "idle 1", "fly", "landing"; triggers "fly", "landing"
    engine::ControllerPtr glow;            // the selected bird's pulsing glow
    engine::ControllerPtr bough;           // "idle", "animation"; trigger "rung"
    engine::ControllerPtr finish;          // "finish 1", played from the start when shown
    engine::ControllerPtr loadingBird;     // "fly sang canh khac"
    std::vector<EffectCopy> finishCopies;  // the effect's flying sparkles, stars, feathers

    // Picture of a UI role ("ui/coin"), or empty.
    std::string Ui(const std::string& role) const;
};

SceneArt MakeSceneArt(std::shared_ptr<const ArtManifest> manifest);

// Every picture the manifest names that is missing below the art folder, as
// "<folder>/<path>"; empty when all are there.
std::vector<std::string> MissingArt(const ArtManifest& manifest, const std::string& artFolder);

}  // namespace scenes
