// Which control a tap reaches: the topmost interactable button under the pointer,
// nothing beside it, nothing through a popup, a switched-off input receiver, a
// hidden or non-interactable button.

#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// Sends pointer presses and releases through the world's input, then checks which button names
// were added to the click list and whether the press was marked as consumed. The fixture sets up
// two overlapping buttons, and most tests tap their overlap at (600, 960) after changing one
// thing: activity, sorting order, a receiver or a group. The click list grows throughout a test,
// so later expectations include the earlier clicks. After adding elements, the tests run a frame
// before tapping them.
constexpr Vector2 kCentre{0.5f, 0.5f};

class HitTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        hud = MakeCanvas("hud", 0);
        // Two overlapping buttons at the screen centre; "front" is drawn later.
        back = MakeButton("back", hud->gameObject(), kCentre, {0, 0}, {400, 200});
        // The 100 px offset leaves three zones on the centre line: x 340..440 is only "back",
        // 440..740 is both, and 740..840 is only "front". Taps at 380, 600 and 800 rely on this.
        front = MakeButton("front", hud->gameObject(), kCentre, {100, 0}, {400, 200});
        RunFrames(1);
    }

    Canvas* hud = nullptr;
    Button* back = nullptr;
    Button* front = nullptr;
};

// Screen centre is (540, 960); "back" spans x 340..740, "front" 440..840.
TEST_F(HitTest, TapGoesToTheTopmostButtonOnly) {
    TapAt({600, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"front"}));
    EXPECT_TRUE(world.input().pointerDownConsumed());
    TapAt({380, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"front", "back"}));
}

TEST_F(HitTest, TapBesideEveryButtonReachesNothingAndIsLeftToTheBoard) {
    TapAt({900, 960});   // right of "front"
    TapAt({600, 1100});  // below both
    // The left edge is at 540 - 200 = 340, so this misses by 5 px and would catch a hit area that
    // is slightly too wide.
    TapAt({335, 960});   // just left of "back"
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(world.input().pointerDownConsumed());
    EXPECT_FALSE(EventSystem::Find(world)->ConsumedThisFrame());
}

TEST_F(HitTest, TapOnABadgeChildClicksItsButton) {
    GameObject* badge = MakeElement("badge", front->gameObject(), {1, 1}, {0, 0}, {60, 60});
    badge->AddComponent<Image>()->sprite = "badge";
    RunFrames(1);
    // The badge's centre sits on the button's top-right corner (840, 860).
    TapAt({850, 850});
    // The badge spans x 810..870 and y 830..890, so the tapped point is outside the button's own
    // rect. Only the badge can be hit there, and the click has to pass from it to its parent
    // button.
    EXPECT_EQ(clicks, (std::vector<std::string>{"front"}));
}

TEST_F(HitTest, ANonInteractableButtonGetsNothingButStillCoversWhatIsBelow) {
    front->interactable = false;
    TapAt({600, 960});
    EXPECT_TRUE(clicks.empty());
    // The press is consumed although nobody is clicked: the button still takes the hit, so neither
    // "back" nor the board gets it.
    EXPECT_TRUE(world.input().pointerDownConsumed());
    front->interactable = true;
    TapAt({600, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"front"}));
}

TEST_F(HitTest, AHiddenButtonGetsNothingAndLetsTheOneBelowHaveTheTap) {
    front->gameObject().SetActive(false);
    TapAt({600, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"back"}));
    TapAt({800, 960});  // where only the hidden one was
    EXPECT_EQ(clicks.size(), 1u);
    // The flag describes the latest press. "back" ends at x 740, so nothing is left at 800 to
    // consume this one.
    EXPECT_FALSE(world.input().pointerDownConsumed());
}

TEST_F(HitTest, HigherSortingOrderWinsWhateverTheDrawOrder) {
    Canvas* low = MakeCanvas("low", -5);  // made last, so drawn last among equals
    MakeButton("lowButton", low->gameObject(), kCentre, {100, 0}, {400, 200});
    RunFrames(1);
    TapAt({600, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"front"}));
    // Order 5 now beats the hud's 0. The button has the same rect as "front", so only the sorting
    // order can change who gets the tap.
    low->sortingOrder = 5;
    TapAt({600, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"front", "lowButton"}));
}

TEST_F(HitTest, APopupBlocksEveryButtonBelowIt) {
    Canvas* popup = MakeCanvas("popup", 10);
    GameObject* shade = world.CreateObject("shade", &popup->transform());
    shade->AddComponent<UIRect>()->Stretch();
    shade->AddComponent<Image>()->color = Color::Clear();  // invisible, still blocking
    Button* close = MakeButton("close", *shade, {1, 1}, {-100, -100}, {120, 120});
    RunFrames(1);

    TapAt({600, 960});
    TapAt({380, 960});
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(world.input().pointerDownConsumed());
    // Anchored to the top-right corner, the button is centred at (980, 100), away from both hud
    // buttons. It is a child of the shade, so the shade blocks what is below it but not its own
    // children.
    TapAt(close->gameObject().GetComponent<UIRect>()->ScreenRect().center());
    EXPECT_EQ(clicks, (std::vector<std::string>{"close"}));

    popup->gameObject().SetActive(false);
    TapAt({600, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"close", "front"}));
}

