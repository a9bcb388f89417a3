// SdlRenderBackend: frame begin (bars, viewport, clear), pictures, rectangles,
// texts, frame end (toast, capture, present).

#include "platform/sdl/sdl_render_backend.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/sdl/frame_capture.h"

namespace platform {
namespace {

// Maps 0..1 to 0..255, clamping first so that the cast cannot wrap: 0.5 gives 127.5, which rounds
// to 128, and 1.2 gives 255.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_FRect RectAround(engine::Vector2 center, engine::Vector2 size) {
    return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

// Where a text's texture goes: aligned inside its box, on whole pixels, which
// keep glyph edges as crisp as they were rendered.
SDL_Rect TextRect(const engine::TextDraw& text, const TextTexture& t) {
    // Centred unless the box has a width. With the centre at 300, a box 200 wide and a texture 80
    // wide, x is 260 centred, 200 on the left and 320 on the right.
    float x = text.center.x - static_cast<float>(t.width) * 0.5f;
    if (text.box.x > 0.0f && text.align == engine::TextAlign::Left) {
        x = text.center.x - text.box.x * 0.5f;
    } else if (text.box.x > 0.0f && text.align == engine::TextAlign::Right) {
        x = text.center.x + text.box.x * 0.5f - static_cast<float>(t.width);
    }
    return {static_cast<int>(std::lround(x)),
            static_cast<int>(std::lround(text.center.y - t.height * 0.5f)), t.width, t.height};
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, ImageCache& images, TextCache& texts)
    : sdl(renderer), images(images), texts(texts), toastPainter(renderer) {
    SDL_RendererInfo info{};
    // Only the renderer SDL names "software" counts as keeping its pixels. A failed query leaves
    // this false, and SetPartialRedraw then cannot turn partial redraw on.
    keepsPixels = SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
                  std::string_view(info.name) == "software";
}

// Sets up the output for one frame: bars, then a viewport and clip on the game's rectangle, then
// the background. With partial redraw on, both clears wait for DrawParts, which knows how much of
// the kept frame can stay.
void SdlRenderBackend::BeginFrame(engine::ScreenSize size, engine::Color clear) {
    screen = size;
    clearColor = clear;
    drew = false;
    SDL_RenderSetViewport(sdl, nullptr);
    SDL_RenderSetClipRect(sdl, nullptr);
    PixelRect rect{0, 0, size.width, size.height};
    int outputW = 0;
    int outputH = 0;
    SDL_GetRendererOutputSize(sdl, &outputW, &outputH);
    // Only the corner comes from gameRect; the size is the one given for this frame.
    if (gameRect) rect = {gameRect->x, gameRect->y, size.width, size.height};
    if (rect != lastRect || outputW != lastOutputW || outputH != lastOutputH ||
        clear != lastClear || barColor != lastBar) {
        // Kept pixels are of use only while the layout and both background colours stay the same,
        // so a change in one of them makes the next partial draw a whole one.
        region.Invalidate();
        lastRect = rect;
        lastOutputW = outputW;
        lastOutputH = outputH;
        lastClear = clear;
        lastBar = barColor;
    }
    // Bars only where the game leaves some: a full clear costs a whole-screen fill.
    barsDue = rect.x > 0 || rect.y > 0 || rect.w < outputW || rect.h < outputH;
    // For a 540x1080 game at x 690 in a 1920x1080 output, x > 0 makes the bars due. In partial
    // mode barsDue stays set for DrawParts to act on.
    if (barsDue && !partial) {
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, Byte(barColor.r), Byte(barColor.g), Byte(barColor.b), 255);
        SDL_RenderClear(sdl);
        barsDue = false;
    }
    const SDL_Rect viewport{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderSetViewport(sdl, &viewport);
    // Clip too: not every renderer keeps drawing inside the viewport.
    const SDL_Rect clip{0, 0, rect.w, rect.h};
    SDL_RenderSetClipRect(sdl, &clip);
    if (!partial) FillWithClearColour(nullptr);
}

// A null rect fills the whole viewport. Blending is off so that the colour replaces the old pixels
// whatever was drawn before.
void SdlRenderBackend::FillWithClearColour(const SDL_Rect* rect) {
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, Byte(clearColor.r), Byte(clearColor.g), Byte(clearColor.b), 255);
    SDL_RenderFillRect(sdl, rect);
}

void SdlRenderBackend::Draw(const engine::DrawList& list) {
    drew = true;
    if (partial) {
        DrawParts(list);
        return;
    }
    for (const engine::DrawItem& item : list.items()) DrawItem(item);
    // The 1LL makes the product a long long before it can overflow an int.
    redrawPixels = 1LL * screen.width * screen.height;
}

void SdlRenderBackend::DrawItem(const engine::DrawItem& item) {
    if (item.kind == engine::DrawKind::Image) {
        DrawImage(item.image);
    } else {
        DrawText(item.text);
    }
}

// Redraws only the parts that region reports as changed since the last list, or everything when it
// reports the whole screen. Each part is clipped, cleared and then painted with the items that
// touch it.
void SdlRenderBackend::DrawParts(const engine::DrawList& list) {
    const auto& items = list.items();
    bounds.resize(items.size());
    // bounds runs parallel to items: region.Update and the loop below both rely on bounds[i]
    // belonging to items[i].
    for (std::size_t i = 0; i < items.size(); ++i) bounds[i] = BoundsOf(items[i]);
    // The toast is painted over the frame after the list: while one shows, or
    // the frame after it went, the whole screen is drawn.
    const bool toastNow = toasts != nullptr && toasts->Current().has_value();
    if (toastNow || toastShown) region.Invalidate();
    toastShown = toastNow;
    const std::vector<RedrawRect>& parts = region.Update(list, bounds, screen);
    redrawPixels = 0;
    if (region.whole()) {
        if (barsDue) {
            // The bars lie outside the game's viewport, so viewport and clip are lifted for the
            // clear. Both are put back afterwards because the items use coordinates relative to
            // the viewport.
            SDL_Rect viewport;
            SDL_RenderGetViewport(sdl, &viewport);
            SDL_Rect clip;
            SDL_RenderGetClipRect(sdl, &clip);
            SDL_RenderSetViewport(sdl, nullptr);
            SDL_RenderSetClipRect(sdl, nullptr);
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl, Byte(barColor.r), Byte(barColor.g), Byte(barColor.b), 255);
            SDL_RenderClear(sdl);
            SDL_RenderSetViewport(sdl, &viewport);
            SDL_RenderSetClipRect(sdl, &clip);
        }
        FillWithClearColour(nullptr);
        for (const engine::DrawItem& item : items) DrawItem(item);
        redrawPixels = 1LL * screen.width * screen.height;
        return;
    }
    for (const RedrawRect& part : parts) {
        // x1 and y1 lie one past the last pixel, so a part from 10 to 30 is 20 pixels wide.
        const SDL_Rect rect{part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0};
        SDL_RenderSetClipRect(sdl, &rect);
        FillWithClearColour(&rect);
        // Items keep their list order inside each part, so overlapping ones stack as in a whole
        // frame. An item reaching beyond the part is drawn in full and cut by the clip.
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (bounds[i].Overlaps(part)) DrawItem(items[i]);
        }
        redrawPixels += part.area();
    }
    // Opens the clip to the whole screen again; otherwise the toast painted in EndFrame would be
    // cut to the last part.
    const SDL_Rect clip{0, 0, screen.width, screen.height};
    SDL_RenderSetClipRect(sdl, &clip);
}

