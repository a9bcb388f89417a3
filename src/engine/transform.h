#pragma once
// Position, scale and rotation of a GameObject relative to its parent, and the
// ordered list of its children. World values are derived by walking up the parents.
// Rotation is in degrees about the viewer's axis, counter-clockwise as seen on screen.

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
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    float rotation() const;
    void SetRotation(float worldDegrees);
    // Product of the scales up the chain (exact without rotated non-uniform parents).
    Vector3 lossyScale() const;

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
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    void DetachFromParent();

    GameObject* owner;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children;
    Vector3 localPosition_;
    Vector3 localScale_ = Vector3::One();
    float localRotation_ = 0.0f;
};

}  // namespace engine
