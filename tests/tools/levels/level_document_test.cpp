// The tool's level document is the game's: the model reads back exactly the
// levels the tool wrote.

#include <gtest/gtest.h>

#include "levels/core/level_document.h"
#include "model/level_manager.h"

namespace levels {
namespace {

// Level 2 begins and ends with an empty bough, so a writer or reader that dropped empty rows would
// shift the others and show up.
const std::vector<LevelRecord> kLevels = {
    {1, {{1, 1, 0, 0}, {0, 0}, {1, 1}}},
    {2, {{}, {3, 2, 3, 2}, {2, 3, 2, 3}, {}}},
};

// The sizes are asserted before the loops index by them. The tool's own reader must then return
// the same records from the same text.
TEST(LevelDocument, TheModelReadsWhatTheToolWrites) {
    const std::string text = WriteLevelDocument(kLevels);
    const auto parsed = model::ParseLevelManager(text);
    ASSERT_TRUE(parsed.has_value());
    ASSERT_EQ(parsed->levels.size(), kLevels.size());
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        EXPECT_EQ(parsed->levels[i].no, kLevels[i].no);
        ASSERT_EQ(parsed->levels[i].map.size(), kLevels[i].map.size());
        for (std::size_t b = 0; b < kLevels[i].map.size(); ++b) {
            EXPECT_EQ(parsed->levels[i].map[b].values, kLevels[i].map[b]);
        }
    }
    EXPECT_EQ(ReadLevelDocument(text), kLevels);
}

// Two levels must give 2 + 2 = 4 line breaks: one for each level and two for the lines around
// them.
TEST(LevelDocument, KeepsOneLevelALine) {
    const std::string text = WriteLevelDocument(kLevels);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(kLevels.size()) + 2);
    EXPECT_EQ(text.find(' '), std::string::npos);
}

// A complaint uses the level's own number once that is readable: the last text has its only level
// in first place, yet the message says level 4.
TEST(LevelDocument, SaysWhyATextIsNotADocument) {
    struct Case {
        const char* text;
        const char* why;
    };
    for (const Case& c :
         {Case{"{\"levels\":[", "not JSON"}, Case{"{\"level\":[]}", "no \"levels\" array"},
          Case{"{\"levels\":[{\"no\":1}]}", "level 1: needs \"no\" and \"map\""},
          Case{"{\"levels\":[{\"no\":4,\"map\":[{\"values\":[\"a\"]}]}]}",
               "level 4: bird code not an integer"}}) {
        std::string why;
        EXPECT_FALSE(ReadLevelDocument(c.text, &why).has_value()) << c.text;
        EXPECT_EQ(why, c.why);
    }
}

TEST(SolutionFile, ReadsBackWhatItWrote) {
    SolutionFile file;
    // This value lies above the signed 64-bit range and has no exact double, so a reader that took
    // either route would change it.
    file.seed = 18446744073709551557ull;  // seeds use all 64 bits
    // The two records cover both values of the flag, and the second also an empty move list.
    file.levels = {{1, false, {{0, 1, 2}, {2, 0, 2}}}, {2, true, {}}};
    const auto back = ReadSolutionFile(WriteSolutionFile(file));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->seed, file.seed);
    EXPECT_EQ(back->levels, file.levels);
}

}  // namespace
}  // namespace levels
