// The scaler and anchored layout on portrait screens from 16:9 to 21:9: what is
// anchored to an edge stays at that edge, inside the screen, at the same size.

#include "ui_fixture.h"

namespace engine::testing {
namespace {

struct ScreenCase {
    const char* name;
    ScreenSize screen;
    float match;
    float expectedScale;
};

class ScalerTest : public UITest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScalerTest, AnchoredElementsStayInsideTheScreenAtTheirEdges) {
    const ScreenCase& c = GetParam();
    world.SetScreenSize(c.screen);
    Canvas* canvas = MakeCanvas("hud", 0);
    canvas->scaler.matchWidthOrHeight = c.match;
    GameObject& root = canvas->gameObject();
    // The playing screen's kinds of placement: corner buttons, a bottom row, a top
    // bar stretched across, a centred panel.
    UIRect* topLeft =
        MakeElement("settings", root, {0, 1}, {90, -90}, {140, 140})->GetComponent<UIRect>();
    UIRect* topRight =
        MakeElement("shop", root, {1, 1}, {-90, -90}, {140, 140})->GetComponent<UIRect>();
    UIRect* bottom =
        MakeElement("hint", root, {0.5f, 0}, {0, 120}, {180, 180})->GetComponent<UIRect>();
    GameObject* barObject = world.CreateObject("bar", &root.transform());
    UIRect* bar = barObject->AddComponent<UIRect>();
    bar->anchorMin = {0, 1};
    bar->anchorMax = {1, 1};
    bar->pivot = {0.5f, 1};
    bar->sizeDelta = {-40, 160};
    UIRect* panel =
        MakeElement("panel", root, {0.5f, 0.5f}, {0, 0}, {900, 1200})->GetComponent<UIRect>();

    EXPECT_NEAR(canvas->scaleFactor(), c.expectedScale, 1e-4);
    const float w = static_cast<float>(c.screen.width);
    const float h = static_cast<float>(c.screen.height);
    const float s = c.expectedScale;
    for (UIRect* r : {topLeft, topRight, bottom, bar, panel}) {
        const PixelRect p = r->ScreenRect();
        SCOPED_TRACE(r->gameObject().name());
        EXPECT_GE(p.x, -1e-3f);
        EXPECT_GE(p.y, -1e-3f);
        EXPECT_LE(p.x + p.width, w + 1e-3f);
        EXPECT_LE(p.y + p.height, h + 1e-3f);
    }
    EXPECT_NEAR(topLeft->ScreenRect().center().x, 90 * s, 1e-2);
    EXPECT_NEAR(topLeft->ScreenRect().center().y, 90 * s, 1e-2);
    EXPECT_NEAR(topRight->ScreenRect().center().x, w - 90 * s, 1e-2);
    EXPECT_NEAR(topLeft->ScreenRect().width, 140 * s, 1e-2);
    EXPECT_NEAR(bottom->ScreenRect().center().y, h - 120 * s, 1e-2);
    EXPECT_NEAR(bottom->ScreenRect().center().x, w / 2, 1e-2);
    EXPECT_NEAR(bar->ScreenRect().y, 0, 1e-2);
    EXPECT_NEAR(bar->ScreenRect().width, w - 40 * s, 1e-2);
    EXPECT_NEAR(panel->ScreenRect().center().y, h / 2, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(
    PortraitScreens, ScalerTest,
    ::testing::Values(ScreenCase{"Ratio16x9", {1080, 1920}, 0.0f, 1.0f},
                      ScreenCase{"Ratio19_5x9", {1080, 2340}, 0.0f, 1.0f},
                      ScreenCase{"Ratio21x9", {1080, 2520}, 0.0f, 1.0f},
                      ScreenCase{"SmallPhone16x9", {720, 1280}, 0.0f, 2.0f / 3.0f},
                      ScreenCase{"Ratio21x9MatchHalf", {1440, 3360}, 0.5f, 1.5275252f},
                      ScreenCase{"SmallPhone21x9", {720, 1680}, 0.0f, 2.0f / 3.0f}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

TEST(CanvasScaler, BlendsWidthAndHeightOnALogScaleAndSurvivesEmptySizes) {
    CanvasScaler scaler;
    scaler.referenceResolution = {1000, 2000};
    scaler.matchWidthOrHeight = 0.5f;
    // 2x by width, 0.5x by height: the geometric middle is 1.
    EXPECT_NEAR(scaler.ScaleFactor({2000, 1000}), 1.0f, 1e-5);
    scaler.matchWidthOrHeight = 7.0f;  // read as 1
    EXPECT_NEAR(scaler.ScaleFactor({2000, 1000}), 0.5f, 1e-5);
    EXPECT_EQ(scaler.ScaleFactor({0, 0}), 1.0f);
    scaler.referenceResolution = {0, 0};
    EXPECT_EQ(scaler.ScaleFactor({1080, 1920}), 1.0f);
}

TEST_F(UITest, ChildrenFollowTheirParentsRectScaleAndOffset) {
    Canvas* canvas = MakeCanvas("hud", 0);
    GameObject* panel =
        MakeElement("panel", canvas->gameObject(), {0.5f, 0.5f}, {0, 0}, {800, 600});
    GameObject* corner = MakeElement("corner", *panel, {1, 0}, {0, 0}, {100, 100});
    // Panel spans x 140..940, screen y 660..1260; the corner is centred on its
    // bottom-right corner.
    EXPECT_EQ(corner->GetComponent<UIRect>()->ScreenRect(), (PixelRect{890, 1210, 100, 100}));
    // Half scale about the panel's centre, then 100 reference px up.
    panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    panel->transform().SetLocalPosition({0, 100, 0});
    EXPECT_EQ(panel->GetComponent<UIRect>()->ScreenRect(), (PixelRect{340, 710, 400, 300}));
    EXPECT_EQ(corner->GetComponent<UIRect>()->ScreenRect(), (PixelRect{715, 985, 50, 50}));
}

}  // namespace
}  // namespace engine::testing
