/*
 * Turns manifest data into live objects and animation. BuildRigParts picks the parts under one
 * role prefix, sorts them by z and creates an object for each, with an extra picture object where
 * the part must turn about an off-centre pivot. BuildController makes a state per requested clip,
 * translating track names such as "wing.rotation" into object paths, properties and curves. The
 * two meet only through names: a clip moves a part when the path built here matches where that
 * part's object sits in the tree.
 */
#include "scenes/rig_builder.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"

namespace scenes {

namespace {

bool IsCentred(engine::Vector2 pivot) {
    // The tolerance lets a pivot such as 0.50001 count as centred, which saves the part a second
    // object.
    return std::abs(pivot.x - 0.5f) < 1e-4f && std::abs(pivot.y - 0.5f) < 1e-4f;
}

// Where the picture's centre lies from the pivot.
engine::Vector2 CentreFromPivot(const ArtPart& part) {
    // A pivot of (0.5, 0) on a picture of size (1, 2) gives (0, 1).
    return {(0.5f - part.pivot.x) * part.size.x, (0.5f - part.pivot.y) * part.size.y};
}

engine::SpriteRenderer* AddPicture(engine::GameObject& object, const ArtPart& part) {
    auto* sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite->sprite = part.path;
    sprite->size = part.size;
    return sprite;
}

// An unknown name still returns PositionX as a filler, so the caller must check known before using
// the result.
engine::TrackProperty PropertyOf(const std::string& name, bool& known) {
    known = true;
    if (name == "rotation") return engine::TrackProperty::Rotation;
    if (name == "scale") return engine::TrackProperty::Scale;
    if (name == "scale_x") return engine::TrackProperty::ScaleX;
    if (name == "scale_y") return engine::TrackProperty::ScaleY;
    if (name == "alpha") return engine::TrackProperty::Alpha;
    if (name == "visible") return engine::TrackProperty::Visible;
    known = false;
    return engine::TrackProperty::PositionX;
}

// Smooth through the keys (tangents from the neighbours), or steps for visibility.
engine::AnimationCurve CurveOf(const std::vector<ArtKey>& keys, bool steps) {
    std::vector<engine::Keyframe> frames;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        engine::Keyframe k{keys[i].time, keys[i].value, 0.0f, 0.0f};
        if (steps) {
            // Step tangents hold each value until the next key, so visibility switches at once
            // instead of passing through fractions.
            k.inTangent = k.outTangent = engine::Keyframe::kStep;
        } else if (i > 0 && i + 1 < keys.size()) {
            // The slope runs between the two neighbours: values 0, 1, 3 at times 0, 0.5, 1 give
            // the middle key 3 / 1 = 3. The first and last keys keep flat tangents, and neighbours
            // at the same time give 0 instead of a division by zero.
            const float dt = keys[i + 1].time - keys[i - 1].time;
            const float slope = dt > 0.0f ? (keys[i + 1].value - keys[i - 1].value) / dt : 0.0f;
            k.inTangent = k.outTangent = slope;
        }
        frames.push_back(k);
    }
    return engine::AnimationCurve(std::move(frames));
}

// Resolves a track's part to object paths, first match wins: "visual" is the animated object
// itself (an empty path), then an exact entry in paths, then a '*' pattern over copies, and last
// the plain name behind the prefix. A pattern that matches no copy gives an empty list, so its
// track is dropped.
std::vector<std::string> PartsFor(const std::string& part, const std::string& pathPrefix,
                                  const std::vector<std::string>& copies,
                                  const std::map<std::string, std::string>& paths) {
    if (part == "visual") return {""};
    if (const auto it = paths.find(part); it != paths.end()) return {it->second};
    if (!part.empty() && part.back() == '*') {
        const std::string stem = part.substr(0, part.size() - 1);
        std::vector<std::string> out;
        for (const std::string& copy : copies) {
            // rfind from position 0 is a starts-with test: "star*" takes "star1" and "star2" but
            // not "sparkle1".
            if (copy.rfind(stem, 0) == 0) out.push_back(pathPrefix + copy);
        }
        return out;
    }
    return {pathPrefix + part};
}

engine::AnimationClip ClipOf(const ArtClip& clip, const std::string& pathPrefix,
                             const std::vector<std::string>& copies,
                             const std::map<std::string, std::string>& paths) {
    engine::AnimationClip out;
    out.name = clip.name;
    out.length = clip.length;
    for (const auto& [track, keys] : clip.tracks) {
        // Splits at the last dot, so a part name may hold dots itself. A track with no dot or an
        // unknown property is skipped without a message.
        const std::size_t dot = track.rfind('.');
        if (dot == std::string::npos) continue;
        bool known = false;
        const engine::TrackProperty property = PropertyOf(track.substr(dot + 1), known);
        if (!known) continue;
        const engine::AnimationCurve curve =
            CurveOf(keys, property == engine::TrackProperty::Visible);
        for (const std::string& part : PartsFor(track.substr(0, dot), pathPrefix, copies, paths)) {
            out.Add({part, property, curve});
        }
    }
    return out;
}

}  // namespace

