// Animated UI: a panel popping open by scale and fading through its canvas group,
// a bar sliding in, a slider's fill; the layout, the draw and the hit area follow.

#include "engine/anim/animator.h"
#include "engine/anim/controller_library.h"
#include "engine/anim/track_builders.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// Drives a panel, a bar and a slider by animation or value and checks that the drawn size, the
// alpha and the tappable area follow. This controller's "open" state scales the panel from 0 to 1
// in 0.3 s while its alpha is full after 0.2 s; the closing state scales it back to 0 in 0.2 s.
// The fixture only puts the controller in the library, so each panel test must set it on the
// animator, which starts "open" without a Play call. Frames last 1/60 s, and the frame counts are
// chosen against the clip lengths.
ControllerPtr PanelController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "panel";
    AnimatorState open;
    open.name = "open";
    open.loop = false;
    open.clip.length = 0.3f;
    open.clip.Add(tracks::Pop("", 0.0f, 1.0f, 0.3f));
    open.clip.Add(tracks::Ease("", TrackProperty::Alpha, 0.0f, 1.0f, 0.2f));
    AnimatorState close;
    close.name = "setting_pop_close";
    close.loop = false;
    close.clip.length = 0.2f;
    close.clip.Add(tracks::Pop("", 1.0f, 0.0f, 0.2f, 0.0f));
    c->AddState(std::move(open)).AddState(std::move(close));
    return c;
}

class UIAnimationTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas("popups", 10);
        panel = MakeElement("setting", canvas->gameObject(), {0.5f, 0.5f}, {0, 0}, {800, 1000});
        panel->AddComponent<Image>()->sprite = "panel";
        group = panel->AddComponent<CanvasGroup>();
        close = MakeButton("close", *panel, {1, 1}, {-60, -60}, {100, 100});
        animator = panel->AddComponent<Animator>();
        library.Add(PanelController());
    }

    // Returns a pointer into the draw list itself, or null if no item has that image. The tests
    // read it before running further frames.
    const DrawItem* Drawn(std::string_view image) {
        for (const DrawItem& item : world.drawList().items())
            if (item.image.image == image) return &item;
        return nullptr;
    }

    Canvas* canvas = nullptr;
    GameObject* panel = nullptr;
    CanvasGroup* group = nullptr;
    Button* close = nullptr;
    Animator* animator = nullptr;
    ControllerLibrary library;
};

TEST_F(UIAnimationTest, APanelPopsOpenFromItsCentreAndFadesIn) {
    animator->SetController(library.Find("panel"));
    EXPECT_EQ(panel->transform().localScale().x, 0.0f);  // the pose is set at once
    RunFrames(1);
    EXPECT_LT(Drawn("panel")->image.size.x, 800 * 0.3f);
    EXPECT_LT(group->alpha, 0.1f);
    RunFrames(9);  // 1/6 s: past the middle of the pop
    const DrawItem* mid = Drawn("panel");
    EXPECT_GT(mid->image.size.x, 400.0f);
    EXPECT_NEAR(mid->image.center.x, 540, 1e-3);
    EXPECT_NEAR(mid->image.center.y, 960, 1e-3);
    EXPECT_GT(mid->image.color.a, 0.5f);
    // This makes 30 frames, or 0.5 s, well past the 0.3 s clip. The state does not loop, so the
    // final pose must hold.
    RunFrames(20);
    EXPECT_NEAR(Drawn("panel")->image.size.x, 800.0f, 1e-3);
    EXPECT_NEAR(Drawn("panel")->image.color.a, 1.0f, 1e-5);
    // The close button has come to its authored place and takes taps there.
    TapAt({540 + 400 - 60, 960 - 500 + 60});
    EXPECT_EQ(clicks, (std::vector<std::string>{"close"}));
}

TEST_F(UIAnimationTest, WhileClosingTheHitAreaShrinksWithThePanel) {
    animator->SetController(library.Find("panel"));
    RunFrames(30);
    animator->Play("setting_pop_close");
    // 9 frames are 0.15 s of the 0.2 s clip. At half scale, for example, the button's centre would
    // have moved from (880, 520) to (710, 740) and its size shrunk to 50 px, so the old place is
    // already missed.
    RunFrames(9);                             // over half closed
    TapAt({540 + 400 - 60, 960 - 500 + 60});  // where the button was
    EXPECT_TRUE(clicks.empty());
    TapAt(close->gameObject().GetComponent<UIRect>()->ScreenRect().center());
    EXPECT_EQ(clicks, (std::vector<std::string>{"close"}));
}

TEST_F(UIAnimationTest, AGoldBarSlidesInByItsAnchoredOffset) {
    GameObject* bar = MakeElement("goldBar", canvas->gameObject(), {0.5f, 1}, {0, -80}, {400, 100});
    auto c = std::make_shared<AnimatorController>();
    AnimatorState show;
    show.name = "show_gold_bar";
    show.loop = false;
    show.clip.length = 0.25f;
    // The track is an offset on top of the anchored position, not a replacement for it. The bar
    // rests 80 px below the top edge, so an offset of 200 up starts it at y -120, above the
    // screen.
    show.clip.Add(tracks::Ease("", TrackProperty::PositionY, 200.0f, 0.0f, 0.25f));
    c->AddState(std::move(show));
    Animator* a = bar->AddComponent<Animator>();
    a->SetController(c);
    EXPECT_NEAR(bar->GetComponent<UIRect>()->ScreenRect().center().y, 80 - 200, 1e-3);
    RunFrames(20);
    EXPECT_NEAR(bar->GetComponent<UIRect>()->ScreenRect().center().y, 80, 1e-3);
    // The offset has run out at 0, while the resting place still comes from the rect's anchored
    // position.
    EXPECT_EQ(bar->transform().localPosition().y, 0.0f);
}

TEST_F(UIAnimationTest, ASliderClampsItsValueAndDrivesItsFill) {
    GameObject* track =
        MakeElement("loading", canvas->gameObject(), {0.5f, 0.5f}, {0, 0}, {600, 40});
    GameObject* fillObject = world.CreateObject("fill", &track->transform());
    fillObject->AddComponent<UIRect>()->Stretch();
    Image* fill = fillObject->AddComponent<Image>();
    fill->sprite = "bar_fill";
    Slider* slider = track->AddComponent<Slider>();
    slider->fillImage = fill;
    // Half of the 600 px track gives the 300 px fill expected below.
    slider->SetValue(0.5f);
    RunFrames(1);
    EXPECT_NEAR(Drawn("bar_fill")->image.size.x, 300.0f, 1e-3);
    // Out-of-range values are clamped to 0..1, and the fill image is updated within the call: the
    // checks below run no frame.
    slider->SetValue(3.0f);
    EXPECT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(fill->fillAmount, 1.0f);
    slider->SetValue(-1.0f);
    EXPECT_EQ(fill->fillAmount, 0.0f);
}

TEST(ControllerLibrary, FindsByNameAndReplacesASameNamedController) {
    ControllerLibrary library;
    library.Add(PanelController());
    // A copy keeps the name "panel" but is a different object, so comparing pointers shows which
    // of the two the library kept.
    auto other = std::make_shared<AnimatorController>(*PanelController());
    other->states.pop_back();
    library.Add(other);
    // A null controller is ignored, so the size stays 1.
    library.Add(nullptr);
    EXPECT_EQ(library.size(), 1u);
    EXPECT_EQ(library.Find("panel"), other);
    EXPECT_EQ(library.Find("bough"), nullptr);
}

}  // namespace
}  // namespace engine::testing
