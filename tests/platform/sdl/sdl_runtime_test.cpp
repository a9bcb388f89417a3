#include "platform/sdl/sdl_runtime.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "sdl_test_support.h"

namespace {

// The video start goes without Xlib's compose table; whatever the player set
// is theirs, and nothing of it reaches the programs the game starts later.
TEST(SdlRuntime, StartingTheVideoLeavesTheComposeSettingAsItWas) {
    for (const std::optional<std::string>& given :
         {std::optional<std::string>(), std::optional<std::string>("/home/player/.XCompose")}) {
        sdl_test::ScopedEnv compose("XCOMPOSEFILE", given);
        {
            platform::SdlRuntime sdl(SDL_INIT_VIDEO);
            EXPECT_TRUE(sdl.ok());
            const char* now = std::getenv("XCOMPOSEFILE");
            EXPECT_EQ(now != nullptr, given.has_value());
            if (now != nullptr && given) {
                EXPECT_EQ(std::string(now), *given);
            }
        }
    }
}

}  // namespace
