#pragma once
// The window's app-open ad service, separate from the mediation network as
// on a phone: it loads one house ad at a time (after a short delay, while the
// device reports a connection) and shows it as a full-screen overlay that can
// be closed after a few seconds. Its events come on the main thread, in the
// frame after the cause.

#include <string>
#include <string_view>

#include "engine/handle.h"
#include "platform/ads/house_ad_overlay.h"
#include "platform/ads/house_ads.h"
#include "services/app_open_service.h"

namespace engine {
class World;
}

namespace platform {

class LocalAppOpenService final : public services::AppOpenAdService {
public:
    explicit LocalAppOpenService(HouseAdSettings settings) : settings(std::move(settings)) {}

    void Attach(engine::World& world) { this->world = &world; }

    void Initialize(std::function<void(const std::vector<services::AdapterStatus>&)> done) override;
    void Load(std::string_view adUnit, LoadDone done) override;
    void Show() override;
    void SetEvents(services::AppOpenEvents* handlers) override { events = handlers; }
    std::string TestUnit() const override { return "house_appopen_test"; }

    HouseAdOverlay* overlay() const { return showing.Get(); }

private:
    void Later(float seconds, std::function<void()> fn);
    bool Reachable() const;

    HouseAdSettings settings;
    engine::World* world = nullptr;
    services::AppOpenEvents* events = nullptr;
    bool loaded = false;
    int loadTicket = 0;
    engine::Handle<HouseAdOverlay> showing;
};

}  // namespace platform
