#include "model/level_manager.h"

#include <climits>
#include <cstdint>
#include <stdexcept>

#include "model/level_document_reader.h"

namespace model {
namespace {

using nlohmann::json;

// A record field that the records cannot hold.
struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int ReadInt(const json& value) {
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() <= INT_MAX)
            return static_cast<int>(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        const std::int64_t v = value.get<std::int64_t>();
        if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
    }
    throw RecordError("not an integer within int range");
}

// The field's value, or nothing when it is missing (the record keeps its default).
const json* Field(const json& record, const char* key) {
    if (!record.is_object()) throw RecordError("a record is not an object");
    const auto found = record.find(key);
    return found == record.end() ? nullptr : &*found;
}

}  // namespace

void to_json(json& j, const Bough& bough) {
    j = json{{"values", bough.values}};
}

void from_json(const json& j, Bough& bough) {
    const json* values = Field(j, "values");
    if (values == nullptr) return;
    if (!values->is_array()) throw RecordError("`values` is not a list");
    bough.values.clear();
    bough.values.reserve(values->size());
    for (const json& code : *values) bough.values.push_back(ReadInt(code));
}

void to_json(json& j, const LevelData& level) {
    j = json{{"no", level.no}, {"map", level.map}};
}

void from_json(const json& j, LevelData& level) {
    if (const json* no = Field(j, "no")) level.no = ReadInt(*no);
    // A `map` that is not an array makes get throw nlohmann's own type error, which the caller
    // catches along with RecordError.
    if (const json* map = Field(j, "map")) level.map = map->get<std::vector<Bough>>();
}

std::optional<LevelManager> ParseLevelManager(std::string_view text) {
    if (auto fast = ReadLevelDocumentFast(text)) return fast;
    return ParseLevelManagerWithJson(text);
}

std::optional<LevelManager> ParseLevelManagerWithJson(std::string_view text) {
    const auto doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return std::nullopt;
    try {
        return doc.get<LevelManager>();
    } catch (const std::exception&) {  // nlohmann's type errors and our RecordError
        return std::nullopt;
    }
}

std::optional<LevelManager> ParseLevelNumbers(std::string_view text, int levelID) {
    if (auto fast = ReadLevelNumbersFast(text, levelID)) return fast;
    std::optional<LevelManager> manager = ParseLevelManagerWithJson(text);
    if (!manager) return std::nullopt;
    // Numbers may repeat: for records 3, 5, 5 and levelID 5, only the second record keeps its map.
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
