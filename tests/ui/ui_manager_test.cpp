// The screens controller: the help-button rule, popups, floating messages, the
// rating state, the clean view, the theme switch with and without a shop, and
// the standalone victory screen.

#include <gtest/gtest.h>

#include "engine/frame_clock.h"
#include "engine/game_object.h"
#include "engine/preference_store.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "play/bird_controller.h"
#include "state/preferences.h"
#include "support/class_wide_state.h"
#include "ui/ui_manager.h"
#include "ui/victory_manager.h"

namespace ui {
namespace {

class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        engine::BuildScope scope(world);
        for (engine::GameObject** button : {&undo, &hint, &add, &reload, &setting, &shop}) {
            *button = world.CreateObject("button");
            (*button)->AddComponent<engine::Button>();
        }
        setting->AddComponent<engine::Image>();
        attention = world.CreateObject("attention", &setting->transform());
        victory = world.CreateObject("victory");
        victory->SetActive(false);
        rate = world.CreateObject("rate");
        engine::GameObject* frame = world.CreateObject("frame", &rate->transform());
        rateNow = world.CreateObject("ratenow", &frame->transform());
        rateNow->AddComponent<engine::Button>();
        rate->SetActive(false);
        background = world.CreateObject("background");
        background->AddComponent<engine::SpriteRenderer>();
        state::Write(prefs, state::Keys::currentLevel, 10);

        screens = world.CreateObject("UIManager")->AddComponent<UIManager>();
        screens->btnUndo = undo;
        screens->btnHint = hint;
        screens->btnAddbough = add;
        screens->btnReload = reload;
        screens->btnSetting = setting;
        screens->btnShop = shop;
        screens->victory = victory;
        screens->rateUS = rate;
        screens->background = background;
        screens->parts.settingAttention = attention;
        screens->parts.rateCard = frame;
        screens->parts.rateNow = rateNow;
        screens->prefs = &prefs;
        for (int i = 0; i < 10; ++i) screens->bgs.push_back("bg" + std::to_string(i));
        screens->noMoreMove = [](engine::World& w, engine::Transform* parent) {
            engine::GameObject* root = w.CreateObject("message", parent);
            w.CreateObject("text", &root->transform())->AddComponent<engine::Text>();
            return root;
        };
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        test_support::ResetUi();
        test_support::ResetPlay();
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) world.Tick(clock.NextDeltaMicros());
    }
    static bool Interactable(engine::GameObject* b) {
        return b->GetComponent<engine::Button>()->interactable;
    }
    std::string Sprite() const {
        return background->GetComponent<engine::SpriteRenderer>()->sprite;
    }

    engine::World world;
    engine::FixedStepClock clock{60};
    engine::MemoryPreferenceStore prefs;
    UIManager* screens = nullptr;
    engine::GameObject *undo = nullptr, *hint = nullptr, *add = nullptr, *reload = nullptr,
                       *setting = nullptr, *shop = nullptr, *victory = nullptr, *rate = nullptr,
                       *background = nullptr, *attention = nullptr, *rateNow = nullptr;
};

TEST_F(UIManagerTest, HelpButtonsFollowTheMoveButWaitForTheLastFlyingBird) {
    // No frame has run yet: the call itself must switch the buttons off.
    screens->SetHelpButtonState(false);
    for (auto* b : {undo, hint, add, reload, setting}) EXPECT_FALSE(Interactable(b));
    // The count is a static, so the test can pretend that a bird is flying without creating one.
    // After setting it back to 0 it makes the request again.
    play::BirdController::numBirdFlying = 1;
    screens->SetHelpButtonState(true);
    EXPECT_FALSE(Interactable(reload)) << "a bird still flies";
    play::BirdController::numBirdFlying = 0;
    screens->SetHelpButtonState(true);
    for (auto* b : {hint, add, reload, setting}) EXPECT_TRUE(Interactable(b));
    EXPECT_FALSE(Interactable(undo)) << "no level flow, so no move to take back";
}

TEST_F(UIManagerTest, TheRatingScheduleStartsSixLevelsOnAndThePopupCounts) {
    RunFrames(1);
    EXPECT_EQ(screens->levelShowRate(), 16);
    EXPECT_FALSE(screens->PopupShowing());
    screens->ShowRate();
    EXPECT_TRUE(screens->PopupShowing());
    EXPECT_TRUE(screens->rateAuto());
    EXPECT_EQ(screens->timeShowRate(), 1);
    EXPECT_FALSE(Interactable(rateNow));
    screens->DisableRate();
    RunFrames(13);
    EXPECT_FALSE(rate->activeSelf()) << "closed 0.2 s after the press";
    EXPECT_FALSE(screens->rateAuto());
}

TEST_F(UIManagerTest, TheNoMoreMoveMessageShowsItsTextAndGoesAfterItsTime) {
    RunFrames(1);
    screens->ShowNoMoreMove();
    ASSERT_EQ(screens->transform().childCount(), 1);
    EXPECT_EQ(
        screens->transform().GetChild(0)->gameObject().GetComponentInChildren<engine::Text>()->text,
        "No More Move!");
    // Read in full for 1.58 s (0.5 s, then 12 characters a second), then 0.4 s of fading.
    const float life = UIManager::MessageLife("No More Move!") + UIManager::kMessageFade;
    EXPECT_NEAR(life, 1.983f, 0.001f);
    RunFrames(115);
    EXPECT_EQ(screens->transform().childCount(), 1);
    RunFrames(8);
    EXPECT_EQ(screens->transform().childCount(), 0) << "gone after its time";
}

