#pragma once
// The two cycling bonus amounts: the victory roll (RandomDoubleCoin, "+60",
// "+90", "+120" on the victory panel's bonus button) and the gift roll
// (RandomCoin, 50, 100, 150 on the shop's gift button). Each sits on its text
// element and shows a new uniform pick every half second of game time; the
// amount showing is the class-wide `doubleCoin`, which keeps its last pick
// between rolls.

#include <array>
#include <string>

#include "engine/component.h"
#include "engine/routine.h"
#include "play/victory_roll_port.h"

namespace economy {

class CoinRoll : public engine::Component {
public:
    static constexpr float kRollStep = 0.5f;

    // Starts a roll (the first pick at once); one already running goes on.
    void StartRandom();
    // Stops the most recently started roll, leaving its amount showing.
    void StopRandom();

protected:
    CoinRoll(std::array<int, 3> amounts, std::string prefix, int* shown)
        : c(amounts), prefix(std::move(prefix)), shown(shown) {}

private:
    engine::Routine Roll();

    std::array<int, 3> c;
    std::string prefix;  // "+" on the victory roll
    int* shown;          // the class's doubleCoin
    engine::Coroutine crt;
};

// The victory sequence starts it when the victory panel opens.
class RandomDoubleCoin : public CoinRoll, public play::VictoryRollPort {
public:
    static inline RandomDoubleCoin* instance = nullptr;
    static inline int doubleCoin = 60;
    static constexpr std::array<int, 3> kAmounts{60, 90, 120};

    RandomDoubleCoin() : CoinRoll(kAmounts, "+", &doubleCoin) {}
    void StartRandom() override { CoinRoll::StartRandom(); }

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

class RandomCoin : public CoinRoll {
public:
    static inline RandomCoin* instance = nullptr;
    static inline int doubleCoin = 50;
    static constexpr std::array<int, 3> kAmounts{50, 100, 150};

    RandomCoin() : CoinRoll(kAmounts, "", &doubleCoin) {}

protected:
    void Awake() override { instance = this; }
    // Each time the gift button is shown, unless today's five gifts are taken.
    void OnEnable() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace economy
