// The plot is a real picture: the size asked for, with ink on it.

#include <gtest/gtest.h>

#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>

#include "levels/report/difficulty_plot.h"
#include "support/temp_folder.h"

namespace levels {
namespace {

// Calls WriteDifficultyPlot and judges it from outside: by the string it returns, which is empty
// on success, and by reading the PNG back and counting dark or coloured pixels. The second test
// covers two failures, no rows and a font that cannot be opened.
TEST(DifficultyPlot, WritesAPngOfTheAskedSizeWithTheCurveOnIt) {
    std::vector<LevelSummary> rows;
    for (int no = 1; no <= 300; ++no) {
        LevelSummary row;
        row.no = no;
        // A slow ramp with a jump of 8 on each tenth level: level 9 gets 10.9, level 10 gets 19.0
        // and level 11 gets 11.1.
        row.difficulty = 10.0 + no / 10.0 + (no % 10 == 0 ? 8.0 : 0.0);
        rows.push_back(row);
    }
    const test_support::TempFolder folder;  // two runs at once must not share a file
    const auto path = folder / "difficulty.png";
    PlotOptions options;
    options.width = 640;
    options.height = 360;
    options.meanWindow = 11;
    ASSERT_EQ(WriteDifficultyPlot(rows, path.string(), options), "");

    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 fixes the byte order as red, green, blue, alpha whatever format the PNG loads in, so
    // the loop can read channels by index.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 640);
    EXPECT_EQ(image->h, 360);
    int inked = 0;
    const auto* pixels = static_cast<const std::uint8_t*>(image->pixels);
    for (int y = 0; y < image->h; ++y) {
        for (int x = 0; x < image->w; ++x) {
            const std::uint8_t* p = pixels + y * image->pitch + x * 4;
            // One channel below 200 is enough, so bright colours count as ink as well as black.
            if (p[0] < 200 || p[1] < 200 || p[2] < 200) ++inked;
        }
    }
    SDL_FreeSurface(image);
    EXPECT_GT(inked, 2000) << "axes, labels and 300 points leave more ink than that";
}

TEST(DifficultyPlot, SaysWhatStopsIt) {
    EXPECT_EQ(WriteDifficultyPlot({}, "unused.png"), "no levels to plot");
    PlotOptions options;
    options.fontFile = "no-such-font.ttf";
    // One default row gets past the check for no levels, so the font is reached.
    const std::string error = WriteDifficultyPlot({LevelSummary{}}, "unused.png", options);
    // Searching backwards from position 0 makes this a prefix test; whatever follows the file name
    // is left open.
    EXPECT_EQ(error.rfind("cannot open the font no-such-font.ttf", 0), 0u) << error;
}

}  // namespace
}  // namespace levels
