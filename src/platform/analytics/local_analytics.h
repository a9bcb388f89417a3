#pragma once
// The analytics service of this build: every event becomes one JSON line
// (name, parameters, local time, session id) in analytics.jsonl in the
// player's data folder. The platform's dependency check answers "available"
// after a short delay; events logged before that wait and are written, in
// order, once it has answered.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/analytics/json_lines_file.h"
#include "services/analytics_service.h"

namespace engine {
class LocalClock;
class World;
}  // namespace engine

namespace platform {

class LocalAnalytics final : public services::AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr float kCheckSeconds = 0.3f;

    // An empty folder keeps nothing (logged once).
    explicit LocalAnalytics(const std::filesystem::path& dataFolder,
                            std::uintmax_t limitBytes = JsonLinesFile::kDefaultLimit);

    // Where the check counts its time and the clock for each line.
    void Attach(engine::World& world);

    void LogEvent(const std::string& name, const services::EventParameters& parameters) override;
    void CheckAndFixDependencies(std::function<void(services::DependencyStatus)> done) override;
    void CreateDefaultApp() override;

    const std::string& sessionId() const { return session; }
    std::filesystem::path filePath() const { return file.path(); }
    bool available() const { return ready; }

private:
    std::string Line(const std::string& name, const services::EventParameters& parameters) const;
    void Write(const std::string& line);

    JsonLinesFile file;
    bool hasFolder;
    engine::World* world = nullptr;
    std::string session;
    bool ready = false;
    std::vector<std::string> waiting;  // lines logged before the check answered
};

// Random lowercase hex from the system's random device.
std::string RandomHex(std::size_t characters);
// "2026-12-25T02:15:58" from the local clock.
std::string LocalTimeText(const engine::LocalClock* clock);

}  // namespace platform
