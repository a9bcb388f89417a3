// Controls by name for the scripted runner: found shown or hidden, tapped at their
// centre through the same hit testing a player's tap goes through.

#include "engine/ui/ui_controls.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// Builds a small screen with one shown button and one under a switched-off panel, then looks
// controls up by name and taps them. The tests compare the reported object, centre and flags with
// the fixture's own pointers. Where a tap is made, a frame is run before the click list is read,
// because the outcome shows there and not in TapControl's return value.
class ControlsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        hud = MakeCanvas("hud", 0);
        hint = MakeButton("btnHint", hud->gameObject(), {0.5f, 0}, {0, 150}, {180, 180});
        GameObject* panel = world.CreateObject("victory", &hud->transform());
        panel->AddComponent<UIRect>()->Stretch();
        next = MakeButton("next", *panel, {0.5f, 0.5f}, {0, -300}, {300, 120});
        // Only the panel is switched off. The button below it stays active itself, so it counts as
        // hidden through its parent alone.
        panel->SetActive(false);
        RunFrames(1);
    }

    Canvas* hud = nullptr;
    Button* hint = nullptr;
    Button* next = nullptr;
};

TEST_F(ControlsTest, ReportsCentreShownAndInteractable) {
    const ControlInfo info = FindControl(world, "btnHint");
    ASSERT_EQ(info.object, &hint->gameObject());
    EXPECT_EQ(info.button, hint);
    EXPECT_EQ(info.center, Vector2(540, 1920 - 150));
    EXPECT_TRUE(info.shown);
    EXPECT_TRUE(info.interactable);
    hint->interactable = false;
    EXPECT_FALSE(FindControl(world, "btnHint").interactable);
}

TEST_F(ControlsTest, TellsHiddenFromMissingAndMatchesPaths) {
    const ControlInfo hidden = FindControl(world, "victory/next");
    EXPECT_EQ(hidden.object, &next->gameObject());
    EXPECT_FALSE(hidden.shown);
    EXPECT_FALSE(hidden.interactable);
    EXPECT_EQ(FindControl(world, "nothing").object, nullptr);
    // The last name exists but its parent does not match, so a path must match as a whole.
    EXPECT_EQ(FindControl(world, "other/next").object, nullptr);
    EXPECT_FALSE(TapControl(world, "next"));  // hidden: no tap is made
    EXPECT_FALSE(TapControl(world, "nothing"));
}

// The hidden "next" sits under the panel made first, so a search that stopped at the first match
// would return the wrong button.
TEST_F(ControlsTest, AShownElementWinsOverAHiddenOneOfTheSameName) {
    GameObject* panel = world.CreateObject("shop", &hud->transform());
    panel->AddComponent<UIRect>()->Stretch();
    Button* shopNext = MakeButton("next", *panel, {0.5f, 0.5f}, {0, 300}, {300, 120});
    EXPECT_EQ(FindControl(world, "next").button, shopNext);
}

TEST_F(ControlsTest, TappingByNameGoesThroughPopupsLikeAPlayer) {
    ASSERT_TRUE(TapControl(world, "btnHint"));
    RunFrames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"btnHint"}));

    Canvas* popup = MakeCanvas("popup", 10);
    GameObject* shade = world.CreateObject("shade", &popup->transform());
    // Stretched over the whole canvas, the shade also covers the hint button at (540, 1770).
    shade->AddComponent<UIRect>()->Stretch();
    shade->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
    RunFrames(1);
    ASSERT_TRUE(TapControl(world, "btnHint"));  // shown, so the tap is made...
    RunFrames(1);
    EXPECT_EQ(clicks.size(), 1u);  // ...and the popup takes it
}

}  // namespace
}  // namespace engine::testing
