// The local analytics, attribution and token services on disk: what a line
// holds, the order events reach the file in, rotation, damaged files and
// folders that cannot be written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/frame_clock.h"
#include "engine/log.h"
#include "engine/world.h"
#include "platform/analytics/installation_token.h"
#include "platform/analytics/json_lines_file.h"
#include "platform/analytics/local_analytics.h"
#include "platform/analytics/local_attribution.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using nlohmann::json;

// A file that cannot be opened gives an empty list, so a missing file looks like one without
// lines. A last line without its newline is still returned.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Parsing throws on a line that is not JSON, and at() on one without a name, so this also checks
// that the lines are whole.
std::vector<std::string> Names(const std::filesystem::path& file) {
    std::vector<std::string> names;
    for (const std::string& line : Lines(file)) names.push_back(json::parse(line).at("name"));
    return names;
}

class WarningLog final : public engine::LogSink {
public:
    void Write(engine::LogLevel level, std::string_view message) override {
        // The message is a view, so it is copied into a string that outlives the call.
        if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
    }
    std::vector<std::string> warnings;
};

class AnalyticsFilesTest : public ::testing::Test {
protected:
    void RunSeconds(double seconds) {
        // Adding 0.5 keeps a product just below a whole number from losing a frame in the cast.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            world.Tick(clock.NextDeltaMicros());
    }
    test_support::TempFolder folder;
    engine::World world;
    engine::FixedStepClock clock{60};
};

// LogEvent holds events until the dependency check is answered, which happens as the world ticks.
// The two held events are on disk before the callback runs; BTN_HINT, sent afterwards, is written
// without a further tick and becomes the third line.
TEST_F(AnalyticsFilesTest, EventsBeforeTheCheckWaitAndAreWrittenInOrderWithTheirParameters) {
    engine::SettableLocalClock local;
    local.Set({2026, 12, 25, 9, 5, 7});
    world.services().localClock = &local;
    LocalAnalytics analytics(folder.path());
    analytics.Attach(world);
    bool answered = false;
    // The check inside the callback counts only if the callback runs, which answered proves later.
    analytics.CheckAndFixDependencies([&](services::DependencyStatus status) {
        answered = status == services::DependencyStatus::Available;
        // Written by then: what the game sends from the answer comes after.
        EXPECT_EQ(Names(analytics.filePath()).size(), 2u);
    });
    analytics.LogEvent("PLAY_LEVEL_001", {});
    analytics.LogEvent("ad_impression", {{"ad_source", std::string("house")}, {"value", 1.25}});
    EXPECT_FALSE(std::filesystem::exists(analytics.filePath())) << "nothing before the check";
    RunSeconds(1.0);
    ASSERT_TRUE(answered);
    analytics.LogEvent("BTN_HINT", {});

    const std::vector<std::string> lines = Lines(folder / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    const json impression = json::parse(lines[1]);
    EXPECT_EQ(impression["name"], "ad_impression");
    EXPECT_EQ(impression["params"]["ad_source"], "house");
    EXPECT_DOUBLE_EQ(impression["params"]["value"].get<double>(), 1.25);
    EXPECT_EQ(impression["params"].begin().key(), "ad_source") << "parameters keep their order";
    // Single digits are padded: 9, 5 and 7 become 09:05:07.
    EXPECT_EQ(impression["time"], "2026-12-25T09:05:07");
    EXPECT_EQ(impression["session"], analytics.sessionId());
    EXPECT_EQ(json::parse(lines[2])["name"], "BTN_HINT");
    // local is destroyed before the world, which is a fixture member, so the world must not keep
    // its address.
    world.services().localClock = nullptr;
}

TEST_F(AnalyticsFilesTest, AFullFileRotatesAndOnlyTwoFilesAreKept) {
    JsonLinesFile file(folder / "a.jsonl", 200);
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(file.Append(json{{"n", i}, {"pad", "xxxxxxxxxxxxxxxxxxxx"}}.dump()));
    EXPECT_LE(std::filesystem::file_size(file.path()), 200u);
    ASSERT_TRUE(std::filesystem::exists(file.rotatedPath()));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++files;
    EXPECT_EQ(files, 2);
    // Nothing lost at the seam: the newest line ends the current file, the
    // rotated one ends where the current one starts.
    const auto current = Lines(file.path());
    const auto older = Lines(file.rotatedPath());
    EXPECT_EQ(json::parse(current.back())["n"], 29);
    EXPECT_EQ(json::parse(older.back())["n"].get<int>() + 1,
              json::parse(current.front())["n"].get<int>());
}

// Both texts begin with a valid line, yet the whole file is set aside and the new one holds C
// alone. The two signs of damage are a last line without its newline and a finished last line that
// does not parse.
TEST_F(AnalyticsFilesTest, ADamagedFileIsMovedAsideNeverAppendedToMidLine) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"cut mid-line", "{\"name\":\"A\"}\n{\"name\":\"B"},
        {"last line not JSON", "{\"name\":\"A\"}\nnot json\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder for each case keeps the file set aside in one from being taken for the other's.
        test_support::TempFolder here;
        const auto path = here / "analytics.jsonl";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // JsonLinesFile looks at it. Binary mode keeps the bytes exact for the comparison below.
        std::ofstream(path, std::ios::binary) << c.text;
        JsonLinesFile file(path);
        ASSERT_TRUE(file.Append(R"({"name":"C"})"));
        EXPECT_EQ(Lines(path), std::vector<std::string>{R"({"name":"C"})"});
        std::ifstream broken(file.brokenPath(), std::ios::binary);
        std::stringstream kept;
        kept << broken.rdbuf();
        EXPECT_EQ(kept.str(), c.text) << "the damaged file is kept as it was";
    }
    // A clean file is appended to.
    const auto path = folder / "clean.jsonl";
    // Ends in a newline after a line that parses, so neither sign of damage applies.
    std::ofstream(path) << "{\"name\":\"A\"}\n";
    JsonLinesFile clean(path);
    ASSERT_TRUE(clean.Append(R"({"name":"B"})"));
    EXPECT_EQ(Lines(path).size(), 2u);
}

