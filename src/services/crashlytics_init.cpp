#include "services/crashlytics_init.h"

#include "engine/log.h"
#include "services/log_event_manager.h"

namespace services {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "Unknown";
}

void CrashlyticsInit::Begin() {
    // Once per process: a second services object removes itself before it starts.
    initComplete = false;
    checkPending = false;
    if (analytics == nullptr) {
        engine::Log::Info("analytics: no analytics platform; revenue events are not sent");
        return;
    }
    checkPending = true;
    if (LogEventManager::instance != nullptr) LogEventManager::instance->HoldUntilChecked();
    AnalyticsService* platform = analytics;
    // The pending mark and the hold are set before this call because an answer given inside it
    // would otherwise be ignored. The callback captures the platform and not this component, so it
    // still works after the component is destroyed.
    platform->CheckAndFixDependencies(
        [platform](DependencyStatus status) { Answered(platform, status); });
}

void CrashlyticsInit::Answered(AnalyticsService* analytics, DependencyStatus status) {
    if (!checkPending) return;  // a second answer changes nothing
    checkPending = false;
    const bool available = status == DependencyStatus::Available;
    if (available) {
        initComplete = true;
        // The app is created before ReleaseHeld below sends the waiting events to the platform.
        analytics->CreateDefaultApp();
    } else {
        engine::Log::Error(std::string("analytics: could not resolve all dependencies: ") +
                           DependencyStatusName(status));
    }
    if (LogEventManager::instance != nullptr) LogEventManager::instance->ReleaseHeld(available);
}

}  // namespace services