RigParts BuildRigParts(engine::World& world, engine::Transform& parent, const ArtManifest& manifest,
                       const std::string& rolePrefix, const std::set<std::string>& pivoted,
                       const std::map<std::string, std::string>& parentOf) {
    std::vector<const ArtPart*> parts;
    // The slash keeps "bird/1" from also taking the parts of "bird/10".
    const std::string prefix = rolePrefix + "/";
    for (const ArtPart& part : manifest.parts) {
        if (!part.ui && part.role.rfind(prefix, 0) == 0) parts.push_back(&part);
    }
    // Creation order is drawing order, back to front. The stable sort keeps parts of equal z in
    // manifest order, so the result does not vary.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const ArtPart* a, const ArtPart* b) { return a->z < b->z; });
    RigParts out;
    for (const ArtPart* part : parts) {
        const std::string name = part->role.substr(prefix.size());
        engine::Transform* holder = &parent;
        engine::Vector2 origin;  // the holder's place in the rig
        // The holder must already be built, so it has to come earlier in the z order than the part
        // riding on it; otherwise the part hangs directly below the rig's parent.
        if (const auto it = parentOf.find(name); it != parentOf.end()) {
            const auto found = out.byName.find(it->second);
            const ArtPart* base = manifest.Find(prefix + it->second);
            if (found != out.byName.end() && base != nullptr) {
                holder = &found->second->transform();
                // Offsets are measured in the rig, so the holder's is taken off: a part at (1, 3)
                // on a holder at (1, 2) gets the local offset (0, 1).
                origin = base->offset;
            }
        }
        engine::GameObject* object = world.CreateObject(name, holder);
        const engine::Vector2 centre = CentreFromPivot(*part);
        if (pivoted.count(name) != 0 && !IsCentred(part->pivot)) {
            // The part's object sits on the pivot, so rotation and scale tracks act about it,
            // while the child carries the picture shifted to its centre.
            object->transform().SetLocalPosition(engine::Vector3(part->offset - origin));
            engine::GameObject* picture =
                world.CreateObject(name + " picture", &object->transform());
            picture->transform().SetLocalPosition(engine::Vector3(centre));
            AddPicture(*picture, *part);
        } else {
            object->transform().SetLocalPosition(engine::Vector3(part->offset - origin + centre));
            AddPicture(*object, *part);
        }
        out.byName[name] = object;
    }
    return out;
}

std::shared_ptr<engine::AnimatorController> BuildController(
    const ArtManifest& manifest, const std::string& name, const std::vector<StateClip>& states,
    const std::string& pathPrefix, const std::vector<std::string>& copies,
    const std::map<std::string, std::string>& paths) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = name;
    for (const StateClip& entry : states) {
        const ArtClip* clip = manifest.Clip(entry.clip);
        // A clip the manifest lacks just leaves its state out, so callers can get a controller
        // with fewer states than they asked for, or none.
        if (clip == nullptr) continue;
        engine::AnimatorState state;
        state.name = entry.state;
        state.clip = ClipOf(*clip, pathPrefix, copies, paths);
        state.loop = entry.loop;
        if (!entry.next.empty()) {
            state.next = entry.next;
        } else if (!entry.loop && !clip->next.empty()) {
            // The manifest names a clip but the animator needs a state, so this looks for the
            // state playing that clip: a next of "bird/idle 1" becomes "idle 1". With no match,
            // next stays unset; with several, the last one wins.
            for (const StateClip& other : states) {
                if (other.clip == clip->next) state.next = other.state;
            }
        }
        controller->AddState(std::move(state));
    }
    return controller;
}

}  // namespace scenes
