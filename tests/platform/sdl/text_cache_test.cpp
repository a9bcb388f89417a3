#include "platform/sdl/text_cache.h"

#include <gtest/gtest.h>

#include "platform/sdl/offscreen_target.h"

namespace {

using platform::TextCache;

engine::TextDraw Label(std::string_view text, float size = 32.0f,
                       engine::Color color = engine::Color::White()) {
    engine::TextDraw t;
    t.text = text;
    t.fontSize = size;
    t.color = color;
    return t;
}

class TextCacheTest : public testing::Test {
protected:
    TextCacheTest() : target({64, 64}), cache(target.renderer()) {}
    // Must stay above cache: members are built in this order, and cache takes the renderer of a
    // finished target.
    platform::OffscreenTarget target;
    TextCache cache;
};

TEST_F(TextCacheTest, QuicksandIsInstalledInEveryWeight) {
    EXPECT_TRUE(cache.Preload().empty());
}

TEST_F(TextCacheTest, TheSameTextIsRenderedOnceAndAFadeRendersNothing) {
    const platform::TextTexture first = cache.Get(Label("LEVEL 12"));
    ASSERT_NE(first.texture, nullptr);
    EXPECT_GT(first.width, first.height);
    engine::TextDraw faded = Label("LEVEL 12");
    // Only alpha changes, so it must not count as a new text; otherwise a fade would render once
    // per step.
    faded.color.a = 0.3f;
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(cache.Get(faded).texture, first.texture);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.renders(), 1u);
}

// A level number that grows from "LEVEL 1" to "LEVEL 2001" stays inside its
// pill: shrunk just enough, outline and all; a text that fits keeps its size.
TEST_F(TextCacheTest, AShrinkingTextComesAtTheLargestSizeItsBoxHolds) {
    engine::TextDraw t = Label("LEVEL 2001", 54.0f);
    t.outlineWidth = 4.0f;
    const platform::TextTexture full = cache.Get(t);
    ASSERT_NE(full.texture, nullptr);
    for (const float box : {full.width + 10.0f, full.width * 0.8f, full.width * 0.5f}) {
        t.box = {box, 100.0f};
        t.shrinkToFit = false;
        EXPECT_EQ(cache.Get(t).width, full.width) << "a plain text keeps its size";
        t.shrinkToFit = true;
        const platform::TextTexture fitted = cache.Get(t);
        ASSERT_NE(fitted.texture, nullptr);
        EXPECT_LE(fitted.width, box);
        EXPECT_GE(fitted.width, box < full.width ? 0.9f * box : full.width) << "shrunk too far";
    }
}

TEST_F(TextCacheTest, TextSizeColourOrOutlineChangesRenderAgain) {
    cache.Get(Label("30"));
    engine::TextDraw outlined = Label("30");
    outlined.outlineWidth = 3.0f;
    const platform::TextTexture cases[] = {
        cache.Get(Label("31")),
        cache.Get(Label("30", 48.0f)),
        cache.Get(Label("30", 32.0f, {1.0f, 0.8f, 0.0f})),
        cache.Get(outlined),
    };
    // One render for the plain "30" and one for each of the four variants.
    EXPECT_EQ(cache.renders(), 5u);
    for (const auto& t : cases) EXPECT_NE(t.texture, nullptr);
    // The outline grows the text by twice its width.
    const platform::TextTexture plain = cache.Get(Label("30"));
    EXPECT_EQ(cases[3].width, plain.width + 6);
    EXPECT_EQ(cases[3].height, plain.height + 6);
}

TEST_F(TextCacheTest, TextsNotDrawnForAWhileAreDropped) {
    cache.Get(Label("123"));
    cache.Get(Label("kept"));
    // Running 40 frames past the limit keeps the test independent of the exact frame on which
    // "123" is dropped.
    for (std::uint64_t f = 0; f < TextCache::kKeepFrames + 40; ++f) {
        cache.Get(Label("kept"));
        cache.EndFrame();
    }
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(TextCacheTest, EmptyTextAndZeroSizeDrawNothing) {
    EXPECT_EQ(cache.Get(Label("")).texture, nullptr);
    EXPECT_EQ(cache.Get(Label("x", 0.0f)).texture, nullptr);
    EXPECT_EQ(cache.renders(), 0u);
}

TEST(FontStyle, NamesPickAWeightAndUnknownOnesFallBackToBold) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "Bold"},
        {"Bold", "Bold"},
        {"Quicksand-Regular", "Regular"},
        {"quicksand light", "Light"},
        {"MEDIUM", "Medium"},
        {"Comic", "Bold"},
    };
    // Case and a leading family name don't matter: "quicksand light" gives "Light".
    for (const auto& [name, style] : cases) EXPECT_EQ(platform::FontStyleOf(name), style) << name;
}

}  // namespace
