#include "platform/sdl/image_cache.h"

#include <gtest/gtest.h>

#include <tuple>

#include "platform/sdl/offscreen_target.h"
#include "platform/sdl/svg_size.h"
#include "sdl_test_support.h"

namespace {

using platform::ImageCache;

TEST(SizeBucket, RoundsToStepsThatGrowWithTheSize) {
    const std::pair<float, int> cases[] = {
        {0.0f, 4},     {1.0f, 4},     {5.0f, 4},     {6.1f, 8},     {62.0f, 64},     {99.0f, 96},
        {101.0f, 104}, {255.0f, 256}, {300.0f, 304}, {520.0f, 512}, {1081.0f, 1088}, {1e6f, 8192},
    };
    for (const auto& [pixels, bucket] : cases) {
        EXPECT_EQ(ImageCache::SizeBucket(pixels), bucket) << pixels;
    }
}

TEST(SizeBucket, ABucketIsNeverFarFromTheDrawnSize) {
    for (float px = 4.0f; px < 4000.0f; px *= 1.01f) {
        const float off = std::abs(static_cast<float>(ImageCache::SizeBucket(px)) - px);
        // Two pixels at most on small pictures, a sixteenth of the size above 64.
        if (px < 64.0f) {
            EXPECT_LE(off, 2.0f) << px;
        } else {
            EXPECT_LE(off / px, 0.0625f) << px;
        }
    }
}

TEST(SvgSize, ReadsWidthAndHeightElseTheViewBox) {
    EXPECT_FLOAT_EQ(platform::ReadSvgSize(sdl_test::SquareSvg(44, 49, "#fff"))->height, 49.0f);
    const auto box = platform::ReadSvgSize(
        "<?xml version=\"1.0\"?><svg xmlns=\"x\" viewBox=\"-23 -45 44.5 49\"></svg>");
    ASSERT_TRUE(box.has_value());
    EXPECT_FLOAT_EQ(box->width, 44.5f);
    EXPECT_FLOAT_EQ(box->height, 49.0f);
    const auto percent =
        platform::ReadSvgSize("<svg width=\"100%\" height=\"100%\" viewBox=\"0 0 30 60\"/>");
    ASSERT_TRUE(percent.has_value());
    EXPECT_FLOAT_EQ(percent->width, 30.0f);
    // stroke-width is not width; <svgfoo> is not <svg>.
    EXPECT_FALSE(platform::ReadSvgSize("<svgfoo width=\"3\" height=\"4\"/>").has_value());
    EXPECT_FALSE(platform::ReadSvgSize("<svg stroke-width=\"3\"/>").has_value());
    EXPECT_FALSE(platform::ReadSvgSize("not a picture").has_value());
}

class ImageCacheTest : public testing::Test {
protected:
    ImageCacheTest() : target({64, 64}), cache(target.renderer(), folder.path()) {
        sdl_test::WriteText(folder / "shapes/wide.svg", sdl_test::SquareSvg(200, 100, "#ff0000"));
        sdl_test::WriteText(folder / "tall.svg", sdl_test::SquareSvg(50, 100, "#00ff00"));
        sdl_test::WritePng(folder / "flat.png", 10, 20, {0, 0, 255, 255});
        sdl_test::WriteText(folder / "broken.svg", "this is not an svg document");
        sdl_test::WriteText(folder / "broken.png", "this is not a png either");
    }

    static std::pair<int, int> SizeOf(SDL_Texture* t) {
        int w = 0;
        int h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        return {w, h};
    }

