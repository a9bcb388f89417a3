#pragma once
// Pictures for the renderer, by the name the game draws them with: a path
// below the art folder ("birds/00_red_body.svg"; without an extension .svg,
// then .png, is tried). PNGs load once at their own size. SVGs are rasterised
// at the size they are drawn at on this screen. For SDL's software renderer
// that is the exact pixel size, mirrored as drawn, so a draw is a plain copy:
// its scaled and flipped copies cost several times the plain one. A GPU
// scales for free, so there sizes are rounded to a bucket and fewer rasters
// are made. Rasters not drawn for a while, and the least recently drawn ones
// over the budget, are dropped. A file that is missing or unreadable is reported
// once, naming the file; Preload finds such files at start-up, and then
// every SVG is proved to rasterise a few at a time (DecodeProof). Given a
// folder (KeepFirstFrameIn), the SVG rasters of the first frame are kept
// there for the next run, which copies them instead of rasterising again.

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/asset_error.h"
#include "platform/sdl/raster_store.h"
#include "platform/sdl/svg_proof.h"

namespace platform {

class ImageCache {
public:
    static constexpr std::size_t kDefaultBudgetBytes = 32u << 20;
    // Frames a raster may go undrawn before it is dropped (10 s at 60 Hz).
    static constexpr std::uint64_t kIdleFrames = 600;

    enum class Sizing {
        ByRenderer,  // Exact for the software renderer, else Buckets
        Exact,       // the drawn pixel size, mirror included
        Buckets,     // rounded long side (SizeBucket), drawn scaled
    };

    ImageCache(SDL_Renderer* renderer, std::filesystem::path artFolder,
               std::size_t budgetBytes = kDefaultBudgetBytes, Sizing sizing = Sizing::ByRenderer);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // Reads each named file, reads each SVG's size and decodes each PNG; the
    // errors name the files (returned, not logged). The SVGs' rasterisation
    // is left to DecodeProof.
    std::vector<AssetError> Preload(const std::vector<std::string>& names);
    // Goes on proving that the preloaded SVGs rasterise for about `budget`
    // (all of them when `finish`). Once all are proved: the files found broken
    // (empty when none or nothing was preloaded), which then draw as missing
    // pictures do; nothing before.
    static constexpr std::chrono::microseconds kProofSlice{3000};
    std::optional<std::vector<AssetError>> DecodeProof(
        bool finish, std::chrono::microseconds budget = kProofSlice);

    // The texture to draw `name` at that pixel size; nullptr when the picture
    // cannot be had (logged on the first failure only).
    SDL_Texture* Get(std::string_view name, float drawnWidth, float drawnHeight) {
        return Get(name, drawnWidth, drawnHeight, false, false).texture;
    }
    struct Drawn {
        SDL_Texture* texture = nullptr;
        bool mirrored = false;  // the flips asked for are in the texture already
        // Every pixel opaque: drawn untinted at full alpha, a copy needs no
        // blending (the software renderer then copies rows, several times faster).
        bool opaque = false;
    };
    // The same for a picture drawn mirrored.
    Drawn Get(std::string_view name, float drawnWidth, float drawnHeight, bool flipX, bool flipY);

    // Before the first frame: its SVG rasters are taken from `folder` where a
    // previous run kept them, and once it ends the folder keeps exactly the
    // rasters it drew (written on a worker thread).
    void KeepFirstFrameIn(std::filesystem::path folder);
    // Waits for the first frame's rasters to be written (tests, and the end).
    void WaitForKeptRasters();

    // The long side an SVG is rasterised at for a drawn long side of `pixels`.
    static int SizeBucket(float pixels);

    // Call once per frame: evicts the least recently drawn rasters over budget.
    void EndFrame();

    // Rasterisations and decodes done so far (each one a new texture).
    std::uint64_t textureLoads() const { return loads; }
    // Rasters copied from the kept folder instead of being rasterised.
    std::uint64_t keptRastersUsed() const { return keptUsed; }
    std::size_t residentBytes() const { return bytes; }

private:
    // What a raster was made for: the exact size and mirror (Exact), or the
    // bucket in `width` (Buckets); a PNG has one, all zero.
    struct RasterKey {
        int width = 0;
        int height = 0;
        bool flipX = false;
        bool flipY = false;
        bool operator==(const RasterKey&) const = default;
    };
    struct Raster {
        RasterKey key;
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };
    struct Source {
        std::filesystem::path file;
        bool svg = false;
        bool failed = false;
        std::string document;  // the SVG text, kept to rasterise new sizes
        float width = 0.0f;    // natural size
        float height = 0.0f;
        std::vector<Raster> rasters;  // a PNG has one
    };

    // One source per file: "birds/a" and "birds/a.svg" share it.
    std::string_view FullName(std::string_view name);
    Source& Find(std::string_view fullName);
    bool Load(std::string_view name, Source& source, AssetError& error);
    SDL_Texture* Rasterize(Source& source, const RasterKey& key, AssetError& error);
    SDL_Surface* RasterizeSurface(Source& source, const RasterKey& key, AssetError& error);
    Raster* Keep(Source& source, const RasterKey& key, SDL_Surface* surface, AssetError& error);
    void Drop(Source& source, std::size_t raster);
    // Preload returns its errors; a failure found while drawing is logged.
    void Fail(std::string_view name, Source& source, const AssetError& error, bool log);

    SDL_Renderer* renderer;
    // A GPU filters a scaled picture for free; the software renderer's linear
    // filter costs several times its plain blit, so it keeps nearest.
    bool linearScaling = false;
    bool exact = false;
    std::filesystem::path artFolder;
    std::size_t budget;
    std::size_t bytes = 0;
    std::uint64_t frame = 1;
    std::uint64_t loads = 0;
    std::map<std::string, Source, std::less<>> sources;
    std::map<std::string, std::string, std::less<>> fullNames;  // short name -> with extension
    std::unique_ptr<SvgProof> proof;
    std::unique_ptr<RasterStore> kept;
    // The first frame's rasters, with the pixels of those not taken from `kept`.
    std::vector<std::pair<RasterId, SDL_Surface*>> firstFrame;
    std::uint64_t keptUsed = 0;
};

}  // namespace platform
