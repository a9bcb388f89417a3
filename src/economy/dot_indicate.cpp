#include "economy/dot_indicate.h"

#include "economy/coin_roll.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/system_services.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "play/view_calls.h"
#include "state/preferences.h"

namespace economy {

std::string GiftDay(engine::World& world) {
    const engine::LocalClock* clock = world.services().localClock;
    const engine::LocalDateTime now = clock != nullptr ? clock->Now() : engine::LocalDateTime{};
    return state::GiftDayText(now.year, now.month, now.day);
}

void DotIndicate::InitDot() {
    if (prefs == nullptr) {
        engine::Log::Error("DotIndicate: no preference store; the gift count starts at 0");
        SetIndicate(0);
        return;
    }
    const std::string today = GiftDay(world());
    if (state::Read(*prefs, state::Keys::currentDate) == today) {
        SetIndicate(state::Read(*prefs, state::Keys::numGift));
        return;
    }
    state::Write(*prefs, state::Keys::currentDate, today);
    state::Write(*prefs, state::Keys::numGift, 0);
    SetIndicate(0);
}

void DotIndicate::SetIndicate(int count) {
    if (prefs != nullptr) state::Write(*prefs, state::Keys::numGift, count);
    ShowIndicate(count);
}

void DotIndicate::ShowIndicate(int count) {
    numDot = count;
    if (count >= kGiftsPerDay) {
        play::view::SetInteractable(btnGetGift, false);
        if (RandomCoin::instance != nullptr) RandomCoin::instance->StopRandom();
    }
    for (std::size_t i = 0; i < dots.size(); ++i) {
        if (dots[i] == nullptr) continue;
        if (auto* image = dots[i]->GetComponent<engine::Image>()) {
            image->sprite = static_cast<int>(i) < count ? on : off;
        }
    }
}

}  // namespace economy
