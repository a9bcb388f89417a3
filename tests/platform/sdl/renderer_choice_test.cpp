#include "platform/sdl/renderer_choice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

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
    const platform::RendererChoice choice = platform::ChooseRenderer(folder.path());
    EXPECT_FALSE(choice.kind.has_value()) << "an explicit SDL_RENDER_DRIVER is the player's choice";
    EXPECT_FALSE(choice.question);
    EXPECT_FALSE(std::filesystem::exists(folder / "renderer.txt"));
}

// A display not asked yet: this run draws with the software renderer at once,
// and the question's child waits until it is asked, then is remembered.
TEST(RendererChoiceTest, AnUnaskedDisplayDrawsInSoftwareAndAsksLater) {
    sdl_test::ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    const char* pinned = std::getenv("SDL_RENDER_DRIVER");
    const std::string saved = pinned != nullptr ? pinned : "";
    unsetenv("SDL_RENDER_DRIVER");
    test_support::TempFolder folder;
    platform::RendererChoice choice = platform::ChooseRenderer(folder.path());
    if (!saved.empty()) setenv("SDL_RENDER_DRIVER", saved.c_str(), 1);
    EXPECT_EQ(choice.kind, RendererKind::Software);
    ASSERT_TRUE(choice.question);
    ASSERT_FALSE(choice.question->finished()) << "no child could be forked";
    EXPECT_FALSE(choice.RememberAnswer()) << "the child must wait until it is asked";
    EXPECT_FALSE(std::filesystem::exists(folder / "renderer.txt"));

    choice.question->Ask();
    const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!choice.RememberAnswer() && std::chrono::steady_clock::now() < cap) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(choice.question) << "the child never answered";
    EXPECT_EQ(platform::RememberedRenderer(folder.path(), choice.displayKey),
              RendererKind::Software);
}

}  // namespace
