#include "economy/wallet.h"

#include <limits>
#include <string>

#include "engine/preference_store.h"
#include "play/view_calls.h"
#include "state/preferences.h"

namespace economy {

std::int32_t ReadWallet(const engine::PreferenceStore& prefs) {
    return state::Read(prefs, state::Keys::currentGold);
}

std::int32_t WalletWith(const engine::PreferenceStore& prefs, std::int32_t amount) {
    const std::int64_t sum = static_cast<std::int64_t>(ReadWallet(prefs)) + amount;
    const std::int64_t capped =
        sum < 0 ? 0 : std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(capped);
}

std::int32_t PayIntoWallet(engine::PreferenceStore& prefs, std::int32_t amount) {
    const std::int32_t total = WalletWith(prefs, amount);
    state::Write(prefs, state::Keys::currentGold, total);
    return total;
}

void ShowWallet(engine::GameObject* goldBar, std::int32_t total) {
    play::view::SetText(goldBar, std::to_string(total));
}

}  // namespace economy
