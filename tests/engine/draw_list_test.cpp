// Draw list order and the resolution of sprites to screen pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/sprite_renderer.h"
#include "world_fixture.h"

namespace engine::testing {
namespace {

// Captures what the world draws and checks both the order of the draw list and the pixels that
// sprites turn into. The DrawList tests fill a list directly, sort it and read the items back,
// often reusing one list over several frames because it carries state from one sort to the next.
// The SpriteTest cases take the whole route instead: a frame runs, the sprites add their items,
// and CapturingBackend copies the list it is handed. Strings given to a list may die straight
// after the call, so the tests also check that it keeps its own copies.
class CapturingBackend : public RenderBackend {
public:
    void BeginFrame(ScreenSize s, Color c) override {
        screen = s;
        clear = c;
        // Emptied at the start of each frame, so items shows the latest frame alone.
        items.clear();
    }
    void Draw(const DrawList& list) override {
        for (const DrawItem& item : list.items()) {
            items.push_back(item);
            // The name becomes a string of the backend's own, so it stays readable whatever later
            // happens to the list.
            names.emplace_back(item.kind == DrawKind::Image ? item.image.image : item.text.text);
        }
    }
    void EndFrame() override { ++frames; }

    ScreenSize screen;
    Color clear;
    std::vector<DrawItem> items;
    std::vector<std::string> names;
    int frames = 0;
};

TEST(DrawList, SortsBySpaceLayerOrderThenInsertion) {
    DrawList list;
    auto add = [&](DrawSpace space, int layer, int order, std::string name) {
        ImageDraw image;
        image.image = name;  // a temporary: the list must keep its own copy
        list.AddImage({space, layer, order}, image);
    };
    // Space is compared before layer: even at layer -5, a screen item is drawn after the world
    // item at layer 1.
    add(DrawSpace::Screen, -5, 0, "ui-back");
    add(DrawSpace::World, 0, 2, "bird");
    // Same key as the item before it, so insertion order has to decide between them.
    add(DrawSpace::World, 0, 2, "bird-later");
    add(DrawSpace::World, 0, -1, "background");
    // Layer is compared before order: -9 on layer 1 still comes after 2 on layer 0.
    add(DrawSpace::World, 1, -9, "upper-layer");
    add(DrawSpace::Screen, 3, 0, "ui-front");
    TextDraw text;
    std::string label = "LEVEL 12";
    text.text = label;
    list.AddText({DrawSpace::Screen, -5, 1}, text);
    // Changing the string after it was added must not reach the list, which is why LEVEL 12 is
    // still expected below.
    label = "changed";
    list.Sort();

    std::vector<std::string> order;
    for (const DrawItem& item : list.items()) {
        order.emplace_back(item.kind == DrawKind::Image ? item.image.image : item.text.text);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"background", "bird", "bird-later", "upper-layer",
                                               "ui-back", "LEVEL 12", "ui-front"}));
}

// The list is filled and sorted again every frame; whatever the last frame's keys
// were (the same, partly changed, fewer, already in order), this frame's items
// come out in this frame's order.
TEST(DrawList, EachFrameSortsItsOwnItems) {
    struct Add {
        int layer, order;
        const char* name;
    };
    struct Frame {
        std::vector<Add> adds;
        std::vector<std::string> drawn;
    };
    // Each frame lists its items as added, then the names as drawn. The second repeats the first
    // one's keys under new names, so reusing the old order must not bring back old items. The last
    // has equal keys and keeps b before a.
    const std::vector<Frame> frames = {
        {{{1, 0, "top"}, {0, 5, "mid"}, {0, -1, "back"}}, {"back", "mid", "top"}},
        {{{1, 0, "top2"}, {0, 5, "mid2"}, {0, -1, "back2"}}, {"back2", "mid2", "top2"}},
        {{{1, 0, "top"}, {0, 5, "mid"}, {2, -1, "front"}}, {"mid", "top", "front"}},
        {{{0, 0, "a"}, {0, 0, "b"}, {1, 0, "c"}}, {"a", "b", "c"}},
        {{{1, 0, "top"}, {0, 5, "mid"}, {0, -1, "back"}}, {"back", "mid", "top"}},
        {{{1, 0, "top"}, {0, 5, "mid"}}, {"mid", "top"}},
        {{{0, 0, "b"}, {0, 0, "a"}}, {"b", "a"}},
    };
    // One list serves all the frames: what it remembers from the previous sort is what is being
    // tested.
    DrawList list;
    for (std::size_t f = 0; f < frames.size(); ++f) {
        list.Clear();
        for (const Add& add : frames[f].adds) {
            ImageDraw image;
            image.image = add.name;
            list.AddImage({DrawSpace::World, add.layer, add.order}, image);
        }
        list.Sort();
        std::vector<std::string> drawn;
        for (const DrawItem& item : list.items()) drawn.emplace_back(item.image.image);
        EXPECT_EQ(drawn, frames[f].drawn) << "frame " << f;
    }
}

