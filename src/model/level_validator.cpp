#include "model/level_validator.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include <simdjson.h>
#include <nlohmann/json.hpp>

#include "model/level_core.h"
#include "model/level_refs.h"

namespace model {
namespace {

using nlohmann::json;
namespace dom = simdjson::dom;

// Keeps a reference to the report, so the report must outlive it. CheckLevel uses short-lived ones
// for records rejected before their number is known.
class Checker {
public:
    // A record is named by its `no` once that is known, else by its position;
    // the name is built only for an issue, most records have none.
    Checker(ValidationReport& report, int index, std::optional<int> level)
        : report(report), index(index), level(level) {}

    void Add(LevelRule rule, const std::string& what) {
        // An issue without a known number stores level 0, so only its index and text tell which
        // record is meant. Severity comes from the rule alone, never from the call site.
        report.issues.push_back(
            {index, level.value_or(0), SeverityOf(rule), rule, Where() + ": " + what});
    }

private:
    std::string Where() const {
        // CheckDocument passes index -1 for faults of the document as a whole.
        if (index < 0) return "document";
        if (level) return "level " + std::to_string(*level);
        return "levels[" + std::to_string(index) + "]";
    }

    ValidationReport& report;
    int index;
    std::optional<int> level;
};

std::string BoughName(std::size_t b) {
    return "bough " + std::to_string(b);
}

// The checks below read the document through one of two small adapters with
// the same members, one over the general parser's values and one over
// simdjson's DOM, so that both readings share every rule and message.
class JsonNode {
public:
    // Only the address is kept, so the parsed json must outlive the node and all nodes found from
    // it.
    explicit JsonNode(const json& value) : value(&value) {}

    bool IsObject() const { return value->is_object(); }
    bool IsArray() const { return value->is_array(); }
    // True for unsigned values as well, so IsUnsigned picks out a part of these rather than a
    // separate kind.
    bool IsInteger() const { return value->is_number_integer(); }
    bool IsUnsigned() const { return value->is_number_unsigned(); }
    long long Int() const { return value->get<long long>(); }
    unsigned long long Unsigned() const { return value->get<unsigned long long>(); }
    std::string Dump() const { return value->dump(); }
    std::size_t Size() const { return value->size(); }

    std::optional<JsonNode> Find(const char* key) const {
        const auto found = value->find(key);
        if (found == value->end()) return std::nullopt;
        return JsonNode(*found);
    }

    // Calls visit with each item of an array until it returns false.
    template <typename Visit>
    void ForEach(Visit&& visit) const {
        for (const json& item : *value) {
            if (!visit(JsonNode(item))) return;
        }
    }

private:
    const json* value;
};

// A light handle into memory owned by the dom::parser, which must stay alive and not parse again
// while nodes are in use. The value_unsafe reads skip simdjson's type check, so callers test
// IsObject, IsArray or IsInteger before Find, Size, ForEach or Int.
class DomNode {
public:
    explicit DomNode(dom::element value) : value(value) {}

    bool IsObject() const { return value.is_object(); }
    bool IsArray() const { return value.is_array(); }
    bool IsInteger() const { return IsSigned() || IsUnsigned(); }
    bool IsUnsigned() const { return value.type() == dom::element_type::UINT64; }
    // As the general parser's get<long long>, an unsigned value is cast.
    long long Int() const {
        return IsUnsigned() ? static_cast<long long>(Unsigned()) : value.get_int64().value_unsafe();
    }
    unsigned long long Unsigned() const { return value.get_uint64().value_unsafe(); }
    std::string Dump() const {
        // Handles integers only, which is enough because CheckLevel dumps a `no` after IsInteger
        // has passed.
        return IsUnsigned() ? std::to_string(Unsigned()) : std::to_string(Int());
    }
    std::size_t Size() const {
        const dom::array items = value.get_array().value_unsafe();
        return items.size();
    }

    std::optional<DomNode> Find(const char* key) const {
        const dom::object object = value.get_object().value_unsafe();
        dom::element found;
        // An absent key comes back as an error code, which becomes an empty optional as in
        // JsonNode.
        if (object.at_key(key).get(found) != simdjson::SUCCESS) {
            return std::nullopt;
        }
        return DomNode(found);
    }

    template <typename Visit>
    void ForEach(Visit&& visit) const {
        const dom::array items = value.get_array().value_unsafe();
        for (dom::element item : items) {
            if (!visit(DomNode(item))) return;
        }
    }

private:
    bool IsSigned() const { return value.type() == dom::element_type::INT64; }

