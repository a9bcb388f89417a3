/*
 * Draws a world's draw list into an offscreen target and saves it through SaveFramePng. Prepare
 * keeps the target and its caches from picture to picture and rebuilds them when the size changes
 * or the target is not usable. Render calls it on each frame, so callers need not.
 */
#include "platform/sdl/headless_frame.h"

#include "engine/camera.h"
#include "engine/log.h"
#include "platform/sdl/frame_capture.h"

namespace platform {

bool HeadlessFrame::Prepare(engine::ScreenSize size) {
    if (frame != nullptr && frame->size() == size && frame->ok()) return true;
    // These hold the old target's renderer, so they go before the target is replaced, the backend
    // first because it uses both caches.
    backend.reset();
    textCache.reset();
    imageCache.reset();
    frame = std::make_unique<OffscreenTarget>(size);
    // The failed target stays in place with no caches; the next Prepare sees that it is not ok and
    // tries again.
    if (!frame->ok()) return false;
    imageCache = std::make_unique<ImageCache>(frame->renderer(), artFolder);
    textCache = std::make_unique<TextCache>(frame->renderer());
    backend = std::make_unique<SdlRenderBackend>(frame->renderer(), *imageCache, *textCache);
    return true;
}

bool HeadlessFrame::Render(engine::World& world, const ToastQueue* toasts) {
    const engine::ScreenSize size = world.screen();
    if (size.width <= 0 || size.height <= 0 || !Prepare(size)) {
        engine::Log::Error("screenshot: cannot draw a frame of " + std::to_string(size.width) +
                           "x" + std::to_string(size.height));
        return false;
    }
    const engine::Camera* camera = world.mainCamera();
    backend->SetToast(toasts);
    backend->BeginFrame(size, camera != nullptr ? camera->backgroundColor : engine::Color::Black());
    backend->Draw(world.drawList());
    backend->EndFrame();
    return true;
}

bool HeadlessFrame::WritePng(engine::World& world, const std::filesystem::path& file,
                             const ToastQueue* toasts) {
    return Render(world, toasts) && SaveFramePng(frame->renderer(), file);
}

}  // namespace platform
