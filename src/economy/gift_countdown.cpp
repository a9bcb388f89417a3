/*
 * Counts a gift cooldown down in a static world task that reaches its component through a handle,
 * since the object can go while the task sleeps. StartCountdown locks the button and hides the
 * marker; the task's end undoes both and hides the countdown's own object.
 */
#include "economy/gift_countdown.h"

#include <cstdio>

#include "engine/game_object.h"
#include "engine/world.h"
#include "play/view_calls.h"

namespace economy {

int GiftCooldownSeconds(int giftsTaken) {
    switch (giftsTaken) {
        case 1:
            return 90;
        case 2:
            return 300;
        case 3:
            return 600;
        case 4:
            return 1800;
        default:
            return 0;
    }
}

std::string GiftCountdown::Format(int seconds) {
    if (seconds < 0) seconds = 0;
    char out[32];
    // For 3725 the parts are 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, giving "01:02:05".
    std::snprintf(out, sizeof out, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return out;
}

void GiftCountdown::StartCountdown(float time) {
    // A restart ends the earlier task first; otherwise two tasks would write the same text and the
    // older could unlock the button early.
    if (task) world().StopTask(task);
    play::view::SetInteractable(button, false);
    play::view::SetActive(active, false);
    task = world().RunTask(Countdown(this, static_cast<int>(time)));
}

bool GiftCountdown::Running() const {
    return task && world().IsTaskRunning(task);
}

std::string GiftCountdown::Showing() const {
    return Running() ? std::string(play::view::GetText(text)) : std::string();
}

void GiftCountdown::OnDestroy() {
    if (task) world().StopTask(task);
}

// One-second steps of real foreground time; the last value shown is 00:00:01.
engine::Task GiftCountdown::Countdown(engine::Handle<GiftCountdown> self, int seconds) {
    int r = seconds;
    while (r > 0) {
        if (!self) co_return;
        play::view::SetText(self->text, Format(r));
        --r;
        co_await engine::Wait::Realtime(1.0f);
    }
    if (!self) co_return;
    play::view::SetActive(self->active, true);
    play::view::SetActive(&self->gameObject(), false);
    play::view::SetInteractable(self->button, true);
}

}  // namespace economy
