#include "engine/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/world.h"

namespace engine {

// --- matrices ---------------------------------------------------------------

Vector3 Transform::Affine::Apply(Vector3 p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, tz + p.z * sz};
}

// The result applies l first and then this map, so a parent calls it with the child's local map.
// With offset 10 and scale 2 here, a child offset of 3 lands at 2 * 3 + 10 = 16.
Transform::Affine Transform::Affine::Then(const Affine& l) const {
    Affine r;
    r.a = a * l.a + c * l.b;
    r.b = b * l.a + d * l.b;
    r.c = a * l.c + c * l.d;
    r.d = b * l.c + d * l.d;
    r.tx = a * l.tx + c * l.ty + tx;
    r.ty = b * l.tx + d * l.ty + ty;
    r.tz = tz + l.tz * sz;
    r.sz = sz * l.sz;
    return r;
}

// Fails on a map flattened to almost no area or no depth, leaving out untouched. out must be
// another object than this one, because its fields are written while a and the offsets are still
// to be read.
bool Transform::Affine::Inverse(Affine& out) const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f || std::fabs(sz) < 1e-12f) return false;
    out.a = d / det;
    out.b = -b / det;
    out.c = -c / det;
    out.d = a / det;
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    out.sz = 1.0f / sz;
    out.tz = -tz / sz;
    return true;
}

Transform::Affine Transform::LocalMatrix() const {
    // Most objects never turn: skip the trigonometry for them.
    float cs = 1.0f;
    float sn = 0.0f;
    if (localRotation_ != 0.0f) {
        const float rad = localRotation_ * mathf::kDeg2Rad;
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
    Affine m;
    // Scale acts before rotation: scale (2, 3) turned by 90 degrees gives about a = 0, b = 2, c =
    // -3, d = 0, so local (1, 0) goes to (0, 2) before the offset.
    m.a = cs * localScale_.x;
    m.b = sn * localScale_.x;
    m.c = -sn * localScale_.y;
    m.d = cs * localScale_.y;
    m.tx = localPosition_.x;
    m.ty = localPosition_.y;
    m.tz = localPosition_.z;
    m.sz = localScale_.z;
    return m;
}

const Transform::WorldPose& Transform::Refresh() const {
    const Affine local = LocalMatrix();
    if (parent_ == nullptr) {
        world_ = {local, localScale_, localRotation_};
    } else {
        // Pose refreshes a stale parent first, so this transform does not turn fresh below a stale
        // one; MarkWorldStale relies on that when it stops early.
        const WorldPose& up = parent_->Pose();
        world_ = {up.matrix.Then(local), Vector3::Scale(up.scale, localScale_),
                  up.rotation + localRotation_};
    }
    worldStale = false;
    return world_;
}

void Transform::MarkSubtreeStale() {
    worldStale = true;
    for (Transform* child : children) child->MarkWorldStale();
}

// --- world values -----------------------------------------------------------

void Transform::SetPosition(Vector3 worldPosition) {
    if (parent_ == nullptr) {
        SetLocalPosition(worldPosition);
        return;
    }
    Affine inv;
    // Under a parent with no inverse, such as one scaled to 0, the position stays as it was.
    if (parent_->Pose().matrix.Inverse(inv)) SetLocalPosition(inv.Apply(worldPosition));
}

void Transform::SetRotation(float worldDegrees) {
    SetLocalRotation(worldDegrees - (parent_ != nullptr ? parent_->rotation() : 0.0f));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Pose().matrix.Apply(local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Affine inv;
    if (!Pose().matrix.Inverse(inv)) return {};
    return inv.Apply(world);
}

// --- hierarchy --------------------------------------------------------------

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent != nullptr && (newParent == this || newParent->IsChildOf(*this))) {
        Log::Error("SetParent refused: the new parent is the object itself or one of its children");
        return;
    }
    const int previousScene = owner->sceneHandle();
    const Vector3 worldPos = position();
    const float worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    DetachFromParent();
    parent_ = newParent;
    if (newParent != nullptr) newParent->children.push_back(this);
    MarkSubtreeStale();

    if (worldPositionStays) {
        const Vector3 ps = newParent != nullptr ? newParent->lossyScale() : Vector3::One();
        auto divide = [](float v, float by) { return std::fabs(by) > 1e-12f ? v / by : v; };
        SetLocalScale(
            {divide(worldScale.x, ps.x), divide(worldScale.y, ps.y), divide(worldScale.z, ps.z)});
        SetRotation(worldRot);
        SetPosition(worldPos);
    }
    owner->world().OnParentChanged(*owner, previousScene);
}

void Transform::DetachFromParent() {
    if (parent_ == nullptr) return;
    std::erase(parent_->children, this);
    parent_ = nullptr;
    MarkSubtreeStale();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view name) const {
    const std::size_t slash = name.find('/');
    const std::string_view head = name.substr(0, slash);
    for (Transform* child : children) {
        if (child->owner->name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // A failed search below one match goes on to the next sibling of the same name.
        if (Transform* found = child->Find(name.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* p = parent_; p != nullptr; p = p->parent_) {
        if (p == &ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) return 0;
    auto it = std::find(parent_->children.begin(), parent_->children.end(), this);
    return static_cast<int>(it - parent_->children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto& list = parent_->children;
    // Taking itself out first makes the limit the number of other siblings: with four children,
    // INT32_MAX clamps to 3, the end of the list.
    std::erase(list, this);
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
}

}  // namespace engine
