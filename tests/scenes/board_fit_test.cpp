// A board of twelve boughs lies wholly inside the screen on every portrait shape
// from 3:2 to 21:9, its slots do not overlap, and the HUD stays clear of it;
// a board of any size has the rows it uses centred between the level label
// and the booster row, its two columns' bough tips apart, on every shape from
// 3:2 to 12:5, and keeps so when the extra bough opens a row; the floating
// messages stay long enough to read, clear of the board and of the shop's
// tabs, on every shape from 3:2 to 12:5.

#include <string>
#include <vector>

#include "engine/box_collider2d.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_rect.h"
#include "play/bird_controller.h"
#include "play/booster_buttons.h"
#include "play/load_level.h"
#include "scene_fixture.h"
#include "scenes/art_manifest.h"
#include "scenes/board_geometry.h"
#include "scenes/layout.h"
#include "ui/floating_message.h"
#include "ui/ui_manager.h"

namespace scenes::testing {
namespace {

// Loads a twelve-bough level at three portrait sizes, waits for the birds to settle, then reduces
// slots, birds and HUD controls to boxes and compares them. Slots and birds are first held against
// the camera view in world units, then merged into one board box that is converted to pixels for
// the HUD checks. The boxes serve both spaces, so each must be built with x0 <= x1 and y0 <= y1,
// or the comparisons mean nothing.
struct Box {
    float x0, y0, x1, y1;
    bool Inside(const Box& outer) const {
        return x0 >= outer.x0 && x1 <= outer.x1 && y0 >= outer.y0 && y1 <= outer.y1;
    }
    // The comparisons are strict, so boxes that merely share an edge do not overlap: x ranges 0..1
    // and 1..2 fail on 1 < 1.
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Takes two opposite corners of the collider through the root's transform. A mirrored root swaps
// them, so they are sorted again: offset 1 and size 4 give local x -1..3, which a scale of -1
// turns into 1..-3 and the sort into -3..1. Two corners are enough only while the root is
// unrotated or turned by quarter turns.
Box ColliderBox(const engine::GameObject& root) {
    const auto* c = root.GetComponent<engine::BoxCollider2D>();
    const engine::Transform& t = root.transform();
    const engine::Vector3 a =
        t.TransformPoint({c->offset.x - c->size.x / 2, c->offset.y - c->size.y / 2, 0.0f});
    const engine::Vector3 b =
        t.TransformPoint({c->offset.x + c->size.x / 2, c->offset.y + c->size.y / 2, 0.0f});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// A seated bird's extent: its origin is between its feet.
Box BirdBox(const play::BirdController& bird) {
    const engine::Vector3 p = bird.transform().position();
    // The y scale sizes both axes, so this relies on birds being scaled evenly; the absolute value
    // keeps the box ordered for a flipped bird.
    const float s = std::abs(bird.transform().lossyScale().y);
    return {p.x - layout::kBirdHalfWidth * s, p.y, p.x + layout::kBirdHalfWidth * s,
            p.y + layout::kRowAbove * s};
}

Box ScreenBox(const engine::PixelRect& r) {
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

class BoardFitTest : public SceneTest, public ::testing::WithParamInterface<engine::ScreenSize> {
protected:
    // Level `level` of twelve boughs, every entry flight landed.
    void LoadTwelveBoughs() {
        const int level = FirstLevelWithBoughs(12);
        ASSERT_GT(level, 0) << "the shipped levels have a board of twelve boughs";
        Load("GamePlay", GetParam(), level);
        RunSeconds(3.0);
    }
    // The slots and the seated birds, in screen pixels (y down).
    Box BoardOnScreen() const {
        const engine::Camera& camera = *world->mainCamera();
        Box board = ColliderBox(*SlotRoot(0));
        for (int id = 1; id < 12; ++id) board = Union(board, ColliderBox(*SlotRoot(id)));
        std::vector<play::BirdController*> birds;
        world->FindObjectsOfType(birds);
        for (const play::BirdController* bird : birds) board = Union(board, BirdBox(*bird));
        const engine::Vector2 topLeft = camera.WorldToScreen({board.x0, board.y1, 0.0f});
        const engine::Vector2 bottomRight = camera.WorldToScreen({board.x1, board.y0, 0.0f});
        return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }
    static Box Union(const Box& a, const Box& b) {
        return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1),
                std::max(a.y1, b.y1)};
    }
};

TEST_P(BoardFitTest, TwelveBoughsAndTheirBirdsFitTheScreenClearOfTheHud) {
    LoadTwelveBoughs();
    const engine::Camera& camera = *world->mainCamera();
    const float hw = camera.HalfWidth(world->screen());
    const Box view{-hw, -5.0f, hw, 5.0f};

    std::vector<Box> slots;
    for (int id = 0; id < 12; ++id) {
        engine::GameObject* root = SlotRoot(id);
        ASSERT_TRUE(root->activeInHierarchy()) << "slot " << id;
        slots.push_back(ColliderBox(*root));
        EXPECT_TRUE(slots.back().Inside(view)) << "slot " << id;
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        for (std::size_t j = i + 1; j < slots.size(); ++j) {
            EXPECT_FALSE(slots[i].Overlaps(slots[j])) << "slots " << i << " and " << j;
        }
    }
    std::vector<play::BirdController*> birds;
    world->FindObjectsOfType(birds);
    ASSERT_FALSE(birds.empty());
    for (const play::BirdController* bird : birds) {
        const Box b = BirdBox(*bird);
        EXPECT_TRUE(b.Inside(view)) << bird->gameObject().name() << " at " << b.x0 << "," << b.y0;
    }
    // The board in screen pixels (y down) against every HUD control.
    const Box onScreen = BoardOnScreen();
    const play::LoadLevel& flow = Level();
    for (engine::GameObject* control :
         {flow.undoButton.button, flow.hintButton.button, flow.addBoughButton.button,
          flow.reloadButton.button, flow.goldBar}) {
        const Box b = ScreenBox(control->GetComponent<engine::UIRect>()->ScreenRect());
        EXPECT_FALSE(b.Overlaps(onScreen)) << control->name() << " covers the board";
    }
    for (const char* name : {"setting", "hideui", "shop", "level"}) {
        const engine::ControlInfo info = engine::FindControl(*world, name);
        ASSERT_NE(info.object, nullptr) << name;
        EXPECT_FALSE(ScreenBox(info.rect).Overlaps(onScreen)) << name << " covers the board";
    }
}

// The rows in use, in world units: from the highest bird's glow to the lowest
// leaves of a bough picture, and each row's two bough tips (left column's
// right end, right column's left end; none when a row has one bough).
struct RowsInUse {
    float top = -1e9f;
    float bottom = 1e9f;
    std::vector<std::pair<float, float>> tips;
};

class BoardCentringTest : public SceneTest,
                          public ::testing::WithParamInterface<engine::ScreenSize> {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(LoadArtManifest(
            std::filesystem::path(PLUMORA_ASSET_DIR) / "art" / "manifest.json", manifest, error))
            << error;
    }

