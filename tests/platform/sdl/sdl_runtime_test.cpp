#include "platform/sdl/sdl_runtime.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "sdl_test_support.h"

namespace {

std::optional<std::string> Compose() {
    const char* value = std::getenv("XCOMPOSEFILE");
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

// The video starts without Xlib's compose table; whatever the player set is
// theirs, and nothing of ours reaches the programs the game starts later.
TEST(NoComposeTable, AnEmptyTableWhileTheVideoStartsAndThePlayersSettingKept) {
    {
        sdl_test::ScopedEnv unset("XCOMPOSEFILE", std::nullopt);
        platform::NoComposeTable noCompose;
        EXPECT_EQ(Compose(), "/dev/null");
        platform::SdlRuntime sdl(SDL_INIT_VIDEO);
        EXPECT_TRUE(sdl.ok());
        noCompose.Restore();
        EXPECT_EQ(Compose(), std::nullopt);
    }
    {
        sdl_test::ScopedEnv unset("XCOMPOSEFILE", std::nullopt);
        { platform::NoComposeTable forgotten; }
        EXPECT_EQ(Compose(), std::nullopt) << "restored when it goes, too";
    }
    sdl_test::ScopedEnv players("XCOMPOSEFILE", "players-own.XCompose");
    platform::NoComposeTable noCompose;
    EXPECT_EQ(Compose(), "players-own.XCompose");
    noCompose.Restore();
    EXPECT_EQ(Compose(), "players-own.XCompose");
}

}  // namespace
