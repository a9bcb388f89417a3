// The orthographic camera's mapping between screen pixels and world units.

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "world_fixture.h"

namespace engine::testing {
namespace {

// Checks the camera's conversion between pixels and world units on several screen shapes. Each
// ScreenCase pairs a screen with the half width expected for it, and CameraMapping runs its tests
// once per case, with a new world and camera each time. The camera's default view reaches 5 units
// above and below its centre, so only the visible width depends on the screen. A last test covers
// how the world picks its main camera.
struct ScreenCase {
    const char* name;
    ScreenSize screen;
    float halfWidth;  // world units visible each side of the centre
};

class CameraMapping : public WorldTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override { camera = world.CreateObject("Main Camera")->AddComponent<Camera>(); }
    Camera* camera = nullptr;
};

TEST_P(CameraMapping, EdgesCentreAndRoundTrip) {
    const ScreenCase& c = GetParam();
    const float w = static_cast<float>(c.screen.width);
    const float h = static_cast<float>(c.screen.height);
    // Half width is 5 times width over height: 1080 by 1920 gives 5 * 0.5625 = 2.8125.
    EXPECT_NEAR(camera->HalfWidth(c.screen), c.halfWidth, 1e-4f);

    const Vector3 centre = camera->ScreenToWorld({w / 2, h / 2}, c.screen);
    EXPECT_NEAR(centre.x, 0.0f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-5f);
    // Pixel (0, 0) is the top left corner, so x is at its lowest and y at its highest there.
    const Vector3 topLeft = camera->ScreenToWorld({0, 0}, c.screen);
    EXPECT_NEAR(topLeft.x, -c.halfWidth, 1e-4f);
    EXPECT_NEAR(topLeft.y, 5.0f, 1e-4f);
    const Vector3 bottomRight = camera->ScreenToWorld({w, h}, c.screen);
    EXPECT_NEAR(bottomRight.x, c.halfWidth, 1e-4f);
    EXPECT_NEAR(bottomRight.y, -5.0f, 1e-4f);

    // The points at x = -4 and 4 lie outside the view on all four screens, so the round trip also
    // shows that the mapping does not clamp to the edges.
    for (Vector3 p : {Vector3(-4, 0, 0), Vector3(4, 4.5f, 0), Vector3(0.75f, -0.17f, 0),
                      Vector3(1.3f, -4.9f, 0)}) {
        const Vector2 px = camera->WorldToScreen(p, c.screen);
        const Vector3 back = camera->ScreenToWorld(px, c.screen);
        EXPECT_NEAR(back.x, p.x, 1e-4f);
        EXPECT_NEAR(back.y, p.y, 1e-4f);
    }
    // Upward in the world is upward on screen, i.e. fewer pixels.
    EXPECT_LT(camera->WorldToScreen({0, 1, 0}, c.screen).y,
              camera->WorldToScreen({0, 0, 0}, c.screen).y);
}

TEST_P(CameraMapping, OffsetShiftsTheView) {
    const ScreenCase& c = GetParam();
    // Offset and position add up: x = 1 + 0.25 = 1.25 and y = 0 - 0.5 = -0.5. The camera's z does
    // not enter into the result.
    camera->offset = {0.25f, -0.5f};
    camera->transform().SetPosition({1.0f, 0.0f, -10.0f});
    const Vector3 centre = camera->ScreenToWorld(
        {static_cast<float>(c.screen.width) / 2, static_cast<float>(c.screen.height) / 2},
        c.screen);
    EXPECT_NEAR(centre.x, 1.25f, 1e-5f);
    EXPECT_NEAR(centre.y, -0.5f, 1e-5f);
    const Vector2 px = camera->WorldToScreen({1.25f, -0.5f, 0}, c.screen);
    EXPECT_NEAR(px.x, c.screen.width / 2.0f, 1e-3f);
    EXPECT_NEAR(px.y, c.screen.height / 2.0f, 1e-3f);
}

// The names become part of the test names, where googletest accepts only letters, digits and
// underscores, hence 19_5x9. The odd sized window puts the centre between two pixels.
INSTANTIATE_TEST_SUITE_P(
    Screens, CameraMapping,
    ::testing::Values(ScreenCase{"Portrait16x9", {1080, 1920}, 5.0f * 9.0f / 16.0f},
                      ScreenCase{"Portrait19_5x9", {1080, 2340}, 5.0f * 9.0f / 19.5f},
                      ScreenCase{"Portrait21x9", {1080, 2520}, 5.0f * 9.0f / 21.0f},
                      ScreenCase{"SmallOddWindow", {541, 1079}, 5.0f * 541.0f / 1079.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTest, MainCameraIsTheFirstEnabledOneAndUsesTheWorldScreen) {
    // The plain WorldTest fixture adds no camera, so there is none to find yet.
    EXPECT_EQ(world.mainCamera(), nullptr);
    auto* first = world.CreateObject("a")->AddComponent<Camera>();
    auto* second = world.CreateObject("b")->AddComponent<Camera>();
    EXPECT_EQ(world.mainCamera(), first);
    first->SetEnabled(false);
    // The next enabled camera takes over at once, without a frame being run.
    EXPECT_EQ(world.mainCamera(), second);
    world.SetScreenSize({1080, 1920});
    // Without a screen argument the world's size is used: 5 units up is the top edge, pixel y = 0,
    // in the middle of 1080.
    const Vector2 px = second->WorldToScreen({0, 5, 0});
    EXPECT_NEAR(px.x, 540.0f, 1e-3f);
    EXPECT_NEAR(px.y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
