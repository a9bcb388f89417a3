// The game's own window, on the offscreen video driver, closed the way a
// desktop closes it (SIGTERM becomes SDL's quit): the window file is written
// on close and read on the next start; a broken one is ignored with a warning.

#include <signal.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "app/window_memory.h"
#include "game_process.h"

namespace app {
namespace {

using testing::ScratchFolder;

// Starts the windowed game, waits (up to a generous cap) until its window
// is up, then asks it to quit; returns its exit status and what it logged.
testing::RunResult RunWindowUntilClosed(const ScratchFolder& folder,
                                        std::vector<std::string> args) {
    // A file of its own per run: a previous run's log must not pass for this one's.
    static int runs = 0;
    const std::filesystem::path err =
        folder.path() / ("window-stderr-" + std::to_string(++runs) + ".txt");
    const pid_t pid = testing::SpawnGame(std::move(args), "/dev/null", "/dev/null", err);
    testing::RunResult r;
    if (pid <= 0) return r;
    const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (testing::ReadAll(err).find("analytics event PLAY_LEVEL") == std::string::npos &&
           std::chrono::steady_clock::now() < cap) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {  // it ended by itself: a failure
            r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            r.err = testing::ReadAll(err);
            return r;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGTERM);
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.status = WEXITSTATUS(status);
    r.err = testing::ReadAll(err);
    return r;
}

TEST(WindowProcess, TheWindowIsRememberedOnCloseAndOpensAsRememberedNextTime) {
    ScratchFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    const std::filesystem::path file = WindowStateFile(data);

    const testing::RunResult first =
        RunWindowUntilClosed(folder, {"--data-dir", data.string(), "--size", "480x960"});
    ASSERT_EQ(first.status, 0) << first.err;
    const std::optional<WindowState> saved = ReadWindowState(file);
    ASSERT_TRUE(saved.has_value()) << first.err;
    EXPECT_EQ(saved->size, (engine::ScreenSize{480, 960}));
    EXPECT_FALSE(saved->fullscreen);

    ASSERT_TRUE(WriteWindowState(file, {{40, 30}, {500, 900}, true}));
    const testing::RunResult second = RunWindowUntilClosed(folder, {"--data-dir", data.string()});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.err.find("window: 500x900 at 40,30, full screen"), std::string::npos)
        << second.err;
    EXPECT_EQ(ReadWindowState(file), (WindowState{{40, 30}, {500, 900}, true}));
}

TEST(WindowProcess, ABrokenWindowFileIsIgnoredWithAWarningAndReplacedOnClose) {
    ScratchFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(WindowStateFile(data)) << "width: lots\n";
    const testing::RunResult r = RunWindowUntilClosed(folder, {"--data-dir", data.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("window: ignoring"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("window: 540x1080 at"), std::string::npos) << r.err;
    const std::optional<WindowState> saved = ReadWindowState(WindowStateFile(data));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->size, (engine::ScreenSize{540, 1080}));
}

// A new player's first start draws its first frame before the renderer
// question is even asked: the question's child waits for that frame, and its
// answer, logged when collected, counts from the next start.
TEST(WindowProcess, AFirstStartDrawsBeforeItAsksTheRendererQuestion) {
    ScratchFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    setenv("PLUMORA_STARTUP_TRACE", "1", 1);
    testing::RunResult r;
    {
        testing::RendererAsked asked;
        r = RunWindowUntilClosed(folder, {"--data-dir", data.string()});
    }
    unsetenv("PLUMORA_STARTUP_TRACE");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::size_t firstFrame = r.err.find("startup-trace: frame scene=Loading");
    const std::size_t answer = r.err.find("renderer: this display draws best with");
    ASSERT_NE(firstFrame, std::string::npos) << r.err;
    ASSERT_NE(answer, std::string::npos) << "answered while the loading scene showed\n" << r.err;
    EXPECT_LT(firstFrame, answer) << r.err;
    EXPECT_NE(r.err.find("renderer: software"), std::string::npos)
        << "the first start draws with the software renderer\n"
        << r.err;
    EXPECT_NE(testing::ReadAll(data / "renderer.txt").find("\tsoftware"), std::string::npos);
}

}  // namespace
}  // namespace app
