/*
 * Runs the tool's commands over a level collection: dealing one, solving it, checking it, dealing
 * it again to compare, and timing the solver. Each command takes its levels from a document or a
 * Generator, prints its results on stdout and answers an exit code. Progress lines and failures go
 * to stderr, so the results can be piped on their own. The writing helpers report trouble as text,
 * where empty means success, and the command hands that text to Fail. The commands share no state
 * and can run in any order.
 */
#include "commands.h"

#include <chrono>
#include <cstdio>
#include <set>

#include "levels/core/collection_files.h"
#include "levels/core/level_checks.h"
#include "levels/core/level_report.h"
#include "levels/report/difficulty_plot.h"

namespace levels {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "plumora-levels: %s\n", message.c_str());
    return 1;
}

// A line on stderr every `every` levels, so long runs show that they move.
class Progress {
public:
    // The clock starts here, so build the object right before the work it times. `verb` is kept as
    // a bare pointer and has to outlive the object, which a string literal does.
    Progress(const char* verb, int total, int every = 100)
        : verb(verb), total(total), every(every), start(Clock::now()) {}
    void Done(int count) {
        // The second test closes a run whose total is not a multiple of `every`: 250 levels report
        // at 100, 200 and 250. `every` must not be 0.
        if (count % every == 0 || count == total) {
            std::fprintf(stderr, "  %s %d/%d levels, %.1f s\n", verb, count, total,
                         SecondsSince(start));
        }
    }

private:
    const char* verb;
    int total;
    int every;
    Clock::time_point start;
};

std::string MustWrite(const std::string& path, const std::string& text) {
    return WriteTextFile(path, text) ? "" : "cannot write " + path;
}

// Writes only the files whose options were given and stops at the first failure; a file written
// before that stays on disk. The report and the plot are made from the same rows, so they show the
// same figures.
std::string WriteCompanions(const CommandLine& line, const std::vector<GeneratedLevel>& levels,
                            std::uint64_t seed) {
    std::vector<LevelSummary> rows;
    for (const GeneratedLevel& level : levels) rows.push_back(Summarise(level));
    if (const auto path = line.Option("solutions")) {
        if (auto error = MustWrite(*path, WriteSolutionFile(SolutionsOf(levels, seed)));
            !error.empty()) {
            return error;
        }
    }
    if (const auto path = line.Option("report")) {
        if (auto error = MustWrite(*path, WriteReportTable(rows)); !error.empty()) return error;
    }
    if (const auto path = line.Option("plot")) {
        PlotOptions options;
        options.fontFile = line.Option("font").value_or("");
        if (auto error = WriteDifficultyPlot(rows, *path, options); !error.empty()) {
            return "plot " + *path + ": " + error;
        }
    }
    return {};
}

// Answers nothing, with `error` set, unless exactly one file was named and it loads.
std::optional<std::vector<LevelRecord>> DocumentArgument(const CommandLine& line,
                                                         std::string& error) {
    if (line.files.size() != 1) {
        error = "\"" + line.command + "\" wants one level document";
        return std::nullopt;
    }
    return LoadDocument(line.files[0], error);
}

// The plain result speaks when it is solved. Otherwise the one with the extra bough does, so when
// neither is solved it is that search's status which chooses between the two failure texts.
std::string Describe(const LevelRecord& level, const LevelVerdict& verdict) {
    const Solution& used = verdict.plain.Solved() ? verdict.plain : verdict.withExtra;
    std::string text =
        "level " + std::to_string(level.no) + ": " + std::to_string(level.map.size()) + " boughs, ";
    if (!used.Solved()) {
        return text +
               (used.status == SolveStatus::Unsolvable ? "no solution" : "search limit reached");
    }
    text += std::to_string(used.minMoves) + " moves, " + std::to_string(used.statesExplored) +
            " states explored";
    if (verdict.extraBoughNeeded) text += ", needs the extra bough";
    return text;
}

}  // namespace

