#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "model/level_validator.h"

namespace model {
namespace {

// Six templates make 0 to 5 the valid codes, so the tables use 5 as the last good code and 6 as
// the first bad one.
constexpr int kTemplates = 6;

// The part of an issue that the table compares. Message and index are left out here and checked by
// the message tests below.
struct Expected {
    LevelRule rule;
    // 0 where the document has no readable level number, as for a text that is not JSON or a
    // record whose `no` is a string.
    int level;
    Severity severity;
    bool operator==(const Expected&) const = default;
};

// Used for each element when the vectors of issues differ. The rule appears as its enum number.
void PrintTo(const Expected& e, std::ostream* os) {
    *os << "{rule " << static_cast<int>(e.rule) << ", level " << e.level << ", "
        << (e.severity == Severity::hard ? "hard" : "soft") << "}";
}

struct ValidatorCase {
    const char* name;
    std::string document;
    // In the order of the report: the vectors are compared position by position, so a rule broken
    // four times is listed four times.
    std::vector<Expected> issues;
};

void PrintTo(const ValidatorCase& c, std::ostream* os) {
    *os << c.name;
}

// Wraps records that are already separated by commas. An empty string gives an empty `levels`
// list, not a document without one.
std::string Doc(const std::string& levels) {
    return R"({"levels": [)" + levels + "]}";
}

// A sound level: two colours, four birds each, nothing complete.
const std::string kGood =
    R"({"no": 1, "map": [{"values": [0, 1, 0, 1]}, {"values": [1, 0, 1, 0]}, {"values": []}]})";

class ValidatorTest : public ::testing::TestWithParam<ValidatorCase> {};

TEST_P(ValidatorTest, ReportsEachBreachWithItsLevelAndRule) {
    const ValidationReport report = ValidateLevelDocument(GetParam().document, kTemplates);
    std::vector<Expected> got;
    for (const LevelIssue& issue : report.issues) {
        // Narrows each issue to the compared fields. The message only has to be non-empty here.
        got.push_back({issue.rule, issue.level, issue.severity});
        EXPECT_FALSE(issue.message.empty());
    }
    EXPECT_EQ(got, GetParam().issues);
    // The expected flag is derived from the table, so a case with only soft issues also checks
    // that HasHardBreach stays false.
    const bool hard = std::any_of(GetParam().issues.begin(), GetParam().issues.end(),
                                  [](const Expected& e) { return e.severity == Severity::hard; });
    EXPECT_EQ(report.HasHardBreach(), hard);
    EXPECT_EQ(detail::ValidateLevelDocumentWithJson(GetParam().document, kTemplates), report);
    // An empty result means the fast path declined the text, which is no failure here. Which texts
    // it must answer is checked by the PathCase table.
    if (const auto fast = detail::ValidateLevelDocumentFast(GetParam().document, kTemplates)) {
        EXPECT_EQ(*fast, report);
    }
}

using R = LevelRule;
constexpr Severity H = Severity::hard;
constexpr Severity S = Severity::soft;

INSTANTIATE_TEST_SUITE_P(
    Documents, ValidatorTest,
    ::testing::Values(
        ValidatorCase{"SoundDocument", Doc(kGood), {}},
        ValidatorCase{"NotJson", R"({"levels": [)", {{R::notJson, 0, H}}},
        ValidatorCase{"NoLevels", R"({"level": []})", {{R::noLevels, 0, H}}},
        ValidatorCase{"LevelsNotAList", R"({"levels": 3})", {{R::noLevels, 0, H}}},
        ValidatorCase{"TopLevelArray", "[]", {{R::noLevels, 0, H}}},
        ValidatorCase{"ThirteenBoughs",
                      Doc(R"({"no": 5, "map": [{"values": [0, 0, 0, 1]}, {"values": [1, 1, 1, 0]},
                          {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}]})"),
                      {{R::tooManyBoughs, 5, H}}},
        ValidatorCase{"TwelveBoughsFit",
                      Doc(R"({"no": 5, "map": [{"values": [0, 0, 0, 1]}, {"values": [1, 1, 1, 0]},
                          {}, {}, {}, {}, {}, {}, {}, {}, {}, {}]})"),
                      {}},
        ValidatorCase{"FiveCodesOnABough",
                      Doc(R"({"no": 2, "map": [{"values": [0, 1, 0, 1, 0]},
                          {"values": [1, 0, 1]}]})"),
                      {{R::tooManyCodes, 2, H}}},
        ValidatorCase{
            "NegativeCode",
            Doc(R"({"no": 3, "map": [{"values": [-1, 0, 0, 0]}, {"values": [0, -1, -1, -1]}]})"),
            {{R::codeOutOfRange, 3, H},
             {R::codeOutOfRange, 3, H},
             {R::codeOutOfRange, 3, H},
             {R::codeOutOfRange, 3, H}}},
        ValidatorCase{
            "CodeOfNoTemplate",
            Doc(R"({"no": 4, "map": [{"values": [6, 5, 5, 5]}, {"values": [5, 6, 6, 6]}]})"),
            {{R::codeOutOfRange, 4, H},
             {R::codeOutOfRange, 4, H},
             {R::codeOutOfRange, 4, H},
             {R::codeOutOfRange, 4, H}}},
        ValidatorCase{
            "LastTemplateIsFine",
            Doc(R"({"no": 4, "map": [{"values": [5, 0, 5, 0]}, {"values": [0, 5, 0, 5]}]})"),
            {}},
        ValidatorCase{
            "WrongTypes",
            Doc(R"({"no": "1"}, {"no": 2, "map": {}}, {"no": 3, "map": [{"values": [0.5]}]},
                          7)"),
            {{R::badRecord, 0, H},
             {R::badRecord, 2, H},
             {R::badRecord, 3, H},
             {R::noBirds, 3, H},
             {R::badRecord, 0, H}}},
        ValidatorCase{"ColourNotAMultipleOfFour",
                      Doc(R"({"no": 1, "map": [{"values": [0, 1, 0]}, {"values": [1, 0, 1, 1]}]})"),
                      {{R::colourNotMultipleOfFour, 1, S}}},
        ValidatorCase{
            "NumberBelowOneAndUsedTwice",
            Doc(kGood + "," + kGood +
                R"(, {"no": 0, "map": [{"values": [0, 1, 0, 1]}, {"values": [1, 0, 1, 0]}]})"),
            {{R::numberUsedTwice, 1, S}, {R::numberBelowOne, 0, S}}},
        ValidatorCase{"MissingNumber",
                      Doc(R"({"map": [{"values": [0, 1, 0, 1]}, {"values": [1, 0, 1, 0]}]})"),
                      {{R::numberBelowOne, 0, S}}},
        // Nothing to play is a board that can never be won: refused like a broken record.
        ValidatorCase{"NoBirds",
                      Doc(R"({"no": 1, "map": [{}, {"values": []}]}, {"no": 2, "map": [{}]})"),
                      {{R::noBirds, 1, H}, {R::noBirds, 2, H}}},
        ValidatorCase{"NoBoughs",
                      Doc(kGood + R"(, {"no": 2, "map": []}, {"no": 3})"),
                      {{R::noBoughs, 2, H}, {R::noBoughs, 3, H}}},
        ValidatorCase{"NumberBeyondInt",
                      Doc(R"({"no": 2147483648, "map": []}, {"no": -2147483649},
                          {"no": 18446744073709551615})"),
                      {{R::numberOutOfRange, 0, H},
                       {R::numberOutOfRange, 0, H},
                       {R::numberOutOfRange, 0, H}}},
        ValidatorCase{
            "NumberAtTheIntLimits",
            Doc(R"({"no": 2147483647, "map": [{"values": [0, 0, 0, 1]}, {"values": [1, 1, 1, 0]}]},
                          {"no": -2147483648, "map": [{"values": [0, 0, 0, 1]}, {"values": [1, 1, 1, 0]}]})"),
            {{R::numberBelowOne, -2147483648, S}}},
        ValidatorCase{"CompleteAtStart",
                      Doc(R"({"no": 9, "map": [{"values": [2, 2, 2, 2]}, {"values": [1, 1, 1]},
                          {"values": [1]}]})"),
                      {{R::completeAtStart, 9, S}}},
        ValidatorCase{"EmptyLevelList", Doc(""), {{R::noLevels, 0, H}}}),
    [](const auto& info) { return info.param.name; });