// Every pixel an item may touch, with a margin for the renderer's rounding
// and a rotated picture's edge.
RedrawRect SdlRenderBackend::BoundsOf(const engine::DrawItem& item) {
    constexpr float kMargin = 2.0f;
    float x0 = 0;
    float y0 = 0;
    float x1 = 0;
    float y1 = 0;
    if (item.kind == engine::DrawKind::Image) {
        const engine::ImageDraw& image = item.image;
        // Written as a negated comparison so that a NaN size is turned away too, matching the test
        // in DrawImage.
        if (!(image.size.x > 0.0f) || !(image.size.y > 0.0f)) return {};
        float hx = image.size.x * 0.5f;
        float hy = image.size.y * 0.5f;
        if (image.rotation != 0.0f) {
            // Half extents of the upright box around the rotated picture. A 100x20 picture turned
            // by 90 degrees has hx 50 and hy 10, which become 10 and 50.
            const float a = image.rotation * engine::mathf::kDeg2Rad;
            const float cs = std::fabs(std::cos(a));
            const float sn = std::fabs(std::sin(a));
            // Kept apart in rx because the next line still needs the old hx.
            const float rx = hx * cs + hy * sn;
            hy = hx * sn + hy * cs;
            hx = rx;
        }
        x0 = image.center.x - hx;
        x1 = image.center.x + hx;
        y0 = image.center.y - hy;
        y1 = image.center.y + hy;
    } else {
        // The texture's size decides the bounds, so the text is fetched here already; sharing
        // TextRect with DrawText keeps the bounds and the drawing in step.
        const TextTexture t = texts.Get(item.text);
        if (t.texture == nullptr) return {};
        const SDL_Rect r = TextRect(item.text, t);
        x0 = static_cast<float>(r.x);
        y0 = static_cast<float>(r.y);
        x1 = static_cast<float>(r.x + r.w);
        y1 = static_cast<float>(r.y + r.h);
    }
    // A coordinate that is NaN or infinite has no usable bounds, so the item counts as touching
    // the whole screen.
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) {
        return {0, 0, screen.width, screen.height};
    }
    const auto low = [](float v) {
        // Rounds outwards: with the margin, a low edge of 10.3 becomes 8 and a high edge of 20.3
        // becomes 23. The clamp keeps the value within int, since casting a larger float is
        // undefined.
        return static_cast<int>(std::clamp(std::floor(v - kMargin), -1e9f, 1e9f));
    };
    const auto high = [](float v) {
        return static_cast<int>(std::clamp(std::ceil(v + kMargin), -1e9f, 1e9f));
    };
    return {low(x0), low(y0), high(x1), high(y1)};
}

