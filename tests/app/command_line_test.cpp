// The game's command line as a shell sees it: --help, --version, --fullscreen,
// and misuse answered with the usage and status 64.

#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "app/app_options.h"
#include "game_process.h"

#ifndef PLUMORA_TEST_VERSION
// The empty fallback keeps the file compiling when the build passes no version;
// VersionIsTheProjectVersion then fails on its last check.
#define PLUMORA_TEST_VERSION ""
#endif

namespace app {
namespace {

using testing::RunGame;
using testing::ScratchFolder;

// Gathers the distinct long options in a text. A match stops at the first character that is
// neither a lowercase letter nor a hyphen, so "--size=300x600" gives "--size" while "--no-ads"
// stays whole.
std::set<std::string> OptionsNamedIn(const std::string& text) {
    std::set<std::string> names;
    const std::regex option("--[a-z][a-z-]*");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
         it != std::sregex_iterator(); ++it) {
        names.insert(it->str());
    }
    return names;
}

TEST(CommandLine, HelpNamesEveryWindowAndHeadlessOptionOnItsOwnLine) {
    ScratchFolder folder;
    const testing::RunResult r = RunGame(folder, {"--help"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    for (const char* name : {"--size", "--fullscreen", "--data-dir", "--assets", "--screenshot",
                             "--settle", "--version", "--help", "--no-ads", "--headless",
                             "--script", "--levels", "--settings", "--seed"}) {
        const std::regex line(std::string("(^|\n)  ") + name + "[ =]");
        EXPECT_TRUE(std::regex_search(r.out, line)) << name << " has no line in\n" << r.out;
    }
    // Nothing is listed that the parsers would refuse.
    const std::string windowed = r.out.substr(0, r.out.find("--headless"));
    for (const std::string& name : OptionsNamedIn(windowed)) {
        const bool flag =
            name == "--help" || name == "--version" || name == "--fullscreen" || name == "--no-ads";
        std::vector<std::string> args{name};
        if (!flag) args.push_back(name == "--size" ? "300x600" : name == "--settle" ? "1" : "x");
        EXPECT_EQ(ParseAppOptions(args).error, "") << name;
    }
}

// The window opens at the size it had when it was last closed; 540x1080 is
// only the first start's size (and the screenshot's), as --help must say.
TEST(CommandLine, HelpGivesTheSizeTheWindowReallyOpensAt) {
    ScratchFolder folder;
    const testing::RunResult r = RunGame(folder, {"--help"});
    const std::size_t at = r.out.find("  --size");
    ASSERT_NE(at, std::string::npos) << r.out;
    const std::string entry = r.out.substr(at, r.out.find("\n  --", at + 1) - at);
    EXPECT_NE(entry.find("last closed"), std::string::npos) << entry;
    const engine::ScreenSize first = AppOptions{}.size;
    const std::string firstSize = std::to_string(first.width) + "x" + std::to_string(first.height);
    EXPECT_NE(entry.find("else " + firstSize), std::string::npos) << entry;
}

TEST(CommandLine, VersionIsTheProjectVersion) {
    ScratchFolder folder;
    const testing::RunResult r = RunGame(folder, {"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string("plumora ") + PLUMORA_TEST_VERSION + "\n");
    EXPECT_NE(std::string(PLUMORA_TEST_VERSION), "");
}

TEST(CommandLine, MisuseShowsTheUsageAndExits64) {
    const std::vector<std::vector<std::string>> cases = {
        {"--frobnicate"},         // unknown option
        {"--size", "10x10"},      // too small
        {"--size"},               // no value
        {"--settle", "soon"},     // not a number
        {"--fullscreen", "yes"},  // a flag takes no value
        {"--screenshot", "x.png", "--settle", "-1"},
    };
    for (const auto& args : cases) {
        ScratchFolder folder;
        const testing::RunResult r = RunGame(folder, args);
        EXPECT_EQ(r.status, 64) << args[0];
        EXPECT_NE(r.err.find("Usage: "), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(CommandLine, FullscreenIsAFlag) {
    // A size follows the flag to show that --fullscreen does not swallow the next argument: the
    // width must still come out as 600.
    const ParsedOptions p = ParseAppOptions({"--fullscreen", "--size", "600x1200"});
    ASSERT_EQ(p.error, "");
    EXPECT_TRUE(p.options.fullscreen);
    EXPECT_EQ(p.options.size.width, 600);
    EXPECT_FALSE(ParseAppOptions({}).options.fullscreen);
}

}  // namespace
}  // namespace app
