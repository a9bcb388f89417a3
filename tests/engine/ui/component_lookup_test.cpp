// GetComponent on the kinds found by a mask (canvas, rect, button, group,
// graphic, sprite, animator) must answer exactly as dynamic_cast would: a
// subclass counts as its base, a sibling class does not, and a destroyed
// component is gone from the mask once it is removed.

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class WideButton : public Button {};  // inherits Button's bit, has none of its own

template <class T>
T* BySearch(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
void ExpectOneSameAsSearch(const GameObject& o) {
    EXPECT_EQ(o.GetComponent<T>(), BySearch<T>(o)) << typeid(T).name();
}

template <class... T>
void ExpectSameAsSearch(const GameObject& o) {
    (ExpectOneSameAsSearch<T>(o), ...);
}

void ExpectAllKinds(const GameObject& o) {
    ExpectSameAsSearch<Canvas, UIRect, Button, WideButton, CanvasGroup, Graphic, Image, Text,
                       SpriteRenderer, Animator, Renderer, ColorTarget>(o);
}

TEST_F(UITest, MaskedLookupsAgreeWithDynamicCastAsComponentsComeAndGo) {
    Canvas* canvas = MakeCanvas("canvas", 0);
    GameObject* o = MakeElement("element", canvas->gameObject(), {0.5f, 0.5f}, {}, {10, 10});
    ExpectAllKinds(*o);  // a rect only

    Text* text = o->AddComponent<Text>();
    Image* image = o->AddComponent<Image>();
    WideButton* button = o->AddComponent<WideButton>();
    o->AddComponent<CanvasGroup>();
    o->AddComponent<Animator>();
    ExpectAllKinds(*o);
    EXPECT_EQ(o->GetComponent<Graphic>(), text);  // the first graphic, as before
    EXPECT_EQ(o->GetComponent<Image>(), image);   // not the text
    EXPECT_EQ(o->GetComponent<Button>(), button);
    std::vector<Graphic*> graphics;
    o->GetComponents(graphics);
    EXPECT_EQ(graphics, (std::vector<Graphic*>{text, image}));

    world.Destroy(text);
    world.Destroy(button);
    RunFrames(1);
    ExpectAllKinds(*o);
    EXPECT_EQ(o->GetComponent<Graphic>(), image);
    EXPECT_EQ(o->GetComponent<Button>(), nullptr);

    GameObject* sprite = world.CreateObject("sprite");
    ExpectAllKinds(*sprite);
    sprite->AddComponent<SpriteRenderer>();
    ExpectAllKinds(*sprite);
    world.Destroy(sprite->GetComponent<SpriteRenderer>());
    RunFrames(1);
    EXPECT_EQ(sprite->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_EQ(sprite->kindBits(), 0u);
}

}  // namespace
}  // namespace engine::testing