TEST_F(UIManagerTest, TheSavedThemeShowsAndTheSwitchWithoutAShopSavesItsTarget) {
    state::Write(prefs, state::Keys::currentThemeType, 2);
    RunFrames(1);
    EXPECT_EQ(Sprite(), "bg2");
    screens->SetDarkTheme(true);
    EXPECT_EQ(Sprite(), "bg1") << "dark beach not owned";
    EXPECT_EQ(state::Read(prefs, state::Keys::currentThemeType), 1);
}

TEST_F(UIManagerTest, TheCleanViewHidesTheButtonsAndComesBack) {
    RunFrames(1);
    screens->HideUI();
    for (auto* b : {undo, hint, add, reload, shop}) EXPECT_FALSE(b->activeSelf());
    // See-through as a whole (a group over the gear and its marker), never gone.
    const auto* group = setting->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_TRUE(setting->activeSelf()) << "still pressable";
    screens->HideUI();
    for (auto* b : {undo, hint, add, reload, shop}) EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(setting->GetComponent<engine::Image>()->color, engine::Color::White());
}

// Levels 1 to 4 keep the boosters they have not introduced yet out of sight;
// the clean view must not bring them in.
TEST_F(UIManagerTest, TheCleanViewBringsBackOnlyWhatItHid) {
    RunFrames(1);
    // These two are hidden before the clean view starts, so the way back has to tell them from the
    // buttons it hid itself.
    hint->SetActive(false);
    add->SetActive(false);
    screens->HideUI();
    for (auto* b : {undo, hint, add, reload, shop}) EXPECT_FALSE(b->activeSelf());
    screens->HideUI();
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FALSE(add->activeSelf());
    for (auto* b : {undo, reload, shop}) EXPECT_TRUE(b->activeSelf());
    // A second round catches a record of hidden buttons that is right once but goes stale or is
    // overwritten on reuse.
    screens->HideUI();
    screens->HideUI();
    EXPECT_FALSE(hint->activeSelf()) << "and again on the next round";
    EXPECT_TRUE(undo->activeSelf());
}

TEST_F(UIManagerTest, TheFirstSettingsPressHidesItsMarkerForGood) {
    RunFrames(1);
    screens->OnClickSetting();
    EXPECT_FALSE(attention->activeSelf());
    EXPECT_TRUE(state::Has(prefs, state::Keys::firstClickSetting));
}

TEST_F(UIManagerTest, AFreshStoreHasTheFirstRatingDueOnReachingLevelSix) {
    engine::World fresh;
    engine::MemoryPreferenceStore empty;
    // SetUp has already made a UIManager, so its statics are cleared before a second one is built
    // in another world.
    Reset();
    UIManager* other = nullptr;
    {
        engine::BuildScope scope(fresh);
        other = fresh.CreateObject("UIManager")->AddComponent<UIManager>();
        other->prefs = &empty;
    }
    // No frame has run in `fresh`, so the value must be right as soon as the controller is built.
    EXPECT_EQ(other->levelShowRate(), 6);
    // Clears the static instance while `fresh` is still alive, so that it cannot outlast the
    // controller it may point to.
    Reset();
}

TEST_F(UIManagerTest, EveryCoveringPanelCountsAsAPopupAndTheShopButtonStaysUnderItWithoutAShop) {
    engine::GameObject* removeAds = nullptr;
    {
        engine::BuildScope scope(world);
        removeAds = world.CreateObject("removeADS");
        shop->AddComponent<engine::Canvas>();
    }
    screens->removeADS = removeAds;
    RunFrames(1);
    EXPECT_TRUE(screens->PopupShowing());
    removeAds->SetActive(false);
    EXPECT_FALSE(screens->PopupShowing());
    screens->SetShopButtonSortingOrder(14);
    EXPECT_EQ(shop->GetComponent<engine::Canvas>()->sortingOrder, 1)
        << "it would open nothing there";
}

TEST(VictoryManagerTest, ShowsTheSavedLevelAndItsNextSavesTheOneAfterAndReloadsThePlayingScene) {
    engine::World world;
    engine::FixedStepClock clock{60};
    engine::MemoryPreferenceStore prefs;
    state::Write(prefs, state::Keys::currentLevel, 7);
    int loads = 0;
    world.scenes().RegisterScene("GamePlay", [&loads](engine::World&) { ++loads; });
    VictoryManager* screen = nullptr;
    {
        engine::BuildScope scope(world);
        engine::GameObject* object = world.CreateObject("victory");
        screen = object->AddComponent<VictoryManager>();
        screen->prefs = &prefs;
        screen->level =
            world.CreateObject("text", &object->transform())->AddComponent<engine::Text>();
    }
    world.Tick(clock.NextDeltaMicros());
    EXPECT_EQ(screen->level->text, "LEVEL 7");
    screen->OnClickButtonNext();
    world.Tick(clock.NextDeltaMicros());
    EXPECT_EQ(state::Read(prefs, state::Keys::currentLevel), 8);
    EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace ui
