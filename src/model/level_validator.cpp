#include "model/level_validator.h"

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "model/level_core.h"
#include "model/level_refs.h"

namespace model {
namespace {

using nlohmann::json;

class Checker {
public:
    // A record is named by its `no` once that is known, else by its position.
    Checker(ValidationReport& report, int index, std::optional<int> level)
        : report(report), index(index), level(level.value_or(0)), where(Where(index, level)) {}

    void Add(LevelRule rule, const std::string& what) {
        report.issues.push_back({index, level, SeverityOf(rule), rule, where + ": " + what});
    }

private:
    static std::string Where(int index, std::optional<int> level) {
        if (index < 0) return "document";
        if (level) return "level " + std::to_string(*level);
        return "levels[" + std::to_string(index) + "]";
    }

    ValidationReport& report;
    int index;
    int level;
    std::string where;
};

// The codes of one bough, or false when a code is not an integer.
bool ReadCodes(const json& bough, std::vector<long long>& codes) {
    codes.clear();
    if (!bough.is_object()) return false;
    const auto values = bough.find("values");
    if (values == bough.end()) return true;  // a missing field reads as empty
    if (!values->is_array()) return false;
    for (const json& code : *values) {
        if (!code.is_number_integer()) return false;
        codes.push_back(code.get<long long>());
    }
    return true;
}

void CheckBoughs(const json& map, int numBirdTemplates, Checker& check) {
    if (static_cast<int>(map.size()) > LevelCore::kMaxBoughs) {
        check.Add(LevelRule::tooManyBoughs, std::to_string(map.size()) + " boughs, at most " +
                                                std::to_string(LevelCore::kMaxBoughs) + " fit");
    }
    std::map<long long, int> colours;
    std::vector<long long> codes;
    int birds = 0;
    for (std::size_t b = 0; b < map.size(); ++b) {
        const std::string bough = "bough " + std::to_string(b);
        if (!ReadCodes(map[b], codes)) {
            check.Add(LevelRule::badRecord, bough + " is not a list of integer codes");
            continue;
        }
        if (codes.size() > LevelRefs::kPerches) {
            check.Add(LevelRule::tooManyCodes,
                      bough + " holds " + std::to_string(codes.size()) + " codes, at most 4 fit");
        }
        for (long long code : codes) {
            if (code < 0 || code >= numBirdTemplates) {
                check.Add(LevelRule::codeOutOfRange, bough + " holds code " + std::to_string(code) +
                                                         ", codes run from 0 to " +
                                                         std::to_string(numBirdTemplates - 1));
            }
            ++colours[code];
        }
        const bool complete =
            codes.size() == LevelRefs::kPerches &&
            std::all_of(codes.begin(), codes.end(), [&](long long c) { return c == codes[0]; });
        if (complete) check.Add(LevelRule::completeAtStart, bough + " is complete at the start");
        birds += static_cast<int>(codes.size());
    }
    if (map.empty()) {
        check.Add(LevelRule::noBoughs, "no boughs");
    } else if (birds == 0) {
        check.Add(LevelRule::noBirds, "no birds");
    }
    for (const auto& [code, count] : colours) {
        if (count % LevelRefs::kPerches != 0) {
            check.Add(LevelRule::colourNotMultipleOfFour, "code " + std::to_string(code) +
                                                              " occurs " + std::to_string(count) +
                                                              " times, not a multiple of 4");
        }
    }
}

void CheckLevel(const json& level, int index, int numBirdTemplates, std::set<long long>& used,
                ValidationReport& report) {
    if (!level.is_object()) {
        Checker(report, index, std::nullopt).Add(LevelRule::badRecord, "not a level record");
        return;
    }
    const auto no = level.find("no");
    if (no != level.end() && !no->is_number_integer()) {
        Checker(report, index, std::nullopt).Add(LevelRule::badRecord, "`no` is not an integer");
        return;
    }
    // Read unsigned and signed apart: a `no` beyond the signed range must not wrap into it.
    const bool fits = no == level.end() ||
                      (no->is_number_unsigned() ? no->get<unsigned long long>() <= INT_MAX
                                                : no->get<long long>() >= INT_MIN &&
                                                      no->get<long long>() <= INT_MAX);
    if (!fits) {
        Checker(report, index, std::nullopt)
            .Add(LevelRule::numberOutOfRange, "`no` " + no->dump() + " does not fit an int");
        return;
    }
    const long long number = no == level.end() ? 0 : no->get<long long>();
    // A record without `no` reads as level 0, which names nothing: name its position.
    Checker check(report, index,
                  no == level.end() ? std::nullopt : std::optional(static_cast<int>(number)));
    if (number < 1) check.Add(LevelRule::numberBelowOne, "`no` is below 1");
    if (!used.insert(number).second) check.Add(LevelRule::numberUsedTwice, "`no` is used twice");
    const auto map = level.find("map");
    if (map != level.end() && !map->is_array()) {
        check.Add(LevelRule::badRecord, "`map` is not a list of boughs");
        return;
    }
    CheckBoughs(map == level.end() ? json::array() : *map, numBirdTemplates, check);
}

}  // namespace

Severity SeverityOf(LevelRule rule) {
    switch (rule) {
        case LevelRule::notJson:
        case LevelRule::noLevels:
        case LevelRule::badRecord:
        case LevelRule::numberOutOfRange:
        case LevelRule::noBoughs:
        case LevelRule::noBirds:
        case LevelRule::tooManyBoughs:
        case LevelRule::tooManyCodes:
        case LevelRule::codeOutOfRange:
            return Severity::hard;
        default:
            return Severity::soft;
    }
}

bool ValidationReport::HasHardBreach() const {
    return std::any_of(issues.begin(), issues.end(),
                       [](const LevelIssue& i) { return i.severity == Severity::hard; });
}

std::vector<LevelIssue> ValidationReport::Hard() const {
    std::vector<LevelIssue> hard;
    std::copy_if(issues.begin(), issues.end(), std::back_inserter(hard),
                 [](const LevelIssue& i) { return i.severity == Severity::hard; });
    return hard;
}

std::vector<LevelIssue> ValidationReport::Soft() const {
    std::vector<LevelIssue> soft;
    std::copy_if(issues.begin(), issues.end(), std::back_inserter(soft),
                 [](const LevelIssue& i) { return i.severity == Severity::soft; });
    return soft;
}

ValidationReport ValidateLevelDocument(std::string_view text, int numBirdTemplates) {
    ValidationReport report;
    Checker document(report, -1, std::nullopt);
    const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        document.Add(LevelRule::notJson, "not valid JSON");
        return report;
    }
    const auto levels = doc.is_object() ? doc.find("levels") : doc.end();
    if (!doc.is_object() || levels == doc.end() || !levels->is_array()) {
        document.Add(LevelRule::noLevels, "no `levels` list");
        return report;
    }
    if (levels->empty()) {
        document.Add(LevelRule::noLevels, "the `levels` list is empty");
        return report;
    }
    std::set<long long> used;
    for (std::size_t i = 0; i < levels->size(); ++i) {
        CheckLevel((*levels)[i], static_cast<int>(i), numBirdTemplates, used, report);
    }
    return report;
}

}  // namespace model
