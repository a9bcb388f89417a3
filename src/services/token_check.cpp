/*
 * Fetches a previously stored installation token again and masks tokens for the log.
 * CheckTokenFirebase only starts the request; the copying, saving, toast and log line happen in
 * the callback once the service answers.
 */
#include "services/token_check.h"

#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/world.h"
#include "services/analytics_service.h"
#include "state/preference_keys.h"
#include "state/preferences.h"

namespace services {

std::string MaskToken(const std::string& token) {
    // Short tokens become as many stars as they have characters. A longer one keeps its two ends:
    // "abcdefghijkl" gives "abcd...ijkl".
    if (token.size() <= 8) return std::string(token.size(), '*');
    return token.substr(0, 4) + "..." + token.substr(token.size() - 4);
}

void CheckTokenFirebase(engine::World& world, engine::PreferenceStore& prefs,
                        InstallationTokenService* tokens) {
    if (tokens == nullptr || !state::Has(prefs, state::Keys::firebaseToken.name)) return;
    engine::World* w = &world;
    engine::PreferenceStore* store = &prefs;
    // The callback holds plain pointers, so the world and the store must still exist when the
    // answer arrives.
    tokens->GetToken([w, store](TaskOutcome outcome, const std::string& token) {
        // A failed or empty answer leaves the stored token and the clipboard as they were.
        if (outcome != TaskOutcome::Completed || token.empty()) return;
        engine::SystemServices& system = w->services();
        if (system.clipboard != nullptr) system.clipboard->SetText(token);
        state::Write(*store, state::Keys::firebaseToken, token);
        if (system.toast != nullptr) system.toast->Show("token was copy to clipboard!");
        engine::Log::Info("Installations token " + MaskToken(token));
    });
}

}  // namespace services
