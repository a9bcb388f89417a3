/*
 * Turns the object's world transform into one screen-space image and queues it in the draw list,
 * returning early when nothing would show.
 */
#include "engine/sprite_renderer.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/game_object.h"

namespace engine {

void SpriteRenderer::Draw(DrawContext& context) {
    if (context.camera == nullptr || color.a <= 0.0f) return;
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    const float ppu = context.pixelsPerUnit;
    ImageDraw image;
    image.image = sprite;
    image.center = context.WorldToScreen(t.position());
    image.size = {std::abs(size.x * scale.x) * ppu, std::abs(size.y * scale.y) * ppu};
    if (image.size.x <= 0.0f || image.size.y <= 0.0f) return;
    // Screen rotation is clockwise because screen y points down.
    image.rotation = -t.rotation();
    // The size above drops the sign of the scale, so it acts here: flipX true with scale.x -1
    // gives false, two flips cancelling.
    image.flipX = flipX != (scale.x < 0.0f);
    image.flipY = flipY != (scale.y < 0.0f);
    image.color = color;
    context.list.AddImage({DrawSpace::World, sortingLayer, sortingOrder}, image);
}

}  // namespace engine
