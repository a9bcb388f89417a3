#include "app/window_dump.h"

#include "engine/world.h"
#include "platform/analytics/local_attribution.h"
#include "platform/sdl/letterbox.h"

namespace app {

WindowDumpSource::WindowDumpSource(engine::World& world, const engine::PreferenceStore& store,
                                   const platform::LocalAttribution* attribution,
                                   const platform::Letterbox& letterbox,
                                   std::function<engine::Vector2()> windowOffset)
    : world_(world),
      store_(store),
      attribution(attribution),
      letterbox(letterbox),
      windowOffset(std::move(windowOffset)) {}

std::optional<double> WindowDumpSource::SecondsSinceStart() const {
    return world_.time().realtimeSinceStartup();
}

const std::vector<services::AdRevenueRecord>& WindowDumpSource::revenue() {
    return attribution != nullptr ? attribution->records() : none;
}

engine::Vector2 WindowDumpSource::ToWindow(engine::Vector2 screenPixels) const {
    const engine::Vector2 p = letterbox.GameToWindow(screenPixels);
    if (!windowOffset) return p;
    const engine::Vector2 offset = windowOffset();
    return {p.x + offset.x, p.y + offset.y};
}

}  // namespace app
