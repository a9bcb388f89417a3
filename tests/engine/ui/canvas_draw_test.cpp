// What canvases put in the draw list, and in which order: by canvas sorting order
// after the world, camera canvases among the world's sprites, hierarchy order
// inside a canvas, nested canvases on their own order; and the looks that ride on
// the draw (group alpha, disabled tint, fill, text size).

#include <algorithm>

#include "engine/camera.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class CanvasDrawTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        camera = world.CreateObject("camera")->AddComponent<Camera>();
    }

    Image* MakeImage(GameObject& parent, const std::string& sprite) {
        GameObject* o = MakeElement(sprite, parent, {0.5f, 0.5f}, {0, 0}, {100, 100});
        Image* image = o->AddComponent<Image>();
        image->sprite = sprite;
        return image;
    }

    void MakeSprite(const std::string& name, int order) {
        auto* s = world.CreateObject(name)->AddComponent<SpriteRenderer>();
        s->sprite = name;
        s->sortingOrder = order;
    }

    // Image and text names in drawing order.
    std::vector<std::string> Drawn() {
        RunFrames(1);
        std::vector<std::string> names;
        for (const DrawItem& item : world.drawList().items()) {
            names.emplace_back(item.kind == DrawKind::Image ? item.image.image : item.text.text);
        }
        return names;
    }

    const DrawItem* Item(std::string_view name) {
        const auto& items = world.drawList().items();
        auto it = std::find_if(items.begin(), items.end(), [&](const DrawItem& i) {
            return (i.kind == DrawKind::Image ? i.image.image : i.text.text) == name;
        });
        return it == items.end() ? nullptr : &*it;
    }

    Camera* camera = nullptr;
};

TEST_F(CanvasDrawTest, CanvasesDrawAfterTheWorldBySortingOrder) {
    MakeImage(MakeCanvas("a", 5)->gameObject(), "five");
    MakeImage(MakeCanvas("b", -1)->gameObject(), "minusOne");
    MakeImage(MakeCanvas("c", 2)->gameObject(), "two");
    MakeSprite("board", 100);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"board", "minusOne", "two", "five"}));
}

TEST_F(CanvasDrawTest, ACameraCanvasSortsAmongTheWorldsSprites) {
    Canvas* message = MakeCanvas("message", 3, false);
    message->renderMode = RenderMode::ScreenSpaceCamera;
    message->worldCamera = camera;
    MakeImage(message->gameObject(), "floating");
    MakeImage(MakeCanvas("hud", -10)->gameObject(), "hud");
    MakeSprite("below", 2);
    MakeSprite("above", 4);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"below", "floating", "above", "hud"}));
    // Without a camera it is an overlay like any other.
    message->worldCamera = nullptr;
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"below", "above", "hud", "floating"}));
}

TEST_F(CanvasDrawTest, AWorldSpaceCanvasSitsAtItsObjectThroughTheCamera) {
    // 200 x 100 reference px of 0.01 units: a 2 x 1 unit sign at (1, 2); the camera
    // shows 10 units over 1920 px, so 192 px per unit.
    Canvas* sign = MakeCanvas("sign", 3);
    sign->renderMode = RenderMode::WorldSpace;
    sign->transform().SetPosition({1.0f, 2.0f, 0.0f});
    sign->gameObject().AddComponent<UIRect>()->sizeDelta = {200, 100};
    GameObject* board = world.CreateObject("board", &sign->transform());
    board->AddComponent<UIRect>()->Stretch();
    board->AddComponent<Image>()->sprite = "board";
    Button* go = MakeButton("go", *board, {1, 0.5f}, {-25, 0}, {50, 50});
    MakeSprite("below", 2);
    MakeSprite("above", 4);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"below", "board", "button", "above"}));
    const DrawItem* item = Item("board");
    EXPECT_NEAR(item->image.center.x, 540 + 192, 1e-3);
    EXPECT_NEAR(item->image.center.y, 960 - 2 * 192, 1e-3);
    EXPECT_NEAR(item->image.size.x, 384, 1e-3);
    EXPECT_NEAR(item->image.size.y, 192, 1e-3);
    // Taps find it where it is drawn: the button is at the sign's right end.
    TapAt({540 + 192 + 192 - 48, 960 - 384});
    EXPECT_EQ(clicks, (std::vector<std::string>{"go"}));
    sign->transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    RunFrames(1);
    EXPECT_NEAR(Item("board")->image.size.x, 192, 1e-3);
    EXPECT_NEAR(go->gameObject().GetComponent<UIRect>()->ScreenRect().width, 48, 1e-3);
}

