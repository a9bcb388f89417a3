#pragma once
// Routes the reward codes (play/rewarded_videos.h) from the process-wide
// advert controller to this scene's operations, for as long as the scene
// lives: the extra bough and the hint and undo refills (the booster presses),
// the victory bonus, the daily gift, and one video toward a bough skin or a
// theme (the shop, once it has been shown in this scene). And the other way:
// the videos the economy and the booster presses ask for go to that
// controller.

#include "engine/component.h"
#include "engine/handle.h"

namespace play {
class LoadLevel;
class RewardedVideos;
}  // namespace play

namespace economy {
class VictoryBonus;
}

namespace scenes {

class RewardRouting : public engine::Component {
public:
    engine::Handle<play::LoadLevel> level;
    engine::Handle<economy::VictoryBonus> bonus;

protected:
    void Start() override;
    void OnDestroy() override;
};

// Asks the process-wide advert controller for a rewarded video (logged and
// skipped when there is none).
play::RewardedVideos& AdvertVideos();

}  // namespace scenes
