#pragma once
// Base of everything a Handle can point at (game objects and components). Each
// object owns a life token; handles keep only a weak reference to it, so they read
// as empty the moment the object is destroyed.

#include <memory>

namespace engine {

class Object {
public:
    Object() : lifeToken(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<const void> WeakToken() const { return lifeToken; }

protected:
    friend class World;
    // Called by the engine just before the object goes away.
    void ExpireHandles() { lifeToken.reset(); }

private:
    std::shared_ptr<const void> lifeToken;
};

}  // namespace engine
