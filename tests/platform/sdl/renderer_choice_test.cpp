#include "platform/sdl/renderer_choice.h"

#include <gtest/gtest.h>

#include <fstream>

#include "sdl_test_support.h"
#include "support/temp_folder.h"

namespace {

using platform::RendererKind;

TEST(RendererChoiceTest, TheAnswerIsKeptPerDisplayAndReplacedWhenAskedAgain) {
    test_support::TempFolder folder;
    const auto data = folder / "data";  // made on the first write
    EXPECT_FALSE(platform::RememberedRenderer(data, "display=:1").has_value());
    ASSERT_TRUE(platform::RememberRenderer(data, "display=:1", RendererKind::Software));
    ASSERT_TRUE(platform::RememberRenderer(data, "display=:10", RendererKind::Gpu));
    EXPECT_EQ(platform::RememberedRenderer(data, "display=:1"), RendererKind::Software);
    EXPECT_EQ(platform::RememberedRenderer(data, "display=:10"), RendererKind::Gpu);
    EXPECT_FALSE(platform::RememberedRenderer(data, "display=:").has_value());
    ASSERT_TRUE(platform::RememberRenderer(data, "display=:1", RendererKind::Gpu));
    EXPECT_EQ(platform::RememberedRenderer(data, "display=:1"), RendererKind::Gpu);
    EXPECT_EQ(platform::RememberedRenderer(data, "display=:10"), RendererKind::Gpu);
    // A damaged file answers nothing for what it cannot read.
    std::ofstream(data / "renderer.txt", std::ios::app) << "display=:2\tfast\nno tab here\n";
    EXPECT_FALSE(platform::RememberedRenderer(data, "display=:2").has_value());
    EXPECT_EQ(platform::RememberedRenderer(data, "display=:1"), RendererKind::Gpu);
    EXPECT_FALSE(platform::RememberRenderer("", "display=:1", RendererKind::Gpu));
}

// The child asks SDL as the game would; a software renderer there is a
// "software" answer, and the game's own process loads no driver for it.
TEST(RendererChoiceTest, TheChildAnswersSoftwareWhereOnlyTheSoftwareRendererIsThere) {
    sdl_test::ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    sdl_test::ScopedEnv render{"SDL_RENDER_DRIVER", "software"};
    EXPECT_EQ(platform::ProbeRendererInChild(), RendererKind::Software);
    test_support::TempFolder folder;
    EXPECT_FALSE(platform::ChooseRenderer(folder.path()).has_value())
        << "an explicit SDL_RENDER_DRIVER is the player's choice";
    EXPECT_FALSE(std::filesystem::exists(folder / "renderer.txt"));
}

}  // namespace
