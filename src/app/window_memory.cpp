#include "app/window_memory.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/log.h"
#include "engine/text_file.h"

namespace app {
namespace {

constexpr int kMaxSide = 16384;
constexpr int kMaxCoordinate = 100000;

// The whole text must be one number within the range, so "800 " and "800px" fail. On failure out
// keeps its old value.
bool ReadInt(const std::string& text, int low, int high, int& out) {
    int v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || v < low || v > high) {
        return false;
    }
    out = v;
    return true;
}

// Returns a state when all five fields are usable; otherwise fault holds the reason for the
// caller's warning.
std::optional<WindowState> Parse(const std::string& text, std::string& fault) {
    std::map<std::string, std::string> values;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const std::size_t space = line.find(' ');
        if (space == std::string::npos) {
            fault = "line " + std::to_string(number) + " is not 'key value'";
            return std::nullopt;
        }
        // Splits at the first space: "width 800" gives key "width" and value "800". A repeated key
        // keeps its last value, and an unknown key is stored but not looked at.
        values[line.substr(0, space)] = line.substr(space + 1);
    }
    WindowState s;
    int fullscreen = 0;
    struct Field {
        const char* key;
        int low;
        int high;
        int* out;
    };
    // Each row points at the place its number goes to. The full screen flag passes through an int
    // because the table holds int pointers.
    const Field fields[] = {{"x", -kMaxCoordinate, kMaxCoordinate, &s.position.x},
                            {"y", -kMaxCoordinate, kMaxCoordinate, &s.position.y},
                            {"width", 64, kMaxSide, &s.size.width},
                            {"height", 64, kMaxSide, &s.size.height},
                            {"fullscreen", 0, 1, &fullscreen}};
    for (const Field& f : fields) {
        const auto it = values.find(f.key);
        // One missing or out-of-range field rejects the whole file, so a half-read state is not
        // returned.
        if (it == values.end() || !ReadInt(it->second, f.low, f.high, *f.out)) {
            fault = std::string("no usable ") + f.key;
            return std::nullopt;
        }
    }
    s.fullscreen = fullscreen == 1;
    return s;
}

}  // namespace

std::filesystem::path WindowStateFile(const std::filesystem::path& dataFolder) {
    return dataFolder / "window.txt";
}

std::optional<WindowState> ReadWindowState(const std::filesystem::path& file) {
    constexpr std::size_t kMaxBytes = 4096;  // the real file is a few lines
    std::string text;
    std::string fault;
    engine::FileFault kind = engine::FileFault::None;
    // A FIFO or a device in its place is put out of the way, so the next close
    // writes a real file.
    if (!engine::ReadDataFile(file, text, fault, kMaxBytes, &kind)) {
        if (kind == engine::FileFault::Missing) return std::nullopt;
        engine::Log::Warning("window: ignoring " + fault +
                             "; the window opens at its default place");
        return std::nullopt;
    }
    std::optional<WindowState> state = Parse(text, fault);
    if (!state) {
        engine::Log::Warning("window: ignoring " + file.string() + " (" + fault +
                             "); the window opens at its default place");
    }
    return state;
}

bool WriteWindowState(const std::filesystem::path& file, const WindowState& state) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temporary = file.string() + ".new";
    // Whatever sits there is replaced, never opened: a FIFO would hold the exit up.
    std::filesystem::remove(temporary, ec);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << "# Plumora's window when it was last closed (delete to forget it)\n"
            << "x " << state.position.x << "\n"
            << "y " << state.position.y << "\n"
            << "width " << state.size.width << "\n"
            << "height " << state.size.height << "\n"
            << "fullscreen " << (state.fullscreen ? 1 : 0) << "\n";
        out.close();
        if (!out) {
            engine::Log::Warning("window: cannot write " + temporary.string());
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        engine::Log::Warning("window: cannot replace " + file.string() + ": " + ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

void RecallWindow(const std::optional<WindowState>& state, bool sizeGiven, bool fullscreenGiven,
                  platform::WindowOptions& options) {
    // Comes before the early return, so the request holds on a first start too.
    if (fullscreenGiven) options.fullscreen = true;
    if (!state) return;
    // A given size also drops the remembered position, which belonged to a window of another size.
    if (!sizeGiven) {
        options.logicalSize = state->size;
        options.position = state->position;
    }
    if (!fullscreenGiven) options.fullscreen = state->fullscreen;
}

platform::WindowPosition FrameCorner(platform::WindowPosition inside,
                                     platform::FrameBorders frame) {
    return {inside.x - frame.left, inside.y - frame.top};
}

WindowState StateOf(platform::SdlWindow& window) {
    window.NoteWindowedGeometry();
    return {FrameCorner(window.windowedPosition(), window.windowedBorders()), window.windowedSize(),
            window.fullscreen()};
}

}  // namespace app
