#pragma once
// The analytics services the game reports to: events with parameters, the
// platform's start-up dependency check, the ad-revenue attribution record and
// the installation token. Calls return nothing the game waits for; answers
// come back through the callbacks on the main thread.

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace services {

using EventValue = std::variant<std::string, double>;
struct EventParameter {
    std::string name;
    EventValue value;
};
using EventParameters = std::vector<EventParameter>;

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableMissing,
    UnavailableOther
};
const char* DependencyStatusName(DependencyStatus status);

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    // Asynchronous; `done` runs once with the status.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void CreateDefaultApp() = 0;
};

struct AdRevenueRecord {
    std::string source;  // the attribution service's name for where the revenue came from
    double revenue = 0.0;
    std::string currency = "USD";
    std::string network;  // mediation impressions only
    std::string unit;
    std::string placement;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
    // Source identifiers for revenue from the mediation and the app-open services.
    virtual std::string MediationSource() const = 0;
    virtual std::string AppOpenSource() const = 0;
};

enum class TaskOutcome { Completed, Cancelled, Faulted };

class InstallationTokenService {
public:
    virtual ~InstallationTokenService() = default;
    // Asynchronous, no forced refresh.
    virtual void GetToken(std::function<void(TaskOutcome, const std::string& token)> done) = 0;
};

}  // namespace services
