/*
 * Finds the first svg start tag by plain text search, without an XML parser, and takes the
 * picture's size from its attributes. ReadSvgSize cuts the tag out, Attribute picks a quoted value
 * from it and Length turns that value into a number. Width and height count only as a pair; if
 * either is unusable, the last two numbers of the viewBox decide.
 */
#include "platform/sdl/svg_size.h"

#include <cstdlib>
#include <string>

namespace platform {
namespace {

// The value of attribute `name` inside one start tag, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // The name must follow white space, so looking for width in `stroke-width="2" width="64"`
        // passes over the first hit and returns 64.
        const bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' ||
                                          tag[at - 1] == '\t' || tag[at - 1] == '\r');
        std::size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (wordStart && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && tag[p] == ' ') ++p;
            if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return {};
            const char quote = tag[p];
            const std::size_t end = tag.find(quote, p + 1);
            if (end == std::string_view::npos) return {};
            return tag.substr(p + 1, end - p - 1);
        }
        at += name.size();
    }
    return {};
}

// A length in user units; percentages and empty values do not count.
std::optional<float> Length(std::string_view text) {
    if (text.empty() || text.find('%') != std::string_view::npos) return std::nullopt;
    const std::string s(text);
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    // strtof stops at the first character that cannot belong to a number, so "24px" gives 24.
    // Writing the test as !(v > 0) also turns away NaN.
    if (end == s.c_str() || !(v > 0.0f)) return std::nullopt;
    return v;
}

}  // namespace

std::optional<SvgSize> ReadSvgSize(std::string_view document) {
    std::size_t start = document.find("<svg");
    // Passes over longer element names that merely begin with svg, such as <svgfoo>.
    while (start != std::string_view::npos && start + 4 < document.size() &&
           document[start + 4] != ' ' && document[start + 4] != '\n' &&
           document[start + 4] != '\t' && document[start + 4] != '\r' &&
           document[start + 4] != '>') {
        start = document.find("<svg", start + 4);
    }
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t end = document.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view tag = document.substr(start, end - start);

    const auto w = Length(Attribute(tag, "width"));
    const auto h = Length(Attribute(tag, "height"));
    if (w && h) return SvgSize{*w, *h};

    const std::string box(Attribute(tag, "viewBox"));
    float v[4] = {};
    const char* p = box.c_str();
    // "0 0 64 32" fills v with 0, 0, 64, 32 and gives 64 by 32. A missing viewBox is an empty
    // string here: strtof consumes nothing and the result is nullopt.
    for (float& value : v) {
        while (*p == ' ' || *p == ',') ++p;
        char* next = nullptr;
        value = std::strtof(p, &next);
        if (next == p) return std::nullopt;
        p = next;
    }
    if (!(v[2] > 0.0f) || !(v[3] > 0.0f)) return std::nullopt;
    return SvgSize{v[2], v[3]};
}

}  // namespace platform
