#pragma once
// The installation-token refresh (LoadLevel's CheckTokenFirebase; no game
// flow calls it): when a token was fetched before, fetch it again, copy it to
// the clipboard, keep it under "firebase_token", tell the player with a
// toast, and log it masked. The token is a credential, so the log line shows
// only its first and last four characters.

#include <string>

namespace engine {
class PreferenceStore;
class World;
}  // namespace engine

namespace services {

class InstallationTokenService;

void CheckTokenFirebase(engine::World& world, engine::PreferenceStore& prefs,
                        InstallationTokenService* tokens);

// "abcd...wxyz"; a token of eight characters or fewer is hidden whole.
std::string MaskToken(const std::string& token);

}  // namespace services
