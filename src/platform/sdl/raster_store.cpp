// RasterStore: file names and header, reading a raster back (checked),
// writing the kept set on a worker thread.

#include "platform/sdl/raster_store.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <system_error>

namespace platform {
namespace {

constexpr char kMagic[8] = {'p', 'l', 'u', 'm', 'r', 'a', 's', '1'};
constexpr const char* kExtension = ".raster";
constexpr int kLargestSide = 16384;

struct Header {
    char magic[8];
    std::uint64_t document;
    std::uint32_t imageVersion;  // SDL_image's, which drew the pixels
    std::uint32_t format;        // SDL_PixelFormatEnum, 4 bytes a pixel
    std::int32_t idWidth;
    std::int32_t idHeight;
    std::uint32_t flips;
    std::int32_t width;  // the pixels' own size
    std::int32_t height;
    std::uint32_t reserved;
};

std::uint32_t ImageVersion() {
    const SDL_version* v = IMG_Linked_Version();
    return (std::uint32_t{v->major} << 16) | (std::uint32_t{v->minor} << 8) | v->patch;
}

std::uint32_t Flips(const RasterId& id) { return (id.flipX ? 1u : 0u) | (id.flipY ? 2u : 0u); }

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Row by row, so a pitch wider than the row never enters the sum.
std::uint64_t PixelSum(const SDL_Surface* s) {
    std::uint64_t sum = HashBytes(nullptr, 0);
    const auto* pixels = static_cast<const Uint8*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        sum ^= HashBytes(pixels + static_cast<std::ptrdiff_t>(y) * s->pitch,
                         static_cast<std::size_t>(s->w) * 4);
        sum *= 0x100000001b3ull;
    }
    return sum;
}

bool Write(const std::filesystem::path& file, const RasterId& id, SDL_Surface* s) {
    if (SDL_BYTESPERPIXEL(s->format->format) != 4 || s->w <= 0 || s->h <= 0) return false;
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.document = id.document;
    h.imageVersion = ImageVersion();
    h.format = s->format->format;
    h.idWidth = id.width;
    h.idHeight = id.height;
    h.flips = Flips(id);
    h.width = s->w;
    h.height = s->h;
    std::filesystem::path aside = file;
    aside += ".new";
    bool ok = true;
    {
        File out(std::fopen(aside.c_str(), "wb"));
        if (!out) return false;
        if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
        ok = std::fwrite(&h, sizeof h, 1, out.get()) == 1;
        const auto* pixels = static_cast<const Uint8*>(s->pixels);
        const std::size_t row = static_cast<std::size_t>(s->w) * 4;
        for (int y = 0; ok && y < s->h; ++y) {
            ok = std::fwrite(pixels + static_cast<std::ptrdiff_t>(y) * s->pitch, row, 1,
                             out.get()) == 1;
        }
        const std::uint64_t sum = PixelSum(s);
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
        ok = ok && std::fwrite(&sum, sizeof sum, 1, out.get()) == 1;
        ok = std::fflush(out.get()) == 0 && ok;
    }
    std::error_code ec;
    // Renamed whole into place, so a reader never sees half a file.
    if (ok) std::filesystem::rename(aside, file, ec);
    if (!ok || ec) std::filesystem::remove(aside, ec);
    return ok && !ec;
}

void WriteAll(const std::filesystem::path& folder,
              const std::vector<std::pair<RasterId, SDL_Surface*>>& rasters) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::set<std::string> kept;
    for (const auto& [id, surface] : rasters) {
        kept.insert(id.FileName());
        if (surface != nullptr && !ec) Write(folder / id.FileName(), id, surface);
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        const bool ours = name.ends_with(kExtension) ||
                          name.ends_with(std::string(kExtension) + ".new");
        if (ours && kept.count(name) == 0) {
            std::error_code removed;
            std::filesystem::remove(entry.path(), removed);
        }
    }
}

}  // namespace

std::uint64_t HashBytes(const void* data, std::size_t size) {
    constexpr std::uint64_t kPrime = 0x100000001b3ull;
    std::uint64_t h = 0xcbf29ce484222325ull;
    const auto* p = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * kPrime;
        h ^= h >> 32;
    }
    for (; i < size; ++i) h = (h ^ p[i]) * kPrime;
    return h ^ size;
}

std::string RasterId::FileName() const {
    char name[80];
    std::snprintf(name, sizeof name, "%016llx-%dx%d%s%s", static_cast<unsigned long long>(document),
                  width, height, flipX ? "-x" : "", flipY ? "-y" : "");
    return std::string(name) + kExtension;
}

RasterStore::RasterStore(std::filesystem::path folder) : where(std::move(folder)) {}

RasterStore::~RasterStore() { Wait(); }

void RasterStore::Wait() {
    if (writer.joinable()) writer.join();
}

SDL_Surface* RasterStore::Find(const RasterId& id) const {
    const std::filesystem::path file = where / id.FileName();
    File in(std::fopen(file.c_str(), "rb"));
    if (!in) return nullptr;
    Header h{};
    if (std::fread(&h, sizeof h, 1, in.get()) != 1 ||
        std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.document != id.document ||
        h.imageVersion != ImageVersion() || h.idWidth != id.width || h.idHeight != id.height ||
        h.flips != Flips(id) || SDL_BYTESPERPIXEL(h.format) != 4 || h.width <= 0 ||
        h.height <= 0 || h.width > kLargestSide || h.height > kLargestSide ||
        (id.height > 0 && (h.width != id.width || h.height != id.height))) {
        return nullptr;
    }
    const std::size_t row = static_cast<std::size_t>(h.width) * 4;
    std::error_code ec;
    if (std::filesystem::file_size(file, ec) != sizeof h + row * h.height + sizeof(std::uint64_t)) {
        return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, h.width, h.height, 32, h.format);
    if (s == nullptr) return nullptr;
    bool ok = true;
    auto* pixels = static_cast<Uint8*>(s->pixels);
    for (int y = 0; ok && y < h.height; ++y) {
        ok = std::fread(pixels + static_cast<std::ptrdiff_t>(y) * s->pitch, row, 1, in.get()) == 1;
    }
    std::uint64_t sum = 0;
    if (!ok || std::fread(&sum, sizeof sum, 1, in.get()) != 1 || sum != PixelSum(s)) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

void RasterStore::KeepOnly(std::vector<std::pair<RasterId, SDL_Surface*>> rasters) {
    Wait();
    writer = std::thread([folder = where, rasters = std::move(rasters)] {
        WriteAll(folder, rasters);
        for (const auto& [id, surface] : rasters) {
            if (surface != nullptr) SDL_FreeSurface(surface);
        }
    });
}

}  // namespace platform
