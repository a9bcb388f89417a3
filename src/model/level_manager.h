#pragma once
// The records of the level document, filled by field name. A field missing
// from the document keeps its default, so a record never half-fails to read.

#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace model {

struct Bough {
    std::vector<int> values;  // bird codes, perch 0 (the bottom) first

    bool operator==(const Bough&) const = default;
};

struct LevelData {
    int no = 0;
    std::vector<Bough> map;

    bool operator==(const LevelData&) const = default;
};

struct LevelManager {
    std::vector<LevelData> levels;

    bool operator==(const LevelManager&) const = default;
};

// By hand for the records holding ints: nlohmann's own conversion takes any
// number into an int (1.5 reads as 1, and 1e56 or 4294967297 do not fit at
// all), so a field that is not an integer within int range fails the read,
// like a field of the wrong type.
void to_json(nlohmann::json& j, const Bough& bough);
void from_json(const nlohmann::json& j, Bough& bough);
void to_json(nlohmann::json& j, const LevelData& level);
void from_json(const nlohmann::json& j, LevelData& level);
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelManager, levels)

// The whole document read into records, or nothing when the text is not JSON
// or a field has the wrong type.
std::optional<LevelManager> ParseLevelManager(std::string_view text);
// The same with the general JSON parser alone.
std::optional<LevelManager> ParseLevelManagerWithJson(std::string_view text);
// Every record with its number, the first one numbered levelID also with its
// map (the others' maps left empty), or nothing as above.
std::optional<LevelManager> ParseLevelNumbers(std::string_view text, int levelID);

// Birds of a level: the entries of all its `values`.
int CountBirds(const LevelData& level);

}  // namespace model
