#include "platform/analytics/json_lines_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/log.h"
#include "engine/text_file.h"

namespace platform {
namespace {

// True when the file ends with a newline and its last line is JSON.
bool EndsCleanly(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) return false;
    const off_t size = status.st_size;
    if (size <= 0) return true;
    // The last line is short; read the tail only.
    const off_t tail = std::min<off_t>(size, 64 * 1024);
    std::string text(static_cast<std::size_t>(tail), '\0');
    if (::pread(fd, text.data(), text.size(), size - tail) != static_cast<ssize_t>(tail)) {
        return false;
    }
    if (text.empty() || text.back() != '\n') return false;
    text.pop_back();
    const std::size_t start = text.find_last_of('\n');
    const std::string last = start == std::string::npos ? text : text.substr(start + 1);
    if (start == std::string::npos && tail < size) return false;  // a line longer than the tail
    return nlohmann::json::accept(last);
}

// Empty when the file is missing or a regular file ending in a whole JSON
// line; else what is wrong with it.
std::string FaultOf(const std::filesystem::path& file) {
    engine::FileFault fault = engine::FileFault::None;
    const int fd = engine::OpenRegularFile(file, fault);
    if (fd < 0) {
        if (fault == engine::FileFault::Missing) return {};
        return fault == engine::FileFault::NotAFile ? "not a regular file" : "cannot be read";
    }
    const bool clean = EndsCleanly(fd);
    ::close(fd);
    return clean ? std::string() : "damaged";
}

bool WriteWhole(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

JsonLinesFile::JsonLinesFile(std::filesystem::path file, std::uintmax_t limitBytes)
    : file(std::move(file)), limit(limitBytes) {}

std::filesystem::path JsonLinesFile::rotatedPath() const {
    return std::filesystem::path(file.string() + ".1");
}

std::filesystem::path JsonLinesFile::brokenPath() const {
    return std::filesystem::path(file.string() + ".broken");
}

void JsonLinesFile::Warn(const std::string& what) {
    if (warned) return;
    warned = true;
    engine::Log::Warning("analytics file " + file.string() + ": " + what);
}

void JsonLinesFile::CheckOnce() {
    if (checked) return;
    checked = true;
    const std::string fault = FaultOf(file);
    if (fault.empty()) return;
    std::error_code ec;
    std::filesystem::rename(file, brokenPath(), ec);
    if (ec) {
        Warn(fault + " and cannot be moved aside (" + ec.message() + "); not written");
        checked = false;  // try again with the next line
        return;
    }
    engine::Log::Warning("analytics file " + file.string() + ": " + fault + "; moved aside to " +
                         brokenPath().string());
}

// A failed rename only warns; Append then goes on in the same file, past the limit.
void JsonLinesFile::Rotate() {
    std::error_code ec;
    std::filesystem::rename(file, rotatedPath(), ec);
    if (ec) Warn("cannot be rotated (" + ec.message() + ")");
}

// Never waits: a FIFO put in the file's place since the check is moved aside
// too, and a regular file started instead.
int JsonLinesFile::OpenToAppend() {
    engine::FileFault fault = engine::FileFault::None;
    int fd = engine::OpenRegularFileToAppend(file, fault);
    if (fd < 0 && fault == engine::FileFault::NotAFile) {
        std::error_code ec;
        std::filesystem::rename(file, brokenPath(), ec);
        if (!ec) {
            engine::Log::Warning("analytics file " + file.string() +
                                 ": not a regular file; moved aside to " + brokenPath().string());
            fd = engine::OpenRegularFileToAppend(file, fault);
        }
    }
    return fd;
}

bool JsonLinesFile::Append(const std::string& line) {
    CheckOnce();
    if (!checked) return false;
    int fd = OpenToAppend();
    struct stat status {};
    if (fd >= 0 && ::fstat(fd, &status) == 0 && status.st_size > 0 &&
        static_cast<std::uintmax_t>(status.st_size) + line.size() + 1 > limit) {
        ::close(fd);
        Rotate();
        fd = OpenToAppend();
    }
    if (fd < 0) {
        Warn("cannot be opened for writing; events are not kept");
        return false;
    }
    const bool written = WriteWhole(fd, line + '\n');
    ::close(fd);
    if (!written) {
        Warn("could not be written (disk full?); events are not kept");
        checked = false;  // a partial line is moved aside before the next one
        return false;
    }
    warned = false;
    return true;
}

}  // namespace platform
