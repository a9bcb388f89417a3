#pragma once
// One line per level for the report table and the plot.

#include <string>
#include <vector>

#include "levels/core/generator.h"

namespace levels {

struct LevelSummary {
    int no = 0;
    int boughs = 0;
    int colours = 0;
    int minMoves = 0;
    std::size_t statesExplored = 0;
    double stuckRate = 0.0;
    double branching = 0.0;       // legal moves per board along the solution
    std::size_t deadEndsMet = 0;  // boards without a move that the solver expanded
    double difficulty = 0.0;
    bool extraBoughNeeded = false;
    bool extraBoughHelps = false;
};

LevelSummary Summarise(const GeneratedLevel& level);

// CSV with a header line.
std::string WriteReportTable(const std::vector<LevelSummary>& rows);

}  // namespace levels
