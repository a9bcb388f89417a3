#pragma once
// The ad-revenue attribution service of this build: each revenue record is
// one JSON line in ad_revenue.jsonl in the player's data folder, kept like
// the analytics file (two files at most, a damaged one moved aside).

#include <filesystem>
#include <vector>

#include "platform/analytics/json_lines_file.h"
#include "services/analytics_service.h"

namespace engine {
class World;
}

namespace platform {

class LocalAttribution final : public services::AttributionService {
public:
    static constexpr const char* kFileName = "ad_revenue.jsonl";

    explicit LocalAttribution(const std::filesystem::path& dataFolder,
                              std::uintmax_t limitBytes = JsonLinesFile::kDefaultLimit);
    void Attach(engine::World& world) { this->world = &world; }

    void TrackAdRevenue(const services::AdRevenueRecord& record) override;
    std::string MediationSource() const override { return "house_mediation"; }
    std::string AppOpenSource() const override { return "house_app_open"; }
    // Every record of this run, oldest first (for the headless state dump).
    const std::vector<services::AdRevenueRecord>& records() const { return tracked; }

private:
    JsonLinesFile file;
    bool hasFolder;
    engine::World* world = nullptr;
    std::vector<services::AdRevenueRecord> tracked;
};

}  // namespace platform