int RunGenerate(const CommandLine& line) {
    std::string error;
    // -1 stands for a missing seed, so the range test below refuses an absent seed and a negative
    // one with the same message.
    const long long seed = line.Number("seed", -1, error);
    const long long count = line.Number("count", 2000, error);
    const auto out = line.Option("out");
    if (!error.empty()) return Fail(error);
    if (seed < 0 || !out) return Fail("generate wants --seed N (N >= 0) and --out FILE");
    // Tested while still a long long, because the casts to int below would cut a larger number
    // short.
    if (count < 1 || count > 100000) return Fail("--count wants 1 to 100000 levels");

    const auto start = Clock::now();
    Progress progress("generated", static_cast<int>(count));
    int done = 0;
    const Generator generator(static_cast<std::uint64_t>(seed));
    const auto levels = generator.GenerateCollection(
        static_cast<int>(count), [&](const GeneratedLevel&) { progress.Done(++done); });
    std::vector<LevelRecord> records;
    for (const GeneratedLevel& level : levels) records.push_back(level.record);
    // The document goes first, so a companion file that fails still leaves the levels on disk,
    // though the exit code is 1.
    if (auto problem = MustWrite(*out, WriteLevelDocument(records)); !problem.empty()) {
        return Fail(problem);
    }
    if (auto problem = WriteCompanions(line, levels, static_cast<std::uint64_t>(seed));
        !problem.empty()) {
        return Fail(problem);
    }
    std::printf("%lld levels from seed %lld written to %s in %.1f s\n", count, seed, out->c_str(),
                SecondsSince(start));
    return 0;
}

int RunSolve(const CommandLine& line) {
    std::string error;
    const auto levels = DocumentArgument(line, error);
    const long long only = line.Number("level", 0, error);
    // A document that did not load and a bad --level both leave their text in `error`; if both
    // happen, the message about the number replaces the first.
    if (!levels || !error.empty()) return Fail(error);
    int unsolved = 0;
    for (const LevelRecord& level : *levels) {
        // 0 is the fallback for a missing --level and lets each level through.
        if (only != 0 && level.no != only) continue;
        const LevelVerdict verdict = SolveLevel(PackedBoard::FromRows(level.map), false);
        // A level that needs the extra bough still counts as solved; only one that fails both ways
        // turns the exit code to 1.
        if (!verdict.plain.Solved() && !verdict.withExtra.Solved()) ++unsolved;
        std::printf("%s\n", Describe(level, verdict).c_str());
        // One level asked for: show its line too, as "source>destination(birds)".
        if (only != 0) {
            const Solution& used = verdict.plain.Solved() ? verdict.plain : verdict.withExtra;
            for (const Move& move : used.moves) {
                std::printf(" %d>%d(%d)", move.src, move.des, move.count);
            }
            if (!used.moves.empty()) std::printf("\n");
        }
    }
    return unsolved == 0 ? 0 : 1;
}

// Collects problems instead of stopping at the first, so one run lists them together: first the
// shape of the document, then what solving and replaying each level shows. Only a file that cannot
// be loaded ends the run early.
int RunValidate(const CommandLine& line) {
    std::string error;
    const auto levels = DocumentArgument(line, error);
    if (!levels) return Fail(error);
    std::vector<std::string> problems = CheckDocument(*levels);
    std::optional<SolutionFile> solutions;
    if (const auto path = line.Option("solutions")) {
        solutions = LoadSolutions(*path, error);
        if (!solutions) return Fail(error);
        if (solutions->levels.size() != levels->size()) {
            problems.push_back("the solution file has " + std::to_string(solutions->levels.size()) +
                               " levels, the document " + std::to_string(levels->size()));
        }
    }
    Progress progress("validated", static_cast<int>(levels->size()), 500);
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const LevelRecord& level = (*levels)[i];
        const LevelVerdict verdict = SolveLevel(PackedBoard::FromRows(level.map), false);
        const Solution& used = verdict.plain.Solved() ? verdict.plain : verdict.withExtra;
        if (!used.Solved()) problems.push_back(Describe(level, verdict));
        // Records are matched to levels by position, not by number. A shorter solution file has
        // already been reported by its size, so the levels past its end are solved but not
        // replayed.
        if (solutions && i < solutions->levels.size()) {
            const SolutionRecord& recorded = solutions->levels[i];
            if (auto why = ReplaySolution(level, recorded); !why.empty()) {
                problems.push_back("level " + std::to_string(level.no) + ": " + why);
            } else if (used.Solved() && static_cast<int>(recorded.moves.size()) != used.minMoves) {
                problems.push_back("level " + std::to_string(level.no) + ": recorded " +
                                   std::to_string(recorded.moves.size()) + " moves, fewest is " +
                                   std::to_string(used.minMoves));
            }
        }
        progress.Done(static_cast<int>(i) + 1);
    }
    for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
    std::printf("%zu levels, %zu problems\n", levels->size(), problems.size());
    return problems.empty() ? 0 : 1;
}

