#pragma once
// Reading the shipped files with a clear message when they are not right.

#include <optional>
#include <string>
#include <vector>

#include "levels/core/generator.h"
#include "levels/core/level_document.h"

namespace levels {

std::optional<std::vector<LevelRecord>> LoadDocument(const std::string& path, std::string& error);
std::optional<SolutionFile> LoadSolutions(const std::string& path, std::string& error);

SolutionFile SolutionsOf(const std::vector<GeneratedLevel>& levels, std::uint64_t seed);

// Plays the recorded moves with the game's rule; empty text when they win
// the level, else where they go wrong.
std::string ReplaySolution(const LevelRecord& level, const SolutionRecord& solution);

}  // namespace levels