    sdl_test::TempFolder folder;
    platform::OffscreenTarget target;
    ImageCache cache;
};

// The software renderer copies a texture of the drawn size without scaling.
TEST_F(ImageCacheTest, ForTheSoftwareRendererAnSvgIsRasterisedAtTheExactDrawnSize) {
    for (const auto& [w, h, expected] : {std::tuple{300.0f, 150.0f, std::pair{300, 150}},
                                         std::tuple{299.9f, 150.2f, std::pair{299, 150}},
                                         std::tuple{40.0f, 200.0f, std::pair{40, 200}}}) {
        SDL_Texture* t = cache.Get("shapes/wide.svg", w, h);
        ASSERT_NE(t, nullptr) << w;
        EXPECT_EQ(SizeOf(t), expected) << w << "x" << h << ": whole pixels, as SDL draws it";
    }
    const auto loads = cache.textureLoads();
    EXPECT_EQ(cache.Get("shapes/wide", 300.4f, 150.9f),
              cache.Get("shapes/wide.svg", 300.0f, 150.0f));
    EXPECT_EQ(cache.textureLoads(), loads) << "the same pixels: the same texture";
    EXPECT_EQ(cache.Get("shapes/wide.svg", 0.5f, 10.0f), nullptr) << "nothing to draw";
}

// Mirrored in the texture, so the draw is a plain copy; each mirror is its
// own raster, and the colours land where the mirror puts them.
TEST_F(ImageCacheTest, AMirroredDrawGetsAMirroredRaster) {
    sdl_test::WriteText(
        folder / "halves.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
        "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#ff0000\"/>"
        "<rect x=\"10\" y=\"0\" width=\"10\" height=\"10\" fill=\"#0000ff\"/></svg>");
    const ImageCache::Drawn plain = cache.Get("halves.svg", 20.0f, 10.0f, false, false);
    const ImageCache::Drawn mirrored = cache.Get("halves.svg", 20.0f, 10.0f, true, false);
    ASSERT_NE(plain.texture, nullptr);
    ASSERT_NE(mirrored.texture, nullptr);
    EXPECT_FALSE(plain.mirrored);
    EXPECT_TRUE(mirrored.mirrored);
    EXPECT_NE(plain.texture, mirrored.texture);
    SDL_Renderer* r = target.renderer();
    const SDL_Rect dst{0, 0, 20, 10};
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderCopy(r, mirrored.texture, nullptr, &dst);
    Uint32 left = 0;
    Uint32 right = 0;
    const SDL_Rect leftPixel{2, 5, 1, 1};
    const SDL_Rect rightPixel{17, 5, 1, 1};
    SDL_RenderReadPixels(r, &leftPixel, SDL_PIXELFORMAT_RGBA8888, &left, 4);
    SDL_RenderReadPixels(r, &rightPixel, SDL_PIXELFORMAT_RGBA8888, &right, 4);
    EXPECT_EQ(left, 0x0000ffffu) << "blue on the left once mirrored";
    EXPECT_EQ(right, 0xff0000ffu);
}

// A picture that covers its box is copied without blending; one with any
// transparent pixel is blended.
TEST_F(ImageCacheTest, AnOpaqueRasterIsMarkedSo) {
    sdl_test::WriteText(folder / "inset.svg",
                        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
                        "<rect x=\"1\" y=\"1\" width=\"18\" height=\"8\" fill=\"#ff0000\"/></svg>");
    sdl_test::WriteText(
        folder / "full.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
        "<rect x=\"0\" y=\"0\" width=\"20\" height=\"10\" fill=\"#ff0000\"/></svg>");
    EXPECT_TRUE(cache.Get("full.svg", 20.0f, 10.0f, false, false).opaque);
    EXPECT_TRUE(cache.Get("full.svg", 20.0f, 10.0f, true, false).opaque);
    EXPECT_FALSE(cache.Get("inset.svg", 20.0f, 10.0f, false, false).opaque);
}

// A GPU scales for free: there the long side is rounded to a bucket, and
// the picture keeps its own shape.
TEST_F(ImageCacheTest, InBucketsAnSvgIsRasterisedAtTheDrawnSizeInItsOwnShape) {
    ImageCache buckets(target.renderer(), folder.path(), ImageCache::kDefaultBudgetBytes,
                       ImageCache::Sizing::Buckets);
    SDL_Texture* t = buckets.Get("shapes/wide.svg", 300.0f, 150.0f);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(SizeOf(t), (std::pair{304, 152}));
    // Drawn squashed: the larger scale decides, so it is never blurred up.
    SDL_Texture* tall = buckets.Get("tall", 40.0f, 200.0f);
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ(SizeOf(tall).second, 200);
    EXPECT_FALSE(buckets.Get("tall", 40.0f, 200.0f, true, false).mirrored)
        << "the GPU mirrors as it draws";
}

TEST_F(ImageCacheTest, InBucketsTheSameBucketReusesTheTextureAndANewSizeRasterisesAgain) {
    ImageCache cache(target.renderer(), folder.path(), ImageCache::kDefaultBudgetBytes,
                     ImageCache::Sizing::Buckets);
    SDL_Texture* first = cache.Get("tall.svg", 48.0f, 96.0f);
    const auto loads = cache.textureLoads();
    // A pulse of a few pixels stays in the bucket.
    for (float h : {94.0f, 95.0f, 97.0f, 98.0f}) {
        EXPECT_EQ(cache.Get("tall.svg", h / 2.0f, h), first) << h;
    }
    EXPECT_EQ(cache.textureLoads(), loads);

    SDL_Texture* bigger = cache.Get("tall.svg", 100.0f, 200.0f);
    EXPECT_NE(bigger, first);
    EXPECT_EQ(cache.textureLoads(), loads + 1);
    // Both sizes stay: going back costs nothing.
    EXPECT_EQ(cache.Get("tall", 48.0f, 96.0f), first);  // the same file by its short name
    EXPECT_EQ(cache.textureLoads(), loads + 1);
}

TEST_F(ImageCacheTest, PngLoadsOnceAtItsOwnSizeWhateverItIsDrawnAt) {
    SDL_Texture* t = cache.Get("flat.png", 10.0f, 20.0f);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(SizeOf(t), (std::pair{10, 20}));
    EXPECT_EQ(cache.Get("flat", 300.0f, 600.0f), t);
    EXPECT_EQ(cache.textureLoads(), 1u);
}

TEST_F(ImageCacheTest, PreloadNamesEveryMissingOrUnreadableFile) {
    const auto errors =
        cache.Preload({"tall.svg", "birds/none.svg", "broken.svg", "broken.png", "flat.png"});
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].file, folder / "birds/none.svg");
    EXPECT_NE(errors[0].Message().find((folder / "birds/none.svg").string()), std::string::npos);
    EXPECT_NE(errors[0].Message().find("not found"), std::string::npos);
    EXPECT_EQ(errors[1].file, folder / "broken.svg");
    EXPECT_EQ(errors[2].file, folder / "broken.png");
    EXPECT_NE(errors[2].Message().find("decoded"), std::string::npos);
}

