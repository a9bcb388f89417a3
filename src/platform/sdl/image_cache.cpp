// ImageCache: lookup, loading (file reading, SVG size, PNG decode), SVG
// rasterisation at the exact drawn size or by size bucket, eviction.

#include "platform/sdl/image_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/log.h"
#include "platform/sdl/svg_size.h"

namespace platform {
namespace {

// An empty file counts as read and leaves out empty; it is for the caller's parsing to refuse it.
bool ReadFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = std::move(s).str();
    return !in.bad();
}

// Only a dot after the last slash counts: "ui/star.svg" has an extension, "v1.2/star" has none.
bool HasExtension(std::string_view name) {
    const std::size_t slash = name.find_last_of('/');
    const std::size_t dot = name.find_last_of('.');
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
}

}  // namespace

ImageCache::ImageCache(SDL_Renderer* renderer, std::filesystem::path artFolder,
                       std::size_t budgetBytes, Sizing sizing)
    : renderer(renderer), artFolder(std::move(artFolder)), budget(budgetBytes) {
    SDL_RendererInfo info{};
    // Without a renderer, or when its description cannot be had, this stays false, and ByRenderer
    // then chooses exact sizes as it does for the software renderer.
    linearScaling = renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
                    (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    exact = sizing == Sizing::Exact || (sizing == Sizing::ByRenderer && !linearScaling);
}

// The renderer must still exist here, because the textures belong to it. firstFrame holds surfaces
// only if the first frame was never ended; its null entries stand for pixels that came from the
// store.
ImageCache::~ImageCache() {
    for (auto& [id, surface] : firstFrame) {
        if (surface != nullptr) SDL_FreeSurface(surface);
    }
    for (auto& [name, source] : sources) {
        for (Raster& r : source.rasters) SDL_DestroyTexture(r.texture);
    }
}

int ImageCache::SizeBucket(float pixels) {
    // Written as a negation so that NaN ends here too, not in the rounding below.
    if (!(pixels > 0.0f)) return 4;
    // Finer steps for small pictures, where one step is a larger share.
    const int step = pixels < 64.0f ? 4 : pixels < 256.0f ? 8 : pixels < 512.0f ? 16 : 32;
    // Rounds to the nearest step, so the result can be a little under the drawn size: 50 gives 52,
    // 300 gives 304 and 1000 gives 992. A size of 1 rounds to 0 and is raised to the step, 4.
    const int bucket = static_cast<int>(std::lround(pixels / static_cast<float>(step))) * step;
    return std::clamp(bucket, step, 8192);
}

// Loads pictures ahead of drawing and returns the errors instead of logging them. A PNG is decoded
// and made a texture here. An SVG is only read and measured; whether it can be drawn is left to
// the proof that DecodeProof advances. A picture that failed earlier is reported again, with a
// general reason.
std::vector<AssetError> ImageCache::Preload(const std::vector<std::string>& names) {
    std::vector<AssetError> errors;
    std::vector<SvgProof::Job> svgs;
    for (const std::string& given : names) {
        const std::string_view name = FullName(given);
        Source& source = Find(name);
        if (source.failed) {
            errors.push_back({std::string(name), source.file, "could not be loaded"});
            continue;
        }
        if (!source.file.empty()) continue;  // already loaded
        AssetError error;
        if (!Load(name, source, error)) {
            Fail(name, source, error, false);
            errors.push_back(error);
            continue;
        }
        if (source.svg) svgs.push_back({std::string(name), source.file, source.document});
    }
    if (!svgs.empty()) {
        if (proof) DecodeProof(true);  // one proof at a time
        proof = std::make_unique<SvgProof>(std::move(svgs));
    }
    return errors;
}

// An empty optional means the proof needs more calls; an empty list means it is done, or there was
// none, with nothing wrong. The budget here is time and hides the member of the same name, which
// counts bytes.
std::optional<std::vector<AssetError>> ImageCache::DecodeProof(bool finish,
                                                               std::chrono::microseconds budget) {
    if (!proof) return std::vector<AssetError>{};
    if (finish) budget = std::chrono::microseconds::max();
    if (!proof->Advance(budget)) return std::nullopt;
    // The list is copied because the proof that owns it is freed next. Each picture named in it is
    // marked failed, so Get will not try to draw it.
    std::vector<AssetError> errors = proof->errors();
    proof.reset();
    for (const AssetError& error : errors) Fail(error.name, Find(error.name), error, false);
    return errors;
}

// Adds the extension to a bare name: .svg if that file exists, else .png, unchecked, so a missing
// picture fails later in Load with a .png path. The answer is remembered, so the disk is asked
// once per name. The view returned points into the argument or into the map, so a caller's string
// must outlive it.
std::string_view ImageCache::FullName(std::string_view name) {
    if (HasExtension(name)) return name;
    auto full = fullNames.find(name);
    if (full == fullNames.end()) {
        std::string withExtension = std::string(name) + ".svg";
        std::error_code ec;
        if (!std::filesystem::exists(artFolder / withExtension, ec)) {
            withExtension = std::string(name) + ".png";
        }
        full = fullNames.emplace(std::string(name), std::move(withExtension)).first;
    }
    return full->second;
}

// The first request makes an empty Source. Its empty file path is the sign, for Preload and Get,
// that Load has not run yet.
ImageCache::Source& ImageCache::Find(std::string_view name) {
    auto it = sources.find(name);
    if (it == sources.end()) it = sources.emplace(std::string(name), Source{}).first;
    return it->second;
}

// Fills in a Source from disk. An SVG keeps its text, to be drawn later at whatever size is
// needed; any other picture becomes its one texture now, and its bytes are let go. On failure only
// error.reason is left to set, since name and file are filled in first.
bool ImageCache::Load(std::string_view name, Source& source, AssetError& error) {
    const std::filesystem::path file = artFolder / std::string(name);
    source.file = file;
    error = {std::string(name), file, ""};
    std::string bytes;
    if (!ReadFile(file, bytes)) {
        error.reason = std::filesystem::exists(file) ? "cannot be read" : "file not found";
        return false;
    }
    source.svg = file.extension() == ".svg";
    if (source.svg) {
        const auto size = ReadSvgSize(bytes);
        if (!size) {
            error.reason = "not an SVG document with a size";
            return false;
        }
        source.width = size->width;
        source.height = size->height;
        source.document = std::move(bytes);
        return true;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close rw. The stream reads straight from bytes, which must stay alive
    // until the decoding is over.
    SDL_Surface* surface = IMG_Load_RW(rw, 1);
    if (surface == nullptr) {
        error.reason = std::string("cannot be decoded: ") + IMG_GetError();
        return false;
    }
    source.width = static_cast<float>(surface->w);
    source.height = static_cast<float>(surface->h);
    // The texture has its own copy of the pixels, so the surface is freed whether or not Keep
    // succeeded.
    const bool made = Keep(source, RasterKey{}, surface, error) != nullptr;
    SDL_FreeSurface(surface);
    return made;
}

namespace {

// Mirrors a 32-bit surface in place.
void Mirror(SDL_Surface* surface, bool flipX, bool flipY) {
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    const int w = surface->w;
    const int h = surface->h;
    if (flipX) {
        for (int y = 0; y < h; ++y) {
            auto* row =
                reinterpret_cast<Uint32*>(pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch);
            std::reverse(row, row + w);
        }
    }
    if (flipY) {
        for (int y = 0; y < h / 2; ++y) {
            std::swap_ranges(pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                             pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch + w * 4,
                             pixels + static_cast<std::ptrdiff_t>(h - 1 - y) * surface->pitch);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

// The raster stretched (once) to exactly w x h where the picture's own shape
// leaves it a pixel off, or drawn squashed.
SDL_Surface* ToExactSize(SDL_Surface* surface, int w, int h) {
    // Takes over the surface: it comes back as it is or is freed, also when the new one cannot be
    // made and the result is null.
    if (surface->w == w && surface->h == h) return surface;
    SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, surface->format->format);
    if (exact != nullptr) {
        // Copies alpha and colour as they are. Blending onto the empty surface would darken
        // see-through pixels: 200 at alpha 128 would become about 100.
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(surface, nullptr, exact, nullptr);
    }
    SDL_FreeSurface(surface);
    return exact;
}

// Whether every pixel of a 32-bit surface with alpha is fully opaque.
bool IsOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    if (f->BytesPerPixel != 4) return false;
    if (f->Amask == 0) return true;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & f->Amask) != f->Amask) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return opaque;
}

}  // namespace

SDL_Surface* ImageCache::RasterizeSurface(Source& source, const RasterKey& key, AssetError& error) {
    SDL_RWops* rw =
        SDL_RWFromConstMem(source.document.data(), static_cast<int>(source.document.size()));
    SDL_Surface* surface = nullptr;
    if (exact) {
        // Fitted inside the box in the picture's own shape, then made exact.
        surface = IMG_LoadSizedSVG_RW(rw, key.width, key.height);
    } else {
        // Only the long side is given: the picture keeps its own shape.
        const bool wide = source.width >= source.height;
        surface = IMG_LoadSizedSVG_RW(rw, wide ? key.width : 0, wide ? 0 : key.width);
    }
    SDL_RWclose(rw);
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) {
        error.reason = std::string("cannot be rasterised: ") + IMG_GetError();
        if (surface != nullptr) SDL_FreeSurface(surface);
        return nullptr;
    }
    if (exact) {
        surface = ToExactSize(surface, key.width, key.height);
        if (surface == nullptr) {
            error.reason = std::string("cannot be sized: ") + SDL_GetError();
            return nullptr;
        }
        if (key.flipX || key.flipY) Mirror(surface, key.flipX, key.flipY);
    }
    return surface;
}

