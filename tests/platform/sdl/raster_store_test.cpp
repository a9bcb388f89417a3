#include "platform/sdl/raster_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <set>

#include "platform/sdl/image_cache.h"
#include "platform/sdl/offscreen_target.h"
#include "sdl_test_support.h"

namespace {

using platform::ImageCache;
using platform::RasterId;
using platform::RasterStore;

// Edges at fractions of a pixel, so the raster has soft, telling pixels.
const std::string kBadge =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"20\">"
    "<rect x=\"0\" y=\"0\" width=\"30\" height=\"20\" fill=\"#204080\"/>"
    "<circle cx=\"9.3\" cy=\"10.2\" r=\"6.7\" fill=\"#ffcc00\" opacity=\"0.8\"/></svg>";

// Takes the error code form of the iterator, so a folder that cannot be opened gives an empty set
// instead of an exception.
std::set<std::string> FilesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::vector<Uint32> PixelsOf(const SDL_Surface* s) {
    std::vector<Uint32> pixels;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        pixels.insert(pixels.end(), row, row + s->w);
    }
    return pixels;
}

SDL_Surface* Gradient(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        // Unsigned arithmetic wraps, so the values spread over all four channels: x = 1, y = 0
        // gives 2654435761 and x = 2 gives 1013904226. Neighbours differ across and down, so a
        // shifted or swapped row would show.
        for (int x = 0; x < w; ++x) row[x] = static_cast<Uint32>(x * 2654435761u + y * 40503u);
    }
    return s;
}

class RasterStoreTest : public testing::Test {
protected:
    sdl_test::TempFolder folder;
    const RasterId id{platform::HashBytes(kBadge), 7, 5, true, false};
};

TEST_F(RasterStoreTest, KeptPixelsComeBackAsTheyWereAndOnlyTheKeptSetStays) {
    SDL_Surface* original = Gradient(7, 5);
    const std::vector<Uint32> expected = PixelsOf(original);
    const RasterId other{id.document, 9, 9, false, false};
    RasterStore store(folder.path());
    store.KeepOnly({{id, original}, {other, Gradient(9, 9)}});
    store.Wait();
    EXPECT_EQ(FilesIn(folder.path()), (std::set{id.FileName(), other.FileName()}));

    SDL_Surface* back = store.Find(id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ABGR8888));
    EXPECT_EQ(PixelsOf(back), expected);
    SDL_FreeSurface(back);
    for (const RasterId& missing :
         {RasterId{id.document + 1, 7, 5, true, false}, RasterId{id.document, 7, 5, false, false},
          RasterId{id.document, 8, 5, true, false}}) {
        EXPECT_EQ(store.Find(missing), nullptr) << missing.FileName();
    }

    // Kept without pixels: its file stays as it is; the other one goes.
    std::ofstream(folder / "notes.txt") << "not ours";
    store.KeepOnly({{id, nullptr}});
    store.Wait();
    EXPECT_EQ(FilesIn(folder.path()), (std::set<std::string>{id.FileName(), "notes.txt"}));
    back = store.Find(id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(PixelsOf(back), expected);
    SDL_FreeSurface(back);
}

