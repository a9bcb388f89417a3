/*
 * Condenses a generated level into one flat row and prints such rows as CSV. Summarise draws on
 * the level's record, its rating and one of its two solutions, and WriteReportTable formats the
 * rows in the order given.
 */
#include "levels/core/level_report.h"

#include <cstdio>
#include <set>

namespace levels {

LevelSummary Summarise(const GeneratedLevel& level) {
    LevelSummary row;
    row.no = level.record.no;
    row.boughs = static_cast<int>(level.record.map.size());
    // The set drops repeats, so its size is the number of different codes on the board.
    std::set<int> codes;
    for (const auto& bough : level.record.map) codes.insert(bough.begin(), bough.end());
    row.colours = static_cast<int>(codes.size());
    // The move count, states and dead ends below must all come from the same solve, the one for
    // the board the level is meant to be played on.
    const Solution& solution = level.usesExtraBough ? level.verdict.withExtra : level.verdict.plain;
    row.minMoves = solution.minMoves;
    row.statesExplored = solution.statesExplored;
    row.stuckRate = level.rating.stuckRate;
    row.branching = level.rating.branching;
    row.deadEndsMet = solution.deadEnds;
    row.difficulty = level.rating.difficulty;
    row.extraBoughNeeded = level.verdict.extraBoughNeeded;
    row.extraBoughHelps = level.verdict.extraBoughHelps;
    return row;
}

std::string WriteReportTable(const std::vector<LevelSummary>& rows) {
    std::string text =
        "level,boughs,colours,min_moves,states_explored,stuck_rate,difficulty,extra_bough,"
        "branching,dead_ends_met\n";
    char line[160];
    for (const LevelSummary& row : rows) {
        // "needed" is tested first because SolveLevel sets both flags for a level that only the
        // extra bough makes solvable.
        const char* extra = row.extraBoughNeeded ? "needed" : row.extraBoughHelps ? "helps" : "-";
        // The arguments follow the header text, not the field order of LevelSummary, so a new
        // column has to be added in both places. snprintf cuts a line that would exceed the
        // buffer.
        std::snprintf(line, sizeof line, "%d,%d,%d,%d,%zu,%.3f,%.1f,%s,%.1f,%zu\n", row.no,
                      row.boughs, row.colours, row.minMoves, row.statesExplored, row.stuckRate,
                      row.difficulty, extra, row.branching, row.deadEndsMet);
        text += line;
    }
    return text;
}

}  // namespace levels