TEST_F(AnalyticsFilesTest, AFolderThatCannotBeWrittenIsOneWarningAndTheGameGoesOn) {
    WarningLog log;
    engine::ScopedLogSink scope{log};
    // A plain file where the folder should be: nothing below it can be made.
    const auto notAFolder = folder / "blocked";
    std::ofstream(notAFolder) << "x";
    LocalAnalytics analytics(notAFolder);
    LocalAttribution attribution(notAFolder);
    // Neither a callback nor a world is given here, and the check has to cope with both being
    // absent.
    analytics.CheckAndFixDependencies(nullptr);
    for (int i = 0; i < 5; ++i) analytics.LogEvent("BTN_HINT", {});
    attribution.TrackAdRevenue({"house_mediation", 0.5, "USD", "n", "u", "p"});
    // Six records could not be written, five events and one revenue entry, yet the two services
    // warn once each.
    EXPECT_EQ(log.warnings.size(), 2u) << "one warning per file, not one per event";
}

TEST_F(AnalyticsFilesTest, TheInstallationTokenIsMadeOnceKeptAndLoggedMasked) {
    // Collects messages of every level, since the token must not appear whole in any of them.
    class AllLog final : public engine::LogSink {
    public:
        void Write(engine::LogLevel, std::string_view message) override { text += message; }
        std::string text;
    } log;
    engine::ScopedLogSink scope{log};
    InstallationToken first(folder.path());
    const std::string token = first.ReadOrMake();
    ASSERT_EQ(token.size(), 32u);
    // A second object on the same folder has nothing in memory, so an equal token must have come
    // from disk.
    EXPECT_EQ(InstallationToken(folder.path()).ReadOrMake(), token) << "kept, not made again";
    EXPECT_EQ(log.text.find(token), std::string::npos) << "never logged whole";
    // The masked form keeps the first four and the last four of the 32 characters, as substr(28)
    // leaves 4.
    EXPECT_NE(log.text.find(token.substr(0, 4) + "..." + token.substr(28)), std::string::npos);
    const auto perms = std::filesystem::status(folder / "installation_token").permissions();
    // Other users must not be able to read the token file; the remaining permission bits are not
    // checked.
    EXPECT_EQ(perms & std::filesystem::perms::others_read, std::filesystem::perms::none);
}

}  // namespace
}  // namespace platform
