#pragma once
// The victory panel and the objects on it the level flow works on, held by
// name; the scene builder fills them.

namespace engine {
class GameObject;
}

namespace play {

struct VictoryParts {
    engine::GameObject* panel = nullptr;  // hidden until a win shows it
    // A world anchor on the panel holding its own burst picture; the victory
    // display puts its decorative bird there too, and the next level takes
    // that bird away again.
    engine::GameObject* birdPlace = nullptr;
    engine::GameObject* next = nullptr;  // the next-level button
};

}  // namespace play
