/*
 * Checks an address and hands it to SDL_OpenURL. OpenURL filters it through IsOpenableUrl, then
 * needs at least one of its openers to pass IsOnPath, and only then calls SDL. Each refusal logs a
 * warning and returns false; an empty opener list skips the PATH check.
 */
#include "platform/sdl/sdl_url_opener.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/log.h"

namespace platform {

std::vector<std::string> SdlUrlOpener::DefaultOpeners() {
#if defined(__linux__) && !defined(__ANDROID__)
    return {"xdg-open"};
#else
    return {};
#endif
}

bool IsOpenableUrl(std::string_view url) {
    if (std::any_of(url.begin(), url.end(),
                    [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; })) {
        return false;
    }
    std::string lower;
    for (char c : url.substr(0, 10))
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (const char* scheme : {"http://", "https://", "mailto:", "market://"}) {
        const std::string_view s(scheme);
        if (lower.starts_with(s) && url.size() > s.size()) return true;
    }
    return false;
}

bool IsOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (path == nullptr || program.empty()) return false;
    std::string_view rest(path);
    while (true) {
        const std::size_t colon = rest.find(':');
        // Without a colon left, substr takes all the rest: "/usr/bin:/bin" yields "/usr/bin", then
        // "/bin", and the loop ends.
        const std::string_view folder = rest.substr(0, colon);
        if (!folder.empty()) {
            const std::string candidate = (std::filesystem::path(folder) / program).string();
            // A folder can pass X_OK as well, since there it means permission to search, so
            // directories are ruled out separately.
            if (access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate)) {
                return true;
            }
        }
        if (colon == std::string_view::npos) return false;
        rest.remove_prefix(colon + 1);
    }
}

bool SdlUrlOpener::OpenURL(std::string_view url) {
    // An owned copy, because a string_view need not end in the null that c_str() guarantees.
    const std::string address(url);
    if (!IsOpenableUrl(url)) {
        engine::Log::Warning("open URL: refused \"" + address + "\" (not a web or mail address)");
        return false;
    }
    if (!openers.empty() &&
        std::none_of(openers.begin(), openers.end(), [](const auto& p) { return IsOnPath(p); })) {
        engine::Log::Warning("open URL: nothing can open \"" + address + "\" (no " +
                             openers.front() + " on PATH)");
        return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        engine::Log::Warning("open URL: \"" + address + "\": " + SDL_GetError());
        return false;
    }
    engine::Log::Info("open URL: handed \"" + address + "\" to the system");
    return true;
}

}  // namespace platform
