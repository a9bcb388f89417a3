#include "platform/analytics/installation_token.h"

#include <fstream>
#include <system_error>

#include "engine/log.h"
#include "engine/text_file.h"
#include "engine/world.h"
#include "platform/analytics/local_analytics.h"
#include "services/token_check.h"

namespace platform {
namespace {

constexpr std::size_t kTokenLength = 32;

// Accepts exactly 32 lowercase hex digits, so a file cut short or holding capitals is treated as
// having no token.
bool LooksLikeToken(const std::string& text) {
    if (text.size() != kTokenLength) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace

std::string InstallationToken::ReadOrMake() {
    if (folder.empty()) return {};
    const std::filesystem::path file = folder / kFileName;
    std::string text;
    std::string error;
    engine::FileFault fault = engine::FileFault::None;
    if (engine::ReadDataFile(file, text, error, engine::kSmallFileLimit, &fault)) {
        text = text.substr(0, text.find('\n'));
        if (LooksLikeToken(text)) return text;
    } else if (fault != engine::FileFault::Missing) {
        engine::Log::Warning("installation token: ignoring " + error);
    }
    const std::string token = RandomHex(kTokenLength);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path temp = folder / (std::string(kFileName) + ".new");
    std::filesystem::remove(temp, ec);  // replaced, never opened: it may be a FIFO
    {
        std::ofstream out(temp, std::ios::trunc);
        out << token << '\n';
        if (!out.flush()) return {};
    }
    std::filesystem::permissions(
        temp, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
    std::filesystem::rename(temp, file, ec);
    if (ec) return {};
    engine::Log::Info("installation token made: " + services::MaskToken(token));
    return token;
}

void InstallationToken::GetToken(
    std::function<void(services::TaskOutcome, const std::string&)> done) {
    auto answer = [this, done = std::move(done)] {
        const std::string token = ReadOrMake();
        if (!done) return;
        if (token.empty()) {
            done(services::TaskOutcome::Faulted, "");
        } else {
            done(services::TaskOutcome::Completed, token);
        }
    };
    // Without a world, done runs before GetToken returns.
    if (world == nullptr) {
        answer();
        return;
    }
    world->Invoke(nullptr, std::move(answer), 0.0f);
}

}  // namespace platform
