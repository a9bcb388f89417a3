// The shipped collection: assets/levels.json as the game reads it, with the
// solutions, report and seed kept beside it in assets/levels/.
//
// Every recorded solution is replayed through the model. Re-solving and
// regenerating cost more, so they run on a fixed sample spread over the
// whole collection (the full check is "plumora-levels regenerate").

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "levels/core/generator.h"
#include "levels/core/level_checks.h"
#include "levels/core/level_document.h"
#include "model/level_validator.h"
#include "model_board.h"

namespace levels {
namespace {

const std::string kAssets = PLUMORA_ASSET_DIR;

struct ReportRow {
    int boughs = 0;
    int minMoves = 0;
    double difficulty = 0;
};

class ShippedCollection : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        text = ReadTextFile(kAssets + "/levels.json").value_or("");
        levels = ReadLevelDocument(text).value_or(std::vector<LevelRecord>{});
        const auto solutionText = ReadTextFile(kAssets + "/levels/solutions.json");
        solutions = ReadSolutionFile(solutionText.value_or("")).value_or(SolutionFile{});
        std::istringstream report(ReadTextFile(kAssets + "/levels/report.csv").value_or(""));
        std::string line;
        std::getline(report, line);  // header
        while (std::getline(report, line)) {
            ReportRow row;
            int no = 0;
            std::size_t states = 0;
            double stuck = 0;
            std::sscanf(line.c_str(), "%d,%d,%*d,%d,%zu,%lf,%lf", &no, &row.boughs, &row.minMoves,
                        &states, &stuck, &row.difficulty);
            rows.push_back(row);
        }
    }

    // Levels 1 to 10, then every 181st: all stages, peaks and breathers.
    static std::vector<int> Sample() {
        std::vector<int> sample;
        for (int no = 1; no <= static_cast<int>(levels.size()); ++no) {
            if (no <= 10 || no % 181 == 0) sample.push_back(no);
        }
        return sample;
    }

    static inline std::string text;
    static inline std::vector<LevelRecord> levels;
    static inline SolutionFile solutions;
    static inline std::vector<ReportRow> rows;
};

TEST_F(ShippedCollection, PassesTheGamesValidatorWithoutABreach) {
    ASSERT_FALSE(text.empty());
    const model::ValidationReport report = model::ValidateLevelDocument(text, kBirdTemplates);
    for (const model::LevelIssue& issue : report.issues) ADD_FAILURE() << issue.message;
}

TEST_F(ShippedCollection, HoldsTwoThousandLevelsNumberedFromOne) {
    EXPECT_GE(levels.size(), 2000u);
    for (const std::string& problem : CheckDocument(levels)) ADD_FAILURE() << problem;
    std::set<StateKey> boards;
    for (const LevelRecord& level : levels) {
        EXPECT_TRUE(boards.insert(PackedBoard::FromRows(level.map).Key()).second)
            << "level " << level.no << " repeats an earlier board";
    }
}

TEST_F(ShippedCollection, IsTheToolsOwnCompactOutput) {
    EXPECT_EQ(WriteLevelDocument(levels), text) << "edited by hand, or written by another tool";
}

TEST_F(ShippedCollection, EveryRecordedSolutionWinsThroughTheModel) {
    ASSERT_EQ(solutions.levels.size(), levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const SolutionRecord& solution = solutions.levels[i];
        ASSERT_EQ(solution.no, levels[i].no);
        // Only the extra-bough lesson leans on the extra bough.
        EXPECT_EQ(solution.extraBough, levels[i].no == 4) << "level " << solution.no;
        testing::ModelBoard game(levels[i], solution.extraBough);
        for (const Move& move : solution.moves) {
            ASSERT_EQ(game.Play(move), "") << "level " << solution.no;
        }
        EXPECT_TRUE(game.IsWon()) << "level " << solution.no;
    }
}

TEST_F(ShippedCollection, ReportAgreesWithDocumentAndSolutions) {
    ASSERT_EQ(rows.size(), levels.size());
    ASSERT_EQ(solutions.levels.size(), levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(rows[i].boughs, static_cast<int>(levels[i].map.size()));
        EXPECT_EQ(rows[i].minMoves, static_cast<int>(solutions.levels[i].moves.size()));
    }
}

TEST_F(ShippedCollection, SampledSolutionsAreTheShortest) {
    for (int no : Sample()) {
        const SolutionRecord& recorded = solutions.levels[static_cast<std::size_t>(no - 1)];
        PackedBoard board = PackedBoard::FromRows(levels[static_cast<std::size_t>(no - 1)].map);
        if (recorded.extraBough) board.AddEmptyBough();
        const Solution solution = Solve(board);
        ASSERT_TRUE(solution.Solved()) << "level " << no;
        EXPECT_EQ(solution.minMoves, static_cast<int>(recorded.moves.size())) << "level " << no;
    }
}

TEST_F(ShippedCollection, SampledLevelsRegenerateFromTheRecordedSeed) {
    ASSERT_NE(solutions.seed, 0u);
    const Generator generator(solutions.seed);
    for (int no : Sample()) {
        // A level avoids the boards of the levels before it, nothing more.
        std::set<StateKey> taken;
        for (int earlier = 1; earlier < no; ++earlier) {
            taken.insert(
                PackedBoard::FromRows(levels[static_cast<std::size_t>(earlier - 1)].map).Key());
        }
        EXPECT_EQ(generator.Generate(no, taken).record, levels[static_cast<std::size_t>(no - 1)])
            << "level " << no;
    }
}

TEST_F(ShippedCollection, DifficultyRisesWithBreathersAfterPeaks) {
    ASSERT_GE(rows.size(), 2000u);
    // Blocks of 200 levels: each later block is harder on average than the first.
    std::vector<double> blockMean;
    for (std::size_t from = 0; from + 200 <= 2000; from += 200) {
        double sum = 0;
        for (std::size_t i = from; i < from + 200; ++i) sum += rows[i].difficulty;
        blockMean.push_back(sum / 200);
    }
    for (std::size_t b = 1; b < blockMean.size(); ++b) EXPECT_GT(blockMean[b], blockMean[0]);
    EXPECT_GT(blockMean.back(), blockMean[blockMean.size() / 2]);
    // The tenth level of a run is its peak, the next one a breather.
    int peaksAboveBreathers = 0;
    int runs = 0;
    for (std::size_t peak = 9; peak + 1 < 2000; peak += 10, ++runs) {
        if (rows[peak].difficulty > rows[peak + 1].difficulty) ++peaksAboveBreathers;
    }
    EXPECT_GT(peaksAboveBreathers, runs * 8 / 10);
}

}  // namespace
}  // namespace levels
