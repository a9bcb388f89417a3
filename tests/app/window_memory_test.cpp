// The remembered window: the file's round trip, broken files ignored with a
// warning, and a real window (offscreen driver) opened from it and saved back.

#include "app/window_memory.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/log.h"
#include "support/temp_folder.h"

namespace app {
namespace {

// Collects the text of warnings and drops other levels, so a test can count warnings without being
// upset by informational messages.
class Warnings final : public engine::LogSink {
public:
    void Write(engine::LogLevel level, std::string_view message) override {
        // Makes a string of its own from the view, which need not stay valid after the call.
        if (level == engine::LogLevel::Warning) lines.emplace_back(message);
    }
    std::vector<std::string> lines;
};

// Binary mode keeps the bytes as given. The stream is a temporary, so the file is flushed and
// closed when the statement ends, before a test reads it.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

TEST(WindowMemory, AStateWrittenIsTheStateRead) {
    test_support::TempFolder folder;
    // The test does not create the data folder itself, so the write below has to succeed without
    // that preparation.
    const std::filesystem::path file = WindowStateFile(folder.path() / "data");
    EXPECT_FALSE(ReadWindowState(file).has_value());  // a first start: no file, no warning
    // The negative x checks that the sign survives the round trip; a window may lie partly off the
    // left edge.
    const WindowState state{{-40, 25}, {500, 900}, true};
    ASSERT_TRUE(WriteWindowState(file, state));
    EXPECT_EQ(ReadWindowState(file), state);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
}

TEST(WindowMemory, ABrokenFileIsIgnoredWithAWarning) {
    // Most rows spoil one thing in an otherwise complete file. "500px" would pass as 500 if
    // reading stopped at the first character that is no digit. The binary row gives its length,
    // since its leading zero byte would otherwise end the string at once.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"not key value", "x100\ny 2\nwidth 500\nheight 900\nfullscreen 0\n"},
        {"a key missing", "x 1\ny 2\nwidth 500\nfullscreen 0\n"},
        {"not a number", "x 1\ny 2\nwidth wide\nheight 900\nfullscreen 0\n"},
        {"too small", "x 1\ny 2\nwidth 10\nheight 900\nfullscreen 0\n"},
        {"trailing junk", "x 1\ny 2\nwidth 500px\nheight 900\nfullscreen 0\n"},
        {"fullscreen not 0 or 1", "x 1\ny 2\nwidth 500\nheight 900\nfullscreen 2\n"},
        {"binary", std::string("\0\xff\xfe x 1", 8)},
        {"far too long", std::string(100000, '#')},
    };
    for (const auto& [name, text] : cases) {
        test_support::TempFolder folder;
        const std::filesystem::path file = folder / "window.txt";
        WriteText(file, text);
        Warnings warnings;
        // Declared after warnings, so it is destroyed first and does not outlive the sink it
        // refers to. Both are new for each case, which makes the count below that of one file.
        engine::ScopedLogSink to(warnings);
        EXPECT_FALSE(ReadWindowState(file).has_value()) << name;
        ASSERT_EQ(warnings.lines.size(), 1u) << name;
        EXPECT_NE(warnings.lines[0].find("ignoring"), std::string::npos) << warnings.lines[0];
    }
}

TEST(WindowMemory, TheCommandLineWinsOverTheRememberedWindow) {
    const WindowState remembered{{30, 40}, {500, 900}, true};
    platform::WindowOptions options{
        .title = "Plumora", .logicalSize = {540, 1080}, .softwareRenderer = false};
    RecallWindow(remembered, false, false, options);
    EXPECT_EQ(options.logicalSize, (engine::ScreenSize{500, 900}));
    EXPECT_EQ(options.position, (platform::WindowPosition{30, 40}));
    EXPECT_TRUE(options.fullscreen);

    platform::WindowOptions sized{
        .title = "Plumora", .logicalSize = {600, 1200}, .softwareRenderer = false};
    RecallWindow(remembered, true, false, sized);  // --size 600x1200
    EXPECT_EQ(sized.logicalSize, (engine::ScreenSize{600, 1200}));
    EXPECT_FALSE(sized.position.has_value());
    EXPECT_TRUE(sized.fullscreen);

    platform::WindowOptions first{
        .title = "Plumora", .logicalSize = {540, 1080}, .softwareRenderer = false};
    RecallWindow(std::nullopt, false, true, first);  // --fullscreen on a first start
    EXPECT_TRUE(first.fullscreen);
    EXPECT_EQ(first.logicalSize, (engine::ScreenSize{540, 1080}));
}

// A desktop with a window manager puts a new window's frame at the place
// asked for and reports the place of the window's inside; over restarts the
// window must come back where it was closed, whatever its frame.
TEST(WindowMemory, AWindowReopensWhereItWasClosedWhateverItsFrame) {
    for (const platform::FrameBorders frame :
         {platform::FrameBorders{0, 0}, platform::FrameBorders{20, 0},
          platform::FrameBorders{30, 4}}) {
        platform::WindowPosition asked{50, 100};
        for (int restart = 0; restart < 3; ++restart) {
            const platform::WindowPosition inside{asked.x + frame.left, asked.y + frame.top};
            asked = FrameCorner(inside, frame);
            EXPECT_EQ(asked, (platform::WindowPosition{50, 100}))
                << "frame " << frame.top << "," << frame.left << ", restart " << restart;
        }
    }
}

// SDL counts subsystem starts, so each SetUp is paired with a quit in TearDown. A fatal failure in
// SetUp keeps the test body from running without video.
class WindowMemoryWindow : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST_F(WindowMemoryWindow, AWindowOpensAsRememberedAndIsRememberedAsItWasLeft) {
    test_support::TempFolder folder;
    const std::filesystem::path file = WindowStateFile(folder.path());
    ASSERT_TRUE(WriteWindowState(file, {{40, 30}, {500, 900}, false}));

    platform::WindowOptions options{
        .title = "Plumora test", .logicalSize = {540, 1080}, .softwareRenderer = true};
    RecallWindow(ReadWindowState(file), false, false, options);
    {
        platform::SdlWindow window(options);
        ASSERT_TRUE(window.ok());
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        SDL_GetWindowPosition(window.window(), &x, &y);
        SDL_GetWindowSize(window.window(), &w, &h);
        EXPECT_EQ(x, 40);
        EXPECT_EQ(y, 30);
        EXPECT_EQ(w, 500);
        EXPECT_EQ(h, 900);
        EXPECT_FALSE(window.fullscreen());

        // The player moves and resizes it, then goes full screen and quits there.
        SDL_SetWindowPosition(window.window(), 60, 70);
        SDL_SetWindowSize(window.window(), 480, 960);
        window.NoteWindowedGeometry();
        window.SetFullscreen(true);
        EXPECT_TRUE(window.fullscreen());
        ASSERT_TRUE(WriteWindowState(file, StateOf(window)));
    }
    const std::optional<WindowState> saved = ReadWindowState(file);
    ASSERT_TRUE(saved.has_value());
    // The window's own place and size, not the full screen's.
    EXPECT_EQ(*saved, (WindowState{{60, 70}, {480, 960}, true}));

    platform::WindowOptions again{
        .title = "Plumora test", .logicalSize = {540, 1080}, .softwareRenderer = true};
    RecallWindow(saved, false, false, again);
    platform::SdlWindow window(again);
    ASSERT_TRUE(window.ok());
    EXPECT_TRUE(window.fullscreen());
    window.SetFullscreen(false);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window.window(), &w, &h);
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 960);
}

}  // namespace
}  // namespace app