    dom::element value;
};

// The codes of one bough, or false when a code is not an integer.
template <typename Node>
bool ReadCodes(const Node& bough, std::vector<long long>& codes) {
    // The caller reuses one buffer for all boughs, so the previous bough's codes go first. After a
    // false result the buffer may hold a partial list: 1, 2.5, 3 leaves just the 1, and the caller
    // must not count it.
    codes.clear();
    if (!bough.IsObject()) return false;
    const std::optional<Node> values = bough.Find("values");
    if (!values) return true;  // a missing field reads as empty
    if (!values->IsArray()) return false;
    bool integers = true;
    values->ForEach([&](const Node& code) {
        integers = code.IsInteger();
        if (integers) codes.push_back(code.Int());
        // Stopping at the first non-integer also keeps the flag false, since a later integer would
        // set it back to true.
        return integers;
    });
    return integers;
}

// map is null for a level without `map`, which reads as no boughs.
template <typename Node>
void CheckBoughs(const Node* map, int numBirdTemplates, Checker& check) {
    const std::size_t size = map ? map->Size() : 0;
    if (static_cast<int>(size) > LevelCore::kMaxBoughs) {
        check.Add(LevelRule::tooManyBoughs, std::to_string(size) + " boughs, at most " +
                                                std::to_string(LevelCore::kMaxBoughs) + " fit");
    }
    std::vector<long long> colours;  // every code of the level, counted once sorted
    std::vector<long long> codes;
    int birds = 0;
    std::size_t b = 0;
    const auto checkBough = [&](const Node& bough) {
        const std::size_t at = b++;
        if (!ReadCodes(bough, codes)) {
            check.Add(LevelRule::badRecord, BoughName(at) + " is not a list of integer codes");
            return true;
        }
        if (codes.size() > LevelRefs::kPerches) {
            check.Add(
                LevelRule::tooManyCodes,
                BoughName(at) + " holds " + std::to_string(codes.size()) + " codes, at most 4 fit");
        }
        for (long long code : codes) {
            if (code < 0 || code >= numBirdTemplates) {
                check.Add(LevelRule::codeOutOfRange,
                          BoughName(at) + " holds code " + std::to_string(code) +
                              ", codes run from 0 to " + std::to_string(numBirdTemplates - 1));
            }
            colours.push_back(code);
        }
        const bool complete =
            codes.size() == LevelRefs::kPerches &&
            std::all_of(codes.begin(), codes.end(), [&](long long c) { return c == codes[0]; });
        if (complete) {
            check.Add(LevelRule::completeAtStart, BoughName(at) + " is complete at the start");
        }
        birds += static_cast<int>(codes.size());
        return true;
    };
    if (map) map->ForEach(checkBough);
    if (size == 0) {
        check.Add(LevelRule::noBoughs, "no boughs");
    } else if (birds == 0) {
        check.Add(LevelRule::noBirds, "no birds");
    }
    std::sort(colours.begin(), colours.end());
    for (auto run = colours.begin(); run != colours.end();) {
        const long long code = *run;
        const auto next = std::upper_bound(run, colours.end(), code);
        const auto count = next - run;
        run = next;
        if (count % LevelRefs::kPerches != 0) {
            check.Add(LevelRule::colourNotMultipleOfFour, "code " + std::to_string(code) +
                                                              " occurs " + std::to_string(count) +
                                                              " times, not a multiple of 4");
        }
    }
}

// The early returns matter: a record whose number can't be used is neither entered in `used` nor
// has its map checked. One whose `map` is not a list has already claimed its number by then.
template <typename Node>
void CheckLevel(const Node& level, int index, int numBirdTemplates, std::set<long long>& used,
                ValidationReport& report) {
    if (!level.IsObject()) {
        Checker(report, index, std::nullopt).Add(LevelRule::badRecord, "not a level record");
        return;
    }
    const std::optional<Node> no = level.Find("no");
    if (no && !no->IsInteger()) {
        Checker(report, index, std::nullopt).Add(LevelRule::badRecord, "`no` is not an integer");
        return;
    }
    // Read unsigned and signed apart: a `no` beyond the signed range must not wrap into it.
    const bool fits = !no || (no->IsUnsigned() ? no->Unsigned() <= INT_MAX
                                               : no->Int() >= INT_MIN && no->Int() <= INT_MAX);
    // Past this point the number is known to fit, which the cast to int for the Checker relies on.
    // A `no` of 2147483648 stops here.
    if (!fits) {
        Checker(report, index, std::nullopt)
            .Add(LevelRule::numberOutOfRange, "`no` " + no->Dump() + " does not fit an int");
        return;
    }
    // A missing `no` counts as 0, so it breaks the below-one rule, and a second such record is
    // also reported as used twice.
    const long long number = no ? no->Int() : 0;
    // A record without `no` reads as level 0, which names nothing: name its position.
    Checker check(report, index, no ? std::optional(static_cast<int>(number)) : std::nullopt);
    if (number < 1) check.Add(LevelRule::numberBelowOne, "`no` is below 1");
    // insert reports false when the number is already there, so the first holder goes unmentioned
    // and each later one gets an issue.
    if (!used.insert(number).second) check.Add(LevelRule::numberUsedTwice, "`no` is used twice");
    const std::optional<Node> map = level.Find("map");
    if (map && !map->IsArray()) {
        check.Add(LevelRule::badRecord, "`map` is not a list of boughs");
        return;
    }
    // The pointer refers to the local optional, which lives through the call.
    CheckBoughs(map ? &*map : nullptr, numBirdTemplates, check);
}

template <typename Node>
ValidationReport CheckDocument(const Node& doc, int numBirdTemplates) {
    ValidationReport report;
    Checker document(report, -1, std::nullopt);
    const std::optional<Node> levels = doc.IsObject() ? doc.Find("levels") : std::nullopt;
    if (!levels || !levels->IsArray()) {
        document.Add(LevelRule::noLevels, "no `levels` list");
        return report;
    }
    if (levels->Size() == 0) {
        document.Add(LevelRule::noLevels, "the `levels` list is empty");
        return report;
    }
    std::set<long long> used;
    int index = 0;
    levels->ForEach([&](const Node& level) {
        // The index advances for rejected records too, so it stays the position in the array;
        // returning true keeps one bad level from ending the walk.
        CheckLevel(level, index++, numBirdTemplates, used, report);
        return true;
    });
    return report;
}

// Whether simdjson's reading of the whole value means what the general
// parser's does: every number a signed 64-bit integer (a double, such as 1.0,
// 1e2 or, in some simdjson versions, -0, may read otherwise) and no object
// with a repeated key.
bool Vouches(dom::element value) {
    // Recurses through the whole tree, including fields the rules never look at, and one doubtful
    // value anywhere sends the entire document to the general parser.
    switch (value.type()) {
        case dom::element_type::ARRAY: {
            const dom::array items = value.get_array().value_unsafe();
            for (dom::element item : items) {
                if (!Vouches(item)) return false;
            }
            return true;
        }
        case dom::element_type::OBJECT: {
            const dom::object object = value.get_object().value_unsafe();
            // Records hold a few keys: compare those pairwise, sort only many.
            constexpr std::size_t kFew = 8;
            // Up to eight keys are compared as they arrive, without allocating. The ninth copies
            // those eight into `many`, and repeats among the larger set are found by sorting. For
            // 10 keys `many` ends with all 10; for 8 or fewer it stays empty and the final test
            // passes.
            std::array<std::string_view, kFew> few;
            std::vector<std::string_view> many;
            std::size_t count = 0;
            for (const dom::key_value_pair field : object) {
                if (!Vouches(field.value)) return false;
                if (count < kFew) {
                    // The search ends at `count`, so unfilled slots are not compared.
                    if (std::find(few.begin(), few.begin() + count, field.key) !=
                        few.begin() + count) {
                        return false;
                    }
                    few[count] = field.key;
                } else {
                    if (many.empty()) many.assign(few.begin(), few.end());
                    many.push_back(field.key);
                }
                ++count;
            }
            std::sort(many.begin(), many.end());
            return std::adjacent_find(many.begin(), many.end()) == many.end();
        }
        case dom::element_type::INT64:
        case dom::element_type::STRING:
        case dom::element_type::BOOL:
        case dom::element_type::NULL_VALUE:
            return true;
        // Doubles and integers above the signed 64-bit range, such as 9223372036854775808, land
        // here.
        default:
            return false;
    }
}

}  // namespace

// A rule not listed here is soft, so a new rule that should be hard must be added to the cases.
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
    // A report without issues gives false, as does one with soft issues alone.
    return std::any_of(issues.begin(), issues.end(),
                       [](const LevelIssue& i) { return i.severity == Severity::hard; });
}

