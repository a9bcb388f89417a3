/*
 * Keeps messages in order with the front one on screen; Advance moves the clock that Current turns
 * into an opacity.
 */
#include "platform/system/toast_queue.h"

#include <algorithm>

namespace platform {

void ToastQueue::Show(std::string_view message) {
    if (message.empty()) return;
    // The shown message is not counted as waiting, so four fit; a fifth replaces the newest.
    if (messages.size() > kMaxWaiting) messages.pop_back();
    messages.emplace_back(message);
}

void ToastQueue::Advance(std::int64_t realMicros) {
    if (messages.empty() || realMicros <= 0) return;
    shownMicros += realMicros;
    while (!messages.empty() && shownMicros >= kShowMicros) {
        // Time left over goes to the next message: 4.5 s over three messages drops two and leaves
        // the third at 0.5 s.
        shownMicros -= kShowMicros;
        messages.pop_front();
    }
    if (messages.empty()) shownMicros = 0;
}

std::optional<ToastFrame> ToastQueue::Current() const {
    if (messages.empty()) return std::nullopt;
    const std::int64_t left = kShowMicros - shownMicros;
    // The nearer end sets the fade: 75 ms after appearing or before leaving, opacity is 0.5.
    const std::int64_t edge = std::min(shownMicros, left);
    const float opacity =
        edge >= kFadeMicros ? 1.0f : static_cast<float>(edge) / static_cast<float>(kFadeMicros);
    // The text is a view into the front message, valid only until that message is removed.
    return ToastFrame{messages.front(), std::clamp(opacity, 0.0f, 1.0f)};
}

}  // namespace platform
