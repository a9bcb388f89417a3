/*
 * Carries levels and solutions between files and the tool, and proves a recorded solution by
 * playing it. The two loaders read a whole file, parse it and put the path before the parser's
 * reason, so a caller can show `error` as it stands. SolutionsOf turns generated levels into
 * records, and ReplaySolution tests one such record against its level.
 */
#include "levels/core/collection_files.h"

namespace levels {

std::optional<std::vector<LevelRecord>> LoadDocument(const std::string& path, std::string& error) {
    const auto text = ReadTextFile(path);
    if (!text) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::string why;
    auto levels = ReadLevelDocument(*text, &why);
    if (!levels) error = path + ": " + why;
    return levels;
}

std::optional<SolutionFile> LoadSolutions(const std::string& path, std::string& error) {
    const auto text = ReadTextFile(path);
    if (!text) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::string why;
    auto file = ReadSolutionFile(*text, &why);
    if (!file) error = path + ": " + why;
    return file;
}

SolutionFile SolutionsOf(const std::vector<GeneratedLevel>& levels, std::uint64_t seed) {
    SolutionFile file;
    file.seed = seed;
    for (const GeneratedLevel& level : levels) {
        // The same flag chooses the moves and goes into the record, so a replay sets up the board
        // those moves were found on.
        const Solution& solution =
            level.usesExtraBough ? level.verdict.withExtra : level.verdict.plain;
        file.levels.push_back({level.record.no, level.usesExtraBough, solution.moves});
    }
    return file;
}

std::string ReplaySolution(const LevelRecord& level, const SolutionRecord& solution) {
    PackedBoard board = PackedBoard::FromRows(level.map);
    // Recorded moves may name the added bough, so it has to exist before the first one is checked.
    if (solution.extraBough) board.AddEmptyBough();
    for (std::size_t i = 0; i < solution.moves.size(); ++i) {
        const Move& move = solution.moves[i];
        const bool onBoard = move.src >= 0 && move.des >= 0 && move.src < board.BoughCount() &&
                             move.des < board.BoughCount();
        // The range test comes first so that BirdsToMove is not asked about a bough the board
        // lacks. The zero test refuses a recorded move of 0 birds, which would otherwise pass
        // wherever BirdsToMove answers 0.
        if (!onBoard || board.BirdsToMove(move.src, move.des) != move.count || move.count == 0) {
            return "move " + std::to_string(i + 1) + " (" + std::to_string(move.src) + " to " +
                   std::to_string(move.des) + ") is not a move of " + std::to_string(move.count) +
                   " birds";
        }
        board.Play(move.src, move.des);
    }
    return board.IsWon() ? "" : "the moves leave birds on the board";
}

}  // namespace levels
