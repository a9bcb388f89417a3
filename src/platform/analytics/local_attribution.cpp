#include "platform/analytics/local_attribution.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/world.h"
#include "platform/analytics/local_analytics.h"

namespace platform {

LocalAttribution::LocalAttribution(const std::filesystem::path& dataFolder,
                                   std::uintmax_t limitBytes)
    : file(dataFolder.empty() ? std::filesystem::path() : dataFolder / kFileName, limitBytes),
      hasFolder(!dataFolder.empty()) {}

void LocalAttribution::TrackAdRevenue(const services::AdRevenueRecord& record) {
    tracked.push_back(record);
    nlohmann::ordered_json line = {
        {"source", record.source}, {"revenue", record.revenue}, {"currency", record.currency}};
    if (!record.network.empty()) line["network"] = record.network;
    if (!record.unit.empty()) line["unit"] = record.unit;
    if (!record.placement.empty()) line["placement"] = record.placement;
    line["time"] = LocalTimeText(world != nullptr ? world->services().localClock : nullptr);
    engine::Log::Info("attribution: " + line.dump());
    if (hasFolder)
        file.Append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace platform