// Makes the texture for one key, taking the pixels from the kept folder when they are there and
// drawing the SVG otherwise. During the first frame it also records each raster used, so that
// EndFrame can hand the store the full set. Null means failure, with the reason in error.
SDL_Texture* ImageCache::Rasterize(Source& source, const RasterKey& key, AssetError& error) {
    // Only the first frame's pictures go through the kept folder.
    const bool firstFrameKept = kept != nullptr && frame == 1;
    RasterId id;
    SDL_Surface* surface = nullptr;
    bool fromKept = false;
    if (firstFrameKept) {
        // The hash of the SVG text is part of the id, so an edited picture does not match pixels
        // kept from its older text.
        id = {HashBytes(source.document), key.width, key.height, key.flipX, key.flipY};
        surface = kept->Find(id);
        fromKept = surface != nullptr;
    }
    if (surface == nullptr) surface = RasterizeSurface(source, key, error);
    if (surface == nullptr) return nullptr;
    Raster* r = Keep(source, key, surface, error);
    if (r != nullptr && firstFrameKept) {
        keptUsed += fromKept ? 1 : 0;
        // Pixels already kept need not be written again.
        firstFrame.emplace_back(id, fromKept ? nullptr : surface);
        if (!fromKept) surface = nullptr;  // the store frees it once written
    }
    if (surface != nullptr) SDL_FreeSurface(surface);
    return r != nullptr ? r->texture : nullptr;
}

