// Every way a bough skin reaches the board (saved at start, bought, selected,
// kept through a restart and a level load) and then a slot that sat unused
// comes into play: the bough shows the skin and sways, and nothing reads the
// parts the re-skin replaced (the sanitizer build catches any such read).

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>

#include "app/headless_fixture.h"
#include "app/headless_host.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "play/bough_controller.h"
#include "play/load_level.h"
#include "state/preferences.h"

namespace scenes::testing {
namespace {

// No app-open advert covering the first seconds of play.
constexpr const char* kStart = "clock 2026-12-23 09:00:00\nfill appopen off\n";
// Level 4 (four boughs, the extra-bough lesson) opened, then its shop.
constexpr const char* kLevelFourShop =
    "pref-int current_level 4\nstart\nwait 6\npress shop\nwait 1\n";

void Play(app::HeadlessHost& host, const std::string& script) {
    const app::ParseResult parsed = app::ParseScript(script);
    ASSERT_TRUE(std::holds_alternative<std::vector<app::Command>>(parsed));
    std::ostringstream out, err;
    ASSERT_TRUE(app::RunCommands(host, std::get<std::vector<app::Command>>(parsed), out, err))
        << err.str();
}

// The named part of a bough's visual (the re-skin renames the old ones "").
engine::GameObject* Part(engine::GameObject& visual, const std::string& name) {
    for (int i = 0; i < visual.transform().childCount(); ++i) {
        engine::GameObject& child = visual.transform().GetChild(i)->gameObject();
        if (child.name() == name && !child.isPendingDestroy()) return &child;
    }
    return nullptr;
}

TEST(SkinChange, ASlotComingIntoPlayShowsTheSkinAndSwaysOnItsNewParts) {
    const struct {
        const char* path;
        std::string script;
        int skin;
        int row;  // the bough that comes into play last
    } cases[] = {
        {"saved at start, then the extra bough",
         "pref-int current_bough_type 1\npref-int current_level 4\nstart\nwait 6\n"
         "press addbough\n",
         1, 4},
        {"bought in the shop, then the extra bough",
         std::string("pref-int current_gold 1000\n") + kLevelFourShop +
             "press buy 0 2\nwait 1\npress close-shop\nwait 1\npress addbough\n",
         2, 4},
        {"selected in the shop, then the extra bough",
         std::string("pref-int item0_4 600\n") + kLevelFourShop +
             "press select 0 4\nwait 1\npress close-shop\nwait 1\npress addbough\n",
         4, 4},
        {"selected, a restart, then the extra bough",
         std::string("pref-int item0_5 1000\n") + kLevelFourShop +
             "press select 0 5\nwait 1\npress close-shop\nwait 1\npress reload\nwait 3\n"
             "press addbough\n",
         5, 4},
        {"changed while the extra bough is in use, a restart, the extra bough again",
         std::string("pref-int item0_5 1000\n") + kLevelFourShop +
             "press close-shop\nwait 1\npress addbough\nwait 1\npress shop\nwait 1\n"
             "press select 0 5\nwait 1\npress close-shop\nwait 1\npress reload\nwait 3\n"
             "press addbough\n",
         5, 4},
        // Level 2 (three boughs) won, level 3 brings a fourth.
        {"saved, then a level load with one bough more",
         "pref-int current_bough_type 3\npref-int current_level 2\nstart\nwait 6\n"
         "tap-bough 2\ntap-bough 0\nwait 2\ntap-bough 2\ntap-bough 1\nwait 2\n"
         "tap-bough 2\ntap-bough 0\nwait 2\ntap-bough 2\ntap-bough 1\nwait 8\n"
         "press next\n",
         3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        test_support::ResetGame();
        app::HeadlessOptions options;
        options.size = {540, 1080};
        options.seed = 1;
        app::HeadlessHost host(options, PLUMORA_ASSET_DIR);
        std::string error;
        ASSERT_TRUE(host.RegisterGame(error)) << error;
        Play(host, kStart + c.script + "wait 2\n");
        ASSERT_NE(play::LoadLevel::instance, nullptr);
        EXPECT_EQ(state::Read(host.store(), state::Keys::currentBoughType), c.skin);
        play::BoughController* bough = play::LoadLevel::instance->BoughByID(c.row);
        ASSERT_NE(bough, nullptr);
        ASSERT_TRUE(bough->gameObject().activeInHierarchy()) << "bough " << c.row << " in play";
        engine::GameObject* visual = bough->Visual();
        ASSERT_NE(visual, nullptr);
        engine::GameObject* branch = Part(*visual, "branch");
        engine::GameObject* leaves = Part(*visual, "leaves_front");
        ASSERT_NE(branch, nullptr);
        ASSERT_NE(leaves, nullptr);
        const auto* sprite = branch->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->sprite.rfind("boughs/" + std::to_string(c.skin) + "_", 0), 0u)
            << sprite->sprite;
        const float before = leaves->transform().localRotation();
        Play(host, "wait 0.5\n");
        EXPECT_NE(leaves->transform().localRotation(), before) << "the idle sway drives it";
    }
}

}  // namespace
}  // namespace scenes::testing
