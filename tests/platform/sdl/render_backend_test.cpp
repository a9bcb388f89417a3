#include "platform/sdl/sdl_render_backend.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "platform/sdl/headless_frame.h"
#include "platform/sdl/offscreen_target.h"
#include "sdl_test_support.h"

namespace {

using engine::Color;
using engine::DrawKey;
using engine::DrawSpace;
using engine::ImageDraw;

// Has to match kClear below: 0.2 * 255 = 51 = 0x33, 0.4 * 255 = 102 = 0x66 and 0.6 * 255 = 153 =
// 0x99.
constexpr std::uint32_t kBackground = 0x336699ff;  // the clear colour (0.2, 0.4, 0.6)
constexpr Color kClear{0.2f, 0.4f, 0.6f};

// Makes a square draw around its centre, with rotation and flips left at their defaults. An empty
// name gives a plain rectangle in the tint colour.
ImageDraw Picture(std::string_view name, float x, float y, float size,
                  Color tint = Color::White()) {
    ImageDraw d;
    d.image = name;
    d.center = {x, y};
    d.size = {size, size};
    d.color = tint;
    return d;
}

// The member order matters: the caches and the backend take the target's renderer, so the target
// is built before them and destroyed after them.
class RenderBackendTest : public testing::Test {
protected:
    RenderBackendTest()
        : target({100, 100}),
          images(target.renderer(), folder.path()),
          texts(target.renderer()),
          backend(target.renderer(), images, texts) {
        sdl_test::WriteText(folder / "red.svg", sdl_test::SquareSvg(10, 10, "#ff0000"));
        sdl_test::WriteText(folder / "blue.svg", sdl_test::SquareSvg(10, 10, "#0000ff"));
        sdl_test::WriteText(folder / "white.svg", sdl_test::SquareSvg(10, 10, "#ffffff"));
        sdl_test::WriteText(folder / "bar.svg", sdl_test::SquareSvg(20, 4, "#ff0000"));
        // Left half red, right half blue: shows a flip.
        sdl_test::WriteText(folder / "halves.svg",
                            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\">"
                            "<rect x=\"0\" y=\"0\" width=\"10\" height=\"20\" fill=\"#ff0000\"/>"
                            "<rect x=\"10\" y=\"0\" width=\"10\" height=\"20\" fill=\"#0000ff\"/>"
                            "</svg>");
        sdl_test::WritePng(folder / "green.png", 4, 4, {0, 255, 0, 255});
    }

    // Draws the list as it stands and does not empty it, so a second call draws the same items
    // again together with whatever was added since.
    void Render() {
        list.Sort();
        backend.BeginFrame({100, 100}, kClear);
        backend.Draw(list);
        backend.EndFrame();
    }

    std::uint32_t At(int x, int y) const { return target.PixelAt(x, y); }

