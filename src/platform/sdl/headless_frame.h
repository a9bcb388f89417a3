#pragma once
// The picture of a world's last frame, drawn offscreen and written as a PNG:
// what the player would see, for screenshots, tests, the README and bug
// reports. It draws the draw list the world's last Tick left behind, so
// taking a picture changes nothing in the game.

#include <filesystem>
#include <memory>

#include "engine/world.h"
#include "platform/sdl/image_cache.h"
#include "platform/sdl/offscreen_target.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/sdl/text_cache.h"

namespace platform {

class HeadlessFrame {
public:
    explicit HeadlessFrame(std::filesystem::path artFolder) : artFolder(std::move(artFolder)) {}

    // Draws the world's last frame at the world's screen size.
    bool Render(engine::World& world, const ToastQueue* toasts = nullptr);
    // Render, then write; false (logged) when either failed.
    bool WritePng(engine::World& world, const std::filesystem::path& file,
                  const ToastQueue* toasts = nullptr);

    // The target of the last Render (nullptr before the first).
    const OffscreenTarget* target() const { return frame.get(); }

    // Makes the target and its caches for that size (Render does it too).
    bool Prepare(engine::ScreenSize size);
    // The caches of the prepared target (nullptr before Prepare).
    ImageCache* images() const { return imageCache.get(); }
    TextCache* texts() const { return textCache.get(); }

private:
    std::filesystem::path artFolder;
    // Declared so the backend and caches go before the renderer they use.
    std::unique_ptr<OffscreenTarget> frame;
    std::unique_ptr<ImageCache> imageCache;
    std::unique_ptr<TextCache> textCache;
    std::unique_ptr<SdlRenderBackend> backend;
};

}  // namespace platform
