/*
 * Turns the art manifest's JSON into checked entries, and draws and measures the pictures they
 * describe. LoadManifest reads the file and passes its text to ParseManifest, which gives up at
 * the first problem and returns nothing but a message in `error`. The drawing half does not depend
 * on parsing: DrawnSize yields pixel dimensions that suit RasteriseSvg, whose ARGB8888 surfaces
 * have the layout that the two alpha scans read directly. ColourDistance compares two colours by
 * how different they look.
 */
#include "art_manifest.h"

#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace plumora::art {

// The first entry wins if a role occurs twice. The pointer leads into `entries`, so adding entries
// or destroying the manifest can invalidate it; the same holds for WithPrefix.
const ArtEntry* ArtManifest::Find(const std::string& role) const {
    for (const auto& e : entries) {
        if (e.role == role) return &e;
    }
    return nullptr;
}

std::vector<const ArtEntry*> ArtManifest::WithPrefix(const std::string& prefix) const {
    std::vector<const ArtEntry*> out;
    for (const auto& e : entries) {
        // Matches only at the start of the role and keeps the manifest's order; an empty prefix
        // matches all entries.
        if (e.role.rfind(prefix, 0) == 0) out.push_back(&e);
    }
    return out;
}

namespace {

// Both numbers are checked before either is written, so a failed read leaves the caller's values
// untouched.
bool ReadPair(const nlohmann::json& j, const char* key, float* a, float* b) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 2) return false;
    if (!(*it)[0].is_number() || !(*it)[1].is_number()) return false;
    *a = (*it)[0].get<float>();
    *b = (*it)[1].get<float>();
    return true;
}

bool ParseEntry(const nlohmann::json& j, ArtEntry* e, std::string* error) {
    if (!j.is_object() || !j.contains("role") || !j["role"].is_string() || !j.contains("path") ||
        !j["path"].is_string()) {
        *error = "entry without role or path: " + j.dump();
        return false;
    }
    e->role = j["role"].get<std::string>();
    e->path = j["path"].get<std::string>();
    // `ui_size` decides the kind of entry: a UI part needs nothing but its size, and its pivot,
    // offset and z are not read. A `ui_size` that is not a pair of numbers counts as absent, and
    // the entry must then pass as a world part.
    if (ReadPair(j, "ui_size", &e->width, &e->height)) {
        e->ui = true;
    } else {
        if (!ReadPair(j, "size", &e->width, &e->height) ||
            !ReadPair(j, "pivot", &e->pivotX, &e->pivotY) ||
            !ReadPair(j, "offset", &e->offsetX, &e->offsetY)) {
            *error = e->role + ": a world part needs size, pivot and offset pairs";
            return false;
        }
        // A whole number written as 2.0 is refused too, because the JSON library stores it as a
        // float.
        if (!j.contains("z") || !j["z"].is_number_integer()) {
            *error = e->role + ": a world part needs an integer z";
            return false;
        }
        e->z = j["z"].get<int>();
    }
    if (j.contains("open_edges") && j["open_edges"].is_string()) {
        e->openEdges = j["open_edges"].get<std::string>();
    }
    // Placed after both branches so that it covers UI and world sizes alike. Zero is refused as
    // well as negative values.
    if (!(e->width > 0) || !(e->height > 0)) {
        *error = e->role + ": size must be positive";
        return false;
    }
    return true;
}

}  // namespace

std::optional<ArtManifest> ParseManifest(const std::string& text, std::string* error) {
    // The last argument turns parse exceptions off; bad JSON comes back as a discarded value,
    // tested next.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        *error = "manifest is not a JSON object";
        return std::nullopt;
    }
    ArtManifest m;
    if (!doc.contains("entries") || !doc["entries"].is_array()) {
        *error = "manifest has no entries array";
        return std::nullopt;
    }
    for (const auto& j : doc["entries"]) {
        ArtEntry e;
        if (!ParseEntry(j, &e, error)) return std::nullopt;
        m.entries.push_back(std::move(e));
    }
    // Unlike the entries, these sections are read with calls that throw on a missing key or a
    // wrong type, so one handler turns all such failures into an error message.
    try {
        for (const auto& c : doc.at("bird").at("colours")) {
            m.colours.push_back({c.at("code").get<int>(), c.at("name").get<std::string>(),
                                 c.at("colour").get<std::string>(),
                                 c.at("marking").get<std::string>()});
        }
        for (const auto& s : doc.at("bough").at("skins")) {
            m.skins.push_back(s.at("name").get<std::string>());
        }
        for (const auto& p : doc.at("bough").at("perches")) {
            const auto& off = p.at("offset");
            m.perches.push_back(
                {p.at("name").get<std::string>(), off.at(0).get<float>(), off.at(1).get<float>()});
        }
    } catch (const nlohmann::json::exception& ex) {
        *error = std::string("bird colours, skins or perches malformed: ") + ex.what();
        return std::nullopt;
    }
    return m;
}

