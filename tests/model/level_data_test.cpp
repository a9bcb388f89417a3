/*
 * Checks how a level gets from its JSON document into the model. getLevelData parses levelSources,
 * takes the first record with the requested number and fills levelManager, levelData, the
 * LevelRefs board and numBoughToWin. If the text cannot be parsed or the number is missing, the
 * level loaded before stays in place. The remaining tests cover the record parser itself and run
 * the validator over the shipped document.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "board_fixture.h"
#include "model/level_validator.h"

namespace model::testing {
namespace {

// Number 2 comes before number 1 and appears twice, so a lookup by position or one that takes the
// last match would fail.
constexpr const char* kDocument = R"({"levels": [
  {"no": 2, "map": [{"values": [0, 0, 1]}, {"values": [1, 1]}]},
  {"no": 1, "map": [{"values": [1, 1, 1, 1]}, {"values": [0, 2, 2]}, {"values": [2, 0]},
                    {"values": [0, 0, 2, 2]}, {"values": [3]}]},
  {"no": 2, "map": [{"values": [3]}]}
]})";

class GetLevelDataTest : public BoardTest {
protected:
    // The base SetUp still has to run: LevelRefs is static, and without the reset a board from an
    // earlier test could remain.
    void SetUp() override {
        BoardTest::SetUp();
        level.levelSources = kDocument;
    }
};

TEST_F(GetLevelDataTest, TakesTheFirstRecordWithTheNumber) {
    level.getLevelData(2);
    EXPECT_EQ(level.levelData.no, 2);
    ASSERT_EQ(level.levelData.map.size(), 2u);
    EXPECT_EQ(LevelRefs::ToString(), "[0, 0, 1, -1], [1, 1, -1, -1], [-1, -1, -1, -1]");
    // 3 + 2 birds make 5, and 5 / 4 gives one full bough.
    EXPECT_EQ(level.numBoughToWin, 1) << "5 birds, rounded down";
    EXPECT_EQ(level.levelManager.levels.size(), 3u);
}

TEST_F(GetLevelDataTest, CountsBoughsToWinFromAllBirds) {
    level.getLevelData(1);
    EXPECT_EQ(CountBirds(level.levelData), 14);
    // 4 + 3 + 2 + 4 + 1 = 14 birds; 14 / 4 is 3, and the 2 left over do not count.
    EXPECT_EQ(level.numBoughToWin, 3);
    EXPECT_EQ(LevelRefs::map.size(), 6u);
    EXPECT_EQ(Row(4), (Codes{3, -1, -1, -1}));
    EXPECT_EQ(Row(5), (Codes{-1, -1, -1, -1})) << "the spare row";
}

TEST_F(GetLevelDataTest, AnUnknownNumberKeepsThePreviousLevel) {
    level.getLevelData(1);
    const std::string board = LevelRefs::ToString();
    // The document itself parses here; only the lookup finds nothing.
    level.getLevelData(7);
    EXPECT_EQ(level.levelData.no, 1);
    EXPECT_EQ(level.numBoughToWin, 3);
    EXPECT_EQ(LevelRefs::ToString(), board);
}

TEST_F(GetLevelDataTest, TheDocumentIsReadAgainOnEveryCall) {
    level.getLevelData(1);
    // Same level number, different text: a result remembered by number alone would bring back the
    // old board.
    level.levelSources = R"({"levels": [{"no": 1, "map": [{"values": [5, 5, 5, 5]}]}]})";
    level.getLevelData(1);
    EXPECT_EQ(LevelRefs::ToString(), "[5, 5, 5, 5], [-1, -1, -1, -1]");
    EXPECT_EQ(level.levelManager.levels.size(), 1u);
}

TEST_F(GetLevelDataTest, AnUnreadableDocumentChangesNothing) {
    level.getLevelData(1);
    const std::string board = LevelRefs::ToString();
    // The first text is cut short; the second is valid JSON, but its number is a string.
    for (const char* bad : {"{\"levels\": [", R"({"levels": [{"no": "one"}]})", ""}) {
        level.levelSources = bad;
        level.getLevelData(1);
        EXPECT_EQ(LevelRefs::ToString(), board) << bad;
        EXPECT_EQ(level.levelManager.levels.size(), 3u) << bad;
        EXPECT_EQ(level.numBoughToWin, 3) << bad;
    }
}

TEST(LevelRecordTest, MissingFieldsReadAsTheirDefaults) {
    const auto parsed = ParseLevelManager(R"({"levels": [{"map": [{}]}, {"no": 4}]})");
    ASSERT_TRUE(parsed.has_value());
    ASSERT_EQ(parsed->levels.size(), 2u);
    EXPECT_EQ(parsed->levels[0].no, 0);
    EXPECT_EQ(parsed->levels[0].map, (std::vector<Bough>{Bough{}}));
    EXPECT_TRUE(parsed->levels[1].map.empty());
    // A wrong type fails the whole parse, unlike a missing field, which just takes its default.
    EXPECT_FALSE(ParseLevelManager(R"({"levels": {"no": 1}})").has_value());
}

TEST(LevelRecordTest, RecordsRoundTripThroughJson) {
    LevelManager manager;
    // The empty row must survive as a bough without values; dropping it would shift the rows after
    // it.
    manager.levels.push_back(MakeLevel(3, {{0, 1}, {}, {2, 2, 2}}));
    const nlohmann::json json = manager;
    // An empty optional never equals a value, so this also fails when the parse does.
    EXPECT_EQ(ParseLevelManager(json.dump()), manager);
}

// The level document the game ships is produced by the level tool; once it
// exists, it must be one the game can start with.
TEST(ShippedLevelsTest, TheShippedDocumentHasNoHardBreach) {
    const std::filesystem::path path = std::filesystem::path(PLUMORA_ASSET_DIR) / "levels.json";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no levels.json shipped yet";
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // The number of bird templates belongs to the board's art, not to this
    // suite; every other hard rule is checked here.
    const ValidationReport report = ValidateLevelDocument(text.str(), 1 << 20);
    // ADD_FAILURE does not stop the test, so one run lists every hard issue.
    for (const LevelIssue& issue : report.Hard()) ADD_FAILURE() << issue.message;
    const auto parsed = ParseLevelManager(text.str());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_FALSE(parsed->levels.empty());
}

}  // namespace
}  // namespace model::testing