// Uploads the surface and adds the raster to the source; the surface remains the caller's. The
// pointer returned is good only until the source's list of rasters next changes.
ImageCache::Raster* ImageCache::Keep(Source& source, const RasterKey& key, SDL_Surface* surface,
                                     AssetError& error) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture == nullptr) {
        error.reason = std::string("no texture: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (linearScaling) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++loads;
    // Counted at four bytes per pixel, so 104x52 adds 21632. EndFrame compares the sum with the
    // budget, and Drop must take off the same amount.
    const std::size_t size = static_cast<std::size_t>(surface->w) * surface->h * 4;
    bytes += size;
    source.rasters.push_back({key, texture, IsOpaque(surface), size, frame});
    return &source.rasters.back();
}

// The texture and its size are read before the entry is erased. Erasing moves later rasters down
// by one, so an index or pointer held across this call may no longer fit.
void ImageCache::Drop(Source& source, std::size_t raster) {
    SDL_DestroyTexture(source.rasters[raster].texture);
    bytes -= source.rasters[raster].bytes;
    source.rasters.erase(source.rasters.begin() + static_cast<std::ptrdiff_t>(raster));
}

// Nothing here clears the flag, so a failed picture is not tried again and Get logs it once, not
// on each frame. Callers that return the error themselves pass false for log.
void ImageCache::Fail(std::string_view name, Source& source, const AssetError& error, bool log) {
    source.failed = true;
    if (log) engine::Log::Error("image \"" + std::string(name) + "\": " + error.Message());
}

// Gives the texture to draw for a name and size, loading the picture on its first use. The size
// becomes a key, a raster with that key is reused, and only a missing one is made. An empty result
// means there is nothing to draw, because of a failure or a size under one pixel.
ImageCache::Drawn ImageCache::Get(std::string_view given, float drawnWidth, float drawnHeight,
                                  bool flipX, bool flipY) {
    const std::string_view name = FullName(given);
    Source& source = Find(name);
    if (source.failed) return {};
    AssetError error;
    if (source.file.empty() && !Load(name, source, error)) {
        Fail(name, source, error, true);
        return {};
    }
    RasterKey key;
    if (source.svg && exact) {
        // The software renderer draws a float rectangle at its whole pixels.
        key = {static_cast<int>(drawnWidth), static_cast<int>(drawnHeight), flipX, flipY};
        // Too small to show just now is not a failure, so the picture is not marked and can be
        // drawn when it grows.
        if (key.width <= 0 || key.height <= 0) return {};
    } else if (source.svg) {
        // Enough resolution for the larger of the two drawn scales.
        const float scale = std::max(drawnWidth / source.width, drawnHeight / source.height);
        // A 100x200 picture drawn at 50x125 has scales 0.5 and 0.625; the larger gives a long side
        // of 125, which becomes the bucket 128. Nearby sizes share that raster, so a picture that
        // grows slowly is not redrawn on each frame.
        key.width = SizeBucket(std::max(source.width, source.height) * scale);
    }
    // True only in exact mode, where the pixels are already turned. Otherwise the flips are not in
    // the key, and the caller has to apply them.
    const bool mirrored = key.flipX || key.flipY;
    for (Raster& r : source.rasters) {
        // A PNG has a single raster that serves every size, so its key is not compared.
        if (r.key == key || !source.svg) {
            r.lastFrame = frame;
            return {r.texture, mirrored, r.opaque};
        }
    }
    // Only an SVG gets here: a PNG that loaded has its raster, and EndFrame does not drop it.
    SDL_Texture* texture = Rasterize(source, key, error);
    if (texture == nullptr) {
        Fail(name, source, error, true);
        return {};
    }
    // Keep added the new raster at the end, so the last one is the one just made.
    return {texture, mirrored, source.rasters.back().opaque};
}

void ImageCache::KeepFirstFrameIn(std::filesystem::path folder) {
    // Ignored once the first frame has ended, since only rasters of frame 1 are looked up or
    // stored.
    if (frame == 1) kept = std::make_unique<RasterStore>(std::move(folder));
}

void ImageCache::WaitForKeptRasters() {
    if (kept) kept->Wait();
}

// Call once after each drawn frame. It hands the first frame's pixels to the store, moves the
// frame count on and then frees rasters, by age at intervals and by budget each time.
void ImageCache::EndFrame() {
    if (kept && frame == 1) kept->KeepOnly(std::move(firstFrame));
    // A vector that was moved from may hold anything, and the destructor would free surfaces still
    // listed here.
    firstFrame.clear();
    ++frame;
    // Now and then, what has not been drawn for a while goes.
    if (frame % 64 == 0) {
        for (auto& [name, source] : sources) {
            if (!source.svg) continue;  // a PNG cannot be made again cheaply
            // Goes backwards because Drop shifts the later entries; the ones still to be checked
            // keep their index.
            for (std::size_t i = source.rasters.size(); i-- > 0;) {
                if (source.rasters[i].lastFrame + kIdleFrames < frame) Drop(source, i);
            }
        }
    }
    // Each pass frees the SVG raster drawn longest ago, over all pictures, until the sum fits.
    while (bytes > budget) {
        Source* owner = nullptr;
        std::size_t oldest = 0;
        for (auto& [name, source] : sources) {
            if (!source.svg) continue;
            for (std::size_t i = 0; i < source.rasters.size(); ++i) {
                const Raster& r = source.rasters[i];
                // The count has already moved on. After frame 10 it is 11, so a raster last drawn
                // in 10 is spared and one from 9 may go.
                if (r.lastFrame + 1 >= frame) continue;  // drawn last frame
                if (owner == nullptr || r.lastFrame < owner->rasters[oldest].lastFrame) {
                    owner = &source;
                    oldest = i;
                }
            }
        }
        // What is left was just drawn or is a PNG. The cache then stays over its budget, since
        // freeing rasters in use would mean drawing them again on the next frame.
        if (owner == nullptr) return;
        Drop(*owner, oldest);
    }
}

}  // namespace platform
