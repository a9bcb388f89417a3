#pragma once
// The victory panel's bonus: its press freezes the victory roll and asks for a
// rewarded video worth the amount showing. The reward (kRewardVictoryBonus)
// pays the amount into the wallet at once, so a game closed during what
// follows keeps it; then input goes off, coins burst for 1 s, the gold bar
// shows the new total, and 0.6 s later the next level starts. A video closed early pays
// nothing and leaves the panel as it was (the roll stays frozen; a new press
// asks for the same amount).

#include "engine/component.h"
#include "engine/routine.h"

namespace play {
class LoadLevel;
class RewardedVideos;
}  // namespace play

namespace economy {

class VictoryBonus : public engine::Component {
public:
    static constexpr float kCoinBurst = 1.0f;
    static constexpr float kBeforeNextLevel = 0.6f;

    play::LoadLevel* level = nullptr;
    play::RewardedVideos* ads = nullptr;  // not owned
    // The victory panel's canvas: its input goes off with the options canvas,
    // so "next" cannot start a second level change during the payout.
    engine::GameObject* panelInput = nullptr;

    void OnClickDoubleCoin();
    void StartDoubleCoin(int numcoin);

private:
    // The payout as the player sees it; the coins are saved already.
    engine::Routine DoubleCoin();
    void SetInput(bool on);

    bool paying = false;
};

}  // namespace economy
