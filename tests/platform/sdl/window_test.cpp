#include "platform/sdl/sdl_window.h"

#include <gtest/gtest.h>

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

    sdl_test::ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    sdl_test::ScopedEnv render{"SDL_RENDER_DRIVER", "software"};
    sdl_test::ScopedEnv framebuffer{"SDL_FRAMEBUFFER_ACCELERATION", "0"};
};

TEST_F(WindowTest, OpensAtTheAskedSizeAndLetterboxesAfterAResize) {
    platform::SdlWindow window({"Plumora test", {270, 540}, true});
    ASSERT_TRUE(window.ok());
    EXPECT_EQ(window.letterbox().gameRect(), (platform::PixelRect{0, 0, 270, 540}));
    SDL_SetWindowSize(window.window(), 500, 540);
    window.Refresh();
    EXPECT_EQ(window.letterbox().gameRect(), (platform::PixelRect{115, 0, 270, 540}));
}

TEST_F(WindowTest, AWindowFrameIsCapturedBeforeItIsPresented) {
    platform::SdlWindow window({"Plumora test", {200, 200}, true});
    ASSERT_TRUE(window.ok());
    SDL_SetWindowSize(window.window(), 300, 200);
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
    EXPECT_TRUE(sdl_test::Near(sdl_test::PngPixel(folder / "frame.png", 20, 100), 0x000000ff));
    EXPECT_TRUE(sdl_test::Near(sdl_test::PngPixel(folder / "frame.png", 150, 100), 0xff0000ff));
    EXPECT_TRUE(sdl_test::Near(sdl_test::PngPixel(folder / "frame.png", 280, 100), 0x000000ff));
}

}  // namespace
