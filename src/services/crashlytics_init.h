#pragma once
// The analytics platform's start-up: it asks the platform to check its
// dependencies and, when they are available, creates its app instance.
// Until the answer, the tracked events wait (LogEventManager); the revenue
// event needs a yes. Lives on the process-wide services object.

#include "engine/component.h"
#include "services/analytics_service.h"

namespace services {

class CrashlyticsInit : public engine::Component {
public:
    // The platform said its dependencies are available.
    static inline bool initComplete = false;
    // The check was asked and has not answered yet.
    static inline bool checkPending = false;

    AnalyticsService* analytics = nullptr;  // not owned

    // Starts the check; what an earlier run of the process learned is forgotten.
    void Begin();

protected:
    void Start() override { Begin(); }

private:
    static void Answered(AnalyticsService* analytics, DependencyStatus status);

public:
    // Tests start from a process that has not asked yet.
    static void ResetForTests() { initComplete = checkPending = false; }
};

}  // namespace services
