#include "model/level_manager.h"

#include "model/level_document_reader.h"

namespace model {

std::optional<LevelManager> ParseLevelManager(std::string_view text) {
    if (auto fast = ReadLevelDocumentFast(text)) return fast;
    return ParseLevelManagerWithJson(text);
}

std::optional<LevelManager> ParseLevelManagerWithJson(std::string_view text) {
    const auto doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return std::nullopt;
    try {
        return doc.get<LevelManager>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::optional<LevelManager> ParseLevelNumbers(std::string_view text, int levelID) {
    if (auto fast = ReadLevelNumbersFast(text, levelID)) return fast;
    std::optional<LevelManager> manager = ParseLevelManagerWithJson(text);
    if (!manager) return std::nullopt;
    bool taken = false;
    for (LevelData& level : manager->levels) {
        if (!taken && level.no == levelID) {
            taken = true;
        } else {
            level.map.clear();
        }
    }
    return manager;
}

int CountBirds(const LevelData& level) {
    int birds = 0;
    for (const auto& bough : level.map) birds += static_cast<int>(bough.values.size());
    return birds;
}

}  // namespace model
