#pragma once
// The gift's cooldown clock: while it runs the gift button is disabled, the
// "free" marker hidden and the remaining time shown as "hh:mm:ss". It is a
// task of the world, not of its object, so closing the shop does not stop it;
// it counts seconds of the game running in the foreground, and lives in memory
// only (a reload of the playing scene ends it).

#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace economy {

class GiftCountdown : public engine::Component {
public:
    engine::GameObject* text = nullptr;    // the remaining time
    engine::GameObject* active = nullptr;  // shown only while the gift can be taken
    engine::GameObject* button = nullptr;  // the gift button

    // Starts a cooldown of `time` whole seconds and returns at once.
    void StartCountdown(float time);
    bool Running() const;
    // The time showing, empty when no cooldown runs.
    std::string Showing() const;

    // 90 -> "00:01:30".
    static std::string Format(int seconds);

protected:
    void OnDestroy() override;

private:
    static engine::Task Countdown(engine::Handle<GiftCountdown> self, int seconds);

    engine::Coroutine task;
};

// The cooldown after the n-th gift of a day: 90 s, 5, 10 and 30 minutes; none
// after the fifth (0).
int GiftCooldownSeconds(int giftsTaken);

}  // namespace economy