// A damaged or foreign file is never drawn from.
TEST_F(RasterStoreTest, ADamagedOrForeignFileIsNotUsed) {
    const std::pair<const char*, std::function<void(std::string&)>> damages[] = {
        {"truncated", [](std::string& b) { b.resize(b.size() - 9); }},
        {"one pixel changed", [](std::string& b) { b[60] = static_cast<char>(b[60] ^ 0x10); }},
        {"checksum changed", [](std::string& b) { b.back() = static_cast<char>(b.back() ^ 1); }},
        {"another magic", [](std::string& b) { b[0] = 'X'; }},
        {"another document in the header",
         [](std::string& b) { b[8] = static_cast<char>(b[8] ^ 1); }},
        {"a longer file", [](std::string& b) { b += "more"; }},
        {"empty", [](std::string& b) { b.clear(); }},
    };
    RasterStore store(folder.path());
    const std::filesystem::path file = folder / id.FileName();
    for (const auto& [what, damage] : damages) {
        store.KeepOnly({{id, Gradient(7, 5)}});
        store.Wait();
        std::string bytes;
        {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        ASSERT_GT(bytes.size(), 64u);
        damage(bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_EQ(store.Find(id), nullptr) << what;
    }
}

// Both folders live as long as the fixture, while each FirstFrames call builds its own cache.
// Several calls in one test therefore act as separate runs that share only files.
class KeptFirstFrameTest : public testing::Test {
protected:
    KeptFirstFrameTest() : target({64, 64}) {
        sdl_test::WriteText(art / "badge.svg", kBadge);
        sdl_test::WriteText(art / "later.svg", sdl_test::SquareSvg(10, 10, "#00ff00"));
    }

    // The texture as drawn: copied to the target and read back.
    std::vector<Uint32> Drawn(SDL_Texture* t) {
        int w = 0;
        int h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        SDL_Renderer* r = target.renderer();
        // Cleared to opaque black first, so that nothing from an earlier call shows through the
        // clear parts of the texture.
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        const SDL_Rect dst{0, 0, w, h};
        SDL_RenderCopy(r, t, nullptr, &dst);
        std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h);
        SDL_RenderReadPixels(r, &dst, SDL_PIXELFORMAT_RGBA8888, pixels.data(), w * 4);
        return pixels;
    }

    // One run of the game's first frames: badge (plain and mirrored) in the
    // first, `later` only in the second.
    struct Run {
        std::vector<Uint32> plain, mirrored;
        std::uint64_t keptUsed = 0;
    };
    Run FirstFrames() {
        ImageCache cache(target.renderer(), art.path());
        // Has to come before the first Get, so that both badge rasters count as part of the first
        // frame.
        cache.KeepFirstFrameIn(kept.path());
        Run run;
        run.plain = Drawn(cache.Get("badge.svg", 30.0f, 20.0f, false, false).texture);
        run.mirrored = Drawn(cache.Get("badge", 30.0f, 20.0f, true, false).texture);
        // Ends the first frame; the picture asked for after this must not join the kept set.
        cache.EndFrame();
        EXPECT_NE(cache.Get("later.svg", 10.0f, 10.0f), nullptr);
        cache.EndFrame();
        run.keptUsed = cache.keptRastersUsed();
        cache.WaitForKeptRasters();
        return run;
    }

    sdl_test::TempFolder art;
    sdl_test::TempFolder kept;
    platform::OffscreenTarget target;
};

TEST_F(KeptFirstFrameTest, TheNextRunDrawsTheFirstFrameFromTheKeptRastersPixelForPixel) {
    const Run first = FirstFrames();
    EXPECT_EQ(first.keptUsed, 0u);
    EXPECT_EQ(FilesIn(kept.path()).size(), 2u)
        << "the first frame's two rasters, not the later one";
    EXPECT_NE(first.plain, first.mirrored);

    const Run second = FirstFrames();
    EXPECT_EQ(second.keptUsed, 2u);
    EXPECT_EQ(second.plain, first.plain);
    EXPECT_EQ(second.mirrored, first.mirrored);
    EXPECT_EQ(FilesIn(kept.path()).size(), 2u);

    // A changed picture misses, is drawn as it is now, and replaces the old file.
    sdl_test::WriteText(art / "badge.svg", sdl_test::SquareSvg(30, 20, "#ff0000"));
    const Run changed = FirstFrames();
    EXPECT_EQ(changed.keptUsed, 0u);
    EXPECT_NE(changed.plain, first.plain);
    EXPECT_TRUE(sdl_test::Near(changed.plain[0], 0xff0000ffu));
    EXPECT_EQ(FilesIn(kept.path()).size(), 2u) << "the old rasters went";
    EXPECT_EQ(FirstFrames().keptUsed, 2u);
}

}  // namespace
