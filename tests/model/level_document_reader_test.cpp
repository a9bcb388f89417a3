#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "model/level_document_reader.h"
#include "model/level_manager.h"

namespace model {
namespace {

// getLevelData's view of the general parser's records: every number, and the
// map of the first record numbered levelID only.
void ExpectNumbers(const std::optional<LevelManager>& read, const std::optional<LevelManager>& json,
                   int levelID, const std::string& text) {
    ASSERT_EQ(read.has_value(), json.has_value()) << levelID << ": " << text;
    if (!json) return;
    ASSERT_EQ(read->levels.size(), json->levels.size()) << levelID << ": " << text;
    bool seen = false;
    for (std::size_t i = 0; i < json->levels.size(); ++i) {
        const LevelData& expected = json->levels[i];
        const bool first = !seen && expected.no == levelID;
        seen = seen || first;
        EXPECT_EQ(read->levels[i].no, expected.no) << levelID << ": " << text;
        EXPECT_EQ(read->levels[i].map, first ? expected.map : std::vector<Bough>{})
            << "record " << i << " for " << levelID << ": " << text;
    }
}

// Whenever the fast reader answers, its records must be the general parser's;
// and what the callers get must be the general parser's either way.
void ExpectSameAsJson(const std::string& text, std::initializer_list<int> levelIDs = {1, 2}) {
    const std::optional<LevelManager> json = ParseLevelManagerWithJson(text);
    if (const auto fast = ReadLevelDocumentFast(text)) {
        EXPECT_EQ(fast, json) << text;
    }
    EXPECT_EQ(ParseLevelManager(text), json) << text;
    for (const int levelID : levelIDs) {
        if (const auto fast = ReadLevelNumbersFast(text, levelID)) {
            ExpectNumbers(fast, json, levelID, text);
        }
        ExpectNumbers(ParseLevelNumbers(text, levelID), json, levelID, text);
    }
}

std::string ShippedDocument() {
    std::ifstream file(std::filesystem::path(PLUMORA_ASSET_DIR) / "levels.json", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

const std::string kDocument = R"({"levels": [
  {"no": 1, "map": [{"values": [0, 1, 0, 1]}, {"values": [1, 0, 1, 0]}, {"values": []}]},
  {"no": 2, "difficulty": 3.5e0, "name": "Dawn", "map": [{"values": [2, 0, 12]}, {}]},
  {"map": [{"values": [2147483647, -2147483648]}], "tags": [true, false, null, {"a": [1]}]},
  {"map": [{"values": [9]}], "no": 2}
]})";

TEST(LevelDocumentReaderTest, ReadsTheShapeOfTheDocumentAndSkipsOtherFields) {
    const std::optional<LevelManager> fast = ReadLevelDocumentFast(kDocument);
    ASSERT_TRUE(fast.has_value()) << "the fast path must take ordinary documents";
    ASSERT_EQ(fast->levels.size(), 4u);
    EXPECT_EQ(fast->levels[1].map[0].values, (std::vector<int>{2, 0, 12}));
    EXPECT_EQ(fast->levels[2].no, 0) << "a missing field keeps its default";
    EXPECT_EQ(fast, ParseLevelManagerWithJson(kDocument));

    const std::optional<LevelManager> two = ReadLevelNumbersFast(kDocument, 2);
    ASSERT_TRUE(two.has_value());
    ASSERT_EQ(two->levels.size(), 4u);
    EXPECT_EQ(two->levels[3].no, 2) << "a number after the map still counts";
    EXPECT_EQ(two->levels[1].map.size(), 2u) << "the first record numbered 2 keeps its map";
    EXPECT_TRUE(two->levels[0].map.empty());
    EXPECT_TRUE(two->levels[3].map.empty()) << "a later record of the same number is not built";
    ExpectSameAsJson(kDocument, {0, 1, 2, 3});
}

// The located records are kept while the bytes are unchanged: a document
// changed in place, even to the same length, is read again.
TEST(LevelDocumentReaderTest, ReadsTheDocumentAgainWhenItsBytesChange) {
    std::string text = kDocument;
    ASSERT_EQ(ReadLevelNumbersFast(text, 1)->levels[0].map[0].values,
              (std::vector<int>{0, 1, 0, 1}));
    text[text.find("[0, 1, 0, 1]") + 1] = '7';
    ASSERT_EQ(ReadLevelNumbersFast(text, 1)->levels[0].map[0].values,
              (std::vector<int>{7, 1, 0, 1}));
    text[text.find("\"no\": 1") + 6] = '5';
    const std::optional<LevelManager> five = ReadLevelNumbersFast(text, 5);
    ASSERT_TRUE(five.has_value());
    EXPECT_EQ(five->levels[0].no, 5);
    EXPECT_EQ(five->levels[0].map.size(), 3u);
    EXPECT_FALSE(ReadLevelNumbersFast(text + "x", 5).has_value());
    ExpectSameAsJson(text, {5, 1});
}

// The reader must take the shipped document itself, and read it as the
// general parser does, for every level the game can ask for.
TEST(LevelDocumentReaderTest, ReadsTheShippedDocumentAsTheGeneralParser) {
    const std::string text = ShippedDocument();
    ASSERT_FALSE(text.empty());
    const std::optional<LevelManager> json = ParseLevelManagerWithJson(text);
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(ReadLevelDocumentFast(text), json);
    for (const int levelID : {1, 2, 907, static_cast<int>(json->levels.size()), -1, 1 << 20}) {
        const std::optional<LevelManager> fast = ReadLevelNumbersFast(text, levelID);
        ASSERT_TRUE(fast.has_value()) << levelID;
        ExpectNumbers(fast, json, levelID, "the shipped document");
    }
}

TEST(LevelDocumentReaderTest, LeavesWhatItDoesNotVouchForToTheGeneralParser) {
    for (const std::string& text : std::vector<std::string>{
             R"({"levels": [{"no": 1.0}]})",   // not integers: the general parser
             R"({"levels": [{"no": true}]})",  // refuses them too
             // beyond a double inside a field the game does not read
             R"({"levels": [{"no": 1, "weight": 1e400}]})",
             R"({"levels": [], "tags": [-2.5E+999]})",
             R"({"levels": [{"no": 2147483648}]})",  // beyond int
             R"({"levels": [{"no": 1, "map": [{"values": [1e0]}]}]})",
             R"({"levels": [{"no": 01}]})",  // not JSON
             R"({"levels": [{"no": 1, "map": [{"values": null}]}]})",
             R"({"levels": [{"name": "caf\u00e9"}]})",  // escapes
             R"({"levels": [{"name": "\udc00"}]})",
             R"([])",
             R"({"levels": []} x)",
             "{\"levels\": [{\"name\": \"caf\xc3\"}]}",  // broken UTF-8
             std::string("{\"levels\": []}\0", 15),
         }) {
        EXPECT_FALSE(ReadLevelDocumentFast(text).has_value()) << text;
        EXPECT_FALSE(LocateLevelRecords(text)) << text;
        EXPECT_FALSE(LevelRecordsLocated(text)) << text;
        ExpectSameAsJson(text);
    }
}

TEST(LevelDocumentReaderTest, TakesRepeatedFieldsAsTheGeneralParserDoes) {
    for (const std::string& text : std::vector<std::string>{
             R"({"levels": [{"no": 1, "no": 2}]})", R"({"levels": [{"no": "one", "no": 2}]})",
             R"({"levels": [], "levels": [{"no": 3}]})",
             R"({"levels": [{"no": 2, "map": [{"values": [1], "values": [2, 2]}]}]})",
             "\xef\xbb\xbf{\"levels\": [{\"no\": 1}]}",  // byte order mark
         }) {
        ExpectSameAsJson(text);
    }
}

// The general parser must not squeeze a number into an int: 1e56 does not fit
// one at all, and 1.5 or 4294967297 would read as another level or code.
TEST(LevelDocumentReaderTest, ANumberThatIsNoIntFailsTheRead) {
    for (const std::string& text : std::vector<std::string>{
             R"({"levels": [{"no": 1, "map": [{"values": [1, 1e56, 1, 1]}]}]})",
             R"({"levels": [{"no": 1, "map": [{"values": [0.5]}]}]})",
             R"({"levels": [{"no": 1, "map": [{"values": [2147483648]}]}]})",
             R"({"levels": [{"no": 1.5}]})",
             R"({"levels": [{"no": 4294967297}]})",
             R"({"levels": [{"no": -2147483649}]})",
         }) {
        EXPECT_EQ(ParseLevelManagerWithJson(text), std::nullopt) << text;
        ExpectSameAsJson(text);
    }
    const auto edges = ParseLevelManagerWithJson(
        R"({"levels": [{"no": 2147483647, "map": [{"values": [-2147483648, 0]}]}]})");
    ASSERT_TRUE(edges.has_value());
    EXPECT_EQ(edges->levels[0].no, 2147483647);
    EXPECT_EQ(edges->levels[0].map[0].values, (std::vector<int>{-2147483648, 0}));
}

// Random damage to a small document and to the first levels of the shipped
// one: the reader either answers exactly the general parser's records or
// leaves the text to it.
TEST(LevelDocumentReaderTest, AgreesWithTheGeneralParserOnDamagedDocuments) {
    const std::string shipped = ShippedDocument();
    const std::string shippedStart = shipped.substr(0, shipped.find("{\"no\":12,")) + "{}]}";
    ASSERT_TRUE(ReadLevelDocumentFast(shippedStart).has_value());
    std::mt19937 random(7);
    const std::string alphabet = "{}[]\":,- 0123456789.eEnulltrfasvlmp\\\t\n";
    int taken = 0;
    for (int round = 0; round < 1500; ++round) {
        std::string text = round % 4 == 0 ? shippedStart : kDocument;
        const int edits = 1 + static_cast<int>(random() % 3);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
                case 0:
                    text.erase(at, 1 + random() % 3);
                    break;
                case 1:
                    text.insert(at, 1, alphabet[random() % alphabet.size()]);
                    break;
                default:
                    text[at] = alphabet[random() % alphabet.size()];
            }
        }
        if (ReadLevelDocumentFast(text)) ++taken;
        ExpectSameAsJson(text);
    }
    EXPECT_GT(taken, 50) << "most damage that keeps the document valid stays on the fast path";
}

}  // namespace
}  // namespace model
