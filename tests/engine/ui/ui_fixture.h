#pragma once
// A world with a portrait screen, an event system, and helpers that build canvases
// and elements the way scene code does.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/world_fixture.h"

namespace engine::testing {

class UITest : public WorldTest {
protected:
    void SetUp() override {
        world.SetScreenSize({1080, 1920});
        EventSystem::Ensure(world);
    }

    Canvas* MakeCanvas(const std::string& name, int order, bool input = true) {
        GameObject* o = world.CreateObject(name);
        Canvas* c = o->AddComponent<Canvas>();
        c->sortingOrder = order;
        if (input) o->AddComponent<GraphicRaycaster>();
        return c;
    }

    // An element pinned at `anchor`, `position` from it, of `size` reference pixels.
    GameObject* MakeElement(const std::string& name, GameObject& parent, Vector2 anchor,
                            Vector2 position, Vector2 size) {
        GameObject* o = world.CreateObject(name, &parent.transform());
        o->AddComponent<UIRect>()->Pin(anchor, position, size);
        return o;
    }

    // A button with an image; its clicks are counted in `clicks[name]`.
    Button* MakeButton(const std::string& name, GameObject& parent, Vector2 anchor,
                       Vector2 position, Vector2 size) {
        GameObject* o = MakeElement(name, parent, anchor, position, size);
        o->AddComponent<Image>()->sprite = "button";
        Button* b = o->AddComponent<Button>();
        b->AddListener([this, name] { clicks.push_back(name); });
        return b;
    }

    // A full tap (down and up) at a screen point, played in one frame.
    void TapAt(Vector2 p) {
        world.input().PushPointerDown(p);
        world.input().PushPointerUp(p);
        RunFrames(1);
    }

    std::vector<std::string> clicks;
};

}  // namespace engine::testing
