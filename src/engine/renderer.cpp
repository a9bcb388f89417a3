/*
 * Keeps the world's lists of renderers and cameras, and its physics' list of colliders, in step
 * with the engine's enable and disable calls.
 */
#include "engine/renderer.h"

#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/world.h"

namespace engine {

void Renderer::OnEngineEnable() {
    world().RegisterRenderer(this);
}
void Renderer::OnEngineDisable() {
    world().UnregisterRenderer(this);
}

void Camera::OnEngineEnable() {
    world().RegisterCamera(this);
}
void Camera::OnEngineDisable() {
    world().UnregisterCamera(this);
}

void Collider2D::OnEngineEnable() {
    // Registration order settles ties in OverlapPoint.
    world().physics().Register(this);
}
void Collider2D::OnEngineDisable() {
    world().physics().Unregister(this);
}

}  // namespace engine
