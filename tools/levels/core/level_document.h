#pragma once
// The level document as the game reads it ({"levels":[{"no":1,"map":
// [{"values":[...]},...]},...]}) and the recorded solutions kept beside it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "levels/core/board_search.h"

namespace levels {

struct LevelRecord {
    int no = 0;
    std::vector<std::vector<int>> map;  // per bough, bird codes from perch 0

    bool operator==(const LevelRecord&) const = default;
};

struct SolutionRecord {
    int no = 0;
    bool extraBough = false;  // the moves use the extra bough (the spare row)
    std::vector<Move> moves;

    bool operator==(const SolutionRecord&) const = default;
};

struct SolutionFile {
    std::uint64_t seed = 0;
    std::vector<SolutionRecord> levels;
};

// One level a line: diff-friendly and still small.
std::string WriteLevelDocument(const std::vector<LevelRecord>& levels);
// Nothing when the text is not a level document; `error` says why.
std::optional<std::vector<LevelRecord>> ReadLevelDocument(const std::string& text,
                                                          std::string* error = nullptr);

std::string WriteSolutionFile(const SolutionFile& file);
std::optional<SolutionFile> ReadSolutionFile(const std::string& text, std::string* error = nullptr);

std::optional<std::string> ReadTextFile(const std::string& path);
bool WriteTextFile(const std::string& path, const std::string& text);

}  // namespace levels
