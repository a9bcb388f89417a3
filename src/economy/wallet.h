#pragma once
// The coin wallet ("current_gold"): read, changed and saved at the moment of
// each change, never held in memory; and the gold bar that shows it.

#include <cstdint>

namespace engine {
class GameObject;
class PreferenceStore;
}  // namespace engine

namespace economy {

std::int32_t ReadWallet(const engine::PreferenceStore& prefs);
// The wallet after a payout, never below 0 and never past the integer's
// range, not yet saved (for a payout saved together with what earned it).
std::int32_t WalletWith(const engine::PreferenceStore& prefs, std::int32_t amount);
// Adds a payout and saves it; the new total.
std::int32_t PayIntoWallet(engine::PreferenceStore& prefs, std::int32_t amount);
// The gold bar's first text shows the total.
void ShowWallet(engine::GameObject* goldBar, std::int32_t total);

}  // namespace economy
