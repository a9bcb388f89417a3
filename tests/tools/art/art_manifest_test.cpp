// The manifest reader and the colour helpers, on small hand-written inputs.
#include <gtest/gtest.h>

#include <string>

#include "art_manifest.h"

namespace plumora::art {
namespace {

// Feeds short JSON texts to ParseManifest and single values to the colour helpers, so a failure
// here points at the code and not at the shipped art. The text below holds one world entry and one
// UI entry with the smallest tables around them, and the reader test checks what becomes of each.
// The rejection test uses its own broken texts, and the colour tests fix the format and the
// distance scale.
const char* kMinimal = R"({
  "entries": [
    {"role": "bird/0/body", "path": "birds/b.svg", "size": [0.44, 0.49],
     "pivot": [0.5, 0.1], "offset": [0.0, 0.0], "z": 2},
    {"role": "ui/coin", "path": "ui/coin.svg", "ui_size": [80, 80]}
  ],
  "bird": {"colours": [{"code": 0, "name": "red", "colour": "#E63B3B", "marking": "heart"}]},
  "bough": {"skins": [{"id": 0, "name": "natural"}],
            "perches": [{"name": "Slot1", "offset": [0.62, 0.0]}]}
})";

TEST(ArtManifestReader, ReadsWorldAndUiEntries) {
    std::string error;
    auto m = ParseManifest(kMinimal, &error);
    ASSERT_TRUE(m) << error;
    const ArtEntry* body = m->Find("bird/0/body");
    ASSERT_NE(body, nullptr);
    // Both kinds of entry fill the same width and height; the ui flag tells which unit they are
    // in.
    EXPECT_FALSE(body->ui);
    EXPECT_FLOAT_EQ(body->width, 0.44f);
    EXPECT_FLOAT_EQ(body->pivotY, 0.1f);
    EXPECT_EQ(body->z, 2);
    const ArtEntry* coin = m->Find("ui/coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->ui);
    EXPECT_FLOAT_EQ(coin->height, 80.0f);
    ASSERT_EQ(m->colours.size(), 1u);
    EXPECT_EQ(m->colours[0].marking, "heart");
    ASSERT_EQ(m->perches.size(), 1u);
    EXPECT_FLOAT_EQ(m->perches[0].x, 0.62f);
    EXPECT_EQ(m->WithPrefix("bird/").size(), 1u);
    // An unknown role gives a null pointer, so callers have to test the result.
    EXPECT_EQ(m->Find("bird/1/body"), nullptr);
}

// The first three texts are complete apart from one defect in the entry, so the rejection can only
// come from that defect.
TEST(ArtManifestReader, RejectsEntriesTheGameCannotPlace) {
    std::string error;
    // a world part without a pivot
    EXPECT_FALSE(ParseManifest(R"({"entries": [{"role": "r", "path": "p.svg", "size": [1, 1],
        "offset": [0, 0], "z": 0}], "bird": {"colours": []},
        "bough": {"skins": [], "perches": []}})",
                               &error));
    // The message must name the missing key, which shows that the pivot was the reason.
    EXPECT_NE(error.find("pivot"), std::string::npos);
    // a zero size
    EXPECT_FALSE(ParseManifest(R"({"entries": [{"role": "r", "path": "p.svg", "ui_size": [0, 5]}],
        "bird": {"colours": []}, "bough": {"skins": [], "perches": []}})",
                               &error));
    // no path
    EXPECT_FALSE(ParseManifest(R"({"entries": [{"role": "r", "ui_size": [4, 5]}],
        "bird": {"colours": []}, "bough": {"skins": [], "perches": []}})",
                               &error));
    // not JSON at all, or cut short
    EXPECT_FALSE(ParseManifest("{\"entries\": [", &error));
    // colour table missing
    EXPECT_FALSE(ParseManifest(R"({"entries": []})", &error));
}

TEST(ArtColours, ParsesOnlyFullHexColours) {
    SDL_Color c{};
    // The lower-case b among capitals shows that hex digits are accepted in either case.
    ASSERT_TRUE(ParseHexColour("#E63b3B", &c));
    EXPECT_EQ(c.r, 0xE6);
    EXPECT_EQ(c.g, 0x3B);
    EXPECT_EQ(c.b, 0x3B);
    // Three near misses: no leading hash, five digits instead of six, and a last digit outside the
    // hex range.
    EXPECT_FALSE(ParseHexColour("E63B3B", &c));
    EXPECT_FALSE(ParseHexColour("#E63B3", &c));
    EXPECT_FALSE(ParseHexColour("#E63B3G", &c));
}

TEST(ArtColours, DistanceFollowsPerceivedDifference) {
    SDL_Color black{0, 0, 0, 255}, white{255, 255, 255, 255};
    SDL_Color red{230, 59, 59, 255}, redder{232, 60, 58, 255}, blue{47, 88, 216, 255};
    EXPECT_NEAR(ColourDistance(black, white), 100.0, 0.5);  // L* spans 0..100
    EXPECT_DOUBLE_EQ(ColourDistance(red, red), 0.0);
    // These two reds differ by at most 2 in each channel.
    EXPECT_LT(ColourDistance(red, redder), 2.0);
    EXPECT_GT(ColourDistance(red, blue), 50.0);
    // The shipped colours are compared in one order per pair, which is enough only if the distance
    // is symmetric.
    EXPECT_DOUBLE_EQ(ColourDistance(red, blue), ColourDistance(blue, red));
}

}  // namespace
}  // namespace plumora::art
