/*
 * Hands activation and attachment on to the world, and works out the values derived from the
 * object's components and ancestors.
 */
#include "engine/game_object.h"

#include "engine/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string_view name) : world_(&world), name_(name) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    world_->SetActive(*this, active);
}

int GameObject::sceneHandle() const {
    const Transform* t = &transform_;
    while (t->parent() != nullptr) t = t->parent();
    // A child's own value is ignored, so reparenting a tree needs no update below its root.
    return t->gameObject().sceneHandle_;
}

void GameObject::RecountKinds() {
    // Rebuilt from zero, since several components may share a bit.
    kinds_ = 0;
    for (const auto& c : components_) kinds_ |= c->kinds_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    world_->Attach(*this, std::move(component));
}

}  // namespace engine
