#pragma once
// Rasters kept on disk between runs. The pictures a start draws first are
// copied from here on the next start instead of being rasterised again: the
// loading scene's full-screen background alone takes tens of ms in SDL_image's
// SVG rasteriser, a copy from the page cache about one.
//
// A file is named after a hash of the SVG's bytes, the raster's size and its
// mirror, so a changed picture or a new window size simply misses. Its header
// repeats the name's facts and the SDL_image version that drew it, and the
// pixels carry a checksum: a file from another build, or a damaged or
// truncated one, is not used (and is replaced by the next KeepOnly).

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <future>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A 64-bit hash of the bytes (FNV-1a over 8-byte words); for naming files
// and finding damage, not for security.
std::uint64_t HashBytes(const void* data, std::size_t size);
inline std::uint64_t HashBytes(std::string_view bytes) {
    return HashBytes(bytes.data(), bytes.size());
}

struct RasterId {
    std::uint64_t document = 0;  // HashBytes of the SVG text
    int width = 0;
    int height = 0;  // 0 where only the long side was asked for
    bool flipX = false;
    bool flipY = false;

    std::string FileName() const;
    bool operator==(const RasterId&) const = default;
};

class RasterStore {
public:
    explicit RasterStore(std::filesystem::path folder);
    ~RasterStore();  // waits for the files KeepOnly is writing
    RasterStore(const RasterStore&) = delete;
    RasterStore& operator=(const RasterStore&) = delete;

    // The kept pixels for `id` (a 32-bit surface the caller frees), or nullptr.
    SDL_Surface* Find(const RasterId& id) const;

    // Makes the folder hold exactly these rasters: one given with a surface is
    // written (the store owns and frees the surface), one without is kept as
    // it is, and every other raster file goes. The writing is done aside
    // (side_work.h), off the frame that asked for it where there are threads.
    void KeepOnly(std::vector<std::pair<RasterId, SDL_Surface*>> rasters);

    // Waits for the writing KeepOnly started.
    void Wait();

    const std::filesystem::path& folder() const { return where; }

private:
    std::filesystem::path where;
    std::future<void> writer;
};

}  // namespace platform
