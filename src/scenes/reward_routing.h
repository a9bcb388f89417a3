#pragma once
// Routes the rewarded-video codes from the process-wide advert controller to
// this scene's operations, for as long as the scene lives: 1 extra bough,
// 2 hint refill, 3 undo refill (the level flow), 4 victory bonus, 5 daily gift,
// 6 and 7 one video toward a bough skin or a theme (the shop, once it has been
// shown in this scene). And the other way: the videos the economy and the
// booster buttons ask for go to that controller.

#include "engine/component.h"
#include "engine/handle.h"

namespace play {
class LoadLevel;
}

namespace economy {
class RewardedVideos;
class VictoryBonus;
}  // namespace economy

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
economy::RewardedVideos& AdvertVideos();

}  // namespace scenes
