// The authored playing scene has the names, child order and identifiers the
// board code finds its objects by.

#include <string>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "play/bough_controller.h"
#include "play/load_level.h"
#include "play/view_calls.h"
#include "scene_fixture.h"

namespace scenes::testing {
namespace {

class GamePlayStructureTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Load("GamePlay", {1080, 1920}, 7);
    }
};

TEST_F(GamePlayStructureTest, SlotsCarryTheirRowAndFourPerchesInOrder) {
    for (int slot = 0; slot < 6; ++slot) {
        for (bool left : {true, false}) {
            const auto& column = left ? Level().boughLeft : Level().boughRight;
            engine::GameObject* boughObject = column.at(static_cast<std::size_t>(slot));
            auto* bough = boughObject->GetComponent<play::BoughController>();
            ASSERT_NE(bough, nullptr);
            EXPECT_EQ(bough->boughID, 2 * slot + (left ? 0 : 1));
            engine::Transform* root = boughObject->transform().parent();
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(root->GetChild(0), &boughObject->transform()) << "the bough is child 0";
            EXPECT_EQ(root->childCount(), 4);
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(boughObject->transform().GetChild(k)->gameObject().name(),
                          "Slot" + std::to_string(k + 1));
            }
            EXPECT_EQ(bough->Visual(), &root->GetChild(2)->gameObject());
            EXPECT_EQ(bough->CompletionEffect(), &root->GetChild(3)->gameObject());
        }
    }
}

TEST_F(GamePlayStructureTest, LeftColumnLiesLeftOfTheMiddleAndPerchesRunInward) {
    for (int slot = 0; slot < 6; ++slot) {
        engine::Transform& left = Level().boughLeft[static_cast<std::size_t>(slot)]->transform();
        engine::Transform& right = Level().boughRight[static_cast<std::size_t>(slot)]->transform();
        EXPECT_LT(left.GetChild(3)->position().x, 0.0f);
        EXPECT_GT(right.GetChild(3)->position().x, 0.0f);
        // Slot1 is the outer perch, Slot4 the one nearest the middle.
        EXPECT_LT(left.GetChild(0)->position().x, left.GetChild(3)->position().x);
        EXPECT_GT(right.GetChild(0)->position().x, right.GetChild(3)->position().x);
    }
}

TEST_F(GamePlayStructureTest, NamedObjectsTheTutorialsAndFlightsLookFor) {
    EXPECT_NE(world->Find("out_screen"), nullptr);
    engine::GameObject* first = world->Find("bough_left1");
    engine::GameObject* second = world->Find("bough_left2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first, SlotRoot(0));
    EXPECT_EQ(second, SlotRoot(2));
    EXPECT_EQ(Level().parentOutScreen, &world->Find("out_screen")->transform());
}

// A part the button has is filled with the object of its name on that
// button; a part it does not have stays empty.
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
    EXPECT_NE(Level().nextLevel->GetComponent<engine::Button>(), nullptr);
}

TEST_F(GamePlayStructureTest, VictoryPanelHoldsTheBirdPlaceUnderItsFirstChild) {
    engine::GameObject* victory = Level().victory;
    ASSERT_NE(victory, nullptr);
    EXPECT_FALSE(victory->activeSelf());
    engine::Transform* place = victory->transform().GetChild(0)->GetChild(0);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->childCount(), 1) << "only the panel's picture before a win";
    EXPECT_TRUE(Level().nextLevel->transform().IsChildOf(victory->transform()));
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
    EXPECT_EQ(level.listBough.size(), 12u);
    EXPECT_EQ(std::string(play::view::GetText(level.levelLabel)), "LEVEL 7");
}

}  // namespace
}  // namespace scenes::testing