TEST_F(CanvasDrawTest, InsideACanvasLaterInHierarchyDrawsOnTopAndHiddenDrawsNothing) {
    Canvas* canvas = MakeCanvas("hud", 0);
    Image* panel = MakeImage(canvas->gameObject(), "panel");
    MakeImage(panel->gameObject(), "title");
    Image* hidden = MakeImage(canvas->gameObject(), "hidden");
    MakeImage(hidden->gameObject(), "hiddenChild");
    MakeImage(canvas->gameObject(), "last");
    hidden->gameObject().SetActive(false);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"panel", "title", "last"}));
    hidden->gameObject().SetActive(true);
    hidden->SetEnabled(false);  // a disabled graphic hides itself, not its children
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"panel", "title", "hiddenChild", "last"}));
}

TEST_F(CanvasDrawTest, ANestedCanvasDrawsAtItsOwnOrderAboveAHigherPanel) {
    Canvas* hud = MakeCanvas("hud", 1);
    Image* shopButton = MakeImage(hud->gameObject(), "shopButton");
    Canvas* raised = shopButton->gameObject().AddComponent<Canvas>();
    raised->sortingOrder = 1;
    MakeImage(MakeCanvas("victory", 10)->gameObject(), "victoryPanel");
    MakeImage(hud->gameObject(), "hint");
    // At its parent's order it comes after the parent's own elements.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"hint", "shopButton", "victoryPanel"}));
    raised->sortingOrder = 14;
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"hint", "victoryPanel", "shopButton"}));
    // Still laid out inside its parent.
    EXPECT_EQ(Item("shopButton")->image.center, Vector2(540, 960));
}

TEST_F(CanvasDrawTest, GroupAlphaDisabledTintFillAndTextSizeRideOnTheDraw) {
    world.SetScreenSize({720, 1280});  // 2/3 of the reference
    Canvas* canvas = MakeCanvas("hud", 0);
    GameObject& root = canvas->gameObject();
    Image* faded = MakeImage(root, "faded");
    faded->color = {1, 1, 1, 0.8f};
    faded->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* disabled = MakeImage(root, "disabled");
    disabled->gameObject().AddComponent<Button>()->interactable = false;
    Image* bar = MakeImage(root, "bar");
    bar->fillAmount = 0.25f;
    GameObject* label = MakeElement("label", root, {0.5f, 0.5f}, {0, 0}, {300, 90});
    Text* text = label->AddComponent<Text>();
    text->text = "LEVEL 7";
    text->fontSize = 60;
    text->outlineWidth = 3;

    RunFrames(1);
    EXPECT_NEAR(Item("faded")->image.color.a, 0.4f, 1e-6);
    const Color tint = disabled->gameObject().GetComponent<Button>()->disabledTint;
    EXPECT_EQ(Item("disabled")->image.color, tint);
    // A quarter of the 100 reference px, from the left edge (x 326.67).
    EXPECT_NEAR(Item("bar")->image.size.x, 100 * (2.0f / 3) * 0.25f, 1e-3);
    EXPECT_NEAR(Item("bar")->image.center.x, 360 - 100.0f / 3 + 100 * (2.0f / 3) * 0.125f, 1e-3);
    EXPECT_NEAR(Item("LEVEL 7")->text.fontSize, 40, 1e-3);
    EXPECT_NEAR(Item("LEVEL 7")->text.outlineWidth, 2, 1e-3);
    EXPECT_NEAR(Item("LEVEL 7")->text.box.x, 200, 1e-3);
}

TEST_F(CanvasDrawTest, PreserveAspectFitsThePictureInsideItsRect) {
    Image* logo = MakeImage(MakeCanvas("hud", 0)->gameObject(), "logo");
    logo->gameObject().GetComponent<UIRect>()->sizeDelta = {400, 400};
    logo->preserveAspect = true;
    logo->nativeSize = {200, 100};
    RunFrames(1);
    EXPECT_EQ(Item("logo")->image.size, Vector2(400, 200));
    EXPECT_EQ(Item("logo")->image.center, Vector2(540, 960));
}

}  // namespace
}  // namespace engine::testing
