// The outside services as a headless run uses them: the analytics file holds
// what the game tracked while a level was played, the run's --no-ads, the
// first launch's app-open ad and the dump's revenue.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/headless_host.h"
#include "engine/ui/ui_controls.h"
#include "headless_fixture.h"
#include "platform/ads/house_banner.h"

namespace app {
namespace {

// A file that cannot be opened gives an empty list, so callers check the size. A line that is not
// JSON, even a blank one, throws.
std::vector<nlohmann::json> FileLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Events of every dump, in order, as the file should hold them.
std::vector<nlohmann::json> DumpedEvents(const std::vector<nlohmann::json>& dumps) {
    // Each dump holds the events since the one before it, so joining them in order gives the full
    // list without repeats.
    std::vector<nlohmann::json> events;
    for (const nlohmann::json& d : dumps)
        for (const nlohmann::json& e : d["events"]) events.push_back(e);
    return events;
}

TEST(HeadlessServices, TheAnalyticsFileHoldsEveryEventOfAPlayedLevelWithItsParameters) {
    testing::ScratchFolder folder;
    HeadlessOptions o = testing::SmallGame();
    o.seed = 1;
    o.dataDir = folder.path();
    const testing::RunResult r = testing::RunText(testing::ExampleText("level_one_won.txt"), o);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<nlohmann::json> dumped = DumpedEvents(r.Dumps());
    const std::vector<nlohmann::json> lines = FileLines(folder.path() / "analytics.jsonl");
    // Must hold before the loop, which uses one index for both lists. It also means that an event
    // tracked after the script's last dump would make the file longer and fail the test.
    ASSERT_EQ(lines.size(), dumped.size());
    bool sawWin = false, sawImpression = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["name"], dumped[i]["name"]) << "line " << i;
        // A dumped event may leave out its parameters, while the file is expected to have an empty
        // object there.
        EXPECT_EQ(lines[i]["params"], dumped[i].value("params", nlohmann::json::object()));
        EXPECT_EQ(lines[i]["session"], lines[0]["session"]);
        // The first ten characters are the date. A fixed day is expected, so the time has to come
        // from the game's clock and not from the machine's.
        EXPECT_EQ(lines[i]["time"].get<std::string>().substr(0, 10), "2026-12-23");
        sawWin = sawWin || lines[i]["name"] == "WIN_LEVEL_001";
        sawImpression = sawImpression || lines[i]["name"] == "ad_impression";
    }
    EXPECT_TRUE(sawWin);
    EXPECT_TRUE(sawImpression) << "the banner's impression, with its parameters";
    const auto revenue = FileLines(folder.path() / "ad_revenue.jsonl");
    ASSERT_FALSE(revenue.empty());
    bool bannerRevenue = false;
    for (const nlohmann::json& record : revenue) {
        EXPECT_EQ(record["currency"], "USD");
        // Records without a placement are read as an empty string and passed over; one banner
        // record is enough.
        bannerRevenue = bannerRevenue || record.value("placement", "") == "banner";
    }
    EXPECT_TRUE(bannerRevenue);
}

TEST(HeadlessServices, NoAdsStopsTheBannerAndAppOpenAdsButTheGamePlays) {
    const std::string script = "start\nwait 6\ndump\n";
    // The run with adverts comes first as the yardstick: it shows that this script does bring up a
    // banner and an app-open ad, so their absence in the second run is down to `noAds`.
    HeadlessOptions withAds = testing::SmallGame();
    const auto ads = testing::RunText(script, withAds).Dumps();
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0]["banner"], true);
    EXPECT_EQ(ads[0]["ad"], "appopen") << "the first launch gives the app-open ad its chance";
    ASSERT_TRUE(ads[0]["revenue"].is_array());
    EXPECT_FALSE(ads[0]["revenue"].empty());

    HeadlessOptions noAds = testing::SmallGame();
    noAds.noAds = true;
    const auto none = testing::RunText(script, noAds).Dumps();
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0]["banner"], false);
    EXPECT_TRUE(none[0]["ad"].is_null());
    // The only dump of the run holds its events from the start, so an attempt that merely failed
    // to load would be caught too.
    for (const nlohmann::json& e : none[0]["events"]) {
        EXPECT_NE(e["name"], "BANNER_ADS");
        EXPECT_NE(e["name"], "OPEN_APP_ADS");
        EXPECT_NE(e["name"], "OPEN_APP_ADS_LOAD_FAIL");
    }
    EXPECT_EQ(none[0]["level"], 1);
}

TEST(HeadlessServices, TheLaunchsAppOpenAdClosedIsDismissedSoTheNextReturnShowsAnother) {
    // The first return after the launch only ends the launch; the second checks.
    const testing::RunResult r = testing::RunText(
        "clock 2026-12-23 09:00:00\nstart\nwait 6\ndump\nad-close\nwait 1\ndump\n"
        "pause\nresume\nwait 1\npause\nresume\nwait 2\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto d = r.Dumps();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["ad"], "appopen") << "the launch's app-open ad";
    EXPECT_TRUE(d[1]["ad"].is_null());
    EXPECT_EQ(d[2]["ad"], "appopen") << "the reload after the close had an ad to give";
    ASSERT_FALSE(d[2]["events"].empty());
    EXPECT_EQ(d[2]["events"].back()["name"], "OPEN_APP_ADS");
}

// The window's banner strip sits in the room the playing screen keeps below
// the booster row, on every portrait shape the window allows.
TEST(HeadlessServices, TheBannerStripLeavesTheBoosterRowWhereItIs) {
    for (const engine::ScreenSize size :
         {engine::ScreenSize{720, 1080}, engine::ScreenSize{540, 1080},
          engine::ScreenSize{1080, 2592}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        test_support::ResetGame();
        HeadlessOptions o = testing::SmallGame();
        o.size = size;
        HeadlessHost host(o, PLUMORA_ASSET_DIR);
        std::string error;
        ASSERT_TRUE(host.RegisterGame(error)) << error;
        host.Start();
        host.Advance(6'000'000);
        const engine::PixelRect reload = engine::FindControl(host.world(), "reload").rect;
        ASSERT_GT(reload.height, 0.0f);
        platform::HouseBanner::Show(host.world());
        host.Advance(20'000);
        const engine::ControlInfo banner =
            engine::FindControl(host.world(), platform::HouseBanner::kName);
        ASSERT_TRUE(banner.shown);
        EXPECT_EQ(engine::FindControl(host.world(), "reload").rect, reload) << "nothing moved";
        EXPECT_LE(reload.y + reload.height, banner.rect.y) << "the boosters stay clear of it";
        EXPECT_NEAR(banner.rect.y + banner.rect.height, static_cast<float>(size.height), 1.0f);
        EXPECT_NEAR(banner.rect.width, static_cast<float>(size.width), 1.0f);
    }
}

}  // namespace
}  // namespace app
