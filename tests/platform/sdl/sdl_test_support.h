#pragma once
// Shared pieces of the SDL platform tests: a private temporary folder, small
// pictures and sounds written by the test itself (never the shipped art), a
// log sink that keeps its lines, and an environment variable set for a scope.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "support/temp_folder.h"

namespace sdl_test {

using TempFolder = test_support::TempFolder;

void WriteText(const std::filesystem::path& file, const std::string& text);

// A width x height SVG filled with one colour ("#rrggbb").
std::string SquareSvg(int width, int height, const std::string& colour);

// A PNG of one colour, written through SDL_image.
void WritePng(const std::filesystem::path& file, int width, int height, SDL_Color colour);

// A 16-bit mono WAV: a sine of `hertz` for `seconds` at 22050 Hz.
void WriteSineWav(const std::filesystem::path& file, double hertz, double seconds);

// 0xRRGGBBAA of a PNG's pixel, read back through SDL_image.
std::uint32_t PngPixel(const std::filesystem::path& file, int x, int y);

struct LoggedLine {
    engine::LogLevel level;
    std::string message;
};

class RecordingLog final : public engine::LogSink {
public:
    void Write(engine::LogLevel level, std::string_view message) override {
        lines.push_back({level, std::string(message)});
    }
    // Lines at that level containing `part`.
    int Count(engine::LogLevel level, const std::string& part) const;

    std::vector<LoggedLine> lines;
};

class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name;
    std::optional<std::string> previous;
};

// Channels of 0xRRGGBBAA within `tolerance` of the expected colour.
bool Near(std::uint32_t actual, std::uint32_t expected, int tolerance = 3);

}  // namespace sdl_test
