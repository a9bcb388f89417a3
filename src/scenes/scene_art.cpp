/*
 * Prepares the shared art data: MakeSceneArt builds the animation controllers from the manifest's
 * clips through BuildController and keeps the manifest beside them for picture lookups. The
 * completion burst gets extra tracks computed here, which send its small copies outward from a
 * circle. MissingArt is a separate check of the manifest's pictures against the disk.
 */
#include "scenes/scene_art.h"

#include <cmath>
#include <filesystem>

#include "engine/anim/track_builders.h"
#include "scenes/rig_builder.h"

namespace scenes {

namespace {

// The angles are spaced 45 degrees apart around the circle, with the kinds mixed. The names matter
// too: a '*' track in the manifest is matched against their beginnings, so a new copy must start
// with its kind's name.
const EffectCopy kEffectCopies[] = {
    {"sparkle1", "sparkle", 20.0f, 0.7f},   {"sparkle2", "sparkle_white", 110.0f, 0.55f},
    {"sparkle3", "sparkle", 200.0f, 0.8f},  {"sparkle4", "sparkle_white", 290.0f, 0.6f},
    {"star1", "star", 65.0f, 0.9f},         {"star2", "star", 245.0f, 0.75f},
    {"feather1", "feather", 155.0f, 0.65f}, {"feather2", "feather", 335.0f, 0.85f},
};
constexpr float kEffectDrift = 0.4f;
constexpr float kFeatherFall = 0.3f;

// Combines the manifest's clip, expanded over the copies, with an outward drift for each copy.
engine::ControllerPtr FinishController(const ArtManifest& manifest) {
    std::vector<std::string> copies;
    for (const EffectCopy& copy : kEffectCopies) copies.push_back(copy.name);
    auto controller =
        BuildController(manifest, "finish", {{"finish 1", "finish 1", false}}, "", copies);
    // With the clip missing there is no state, and front() below would be invalid.
    if (controller->states.empty()) return controller;
    engine::AnimationClip& clip = controller->states.front().clip;
    for (const EffectCopy& copy : kEffectCopies) {
        // The drift starts at 0 and ends 0.4 along the copy's angle, with feathers also sinking
        // 0.3: feather1 at 155 degrees ends near (-0.36, -0.13). It eases over the whole clip, so
        // a longer clip drifts more slowly.
        const float rad = copy.angle * engine::mathf::kDeg2Rad;
        const float fall = copy.role == "feather" ? -kFeatherFall : 0.0f;
        clip.Add(engine::tracks::Ease(copy.name, engine::TrackProperty::PositionX, 0.0f,
                                      std::cos(rad) * kEffectDrift, clip.length));
        clip.Add(engine::tracks::Ease(copy.name, engine::TrackProperty::PositionY, 0.0f,
                                      std::sin(rad) * kEffectDrift + fall, clip.length));
    }
    return controller;
}

}  // namespace

std::string SceneArt::Ui(const std::string& role) const {
    const ArtPart* part = manifest ? manifest->Find(role) : nullptr;
    return part != nullptr ? part->path : std::string();
}

// The manifest must not be null, as the controllers are built from it at once; only Ui copes
// without one.
SceneArt MakeSceneArt(std::shared_ptr<const ArtManifest> manifest) {
    SceneArt art;
    art.manifest = manifest;
    art.finishCopies.assign(std::begin(kEffectCopies), std::end(kEffectCopies));

    // Tracks get "art/" in front, so "wing" becomes "art/wing". The blink needs its whole path
    // because it rides on the head.
    auto bird = BuildController(*manifest, "bird",
                                {{"idle 1", "bird/idle 1", true},
                                 {"fly", "bird/fly", true},
                                 {"landing", "bird/landing", false}},
                                "art/", {}, {{"blink", "art/head/blink"}});
    bird->defaultState = "idle 1";
    bird->AddAnyStateTransition("fly", "fly");
    bird->AddAnyStateTransition("landing", "landing");
    art.bird = bird;

    // The empty path makes the "glow" tracks drive the object that holds the animator.
    art.glow =
        BuildController(*manifest, "glow", {{"pulse", "bird/glow", true}}, "", {}, {{"glow", ""}});

    // Both one-shot states name "idle" as next, which overrides whatever follow-up the manifest's
    // clips give.
    auto bough = BuildController(*manifest, "bough",
                                 {{"idle", "bough/idle", true},
                                  {"animation", "bough/animation", false, "idle"},
                                  {"rung", "bough/rung", false, "idle"}},
                                 "");
    bough->defaultState = "idle";
    bough->AddAnyStateTransition("rung", "rung");
    art.bough = bough;

    art.finish = FinishController(*manifest);

    auto loading = BuildController(*manifest, "loading bird",
                                   {{"fly sang canh khac", "bird/fly", true}}, "art/");
    art.loadingBird = loading;
    return art;
}

std::vector<std::string> MissingArt(const ArtManifest& manifest, const std::string& artFolder) {
    std::vector<std::string> missing;
    for (const ArtPart& part : manifest.parts) {
        const std::filesystem::path file = std::filesystem::path(artFolder) / part.path;
        // The error code form does not throw; a path that cannot be examined is reported as
        // missing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) missing.push_back(file.string());
    }
    return missing;
}

}  // namespace scenes
