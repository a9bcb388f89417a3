#pragma once
// The victory bonus roll shown on the victory panel (RandomDoubleCoin.StartRandom).
// The economy's component implements it; without one the roll is skipped.

namespace play {

class VictoryRollPort {
public:
    virtual ~VictoryRollPort() = default;
    virtual void StartRandom() = 0;
};

}  // namespace play