void SdlRenderBackend::DrawImage(const engine::ImageDraw& image) {
    if (image.color.a <= 0.0f || !(image.size.x > 0.0f) || !(image.size.y > 0.0f)) return;
    // An item without an image name is a plain rectangle in its colour.
    if (image.image.empty()) {
        DrawRectangle(image);
        return;
    }
    const ImageCache::Drawn drawn =
        images.Get(image.image, image.size.x, image.size.y, image.flipX, image.flipY);
    SDL_Texture* texture = drawn.texture;
    if (texture == nullptr) return;
    // SDL keeps modulation and blend mode on the texture between calls, so they are set before
    // each copy; otherwise a fade could carry over to the next use.
    SDL_SetTextureColorMod(texture, Byte(image.color.r), Byte(image.color.g), Byte(image.color.b));
    SDL_SetTextureAlphaMod(texture, Byte(image.color.a));
    // Blending is skipped only when no pixel needs it: an opaque texture, no fade and no rotation.
    const bool plainCopy = drawn.opaque && image.color.a >= 1.0f && image.rotation == 0.0f;
    SDL_SetTextureBlendMode(texture, plainCopy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_FRect dst = RectAround(image.center, image.size);
    // A texture the cache hands out already mirrored must not be flipped a second time.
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
        // Tests the rounded byte, so an alpha of 0.999, which becomes 255, also takes the route
        // without blending.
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
    // Corners relative to the centre, in order around the rectangle. For 100x20 turned by 90
    // degrees, the first one, (-50, -10), lands at (10, -50).
    const float corners[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    for (int i = 0; i < 4; ++i) {
        // Clockwise on screen, where y points down.
        v[i].position = {image.center.x + corners[i][0] * cs - corners[i][1] * sn,
                         image.center.y + corners[i][0] * sn + corners[i][1] * cs};
        v[i].color = c;
        v[i].tex_coord = {0.0f, 0.0f};
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl, nullptr, v, 4, kIndices, 6);
}

void SdlRenderBackend::DrawText(const engine::TextDraw& text) {
    if (text.color.a <= 0.0f) return;
    const TextTexture t = texts.Get(text);
    if (t.texture == nullptr) return;
    SDL_SetTextureAlphaMod(t.texture, Byte(text.color.a));
    const SDL_Rect dst = TextRect(text, t);
    SDL_RenderCopy(sdl, t.texture, nullptr, &dst);
}

void SdlRenderBackend::EndFrame() {
    if (!drew && partial) Draw(nothing);  // what the last frame drew is cleared
    if (toasts != nullptr) {
        if (const auto toast = toasts->Current()) toastPainter.Paint(*toast, screen, texts);
    }
    if (capture) {
        captureOk = SaveFramePng(sdl, *capture);
        capture.reset();
    }
    SDL_RenderPresent(sdl);
    // SDL rewrites every touch that arrives to be relative to the renderer's
    // viewport; left at the game's rectangle, touches on a letterboxed window
    // would land beside where they were made (the event router maps them
    // itself from the whole window).
    SDL_RenderSetViewport(sdl, nullptr);
    images.EndFrame();
    texts.EndFrame();
}

}  // namespace platform
