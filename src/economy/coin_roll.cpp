#include "economy/coin_roll.h"

#include "economy/dot_indicate.h"
#include "engine/world.h"
#include "play/view_calls.h"

namespace economy {

void CoinRoll::StartRandom() {
    crt = StartCoroutine(Roll());
}

void CoinRoll::StopRandom() {
    if (crt) StopCoroutine(crt);
    crt = {};
}

engine::Routine CoinRoll::Roll() {
    for (;;) {
        const int index = world().random().Range(0, static_cast<int>(c.size()));
        *shown = c[static_cast<std::size_t>(index)];
        play::view::SetText(&gameObject(), prefix + std::to_string(*shown));
        co_await engine::Wait::Seconds(kRollStep);
    }
}

void RandomCoin::OnEnable() {
    // Counts 0 to 4 start a roll; at 5 none starts.
    if (DotIndicate::numDot <= DotIndicate::kGiftsPerDay - 1) StartRandom();
}

}  // namespace economy