// Frame after frame a board's worth of items keeps most keys and changes a few,
// many or all of them (the list reuses the last order when it can); each
// frame must come out exactly as a stable sort of that frame's keys.
TEST(DrawList, ChangingKeysFrameAfterFrameAlwaysSortLikeAStableSort) {
    std::mt19937 random(7);
    std::vector<DrawKey> keys(240);
    for (DrawKey& k : keys) k = {DrawSpace::World, 0, static_cast<int>(random() % 8)};
    // kAllOwn: every item its own order (more keys than the list counts).
    constexpr std::size_t kAllOwn = SIZE_MAX;
    const std::vector<std::size_t> changesPerFrame = {0,       1,  11, 3, 0,   240, 2,
                                                      kAllOwn, 60, 1,  0, 120, 5};
    DrawList list;
    for (std::size_t f = 0; f < changesPerFrame.size(); ++f) {
        if (changesPerFrame[f] == kAllOwn) {
            for (std::size_t i = 0; i < keys.size(); ++i)
                keys[i].order = static_cast<int>(random() % 1000);
        }
        for (std::size_t c = 0; changesPerFrame[f] != kAllOwn && c < changesPerFrame[f]; ++c) {
            DrawKey& k = keys[random() % keys.size()];
            k.order = static_cast<int>(random() % 8) - 2;
            if (random() % 10 == 0) k.space = DrawSpace::Screen;
            if (random() % 10 == 0) k.layer = static_cast<int>(random() % 3) - 1;
        }
        list.Clear();
        std::vector<std::string> names(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            names[i] = "item-" + std::to_string(i);
            ImageDraw image;
            image.image = names[i];
            list.AddImage(keys[i], image);
        }
        list.Sort();
        std::vector<std::size_t> expected(keys.size());
        for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = i;
        std::stable_sort(expected.begin(), expected.end(), [&](std::size_t a, std::size_t b) {
            const DrawKey& x = keys[a];
            const DrawKey& y = keys[b];
            if (x.space != y.space) return x.space < y.space;
            if (x.layer != y.layer) return x.layer < y.layer;
            return x.order < y.order;
        });
        std::vector<std::string> want, got;
        for (std::size_t i : expected) want.push_back(names[i]);
        for (const DrawItem& item : list.items()) got.emplace_back(item.image.image);
        ASSERT_EQ(got, want) << "frame " << f;
    }
}

// Sorting reads the items through their drawing order without moving them;
// an item added after a sort goes after the sorted ones until the next sort,
// and a second sort of the same items changes nothing.
TEST(DrawList, AddingAfterASortKeepsTheSortedItemsFirst) {
    DrawList list;
    const auto add = [&](const char* name, int order) {
        ImageDraw image;
        image.image = name;
        list.AddImage({DrawSpace::World, 0, order}, image);
    };
    // Reads through items(), so it gives the current drawing order and not the order of adding.
    const auto names = [&] {
        std::vector<std::string> out;
        for (const DrawItem& item : list.items()) out.emplace_back(item.image.image);
        return out;
    };
    add("c", 3);
    add("a", 1);
    add("b", 2);
    list.Sort();
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "c"}));
    // Nothing was added in between, so this sort must leave the order as it is.
    list.Sort();
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "c"}));
    // Indexing follows the drawing order too: b was added last but sits at index 1.
    EXPECT_EQ(list.items()[1].image.image, "b");
    add("first", 0);
    // Order 0 would put it in front, but it stays at the end until the next sort.
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "c", "first"}));
    list.Sort();
    EXPECT_EQ(names(), (std::vector<std::string>{"first", "a", "b", "c"}));
}

TEST(DrawList, LongAndManyStringsStayIntact) {
    DrawList list;
    // One very long string in the middle of 2000 short ones checks that storing it disturbs
    // neither the earlier nor the later texts.
    const std::string longName(40000, 'x');
    // Later rounds reuse the list after Clear, so leftovers from the previous round would show up.
    for (int round = 0; round < 3; ++round) {
        list.Clear();
        for (int i = 0; i < 2000; ++i) {
            TextDraw t;
            // This string dies at the end of each pass, before the list is read, so the text must
            // have been copied by then.
            const std::string s = "item-" + std::to_string(i);
            t.text = i == 1000 ? std::string_view(longName) : std::string_view(s);
            list.AddText({}, t);
        }
        ASSERT_EQ(list.size(), 2000u);
        EXPECT_EQ(list.items()[0].text.text, "item-0");
        EXPECT_EQ(list.items()[1000].text.text, longName);
        EXPECT_EQ(list.items()[1999].text.text, "item-1999");
    }
}

