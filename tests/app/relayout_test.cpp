// A screen that changes shape mid-game (a window resized) lays the playing
// scene out as a start at that shape does: boughs, perches, bough pictures,
// background, and the booster buttons world objects are pinned to.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/headless_host.h"
#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/ui_rect.h"
#include "headless_fixture.h"
#include "ui/ui_manager.h"

namespace app {
namespace {

using Layout = std::map<std::string, engine::Vector3>;

void Put(Layout& layout, const std::string& key, engine::Vector3 v) {
    layout[key] = v;
}

// World places of everything the layout decides, by a stable name.
Layout LayoutOf(engine::World& world) {
    Layout out;
    std::vector<play::BoughController*> boughs;
    world.FindObjectsOfType(boughs, true);
    for (play::BoughController* bough : boughs) {
        const engine::Transform* root = bough->transform().parent();
        const std::string id = "bough " + std::to_string(bough->boughID);
        Put(out, id, root->position());
        Put(out, id + " scale", root->lossyScale());
        // The perches are the bough's first children (a lesson's hand may follow).
        const int perches = std::min(bough->transform().childCount(), model::LevelRefs::kPerches);
        for (int k = 0; k < perches; ++k) {
            Put(out, id + " perch " + std::to_string(k),
                bough->transform().GetChild(k)->position());
        }
        Put(out, id + " picture", root->GetChild(2)->position());
    }
    std::vector<engine::SpriteRenderer*> sprites;
    world.FindObjectsOfType(sprites, true);
    for (engine::SpriteRenderer* s : sprites) {
        if (s->gameObject().name() == "background") {
            Put(out, "background size", {s->size.x, s->size.y, 0.0f});
        }
    }
    for (const char* name : {"undo", "hint", "add_bough", "reload"}) {
        std::vector<engine::UIRect*> rects;
        world.FindObjectsOfType(rects, true);
        for (engine::UIRect* r : rects) {
            if (r->gameObject().name() != name) continue;
            Put(out, name, r->transform().position());
            Put(out, std::string(name) + " drawn at",
                {r->anchoredPosition.x + r->transform().localPosition().x,
                 r->anchoredPosition.y + r->transform().localPosition().y, 0.0f});
        }
    }
    return out;
}

void TapBough(HeadlessHost& host, int boughID) {
    const play::BoughController* bough = play::LoadLevel::instance->BoughByID(boughID);
    ASSERT_NE(bough, nullptr) << boughID;
    const auto* collider = bough->gameObject().GetComponentInParent<engine::Collider2D>();
    ASSERT_NE(collider, nullptr);
    const engine::Vector3 centre = collider->transform().TransformPoint(
        engine::Vector3(collider->offset.x, collider->offset.y, 0.0f));
    host.Touch(host.world().mainCamera()->WorldToScreen(centre));
}

// Level 1 of the small game won: the victory panel shows over an empty board.
void WinLevelOne(HeadlessHost& host) {
    TapBough(host, 1);
    TapBough(host, 2);
    host.Advance(3'000'000);
    TapBough(host, 1);
    TapBough(host, 0);
    host.Advance(8'000'000);
    ASSERT_TRUE(ui::UIManager::instance->victory->activeSelf());
}

Layout StartedAt(engine::ScreenSize size, std::optional<engine::ScreenSize> resizeTo,
                 bool won = false) {
    test_support::ResetGame();
    HeadlessOptions options = testing::SmallGame();
    options.size = size;
    HeadlessHost host(options, PLUMORA_ASSET_DIR);
    std::string error;
    EXPECT_TRUE(host.RegisterGame(error)) << error;
    host.Start();
    host.Advance(6'000'000);
    if (won) WinLevelOne(host);
    if (resizeTo) {
        host.world().SetScreenSize(*resizeTo);
        host.Advance(100'000);
    }
    EXPECT_EQ(host.world().scenes().GetActiveScene().name, "GamePlay");
    return LayoutOf(host.world());
}

TEST(ScreenRelayout, AResizedGameIsLaidOutAsAStartAtThatSize) {
    const std::vector<std::pair<engine::ScreenSize, engine::ScreenSize>> resizes = {
        {{1080, 2160}, {1080, 1620}},  // a tall phone's shape to 3:2
        {{540, 1080}, {500, 1200}},    // to 12:5
        {{1080, 1620}, {720, 1560}},
    };
    for (const auto& [from, to] : resizes) {
        const Layout resized = StartedAt(from, to);
        const Layout fresh = StartedAt(to, std::nullopt);
        const Layout before = StartedAt(from, std::nullopt);
        ASSERT_EQ(resized.size(), fresh.size());
        int moved = 0;
        for (const auto& [key, place] : fresh) {
            const engine::Vector3 got = resized.at(key);
            EXPECT_NEAR(got.x, place.x, 1e-3f) << key << " after " << to.width << "x" << to.height;
            EXPECT_NEAR(got.y, place.y, 1e-3f) << key << " after " << to.width << "x" << to.height;
            const engine::Vector3 was = before.at(key);
            if (std::abs(was.x - place.x) + std::abs(was.y - place.y) > 1e-3f) ++moved;
        }
        EXPECT_GT(moved, 10) << "the two shapes should lay the board out differently";
    }
}

// The win clears the board while its last birds fly off; the panel that
// follows must not hold the new layout back (the background would leave
// strips of the old shape's width, with the old boughs' stubs in them).
TEST(ScreenRelayout, AGameResizedBehindTheVictoryPanelIsLaidOutAsAStartAtThatSize) {
    const engine::ScreenSize from{540, 1080};
    const engine::ScreenSize to{720, 1080};
    const Layout resized = StartedAt(from, to, true);
    const Layout fresh = StartedAt(to, std::nullopt);
    ASSERT_EQ(resized.size(), fresh.size());
    for (const auto& [key, place] : fresh) {
        EXPECT_NEAR(resized.at(key).x, place.x, 1e-3f) << key;
        EXPECT_NEAR(resized.at(key).y, place.y, 1e-3f) << key;
    }
}

}  // namespace
}  // namespace app
