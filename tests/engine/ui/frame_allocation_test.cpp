// A screen of widgets costs no heap allocation per frame, nor does a tap that
// misses every button, once the first frames have sized the lists. (A click may
// allocate: its listeners are copied so that one may clear the list.)

#include "engine/anim/allocation_counter.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_controls.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

TEST_F(UITest, IdleFramesAndMissedTapsAllocateNothing) {
    Canvas* hud = MakeCanvas("hud", 1);
    for (int i = 0; i < 8; ++i) {
        Button* b = MakeButton("button" + std::to_string(i), hud->gameObject(), {0.5f, 0.0f},
                               {-420.0f + 120.0f * static_cast<float>(i), 150.0f}, {100, 100});
        GameObject* badge = MakeElement("badge", b->gameObject(), {1, 1}, {0, 0}, {40, 40});
        badge->AddComponent<Image>()->sprite = "badge";
        GameObject* count = MakeElement("count", *badge, {0.5f, 0.5f}, {0, 0}, {40, 40});
        count->AddComponent<Text>()->text = "12";
    }
    Canvas* popup = MakeCanvas("popup", 10);
    popup->gameObject().AddComponent<CanvasGroup>()->alpha = 0.9f;
    GameObject* shade = world.CreateObject("shade", &popup->transform());
    shade->AddComponent<UIRect>()->Stretch();
    shade->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
    GameObject* bar = MakeElement("bar", *shade, {0.5f, 0.5f}, {0, 0}, {600, 40});
    Image* fill = bar->AddComponent<Image>();
    Slider* slider = bar->AddComponent<Slider>();
    slider->fillImage = fill;
    popup->gameObject().SetActive(false);
    const Vector2 firstButton = FindControl(world, "button0").center;
    RunFrames(5);
    TapAt(firstButton);  // the first tap sizes the raycast list
    TapAt({540, 100});   // and a miss

    const long before = AllocationCount();
    RunFrames(30);
    world.input().PushPointerDown({540, 100});
    RunFrames(1);
    world.input().PushPointerUp({540, 100});
    RunFrames(1);
    slider->SetValue(0.5f);
    RunFrames(10);
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
}  // namespace engine::testing