    RowsInUse Measure() const {
        const BoughArt art = BoughArtOf(manifest);
        float leavesBelow = 0.0f;  // the lowest any bough part reaches below its origin
        for (const ArtPart& part : manifest.parts) {
            if (part.role.rfind("bough/", 0) == 0) {
                leavesBelow = std::max(leavesBelow, part.pivot.y * part.size.y - part.offset.y);
            }
        }
        RowsInUse rows;
        std::vector<play::BirdController*> birds;
        world->FindObjectsOfType(birds);
        for (const play::BirdController* bird : birds) {
            rows.top = std::max(rows.top, BirdBox(*bird).y1);
        }
        for (int slot = 0; slot < layout::kRows; ++slot) {
            const engine::GameObject* left = SlotRoot(2 * slot);
            const engine::GameObject* right = SlotRoot(2 * slot + 1);
            std::optional<float> leftTip, rightTip;
            for (const engine::GameObject* root : {left, right}) {
                if (!root->activeInHierarchy()) continue;
                const engine::Transform& visual = *root->transform().GetChild(2);
                const float scale = std::abs(visual.lossyScale().y);
                rows.bottom = std::min(rows.bottom, visual.position().y - leavesBelow * scale);
                const float reach = art.tipReach * scale;
                if (root == left) leftTip = visual.position().x + reach;
                if (root == right) rightTip = visual.position().x - reach;
            }
            if (leftTip && rightTip) rows.tips.emplace_back(*leftTip, *rightTip);
        }
        return rows;
    }

