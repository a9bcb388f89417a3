#pragma once
// The running window's state as the headless dump prints it (state_dump.h):
// what the browser page's window.plumoraDump() returns. Bough rectangles are
// in window points, and in the page's CSS pixels in the browser.

#include <functional>
#include <string>

#include "app/state_dump.h"

namespace platform {
class Letterbox;
class LocalAttribution;
}  // namespace platform

namespace app {

class WindowDumpSource final : public DumpSource {
public:
    // The letterbox is read at each dump (the window replaces it on a resize);
    // `windowOffset` places the window's origin on the page (zero on a desktop).
    WindowDumpSource(engine::World& world, const engine::PreferenceStore& store,
                     const platform::LocalAttribution* attribution,
                     const platform::Letterbox& letterbox,
                     std::function<engine::Vector2()> windowOffset = {});

    engine::World& world() override { return world_; }
    const engine::PreferenceStore& store() override { return store_; }
    std::optional<double> SecondsSinceStart() const override;
    const std::vector<services::AdRevenueRecord>& revenue() override;
    engine::Vector2 ToWindow(engine::Vector2 screenPixels) const override;

private:
    engine::World& world_;
    const engine::PreferenceStore& store_;
    const platform::LocalAttribution* attribution;
    const platform::Letterbox& letterbox;
    std::function<engine::Vector2()> windowOffset;
    std::vector<services::AdRevenueRecord> none;
};

}  // namespace app
