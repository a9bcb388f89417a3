#include "platform/store/store_length.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace platform {
namespace {

// Offsets in the database header and the write-ahead log (SQLite's file format).
constexpr std::size_t kHeaderBytes = 100;
constexpr std::size_t kPageSizeAt = 16;
constexpr std::size_t kChangeCounterAt = 24;
constexpr std::size_t kPageCountAt = 28;
constexpr std::size_t kValidForAt = 92;
constexpr std::size_t kWalHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
constexpr std::uint32_t kWalMagic = 0x377f0682;  // low bit: big-endian checksums
constexpr std::uint32_t kWalVersion = 3007000;

std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

std::uint32_t LittleEndian32(const unsigned char* p) {
    return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) |
           std::uint32_t{p[0]};
}

// The log's running checksum over a multiple of 8 bytes.
void Checksum(bool bigEndian, const unsigned char* bytes, std::size_t count,
              std::array<std::uint32_t, 2>& sum) {
    for (std::size_t i = 0; i + 8 <= count; i += 8) {
        const std::uint32_t a = bigEndian ? BigEndian32(bytes + i) : LittleEndian32(bytes + i);
        const std::uint32_t b =
            bigEndian ? BigEndian32(bytes + i + 4) : LittleEndian32(bytes + i + 4);
        sum[0] += a + sum[1];
        sum[1] += b + sum[0];
    }
}

struct LoggedPages {
    std::set<std::uint32_t> pages;  // every page a committed frame holds
    std::uint32_t storePages = 0;   // the store's size at the last commit; 0: no commit
};

// The committed frames of the log, read as SQLite reads them at recovery:
// frames count while their salts and running checksum hold, up to the last
// one that ends a transaction. A missing or foreign log holds nothing.
LoggedPages ReadLog(const std::filesystem::path& log, std::uint32_t pageSize) {
    LoggedPages logged;
    std::ifstream in(log, std::ios::binary);
    unsigned char header[kWalHeaderBytes];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return logged;
    const std::uint32_t magic = BigEndian32(header);
    if ((magic & ~1u) != kWalMagic || BigEndian32(header + 4) != kWalVersion ||
        BigEndian32(header + 8) != pageSize) {
        return logged;
    }
    const bool bigEndian = (magic & 1u) != 0;
    std::array<std::uint32_t, 2> sum{0, 0};
    Checksum(bigEndian, header, 24, sum);
    if (sum[0] != BigEndian32(header + 24) || sum[1] != BigEndian32(header + 28)) return logged;

    std::vector<unsigned char> frame(kFrameHeaderBytes + pageSize);
    std::set<std::uint32_t> pending;
    while (in.read(reinterpret_cast<char*>(frame.data()),
                   static_cast<std::streamsize>(frame.size()))) {
        const unsigned char* h = frame.data();
        const std::uint32_t page = BigEndian32(h);
        if (page == 0 || BigEndian32(h + 8) != BigEndian32(header + 16) ||
            BigEndian32(h + 12) != BigEndian32(header + 20)) {
            break;
        }
        Checksum(bigEndian, h, 8, sum);
        Checksum(bigEndian, h + kFrameHeaderBytes, pageSize, sum);
        if (sum[0] != BigEndian32(h + 16) || sum[1] != BigEndian32(h + 20)) break;
        pending.insert(page);
        if (const std::uint32_t commitSize = BigEndian32(h + 4); commitSize != 0) {
            logged.pages.merge(pending);
            pending.clear();
            logged.storePages = commitSize;
        }
    }
    return logged;
}

std::filesystem::path LogOf(const std::filesystem::path& file) {
    std::filesystem::path log = file;
    log += "-wal";
    return log;
}

}  // namespace

StoreFileCheck CheckFileLength(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return {StoreFileState::Unusable, "cannot read the file: " + error.message()};
    if (size == 0) return {};
    std::ifstream in(file, std::ios::binary);
    unsigned char header[kHeaderBytes];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) {
        return {StoreFileState::Broken,
                "cut short: " + std::to_string(size) + " bytes, less than a database header"};
    }
    const std::uint32_t rawPageSize =
        (std::uint32_t{header[kPageSizeAt]} << 8) | std::uint32_t{header[kPageSizeAt + 1]};
    const std::uint32_t pageSize = rawPageSize == 1 ? 65536 : rawPageSize;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) {
        return {StoreFileState::Broken, "the header gives no valid page size"};
    }
    const std::uintmax_t wholePages = size / pageSize;
    // The header's count is trusted only when the writer that set it kept it
    // up to date, as SQLite tells by the matching change counter.
    const std::uint32_t headerPages = BigEndian32(header + kPageCountAt);
    const bool headerCounts = headerPages != 0 && BigEndian32(header + kChangeCounterAt) ==
                                                      BigEndian32(header + kValidForAt);
    std::uintmax_t storePages =
        headerCounts ? headerPages : wholePages + (size % pageSize != 0 ? 1 : 0);
    const LoggedPages logged = ReadLog(LogOf(file), pageSize);
    if (logged.storePages != 0) storePages = logged.storePages;
    for (std::uintmax_t page = wholePages + 1; page <= storePages; ++page) {
        if (logged.pages.count(static_cast<std::uint32_t>(page)) != 0) continue;
        return {StoreFileState::Broken,
                "cut short: " + std::to_string(size) + " bytes hold " + std::to_string(wholePages) +
                    " whole pages of " + std::to_string(pageSize) + " bytes, but the store has " +
                    std::to_string(storePages) + " and page " + std::to_string(page) +
                    " is in no write-ahead log"};
    }
    return {};
}

}  // namespace platform
