#pragma once
// Routes the rewarded-video codes the boosters ask for (1 extra bough, 2 hint
// refill, 3 undo refill) from the process-wide advert controller to this
// scene's level flow, for as long as the scene lives.

#include "engine/component.h"
#include "engine/handle.h"

namespace play {
class LoadLevel;
}

namespace scenes {

class RewardRouting : public engine::Component {
public:
    engine::Handle<play::LoadLevel> level;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace scenes
