/*
 * Feeds short script texts to ParseScript and checks both sides of the variant it returns: the
 * command list of a good script, or a single ScriptError for a bad one. Good scripts go through
 * Parsed, which turns an error into a test failure, so those tests look straight at command
 * fields. Bad scripts sit in a table of text, expected line and message fragment that one
 * parameterised test walks. The last test feeds seeded random words, where either answer is
 * accepted as long as an error names a plausible line.
 */
#include "app/script.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

namespace app {
namespace {

// ADD_FAILURE is used because the fatal ASSERT macros need a void function. After an error the
// test therefore goes on with an empty list, so callers must ASSERT the size before they index.
std::vector<Command> Parsed(std::string_view text) {
    auto result = ParseScript(text);
    if (auto* err = std::get_if<ScriptError>(&result)) {
        ADD_FAILURE() << err->ToString();
        return {};
    }
    return std::get<std::vector<Command>>(result);
}

TEST(ScriptLanguage, ReadsEveryCommandWithItsArguments) {
    auto cmds = Parsed(
        "# a comment\n"
        "\n"
        "pref-int current_level 12\n"
        "pref-string current_date   2026/12/23 and more  \n"
        "clock 2024-02-29 23:59:58\n"
        "network off\n"
        "fill rewarded off\n"
        "start\n"
        "wait 0.5\n"
        "tap-bough 3\n"
        "tap 540 -10\n"
        "press star 4\n"
        "press buy 1 7\n"
        "type-level 25\n"
        "screenshot out dir/shot 1.png\n"
        "dump\r\n");
    // Sixteen lines less the comment and the blank one.
    ASSERT_EQ(cmds.size(), 14u);
    EXPECT_EQ(cmds[0].kind, CommandKind::PrefInt);
    EXPECT_EQ(cmds[0].line, 3);
    EXPECT_EQ(cmds[0].name, "current_level");
    EXPECT_EQ(cmds[0].value, 12);
    // The text is the rest of the line: spaces before and after it are dropped, those inside it
    // stay.
    EXPECT_EQ(cmds[1].text, "2026/12/23 and more");
    // 2024 is a leap year, so February 29 is a real day; the error table refuses the same day in
    // 2023.
    EXPECT_EQ(cmds[2].clock.day, 29);
    EXPECT_EQ(cmds[2].clock.second, 58);
    EXPECT_FALSE(cmds[3].on);
    EXPECT_EQ(cmds[4].name, "rewarded");
    EXPECT_EQ(cmds[6].micros, 500'000);
    EXPECT_EQ(cmds[7].value, 3);
    EXPECT_EQ(cmds[8].y, -10);
    EXPECT_EQ(cmds[9].ControlName(), "star 4");
    EXPECT_EQ(cmds[10].ControlName(), "buy 1 7");
    // type-level keeps its digits as text, while tap-bough above gives a number in value.
    EXPECT_EQ(cmds[11].text, "25");
    EXPECT_EQ(cmds[12].name, "out dir/shot 1.png");
    EXPECT_EQ(cmds[13].kind, CommandKind::Dump);
    // The last line ends in \r\n, and the carriage return must not become part of the word or
    // count as an argument.
    EXPECT_EQ(cmds[13].line, 16);
}

TEST(ScriptLanguage, WaitIsKeptInWholeMicroseconds) {
    // 1/60 s steps must add up exactly; a double countdown would drift.
    auto cmds = Parsed("wait 0.1\nwait 2\nwait 0\n");
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].micros, 100'000);
    EXPECT_EQ(cmds[1].micros, 2'000'000);
    EXPECT_EQ(cmds[2].micros, 0);
}

TEST(ScriptLanguage, WaitsAtTheEdgesOfTheRange) {
    // The limit itself is allowed: 86400 s is 86,400,000,000 microseconds, more than 32 bits hold.
    // Exponent form gives the same wait. 1e-400 is below the smallest double, yet it is a wait of
    // zero and no malformed number; 0.0000004 s is 0.4 microseconds and also ends as 0.
    auto cmds = Parsed("wait 86400\nwait 8.64e4\nwait 1e-400\nwait 0.0000004\n");
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_EQ(cmds[0].micros, kMaxWaitMicros);
    EXPECT_EQ(cmds[1].micros, kMaxWaitMicros);
    EXPECT_EQ(cmds[2].micros, 0);  // too short to count, like any sub-microsecond wait
    EXPECT_EQ(cmds[3].micros, 0);
}

// One row of the error table: line is the line the error must name, counted from 1, and fragment
// need only occur somewhere in the message.
struct BadScript {
    const char* text;
    int line;
    const char* fragment;
};

// Shown in test names and failures as the script's first line, not as bytes.
void PrintTo(const BadScript& c, std::ostream* os) {
    // For a text without a line break find gives npos, and substr then takes the whole string.
    const std::string text = c.text;
    *os << text.substr(0, text.find('\n'));
}

class ScriptErrors : public testing::TestWithParam<BadScript> {};

TEST_P(ScriptErrors, NameTheLineAndTheFault) {
    const auto& c = GetParam();
    auto result = ParseScript(c.text);
    // Fatal, because std::get on the wrong alternative would throw.
    ASSERT_TRUE(std::holds_alternative<ScriptError>(result)) << c.text;
    const auto& err = std::get<ScriptError>(result);
    EXPECT_EQ(err.line, c.line);
    EXPECT_NE(err.ToString().find("error: line " + std::to_string(c.line) + ": "),
              std::string::npos);
    EXPECT_NE(err.message.find(c.fragment), std::string::npos) << err.message;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptErrors,
    testing::Values(BadScript{"jump 3\n", 1, "unknown command 'jump'"},
                    BadScript{"start\n\n# x\nwait\n", 4, "wrong argument count"},
                    BadScript{"wait 1.5s\n", 1, "malformed number"},
                    BadScript{"wait -1\n", 1, "malformed number"},
                    BadScript{"wait nan\n", 1, "malformed number"},
                    BadScript{"wait 100000\n", 1, "longer than a day"},
                    // Each number is checked before its conversion, which would overflow.
                    BadScript{"wait 1e300\n", 1, "longer than a day"},
                    BadScript{"wait 9.3e12\n", 1, "longer than a day"},
                    BadScript{"wait 1e400\n", 1, "longer than a day"},
                    BadScript{"wait 86400.000001\n", 1, "longer than a day"},
                    BadScript{"wait inf\n", 1, "malformed number"},
                    BadScript{"wait -1e400\n", 1, "malformed number"},
                    BadScript{"pref-int hint -2147483649\n", 1, "malformed number"},
                    BadScript{"tap 2147483648 5\n", 1, "malformed number"},
                    BadScript{"tap-bough 99999999999\n", 1, "malformed number"},
                    BadScript{"press star 99999999999\n", 1, "star must be 1 to 5"},
                    BadScript{"press buy 0 99999999999\n", 1, "malformed shop item id"},
                    BadScript{"pref-int hint 3.5\n", 1, "malformed number"},
                    BadScript{"pref-int hint 2147483648\n", 1, "malformed number"},
                    BadScript{"pref-int hint\n", 1, "wrong argument count"},
                    BadScript{"tap 10\n", 1, "wrong argument count"},
                    BadScript{"tap-bough x\n", 1, "malformed number"},
                    BadScript{"clock 2023-02-29 10:00:00\n", 1, "malformed date"},
                    BadScript{"clock 2023-1-02 10:00:00\n", 1, "malformed date"},
                    BadScript{"clock 2023-01-02 24:00:00\n", 1, "malformed date"},
                    BadScript{"network maybe\n", 1, "expected on or off"},
                    BadScript{"fill video on\n", 1, "unknown ad format"},
                    BadScript{"press jump\n", 1, "unknown control"},
                    BadScript{"press undo now\n", 1, "wrong argument count"},
                    BadScript{"press star 6\n", 1, "star must be 1 to 5"},
                    BadScript{"press switch lights\n", 1, "unknown switch"},
                    BadScript{"press buy 2 0\n", 1, "type must be 0 or 1"},
                    BadScript{"press select 0\n", 1, "wrong argument count"},
                    BadScript{"dump now\n", 1, "wrong argument count"},
                    BadScript{"start\nstart\n", 2, "only once"}));

TEST(ScriptLanguage, FirstBadLineWinsAndNothingElseIsReturned) {
    auto result = ParseScript("start\nwait x\njump\n");
    ASSERT_TRUE(std::holds_alternative<ScriptError>(result));
    EXPECT_EQ(std::get<ScriptError>(result).line, 2);
}

TEST(ScriptLanguage, RandomLinesNeverCrashTheReader) {
    static const std::vector<std::string> words{
        "start", "wait",       "tap",      "tap-bough",  "press",       "star",
        "buy",   "select",     "switch",   "music",      "pref-int",    "pref-string",
        "clock", "2026-01-01", "12:00:00", "fill",       "banner",      "on",
        "off",   "-1",         "0",        "5",          "99999999999", "1e400",
        "#",     "\t",         "dump",     "type-level", "é",           ""};
    // The standard fixes mt19937's sequence for a given seed, so a failing round comes back on the
    // next run.
    std::mt19937 rng(7);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        // Can be 0, which tries the empty script. An error there would fail the test, as its line
        // cannot be both at least 1 and at most 0.
        const int lines = static_cast<int>(rng() % 6);
        for (int l = 0; l < lines; ++l) {
            const int n = static_cast<int>(rng() % 5);
            for (int w = 0; w < n; ++w) text += words[rng() % words.size()] + " ";
            if (rng() % 7 == 0) text += static_cast<char>(rng() % 256);
            text += '\n';
        }
        auto result = ParseScript(text);
        if (auto* err = std::get_if<ScriptError>(&result)) {
            EXPECT_GE(err->line, 1);
            EXPECT_LE(err->line, lines);
        }
    }
}

}  // namespace
}  // namespace app
