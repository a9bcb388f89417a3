// The game checks the level document once at start-up, before the first
// frame. This measures the check on the shipped assets/levels.json against a
// floor timed beside it (alternating who goes first): a bare simdjson DOM
// parse of the same text. The counters give the min, median and max of each
// in milliseconds and the ratio of the medians.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstddef>
#include <string_view>

#include "model/level_validator.h"
#include "paired_timing.h"

namespace {

using model_bench::Document;
using model_bench::TimeMs;

// The bird templates the shipped art has.
constexpr int kTemplates = 12;

// The floor: a fresh parser each time, as the validator has one per call.
bool ParseOnly(std::string_view text) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    return parser.parse(text.data(), text.size()).get(root) == simdjson::SUCCESS;
}

void BM_ValidateLevelDocument(benchmark::State& state) {
    if (Document().empty()) state.SkipWithError("assets/levels.json not found");
    std::size_t issues = 0;
    model_bench::Paired(
        state, "validate",
        [&] {
            return TimeMs([&] {
                issues = model::ValidateLevelDocument(Document(), kTemplates).issues.size();
                benchmark::DoNotOptimize(issues);
            });
        },
        [&] { return TimeMs([&] { benchmark::DoNotOptimize(ParseOnly(Document())); }); });
    state.counters["issues"] = static_cast<double>(issues);
}

BENCHMARK(BM_ValidateLevelDocument)->Iterations(60)->Unit(benchmark::kMillisecond);

// The general parser's reading alone, as before simdjson's: what a text the
// fast path leaves alone costs.
void BM_ValidateLevelDocumentWithJson(benchmark::State& state) {
    for (auto _ : state) {
        auto report = model::detail::ValidateLevelDocumentWithJson(Document(), kTemplates);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_ValidateLevelDocumentWithJson)->Unit(benchmark::kMillisecond);

}  // namespace
