/*
 * Renames a store file and its companions to a free name beside it, built from a UTC time.
 * BrokenStoreName picks the name; MoveBrokenStoreAside then moves the main file first and the
 * companions after it.
 */
#include "platform/store/broken_store.h"

#include <ctime>
#include <string>

namespace platform {
namespace {

constexpr const char* kCompanions[] = {"-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path out = file;
    out += suffix;
    return out;
}

// The companions' names must be free as well, since they are moved to the same name plus their
// suffix. symlink_status looks at a link itself, so even a link to nothing counts as taken.
bool Taken(const std::filesystem::path& candidate) {
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::symlink_status(candidate, ignored))) return true;
    for (const char* companion : kCompanions) {
        if (std::filesystem::exists(
                std::filesystem::symlink_status(WithSuffix(candidate, companion), ignored))) {
            return true;
        }
    }
    return false;
}

std::string UtcStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

std::filesystem::path BrokenStoreName(const std::filesystem::path& file,
                                      std::chrono::system_clock::time_point now) {
    const std::filesystem::path base = WithSuffix(file, ".broken-" + UtcStamp(now));
    std::filesystem::path candidate = base;
    for (int n = 2; Taken(candidate); ++n) {
        // Starts again from the base, so the third try ends in "-3" and not in "-2-3".
        candidate = base;
        candidate += '-';
        candidate += std::to_string(n);
    }
    return candidate;
}

std::filesystem::path MoveBrokenStoreAside(const std::filesystem::path& file,
                                           std::chrono::system_clock::time_point now,
                                           std::error_code& error) {
    error.clear();
    // A free name matters because a POSIX rename silently replaces an existing file.
    const std::filesystem::path target = BrokenStoreName(file, now);
    std::filesystem::rename(file, target, error);
    if (error) return {};
    // The write-ahead log may hold the newest pages of the broken file; it
    // travels with it. A missing companion is the common case, not an error.
    for (const char* companion : kCompanions) {
        const std::filesystem::path from = WithSuffix(file, companion);
        std::error_code statError;
        if (!std::filesystem::exists(std::filesystem::symlink_status(from, statError))) continue;
        std::filesystem::rename(from, WithSuffix(target, companion), error);
        // The main file has already moved by now and is not moved back, so an empty result does
        // not mean that nothing changed.
        if (error) return {};
    }
    return target;
}

}  // namespace platform
