#pragma once
// A list of non-owning pointers that may change while it is being walked: removal
// leaves a hole (skipped by walkers), holes are squeezed out by Compact at the end
// of the frame. Walk by index up to the size read at the start of the walk.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class RegisteredList {
public:
    void Add(T* item) {
        if (item != nullptr && std::find(items.begin(), items.end(), item) == items.end()) {
            items.push_back(item);
        }
    }
    void Remove(T* item) {
        auto it = std::find(items.begin(), items.end(), item);
        if (it == items.end()) return;
        *it = nullptr;
        holes = true;
    }
    void Compact() {
        if (!holes) return;
        std::erase(items, nullptr);
        holes = false;
    }
    std::size_t size() const { return items.size(); }
    // nullptr for a hole.
    T* operator[](std::size_t i) const { return items[i]; }
    bool empty() const {
        return items.size() == 0 ||
               std::all_of(items.begin(), items.end(), [](T* p) { return p == nullptr; });
    }

private:
    std::vector<T*> items;
    bool holes = false;
};

}  // namespace engine