std::optional<ArtManifest> LoadManifest(const std::string& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        *error = "cannot open " + file;
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return ParseManifest(ss.str(), error);
}

bool ParseHexColour(const std::string& text, SDL_Color* out) {
    // Accepts only the form #rrggbb, in either case. On failure `out` is left as it was.
    if (text.size() != 7 || text[0] != '#') return false;
    unsigned v = 0;
    for (size_t i = 1; i < 7; ++i) {
        char c = text[i];
        unsigned d;
        if (c >= '0' && c <= '9') {
            d = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            d = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            d = static_cast<unsigned>(c - 'A' + 10);
        } else {
            return false;
        }
        // Each digit shifts the earlier ones up by four bits: "#1A2b3C" ends as 0x1A2B3C, which
        // splits into red 26, green 43 and blue 60, with alpha set to 255.
        v = v * 16 + d;
    }
    *out = SDL_Color{static_cast<Uint8>(v >> 16), static_cast<Uint8>((v >> 8) & 0xff),
                     static_cast<Uint8>(v & 0xff), 255};
    return true;
}

namespace {

// Converts sRGB to CIE Lab by way of linear light and XYZ. The divisors are the D65 white point,
// so white comes out near L 100, a 0, b 0. Alpha plays no part.
void ToLab(SDL_Color c, double lab[3]) {
    auto lin = [](Uint8 v) {
        double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    double r = lin(c.r), g = lin(c.g), b = lin(c.b);
    double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // The straight line replaces the cube root near zero, where the root is too steep. The two
    // meet at about 0.2069, and black gives 16/116, which makes its L exactly 0 up to rounding.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    lab[0] = 116.0 * f(y) - 16.0;
    lab[1] = 500.0 * (f(x) - f(y));
    lab[2] = 200.0 * (f(y) - f(z));
}

}  // namespace

double ColourDistance(SDL_Color a, SDL_Color b) {
    double la[3], lb[3];
    ToLab(a, la);
    ToLab(b, lb);
    // Straight-line distance in Lab: 0 for equal colours, about 100 between black and white.
    return std::sqrt((la[0] - lb[0]) * (la[0] - lb[0]) + (la[1] - lb[1]) * (la[1] - lb[1]) +
                     (la[2] - lb[2]) * (la[2] - lb[2]));
}

// Rounds to the nearest pixel but never below 1, so a tiny part still has a surface. At 100 pixels
// per unit, a width of 0.64 gives 64, and 0.003 gives 0.3, which rounds to 0 and is raised to 1.
void DrawnSize(const ArtEntry& entry, float pixelsPerUnit, float uiScale, int* w, int* h) {
    float k = entry.ui ? uiScale : pixelsPerUnit;
    *w = std::max(1, static_cast<int>(std::lround(entry.width * k)));
    *h = std::max(1, static_cast<int>(std::lround(entry.height * k)));
}

SDL_Surface* RasteriseSvg(const std::string& file, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, w, h);
    // The SVG loader leaves the stream open, so it is closed here before the result is tested, on
    // success and failure alike.
    SDL_RWclose(rw);
    if (!raw) return nullptr;
    // The fixed format puts alpha in the top byte, as the scans below require. The caller owns the
    // returned surface, which is null if a step failed.
    SDL_Surface* out = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return out;
}

long CountOpaquePixels(SDL_Surface* s, Uint8 threshold) {
    long n = 0;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by `pitch`, in bytes, because a row may be padded beyond its w pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          static_cast<ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            // Strictly greater: a threshold of 0 counts pixels with any alpha at all, and 255
            // counts none.
            if ((row[x] >> 24) > threshold) ++n;
        }
    }
    SDL_UnlockSurface(s);
    return n;
}

Uint8 MaxBorderAlpha(SDL_Surface* s, const std::string& skipEdges) {
    Uint32 best = 0;
    SDL_LockSurface(s);
    auto at = [s](int x, int y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          static_cast<ptrdiff_t>(y) * s->pitch);
        return row[x] >> 24;
    };
    // An edge is skipped if its letter t, b, l or r occurs in `skipEdges`; an empty string checks
    // all four. Corners belong to two edges, so with "t" skipped the pixel at (0, 0) still counts
    // through the left edge.
    auto check = [&skipEdges](char edge) { return skipEdges.find(edge) == std::string::npos; };
    for (int x = 0; x < s->w; ++x) {
        if (check('t')) best = std::max(best, at(x, 0));
        if (check('b')) best = std::max(best, at(x, s->h - 1));
    }
    for (int y = 0; y < s->h; ++y) {
        if (check('l')) best = std::max(best, at(0, y));
        if (check('r')) best = std::max(best, at(s->w - 1, y));
    }
    SDL_UnlockSurface(s);
    return static_cast<Uint8>(best);
}

}  // namespace plumora::art
