// A board of twelve boughs lies wholly inside the screen on every portrait shape
// from 16:9 to 21:9, its slots do not overlap, and the HUD stays clear of it;
// the floating messages stay long enough to read, clear of the board and of
// the shop's tabs, on every shape from 3:2 to 12:5.

#include <string>
#include <vector>

#include "engine/box_collider2d.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_rect.h"
#include "play/bird_controller.h"
#include "play/load_level.h"
#include "scene_fixture.h"
#include "scenes/layout.h"
#include "ui/floating_message.h"
#include "ui/ui_manager.h"

namespace scenes::testing {
namespace {

struct Box {
    float x0, y0, x1, y1;
    bool Inside(const Box& outer) const {
        return x0 >= outer.x0 && x1 <= outer.x1 && y0 >= outer.y0 && y1 <= outer.y1;
    }
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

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
                         ::testing::Values(engine::ScreenSize{1080, 1920},
                                           engine::ScreenSize{1080, 2340},
                                           engine::ScreenSize{1080, 2520}));

}  // namespace
}  // namespace scenes::testing