// Every name length the copy treats apart (empty, short, 8 to 15, 16 to 32,
// longer) comes back byte for byte, next to its neighbours.
TEST(DrawList, NamesOfEveryLengthComeBackWhole) {
    std::string alphabet;
    // 80 consecutive characters, all different, so a lost or shifted byte changes the result.
    for (int i = 0; i < 80; ++i) alphabet += static_cast<char>('!' + i);
    DrawList list;
    for (std::size_t n = 0; n <= 70; ++n) {
        ImageDraw image;
        // The starting point moves from 0 to 6, so the copies do not all begin at the same place
        // in the source. The furthest end is 6 + 69 = 75, within the 80 characters, so no name is
        // cut short.
        image.image = std::string_view(alphabet).substr(n % 7, n);
        list.AddImage({}, image);
    }
    // Read back only after all the names are in, so a copy that ran over its neighbour would be
    // caught.
    for (std::size_t n = 0; n <= 70; ++n) {
        EXPECT_EQ(list.items()[n].image.image, std::string_view(alphabet).substr(n % 7, n)) << n;
    }
}

// Sends real frames to the capturing backend on a screen with easy numbers: the camera shows 10
// units of height, and 1920 / 10 gives 192 pixels per unit. The camera stays at the origin, which
// maps to pixel (540, 960).
class SpriteTest : public WorldTest {
protected:
    void SetUp() override {
        world.SetRenderBackend(&backend);
        world.SetScreenSize({1080, 1920});  // 192 pixels per world unit
        camera = world.CreateObject("Main Camera")->AddComponent<Camera>();
        camera->backgroundColor = Color(0.1f, 0.2f, 0.3f);
    }
    CapturingBackend backend;
    Camera* camera = nullptr;
};

TEST_F(SpriteTest, SpriteResolvesToPixelsWithScaleFlipRotationAndTint) {
    GameObject* bird = world.CreateObject("bird");
    bird->transform().SetPosition({1, 2, 0});
    // The negative x scale both mirrors and shrinks: a width of 2 * 0.5 = 1 unit gives 192 pixels,
    // with the sign passed on as flipX.
    bird->transform().SetLocalScale({-0.5f, 1, 1});
    bird->transform().SetLocalRotation(30.0f);
    auto* sprite = bird->AddComponent<SpriteRenderer>();
    sprite->sprite = "bird_red";
    sprite->size = {2, 1};
    sprite->color = Color(1, 1, 1, 0.5f);
    sprite->sortingOrder = 4;
    RunFrames(1);

    ASSERT_EQ(backend.items.size(), 1u);
    const DrawItem& item = backend.items[0];
    EXPECT_EQ(item.image.image, "bird_red");
    EXPECT_NEAR(item.image.center.x, 540 + 192, 1e-3f);
    // World y points up and pixel y down, so 2 units up are subtracted: 960 - 384 = 576.
    EXPECT_NEAR(item.image.center.y, 960 - 2 * 192, 1e-3f);
    EXPECT_NEAR(item.image.size.x, 192, 1e-3f);
    EXPECT_NEAR(item.image.size.y, 192, 1e-3f);
    EXPECT_TRUE(item.image.flipX);  // from the negative scale
    EXPECT_FALSE(item.image.flipY);
    // The sign turns around because the y axis does: 30 degrees in the world is -30 on screen.
    EXPECT_FLOAT_EQ(item.image.rotation, -30.0f);
    EXPECT_FLOAT_EQ(item.image.color.a, 0.5f);
    EXPECT_EQ(item.key.order, 4);
    EXPECT_EQ(backend.screen, (ScreenSize{1080, 1920}));
    EXPECT_EQ(backend.clear, camera->backgroundColor);
}

TEST_F(SpriteTest, HiddenAndInvisibleSpritesAreNotDrawn) {
    auto make = [&](const char* name, int order) {
        auto* s = world.CreateObject(name)->AddComponent<SpriteRenderer>();
        s->sprite = name;
        s->sortingOrder = order;
        return s;
    };
    // Created before the back sprite but given a higher sorting order, so being drawn second
    // proves that the order counts and not the creation.
    make("front", 5);
    make("back", -5);
    // From here on each sprite is left out for a reason of its own: no opacity, a disabled
    // component, an inactive object, and a scale with no height.
    make("transparent", 0)->color.a = 0.0f;
    make("disabled", 0)->SetEnabled(false);
    make("inactive", 0)->gameObject().SetActive(false);
    make("flat", 0)->gameObject().transform().SetLocalScale({1, 0, 1});
    RunFrames(1);
    EXPECT_EQ(backend.names, (std::vector<std::string>{"back", "front"}));
    EXPECT_EQ(backend.frames, 1);
}

TEST_F(SpriteTest, WithoutACameraNothingIsDrawnButTheFrameStillEnds) {
    // An inactive camera object leaves the world without a main camera, so the sprite has no view
    // to be drawn through.
    camera->gameObject().SetActive(false);
    world.CreateObject("s")->AddComponent<SpriteRenderer>()->sprite = "s";
    RunFrames(2);
    EXPECT_TRUE(backend.items.empty());
    // Both frames reached EndFrame although there was nothing to draw.
    EXPECT_EQ(backend.frames, 2);
}

}  // namespace
}  // namespace engine::testing
