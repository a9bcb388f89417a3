#pragma once
// Builds the rigs of the art manifest as object trees: one object per part,
// drawn back to front in the manifest's z order, and animation state machines
// whose clips are the manifest's keyframes.
//
// A part that turns or scales about a pivot other than its picture's centre is
// two objects: the part at the pivot (what the clips drive) and its picture
// below, shifted so the pivot lands on the part. Other parts carry the picture
// themselves, so alpha tracks reach its sprite.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/world.h"
#include "scenes/art_manifest.h"

namespace scenes {

struct RigParts {
    std::map<std::string, engine::GameObject*> byName;  // "wing" -> its part object
};

// Parts of `rolePrefix` ("bird/3", "bough/0", "effect/finish") below `parent`,
// in z order; `pivoted` names the parts that need a pivot object, `parentOf`
// parts that ride on another (the closed eyes on the head).
RigParts BuildRigParts(engine::World& world, engine::Transform& parent, const ArtManifest& manifest,
                       const std::string& rolePrefix, const std::set<std::string>& pivoted,
                       const std::map<std::string, std::string>& parentOf = {});

// One state per (state name, clip name) pair; a clip played once goes to the
// state named by its "next" clip. Track parts are prefixed with `pathPrefix`
// ("art/"), or given whole in `paths`; the part "visual" is the animated object
// itself; a part ending in '*' is expanded to every name in `copies` that
// starts with it.
struct StateClip {
    std::string state;
    std::string clip;
    bool loop;
    std::string next = {};  // overrides the clip's own "next"
};
std::shared_ptr<engine::AnimatorController> BuildController(
    const ArtManifest& manifest, const std::string& name, const std::vector<StateClip>& states,
    const std::string& pathPrefix, const std::vector<std::string>& copies = {},
    const std::map<std::string, std::string>& paths = {});

}  // namespace scenes