// A document whose only <svg> is commented out shows a size to the quick
// reader but does not rasterise: the proof, slice by slice, names it, and it
// then draws as a missing picture.
TEST_F(ImageCacheTest, TheDecodeProofNamesAnSvgThatDoesNotRasterise) {
    sdl_test::WriteText(folder / "cut.svg", "<!-- <svg width=\"10\" height=\"10\"> -->");
    EXPECT_TRUE(cache.Preload({"tall.svg", "cut.svg", "shapes/wide"}).empty());
    // One picture a slice at the least: the first two slices leave some to prove.
    EXPECT_FALSE(cache.DecodeProof(false, std::chrono::microseconds(0)).has_value());
    EXPECT_FALSE(cache.DecodeProof(false, std::chrono::microseconds(0)).has_value());
    const auto proof = cache.DecodeProof(false, std::chrono::microseconds(0));
    ASSERT_TRUE(proof.has_value());
    ASSERT_EQ(proof->size(), 1u);
    EXPECT_EQ((*proof)[0].file, folder / "cut.svg");
    EXPECT_NE((*proof)[0].Message().find("rasterised"), std::string::npos);
    EXPECT_EQ(cache.Get("cut.svg", 10.0f, 10.0f), nullptr);
    EXPECT_NE(cache.Get("tall.svg", 10.0f, 20.0f), nullptr);
    const auto again = cache.DecodeProof(false);
    ASSERT_TRUE(again.has_value()) << "nothing left running";
    EXPECT_TRUE(again->empty()) << "reported once";
}

TEST_F(ImageCacheTest, ADrawOfAMissingPictureDrawsNothingAndLogsOnce) {
    sdl_test::RecordingLog log;
    engine::ScopedLogSink scope(log);
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(cache.Get("gone.svg", 40.0f, 40.0f), nullptr);
        cache.EndFrame();
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, (folder / "gone.svg").string()), 1);
}

TEST_F(ImageCacheTest, OverBudgetTheLeastRecentlyDrawnSizesGoFirst) {
    // 512 + 128 + 450 KiB of rasters do not fit in 1000 KiB.
    ImageCache small(target.renderer(), folder.path(), 1000u << 10);
    SDL_Texture* a = small.Get("tall.svg", 256.0f, 512.0f);
    small.EndFrame();
    small.Get("tall.svg", 128.0f, 256.0f);
    small.EndFrame();
    small.Get("tall.svg", 240.0f, 480.0f);  // over budget now
    small.EndFrame();
    EXPECT_LE(small.residentBytes(), 1000u << 10);
    const auto loads = small.textureLoads();
    small.Get("tall.svg", 240.0f, 480.0f);
    EXPECT_EQ(small.textureLoads(), loads);  // the newest stayed
    EXPECT_NE(small.Get("tall.svg", 256.0f, 512.0f), nullptr);
    EXPECT_EQ(small.textureLoads(), loads + 1);  // the oldest had gone
    (void)a;
}

// Sizes a breathing or flying picture passed through go once nobody draws
// them; what is still drawn stays.
TEST_F(ImageCacheTest, RastersNotDrawnForAWhileAreDropped) {
    cache.Get("tall.svg", 30.0f, 60.0f);
    cache.Get("flat.png", 10.0f, 20.0f);
    const std::size_t both = cache.residentBytes();
    for (std::uint64_t f = 0; f <= ImageCache::kIdleFrames + 64; ++f) {
        cache.Get("tall.svg", 31.0f, 62.0f);
        cache.EndFrame();
    }
    const auto loads = cache.textureLoads();
    EXPECT_EQ(cache.residentBytes(), both - 30 * 60 * 4 + 31 * 62 * 4);
    cache.Get("tall.svg", 31.0f, 62.0f);
    cache.Get("flat.png", 10.0f, 20.0f);
    EXPECT_EQ(cache.textureLoads(), loads) << "the drawn size and the PNG stay";
    cache.Get("tall.svg", 30.0f, 60.0f);
    EXPECT_EQ(cache.textureLoads(), loads + 1) << "the idle size had gone";
}

}  // namespace
