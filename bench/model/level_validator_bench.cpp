// The game checks the level document once at start-up, before the first
// frame. This measures the check on the shipped assets/levels.json against a
// floor timed beside it (alternating who goes first): a bare simdjson DOM
// parse of the same text. The counters give the min, median and max of each
// in milliseconds and the ratio of the medians.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/level_validator.h"

namespace {

using Clock = std::chrono::steady_clock;

// The bird templates the shipped art has.
constexpr int kTemplates = 12;

const std::string& Document() {
    static const std::string document = [] {
        std::ifstream file(std::filesystem::path(PLUMORA_ASSET_DIR) / "levels.json",
                           std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }();
    return document;
}

template <typename Work>
double TimeMs(Work&& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> samples) {
    if (samples.empty()) return 0.0;
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

void SetFigures(benchmark::State& state, const std::string& name, const std::vector<double>& ms) {
    if (ms.empty()) return;
    state.counters[name + "_min_ms"] = *std::min_element(ms.begin(), ms.end());
    state.counters[name + "_p50_ms"] = Median(ms);
    state.counters[name + "_max_ms"] = *std::max_element(ms.begin(), ms.end());
}

// The floor: a fresh parser each time, as the validator has one per call.
bool ParseOnly(std::string_view text) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    return parser.parse(text.data(), text.size()).get(root) == simdjson::SUCCESS;
}

void BM_ValidateLevelDocument(benchmark::State& state) {
    if (Document().empty()) state.SkipWithError("assets/levels.json not found");
    std::vector<double> validateMs;
    std::vector<double> floorMs;
    std::size_t issues = 0;
    bool even = true;
    const auto validate = [&] {
        validateMs.push_back(TimeMs([&] {
            const auto report = model::ValidateLevelDocument(Document(), kTemplates);
            issues = report.issues.size();
            benchmark::DoNotOptimize(issues);
        }));
    };
    const auto floor = [&] {
        floorMs.push_back(TimeMs([&] { benchmark::DoNotOptimize(ParseOnly(Document())); }));
    };
    for (auto _ : state) {
        if (even) {
            validate();
            floor();
        } else {
            floor();
            validate();
        }
        even = !even;
    }
    SetFigures(state, "validate", validateMs);
    SetFigures(state, "floor", floorMs);
    const double floorMedian = Median(floorMs);
    state.counters["ratio_p50"] = floorMedian > 0 ? Median(validateMs) / floorMedian : 0;
    state.counters["issues"] = static_cast<double>(issues);
    state.counters["doc_KiB"] = static_cast<double>(Document().size()) / 1024.0;
}

BENCHMARK(BM_ValidateLevelDocument)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
