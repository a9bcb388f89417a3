// RasterStore: file names and header, reading a raster back (checked),
// writing the kept set on a worker thread.

#include "platform/sdl/raster_store.h"

#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <system_error>

#include "engine/text_file.h"
#include "platform/system/side_work.h"

namespace platform {
namespace {

// Not zero-terminated, so it is copied and compared by its size, not as a C string.
constexpr char kMagic[8] = {'p', 'l', 'u', 'm', 'r', 'a', 's', '1'};
constexpr const char* kExtension = ".raster";
// Bounds the sides read from a file before anything is allocated for them: 16384 x 16384 x 4 bytes
// is 1 GiB at most.
constexpr int kLargestSide = 16384;

// Written and read back as raw memory, so the order and width of the fields are the file format:
// 48 bytes without gaps, in the machine's own byte order. A changed layout needs a new kMagic, or
// old files could be misread.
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
    // Fills the struct up to a multiple of 8 bytes, so no unset padding reaches the file; it is
    // written as zero.
    std::uint32_t reserved;
};

// One byte for each of the lower parts: 2.6.3 becomes 0x020603.
std::uint32_t ImageVersion() {
    const SDL_version* v = IMG_Linked_Version();
    return (std::uint32_t{v->major} << 16) | (std::uint32_t{v->minor} << 8) | v->patch;
}

std::uint32_t Flips(const RasterId& id) {
    return (id.flipX ? 1u : 0u) | (id.flipY ? 2u : 0u);
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The pixels as one block: rows without padding, as SDL lays out 32-bit
// surfaces (the only kind kept), so a raster is one read and one sum.
std::size_t PixelBytes(const SDL_Surface* s) {
    return static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4;
}

bool Tight(const SDL_Surface* s) {
    return s->pitch == s->w * 4;
}

bool Write(const std::filesystem::path& file, const RasterId& id, SDL_Surface* s) {
    if (SDL_BYTESPERPIXEL(s->format->format) != 4 || s->w <= 0 || s->h <= 0 || !Tight(s)) {
        return false;
    }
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
    std::error_code ec;
    std::filesystem::remove(aside, ec);  // replaced, never opened: it may be a FIFO
    {
        File out(std::fopen(aside.c_str(), "wb"));
        if (!out) return false;
        if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
        const std::uint64_t sum = HashBytes(s->pixels, PixelBytes(s));
        ok = std::fwrite(&h, sizeof h, 1, out.get()) == 1 &&
             std::fwrite(s->pixels, PixelBytes(s), 1, out.get()) == 1;
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
        ok = ok && std::fwrite(&sum, sizeof sum, 1, out.get()) == 1;
        ok = std::fflush(out.get()) == 0 && ok;
    }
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
        const bool ours =
            name.ends_with(kExtension) || name.ends_with(std::string(kExtension) + ".new");
        if (ours && kept.count(name) == 0) {
            std::error_code removed;
            std::filesystem::remove(entry.path(), removed);
        }
    }
}

}  // namespace

// Takes blocks of 32 bytes, then the rest byte by byte: of 70 bytes, two rounds take 64 and the
// tail loop 6. The result names files and is stored in them, so any change here makes the existing
// files miss.
std::uint64_t HashBytes(const void* data, std::size_t size) {
    constexpr std::uint64_t kPrime = 0x100000001b3ull;
    // Four lanes side by side, so the multiplications do not wait on each other.
    std::uint64_t lane[4] = {0xcbf29ce484222325ull, 0x84222325cbf29ce4ull, 0x9e3779b97f4a7c15ull,
                             0xc2b2ae3d27d4eb4full};
    const auto* p = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 32 <= size; i += 32) {
        for (int k = 0; k < 4; ++k) {
            std::uint64_t word;
            // memcpy because the data need not be aligned for 8-byte reads.
            std::memcpy(&word, p + i + 8 * k, 8);
            lane[k] = (lane[k] ^ word) * kPrime;
            // A multiplication carries bits upwards only; the shift brings high bits back down.
            lane[k] ^= lane[k] >> 29;
        }
    }
    // Each lane gets its own power of the prime, so equal values in two lanes do not cancel out in
    // the XOR.
    std::uint64_t h = lane[0] ^ (lane[1] * kPrime) ^ (lane[2] * kPrime * kPrime) ^
                      (lane[3] * kPrime * kPrime * kPrime);
    for (; i < size; ++i) h = (h ^ p[i]) * kPrime;
    return h ^ size;
}

// Document 0x1f at 800x600 with flipX gives "000000000000001f-800x600-x.raster".
std::string RasterId::FileName() const {
    char name[80];
    std::snprintf(name, sizeof name, "%016llx-%dx%d%s%s", static_cast<unsigned long long>(document),
                  width, height, flipX ? "-x" : "", flipY ? "-y" : "");
    return std::string(name) + kExtension;
}

RasterStore::RasterStore(std::filesystem::path folder) : where(std::move(folder)) {}

RasterStore::~RasterStore() {
    Wait();
}

void RasterStore::Wait() {
    if (writer.valid()) writer.get();
}

SDL_Surface* RasterStore::Find(const RasterId& id) const {
    const std::filesystem::path file = where / id.FileName();
    // Only a regular file is read: a FIFO in the folder must not hold the start up.
    engine::FileFault fault = engine::FileFault::None;
    const int fd = engine::OpenRegularFile(file, fault);
    if (fd < 0) return nullptr;
    File in(::fdopen(fd, "rb"));
    if (!in) {
        ::close(fd);
        return nullptr;
    }
    Header h{};
    if (std::fread(&h, sizeof h, 1, in.get()) != 1 ||
        std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.document != id.document ||
        h.imageVersion != ImageVersion() || h.idWidth != id.width || h.idHeight != id.height ||
        h.flips != Flips(id) || SDL_BYTESPERPIXEL(h.format) != 4 || h.width <= 0 || h.height <= 0 ||
        h.width > kLargestSide || h.height > kLargestSide ||
        (id.height > 0 && (h.width != id.width || h.height != id.height))) {
        return nullptr;
    }
    const std::size_t pixelBytes = static_cast<std::size_t>(h.width) * h.height * 4;
    std::uint64_t sum = 0;
    std::error_code ec;
    if (std::filesystem::file_size(file, ec) != sizeof h + pixelBytes + sizeof sum) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, h.width, h.height, 32, h.format);
    if (s == nullptr) return nullptr;
    if (!Tight(s) || std::fread(s->pixels, pixelBytes, 1, in.get()) != 1 ||
        std::fread(&sum, sizeof sum, 1, in.get()) != 1 || sum != HashBytes(s->pixels, pixelBytes)) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

void RasterStore::KeepOnly(std::vector<std::pair<RasterId, SDL_Surface*>> rasters) {
    Wait();
    writer = StartAside([folder = where, rasters = std::move(rasters)] {
        WriteAll(folder, rasters);
        for (const auto& [id, surface] : rasters) {
            if (surface != nullptr) SDL_FreeSurface(surface);
        }
    });
}

}  // namespace platform
