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

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Bough, values)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelData, no, map)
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
