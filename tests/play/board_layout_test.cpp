// Board layout: slots in use, booster buttons at scene start, skins and the
// screen-shape shift, entry flights.

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "play/material_override.h"
#include "play/rig_renderer.h"
#include "play/view_calls.h"
#include "play_scene.h"
#include "state/preferences.h"

namespace play::testing {
namespace {

// Builds n full boughs, each of one bird type equal to its row index; at n = 12 the types 0 to 11
// all occur.
Rows Boughs(int n) {
    Rows rows;
    for (int i = 0; i < n; ++i) rows.push_back({i % 12, i % 12, i % 12, i % 12});
    return rows;
}

class BoardLayoutTest : public PlaySceneTest, public ::testing::WithParamInterface<int> {};

// Even ids are the left column and odd ids the right. With n = 7, (7 + 1) / 2 gives 4 left slots
// and 7 / 2 gives 3 right ones; with n = 1 the right column stays empty.
TEST_P(BoardLayoutTest, TheLeftColumnTakesTheOddBoughAndSlotsFillWithoutGaps) {
    const int n = GetParam();
    Build(7, Boughs(n));
    for (int j = 0; j < kSlots; ++j) {
        EXPECT_EQ(SlotRoot(2 * j)->activeSelf(), j < (n + 1) / 2) << "left " << j;
        EXPECT_EQ(SlotRoot(2 * j + 1)->activeSelf(), j < n / 2) << "right " << j;
    }
    RunUntilIdle();
    for (int row = 0; row < n; ++row) {
        for (int perch = 0; perch < 4; ++perch) {
            // The rows are full and of one type, yet the birds are expected to stay: entering the
            // board does not complete a bough. ASSERT is used because the next lines dereference
            // the bird.
            ASSERT_NE(BirdAt(row, perch), nullptr) << row << " " << perch;
            EXPECT_EQ(BirdAt(row, perch)->GetBirdType(), row % 12);
            // Seated birds of the left column are flipped.
            EXPECT_EQ(BirdAt(row, perch)->transform().localScale().x < 0, row % 2 == 0);
        }
    }
    EXPECT_EQ(level->numBough, n);
    EXPECT_EQ(view::IsInteractable(addBoughButton), n != 12);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardLayoutTest, ::testing::Values(1, 2, 3, 7, 11, 12));

class EntryFlightTest : public PlaySceneTest {};

TEST_F(EntryFlightTest, TheTopBirdOfALeftBoughComesFromTheLeftAndLandsAfterOnePointTwoSeconds) {
    Build(7, {{0, 0, 0, 0}, {1, 1}});
    BirdController* top = BirdAt(0, 3);
    const engine::Vector3 perch = Perch(0, 3)->position();
    // The fourth perch starts 2.0 to the side and the second, checked below, 1.0: both fit 0.5 per
    // perch counted from one, to the left for the left column and to the right for the right.
    EXPECT_NEAR(top->transform().position().x, perch.x - 2.0f, 1e-4f);
    EXPECT_NEAR(top->transform().position().y, perch.y + 1.5f, 1e-4f);
    EXPECT_EQ(top->SortingOrder(), BirdController::kCreatedOrder);
    BirdController* second = BirdAt(1, 1);
    EXPECT_NEAR(second->transform().position().x, Perch(1, 1)->position().x + 1.0f, 1e-4f);

    // 1.15 s and then 0.1 s more bracket the landing at 1.2 s: still above the seat at the first,
    // seated at the second.
    RunSeconds(1.15);
    EXPECT_GT(top->transform().position().y, perch.y - 0.35f + 1e-3f);
    RunSeconds(0.1);
    EXPECT_NEAR(top->transform().position().x, perch.x, 1e-4f);
    EXPECT_NEAR(top->transform().position().y, perch.y - 0.35f, 1e-4f);
    EXPECT_EQ(top->SortingOrder(), 5);
    EXPECT_EQ(BirdController::numBirdFlying, 0);  // entry flights are not counted
    EXPECT_EQ(view::CurrentState(Bough(0)->Visual()), "animation");
    EXPECT_EQ(view::CurrentState(&top->gameObject()), "landing");
}

// What a level must show at its start. The badge is child 0 of a button and the watch-ad marker
// child 1, except on the add button, whose marker is child 0. The hint marker is not part of the
// table.
struct StartCase {
    int level;
    bool undo, undoBadge, undoMarker;
    bool hint, hintBadge;
    bool add, addMarker;
};

class StartBoosterTest : public PlaySceneTest, public ::testing::WithParamInterface<StartCase> {};

// Saved counts of 0 show the watch-ad markers of undo and hint at the start.
TEST_P(StartBoosterTest, ButtonsAtSceneStartFollowTheStartingLevel) {
    const StartCase& c = GetParam();
    Build(c.level, Boughs(3));
    EXPECT_EQ(undoButton->activeSelf(), c.undo);
    EXPECT_EQ(boosters.undo.badge->activeSelf(), c.undoBadge);
    EXPECT_EQ(boosters.undo.adMarker->activeSelf(), c.undoMarker);
    EXPECT_EQ(hintButton->activeSelf(), c.hint);
    EXPECT_EQ(boosters.hint.badge->activeSelf(), c.hintBadge);
    EXPECT_EQ(addBoughButton->activeSelf(), c.add);
    EXPECT_EQ(boosters.addBough.adMarker->activeSelf(), c.addMarker);
    EXPECT_TRUE(reloadButton->activeSelf());
}

// Among these cases undo is first shown at level 3, add at 4 and hint at 5, and in that first case
// the button's child 0 is off. From the next level on child 0 is on, so a change to one unlocking
// level affects two rows.
INSTANTIATE_TEST_SUITE_P(
    Levels, StartBoosterTest,
    ::testing::Values(StartCase{1, false, true, true, false, true, false, true},
                      StartCase{3, true, false, true, false, true, false, true},
                      StartCase{4, true, true, true, false, true, true, false},
                      StartCase{5, true, true, true, true, false, true, true},
                      StartCase{6, true, true, true, true, true, true, true}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(PlaySceneTest, SavedCountsAreWrittenIntoTheBadges) {
    state::Write(prefs, state::Keys::undo, 3);
    state::Write(prefs, state::Keys::hint, 12);
    Build(8, Boughs(3));
    EXPECT_EQ(view::GetText(boosters.undo.countText), "3");
    EXPECT_EQ(view::GetText(boosters.hint.countText), "12");
}

TEST_F(PlaySceneTest, TheAdFreeBuildShowsNoBadgeAndNoWatchAdMarker) {
    BuildOnly(5, {{5, Boughs(3)}});
    ads->adFree = true;
    RunFrames(1);
    // Saved counters of 0 would ask for a video; without adverts none is shown.
    for (const BoosterParts& booster : {boosters.undo, boosters.hint}) {
        EXPECT_FALSE(booster.badge->activeSelf()) << booster.button->name();
        EXPECT_FALSE(booster.adMarker->activeSelf()) << booster.button->name();
    }
    EXPECT_FALSE(boosters.addBough.adMarker->activeSelf());
}

class SkinTest : public PlaySceneTest {
protected:
    std::vector<engine::GameObject*> Visuals() const {
        std::vector<engine::GameObject*> visuals;
        // Slots without a bough in the level are included, as the skin is applied to them too.
        for (int id = 0; id < 2 * kSlots; ++id) visuals.push_back(Bough(id)->Visual());
        return visuals;
    }
};

TEST_F(SkinTest, TheSavedSkinIsAppliedToAllTwelveSlotsAtStartUnlessItIsTheAuthoredOne) {
    state::Write(prefs, state::Keys::currentBoughType, 2);
    Build(7, Boughs(3));
    for (engine::GameObject* visual : Visuals()) {
        EXPECT_EQ(visual->GetComponent<RigRenderer>()->dataset, "bough/blossom");
        const auto* highlight = visual->GetComponent<MaterialOverride>();
        ASSERT_EQ(highlight->substitutions.size(), 1u);
        EXPECT_EQ(highlight->substitutions[0].originalMaterial, "bough/blossom");
        EXPECT_EQ(view::CurrentState(visual), "idle");
    }
    // Picking skin 0 in the shop applies it everywhere.
    state::Write(prefs, state::Keys::currentBoughType, 0);
    // Unlike the start of a scene, this call with false applies skin 0 as well.
    level->InitBoughType(false);
    for (engine::GameObject* visual : Visuals()) {
        EXPECT_EQ(visual->GetComponent<RigRenderer>()->dataset, "bough/natural");
    }
}

TEST_F(SkinTest, SkinZeroAtStartLeavesTheAuthoredSkin) {
    Build(7, Boughs(3));
    for (engine::GameObject* visual : Visuals()) {
        EXPECT_TRUE(visual->GetComponent<MaterialOverride>()->substitutions.empty());
    }
}

TEST_F(SkinTest, TheHighlightRecoloursTheSkinsPartsAndGivesBackTheirOwnTint) {
    Build(7, Boughs(3));
    engine::GameObject* visual = Bough(0)->Visual();
    engine::GameObject* branch = world.CreateObject("branch", &visual->transform());
    auto* sprite = branch->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "bough/birch";
    sprite->color = {0.4f, 0.5f, 0.6f, 1.0f};
    state::Write(prefs, state::Keys::currentBoughType, 1);
    level->InitBoughType(false);
    auto* highlight = visual->GetComponent<MaterialOverride>();
    highlight->SetEnabled(true);
    EXPECT_EQ(sprite->color, level->boughContent[1].overrideMaterial.replacementTint);
    engine::GameObject* halo = highlight->highlightParts.at(0).Get();
    EXPECT_TRUE(halo->activeSelf());
    highlight->SetEnabled(false);
    EXPECT_EQ(sprite->color, engine::Color(0.4f, 0.5f, 0.6f, 1.0f));
    EXPECT_EQ(sprite->sprite, "bough/birch");
    EXPECT_FALSE(halo->activeSelf());
}

class ResolutionTest : public PlaySceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(ResolutionTest, TallerScreensLowerTheBoughVisualsOnly) {
    world.SetScreenSize({1080, GetParam()});
    Build(7, Boughs(3));
    const float ratio = static_cast<float>(GetParam()) / 1080.0f;
    // 1.7777778 is 16:9. A height of 2400 gives (2.2222 - 1.7778) * 0.17, about 0.076 down; 1920
    // gives 0, and 1620 gives about -0.047, so the visuals move up.
    const float shift = (ratio - 1.7777778f) * 0.17f;
    for (int id = 0; id < 2 * kSlots; ++id) {
        const float rootY = SlotRoot(id)->transform().position().y;
        EXPECT_NEAR(Bough(id)->Visual()->transform().position().y, rootY - shift, 1e-4f);
        // The bough itself stays level with its slot root, so only the picture moves.
        EXPECT_NEAR(Bough(id)->transform().position().y, rootY, 1e-6f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ResolutionTest, ::testing::Values(1920, 2400, 1620));

}  // namespace
}  // namespace play::testing
