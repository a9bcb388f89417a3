#pragma once
// The banner of our local network: a strip across the bottom of the screen,
// in the room the playing screen's layout keeps free below the booster row,
// with a small bird, a line of text and an "Ad" mark. A tap on it opens the
// store page (the player leaves the game, as through a real banner).

#include <functional>

#include "engine/component.h"

namespace engine {
class World;
}

namespace platform {

class HouseBanner : public engine::Component {
public:
    static constexpr int kSortingOrder = 900;  // over the game, under a full-screen ad
    static constexpr float kHeight = 62.0f;    // reference pixels of the 1920-high canvas
    static constexpr const char* kName = "houseBanner";

    std::function<void()> onTap;

    static HouseBanner* Show(engine::World& world);
};

}  // namespace platform
