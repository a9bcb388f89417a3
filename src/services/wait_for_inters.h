#pragma once
// The interstitial pacing timer: after restart() it waits desTime seconds of
// game time before it is ready again. It starts ready, and no game code
// restarts it, so the level flow's own rhythm paces interstitials. Process-wide:
// the first one is `instance`; a duplicate destroys its object.

#include "engine/component.h"

namespace services {

class WaitForInters : public engine::Component {
public:
    static inline WaitForInters* instance = nullptr;

    float desTime = 45.0f;  // a scene setting
    float startingTime = 0.0f;

    bool Ready() const { return ready; }
    void restart();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool ready = true;
};

}  // namespace services
