// The shipped art: every manifest entry is a drawable SVG of the size the game
// asks for, the rigs are complete and consistent, and the bird colours can be
// told apart.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "art_manifest.h"

namespace plumora::art {
namespace {

namespace fs = std::filesystem;

// Loads the shipped manifest once for the suite and then checks the pictures on disk against it.
// The tests walk its entries, colours or skins and compare the numbers they find with the SVG
// text, with pixels rasterised at phone scale, or with each other. The manifest is the one piece
// of shared state; tests reach it through M() as a const reference, so they can run singly or in
// any order. Expectations report and carry on, so one run can list several bad pictures, while
// assertions stop a test before it would use a null pointer or misaligned data.
const std::string kArtDir = std::string(PLUMORA_ASSET_DIR) + "/art";
// A 1080 x 2160 phone: 10 world units of height.
constexpr float kPixelsPerUnit = 216.0f;

// The manifest is a static pointer because the suite hooks are static: they run once, before the
// first and after the last test, and not on a fixture object. Tests borrow it and must not delete
// it.
class ShippedArt : public ::testing::Test {
protected:
    // A failed load leaves this function at the assertion, before the allocation, and prints the
    // reader's own message. M() may be called only after this has succeeded.
    static void SetUpTestSuite() {
        std::string error;
        auto m = LoadManifest(kArtDir + "/manifest.json", &error);
        ASSERT_TRUE(m) << error;
        // The result m is local to this function, so its contents are moved to the heap. From here
        // the fixture owns them until TearDownTestSuite.
        manifest_ = new ArtManifest(std::move(*m));
    }
    static void TearDownTestSuite() {
        delete manifest_;
        // With --gtest_repeat the suite is set up again in the same process; the null keeps the
        // old address from outliving the object.
        manifest_ = nullptr;
    }
    static const ArtManifest& M() { return *manifest_; }

