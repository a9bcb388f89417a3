#include "platform/sdl/sdl_window.h"

#include <gtest/gtest.h>

#include "platform/sdl/backdrop_colour.h"
#include "platform/sdl/image_cache.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/sdl/text_cache.h"
#include "sdl_test_support.h"

namespace {

// A real SDL window on the offscreen video driver with the software renderer.
// Pinned here as well as in the test environment: without framebuffer
// acceleration off, each present goes through Mesa (and its leaks).
class WindowTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    // These are members rather than lines in SetUp so that the variables are set before
    // SDL_InitSubSystem reads them, and are put back only after TearDown has shut video down.
    sdl_test::ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    sdl_test::ScopedEnv render{"SDL_RENDER_DRIVER", "software"};
    sdl_test::ScopedEnv framebuffer{"SDL_FRAMEBUFFER_ACCELERATION", "0"};
};

TEST_F(WindowTest, TheGameTakesTheWindowsShapeWithinThePortraitRange) {
    platform::SdlWindow window(
        {.title = "Plumora test", .logicalSize = {400, 800}, .softwareRenderer = true});
    ASSERT_TRUE(window.ok());
    EXPECT_EQ(window.letterbox().gameRect(), (platform::PixelRect{0, 0, 400, 800}));
    SDL_SetWindowSize(window.window(), 500, 1000);  // a tall phone's shape: all game
    window.Refresh();
    EXPECT_EQ(window.letterbox().gameRect(), (platform::PixelRect{0, 0, 500, 1000}));
    SDL_SetWindowSize(window.window(), 600, 720);  // a 6:5 window: 3:2 of game, side bars
    window.Refresh();
    EXPECT_EQ(window.letterbox().gameRect(), (platform::PixelRect{60, 0, 480, 720}));
    SDL_SetWindowSize(window.window(), 400, 1200);  // taller than 12:5: bars above and below
    window.Refresh();
    EXPECT_EQ(window.letterbox().gameRect(), (platform::PixelRect{0, 120, 400, 960}));
}

TEST_F(WindowTest, DoesNotShrinkBelowItsMinimumSize) {
    platform::SdlWindow window(
        {.title = "Plumora test", .logicalSize = {400, 800}, .softwareRenderer = true});
    ASSERT_TRUE(window.ok());
    int w = 0;
    int h = 0;
    SDL_GetWindowMinimumSize(window.window(), &w, &h);
    EXPECT_EQ(w, platform::kMinimumWindowSize.width);
    EXPECT_EQ(h, platform::kMinimumWindowSize.height);
    SDL_SetWindowSize(window.window(), 100, 100);
    SDL_GetWindowSize(window.window(), &w, &h);
    EXPECT_GE(w, platform::kMinimumWindowSize.width);
    EXPECT_GE(h, platform::kMinimumWindowSize.height);
}

TEST_F(WindowTest, AWindowFrameIsCapturedBeforeItIsPresented) {
    platform::SdlWindow window(
        {.title = "Plumora test", .logicalSize = {400, 800}, .softwareRenderer = true});
    ASSERT_TRUE(window.ok());
    SDL_SetWindowSize(window.window(), 800, 600);
    window.Refresh();
    sdl_test::TempFolder folder;
    platform::ImageCache images(window.renderer(), folder.path());
    platform::TextCache texts(window.renderer());
    platform::SdlRenderBackend backend(window.renderer(), images, texts);
    backend.SetGameRect(window.letterbox().gameRect());
    backend.SetBarColor(engine::Color::Black());
    backend.CaptureNextFrame(folder / "frame.png");
    engine::DrawList list;
    backend.BeginFrame(window.letterbox().screen(), {1.0f, 0.0f, 0.0f});
    backend.Draw(list);
    backend.EndFrame();
    ASSERT_TRUE(backend.lastCaptureOk());
    // 800x600 is wider than any portrait shape: a 400x600 game between bars.
    EXPECT_TRUE(sdl_test::Near(sdl_test::PngPixel(folder / "frame.png", 40, 300), 0x000000ff));
    EXPECT_TRUE(sdl_test::Near(sdl_test::PngPixel(folder / "frame.png", 400, 300), 0xff0000ff));
    EXPECT_TRUE(sdl_test::Near(sdl_test::PngPixel(folder / "frame.png", 760, 300), 0x000000ff));
}

TEST_F(WindowTest, BarsCanTakeTheMeanColourOfTheBackgroundPicture) {
    sdl_test::TempFolder folder;
    // Half sky blue, half grass green: the mean lies between them.
    sdl_test::WriteText(folder / "sky.svg",
                        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"200\">"
                        "<rect width=\"100\" height=\"100\" fill=\"#2080ff\"/>"
                        "<rect y=\"100\" width=\"100\" height=\"100\" fill=\"#20c040\"/></svg>");
    const auto colour = platform::MeanColourOfPicture(folder / "sky.svg");
    ASSERT_TRUE(colour.has_value());
    EXPECT_NEAR(colour->r, 0x20 / 255.0f, 0.02f);
    EXPECT_NEAR(colour->g, (0x80 + 0xc0) / 2 / 255.0f, 0.02f);
    // The integer division gives 319 / 2 = 159, half a step low, while the tolerance of 0.02 is
    // about five steps of 255.
    EXPECT_NEAR(colour->b, (0xff + 0x40) / 2 / 255.0f, 0.02f);
    EXPECT_FALSE(platform::MeanColourOfPicture(folder / "missing.svg").has_value());
}

}  // namespace
