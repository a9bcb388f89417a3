/*
 * Lays an animation sample over one part of an object without losing what the game sets. Apply
 * resolves the part, then for each channel in use compares the live value with the last one
 * written: if they match, the stored rest value stands, otherwise the live value becomes the new
 * rest value. The sample is then combined with that rest value, added for position and rotation,
 * multiplied for scale and colour. Use must have marked a channel before Apply touches it.
 */
#include "engine/anim/part_pose.h"

#include "engine/anim/color_target.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"

namespace engine {
namespace {

// Like Transform::Find, but a part waiting to be destroyed (an old rig being
// replaced this frame) is no longer a candidate.
GameObject* FindPart(GameObject& root, std::string_view path) {
    // Walks down one path segment at a time and takes the first live child of that name, without
    // backtracking. An empty path gives the root itself.
    Transform* at = &root.transform();
    while (!path.empty() && at != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        Transform* next = nullptr;
        for (int i = 0; i < at->childCount() && next == nullptr; ++i) {
            Transform* child = at->GetChild(i);
            if (child->gameObject().name() == head && !child->gameObject().isPendingDestroy())
                next = child;
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at != nullptr ? &at->gameObject() : nullptr;
}

// The rest value of one scale axis: unchanged since our write keeps the base; a
// sign flip of our value flips the base; anything else was set outright.
float ScaleBase(float current, float written, float base) {
    // With base 1 and 1.2 written, reading 1.2 keeps 1, reading -1.2 gives -1 and reading 2 gives
    // 2. Equality must be tested first: a written 0 also equals its own negative, and the base
    // would flip each frame.
    if (current == written) return base;
    if (current == -written) return -base;
    return current;
}

// Stops at the first target that fades its subtree; otherwise returns the first target in
// component order, or null.
ColorTarget* FindColorTarget(const GameObject& object) {
    ColorTarget* first = nullptr;
    for (const auto& c : object.components()) {
        auto* t = dynamic_cast<ColorTarget*>(c.get());
        if (t != nullptr && t->fadesSubtree()) return t;
        if (first == nullptr) first = t;
    }
    return first;
}

}  // namespace

void PartPose::Use(TrackProperty property) {
    switch (property) {
        case TrackProperty::PositionX:
        case TrackProperty::PositionY:
            channels |= kPosition;
            break;
        case TrackProperty::Rotation:
            channels |= kRotation;
            break;
        case TrackProperty::Scale:
        case TrackProperty::ScaleX:
        case TrackProperty::ScaleY:
            channels |= kScale;
            break;
        case TrackProperty::Alpha:
        case TrackProperty::Tint:
            channels |= kColor;
            break;
        case TrackProperty::Visible:
            // The animator never switches its own object off: it would stop itself.
            if (!path_.empty()) channels |= kVisible;
            break;
    }
}

inline GameObject* PartPose::Resolve(GameObject& root) {
    // The raw pointer is used only while the structure version is unchanged. A part that was not
    // found is null here, so the search is repeated on each call.
    if (found_ != nullptr && root.world().structureVersion() == foundAt) return found_;
    return Find(root);
}

GameObject* PartPose::Find(GameObject& root) {
    const std::uint64_t version = root.world().structureVersion();
    GameObject* current = target.Get();
    // The object already bound is preferred to a new path search, so it stays bound while it
    // lives, even if it is renamed.
    GameObject* found = current != nullptr && !current->isPendingDestroy()
                            ? current
                            : (path_.empty() ? &root : FindPart(root, path_));
    if (found != current) {
        // A different object: its values are its own rest values.
        positionKnown = rotationKnown = scaleKnown = colorKnown = visibleTouched = false;
        target = found;
    }
    found_ = found;
    foundAt = version;
    // The cached colour receivers are raw pointers too, so they are dropped with each new lookup,
    // even when the part is the same.
    colorFound = false;
    return found;
}

void PartPose::FindColorTargets(GameObject& part) {
    colorTarget_ = FindColorTarget(part);
    sprite_ = colorTarget_ == nullptr ? part.GetComponent<SpriteRenderer>() : nullptr;
    colorFound = true;
}

void PartPose::Apply(GameObject& root, const PoseSample& sample, bool animated) {
    GameObject* part = Resolve(root);
    if (part == nullptr) return;
    atRest_ = !animated;
    Transform& t = part->transform();
    if (channels & kPosition) {
        const Vector3 p = t.localPosition();
        // With a base of (2, 0) and an offset of (0, 0.5), (2, 0.5) is written. If the game then
        // moves the part to (5, 1), that becomes the base and the next write is (5, 1.5). The old
        // offset is never added twice.
        if (!positionKnown || !(p.xy() == positionWritten)) positionBase = p.xy();
        positionWritten = positionBase + sample.offset;
        t.SetLocalPosition({positionWritten.x, positionWritten.y, p.z});
        positionKnown = true;
    }
    if (channels & kRotation) {
        const float r = t.localRotation();
        if (!rotationKnown || r != rotationWritten) rotationBase = r;
        rotationWritten = rotationBase + sample.rotation;
        t.SetLocalRotation(rotationWritten);
        rotationKnown = true;
    }
    if (channels & kScale) ApplyScale(t, sample.scale);
    if (channels & kColor) ApplyColor(*part, sample.color);
    // Visibility goes last, so a part that is switched on here already has its new pose.
    if (channels & kVisible) ApplyVisible(*part, sample.visible);
}

inline void PartPose::ApplyScale(Transform& t, Vector2 factor) {
    const Vector3 current = t.localScale();
    if (!scaleKnown) {
        scaleBase = current.xy();
    } else {
        // Each axis is judged alone, so turning the part round in x leaves the y base as it was.
        scaleBase = {ScaleBase(current.x, scaleWritten.x, scaleBase.x),
                     ScaleBase(current.y, scaleWritten.y, scaleBase.y)};
    }
    scaleWritten = {scaleBase.x * factor.x, scaleBase.y * factor.y};
    t.SetLocalScale({scaleWritten.x, scaleWritten.y, current.z});
    scaleKnown = true;
}

void PartPose::ApplyColor(GameObject& part, Color factor) {
    if (!colorFound) FindColorTargets(part);
    ColorTarget* colorTarget = colorTarget_;
    SpriteRenderer* sprite = sprite_;
    if (colorTarget == nullptr && sprite == nullptr) return;
    const Color current = colorTarget != nullptr ? colorTarget->animatedColor() : sprite->color;
    if (!colorKnown || !(current == colorWritten)) colorBase = current;
    // A base alpha of 0.8 with a factor of 0.5 writes 0.4. A white factor writes the base back,
    // which is how the neutral sample removes a tint.
    colorWritten = {colorBase.r * factor.r, colorBase.g * factor.g, colorBase.b * factor.b,
                    colorBase.a * factor.a};
    if (colorTarget != nullptr) {
        colorTarget->SetAnimatedColor(colorWritten);
    } else {
        sprite->color = colorWritten;
    }
    colorKnown = true;
}

void PartPose::ApplyVisible(GameObject& part, int visible) {
    if (visible < 0) {
        // No track in this clip: give the part back the visibility it had.
        if (visibleTouched && part.activeSelf() != restVisible) part.SetActive(restVisible);
        visibleTouched = false;
        return;
    }
    if (!visibleTouched) {
        // Read only before the first visibility write; later the active flag would show the
        // animation's own value, and the part could not be given back as it was.
        restVisible = part.activeSelf();
        visibleTouched = true;
    }
    const bool shown = visible > 0;
    if (part.activeSelf() != shown) part.SetActive(shown);
}

}  // namespace engine
