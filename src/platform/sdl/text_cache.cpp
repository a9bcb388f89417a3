// TextCache: font lookup and opening, rendering (with the optional outline),
// the texture cache and its clean-up.

#include "platform/sdl/text_cache.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/log.h"
#include "platform/sdl/font_locator.h"

namespace platform {
namespace {

constexpr std::array<const char*, 4> kStyles = {"Bold", "Medium", "Regular", "Light"};

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The closing bar keeps neighbouring numbers apart in the key: 1 and 23 give "1|23|", while 12 and
// 3 give "12|3|".
void AppendNumber(std::string& s, long v) {
    char buf[24];
    const int n = SDL_snprintf(buf, sizeof buf, "%ld|", v);
    s.append(buf, static_cast<std::size_t>(n));
}

// Alpha is left out, so two draws that differ only in opacity get the same key and share a
// texture.
std::uint32_t Rgb(engine::Color c) {
    return (std::uint32_t{Byte(c.r)} << 16) | (std::uint32_t{Byte(c.g)} << 8) | Byte(c.b);
}

}  // namespace

std::string FontStyleOf(std::string_view font) {
    std::string lower;
    for (char c : font)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (const char* style : kStyles) {
        std::string s(style);
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        // Only the ending counts, so "Quicksand-Light" gives Light and "Quicksand-SemiBold" gives
        // Bold.
        if (lower.ends_with(s)) return style;
    }
    return "Bold";
}

TextCache::TextCache(SDL_Renderer* renderer) : renderer(renderer) {
    // SDL_ttf is started only if nobody has done so yet, and ownsTtf is set only if that start
    // succeeded. The destructor then never stops a library that another user started.
    ownsTtf = TTF_WasInit() == 0 && TTF_Init() == 0;
    ttfReady = TTF_WasInit() > 0;
    if (!ttfReady) engine::Log::Error(std::string("text: SDL_ttf failed: ") + TTF_GetError());
}

TextCache::~TextCache() {
    // The textures belong to the renderer passed to the constructor, so the cache must be
    // destroyed before that renderer. Fonts are closed before TTF_Quit, which ends the library
    // they depend on.
    for (auto& [key, e] : entries) SDL_DestroyTexture(e.text.texture);
    for (auto& [key, f] : fonts) {
        if (f != nullptr) TTF_CloseFont(f);
    }
    if (ownsTtf) TTF_Quit();
}

std::vector<AssetError> TextCache::Preload() {
    std::vector<AssetError> errors;
    for (const char* style : kStyles) {
        if (FontFile(style).empty()) {
            errors.push_back({std::string("Quicksand-") + style,
                              std::string("Quicksand-") + style + ".ttf",
                              "font not installed (Debian package fonts-quicksand)"});
        }
    }
    return errors;
}

TextCache::FontFiles TextCache::FindFontFiles() {
    return FindQuicksand({std::begin(kStyles), std::end(kStyles)});
}

const std::filesystem::path& TextCache::FontFile(const std::string& style) {
    // An empty map means not looked up yet, so files handed over through UseFontFiles spare the
    // slow search.
    if (fontFiles.empty()) fontFiles = FindFontFiles();
    // Static, so that a reference can be returned for a style without a file; callers test it with
    // empty().
    static const std::filesystem::path kNone;
    auto it = fontFiles.find(style);
    return it != fontFiles.end() ? it->second : kNone;
}

// The outline is part of the key because SDL_ttf keeps the outline width on the font object. Fill
// and edge of one text therefore use two separately opened fonts.
TTF_Font* TextCache::Font(const std::string& style, int pixels, int outline) {
    const FontKey key{style, pixels, outline};
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* font = nullptr;
    const std::filesystem::path& file = FontFile(style);
    if (ttfReady && !file.empty()) {
        // At SDL_ttf's 72 dpi a point is a pixel.
        font = TTF_OpenFont(file.c_str(), pixels);
        if (font != nullptr && outline > 0) TTF_SetFontOutline(font, outline);
    }
    if (font == nullptr) {
        engine::Log::Error("text: cannot open font Quicksand-" + style + " (" + file.string() +
                           "): " + TTF_GetError());
    }
    fonts.emplace(key, font);  // a failure is remembered, not retried each frame
    return font;
}

SDL_Surface* TextCache::Render(const engine::TextDraw& t, const std::string& style, int pixels) {
    TTF_Font* font = Font(style, pixels, 0);
    if (font == nullptr) return nullptr;
    const std::string text(t.text);
    const SDL_Color fill{Byte(t.color.r), Byte(t.color.g), Byte(t.color.b), 255};
    // A text of several lines ("Watch ad\n1/3") is drawn line under line, centred.
    const bool lines = text.find('\n') != std::string::npos;
    const auto render = [&text, lines](TTF_Font* f, SDL_Color colour) {
        if (!lines) return TTF_RenderUTF8_Blended(f, text.c_str(), colour);
        TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
        return TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), colour, 0);
    };
    SDL_Surface* inner = render(font, fill);
    const int outline = static_cast<int>(std::lround(t.outlineWidth));
    if (inner == nullptr || outline <= 0) return inner;

    TTF_Font* outer = Font(style, pixels, outline);
    const SDL_Color edge{Byte(t.outlineColor.r), Byte(t.outlineColor.g), Byte(t.outlineColor.b),
                         255};
    SDL_Surface* back = outer != nullptr ? render(outer, edge) : nullptr;
    if (back == nullptr) return inner;
    // The outlined glyphs are 2 * outline larger: the fill sits at (outline, outline).
    SDL_Rect at{outline, outline, inner->w, inner->h};
    SDL_SetSurfaceBlendMode(inner, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(inner, nullptr, back, &at);
    SDL_FreeSurface(inner);
    return back;
}

