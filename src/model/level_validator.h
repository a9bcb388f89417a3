#pragma once
// Checks a level document before the game or the level tool uses it.
// Hard breaches make the document unusable (the game refuses to start with
// it): among them anything that leaves nothing to play, since such a board
// can never be won. Soft breaches are reported as warnings and the level
// still loads.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model {

enum class Severity { hard, soft };

enum class LevelRule {
    // hard
    notJson,           // the text is not JSON
    noLevels,          // no `levels` array, or an empty one
    badRecord,         // a level, bough or code of the wrong JSON type
    numberOutOfRange,  // `no` beyond int
    noBoughs,          // a level without boughs
    noBirds,           // a level without birds
    tooManyBoughs,     // more than 12 boughs
    tooManyCodes,      // more than 4 codes on a bough
    codeOutOfRange,    // a code below 0 or not below the number of bird templates
    // soft
    colourNotMultipleOfFour,  // a colour whose count is not a multiple of 4
    numberBelowOne,           // `no` below 1
    numberUsedTwice,          // `no` already used by an earlier level
    completeAtStart,          // a bough of four birds of one code at the start
};

struct LevelIssue {
    int index;  // position in `levels`, -1 for the document as a whole
    int level;  // the level's `no` (0 when unknown or for the document)
    Severity severity;
    LevelRule rule;
    // "level 12: bough 3 holds 5 codes, at most 4 fit"; a record without a
    // usable `no` is named by its position: "levels[3]: not a level record"
    std::string message;

    bool operator==(const LevelIssue&) const = default;
};

struct ValidationReport {
    std::vector<LevelIssue> issues;

    bool HasHardBreach() const;
    std::vector<LevelIssue> Hard() const;
    std::vector<LevelIssue> Soft() const;

    bool operator==(const ValidationReport&) const = default;
};

Severity SeverityOf(LevelRule rule);

// Reads the text with simdjson where that can vouch for it (see the detail
// below) and with the general JSON parser otherwise; the report is the same
// either way.
ValidationReport ValidateLevelDocument(std::string_view text, int numBirdTemplates);

namespace detail {

// The two ways of reading, apart for the tests and the fuzz target. The fast
// one answers only for JSON simdjson accepts, without `\u` escapes, whose
// every number is a signed 64-bit integer and whose objects repeat no key
// (the general parser keeps the last of a repeated key, simdjson's lookup the
// first); anything else answers nothing and the general parser decides.
std::optional<ValidationReport> ValidateLevelDocumentFast(std::string_view text,
                                                          int numBirdTemplates);
ValidationReport ValidateLevelDocumentWithJson(std::string_view text, int numBirdTemplates);

}  // namespace detail

}  // namespace model
