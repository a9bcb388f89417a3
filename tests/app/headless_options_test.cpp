/*
 * Checks the command line of a headless run in two stages: whether the mode is wanted at all, then
 * what the options parse to. A parse reports trouble through a non-empty `error`, so the tests
 * look at that before they trust any option.
 */
#include "app/headless_options.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// The flag counts wherever it stands, here after another option and its value.
TEST(HeadlessOptions, OnlyAskedForWithTheHeadlessFlag) {
    EXPECT_TRUE(WantsHeadless({"--script", "a", "--headless"}));
    EXPECT_FALSE(WantsHeadless({"--screenshot", "shot.png"}));
}

TEST(HeadlessOptions, ReadsEveryOption) {
    // The lone dash is taken as the value of `--script`, not as another option.
    const ParsedHeadlessOptions p = ParseHeadlessOptions(
        {"--headless", "--script", "-", "--data-dir", "d", "--levels", "l.json", "--settings",
         "s.json", "--seed", "42", "--size", "720x1440", "--no-ads"});
    ASSERT_EQ(p.error, "");
    EXPECT_TRUE(p.options.noAds);
    EXPECT_EQ(p.options.script, "-");
    EXPECT_EQ(p.options.dataDir, std::filesystem::path("d"));
    EXPECT_EQ(p.options.levels, std::filesystem::path("l.json"));
    EXPECT_EQ(p.options.settings, std::filesystem::path("s.json"));
    EXPECT_EQ(p.options.seed, 42u);
    EXPECT_EQ(p.options.size.width, 720);
    EXPECT_EQ(p.options.size.height, 1440);
}

TEST(HeadlessOptions, DefaultsToAPhoneScreenAndNoSavedData) {
    const ParsedHeadlessOptions p = ParseHeadlessOptions({"--headless", "--script", "x"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.size.width, 1080);
    EXPECT_EQ(p.options.size.height, 2160);
    // The data folder and the seed stay unset instead of taking a default value, so a caller can
    // tell that neither was given.
    EXPECT_FALSE(p.options.dataDir);
    EXPECT_FALSE(p.options.seed);
    EXPECT_FALSE(p.options.noAds);
}

TEST(HeadlessOptions, RefusesWhatItCannotUse) {
    const std::vector<std::vector<std::string>> bad = {
        {"--headless"},                                       // no script
        {"--headless", "--script"},                           // no value
        {"--headless", "--script", "x", "--size", "100"},     // no height
        {"--headless", "--script", "x", "--size", "10x10"},   // too small
        {"--headless", "--script", "x", "--size", "99x99z"},  // trailing junk
        {"--headless", "--script", "x", "--seed", "-3"},
        {"--headless", "--script", "x", "--seed", "12ab"},
        {"--headless", "--script", "x", "--settle", "3"},  // windowed-only option
        {"--headless", "--script", "x", "--data-dir", ""},
    };
    // The joined arguments name the failing row, as the loop carries on after a failure.
    for (const auto& args : bad) {
        std::string line;
        for (const auto& a : args) line += a + " ";
        EXPECT_NE(ParseHeadlessOptions(args).error, "") << line;
    }
}

}  // namespace
}  // namespace app