// Returns copies in report order, so the result stays valid after the report is gone.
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

namespace detail {

// An empty result means undecided, not invalid: the general parser then judges the text. A report
// full of breaches is still an answer.
std::optional<ValidationReport> ValidateLevelDocumentFast(std::string_view text,
                                                          int numBirdTemplates) {
    // Escapes are where the two parsers could read a string apart (lone
    // surrogates); the shipped document has none.
    if (text.find("\\u") != std::string_view::npos) return std::nullopt;
    // Declared here because it owns the memory behind `root`; it must last until CheckDocument
    // returns. The report keeps its own strings and can leave the function.
    dom::parser parser;
    dom::element root;
    // By default this parse call copies the text into a padded buffer when needed, so the caller's
    // view needs no spare bytes after it.
    if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return std::nullopt;
    if (!Vouches(root)) return std::nullopt;
    return CheckDocument(DomNode(root), numBirdTemplates);
}

ValidationReport ValidateLevelDocumentWithJson(std::string_view text, int numBirdTemplates) {
    const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        // Text that is not JSON yields this single issue, since there is no tree for the other
        // rules to read.
        ValidationReport report;
        Checker(report, -1, std::nullopt).Add(LevelRule::notJson, "not valid JSON");
        return report;
    }
    return CheckDocument(JsonNode(doc), numBirdTemplates);
}

}  // namespace detail

ValidationReport ValidateLevelDocument(std::string_view text, int numBirdTemplates) {
    // Tests whether there is a report, not whether it is free of issues, so a document with
    // breaches is not read twice.
    if (auto fast = detail::ValidateLevelDocumentFast(text, numBirdTemplates)) {
        return *std::move(fast);
    }
    return detail::ValidateLevelDocumentWithJson(text, numBirdTemplates);
}

}  // namespace model
