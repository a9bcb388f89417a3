#include "services/log_event_manager.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/world.h"

namespace services {

void LogEventManager::Awake() {
    if (instance != nullptr && instance != this) {
        world().Destroy(&gameObject());
        return;
    }
    instance = this;
}

void LogEventManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LogEventManager::TrackEvent(std::string_view eventName) {
    engine::Log::Info(std::string("analytics event ") + std::string(eventName));
    events.emplace_back(eventName);
}

}  // namespace services
