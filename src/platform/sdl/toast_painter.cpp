/*
 * Paints a toast as two layers: a pill-shaped background and, over it, a label from the shared
 * TextCache. The pill is computed pixel by pixel in white and kept until another size is needed;
 * colour and opacity are applied by modulating the texture, so a fade recomputes nothing. The pill
 * belongs to the painter, the label to the cache.
 */
#include "platform/sdl/toast_painter.h"

#include <algorithm>
#include <cmath>

namespace platform {

ToastPainter::~ToastPainter() {
    if (pill != nullptr) SDL_DestroyTexture(pill);
}

// A white pill with anti-aliased ends; tinted dark when drawn.
SDL_Texture* ToastPainter::Pill(int width, int height) {
    if (pill != nullptr && pillWidth == width && pillHeight == height) return pill;
    if (pill != nullptr) SDL_DestroyTexture(pill);
    pill = nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return nullptr;
    const float r = static_cast<float>(height) * 0.5f;
    for (int y = 0; y < height; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < width; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // The nearest point on the line between the centres of the two round ends: for 100 by
            // 20, r is 10 and cx stays within 10 to 90. The width must be at least the height, or
            // the clamp's bounds would cross.
            const float cx = std::clamp(px, r, static_cast<float>(width) - r);
            const float d = std::hypot(px - cx, py - r);
            // Fades the edge over one pixel: full up to r - 0.5, half at r, nothing from r + 0.5.
            const float a = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            row[x] = SDL_MapRGBA(s->format, 255, 255, 255, static_cast<Uint8>(a * 255.0f));
        }
    }
    pill = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (pill != nullptr) SDL_SetTextureBlendMode(pill, SDL_BLENDMODE_BLEND);
    pillWidth = width;
    pillHeight = height;
    return pill;
}

void ToastPainter::Paint(const ToastFrame& toast, engine::ScreenSize screen, TextCache& texts) {
    if (toast.opacity <= 0.0f || screen.height <= 0) return;
    engine::TextDraw text;
    text.text = toast.text;
    text.fontSize = std::max(12.0f, static_cast<float>(screen.height) * 0.024f);
    text.color = engine::Color::White();
    const TextTexture label = texts.Get(text);
    if (label.texture == nullptr) return;

    // At screen height 1000 the font size is 24, padX 26 and padY 10. A label of 100 by 30 then
    // gets a pill of 152 by 50 with its top at 795.
    const int padX = static_cast<int>(text.fontSize * 1.1f);
    const int padY = static_cast<int>(text.fontSize * 0.45f);
    const int w = std::min(label.width + 2 * padX, screen.width);
    const int h = label.height + 2 * padY;
    const int x = (screen.width - w) / 2;
    const int y = static_cast<int>(static_cast<float>(screen.height) * 0.82f) - h / 2;
    const Uint8 alpha = static_cast<Uint8>(std::lround(toast.opacity * 255.0f));
    if (SDL_Texture* back = Pill(w, h)) {
        SDL_SetTextureColorMod(back, 34, 34, 38);
        SDL_SetTextureAlphaMod(back, static_cast<Uint8>(std::lround(toast.opacity * 220.0f)));
        const SDL_Rect dst{x, y, w, h};
        SDL_RenderCopy(renderer, back, nullptr, &dst);
    }
    // Set on every draw, since the cached texture keeps the alpha of its last use.
    SDL_SetTextureAlphaMod(label.texture, alpha);
    const SDL_Rect at{x + (w - label.width) / 2, y + padY, label.width, label.height};
    SDL_RenderCopy(renderer, label.texture, nullptr, &at);
}

}  // namespace platform
