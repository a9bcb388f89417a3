#pragma once

#include <string>

namespace engine {

// A sound known to the audio backend by name ("" is no clip).
struct AudioClip {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

}  // namespace engine
