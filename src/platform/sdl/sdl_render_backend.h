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
// With partial redraw on, and a renderer that keeps its pixels between frames
// (the software one), only the parts of the screen the draw list changed are
// drawn again (see redraw_region.h).

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/render_backend.h"
#include "platform/sdl/image_cache.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/redraw_region.h"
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
    // Draws only what changed, where the renderer keeps its pixels; off by
    // default, so that a measured frame is a whole one unless asked.
    void SetPartialRedraw(bool on) { partial = on && keepsPixels; }
    bool partialRedraw() const { return partial; }
    // The window's pixels may have been lost (resized, exposed, shown again).
    void RedrawWholeNextFrame() { region.Invalidate(); }
    // Pixels of the game's screen the last frame drew again.
    long long lastRedrawPixels() const { return redrawPixels; }

    void BeginFrame(engine::ScreenSize screen, engine::Color clearColor) override;
    void Draw(const engine::DrawList& list) override;
    void EndFrame() override;

    SDL_Renderer* renderer() const { return sdl; }

private:
    void DrawItem(const engine::DrawItem& item);
    void DrawParts(const engine::DrawList& list);
    void FillWithClearColour(const SDL_Rect* rect);
    RedrawRect BoundsOf(const engine::DrawItem& item);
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

    bool keepsPixels = false;  // the software renderer draws into memory it keeps
    bool partial = false;
    RedrawRegion region;
    std::vector<RedrawRect> bounds;  // each item's pixels this frame
    engine::DrawList nothing;        // the list of a frame that drew none
    engine::Color clearColor;
    bool barsDue = false;     // the bars around the game need a clear
    bool drew = false;        // Draw came this frame
    bool toastShown = false;  // a toast was painted last frame
    PixelRect lastRect;
    int lastOutputW = 0;
    int lastOutputH = 0;
    engine::Color lastClear;
    engine::Color lastBar;
    long long redrawPixels = 0;
};

}  // namespace platform
