#include <gtest/gtest.h>

#include <random>
#include <string>

#include "model/level_document_reader.h"
#include "model/level_manager.h"

namespace model {
namespace {

// Whenever the fast reader answers, its records must be the general parser's.
void ExpectSameAsJson(const std::string& text) {
    const std::optional<LevelManager> fast = ReadLevelDocumentFast(text);
    if (fast) {
        EXPECT_EQ(fast, ParseLevelManagerWithJson(text)) << text;
    }
    EXPECT_EQ(ParseLevelManager(text), ParseLevelManagerWithJson(text)) << text;
}

const std::string kDocument = R"({"levels": [
  {"no": 1, "map": [{"values": [0, 1, 0, 1]}, {"values": [1, 0, 1, 0]}, {"values": []}]},
  {"no": 2, "difficulty": 3.5e0, "name": "Dawn", "map": [{"values": [2, -0, 12]}, {}]},
  {"map": [{"values": [2147483647, -2147483648]}], "tags": [true, false, null, {"a": [1]}]}
]})";

TEST(LevelDocumentReaderTest, ReadsTheShapeOfTheDocumentAndSkipsOtherFields) {
    const std::optional<LevelManager> fast = ReadLevelDocumentFast(kDocument);
    ASSERT_TRUE(fast.has_value()) << "the fast path must take ordinary documents";
    ASSERT_EQ(fast->levels.size(), 3u);
    EXPECT_EQ(fast->levels[1].map[0].values, (std::vector<int>{2, 0, 12}));
    EXPECT_EQ(fast->levels[2].no, 0) << "a missing field keeps its default";
    EXPECT_EQ(fast, ParseLevelManagerWithJson(kDocument));
}

TEST(LevelDocumentReaderTest, LeavesWhatItDoesNotVouchForToTheGeneralParser) {
    for (const std::string text : {
             R"({"levels": [{"no": 1.0}]})",         // the general parser converts it
             R"({"levels": [{"no": 2147483648}]})",  // beyond int
             R"({"levels": [{"no": 01}]})",          // not JSON
             R"({"levels": [{"no": 1, "no": 2}]})",  // repeated field: the last one wins
             R"({"levels": [], "levels": [{"no": 3}]})",
             R"({"levels": [{"no": 1, "map": [{"values": null}]}]})",
             R"({"levels": [{"name": "caf\u00e9"}]})",  // escapes
             "{\"levels\": [{\"name\": \"caf\xc3\xa9\"}]}",
             "\xef\xbb\xbf{\"levels\": []}",  // byte order mark
             R"([])",
             R"({"levels": []} x)",
         }) {
        EXPECT_FALSE(ReadLevelDocumentFast(text).has_value()) << text;
        ExpectSameAsJson(text);
    }
}

TEST(LevelDocumentReaderTest, AgreesWithTheGeneralParserOnDamagedDocuments) {
    std::mt19937 random(7);
    const std::string alphabet = "{}[]\":,- 0123456789.eEnulltrfasvlmp\\\t\n";
    int taken = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = kDocument;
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
    EXPECT_GT(taken, 100) << "most damage that keeps the document valid stays on the fast path";
}

}  // namespace
}  // namespace model