int RunRegenerate(const CommandLine& line) {
    std::string error;
    const auto levels = DocumentArgument(line, error);
    if (!levels) return Fail(error);
    const auto path = line.Option("solutions");
    if (!path) return Fail("regenerate wants --solutions FILE (it holds the seed)");
    const auto solutions = LoadSolutions(*path, error);
    if (!solutions) return Fail(error);
    const long long count = line.Number("count", static_cast<long long>(levels->size()), error);
    if (!error.empty()) return Fail(error);
    // The comparison below indexes the document by position, so a count above its size would read
    // past the end. A smaller count is a valid partial check: levels are dealt from 1 upwards, and
    // each depends only on the seed, its number and the levels before it.
    if (count < 1 || count > static_cast<long long>(levels->size())) {
        return Fail("--count wants 1 to " + std::to_string(levels->size()));
    }
    Progress progress("regenerated", static_cast<int>(count));
    int done = 0;
    const auto again = Generator(solutions->seed)
                           .GenerateCollection(static_cast<int>(count), [&](const GeneratedLevel&) {
                               progress.Done(++done);
                           });
    int differing = 0;
    for (std::size_t i = 0; i < again.size(); ++i) {
        if (again[i].record != (*levels)[i]) {
            // Differences are all counted but only the first ten are named, which keeps a wholly
            // different collection from flooding the output.
            if (++differing <= 10) std::printf("level %zu differs\n", i + 1);
        }
    }
    std::printf("%lld levels regenerated from seed %llu: %d differ\n", count,
                static_cast<unsigned long long>(solutions->seed), differing);
    return differing == 0 ? 0 : 1;
}

int RunBench(const CommandLine& line) {
    std::string error;
    const auto levels = DocumentArgument(line, error);
    if (!levels) return Fail(error);
    double total = 0;
    double hardestTime = 0;
    int hardest = 0;
    std::size_t states = 0;
    for (const LevelRecord& level : *levels) {
        // The clock covers packing the rows and solving them; loading the document and printing
        // stay outside.
        const auto start = Clock::now();
        const LevelVerdict verdict = SolveLevel(PackedBoard::FromRows(level.map), false);
        const double seconds = SecondsSince(start);
        total += seconds;
        // Both searches fall inside the timed span, so the states of both go into the rate: 500000
        // states in 0.25 s print as 2000000 states/s.
        states += verdict.plain.statesExplored + verdict.withExtra.statesExplored;
        // Strictly greater, so the earliest of equally slow levels is the one named.
        if (seconds > hardestTime) {
            hardestTime = seconds;
            hardest = level.no;
        }
    }
    std::printf("solved %zu levels in %.3f s (one core), %zu states explored, %.0f states/s\n",
                levels->size(), total, states, static_cast<double>(states) / total);
    std::printf("slowest: level %d in %.2f ms\n", hardest, hardestTime * 1000.0);
    return 0;
}

}  // namespace levels
