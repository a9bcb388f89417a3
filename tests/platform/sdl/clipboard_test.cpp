/*
 * Checks that the clipboard wrapper reports failure while SDL's video subsystem is down, and hands
 * back the same UTF-8 text once it is up.
 */
#include "platform/sdl/sdl_clipboard.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "sdl_test_support.h"

namespace {

TEST(SdlClipboard, WithoutAVideoSessionItSaysSoInsteadOfPretending) {
    // SDL's subsystems are process-wide, so a video session left open by another test would void
    // this case.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    platform::SdlClipboard clipboard;
    EXPECT_FALSE(clipboard.SetText("token"));
    EXPECT_EQ(clipboard.GetText(), "");
}

TEST(SdlClipboard, RoundTripsUtf8InAVideoSession) {
    sdl_test::ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
    sdl_test::ScopedEnv framebuffer("SDL_FRAMEBUFFER_ACCELERATION", "0");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    platform::SdlClipboard clipboard;
    EXPECT_TRUE(clipboard.SetText("token was copy — Plumora ✓"));
    EXPECT_EQ(clipboard.GetText(), "token was copy — Plumora ✓");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
