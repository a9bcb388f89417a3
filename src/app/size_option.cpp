/*
 * Turns text such as "1280x720" into a screen size, splitting at the first x.
 */
#include "app/size_option.h"

#include <charconv>

namespace app {

bool ParseSize(const std::string& text, engine::ScreenSize& size) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    int w = 0;
    int h = 0;
    const char* begin = text.data();
    const char* mid = begin + x;
    const char* end = begin + text.size();
    auto a = std::from_chars(begin, mid, w);
    auto b = std::from_chars(mid + 1, end, h);
    // Each number must use up its whole part: "640x480px" stops at the p and fails, as does "x480"
    // with no digits.
    if (a.ec != std::errc() || a.ptr != mid || b.ec != std::errc() || b.ptr != end) return false;
    if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
    size = {w, h};
    return true;
}

}  // namespace app
