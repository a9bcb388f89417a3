#include "engine/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

FileFault FaultOfErrno(int error) {
    return error == ENOENT || error == ENOTDIR ? FileFault::Missing : FileFault::Unreadable;
}

// A descriptor open with O_NONBLOCK: regular files ignore the flag, and
// anything else is refused before a read or write could wait on it.
int KeepIfRegular(int fd, FileFault& fault) {
    struct stat status {};
    if (fd < 0) return -1;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        fault = FileFault::NotAFile;
        ::close(fd);
        return -1;
    }
    fault = FileFault::None;
    return fd;
}

// Whether what sits at the path, once opened, would not be a regular file: a
// FIFO without a reader refuses a non-blocking open for writing (ENXIO).
bool IsNotAFile(const std::filesystem::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

std::string Describe(const std::filesystem::path& file, FileFault fault, std::size_t limit) {
    switch (fault) {
        case FileFault::Missing:
            return file.string() + ": cannot be read (no such file)";
        case FileFault::NotAFile:
            return file.string() + ": not a regular file";
        case FileFault::TooLarge:
            return file.string() + ": longer than " + std::to_string(limit / 1024) +
                   " KiB, too long for what it should hold";
        case FileFault::Unreadable:
        case FileFault::None:
            break;
    }
    return file.string() + ": cannot be read";
}

}  // namespace

int OpenRegularFile(const std::filesystem::path& file, FileFault& fault) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        fault = FaultOfErrno(errno);
        return -1;
    }
    return KeepIfRegular(fd, fault);
}

int OpenRegularFileToAppend(const std::filesystem::path& file, FileFault& fault) {
    const int fd =
        ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        fault = errno == ENXIO || IsNotAFile(file) ? FileFault::NotAFile : FileFault::Unreadable;
        return -1;
    }
    return KeepIfRegular(fd, fault);
}

bool ReadTextFile(const std::filesystem::path& file, std::string& text, std::string& error,
                  std::size_t limit, FileFault* faultOut) {
    FileFault fault = FileFault::None;
    const int fd = OpenRegularFile(file, fault);
    std::string content;
    if (fd >= 0) {
        // One byte past the limit tells a file that is too long, however it
        // grows meanwhile.
        char buffer[16384];
        while (fault == FileFault::None) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n == 0) break;
            if (n < 0) {
                if (errno != EINTR) fault = FileFault::Unreadable;
                continue;
            }
            content.append(buffer, static_cast<std::size_t>(n));
            if (content.size() > limit) fault = FileFault::TooLarge;
        }
        ::close(fd);
    }
    if (faultOut != nullptr) *faultOut = fault;
    if (fault != FileFault::None) {
        error = Describe(file, fault, limit);
        return false;
    }
    text = std::move(content);
    return true;
}

bool ReadDataFile(const std::filesystem::path& file, std::string& text, std::string& error,
                  std::size_t limit, FileFault* faultOut) {
    FileFault fault = FileFault::None;
    const bool read = ReadTextFile(file, text, error, limit, &fault);
    if (faultOut != nullptr) *faultOut = fault;
    if (fault == FileFault::NotAFile || fault == FileFault::TooLarge) {
        const std::filesystem::path aside = SetAside(file);
        if (!aside.empty()) error += "; moved aside to " + aside.string();
    }
    return read;
}

std::filesystem::path SetAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".broken";
    std::error_code ec;
    std::filesystem::remove(aside, ec);  // an older one; a folder there is left alone
    std::filesystem::rename(file, aside, ec);
    return ec ? std::filesystem::path() : aside;
}

}  // namespace engine
