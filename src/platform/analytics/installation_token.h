#pragma once
// The installation-token service of this build: a random token made once
// per installation and kept in the player's data folder (readable by the
// player only). It is a credential: whoever logs it shows it masked.

#include <filesystem>

#include "services/analytics_service.h"

namespace engine {
class World;
}

namespace platform {

class InstallationToken final : public services::InstallationTokenService {
public:
    static constexpr const char* kFileName = "installation_token";

    explicit InstallationToken(std::filesystem::path dataFolder) : folder(std::move(dataFolder)) {}
    void Attach(engine::World& world) { this->world = &world; }

    // The answer comes in the next frame; Faulted when there is no folder or
    // the token cannot be read or made.
    void GetToken(std::function<void(services::TaskOutcome, const std::string&)> done) override;

    // The token, made and saved if there is none yet; empty on failure.
    std::string ReadOrMake();

private:
    std::filesystem::path folder;
    engine::World* world = nullptr;
};

}  // namespace platform
