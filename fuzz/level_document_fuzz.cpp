// The level document as the game reads it. Checks that the records
// getLevelData uses (simdjson's, or the general parser's where simdjson does
// not vouch for the text) equal those of the general JSON parser, for the
// whole document and for each level asked for alone; that the validator never
// throws or crashes and reports the same through simdjson as through the
// general parser; and that a document the validator lets through gives a
// board the game can show: 1 to 12 boughs, at most four known codes each,
// some birds, and a board map of one row per bough plus the spare.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz_check.h"
#include "model/level_core.h"
#include "model/level_document_reader.h"
#include "model/level_manager.h"
#include "model/level_refs.h"
#include "model/level_validator.h"

namespace {

// The bird templates the shipped art has.
constexpr int kTemplates = 12;

// Deliberately the plain nlohmann path (with the records' own from_json),
// whatever reader ParseLevelManager uses.
std::optional<model::LevelManager> ReadWithJson(std::string_view text) {
    const auto doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return std::nullopt;
    try {
        return doc.get<model::LevelManager>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// What getLevelData reads for levelID: every record's number, and the map of
// the first record numbered levelID only.
std::optional<model::LevelManager> NumbersOnly(std::optional<model::LevelManager> manager,
                                               int levelID) {
    if (!manager) return manager;
    bool taken = false;
    for (model::LevelData& level : manager->levels) {
        if (!taken && level.no == levelID) {
            taken = true;
        } else {
            level.map.clear();
        }
    }
    return manager;
}

void CheckPlayable(const model::LevelManager& manager, std::string_view text) {
    PLUMORA_FUZZ_CHECK(!manager.levels.empty(), "an accepted document has no levels");
    model::LevelCore core;
    core.levelSources = std::string(text);
    std::set<int> seen;
    for (const model::LevelData& level : manager.levels) {
        PLUMORA_FUZZ_CHECK(!level.map.empty(), "an accepted level has no boughs");
        PLUMORA_FUZZ_CHECK(level.map.size() <= model::LevelCore::kMaxBoughs,
                           "an accepted level has more boughs than fit");
        PLUMORA_FUZZ_CHECK(model::CountBirds(level) > 0, "an accepted level has no birds");
        for (const model::Bough& bough : level.map) {
            PLUMORA_FUZZ_CHECK(bough.values.size() <= model::LevelRefs::kPerches,
                               "an accepted bough holds more codes than perches");
            for (int code : bough.values) {
                PLUMORA_FUZZ_CHECK(code >= 0 && code < kTemplates, "an accepted code has no bird");
            }
        }
        if (!seen.insert(level.no).second) continue;  // the first record of a number is played
        core.getLevelData(level.no);
        PLUMORA_FUZZ_CHECK(core.levelData == level, "getLevelData took another record");
        const model::LevelRefs::Board& board = model::LevelRefs::map;
        PLUMORA_FUZZ_CHECK(board.size() == level.map.size() + 1,
                           "the board map has the wrong rows");
        for (std::size_t r = 0; r < board.size(); ++r) {
            for (std::size_t p = 0; p < model::LevelRefs::kPerches; ++p) {
                const int want = r < level.map.size() && p < level.map[r].values.size()
                                     ? level.map[r].values[p]
                                     : model::LevelRefs::kEmptyPerch;
                PLUMORA_FUZZ_CHECK(board[r][p] == want, "the board map differs from the record");
            }
        }
        PLUMORA_FUZZ_CHECK(core.numBoughToWin == model::CountBirds(level) / 4,
                           "the count of boughs to complete is wrong");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<model::LevelManager> general = ReadWithJson(text);
    PLUMORA_FUZZ_CHECK(model::ParseLevelManager(text) == general,
                       "the game's reader and the general parser disagree");
    if (const auto fast = model::ReadLevelDocumentFast(text)) {
        PLUMORA_FUZZ_CHECK(fast == general, "simdjson's records differ from the general parser's");
    }
    // Each number the document holds, and one it does not.
    std::set<int> asked{0, 1};
    if (general) {
        for (const model::LevelData& level : general->levels) asked.insert(level.no);
    }
    for (const int levelID : asked) {
        PLUMORA_FUZZ_CHECK(model::ParseLevelNumbers(text, levelID) == NumbersOnly(general, levelID),
                           "the records read for one level differ from the general parser's");
    }

    const model::ValidationReport report = model::ValidateLevelDocument(text, kTemplates);
    PLUMORA_FUZZ_CHECK(report == model::detail::ValidateLevelDocumentWithJson(text, kTemplates),
                       "the validator's report differs from the general parser's");
    if (const auto fast = model::detail::ValidateLevelDocumentFast(text, kTemplates)) {
        PLUMORA_FUZZ_CHECK(*fast == report, "the fast validator's report differs");
    }
    for (const model::LevelIssue& issue : report.issues) {
        PLUMORA_FUZZ_CHECK(!issue.message.empty(), "an issue without a message");
    }
    if (!report.HasHardBreach()) {
        PLUMORA_FUZZ_CHECK(general.has_value(), "the validator accepts what cannot be read");
        CheckPlayable(*general, text);
    }
    model::LevelRefs::Reset();
    return 0;
}
