#include "platform/ads/local_app_open_service.h"

#include "engine/log.h"
#include "engine/world.h"

namespace platform {

bool LocalAppOpenService::Reachable() const {
    return platform::Reachable(world);
}

void LocalAppOpenService::Later(float seconds, std::function<void()> fn) {
    if (world == nullptr) return;
    world->Invoke(nullptr, std::move(fn), seconds);
}

void LocalAppOpenService::Initialize(
    std::function<void(const std::vector<services::AdapterStatus>&)> done) {
    const bool ready = world != nullptr;
    Later(0.0f, [done = std::move(done), ready] {
        if (done) done({{"plumora_house_app_open", ready}});
    });
}

void LocalAppOpenService::Load(std::string_view adUnit, LoadDone done) {
    if (world == nullptr) {
        if (done) done("no app-open service on this run");
        return;
    }
    const int ticket = ++loadTicket;
    loaded = false;
    engine::Log::Info(adUnit.empty()
                          ? std::string("app-open: loading a house ad (no ad unit set)")
                          : "app-open: loading a house ad for unit " + std::string(adUnit));
    Later(settings.loadDelaySeconds, [this, ticket, done = std::move(done)] {
        if (ticket != loadTicket) return;  // a newer load replaced it
        if (!Reachable()) {
            if (done) done("no network connection");
            return;
        }
        loaded = true;
        if (done) done("");
    });
}

void LocalAppOpenService::Show() {
    if (world == nullptr) return;
    if (!loaded || showing) {
        Later(0.0f, [this] {
            if (events != nullptr) events->HandleAdFailedToPresentFullScreenContent("no ad loaded");
        });
        return;
    }
    loaded = false;
    HouseAdOverlay* overlay = HouseAdOverlay::Show(*world, HouseAdFormat::AppOpen, settings);
    showing = overlay;
    const services::AdValue value = HouseAppOpenValue(settings);
    overlay->onClosed = [this](bool) {
        Later(0.0f, [this] {
            if (events != nullptr) events->HandleAdDidDismissFullScreenContent();
        });
    };
    // One callback keeps the order: presented, impression, paid. The value is captured by copy
    // because Show has returned by then.
    Later(0.0f, [this, value] {
        if (events == nullptr) return;
        events->HandleAdDidPresentFullScreenContent();
        events->HandleAdDidRecordImpression();
        events->HandlePaidEvent(value);
    });
}

}  // namespace platform
