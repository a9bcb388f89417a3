// getLevelData parses the whole level document on every level load. These
// measure it on a document of 2,000 levels, against the floor of reading the
// same text from a file.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <string>

#include "model/level_core.h"
#include "model/level_refs.h"

namespace {

constexpr int kLevels = 2000;

// Levels like the shipped ones: 4 to 12 boughs, two of them empty, every
// colour four times, shuffled over the others; one level per line.
std::string MakeDocument() {
    std::mt19937 random(2026);
    std::string text = "{\"levels\": [\n";
    for (int no = 1; no <= kLevels; ++no) {
        const int boughs = 4 + (no * 7) % 9;
        const int colours = boughs - 2;
        std::vector<int> birds;
        for (int c = 0; c < colours; ++c) birds.insert(birds.end(), 4, c);
        std::shuffle(birds.begin(), birds.end(), random);
        text += "  {\"no\": " + std::to_string(no) + ", \"map\": [";
        for (int b = 0; b < boughs; ++b) {
            text += b == 0 ? "{\"values\": [" : ", {\"values\": [";
            for (int p = 0; p < 4 && b < colours; ++p) {
                if (p > 0) text += ", ";
                text += std::to_string(birds[static_cast<std::size_t>(b * 4 + p)]);
            }
            text += "]}";
        }
        text += no == kLevels ? "]}\n" : "]},\n";
    }
    return text + "]}\n";
}

const std::string& Document() {
    static const std::string document = MakeDocument();
    return document;
}

void BM_GetLevelData(benchmark::State& state) {
    model::LevelCore level;
    level.levelSources = Document();
    const int levelID = static_cast<int>(state.range(0));
    for (auto _ : state) {
        level.getLevelData(levelID);
        benchmark::DoNotOptimize(level.numBoughToWin);
    }
    if (level.levelData.no != levelID) state.SkipWithError("level not found");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Document().size()));
    state.counters["doc_KiB"] = static_cast<double>(Document().size()) / 1024.0;
    model::LevelRefs::Reset();
}
BENCHMARK(BM_GetLevelData)->Arg(1)->Arg(kLevels)->Unit(benchmark::kMillisecond);

// The same levels written with two-space indentation, one code per line:
// about three times the text, so the level tool writes one level per line.
void BM_GetLevelData_Indented(benchmark::State& state) {
    static const std::string indented = nlohmann::json::parse(Document()).dump(2);
    model::LevelCore level;
    level.levelSources = indented;
    for (auto _ : state) {
        level.getLevelData(kLevels);
        benchmark::DoNotOptimize(level.numBoughToWin);
    }
    state.counters["doc_KiB"] = static_cast<double>(indented.size()) / 1024.0;
    model::LevelRefs::Reset();
}
BENCHMARK(BM_GetLevelData_Indented)->Unit(benchmark::kMillisecond);

// The general JSON parser alone, which getLevelData falls back on.
void BM_ParseWithGeneralJson(benchmark::State& state) {
    for (auto _ : state) {
        auto parsed = model::ParseLevelManagerWithJson(Document());
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_ParseWithGeneralJson)->Unit(benchmark::kMillisecond);

// The floor: the same text read from a file into memory.
void BM_ReadDocumentFile(benchmark::State& state) {
    const auto path = std::filesystem::temp_directory_path() / "plumora_levels_bench.json";
    std::ofstream(path, std::ios::binary) << Document();
    for (auto _ : state) {
        std::ifstream file(path, std::ios::binary);
        std::string text(std::filesystem::file_size(path), '\0');
        file.read(text.data(), static_cast<std::streamsize>(text.size()));
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Document().size()));
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadDocumentFile)->Unit(benchmark::kMillisecond);

}  // namespace
