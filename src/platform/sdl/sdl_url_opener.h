#pragma once
// Opening an address (store page, mail composer, privacy page) with
// SDL_OpenURL. SDL answers 0 even when nothing could take the address, so on
// a desktop the opener that SDL runs (xdg-open on Linux) must be on PATH
// first, or the call reports failure. Only web and mail addresses are passed
// on: a file or program address coming from data must not be opened.

#include <string>
#include <vector>

#include "engine/system_services.h"

namespace platform {

class SdlUrlOpener final : public engine::UrlOpener {
public:
    // The programs of which one must be on PATH; empty: trust SDL (phones).
    explicit SdlUrlOpener(std::vector<std::string> openers = DefaultOpeners())
        : openers(std::move(openers)) {}

    bool OpenURL(std::string_view url) override;

    static std::vector<std::string> DefaultOpeners();

private:
    std::vector<std::string> openers;
};

// Whether an address has a scheme the game opens (http, https, mailto, market)
// and no control characters.
bool IsOpenableUrl(std::string_view url);

// An executable file of that name in one of PATH's folders.
bool IsOnPath(const std::string& program);

}  // namespace platform
