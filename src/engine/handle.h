#pragma once
// Weak reference to a GameObject or Component. Keep one of these, never a raw
// pointer, across frames to anything that can be destroyed: it reads as empty once
// the target is gone.

#include <memory>
#include <type_traits>

#include "engine/object.h"

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // Implicit on purpose: `Handle<Bird> h = bird;` reads like keeping the pointer.
    Handle(T* target) : ptr(target) {
        if (target != nullptr) token = static_cast<const Object*>(target)->WeakToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    // The target, or nullptr once it has been destroyed.
    T* Get() const { return token.expired() ? nullptr : ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Handle(); }

    // Same target (two empty handles are equal, like two null pointers).
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    std::weak_ptr<const void> token;
    T* ptr = nullptr;
};

}  // namespace engine
