#pragma once
// A named node of the object tree: its own active flag, a Transform and the
// components it owns. Created by World::CreateObject or World::Instantiate, destroyed
// by World::Destroy (at the end of the frame).

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/transform.h"

namespace engine {

class World;

class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string_view name) { name_ = name; }

    // Its own flag, and whether it and every ancestor are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation calls Awake (first time), OnEnable; deactivation calls OnDisable
    // and stops the routines of every component below.
    void SetActive(bool active);

    // Destroy has been asked for; it goes at the end of the frame.
    bool isPendingDestroy() const { return pendingDestroy; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return *world_; }
    // The scene the object's root belongs to (see SceneManager).
    int sceneHandle() const;

    // Constructs T on this object. Awake and OnEnable follow at once when the object
    // is active, except while a template or scene is being built: then they run when
    // the whole tree is built, so builders can wire fields first.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        if constexpr (KindTagged<T>) {
            if ((kinds_ & T::kKind) == 0) return nullptr;
            for (const auto& c : components_) {
                if (c->kinds_ & T::kKind) return static_cast<T*>(c.get());
            }
        } else {
            for (const auto& c : components_) {
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
            }
        }
        return nullptr;
    }

    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        if constexpr (KindTagged<T>) {
            if ((kinds_ & T::kKind) == 0) return;
            for (const auto& c : components_) {
                if (c->kinds_ & T::kKind) out.push_back(static_cast<T*>(c.get()));
            }
        } else {
            for (const auto& c : components_) {
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            }
        }
    }

    // Depth first, this object first; inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (int i = 0; i < transform_.childCount(); ++i) {
            const GameObject& child = transform_.GetChild(i)->gameObject();
            if (T* t = child.GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents(out);
        for (int i = 0; i < transform_.childCount(); ++i) {
            transform_.GetChild(i)->gameObject().GetComponentsInChildren(out, includeInactive);
        }
    }

    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The kind bits of all its components together.
    std::uint32_t kindBits() const { return kinds_; }

private:
    friend class World;
    GameObject(World& world, std::string_view name);
    void RecountKinds();
    void Attach(std::unique_ptr<Component> component);

    World* world_;
    std::string name_;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t kinds_ = 0;  // the kind bits of its components
    int sceneHandle_ = 0;      // meaningful on roots only
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy = false;    // asked for it or an ancestor
    bool destroyRequested = false;  // asked for itself
    bool destroyed = false;
};

}  // namespace engine
