// SdlRenderBackend: frame begin (bars, viewport, clear), pictures, rectangles,
// texts, frame end (toast, capture, present).

#include "platform/sdl/sdl_render_backend.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/frame_capture.h"

namespace platform {
namespace {

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_FRect RectAround(engine::Vector2 center, engine::Vector2 size) {
    return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, ImageCache& images, TextCache& texts)
    : sdl(renderer), images(images), texts(texts), toastPainter(renderer) {}

void SdlRenderBackend::BeginFrame(engine::ScreenSize size, engine::Color clearColor) {
    screen = size;
    SDL_RenderSetViewport(sdl, nullptr);
    SDL_RenderSetClipRect(sdl, nullptr);
    PixelRect rect{0, 0, size.width, size.height};
    int outputW = 0;
    int outputH = 0;
    SDL_GetRendererOutputSize(sdl, &outputW, &outputH);
    if (gameRect) rect = {gameRect->x, gameRect->y, size.width, size.height};
    // Bars only where the game leaves some: a full clear costs a whole-screen fill.
    if (rect.x > 0 || rect.y > 0 || rect.w < outputW || rect.h < outputH) {
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, Byte(barColor.r), Byte(barColor.g), Byte(barColor.b), 255);
        SDL_RenderClear(sdl);
    }
    const SDL_Rect viewport{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderSetViewport(sdl, &viewport);
    // Clip too: not every renderer keeps drawing inside the viewport.
    const SDL_Rect clip{0, 0, rect.w, rect.h};
    SDL_RenderSetClipRect(sdl, &clip);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, Byte(clearColor.r), Byte(clearColor.g), Byte(clearColor.b), 255);
    SDL_RenderFillRect(sdl, nullptr);
}

void SdlRenderBackend::Draw(const engine::DrawList& list) {
    for (const engine::DrawItem& item : list.items()) {
        if (item.kind == engine::DrawKind::Image) {
            DrawImage(item.image);
        } else {
            DrawText(item.text);
        }
    }
}

void SdlRenderBackend::DrawImage(const engine::ImageDraw& image) {
    if (image.color.a <= 0.0f || !(image.size.x > 0.0f) || !(image.size.y > 0.0f)) return;
    if (image.image.empty()) {
        DrawRectangle(image);
        return;
    }
    const ImageCache::Drawn drawn =
        images.Get(image.image, image.size.x, image.size.y, image.flipX, image.flipY);
    SDL_Texture* texture = drawn.texture;
    if (texture == nullptr) return;
    SDL_SetTextureColorMod(texture, Byte(image.color.r), Byte(image.color.g), Byte(image.color.b));
    SDL_SetTextureAlphaMod(texture, Byte(image.color.a));
    const bool plainCopy = drawn.opaque && image.color.a >= 1.0f && image.rotation == 0.0f;
    SDL_SetTextureBlendMode(texture, plainCopy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_FRect dst = RectAround(image.center, image.size);
    const int flip = drawn.mirrored ? 0
                                    : (image.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                          (image.flipY ? SDL_FLIP_VERTICAL : 0);
    if (image.rotation == 0.0f && flip == 0) {
        SDL_RenderCopyF(sdl, texture, nullptr, &dst);
    } else {
        SDL_RenderCopyExF(sdl, texture, nullptr, &dst, image.rotation, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

void SdlRenderBackend::DrawRectangle(const engine::ImageDraw& image) {
    const SDL_Color c{Byte(image.color.r), Byte(image.color.g), Byte(image.color.b),
                      Byte(image.color.a)};
    if (image.rotation == 0.0f) {
        SDL_SetRenderDrawBlendMode(sdl, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
        const SDL_FRect r = RectAround(image.center, image.size);
        SDL_RenderFillRectF(sdl, &r);
        return;
    }
    const float a = image.rotation * engine::mathf::kDeg2Rad;
    const float cs = std::cos(a);
    const float sn = std::sin(a);
    const float hx = image.size.x * 0.5f;
    const float hy = image.size.y * 0.5f;
    SDL_Vertex v[4];
    const float corners[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    for (int i = 0; i < 4; ++i) {
        // Clockwise on screen, where y points down.
        v[i].position = {image.center.x + corners[i][0] * cs - corners[i][1] * sn,
                         image.center.y + corners[i][0] * sn + corners[i][1] * cs};
        v[i].color = c;
        v[i].tex_coord = {0.0f, 0.0f};
    }
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl, nullptr, v, 4, kIndices, 6);
}

void SdlRenderBackend::DrawText(const engine::TextDraw& text) {
    if (text.color.a <= 0.0f) return;
    const TextTexture t = texts.Get(text);
    if (t.texture == nullptr) return;
    SDL_SetTextureAlphaMod(t.texture, Byte(text.color.a));
    float x = text.center.x - static_cast<float>(t.width) * 0.5f;
    if (text.box.x > 0.0f && text.align == engine::TextAlign::Left) {
        x = text.center.x - text.box.x * 0.5f;
    } else if (text.box.x > 0.0f && text.align == engine::TextAlign::Right) {
        x = text.center.x + text.box.x * 0.5f - static_cast<float>(t.width);
    }
    // Whole pixels keep glyph edges as crisp as they were rendered.
    const SDL_Rect dst{static_cast<int>(std::lround(x)),
                       static_cast<int>(std::lround(text.center.y - t.height * 0.5f)), t.width,
                       t.height};
    SDL_RenderCopy(sdl, t.texture, nullptr, &dst);
}

void SdlRenderBackend::EndFrame() {
    if (toasts != nullptr) {
        if (const auto toast = toasts->Current()) toastPainter.Paint(*toast, screen, texts);
    }
    if (capture) {
        captureOk = SaveFramePng(sdl, *capture);
        capture.reset();
    }
    SDL_RenderPresent(sdl);
    images.EndFrame();
    texts.EndFrame();
}

}  // namespace platform
