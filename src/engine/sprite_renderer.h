#pragma once
// An image drawn at its object's world position, sized in world units and scaled by
// the object's world scale (a negative scale flips it), rotated with the object.

#include <string>

#include "engine/renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    static constexpr std::uint32_t kKind = kind::kSpriteRenderer;  // found without dynamic_cast
    using KindOwner = SpriteRenderer;
    std::uint32_t kinds() const override { return kKind; }

    std::string sprite;        // image name; empty draws a plain rectangle
    Vector2 size{1.0f, 1.0f};  // world units at scale 1
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    Color color = Color::White();  // tint; alpha 0 draws nothing

    void Draw(DrawContext& context) override;
};

}  // namespace engine
