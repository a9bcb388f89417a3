// The authored playing scene fills every part its controllers hold by name
// with the object of that name, and gives the boughs their identifiers.

#include <string>

#include "engine/anim/animator.h"
#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "play/bird_controller.h"
#include "play/bough_controller.h"
#include "play/load_level.h"
#include "play/material_override.h"
#include "play/view_calls.h"
#include "scene_fixture.h"
#include "services/popup_rate.h"
#include "ui/ui_manager.h"

namespace scenes::testing {
namespace {

// The tests in this class share one start: the playing scene on a portrait screen, one frame after
// loading, with nothing tapped. They only read objects and run no further frames, so they check
// the scene as it stands after that first tick.
class GamePlayStructureTest : public SceneTest {
protected:
    // The base SetUp has to come first: it clears the class-wide instances, and if it ran after
    // Load it would wipe the LoadLevel::instance that Level() dereferences.
    void SetUp() override {
        SceneTest::SetUp();
        // Load saves the 7 as the current level before the scene is loaded, which is why the label
        // test further down expects "LEVEL 7".
        Load("GamePlay", {1080, 1920}, 7);
    }
};

// A part the object has is filled with the object of its name under it;
// a part it does not have stays empty.
void ExpectPart(const engine::GameObject* part, const char* name, const engine::GameObject* on,
                bool has) {
    if (!has) {
        EXPECT_EQ(part, nullptr) << name << " on " << on->name();
        return;
    }
    ASSERT_NE(part, nullptr) << name << " on " << on->name();
    EXPECT_EQ(part->name(), name);
    EXPECT_TRUE(part->transform().IsChildOf(on->transform())) << name << " on " << on->name();
}

// Every bough part is filled with the object of its name in its own slot.
TEST_F(GamePlayStructureTest, SlotsCarryTheirRowAndTheirBoughsParts) {
    for (int slot = 0; slot < 6; ++slot) {
        for (bool left : {true, false}) {
            const auto& column = left ? Level().boughLeft : Level().boughRight;
            engine::GameObject* boughObject = column.at(static_cast<std::size_t>(slot));
            auto* bough = boughObject->GetComponent<play::BoughController>();
            ASSERT_NE(bough, nullptr);
            EXPECT_EQ(bough->boughID, 2 * slot + (left ? 0 : 1));
            const play::BoughParts& parts = bough->parts;
            ASSERT_NE(parts.root, nullptr);
            EXPECT_EQ(parts.root->name(),
                      (left ? "bough_left" : "bough_right") + std::to_string(slot + 1));
            EXPECT_EQ(boughObject->transform().parent(), &parts.root->transform());
            EXPECT_NE(parts.root->GetComponent<engine::Collider2D>(), nullptr) << "taps hit it";
            for (std::size_t k = 0; k < parts.perches.size(); ++k) {
                ASSERT_NE(parts.perches[k], nullptr);
                EXPECT_EQ(parts.perches[k]->gameObject().name(), "Slot" + std::to_string(k + 1));
                EXPECT_EQ(parts.perches[k]->parent(), &boughObject->transform());
            }
            ASSERT_NE(parts.visual, nullptr);
            ExpectPart(parts.visual, "visual", parts.root, true);
            EXPECT_NE(parts.visual->GetComponent<play::MaterialOverride>(), nullptr);
            ASSERT_NE(parts.effect, nullptr);
            ExpectPart(parts.effect, "finish 1", parts.root, true);
            EXPECT_FALSE(parts.effect->activeSelf());
        }
    }
}

TEST_F(GamePlayStructureTest, LeftColumnLiesLeftOfTheMiddleAndPerchesRunInward) {
    for (int slot = 0; slot < 6; ++slot) {
        const auto& left = Bough(2 * slot)->parts.perches;
        const auto& right = Bough(2 * slot + 1)->parts.perches;
        EXPECT_LT(left[3]->position().x, 0.0f);
        EXPECT_GT(right[3]->position().x, 0.0f);
        // Slot1 is the outer perch, Slot4 the one nearest the middle.
        EXPECT_LT(left[0]->position().x, left[3]->position().x);
        EXPECT_GT(right[0]->position().x, right[3]->position().x);
    }
}

TEST_F(GamePlayStructureTest, NamedObjectsTheTutorialsAndFlightsLookFor) {
    EXPECT_NE(world->Find("out_screen"), nullptr);
    engine::GameObject* first = world->Find("bough_left1");
    engine::GameObject* second = world->Find("bough_left2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The names count within the left column, the ids across both: "bough_left2" is id 2, because
    // id 1 is the first bough on the right.
    EXPECT_EQ(first, SlotRoot(0));
    EXPECT_EQ(second, SlotRoot(2));
    EXPECT_EQ(Level().parentOutScreen, &world->Find("out_screen")->transform());
}

TEST_F(GamePlayStructureTest, BoosterPartsAreTheBadgeCountAndMarkerOfTheirButton) {
    const struct {
        const play::BoosterParts& booster;
        const char* name;
        bool counted;
        bool marked;
    } boosters[] = {{Level().undoButton, "undo", true, true},
                    {Level().hintButton, "hint", true, true},
                    {Level().addBoughButton, "add_bough", false, true},
                    {Level().reloadButton, "reload", false, false}};
    for (const auto& b : boosters) {
        ASSERT_NE(b.booster.button, nullptr) << b.name;
        EXPECT_EQ(b.booster.button->name(), b.name);
        EXPECT_NE(b.booster.button->GetComponent<engine::Button>(), nullptr) << b.name;
        ExpectPart(b.booster.badge, "count", b.booster.button, b.counted);
        if (b.counted) {
            ExpectPart(b.booster.countText, "text", b.booster.badge, true);
            EXPECT_NE(b.booster.countText->GetComponent<engine::Text>(), nullptr) << b.name;
        } else {
            EXPECT_EQ(b.booster.countText, nullptr) << b.name;
        }
        ExpectPart(b.booster.adMarker, "watch_ad", b.booster.button, b.marked);
    }
}

TEST_F(GamePlayStructureTest, VictoryPartsAreTheBirdPlaceAndNextButtonOfThePanel) {
    const play::VictoryParts& victory = Level().victory;
    ASSERT_NE(victory.panel, nullptr);
    EXPECT_EQ(victory.panel->name(), "victory");
    EXPECT_FALSE(victory.panel->activeSelf());
    EXPECT_EQ(ui::UIManager::instance->victory, victory.panel) << "the screens' popup";
    ExpectPart(victory.birdPlace, "bird_place", victory.panel, true);
    ASSERT_NE(victory.birdPlace, nullptr);
    EXPECT_EQ(victory.birdPlace->GetComponentInChildren<play::BirdController>(true), nullptr)
        << "no bird before a win";
    ExpectPart(victory.next, "next", victory.panel, true);
    ASSERT_NE(victory.next, nullptr);
    EXPECT_NE(victory.next->GetComponent<engine::Button>(), nullptr);
}

TEST_F(GamePlayStructureTest, ScreenPartsAreTheMarkerCardsAndRateButtonOfTheirPanels) {
    const ui::UIManager& screens = *ui::UIManager::instance;
    const ui::ScreenParts& parts = screens.parts;
    ExpectPart(parts.settingAttention, "attention", screens.btnSetting, true);
    const struct {
        const engine::GameObject* card;
        const engine::GameObject* panel;
    } cards[] = {{parts.settingCard, screens.setting},
                 {parts.rateCard, screens.rateUS},
                 {parts.victoryCard, screens.victory},
                 {parts.shopCard, screens.shop},
                 {parts.howtoCard, screens.howto}};
    for (const auto& c : cards) {
        ASSERT_NE(c.panel, nullptr);
        ExpectPart(c.card, "panel", c.panel, true);
        ASSERT_NE(c.card, nullptr);
        EXPECT_NE(c.card->GetComponent<engine::Animator>(), nullptr) << c.panel->name();
    }
    ExpectPart(parts.rateNow, "ratenow", parts.rateCard, true);
    // The rating popup's controller holds the same button and its five stars.
    const auto* popup = screens.rateUS->GetComponent<services::PopupRate>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->btnRate, parts.rateNow);
    ASSERT_EQ(popup->Stars.size(), 5u);
    for (std::size_t i = 0; i < popup->Stars.size(); ++i) {
        ExpectPart(popup->Stars[i], ("star" + std::to_string(i + 1)).c_str(), parts.rateCard, true);
    }
}

TEST_F(GamePlayStructureTest, EveryEditorFieldOfTheLevelFlowIsWired) {
    const play::LoadLevel& level = Level();
    EXPECT_NE(level.uiManager, nullptr);
    EXPECT_NE(level.gameManager, nullptr);
    EXPECT_NE(level.particleLeft, nullptr);
    EXPECT_NE(level.particleRight, nullptr);
    EXPECT_NE(level.particleTop, nullptr);
    EXPECT_NE(level.levelLabel, nullptr);
    EXPECT_NE(level.spawnCoin, nullptr);
    EXPECT_NE(level.goldBar, nullptr);
    EXPECT_NE(level.optionGraphicRaycaster, nullptr);
    EXPECT_TRUE(static_cast<bool>(level.handPrefab));
    EXPECT_EQ(level.bird.size(), 12u);
    EXPECT_EQ(level.boughContent.size(), 6u);
    // Six slots on two sides make the twelve boughs.
    EXPECT_EQ(level.listBough.size(), 12u);
    // Building a std::string makes this a comparison of characters, whatever string form GetText
    // returns.
    EXPECT_EQ(std::string(play::view::GetText(level.levelLabel)), "LEVEL 7");
}

}  // namespace
}  // namespace scenes::testing
