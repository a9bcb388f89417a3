#pragma once
// What the app-open controller needs of an app-open ad service: initialise,
// load one ad for a unit, show it, and hear its events. A service may call the
// handlers on its own thread; the controller's handlers only touch its own
// flags and the revenue report.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/ad_event_types.h"

namespace services {

struct AdapterStatus {
    std::string name;
    bool initialised = false;
};

class AppOpenEvents {
public:
    virtual ~AppOpenEvents() = default;
    virtual void HandleAdDidDismissFullScreenContent() = 0;
    virtual void HandleAdFailedToPresentFullScreenContent(const std::string& message) = 0;
    virtual void HandleAdDidPresentFullScreenContent() = 0;
    virtual void HandleAdDidRecordImpression() = 0;
    virtual void HandlePaidEvent(const AdValue& value) = 0;
};

class AppOpenAdService {
public:
    // `error` is empty when an ad was loaded.
    using LoadDone = std::function<void(const std::string& error)>;

    virtual ~AppOpenAdService() = default;
    virtual void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) = 0;
    // One ad at a time: a new load replaces an unshown one.
    virtual void Load(std::string_view adUnit, LoadDone done) = 0;
    // Shows the loaded ad; dismissed or failed-to-present follows.
    virtual void Show() = 0;
    virtual void SetEvents(AppOpenEvents* events) = 0;
    // The unit the service publishes for testing.
    virtual std::string TestUnit() const = 0;
};

}  // namespace services