TEST(ValidatorMessageTest, NamesTheLevelAndTheBough) {
    const ValidationReport report = ValidateLevelDocument(
        Doc(R"({"no": 12, "map": [{"values": [0, 0]}, {}, {}, {"values": [0, 0, 0, 0, 0]}]})"),
        kTemplates);
    // Asserted before element 0 is read, since indexing an empty vector is undefined behaviour.
    ASSERT_EQ(report.Hard().size(), 1u);
    // Boughs are counted from 0 in messages, so the fourth one is bough 3.
    EXPECT_EQ(report.Hard()[0].message, "level 12: bough 3 holds 5 codes, at most 4 fit");
    // The index is the position in `levels`, here 0, and is independent of the level number 12.
    EXPECT_EQ(report.Hard()[0].index, 0);
    ASSERT_EQ(report.Soft().size(), 1u);
    // Two 0s on bough 0 and all five on bough 3 make 7: codes beyond the fourth perch are counted
    // too.
    EXPECT_EQ(report.Soft()[0].message, "level 12: code 0 occurs 7 times, not a multiple of 4");
    const ValidationReport broken = ValidateLevelDocument("nope", kTemplates);
    ASSERT_EQ(broken.issues.size(), 1u);
    EXPECT_EQ(broken.issues[0].message, "document: not valid JSON");
    // An issue of the whole document belongs to no record, which -1 marks.
    EXPECT_EQ(broken.issues[0].index, -1);
}

