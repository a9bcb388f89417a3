#pragma once
// What the model's benchmarks on the shipped assets/levels.json share: the
// text, and a measured call timed beside a floor (alternating who goes first)
// with the min, median and max of each in milliseconds and the ratio of the
// medians as counters.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace model_bench {

inline const std::string& Document() {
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
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double Median(std::vector<double> samples) {
    if (samples.empty()) return 0.0;
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

inline void SetFigures(benchmark::State& state, const std::string& name,
                       const std::vector<double>& ms) {
    if (ms.empty()) return;
    state.counters[name + "_min_ms"] = *std::min_element(ms.begin(), ms.end());
    state.counters[name + "_p50_ms"] = Median(ms);
    state.counters[name + "_max_ms"] = *std::max_element(ms.begin(), ms.end());
}

// Each of the two returns the milliseconds of its own timed part; the
// measured one's counters are named by name.
template <typename Measured, typename Floor>
void Paired(benchmark::State& state, const std::string& name, Measured&& measured, Floor&& floor) {
    std::vector<double> measuredMs;
    std::vector<double> floorMs;
    bool even = true;
    for (auto _ : state) {
        if (even) {
            measuredMs.push_back(measured());
            floorMs.push_back(floor());
        } else {
            floorMs.push_back(floor());
            measuredMs.push_back(measured());
        }
        even = !even;
    }
    SetFigures(state, name, measuredMs);
    SetFigures(state, "floor", floorMs);
    const double floorMedian = Median(floorMs);
    state.counters["ratio_p50"] = floorMedian > 0 ? Median(measuredMs) / floorMedian : 0;
    state.counters["doc_KiB"] = static_cast<double>(Document().size()) / 1024.0;
}

}  // namespace model_bench