TextTexture TextCache::Get(const engine::TextDraw& t) {
    TextTexture got = GetAt(t, t.fontSize);
    if (!t.shrinkToFit || !(t.box.x > 0.0f)) return got;
    // Width grows with the size but for the outline, which stays: a few
    // smaller tries, each from the last one's width, reach the box.
    const float outline = 2.0f * std::max(0.0f, std::round(t.outlineWidth));
    float size = t.fontSize;
    for (int tries = 0; tries < 4 && got.texture != nullptr && got.width > t.box.x; ++tries) {
        const float inner = static_cast<float>(got.width) - outline;
        const float room = t.box.x - outline;
        if (!(inner > 0.0f) || !(room > 0.0f)) break;
        const float next = std::floor(size * std::min(room / inner, 0.98f));
        if (!(next >= 1.0f) || next >= size) break;
        size = next;
        got = GetAt(t, size);
    }
    return got;
}

TextTexture TextCache::GetAt(const engine::TextDraw& t, float fontSize) {
    if (t.text.empty() || !(fontSize >= 1.0f)) return {};
    const std::string style = FontStyleOf(t.font);
    const int pixels = std::clamp(static_cast<int>(std::lround(fontSize)), 1, 1024);
    scratch.clear();
    scratch.append(t.text);
    scratch.push_back('\x1f');
    scratch.append(style);
    scratch.push_back('|');
    AppendNumber(scratch, pixels);
    AppendNumber(scratch, Rgb(t.color));
    AppendNumber(scratch, std::lround(t.outlineWidth));
    if (t.outlineWidth > 0.0f) AppendNumber(scratch, Rgb(t.outlineColor));

    auto it = entries.find(std::string_view(scratch));
    if (it != entries.end()) {
        it->second.lastFrame = frame;
        return it->second.text;
    }
    Entry entry{{}, frame};
    if (SDL_Surface* surface = Render(t, style, pixels)) {
        entry.text.texture = SDL_CreateTextureFromSurface(renderer, surface);
        entry.text.width = surface->w;
        entry.text.height = surface->h;
        SDL_FreeSurface(surface);
        if (entry.text.texture != nullptr) {
            SDL_SetTextureBlendMode(entry.text.texture, SDL_BLENDMODE_BLEND);
        }
        ++renderCount;
    }
    entries.emplace(scratch, entry);
    return entry.text;
}

void TextCache::EndFrame() {
    ++frame;
    if (frame % 30 != 0) return;  // an occasional sweep is enough
    for (auto it = entries.begin(); it != entries.end();) {
        // A text last drawn in frame 10 is due from frame 131 and goes in the next sweep, at frame
        // 150.
        if (it->second.lastFrame + kKeepFrames < frame) {
            SDL_DestroyTexture(it->second.text.texture);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
