#include "platform/sdl/letterbox.h"

#include <gtest/gtest.h>

namespace {

using engine::ScreenSize;
using engine::Vector2;
using platform::Letterbox;
using platform::PixelRect;

struct Shape {
    const char* name;
    ScreenSize window;
    ScreenSize drawable;
    PixelRect expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name when a case fails,
// instead of raw bytes.
void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.name;
}

class LetterboxShapes : public testing::TestWithParam<Shape> {};

TEST_P(LetterboxShapes, GameRectKeepsTheShapeAndSitsCentred) {
    const Shape& s = GetParam();
    const Letterbox box({540, 1080}, s.window, s.drawable);
    EXPECT_EQ(box.gameRect(), s.expected);
    EXPECT_EQ(box.screen(), (ScreenSize{s.expected.w, s.expected.h}));
}

TEST_P(LetterboxShapes, CornersOfTheGameMapToItsCornerPixels) {
    const Shape& s = GetParam();
    const Letterbox box({540, 1080}, s.window, s.drawable);
    // Turns drawable pixels back into window points: 540 / 1080 = 0.5 for the highDensity shape, 1
    // where both sizes agree.
    const float toWindowX = static_cast<float>(s.window.width) / s.drawable.width;
    const float toWindowY = static_cast<float>(s.window.height) / s.drawable.height;
    const PixelRect r = box.gameRect();
    // Aims at the centre of the corner pixel, clear of the rect's edge: in the wide shape 230.5
    // maps to 0.5.
    const auto topLeft = box.WindowToGame({(r.x + 0.5f) * toWindowX, (r.y + 0.5f) * toWindowY});
    ASSERT_TRUE(topLeft.has_value());
    EXPECT_NEAR(topLeft->x, 0.5f, 0.01f);
    EXPECT_NEAR(topLeft->y, 0.5f, 0.01f);
    const auto bottomRight =
        box.WindowToGame({(r.x + r.w - 0.5f) * toWindowX, (r.y + r.h - 0.5f) * toWindowY});
    ASSERT_TRUE(bottomRight.has_value());
    EXPECT_NEAR(bottomRight->x, r.w - 0.5f, 0.01f);
    EXPECT_NEAR(bottomRight->y, r.h - 0.5f, 0.01f);
}

// What the dump's bough rectangles rely on: a game pixel mapped out to the
// window comes back to the same game pixel, bars and density included.
TEST_P(LetterboxShapes, GamePixelsGoToTheWindowAndBack) {
    const Shape& s = GetParam();
    const Letterbox box({540, 1080}, s.window, s.drawable);
    const PixelRect r = box.gameRect();
    for (const Vector2 g :
         {Vector2{0.5f, 0.5f}, Vector2{r.w * 0.3f, r.h * 0.7f}, Vector2{r.w - 0.5f, r.h - 0.5f}}) {
        const auto back = box.WindowToGame(box.GameToWindow(g));
        ASSERT_TRUE(back.has_value()) << g.x << "," << g.y;
        EXPECT_NEAR(back->x, g.x, 0.01f);
        EXPECT_NEAR(back->y, g.y, 0.01f);
    }
}

// The tighter side decides the scale. In a 300x300 window the height does: the width is 300 * 540
// / 1080 = 150, leaving bars of (300 - 150) / 2 = 75.
INSTANTIATE_TEST_SUITE_P(
    WindowShapes, LetterboxShapes,
    testing::Values(Shape{"exact", {540, 1080}, {540, 1080}, {0, 0, 540, 1080}},
                    Shape{"wide", {1000, 1080}, {1000, 1080}, {230, 0, 540, 1080}},
                    Shape{"tall", {540, 1500}, {540, 1500}, {0, 210, 540, 1080}},
                    Shape{"landscape", {1920, 1080}, {1920, 1080}, {690, 0, 540, 1080}},
                    Shape{"small", {300, 300}, {300, 300}, {75, 0, 150, 300}},
                    Shape{"highDensity", {540, 1080}, {1080, 2160}, {0, 0, 1080, 2160}},
                    Shape{"highDensityWide", {800, 1080}, {1600, 2160}, {260, 0, 1080, 2160}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Letterbox, PointsOnTheBarsAreNotInTheGame) {
    const Letterbox wide({540, 1080}, {1000, 1080}, {1000, 1080});
    EXPECT_FALSE(wide.WindowToGame({100.0f, 500.0f}).has_value());  // left bar
    EXPECT_FALSE(wide.WindowToGame({900.0f, 500.0f}).has_value());  // right bar
    EXPECT_FALSE(wide.WindowToGame({229.9f, 500.0f}).has_value());  // just left of the game
    // The game covers 230 up to, but not including, 230 + 540 = 770.
    EXPECT_FALSE(wide.WindowToGame({770.0f, 500.0f}).has_value());  // its right edge is out
    const auto inside = wide.WindowToGame({500.0f, 540.0f});
    ASSERT_TRUE(inside.has_value());
    EXPECT_FLOAT_EQ(inside->x, 270.0f);
    EXPECT_FLOAT_EQ(inside->y, 540.0f);
}

TEST(Letterbox, ClampedMappingHoldsABarPointToTheNearestEdge) {
    const Letterbox tall({540, 1080}, {540, 1500}, {540, 1500});
    EXPECT_EQ(tall.WindowToGameClamped({-50.0f, 10.0f}), (Vector2{0.0f, 0.0f}));
    // The top bar is 210, so y would be 1490 - 210 = 1280; both axes are held to the last pixel.
    EXPECT_EQ(tall.WindowToGameClamped({600.0f, 1490.0f}), (Vector2{539.0f, 1079.0f}));
    EXPECT_EQ(tall.WindowToGameClamped({100.0f, 710.0f}), (Vector2{100.0f, 500.0f}));
}

TEST(Letterbox, HighDensityWindowPointsScaleToDrawablePixels) {
    const Letterbox box({540, 1080}, {540, 1080}, {1080, 2160});
    const auto centre = box.WindowToGame({270.0f, 540.0f});
    ASSERT_TRUE(centre.has_value());
    EXPECT_FLOAT_EQ(centre->x, 540.0f);
    EXPECT_FLOAT_EQ(centre->y, 1080.0f);
}

TEST(Letterbox, TouchPositionsAreFractionsOfTheWindow) {
    const Letterbox box({540, 1080}, {1000, 1080}, {2000, 2160});
    const Vector2 w = box.TouchToWindow({0.5f, 0.25f});
    EXPECT_EQ(w, (Vector2{500.0f, 270.0f}));
    const auto g = box.WindowToGame(w);
    ASSERT_TRUE(g.has_value());
    // 500 points are 1000 pixels, less a bar of (2000 - 1080) / 2 = 460.
    EXPECT_FLOAT_EQ(g->x, 540.0f);  // the game is 1080 pixels wide, centred
    EXPECT_FLOAT_EQ(g->y, 540.0f);
}

TEST(Letterbox, DegenerateSizesGiveAnEmptyOrWholeRectWithoutDividingByZero) {
    const Letterbox none({540, 1080}, {0, 0}, {0, 0});
    EXPECT_EQ(none.gameRect(), (PixelRect{0, 0, 0, 0}));
    // An empty rect contains no point, not even its own origin.
    EXPECT_FALSE(none.WindowToGame({0.0f, 0.0f}).has_value());
    // With no shape to keep, the game takes the whole drawable.
    const Letterbox noAspect({0, 0}, {300, 400}, {300, 400});
    EXPECT_EQ(noAspect.gameRect(), (PixelRect{0, 0, 300, 400}));
}

}  // namespace
