#pragma once
// Text for the renderer: SDL_ttf with Quicksand (Bold unless the draw names
// another weight), rendered anti-aliased into a texture that is kept while
// the same text is drawn at the same size, colour and outline. Fades change
// only the texture's alpha, so they render nothing new. Texts not drawn for a
// while are dropped, so a counting label does not pile up textures.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/draw_list.h"
#include "platform/sdl/asset_error.h"

namespace platform {

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class TextCache {
public:
    // Frames a text may go undrawn before its texture is dropped.
    static constexpr std::uint64_t kKeepFrames = 120;

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    using FontFiles = std::map<std::string, std::filesystem::path, std::less<>>;
    // The game's font files by style, looked up as the cache would (slow:
    // fontconfig loads its configuration), touching no cache, so the window
    // looks them up on a worker thread while SDL starts.
    static FontFiles FindFontFiles();
    // Font files found beforehand by FindFontFiles; before the first text.
    void UseFontFiles(FontFiles files) { fontFiles = std::move(files); }

    // Finds the font files; the errors name the weights that are missing.
    std::vector<AssetError> Preload();

    // nullptr texture for empty text or when nothing could be rendered. A
    // text that shrinks to fit comes at the largest size up to its own that
    // fits its box's width.
    TextTexture Get(const engine::TextDraw& text);
    void EndFrame();

    std::uint64_t renders() const { return renderCount; }
    std::size_t size() const { return entries.size(); }

private:
    struct Entry {
        TextTexture text;
        std::uint64_t lastFrame = 0;
    };
    struct FontKey {
        std::string style;
        int pixels = 0;
        int outline = 0;
        // Spelled out: the wasm build's C++ library has no <=> for std::string.
        bool operator<(const FontKey& o) const {
            return std::tie(style, pixels, outline) < std::tie(o.style, o.pixels, o.outline);
        }
    };

    TextTexture GetAt(const engine::TextDraw& text, float fontSize);
    TTF_Font* Font(const std::string& style, int pixels, int outline);
    const std::filesystem::path& FontFile(const std::string& style);
    SDL_Surface* Render(const engine::TextDraw& text, const std::string& style, int pixels);

    SDL_Renderer* renderer;
    bool ttfReady = false;
    bool ownsTtf = false;  // this cache started SDL_ttf, so it stops it
    FontFiles fontFiles;
    std::map<FontKey, TTF_Font*> fonts;
    std::map<std::string, Entry, std::less<>> entries;
    std::string scratch;  // the lookup key, reused so a steady frame allocates nothing
    std::uint64_t frame = 1;
    std::uint64_t renderCount = 0;
};

// "Bold" for "", "Bold", "Quicksand-Bold", "quicksand bold"...; Bold for unknown names.
std::string FontStyleOf(std::string_view font);

}  // namespace platform
