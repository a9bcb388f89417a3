/*
 * Appends lines to a file and starts a new one when a byte limit would be passed. Append first has
 * CheckOnce look at what is already there, then rotates if the line would not fit, then opens,
 * writes and flushes. The checked flag ties the calls together: a failed move aside or a failed
 * write clears it, so the next Append tests the file's end again before it adds anything.
 */
#include "platform/analytics/json_lines_file.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/log.h"

namespace platform {
namespace {

// True when the file ends with a newline and its last line is JSON.
bool EndsCleanly(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size <= 0) return true;
    // The last line is short; read the tail only.
    const std::streamoff tail = std::min<std::streamoff>(size, 64 * 1024);
    // A file of 100000 bytes is read from offset 34464 for 65536 bytes; one smaller than the tail
    // is read from 0.
    in.seekg(size - tail);
    std::string text(static_cast<std::size_t>(tail), '\0');
    in.read(text.data(), tail);
    if (text.empty() || text.back() != '\n') return false;
    text.pop_back();
    const std::size_t start = text.find_last_of('\n');
    const std::string last = start == std::string::npos ? text : text.substr(start + 1);
    if (start == std::string::npos && tail < size) return false;  // a line longer than the tail
    return nlohmann::json::accept(last);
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
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) || EndsCleanly(file)) return;
    // An older .broken file is replaced, so at most one damaged file stays beside the live one.
    std::filesystem::rename(file, brokenPath(), ec);
    if (ec) {
        Warn("damaged and cannot be moved aside (" + ec.message() + "); not written");
        checked = false;  // try again with the next line
        return;
    }
    engine::Log::Warning("analytics file " + file.string() + " was damaged; moved aside to " +
                         brokenPath().string());
}

// A failed rename only warns; Append then goes on in the same file, past the limit.
void JsonLinesFile::Rotate() {
    std::error_code ec;
    std::filesystem::rename(file, rotatedPath(), ec);
    if (ec) Warn("cannot be rotated (" + ec.message() + ")");
}

bool JsonLinesFile::Append(const std::string& line) {
    CheckOnce();
    if (!checked) return false;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::exists(file, ec) ? std::filesystem::file_size(file, ec) : 0;
    // file_size gives a huge value on an error, so ec is tested first. With a limit of 1048576 and
    // 1048500 bytes in the file, a line of 80 makes 1048581 and rotates. An empty file takes even
    // a line longer than the limit.
    if (!ec && size > 0 && size + line.size() + 1 > limit) Rotate();
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) {
        Warn("cannot be opened for writing; events are not kept");
        return false;
    }
    out << line << '\n';
    out.flush();
    if (!out) {
        Warn("could not be written (disk full?); events are not kept");
        checked = false;  // a partial line is moved aside before the next one
        return false;
    }
    warned = false;
    return true;
}

}  // namespace platform