// A record whose `no` cannot be read has no level number: its position in
// `levels` names it, never a made-up "level 0".
TEST(ValidatorMessageTest, NamesARecordWithoutANumberByItsPosition) {
    // The sound level takes position 0, so the faulty records start at levels[1]. 1e3 is refused
    // although its value is whole, because it is written as a floating-point number. The last
    // record lacks `no`, which counts as below 1 but does not stop the checks: its only bough is
    // empty, so it also reports that there are no birds.
    const ValidationReport report = ValidateLevelDocument(
        Doc(kGood + R"(, 7, {"no": "2"}, {"no": 1e3}, {"no": 2147483648}, {"map": [{}]})"),
        kTemplates);
    std::vector<std::string> messages;
    for (const LevelIssue& issue : report.issues) messages.push_back(issue.message);
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "levels[1]: not a level record",
                            "levels[2]: `no` is not an integer",
                            "levels[3]: `no` is not an integer",
                            "levels[4]: `no` 2147483648 does not fit an int",
                            "levels[5]: `no` is below 1",
                            "levels[5]: no birds",
                        }));
}

// Reads the file in binary mode so that the parsers get its exact bytes. If it cannot be opened
// the result is an empty string, which the caller has to check.
std::string ShippedDocument() {
    std::ifstream file(std::filesystem::path(PLUMORA_ASSET_DIR) / "levels.json", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The game reads the document with simdjson where it can vouch for the text;
// there the report must be the general parser's, issue for issue.
TEST(ValidatorPathsTest, TheShippedDocumentGetsTheSameReportBothWays) {
    const std::string text = ShippedDocument();
    // A missing file must fail here; otherwise both paths would merely be compared on an empty
    // text.
    ASSERT_FALSE(text.empty());
    const std::optional<ValidationReport> fast = detail::ValidateLevelDocumentFast(text, 12);
    // Has to stop the test, because the next line dereferences the optional.
    ASSERT_TRUE(fast.has_value()) << "the shipped document should take the fast path";
    EXPECT_EQ(fast->issues, detail::ValidateLevelDocumentWithJson(text, 12).issues);
    // With fewer templates every code beyond them is a breach: many issues to compare.
    const std::optional<ValidationReport> strict = detail::ValidateLevelDocumentFast(text, 3);
    ASSERT_TRUE(strict.has_value());
    // Without at least one issue the comparison below would only show that two empty lists are
    // equal.
    EXPECT_FALSE(strict->issues.empty());
    EXPECT_EQ(strict->issues, detail::ValidateLevelDocumentWithJson(text, 3).issues);
}

struct PathCase {
    const char* name;
    std::string document;
    // Whether simdjson can vouch for the text; unset where that depends on
    // simdjson's version (some read -0 as the integer 0, as the general
    // parser does, others as a double, which the fast path leaves alone).
    std::optional<bool> fastAnswers;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

// Compares the paths with each other instead of with a list of expected issues, so a case only
// states whether the fast path has to answer.
class ValidatorPathsTableTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(ValidatorPathsTableTest, BothPathsGiveTheSameReport) {
    const std::string& text = GetParam().document;
    const ValidationReport general = detail::ValidateLevelDocumentWithJson(text, kTemplates);
    const std::optional<ValidationReport> fast =
        detail::ValidateLevelDocumentFast(text, kTemplates);
    // Tests whether an expectation is set, not whether it is true: a case holding false enters the
    // branch and requires the fast path to decline. Only the dereference below reads the expected
    // value.
    if (GetParam().fastAnswers) {
        EXPECT_EQ(fast.has_value(), *GetParam().fastAnswers);
    }
    if (fast) {
        EXPECT_EQ(fast->issues, general.issues);
    }
    // The public call must give this report whichever path answered, so callers cannot tell the
    // two apart.
    EXPECT_EQ(ValidateLevelDocument(text, kTemplates), general);
}

// A bare `map` member without braces, to be spliced into a record after its other keys. It holds
// four 0s and four 1s with no bough complete, so it adds no issue of its own.
const std::string kTwoBoughs = R"("map": [{"values": [0, 1, 0, 1]}, {"values": [1, 0, 1, 0]}])";

INSTANTIATE_TEST_SUITE_P(
    Documents, ValidatorPathsTableTest,
    ::testing::Values(
        PathCase{"Sound", Doc(kGood), true},
        // The general parser keeps the last of a repeated key, simdjson the first.
        PathCase{"RepeatedNumber", Doc(R"({"no": 1, "no": 2, )" + kTwoBoughs + "}"), false},
        PathCase{"RepeatedMap", Doc(R"({"no": 1, "map": [], )" + kTwoBoughs + "}"), false},
        PathCase{"RepeatedLevels", R"({"levels": 3, "levels": [)" + kGood + "]}", false},
        PathCase{"RepeatedKeyElsewhere", R"({"levels": [)" + kGood + R"(], "x": {"a": 1, "a": 2}})",
                 false},
        PathCase{"RepeatedAmongManyKeys",
                 Doc(R"({"no": 1, "a": 0, "b": 0, "c": 0, "d": 0, "e": 0, "f": 0, "g": 0, "h": 0,
                     "i": 0, "a": 1, )" +
                     kTwoBoughs + "}"),
                 false},
        PathCase{"ManyDistinctKeys",
                 Doc(R"({"no": 1, "a": 0, "b": 0, "c": 0, "d": 0, "e": 0, "f": 0, "g": 0, "h": 0,
                     "i": 0, )" +
                     kTwoBoughs + "}"),
                 true},
        PathCase{"MinusZeroNumber", Doc(R"({"no": -0, )" + kTwoBoughs + "}"), std::nullopt},
        PathCase{"MinusZeroCode", Doc(R"({"no": 1, "map": [{"values": [-0, 0, 0, 0]}]})"),
                 std::nullopt},
        PathCase{"FractionNumber", Doc(R"({"no": 1.0, )" + kTwoBoughs + "}"), false},
        PathCase{"ExponentCode", Doc(R"({"no": 1, "map": [{"values": [1e2]}]})"), false},
        PathCase{"DoubleElsewhere", R"({"levels": [)" + kGood + R"(], "scale": 0.5})", false},
        PathCase{"UnsignedBeyondSigned", Doc(R"({"no": 9223372036854775808})"), false},
        PathCase{"UnsignedLimit", Doc(R"({"no": 18446744073709551615})"), false},
        PathCase{"BeyondUnsigned", Doc(R"({"no": 18446744073709551616})"), false},
        PathCase{"SignedLimits", Doc(R"({"no": 9223372036854775807}, {"no": -9223372036854775808},
                     {"no": 2, "map": [{"values": [-9223372036854775808, 9223372036854775807]}]})"),
                 true},
        PathCase{"EscapedKey", Doc(R"({"n\u006f": 1, )" + kTwoBoughs + "}"), false},
        PathCase{"LoneSurrogate", Doc(R"({"no": 1, "name": "\udc00", )" + kTwoBoughs + "}"), false},
        PathCase{"NestedWrongTypes",
                 Doc(R"({"no": 1, "map": [{"values": [0, [1], 0, 1]}, {"values": {"a": 1}},
                     "bough", null, {"values": [true]}]}, {"no": [1]}, {"no": null}, [], "x")"),
                 true},
        PathCase{"EmptyLevels", Doc(""), true}, PathCase{"NoLevels", R"({"level": [1]})", true},
        PathCase{"NotAnObject", "[1, 2]", true},
        PathCase{"NoBoughs", Doc(R"({"no": 1, "map": []}, {"no": 2}, {"no": 3, "map": [{}]})"),
                 true},
        PathCase{"ManyIssues",
                 Doc(R"({"no": 0, "map": [{"values": [7, 7, 7, 7, 7]}, {"values": [-3, 2, 2]},
                     {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}]}, {"no": 0}, {"no": 2147483648})"),
                 true},
        PathCase{"NotJson", R"({"levels": [)", false},
        PathCase{"TrailingText", Doc(kGood) + " x", false}, PathCase{"Empty", "", false}),
    [](const auto& info) { return info.param.name; });

// A text the fast path declines is still judged, by the general parser, as
// before: the last of a repeated key counts.
TEST(ValidatorPathsTest, ARepeatedKeyCountsItsLastValue) {
    // The first value, 1, would give no issue at all, so the single issue shows that the later 0
    // was used.
    const ValidationReport report =
        ValidateLevelDocument(Doc(R"({"no": 1, "no": 0, )" + kTwoBoughs + "}"), kTemplates);
    ASSERT_EQ(report.issues.size(), 1u);
    // Here `no` was read as 0, so the message names the level. A record with no `no` at all is
    // named by its position instead.
    EXPECT_EQ(report.issues[0].message, "level 0: `no` is below 1");
}

}  // namespace
}  // namespace model
