#pragma once
// The desktop stand-in for a phone's short toast: messages wait in line and
// each shows for about two seconds, fading in and out. This class keeps the
// timing; the SDL backend draws the current one over the game.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "engine/system_services.h"

namespace platform {

struct ToastFrame {
    std::string_view text;
    float opacity = 0.0f;  // 0..1
};

class ToastQueue final : public engine::Toast {
public:
    static constexpr std::int64_t kShowMicros = 2'000'000;
    static constexpr std::int64_t kFadeMicros = 150'000;
    // A burst of messages must not keep the screen covered for long.
    static constexpr std::size_t kMaxWaiting = 3;

    void Show(std::string_view message) override;
    // Real time, so a toast leaves on time even while the game is slowed.
    void Advance(std::int64_t realMicros);
    std::optional<ToastFrame> Current() const;
    bool active() const { return !messages.empty(); }

private:
    std::deque<std::string> messages;
    std::int64_t shownMicros = 0;
};

}  // namespace platform
