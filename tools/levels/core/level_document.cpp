/*
 * Turns levels and recorded solutions into JSON text and back, and moves whole files between disk
 * and memory. The writers assemble the text by hand so that each record takes one line, while the
 * readers parse it with nlohmann::json and build plain structs. Every reader answers with an empty
 * optional on failure. The level reader tests each field before converting it, whereas the
 * solution reader relies on the library's exceptions.
 */
#include "levels/core/level_document.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace levels {
namespace {

using nlohmann::json;

// No comma leads or trails: {3,0,7} gives "3,0,7", and an empty vector gives an empty string,
// which the callers wrap into a valid "[]".
std::string JoinInts(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

// T cannot be deduced from the arguments, so each caller names it. A null `error` drops the reason
// but still fails the read.
template <typename T>
std::optional<T> Fail(std::string* error, const std::string& why) {
    if (error != nullptr) *error = why;
    return std::nullopt;
}

}  // namespace

// The keys written here are the ones ReadLevelDocument demands, so a change to either has to be
// made in both. With no levels the result is still valid JSON holding an empty array.
std::string WriteLevelDocument(const std::vector<LevelRecord>& levels) {
    std::string text = "{\"levels\":[\n";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        text += "{\"no\":" + std::to_string(levels[i].no) + ",\"map\":[";
        for (std::size_t b = 0; b < levels[i].map.size(); ++b) {
            if (b > 0) text += ',';
            text += "{\"values\":[" + JoinInts(levels[i].map[b]) + "]}";
        }
        // JSON allows no trailing comma, so the last level closes without one.
        text += i + 1 < levels.size() ? "]},\n" : "]}\n";
    }
    return text + "]}\n";
}

std::optional<std::vector<LevelRecord>> ReadLevelDocument(const std::string& text,
                                                          std::string* error) {
    // The final `false` turns exceptions off: malformed text comes back as a discarded value,
    // which has to be tested before anything else.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return Fail<std::vector<LevelRecord>>(error, "not JSON");
    // The order matters: operator[] on a const json needs an existing key, so contains() must
    // succeed first. The same holds for the checks on levels and boughs below.
    if (!doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array()) {
        return Fail<std::vector<LevelRecord>>(error, "no \"levels\" array");
    }
    std::vector<LevelRecord> levels;
    for (const json& level : doc["levels"]) {
        if (!level.is_object() || !level.contains("no") || !level["no"].is_number_integer() ||
            !level.contains("map") || !level["map"].is_array()) {
            // Without a usable "no" the message falls back on the position, counted from 1: after
            // two levels have been read, the third is reported as level 3.
            return Fail<std::vector<LevelRecord>>(
                error, "level " + std::to_string(levels.size() + 1) + ": needs \"no\" and \"map\"");
        }
        LevelRecord record{level["no"].get<int>(), {}};
        for (const json& bough : level["map"]) {
            if (!bough.is_object() || !bough.contains("values") || !bough["values"].is_array()) {
                return Fail<std::vector<LevelRecord>>(
                    error, "level " + std::to_string(record.no) + ": bough without \"values\"");
            }
            std::vector<int> values;
            for (const json& code : bough["values"]) {
                if (!code.is_number_integer()) {
                    return Fail<std::vector<LevelRecord>>(
                        error, "level " + std::to_string(record.no) + ": bird code not an integer");
                }
                values.push_back(code.get<int>());
            }
            record.map.push_back(std::move(values));
        }
        levels.push_back(std::move(record));
    }
    return levels;
}

// Each move becomes a triple in the order src, des, count, such as [0,4,2]. ReadSolutionFile picks
// the values out by position, so the order is part of the format.
std::string WriteSolutionFile(const SolutionFile& file) {
    std::string text = "{\"seed\":" + std::to_string(file.seed) + ",\"levels\":[\n";
    for (std::size_t i = 0; i < file.levels.size(); ++i) {
        const SolutionRecord& record = file.levels[i];
        text += "{\"no\":" + std::to_string(record.no) +
                ",\"extraBough\":" + (record.extraBough ? "true" : "false") + ",\"moves\":[";
        for (std::size_t m = 0; m < record.moves.size(); ++m) {
            const Move& move = record.moves[m];
            if (m > 0) text += ',';
            text += '[' + JoinInts({move.src, move.des, move.count}) + ']';
        }
        text += i + 1 < file.levels.size() ? "]},\n" : "]}\n";
    }
    return text + "]}\n";
}

std::optional<SolutionFile> ReadSolutionFile(const std::string& text, std::string* error) {
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("levels")) {
        return Fail<SolutionFile>(error, "not a solution file");
    }
    // at() throws on a missing key or index and get() on a wrong type, both as json::exception, so
    // one handler covers the nested fields. The partly filled `file` is dropped with the scope.
    try {
        SolutionFile file;
        // An absent "seed" reads as 0 and an absent "extraBough" as false, but a present value of
        // an unfit type still fails the read.
        file.seed = doc.value("seed", std::uint64_t{0});
        for (const json& level : doc.at("levels")) {
            SolutionRecord record;
            record.no = level.at("no").get<int>();
            record.extraBough = level.value("extraBough", false);
            for (const json& move : level.at("moves")) {
                record.moves.push_back(
                    {move.at(0).get<int>(), move.at(1).get<int>(), move.at(2).get<int>()});
            }
            file.levels.push_back(std::move(record));
        }
        return file;
    } catch (const json::exception& e) {
        return Fail<SolutionFile>(error, e.what());
    }
}

// Binary mode keeps line endings as they are on disk. An empty file gives an empty string, so only
// a file that cannot be opened answers nothing.
std::optional<std::string> ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteTextFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace levels