TEST_F(HitTest, ACanvasWithItsInputReceiverOffPassesTheTapOn) {
    Canvas* options = MakeCanvas("options", 10);
    MakeButton("option", options->gameObject(), kCentre, {100, 0}, {400, 200});
    RunFrames(1);
    TapAt({600, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"option"}));

    // Only the receiver goes off while the canvas stays active, so being drawn on top is not
    // enough to take a tap.
    options->gameObject().GetComponent<GraphicRaycaster>()->SetEnabled(false);
    TapAt({600, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"option", "front"}));
    // With both receivers off nothing can take the press, so the count stays at 2 and the press is
    // left unconsumed.
    hud->gameObject().GetComponent<GraphicRaycaster>()->SetEnabled(false);
    TapAt({600, 960});
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_FALSE(world.input().pointerDownConsumed());
}

TEST_F(HitTest, ARaisedNestedButtonIsTappedAboveAPanelAndFollowsItsParentsReceiver) {
    Canvas* victory = MakeCanvas("victory", 10);
    GameObject* panel = world.CreateObject("panel", &victory->transform());
    panel->AddComponent<UIRect>()->Stretch();
    panel->AddComponent<Image>();
    Canvas* raised = front->gameObject().AddComponent<Canvas>();
    // 5 is above the hud's 0 but below the victory canvas's 10, so the panel still covers the
    // button. The 14 set later puts it on top.
    raised->sortingOrder = 5;
    RunFrames(1);
    TapAt({600, 960});
    EXPECT_TRUE(clicks.empty());  // under the panel
    raised->sortingOrder = 14;
    TapAt({600, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"front"}));
    // The nested canvas has no receiver yet, so switching off the one on its parent canvas
    // silences it too, whatever its own sorting order.
    hud->gameObject().GetComponent<GraphicRaycaster>()->SetEnabled(false);
    TapAt({600, 960});
    EXPECT_EQ(clicks.size(), 1u);
    // A receiver of its own decides for it.
    front->gameObject().AddComponent<GraphicRaycaster>();
    TapAt({600, 960});
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(HitTest, CanvasGroupsSwitchOffButtonsAndHitTestingBelowThem) {
    CanvasGroup* group = front->gameObject().AddComponent<CanvasGroup>();
    // This only stops the click. The button still covers "back", which therefore gets nothing
    // either.
    group->interactable = false;
    TapAt({600, 960});
    EXPECT_TRUE(clicks.empty());
    group->interactable = true;
    // Now the button is no longer hit at all, so the tap falls through to "back". This is the
    // difference between the two flags.
    group->blocksRaycasts = false;
    TapAt({600, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"back"}));
}

TEST_F(HitTest, ClickComesOnReleaseOverTheSameButtonInALaterFrame) {
    world.input().PushPointerDown({600, 960});
    RunFrames(1);
    EXPECT_TRUE(front->isPressed());
    EXPECT_TRUE(clicks.empty());
    // Pressed, it draws smaller about its centre.
    const PixelRect pressed = front->gameObject().GetComponent<UIRect>()->ScreenRect();
    EXPECT_NEAR(pressed.width, 400 * front->pressedScale, 1e-3);
    EXPECT_NEAR(pressed.center().x, 640, 1e-3);
    RunFrames(2);
    // The release is 10 px off in both directions but still inside "front". What counts is the
    // button under the pointer, not an unmoved pointer.
    world.input().PushPointerUp({610, 970});
    RunFrames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"front"}));
    EXPECT_FALSE(front->isPressed());
}

TEST_F(HitTest, ReleasingAwayFromTheButtonCancelsTheClick) {
    world.input().PushPointerDown({600, 960});
    RunFrames(1);
    // The move and the release arrive in the same frame, at a point outside both buttons. The
    // press must still end without a click.
    world.input().PushPointerMove({1000, 300});
    world.input().PushPointerUp({1000, 300});
    RunFrames(1);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(front->isPressed());
}

TEST_F(HitTest, ButtonMadeNonInteractableWhileHeldDoesNotClick) {
    world.input().PushPointerDown({600, 960});
    RunFrames(1);
    // The flag changes after the press was accepted, so it has to be checked again on release.
    front->interactable = false;
    world.input().PushPointerUp({600, 960});
    RunFrames(1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(HitTest, AListenerMayRemoveAllListenersWhileClicked) {
    // Inserted at the front, this listener runs before the one that records the name. Clearing the
    // list during the click must neither break the loop over it nor let the later listener run, so
    // even the first tap records nothing.
    front->onClick.insert(front->onClick.begin(), [this] { front->RemoveAllListeners(); });
    TapAt({600, 960});
    EXPECT_TRUE(clicks.empty());
    TapAt({600, 960});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(HitTest, ATextOverAButtonDoesNotStealItsTap) {
    // The label has the same size and centre as the button, so every point of the button lies
    // under text.
    GameObject* label = MakeElement("label", front->gameObject(), kCentre, {0, 0}, {400, 200});
    label->AddComponent<Text>()->text = "PLAY";
    RunFrames(1);
    TapAt({600, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"front"}));
}

}  // namespace
}  // namespace engine::testing
