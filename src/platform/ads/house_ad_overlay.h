#pragma once
// A house ad on screen: a full-screen overlay drawn by the game over
// everything else, with our own birds flying through a short scene, an "Ad"
// label, a countdown and a close control. It swallows every tap while it is
// up. An interstitial or app-open ad can be closed once its close time has
// run; a rewarded video can be closed at any time but rewards only when its
// full time has run. The overlay removes itself when closed.

#include <cstdint>
#include <functional>

#include "engine/component.h"
#include "platform/ads/house_ads.h"

namespace engine {
class Button;
class Text;
class World;
}  // namespace engine

namespace platform {

class HouseAdOverlay : public engine::Component {
public:
    static constexpr int kSortingOrder = 1000;             // over every canvas of the game
    static constexpr const char* kCloseName = "close-ad";  // Escape presses it too

    HouseAdFormat format = HouseAdFormat::Interstitial;
    HouseAdSettings settings;
    std::function<void()> onRewardDue;            // rewarded: its time has run (once)
    std::function<void(bool rewarded)> onClosed;  // the player closed it (once)

    // Builds the overlay in the world; it lives until closed or `Remove`d.
    static HouseAdOverlay* Show(engine::World& world, HouseAdFormat format,
                                const HouseAdSettings& settings);

    void Close();
    // Takes it off screen with no close report (the service gave up on it).
    void Remove();
    bool closable() const;
    double elapsedSeconds() const { return static_cast<double>(elapsedMicros) * 1.0e-6; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void Animate();
    std::int64_t Micros(float seconds) const;

    std::int64_t elapsedMicros = 0;
    bool rewardDue_ = false;
    bool closed = false;
    engine::Text* countdown = nullptr;
    engine::GameObject* closeButton = nullptr;
    engine::GameObject* flock[3] = {nullptr, nullptr, nullptr};
    engine::GameObject* wings[3] = {nullptr, nullptr, nullptr};
};

}  // namespace platform