    // Between the level label's pill and the booster row, in world units.
    float BandCentre() const {
        const engine::Camera& camera = *world->mainCamera();
        const engine::ControlInfo pill = engine::FindControl(*world, "level");
        const engine::PixelRect undo =
            Level().undoButton.button->GetComponent<engine::UIRect>()->ScreenRect();
        const float top = camera.ScreenToWorld({0.0f, pill.rect.y + pill.rect.height}).y;
        const float bottom = camera.ScreenToWorld({0.0f, undo.y}).y;
        return 0.5f * (top + bottom);
    }

    void ExpectCentredAndApart(const std::string& what) {
        const RowsInUse rows = Measure();
        EXPECT_NEAR(0.5f * (rows.top + rows.bottom), BandCentre(), 0.03f)
            << what << ": the rows span " << rows.bottom << " to " << rows.top;
        for (const auto& [left, right] : rows.tips) {
            EXPECT_GE(right - left, layout::kTipGap - 1e-3f) << what << ": the tips meet";
        }
    }

    static inline ArtManifest manifest;
};

TEST_P(BoardCentringTest, TheRowsInUseSitInTheMiddleAndTheTipsNeverMeet) {
    for (int boughs = 3; boughs <= 12; ++boughs) {
        const int level = FirstLevelWithBoughs(static_cast<std::size_t>(boughs));
        ASSERT_GT(level, 0) << boughs;
        TearDown();
        world = std::make_unique<engine::World>();
        Load("GamePlay", GetParam(), level);
        RunSeconds(3.0);
        ExpectCentredAndApart(std::to_string(boughs) + " boughs");
        // An even board's extra bough opens a row under the others; an odd
        // one's fills the gap in the last row and moves nothing.
        if (boughs < 12) {
            const float before = Measure().top;
            play::BoosterButtons::AddBough(Level());
            RunSeconds(0.5);
            ExpectCentredAndApart(std::to_string(boughs) + " boughs and the extra one");
            if (boughs % 2 == 1) {
                EXPECT_FLOAT_EQ(Measure().top, before) << boughs;
            } else {
                EXPECT_GT(Measure().top, before) << boughs;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Phones, BoardCentringTest,
    ::testing::Values(engine::ScreenSize{320, 568}, engine::ScreenSize{360, 640},
                      engine::ScreenSize{390, 844}, engine::ScreenSize{540, 1080},
                      engine::ScreenSize{720, 1560}, engine::ScreenSize{720, 1080},
                      engine::ScreenSize{450, 1080}, engine::ScreenSize{400, 960}),
    [](const auto& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

// The background's anti-aliased border falls outside the screen on every
// side, so no line of the camera's clear colour shows along an edge.
TEST_P(BoardCentringTest, TheBackgroundReachesPastEveryEdge) {
    Load("GamePlay", GetParam(), 20);
    const engine::Camera& camera = *world->mainCamera();
    const float pixel = 1.0f / camera.PixelsPerUnit(world->screen());
    const engine::GameObject* background = world->Find("background");
    ASSERT_NE(background, nullptr);
    const auto* picture = background->GetComponent<engine::SpriteRenderer>();
    EXPECT_GE(picture->size.x, 2.0f * camera.HalfWidth(world->screen()) + 2.0f * pixel - 1e-4f);
    EXPECT_GE(picture->size.y, 2.0f * layout::kCameraHalfHeight + 2.0f * pixel - 1e-4f);
}

// The one floating message on screen, if any.
engine::GameObject* MessageShown(engine::World& world) {
    std::vector<ui::FloatingMessage*> messages;
    world.FindObjectsOfType(messages);
    return messages.size() == 1 ? &messages.front()->gameObject() : nullptr;
}

// Follows a message just placed to its end: how long it showed readably
// (mostly opaque), and whether it ever touched one of the boxes.
struct MessageRun {
    double readable = 0.0;
    double life = 0.0;
    bool touched = false;
};

class MessageFitTest : public BoardFitTest {
protected:
    MessageRun Follow(const std::vector<Box>& keepClear) {
        MessageRun run;
        for (int frame = 0; frame < 60 * 10; ++frame) {
            engine::GameObject* message = MessageShown(*world);
            if (message == nullptr) break;
            const Box at = ScreenBox(message->GetComponent<engine::UIRect>()->ScreenRect());
            for (const Box& b : keepClear) run.touched = run.touched || at.Overlaps(b);
            const auto* group = message->GetComponent<engine::CanvasGroup>();
            if (group == nullptr || group->alpha > 0.6f) run.readable += 1.0 / 60.0;
            run.life += 1.0 / 60.0;
            RunFrames(1);
        }
        return run;
    }
};

TEST_P(MessageFitTest, MessagesStayLongEnoughToReadClearOfTheBoardAndTheShopTabs) {
    LoadTwelveBoughs();
    ui::UIManager& screens = *ui::UIManager::instance;
    const std::vector<Box> board{BoardOnScreen()};

    screens.ShowNetworkError();
    const MessageRun offline = Follow(board);
    EXPECT_GE(offline.readable, 1.5) << "\"No internet access!\" can be read";
    EXPECT_FALSE(offline.touched) << "\"No internet access!\" covers the board";
    screens.ShowNoMoreMove();
    const MessageRun deadEnd = Follow(board);
    EXPECT_GE(deadEnd.readable, 1.5);
    EXPECT_FALSE(deadEnd.touched) << "\"No More Move!\" covers the board";
    screens.ShowToast("A longer message takes longer to read than a short one");
    const MessageRun longer = Follow(board);
    EXPECT_GT(longer.readable, offline.readable + 1.0);
    EXPECT_LT(longer.life, 8.0) << "but goes in the end";

    screens.OnClickShop();
    RunSeconds(0.5);
    std::vector<Box> tabs;
    for (const char* name : {"tab-boughs", "tab-themes"}) {
        const engine::ControlInfo info = engine::FindControl(*world, name);
        ASSERT_TRUE(info.shown) << name;
        tabs.push_back(ScreenBox(info.rect));
    }
    screens.ShowToast("Not Enough Coin!");
    const MessageRun shop = Follow(tabs);
    EXPECT_GE(shop.readable, 1.5);
    EXPECT_FALSE(shop.touched) << "\"Not Enough Coin!\" covers the shop's tabs";
}

INSTANTIATE_TEST_SUITE_P(PortraitShapes, MessageFitTest,
                         ::testing::Values(engine::ScreenSize{1080, 1620},
                                           engine::ScreenSize{1080, 1920},
                                           engine::ScreenSize{1080, 2592}));

INSTANTIATE_TEST_SUITE_P(PortraitShapes, BoardFitTest,
                         ::testing::Values(engine::ScreenSize{1080, 1620},
                                           engine::ScreenSize{1080, 1920},
                                           engine::ScreenSize{1080, 2340},
                                           engine::ScreenSize{1080, 2520}));

}  // namespace
}  // namespace scenes::testing
