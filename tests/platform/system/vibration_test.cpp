/*
 * Checks the camera shake and the vibrator that falls back on it. Start sets a duration in
 * milliseconds, and Apply, called once a frame with microseconds, displaces the camera's offset
 * until the time has run out. DesktopVibrator tries the device callback first and starts the shake
 * if the callback is null or returns false.
 */
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "platform/system/camera_shake.h"
#include "platform/system/desktop_vibrator.h"

namespace {

using engine::Vector2;

class ShakeTest : public testing::Test {
protected:
    ShakeTest() { camera = world.CreateObject("camera")->AddComponent<engine::Camera>(); }
    engine::World world;
    engine::Camera* camera = nullptr;
    platform::CameraShake shake;
};

TEST_F(ShakeTest, TheCameraMovesWhileShakingAndReturnsWhereItWas) {
    camera->offset = {0.25f, -0.5f};  // the game's own offset stays
    shake.Start(75);
    float furthest = 0.0f;
    // 30 frames of 16,667 us make about 500 ms, well beyond the 75 ms shake, so the offset must be
    // restored by the end of the loop.
    for (int frame = 0; frame < 30; ++frame) {
        shake.Apply(camera, 16'667);
        furthest = std::max(furthest, (camera->offset - Vector2{0.25f, -0.5f}).Length());
        EXPECT_LE((camera->offset - Vector2{0.25f, -0.5f}).Length(),
                  platform::CameraShake::kAmplitude * 1.2f);
    }
    EXPECT_GT(furthest, platform::CameraShake::kAmplitude * 0.2f);
    EXPECT_FALSE(shake.active());
    EXPECT_NEAR(camera->offset.x, 0.25f, 1e-5f);
    EXPECT_NEAR(camera->offset.y, -0.5f, 1e-5f);
}

TEST_F(ShakeTest, WithoutACameraTimeStillPasses) {
    shake.Start(100);
    for (int frame = 0; frame < 20; ++frame) shake.Apply(nullptr, 16'667);
    EXPECT_FALSE(shake.active());
}

TEST_F(ShakeTest, VibrationRumblesWhereADeviceTakesItElseShakes) {
    int rumbles = 0;
    platform::DesktopVibrator withDevice(
        [&](int ms) {
            rumbles += ms;
            return true;
        },
        shake);
    withDevice.Vibrate(75);
    EXPECT_EQ(rumbles, 75);
    EXPECT_FALSE(shake.active());

    platform::DesktopVibrator refused([](int) { return false; }, shake);
    refused.Vibrate(100);
    EXPECT_TRUE(shake.active());

    // A separate shake is needed because the refused call has left the first one active.
    platform::CameraShake other;
    platform::DesktopVibrator none(nullptr, other);
    none.Vibrate(0);
    EXPECT_FALSE(other.active());
    none.Vibrate(100);
    EXPECT_TRUE(other.active());
}

}  // namespace
