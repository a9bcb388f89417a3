/*
 * Creates UI objects for the scene builders and sets up their components in one call. Element,
 * Fill and Label make a new child under the given parent, while Picture, ButtonOn and NestedCanvas
 * add to an object that already exists. A pictured button is therefore an Element, then a Picture,
 * then a ButtonOn on the same object.
 */
#include "scenes/ui_builder.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "scenes/layout.h"

namespace scenes::ui_builder {

engine::Canvas* CameraCanvas(engine::World& world, engine::Camera* camera, const std::string& name,
                             int order, engine::Transform* parent) {
    engine::GameObject* object = world.CreateObject(name, parent);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->sortingOrder = order;
    canvas->scaler.referenceResolution = layout::kUiReference;
    // Zero scales by width alone; a panel that must also fit by height changes this later, as
    // FitPanelCanvas does for the shop.
    canvas->scaler.matchWidthOrHeight = 0.0f;
    object->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

engine::Canvas* NestedCanvas(engine::GameObject& object, int order) {
    auto* canvas = object.AddComponent<engine::Canvas>();
    canvas->sortingOrder = order;
    object.AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

engine::GameObject* Element(engine::World& world, engine::Transform& parent,
                            const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* object = world.CreateObject(name, &parent);
    object->AddComponent<engine::UIRect>()->Pin(anchor, position, size);
    return object;
}

engine::GameObject* Fill(engine::World& world, engine::Transform& parent, const std::string& name) {
    engine::GameObject* object = world.CreateObject(name, &parent);
    object->AddComponent<engine::UIRect>()->Stretch();
    return object;
}

engine::Image* Picture(engine::GameObject& object, const std::string& sprite, engine::Color color) {
    auto* image = object.AddComponent<engine::Image>();
    image->sprite = sprite;
    image->color = color;
    return image;
}

engine::Text* Label(engine::World& world, engine::Transform& parent, const std::string& name,
                    const std::string& text, float fontSize, engine::Color color,
                    engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* object = world.CreateObject(name, &parent);
    auto* rect = object->AddComponent<engine::UIRect>();
    // The width alone decides. With the default size the label stretches over its parent, and
    // `position` then shifts the stretched rect instead of placing a box.
    if (size.x > 0.0f) {
        rect->Pin(layout::kCentre, position, size);
    } else {
        rect->Stretch();
        rect->anchoredPosition = position;
    }
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

engine::Button* ButtonOn(engine::GameObject& object, std::function<void()> onClick) {
    auto* button = object.AddComponent<engine::Button>();
    // An empty function adds no listener, so a button can be made first and wired later.
    if (onClick) button->AddListener(std::move(onClick));
    return button;
}

void PlaceInWorld(engine::GameObject& element, engine::Vector3 worldPoint) {
    // The Transform has to move first, since its new local position is what gets subtracted. If
    // the rect was at (100, 50) and the local position becomes (30, 10), the rect goes to (70, 40)
    // and their sum is unchanged. Each further call subtracts again.
    element.transform().SetPosition(worldPoint);
    if (auto* rect = element.GetComponent<engine::UIRect>()) {
        rect->anchoredPosition -= element.transform().localPosition().xy();
    }
}

}  // namespace scenes::ui_builder
