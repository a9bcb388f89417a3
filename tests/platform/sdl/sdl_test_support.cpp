/*
 * Makes the pictures, sounds and environment settings that the SDL tests start from, and reads
 * back pixels and log lines for them to check. The writers create parent folders as needed and
 * throw when a file cannot be written, so a broken setup does not pass for a wrong result. Colours
 * read from a file are packed as 0xRRGGBBAA, the form Near compares.
 */
#include "sdl_test_support.h"

#include <SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

namespace sdl_test {

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    // A failed open leaves the stream in a failed state too, so this one check covers it.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string SquareSvg(int width, int height, const std::string& colour) {
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
           "\" viewBox=\"0 0 " + w + " " + h + "\"><rect x=\"0\" y=\"0\" width=\"" + w +
           "\" height=\"" + h + "\" fill=\"" + colour + "\"/></svg>\n";
}

void WritePng(const std::filesystem::path& file, int width, int height, SDL_Color c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    std::filesystem::create_directories(file.parent_path());
    const int rc = IMG_SavePNG(s, file.c_str());
    // Freed before the result is checked, so the throw below does not leak the surface.
    SDL_FreeSurface(s);
    if (rc != 0) throw std::runtime_error("cannot write " + file.string());
}

void WriteSineWav(const std::filesystem::path& file, double hertz, double seconds) {
    const std::uint32_t rate = 22050;
    // The fraction is cut off: 0.5 seconds gives 11025 samples, or 22050 bytes of data.
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::string data;
    for (std::uint32_t i = 0; i < samples; ++i) {
        const auto v = static_cast<std::int16_t>(std::lround(
            12000.0 * std::sin(2.0 * 3.14159265358979 * hertz * i / static_cast<double>(rate))));
        // WAV samples are stored low byte first, whatever the byte order of the machine.
        data.push_back(static_cast<char>(v & 0xff));
        data.push_back(static_cast<char>((v >> 8) & 0xff));
    }
    auto u32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                           static_cast<char>((v >> 16) & 0xff),
                           static_cast<char>((v >> 24) & 0xff)};
    };
    auto u16 = [](std::uint16_t v) {
        return std::string{static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
    };
    const auto size = static_cast<std::uint32_t>(data.size());
    // The RIFF size leaves out its own eight bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36. Half a second gives 36 + 22050 = 22086.
    const std::string wav = "RIFF" + u32(36 + size) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) +
                            u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" + u32(size) +
                            data;
    WriteText(file, wav);
}

// Answers 0 when the file cannot be loaded or the point lies outside it, which is also the value
// of a fully clear black pixel.
std::uint32_t PngPixel(const std::filesystem::path& file, int x, int y) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) return 0;
    // Converted so that the bytes lie in the order R, G, B, A on every machine, as the packing
    // below expects.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (s == nullptr || x < 0 || y < 0 || x >= s->w || y >= s->h) {
        if (s != nullptr) SDL_FreeSurface(s);
        return 0;
    }
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    const std::uint32_t v = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) |
                            (std::uint32_t{p[2]} << 8) | p[3];
    SDL_FreeSurface(s);
    return v;
}

int RecordingLog::Count(engine::LogLevel level, const std::string& part) const {
    int n = 0;
    for (const auto& l : lines) n += l.level == level && l.message.find(part) != std::string::npos;
    return n;
}

ScopedEnv::ScopedEnv(const char* n, const std::optional<std::string>& value) : name(n) {
    // Copied before the variable is changed, since that can invalidate the pointer from getenv. A
    // variable that was not set leaves `previous` empty, so the destructor removes it instead of
    // setting it to an empty string.
    if (const char* old = std::getenv(n)) previous = old;
    if (value) {
        setenv(n, value->c_str(), 1);
    } else {
        unsetenv(n);
    }
}

ScopedEnv::~ScopedEnv() {
    if (previous) {
        setenv(name.c_str(), previous->c_str(), 1);
    } else {
        unsetenv(name.c_str());
    }
}

// Compares the four channels one by one, alpha included. With a tolerance of 3, a difference of 3
// passes and 4 fails.
bool Near(std::uint32_t actual, std::uint32_t expected, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((actual >> shift) & 0xff);
        const int e = static_cast<int>((expected >> shift) & 0xff);
        if (std::abs(a - e) > tolerance) return false;
    }
    return true;
}

}  // namespace sdl_test
