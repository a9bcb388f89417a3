#pragma once
// The natural size of an SVG document, read from its root element's width and
// height (or its viewBox), so a picture can be rasterised at the size it is
// drawn without rasterising it once at its own size first.

#include <optional>
#include <string_view>

namespace platform {

struct SvgSize {
    float width = 0.0f;
    float height = 0.0f;
};

// nullopt when the text has no <svg> element with a usable size.
std::optional<SvgSize> ReadSvgSize(std::string_view document);

}  // namespace platform