    sdl_test::TempFolder folder;
    platform::OffscreenTarget target;
    platform::ImageCache images;
    platform::TextCache texts;
    platform::SdlRenderBackend backend;
    engine::DrawList list;
};

TEST_F(RenderBackendTest, KnownSceneHasItsColoursWhereTheyWereDrawn) {
    // One key serves for all five, since none of them overlap and their order cannot show.
    const DrawKey world{DrawSpace::World, 0, 0};
    list.AddImage(world, Picture("red.svg", 25, 25, 20));
    list.AddImage(world, Picture("green.png", 25, 75, 20));
    list.AddImage(world, Picture("white.svg", 75, 25, 20, {1.0f, 1.0f, 0.0f}));  // tinted yellow
    // Drawing the same picture in two tints shows that a tint belongs to the single draw and does
    // not stick to the cached picture.
    list.AddImage(world,
                  Picture("white.svg", 50, 8, 10, {0.0f, 1.0f, 1.0f}));  // same picture, cyan
    ImageDraw glass = Picture("", 50, 50, 6, {1.0f, 1.0f, 1.0f, 0.5f});  // half-clear rect
    list.AddImage(world, glass);
    Render();

    EXPECT_TRUE(sdl_test::Near(At(2, 98), kBackground));
    EXPECT_TRUE(sdl_test::Near(At(25, 25), 0xff0000ff));
    EXPECT_TRUE(sdl_test::Near(At(25, 75), 0x00ff00ff));
    EXPECT_TRUE(sdl_test::Near(At(75, 25), 0xffff00ff));
    EXPECT_TRUE(sdl_test::Near(At(50, 8), 0x00ffffff));
    // Half white over the clear colour: red (51 + 255) / 2 = 153 = 0x99, green about 178 = 0xb2,
    // blue 204 = 0xcc. The target itself stays opaque.
    EXPECT_TRUE(sdl_test::Near(At(50, 50), 0x99b2ccff)) << std::hex << At(50, 50);
    EXPECT_TRUE(sdl_test::Near(At(25, 36), kBackground));  // just below the red square
}

TEST_F(RenderBackendTest, SortingOrderAndTheUiLayerDecideWhatIsOnTop) {
    // Added first and with the lowest order, yet expected on top: the draw space counts before the
    // order within it.
    list.AddImage({DrawSpace::Screen, -5, 0}, Picture("", 30, 30, 6, Color::Black()));
    list.AddImage({DrawSpace::World, 0, 2}, Picture("blue.svg", 30, 30, 30));
    list.AddImage({DrawSpace::World, 0, 1}, Picture("red.svg", 30, 30, 30));
    // This pair has equal keys, so the result depends on Sort keeping the order in which they were
    // added.
    list.AddImage({DrawSpace::World, 0, 0}, Picture("red.svg", 70, 70, 20));
    list.AddImage({DrawSpace::World, 0, 0}, Picture("blue.svg", 70, 70, 20));  // later wins a tie
    Render();
    EXPECT_TRUE(sdl_test::Near(At(30, 30), 0x000000ff));  // UI over the world
    EXPECT_TRUE(sdl_test::Near(At(40, 40), 0x0000ffff));  // order 2 over order 1
    EXPECT_TRUE(sdl_test::Near(At(70, 70), 0x0000ffff));
}

TEST_F(RenderBackendTest, RotationAndFlipsTurnThePicture) {
    ImageDraw turned = Picture("bar.svg", 25, 50, 20);
    turned.size = {20, 4};
    // Turned about its centre, the 20 x 4 bar covers x 23 to 27 and y 40 to 60. Unturned it would
    // cover x 15 to 35 and y 48 to 52, so it would miss the probe at (25, 43) and hit the one at
    // (18, 50).
    turned.rotation = 90.0f;
    ImageDraw flipped = Picture("halves.svg", 75, 50, 20);
    flipped.flipX = true;
    // The same turn without a picture, as plain rectangles must rotate too: it covers x 48 to 52
    // and y 75 to 95, which leaves (44, 85) bare.
    ImageDraw rect = Picture("", 50, 85, 0, {0.0f, 1.0f, 0.0f});
    rect.size = {20, 4};
    rect.rotation = 90.0f;
    list.AddImage({}, turned);
    list.AddImage({}, flipped);
    list.AddImage({}, rect);
    Render();
    EXPECT_TRUE(sdl_test::Near(At(25, 43), 0xff0000ff));  // stands upright
    EXPECT_TRUE(sdl_test::Near(At(18, 50), kBackground));
    EXPECT_TRUE(sdl_test::Near(At(70, 50), 0x0000ffff));  // blue now on the left
    EXPECT_TRUE(sdl_test::Near(At(80, 50), 0xff0000ff));
    EXPECT_TRUE(sdl_test::Near(At(50, 78), 0x00ff00ff));
    EXPECT_TRUE(sdl_test::Near(At(44, 85), kBackground));
}

TEST_F(RenderBackendTest, TextIsDrawnInsideItsBoxAndAligned) {
    engine::TextDraw text;
    text.text = "IIII";
    text.fontSize = 24.0f;
    text.color = Color::White();
    text.center = {50, 30};
    // Centred on (50, 30), the box spans the full width and y 15 to 45, the rows scanned below.
    // Centred text would put bright pixels in both halves; left-aligned text this short stays in
    // the left one.
    text.box = {100, 30};
    text.align = engine::TextAlign::Left;
    list.AddText({DrawSpace::Screen, 0, 0}, text);
    Render();
    int brightLeft = 0;
    int brightRight = 0;
    for (int y = 15; y < 45; ++y) {
        for (int x = 0; x < 100; ++x) {
            // The background's red is 0x33, so this counts only nearly solid glyph pixels and
            // passes over the soft edges.
            const bool bright = (At(x, y) >> 24) > 0xd0;
            (x < 50 ? brightLeft : brightRight) += bright;
        }
    }
    EXPECT_GT(brightLeft, 20);
    EXPECT_EQ(brightRight, 0);
    EXPECT_TRUE(sdl_test::Near(At(50, 80), kBackground));
}

TEST_F(RenderBackendTest, LetterboxBarsSurroundTheGameAndDrawingStaysInside) {
    platform::OffscreenTarget wide({160, 100});
    platform::ImageCache wideImages(wide.renderer(), folder.path());
    platform::TextCache wideTexts(wide.renderer());
    platform::SdlRenderBackend letterboxed(wide.renderer(), wideImages, wideTexts);
    // The game fills x 30 to 129 of the 160, with a bar of 30 pixels on each side. Game x = 0
    // lands on 30, so the red square below would reach from 10 to 50 and must be cut off at 30.
    letterboxed.SetGameRect(platform::PixelRect{30, 0, 100, 100});
    letterboxed.SetBarColor(Color::Black());
    list.AddImage({}, Picture("red.svg", 0, 50, 40));  // half of it would fall on the bar
    list.Sort();
    letterboxed.BeginFrame({100, 100}, kClear);
    letterboxed.Draw(list);
    letterboxed.EndFrame();
    EXPECT_TRUE(sdl_test::Near(wide.PixelAt(10, 50), 0x000000ff));
    EXPECT_TRUE(sdl_test::Near(wide.PixelAt(150, 50), 0x000000ff));
    EXPECT_TRUE(sdl_test::Near(wide.PixelAt(35, 50), 0xff0000ff));
    EXPECT_TRUE(sdl_test::Near(wide.PixelAt(25, 50), 0x000000ff));  // clipped off the bar
    EXPECT_TRUE(sdl_test::Near(wide.PixelAt(100, 90), kBackground));
}

// SDL makes each touch relative to the renderer's viewport as it arrives: a
// frame must not leave the viewport at the game's rectangle, or a touch on a
// letterboxed window reaches the router beside where the finger was.
TEST_F(RenderBackendTest, TouchesAfterALetterboxedFrameKeepTheirWindowPosition) {
    // SDL watches the events only for a window's renderer.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("touch", 0, 0, 160, 100, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        platform::ImageCache wideImages(renderer, folder.path());
        platform::TextCache wideTexts(renderer);
        platform::SdlRenderBackend letterboxed(renderer, wideImages, wideTexts);
        letterboxed.SetGameRect(platform::PixelRect{30, 0, 100, 100});
        letterboxed.BeginFrame({100, 100}, kClear);
        letterboxed.Draw(list);
        letterboxed.EndFrame();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_Event touch{};
        touch.type = SDL_FINGERDOWN;
        touch.tfinger.x = 0.25f;  // 40 of 160 pixels: 10 pixels into the game
        touch.tfinger.y = 0.5f;
        ASSERT_EQ(SDL_PushEvent(&touch), 1) << SDL_GetError();
        SDL_Event got{};
        ASSERT_EQ(SDL_PollEvent(&got), 1);
        EXPECT_EQ(got.type, SDL_FINGERDOWN);
        EXPECT_FLOAT_EQ(got.tfinger.x, 0.25f);
        EXPECT_FLOAT_EQ(got.tfinger.y, 0.5f);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(RenderBackendTest, AToastShowsAsADarkPillWithWhiteText) {
    platform::ToastQueue toasts;
    toasts.Show("Not Enough Coin!");
    toasts.Advance(500'000);
    platform::OffscreenTarget phone({540, 1080});
    platform::ImageCache phoneImages(phone.renderer(), folder.path());
    platform::TextCache phoneTexts(phone.renderer());
    platform::SdlRenderBackend b(phone.renderer(), phoneImages, phoneTexts);
    // The backend is given a pointer, so the queue is declared before it and outlives it. Later
    // changes to the queue show in the next frame without another call.
    b.SetToast(&toasts);
    b.BeginFrame({540, 1080}, {0.0f, 0.5f, 0.0f});
    b.Draw(list);
    b.EndFrame();
    int dark = 0;
    int white = 0;
    for (int y = 840; y < 930; ++y) {
        for (int x = 0; x < 540; ++x) {
            const std::uint32_t p = phone.PixelAt(x, y);
            const int r = static_cast<int>(p >> 24);
            const int g = static_cast<int>((p >> 16) & 0xff);
            const int bl = static_cast<int>((p >> 8) & 0xff);
            // The green clear colour has 0x80 in its green channel and fails this test, so the
            // bare background is not counted as pill.
            dark += r < 0x40 && g < 0x40;
            white += r > 0xc0 && g > 0xc0 && bl > 0xc0;
        }
    }
    EXPECT_GT(dark, 1000);
    EXPECT_GT(white, 50);
    EXPECT_TRUE(sdl_test::Near(phone.PixelAt(270, 200), 0x008000ff));  // the game elsewhere

    // Moves only the queue's clock, to 2.5 seconds in all; the pill leaves the picture with the
    // next frame drawn.
    toasts.Advance(2'000'000);  // gone after its two seconds
    b.BeginFrame({540, 1080}, {0.0f, 0.5f, 0.0f});
    b.Draw(list);
    b.EndFrame();
    EXPECT_TRUE(sdl_test::Near(phone.PixelAt(270, 885), 0x008000ff));
}

// A frame drawn in parts over the last one must leave exactly the pixels of
// the same frame drawn whole, whatever changed between the two.
TEST_F(RenderBackendTest, PartialRedrawLeavesThePixelsOfAWholeFrame) {
    struct Item {
        DrawKey key;
        std::optional<ImageDraw> image;
        std::optional<engine::TextDraw> text;
    };
    using Scene = std::vector<Item>;
    engine::TextDraw label;
    label.text = "II";
    label.fontSize = 20.0f;
    label.color = Color::White();
    label.center = {70, 80};
    ImageDraw bar = Picture("bar.svg", 50, 50, 20);
    bar.size = {20, 4};
    bar.rotation = 30.0f;
    const Scene base = {
        {{}, Picture("green.png", 50, 50, 100), {}},  // the background
        {{DrawSpace::World, 0, 1}, Picture("red.svg", 30, 30, 20), {}},
        {{DrawSpace::World, 0, 2}, Picture("blue.svg", 38, 36, 20), {}},  // over the red
        {{DrawSpace::World, 0, 3}, bar, {}},
        {{DrawSpace::World, 0, 4}, Picture("", 80, 20, 10, {1.0f, 1.0f, 1.0f, 0.5f}), {}},
        {{DrawSpace::Screen, 0, 0}, {}, label},
    };
    struct Case {
        const char* change;
        Scene scene;
        Color clear = kClear;
    };
    std::vector<Case> cases;
    auto changed = [&](const char* what, auto edit) {
        Scene s = base;
        edit(s);
        cases.push_back({what, s});
    };
    changed("nothing", [](Scene&) {});
    changed("moved under another", [](Scene& s) { s[1].image->center = {44, 40}; });
    changed("turned", [](Scene& s) { s[3].image->rotation = 75.0f; });
    changed("tinted", [](Scene& s) { s[2].image->color = {1.0f, 1.0f, 0.0f}; });
    changed("faded out", [](Scene& s) { s[2].image->color.a = 0.0f; });
    changed("flipped", [](Scene& s) { s[3].image->flipX = true; });
    changed("removed", [](Scene& s) { s.erase(s.begin() + 2); });
    changed("added in the middle", [](Scene& s) {
        s.insert(s.begin() + 1, {{}, Picture("white.svg", 70, 60, 16), {}});
    });
    changed("text changed", [](Scene& s) { s[5].text->text = "IIIIII"; });
    changed("text moved", [](Scene& s) { s[5].text->center = {30, 85}; });
    changed("another picture", [](Scene& s) { s[1].image->image = "white.svg"; });
    changed("reordered", [](Scene& s) { std::swap(s[1], s[2]); });
    cases.push_back({"new clear colour", base, {0.9f, 0.1f, 0.1f}});

    const auto draw = [](platform::SdlRenderBackend& b, const Scene& scene, Color clear) {
        engine::DrawList l;
        for (const Item& item : scene) {
            if (item.image) l.AddImage(item.key, *item.image);
            if (item.text) l.AddText(item.key, *item.text);
        }
        l.Sort();
        b.BeginFrame({100, 100}, clear);
        b.Draw(l);
        b.EndFrame();
    };
    for (const Case& c : cases) {
        platform::OffscreenTarget partTarget({100, 100});
        platform::ImageCache partImages(partTarget.renderer(), folder.path());
        platform::TextCache partTexts(partTarget.renderer());
        platform::SdlRenderBackend parts(partTarget.renderer(), partImages, partTexts);
        parts.SetPartialRedraw(true);
        ASSERT_TRUE(parts.partialRedraw()) << "the software renderer keeps its pixels";
        draw(parts, base, kClear);
        EXPECT_EQ(parts.lastRedrawPixels(), 100 * 100) << "the first frame is drawn whole";
        draw(parts, c.scene, c.clear);

        platform::OffscreenTarget wholeTarget({100, 100});
        platform::ImageCache wholeImages(wholeTarget.renderer(), folder.path());
        platform::TextCache wholeTexts(wholeTarget.renderer());
        platform::SdlRenderBackend whole(wholeTarget.renderer(), wholeImages, wholeTexts);
        draw(whole, c.scene, c.clear);

        int differing = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                differing += partTarget.PixelAt(x, y) != wholeTarget.PixelAt(x, y);
            }
        }
        EXPECT_EQ(differing, 0) << c.change << " (" << parts.lastRedrawPixels() << " redrawn)";
        if (std::string_view(c.change) == "nothing") {
            EXPECT_EQ(parts.lastRedrawPixels(), 0);
        } else if (std::string_view(c.change) == "turned") {
            EXPECT_LT(parts.lastRedrawPixels(), 100 * 100 / 4) << "only the bar's corner of it";
        }
    }
}

// A frame with no list clears what the last one drew; the window's pixels,
// once lost, are drawn whole again.
TEST_F(RenderBackendTest, PartialRedrawClearsAnEmptyFrameAndRedrawsWholeWhenAsked) {
    backend.SetPartialRedraw(true);
    list.AddImage({}, Picture("red.svg", 25, 25, 20));
    Render();
    ASSERT_TRUE(sdl_test::Near(At(25, 25), 0xff0000ff));
    // Draw is left out on purpose: the frame has no items, and the red square of the frame before
    // must still disappear.
    backend.BeginFrame({100, 100}, kClear);
    backend.EndFrame();
    EXPECT_TRUE(sdl_test::Near(At(25, 25), kBackground));
    EXPECT_LT(backend.lastRedrawPixels(), 100 * 100 / 4);
    Render();
    // The square is 20 x 20 = 400 pixels, so bringing it back should cost far less than the 2500
    // allowed here.
    EXPECT_LT(backend.lastRedrawPixels(), 100 * 100 / 4);
    // The scene does not change after this, so only the request itself can account for all 10000
    // pixels being drawn again.
    backend.RedrawWholeNextFrame();
    Render();
    EXPECT_EQ(backend.lastRedrawPixels(), 100 * 100);
    EXPECT_TRUE(sdl_test::Near(At(25, 25), 0xff0000ff));
}

TEST(HeadlessFrame, WritesWhatTheWorldsCameraSees) {
    sdl_test::TempFolder folder;
    sdl_test::WriteText(folder / "art/red.svg", sdl_test::SquareSvg(10, 10, "#ff0000"));
    engine::World world;
    world.SetScreenSize({100, 200});
    auto* camera = world.CreateObject("camera")->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.0f, 0.0f, 1.0f};
    engine::GameObject* bird = world.CreateObject("bird");
    bird->transform().SetPosition({2.0f, 2.0f, 0.0f});
    auto* sprite = bird->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "red.svg";
    world.Tick(16'667);

    platform::HeadlessFrame frame(folder / "art");
    const auto png = folder / "shot.png";
    ASSERT_TRUE(frame.WritePng(world, png));
    // 20 pixels a unit: (2, 2) is 40 right of and 40 above the centre (50, 100).
    EXPECT_TRUE(sdl_test::Near(sdl_test::PngPixel(png, 90, 60), 0xff0000ff));
    EXPECT_TRUE(sdl_test::Near(sdl_test::PngPixel(png, 50, 100), 0x0000ffff));
    // Fifteen pixels below the sprite's centre is already background, which bounds the size it is
    // drawn at as well as its place.
    EXPECT_TRUE(sdl_test::Near(sdl_test::PngPixel(png, 90, 75), 0x0000ffff));
}

TEST(HeadlessFrame, AFileThatCannotBeWrittenIsReportedAsAFailure) {
    sdl_test::TempFolder folder;
    engine::World world;
    world.SetScreenSize({40, 40});
    world.Tick(16'667);
    platform::HeadlessFrame frame(folder / "art");
    sdl_test::RecordingLog log;
    // Sends log lines to `log` while in scope. It is declared after the log, so it is gone before
    // the log is destroyed.
    engine::ScopedLogSink scope(log);
    // The parent folders do not exist; the call has to return false and log one error naming the
    // file.
    EXPECT_FALSE(frame.WritePng(world, folder / "no/such/folder/shot.png"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "shot.png"), 1);
}

}  // namespace
