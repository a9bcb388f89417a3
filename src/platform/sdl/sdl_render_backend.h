#pragma once
// The engine's draw list on an SDL renderer. Items come sorted (world, then
// UI); each is drawn with the cheapest call that shows it right:
//   - pictures with SDL_RenderCopy (SDL_RenderCopyEx when rotated or flipped);
//     a tint or a fade is the texture's colour and alpha modulation, which the
//     software renderer applies in its blitter at little cost;
//   - plain rectangles with SDL_RenderFillRect, SDL_RenderGeometry only when
//     rotated;
//   - texts from the text cache, faded by alpha modulation.
// The game's screen is a rectangle of the output (the letterbox); the bars
// around it are cleared to their own colour. The toast is drawn last.

#include <SDL.h>

#include <filesystem>
#include <optional>

#include "engine/render_backend.h"
#include "platform/sdl/image_cache.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/toast_painter.h"
#include "platform/system/toast_queue.h"

namespace platform {

class SdlRenderBackend final : public engine::RenderBackend {
public:
    SdlRenderBackend(SDL_Renderer* renderer, ImageCache& images, TextCache& texts);

    // Where the game sits in the output; nullopt: the whole output.
    void SetGameRect(std::optional<PixelRect> rect) { gameRect = rect; }
    void SetBarColor(engine::Color color) { barColor = color; }
    // Not owned; nullptr draws no toast.
    void SetToast(const ToastQueue* queue) { toasts = queue; }
    // Writes the next frame to a PNG before it is presented.
    void CaptureNextFrame(std::filesystem::path file) { capture = std::move(file); }
    // The result of the last capture (false until one was written).
    bool lastCaptureOk() const { return captureOk; }

    void BeginFrame(engine::ScreenSize screen, engine::Color clearColor) override;
    void Draw(const engine::DrawList& list) override;
    void EndFrame() override;

    SDL_Renderer* renderer() const { return sdl; }

private:
    void DrawImage(const engine::ImageDraw& image);
    void DrawRectangle(const engine::ImageDraw& image);
    void DrawText(const engine::TextDraw& text);

    SDL_Renderer* sdl;
    ImageCache& images;
    TextCache& texts;
    ToastPainter toastPainter;
    const ToastQueue* toasts = nullptr;
    std::optional<PixelRect> gameRect;
    engine::Color barColor{0.05f, 0.06f, 0.08f, 1.0f};
    engine::ScreenSize screen;
    std::optional<std::filesystem::path> capture;
    bool captureOk = false;
};

}  // namespace platform
