#pragma once
// Small helpers the scene builders make their UI with: canvases, pinned
// elements, pictures, labels and buttons.

#include <functional>
#include <string>

#include "engine/math_types.h"
#include "engine/world.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class Image;
class Text;
}  // namespace engine

namespace scenes::ui_builder {

// A root canvas drawn among the world's sprites at `order`, with an input
// receiver, scaled from the 1080 x 1920 reference by width.
engine::Canvas* CameraCanvas(engine::World& world, engine::Camera* camera, const std::string& name,
                             int order, engine::Transform* parent = nullptr);
// A canvas below another one, drawn on its own at `order` (a raised button).
engine::Canvas* NestedCanvas(engine::GameObject& object, int order);

// An element pinned at `anchor` of its parent, `position` from it, of `size`.
engine::GameObject* Element(engine::World& world, engine::Transform& parent,
                            const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size);
// An element over the whole parent.
engine::GameObject* Fill(engine::World& world, engine::Transform& parent, const std::string& name);

engine::Image* Picture(engine::GameObject& object, const std::string& sprite,
                       engine::Color color = engine::Color::White());
engine::Text* Label(engine::World& world, engine::Transform& parent, const std::string& name,
                    const std::string& text, float fontSize, engine::Color color,
                    engine::Vector2 position = {}, engine::Vector2 size = {0.0f, 0.0f});
engine::Button* ButtonOn(engine::GameObject& object, std::function<void()> onClick);

// Gives a UI element's Transform the world position of where it is drawn, for
// world objects parented under it (the tutorial hand, the victory bird): the
// layout offset the Transform would add is taken back from its UIRect.
void PlaceInWorld(engine::GameObject& element, engine::Vector3 worldPoint);

}  // namespace scenes::ui_builder