    // Returns the file's bytes unchanged, as binary mode does no newline translation. A file that
    // cannot be opened yields an empty string, which then fails the viewBox and closing tag checks
    // instead of passing unnoticed.
    static std::string ReadText(const std::string& rel) {
        std::ifstream in(kArtDir + "/" + rel, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

private:
    static ArtManifest* manifest_;
};

ArtManifest* ShippedArt::manifest_ = nullptr;

TEST_F(ShippedArt, EveryEntryRasterisesToAVisiblePictureWithinItsBox) {
    // An empty manifest would give the loop nothing to do, and the test would pass without
    // checking a picture.
    ASSERT_FALSE(M().entries.empty());
    for (const auto& e : M().entries) {
        SCOPED_TRACE(e.role + " (" + e.path + ")");
        ASSERT_TRUE(fs::exists(kArtDir + "/" + e.path));
        int w, h;
        DrawnSize(e, kPixelsPerUnit, 1.0f, &w, &h);
        SDL_Surface* s = RasteriseSvg(kArtDir + "/" + e.path, w, h);
        ASSERT_NE(s, nullptr) << SDL_GetError();
        // the box keeps the drawn aspect ratio, so the picture fills it
        EXPECT_NEAR(s->w, w, 1);
        EXPECT_NEAR(s->h, h, 1);
        // The limit below is one fiftieth of the area: a 100 x 100 picture needs more than 200
        // counted pixels. The cast comes before the multiplication so that the area is worked out
        // in long.
        long opaque = CountOpaquePixels(s, 32);
        // a truncated or mistyped SVG still loads, as an empty picture
        EXPECT_GT(opaque, static_cast<long>(s->w) * s->h / 50);
        // The whole string is compared, so the letters must be in exactly this order. The same
        // four in another order would send a background to the border check instead.
        if (e.openEdges == "lrtb") {
            EXPECT_EQ(opaque, static_cast<long>(s->w) * s->h) << "a background must be opaque";
        } else {
            // art touching an edge of its box that is not meant to run on has been cut off
            EXPECT_LE(MaxBorderAlpha(s, e.openEdges), 40);
        }
        // Each round owns its surface, so it is released here before the next entry is rasterised.
        SDL_FreeSurface(s);
    }
}

// This is a plain text search, not XML parsing: a listed word also fails the test inside a
// comment, an id or a longer attribute name.
TEST_F(ShippedArt, SvgFilesUseOnlyWhatTheRasteriserDraws) {
    const char* unsupported[] = {
        "<use",       "<symbol",      "clip-path", "mask=", "<mask", "filter",
        "<text",      "<pattern",     "<image",    "rgba(", "hsl(",  "currentColor",
        "visibility", "spreadMethod", "fx=",       "fy="};
    for (const auto& e : M().entries) {
        std::string text = ReadText(e.path);
        SCOPED_TRACE(e.path);
        for (const char* bad : unsupported) {
            EXPECT_EQ(text.find(bad), std::string::npos) << bad;
        }
        // gradients in bounding-box units need percentages; ours use user space
        size_t at = 0;
        // The pattern matches the end of both linearGradient and radialGradient, with id as the
        // first attribute. SVG falls back to bounding-box units when gradientUnits is absent, so
        // the attribute has to be spelled out.
        while ((at = text.find("Gradient id=", at)) != std::string::npos) {
            // If the tag is never closed, end is npos: substr then takes the rest of the text, and
            // the next search from npos finds nothing, so the loop still ends.
            size_t end = text.find('>', at);
            std::string tag = text.substr(at, end - at);
            EXPECT_NE(tag.find("gradientUnits=\"userSpaceOnUse\""), std::string::npos) << tag;
            at = end;
        }
        EXPECT_NE(text.find("viewBox="), std::string::npos);
        EXPECT_NE(text.rfind("</svg>"), std::string::npos);
    }
}

// Checks both directions. The first loop fills the sets and reports a repeat, as insert returns
// false in second for a value already there; the directory walk then looks up each SVG on disk in
// the finished set of paths.
TEST_F(ShippedArt, RolesAndFilesAreOneToOne) {
    std::set<std::string> roles, paths;
    for (const auto& e : M().entries) {
        EXPECT_TRUE(roles.insert(e.role).second) << "duplicate role " << e.role;
        EXPECT_TRUE(paths.insert(e.path).second) << "file used twice " << e.path;
        EXPECT_FALSE(fs::path(e.path).is_absolute()) << e.path;
        // Paths are appended to the art folder, so they must not climb out of it. The test is on
        // the substring, so a file name that merely contains two dots in a row fails too.
        EXPECT_EQ(e.path.find(".."), std::string::npos) << e.path;
    }
    for (const auto& f : fs::recursive_directory_iterator(kArtDir)) {
        if (f.path().extension() != ".svg") continue;
        // The path is made relative to the art folder and given forward slashes, so that the
        // lookup does not depend on the platform's separator.
        std::string rel = fs::relative(f.path(), kArtDir).generic_string();
        EXPECT_TRUE(paths.count(rel)) << rel << " is shipped but not in the manifest";
    }
}

// Works out the edges of the assembled bird from the manifest numbers alone, without rasterising.
// A part's offset places its pivot in the rig's frame, and the pivot is a fraction of the part's
// own size.
TEST_F(ShippedArt, EveryBirdColourHasAFullRigInOneFrame) {
    ASSERT_GE(M().colours.size(), 12u);
    ASSERT_NE(M().Find("bird/glow"), nullptr);
    for (size_t i = 0; i < M().colours.size(); ++i) {
        const auto& col = M().colours[i];
        SCOPED_TRACE(col.name);
        EXPECT_EQ(col.code, static_cast<int>(i)) << "the colour's index is its code";
        std::string p = "bird/" + std::to_string(col.code) + "/";
        const ArtEntry* body = M().Find(p + "body");
        const ArtEntry* head = M().Find(p + "head");
        const ArtEntry* blink = M().Find(p + "blink");
        const ArtEntry* wing = M().Find(p + "wing");
        const ArtEntry* tail = M().Find(p + "tail");
        // The lines below dereference all five parts, so a missing one has to end the test here.
        ASSERT_TRUE(body && head && blink && wing && tail);
        // the blink is drawn with the head's transform
        EXPECT_FLOAT_EQ(blink->width, head->width);
        EXPECT_FLOAT_EQ(blink->height, head->height);
        EXPECT_FLOAT_EQ(blink->offsetX, head->offsetX);
        EXPECT_FLOAT_EQ(blink->offsetY, head->offsetY);
        EXPECT_GT(blink->z, head->z);
        EXPECT_GT(wing->z, body->z);
        EXPECT_LT(tail->z, body->z);
        // the body stands on the rig origin: its bottom edge is at the feet
        float bodyBottom = body->offsetY - body->pivotY * body->height;
        // Offset minus pivot times height is the bottom edge. A body 0.49 high with pivot 0.1 and
        // offset 0.049 has its edge at exactly 0.
        EXPECT_NEAR(bodyBottom, 0.0f, 0.06f);
        // head and body together are about 0.55 units tall; the whole bird fits between
        // perches 0.45 apart with little overlap
        float top = head->offsetY + (1 - head->pivotY) * head->height;
        // The head's top is its offset plus the share of its height above the pivot. The lower
        // limit catches a head sunk into the body, the upper one a head floating too high.
        EXPECT_GT(top - bodyBottom, 0.5f);
        EXPECT_LT(top - bodyBottom, 0.8f);
        // The body or the tail may reach furthest left, so the smaller edge counts; on the right
        // the head alone is measured.
        float left = std::min({body->offsetX - body->pivotX * body->width,
                               tail->offsetX - tail->pivotX * tail->width});
        float right = head->offsetX + (1 - head->pivotX) * head->width;
        // At 0.7 wide on perches 0.45 apart, neighbours overlap by less than 0.25 units.
        EXPECT_LT(right - left, 0.7f);
    }
}

TEST_F(ShippedArt, BirdColoursAndMarkingsAreDistinct) {
    std::set<std::string> names, markings;
    std::vector<SDL_Color> rgb;
    for (const auto& c : M().colours) {
        SDL_Color v{};
        // Stopping at the first unreadable colour keeps rgb in step with the colour table; the
        // pair loop below uses one index for both.
        ASSERT_TRUE(ParseHexColour(c.colour, &v)) << c.colour;
        rgb.push_back(v);
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        EXPECT_TRUE(markings.insert(c.marking).second) << c.marking;
    }
    // Starting j after i takes each pair once and never compares a colour with itself: 12 colours
    // make 66 pairs.
    for (size_t i = 0; i < rgb.size(); ++i) {
        for (size_t j = i + 1; j < rgb.size(); ++j) {
            EXPECT_GE(ColourDistance(rgb[i], rgb[j]), 25.0)
                << M().colours[i].name << " vs " << M().colours[j].name;
        }
    }
}

TEST_F(ShippedArt, BirdMarkingsDifferInSilhouette) {
    // the body pictures at a 60 px tall bird must differ from each other in shape,
    // not only in colour: compare the masks of their light (belly) pixels, where
    // the dark marking leaves its hole
    std::vector<std::vector<int>> masks;
    for (const auto& col : M().colours) {
        const ArtEntry* body = M().Find("bird/" + std::to_string(col.code) + "/body");
        ASSERT_NE(body, nullptr);
        // This scale makes 0.55 units 60 pixels, about 109 pixels per unit, so a body 0.49 units
        // high comes out at roughly 53 pixels.
        const float k = 60.0f / 0.55f;
        int w, h;
        DrawnSize(*body, k, 1, &w, &h);
        SDL_Surface* s = RasteriseSvg(kArtDir + "/" + body->path, w, h);
        ASSERT_NE(s, nullptr);
        std::vector<int> mask;
        // SDL allows direct pixel access to some surfaces only while they are locked, so the lock
        // spans the whole loop.
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; ++y) {
            // The pitch is in bytes and may exceed the visible width, so the row is found on a
            // byte pointer and only then read as 32-bit pixels. The shifts below need alpha in the
            // top byte.
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                              static_cast<ptrdiff_t>(y) * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                Uint32 p = row[x];
                // The sum of three channels runs from 0 to 765, so more than 600 means an average
                // above 200. A sum does not depend on the order of the colour channels.
                int lum = static_cast<int>(((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff));
                // belly pixels are light; the marking is dark on it
                mask.push_back((p >> 24) > 128 && lum > 600 ? 1 : 0);
            }
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
        masks.push_back(std::move(mask));
    }
    for (size_t i = 0; i < masks.size(); ++i) {
        for (size_t j = i + 1; j < masks.size(); ++j) {
            // The masks are compared index by index, so unequal lengths would run past the end of
            // one of them. All bodies must therefore rasterise to the same number of pixels.
            ASSERT_EQ(masks[i].size(), masks[j].size());
            int diff = 0;
            for (size_t p = 0; p < masks[i].size(); ++p) diff += masks[i][p] != masks[j][p];
            // two bodies with the same marking differ by a few anti-aliased pixels
            // (under 10); distinct markings by 40 and more
            EXPECT_GE(diff, 25) << M().colours[i].marking << " vs " << M().colours[j].marking;
        }
    }
}

// Checks that the layers of each skin line up, then measures on the rasterised branch how far the
// wood reaches, as the box may be wider than the drawing.
TEST_F(ShippedArt, EveryBoughSkinIsARigWithFourPerches) {
    ASSERT_GE(M().skins.size(), 4u);
    for (size_t s = 0; s < M().skins.size(); ++s) {
        std::string p = "bough/" + std::to_string(s) + "/";
        SCOPED_TRACE(p);
        const ArtEntry* branch = M().Find(p + "branch");
        ASSERT_NE(branch, nullptr);
        EXPECT_EQ(branch->openEdges, "l") << "the branch runs on past the screen edge";
        // The three layers share the branch's width and offsets, so they stay aligned with the
        // wood.
        for (const char* part : {"leaves_back", "leaves_front", "highlight"}) {
            const ArtEntry* e = M().Find(p + part);
            ASSERT_NE(e, nullptr) << part;
            EXPECT_FLOAT_EQ(e->width, branch->width) << part;
            EXPECT_FLOAT_EQ(e->offsetX, branch->offsetX) << part;
            EXPECT_FLOAT_EQ(e->offsetY, branch->offsetY) << part;
        }
        // Both roles were found non-null in the loop above, so they can be dereferenced directly.
        EXPECT_LT(M().Find(p + "highlight")->z, branch->z);
        EXPECT_GT(M().Find(p + "leaves_front")->z, branch->z);
        // the wood reaches from the screen edge about 2.3 units towards the centre
        int w, h;
        DrawnSize(*branch, kPixelsPerUnit, 1, &w, &h);
        SDL_Surface* img = RasteriseSvg(kArtDir + "/" + branch->path, w, h);
        ASSERT_NE(img, nullptr);
        int lastColumn = -1;
        SDL_LockSurface(img);
        for (int y = 0; y < img->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(img->pixels) + static_cast<ptrdiff_t>(y) * img->pitch);
            // Each row is scanned from the right and only down to the furthest column found so
            // far, so lastColumn can only grow. Setting it also ends the loop for that row.
            for (int x = img->w - 1; x > lastColumn; --x) {
                if ((row[x] >> 24) > 128) lastColumn = x;
            }
        }
        SDL_UnlockSurface(img);
        SDL_FreeSurface(img);
        // Adding one turns a column index into that column's right edge. With the picture's left
        // edge at 0 and a last column of 496, the reach is 497 / 216, about 2.30 units.
        float reach = branch->offsetX - branch->pivotX * branch->width +
                      static_cast<float>(lastColumn + 1) / kPixelsPerUnit;
        EXPECT_GT(reach, 2.1f);
        EXPECT_LT(reach, 2.45f);
    }
    // The perches belong to the manifest and not to a skin, so one check after the loop covers all
    // skins.
    ASSERT_EQ(M().perches.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // Names count from 1 and indexes from 0, so perch 0 must be Slot1. The gap check below
        // also forces x to rise from perch to perch.
        EXPECT_EQ(M().perches[i].name, "Slot" + std::to_string(i + 1));
        if (i > 0) {
            EXPECT_NEAR(M().perches[i].x - M().perches[i - 1].x, 0.45f, 0.05f);
        }
    }
}

// The roles are listed by hand, so renaming a picture in the manifest fails here until the list is
// changed too.
TEST_F(ShippedArt, TheGameFindsEveryPictureItNames) {
    std::vector<std::string> roles = {"hand",
                                      "marker/TrueBough",
                                      "marker/FalseBough",
                                      "effect/finish/ring",
                                      "effect/finish/burst",
                                      "effect/finish/sparkle",
                                      "effect/finish/feather"};
    for (int t = 0; t < 10; ++t) {
        roles.push_back("background/" + std::to_string(t));
        roles.push_back("loading/" + std::to_string(t));
    }
    for (const char* r : {"ui/booster/undo",
                          "ui/booster/hint",
                          "ui/booster/add_bough",
                          "ui/booster/reload",
                          "ui/button/settings",
                          "ui/button/shop",
                          "ui/badge/count",
                          "ui/badge/watch_ad",
                          "ui/panel/frame",
                          "ui/panel/ribbon",
                          "ui/button/green",
                          "ui/button/blue",
                          "ui/button/close",
                          "ui/switch/on",
                          "ui/switch/off",
                          "ui/icon/music",
                          "ui/icon/sfx",
                          "ui/icon/vibration",
                          "ui/icon/dark_theme",
                          "ui/icon/light_theme",
                          "ui/coin",
                          "ui/coin_stack",
                          "ui/wallet/gold_bar",
                          "ui/star/filled",
                          "ui/star/empty",
                          "ui/gift/closed",
                          "ui/gift/open",
                          "ui/gift/dot_on",
                          "ui/gift/dot_off",
                          "ui/icon/clock",
                          "ui/progress/frame",
                          "ui/progress/fill",
                          "ui/icon/no_internet",
                          "ui/shop/tab_active",
                          "ui/shop/tab_inactive",
                          "ui/shop/card",
                          "ui/icon/lock",
                          "ui/icon/used",
                          "ui/icon/video",
                          "ui/victory/laurel",
                          "ui/victory/burst",
                          "ui/button/bonus",
                          "ui/logo"}) {
        roles.push_back(r);
    }
    for (const auto& r : roles) EXPECT_NE(M().Find(r), nullptr) << r;
    // Confetti is looked up by prefix, so the pieces may have any names as long as there are at
    // least three.
    EXPECT_GE(M().WithPrefix("confetti/").size(), 3u);
    for (int t = 0; t < 10; ++t) {
        const ArtEntry* bg = M().Find("background/" + std::to_string(t));
        // A missing background has already been reported by the lookup above; skipping it avoids a
        // null dereference.
        if (!bg) continue;
        // covers a 16:9 portrait screen without stretching and crops to 21:9 at the sides
        EXPECT_GE(bg->width / bg->height, 9.0f / 16.0f - 0.01f);
        // With the height fixed at 10 units, the ratio check asks for a width of at least about
        // 5.53: 9/16 is 0.5625, less the tolerance of 0.01.
        EXPECT_FLOAT_EQ(bg->height, 10.0f);
    }
}

}  // namespace
}  // namespace plumora::art
