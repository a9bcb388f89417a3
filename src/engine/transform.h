#pragma once
// Position, scale and rotation of a GameObject relative to its parent, and the
// ordered list of its children. Rotation is in degrees about the viewer's axis,
// counter-clockwise as seen on screen.
//
// World values are derived from the parents' and kept until a local value of this
// transform or of an ancestor changes, or the transform moves to another parent:
// every renderer and hit test reads them, most of them every frame, while few
// objects move. A transform whose world values are stale has stale descendants
// too, so marking a subtree stops where it finds one already marked.

#include <cstring>
#include <string_view>
#include <vector>

#include "engine/math_types.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner; }

    // Local values (relative to the parent).
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        if (Changes(localPosition_, p)) MarkWorldStale();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        if (Changes(localScale_, s)) MarkWorldStale();
    }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) {
        if (Changes(localRotation_, degrees)) MarkWorldStale();
    }

    // World values (inline: every renderer reads them every frame).
    Vector3 position() const {
        const Affine& m = Pose().matrix;
        return {m.tx, m.ty, m.tz};
    }
    void SetPosition(Vector3 worldPosition);
    float rotation() const { return Pose().rotation; }
    void SetRotation(float worldDegrees);
    // Product of the scales up the chain (exact without rotated non-uniform parents).
    Vector3 lossyScale() const { return Pose().scale; }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Refused (with an error line) when it would make a cycle. With
    // worldPositionStays the object keeps its world position, rotation and scale.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children.size()); }
    // nullptr when out of range.
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

private:
    friend class World;

    // 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty), plus z offset.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0, sz = 1;
        Vector3 Apply(Vector3 p) const;
        Affine Then(const Affine& local) const;
        bool Inverse(Affine& out) const;
    };
    // The world values, derived from the parent's ones and kept while fresh.
    struct WorldPose {
        Affine matrix;
        Vector3 scale;
        float rotation = 0.0f;
    };
    Affine LocalMatrix() const;
    const WorldPose& Pose() const { return worldStale ? Refresh() : world_; }
    const WorldPose& Refresh() const;
    // Animators write every part every frame, mostly the same values: those keep
    // the world values (compared bit for bit, so -0 and NaN are kept exactly too).
    template <class T>
    static bool Changes(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return false;
        field = value;
        return true;
    }
    void MarkWorldStale() {
        if (!worldStale) MarkSubtreeStale();
    }
    void MarkSubtreeStale();
    void DetachFromParent();

    GameObject* owner;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children;
    Vector3 localPosition_;
    Vector3 localScale_ = Vector3::One();
    float localRotation_ = 0.0f;
    mutable WorldPose world_;
    mutable bool worldStale = true;
};

}  // namespace engine
