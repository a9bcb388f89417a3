// Reader of assets/art/manifest.json and SVG rasterisation helpers shared by the
// contact-sheet tool and the art tests.
#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plumora::art {

// One picture. World parts carry size/offset/pivot in world units (y up);
// UI parts carry their size in pixels of the 1080x1920 reference canvas.
struct ArtEntry {
    std::string role;
    std::string path;  // relative to the art folder
    bool ui = false;
    float width = 0;  // world units, or reference pixels for UI
    float height = 0;
    float pivotX = 0.5f;  // fraction of the width from the left edge
    float pivotY = 0.5f;  // fraction of the height from the bottom edge
    float offsetX = 0;    // pivot position relative to the rig origin
    float offsetY = 0;
    int z = 0;
    // Edges of the picture that continue past the screen edge, so art may touch
    // them: any of the letters l, r, t, b ("lrtb" for a full-screen background).
    std::string openEdges;
};

struct BirdColour {
    int code = 0;
    std::string name;
    std::string colour;  // "#rrggbb"
    std::string marking;
};

struct Perch {
    std::string name;
    float x = 0;
    float y = 0;
};

struct ArtManifest {
    std::vector<ArtEntry> entries;
    std::vector<BirdColour> colours;
    std::vector<std::string> skins;
    std::vector<Perch> perches;

    const ArtEntry* Find(const std::string& role) const;
    // Entries whose role starts with prefix, in manifest order.
    std::vector<const ArtEntry*> WithPrefix(const std::string& prefix) const;
};

// Parses the manifest text; on failure returns nothing and sets *error.
std::optional<ArtManifest> ParseManifest(const std::string& text, std::string* error);
std::optional<ArtManifest> LoadManifest(const std::string& file, std::string* error);

// Reads "#rrggbb"; false when the text is not of that form.
bool ParseHexColour(const std::string& text, SDL_Color* out);

// CIE L*a*b* distance (CIE76) between two sRGB colours.
double ColourDistance(SDL_Color a, SDL_Color b);

// Pixel size at which an entry is drawn: world size times pixelsPerUnit, or
// the reference size times uiScale for UI pictures; never below 1.
void DrawnSize(const ArtEntry& entry, float pixelsPerUnit, float uiScale, int* w, int* h);

// Rasterises an SVG file to a 32-bit ARGB surface fitted inside w x h.
// Returns nullptr (with SDL_GetError set) when the file cannot be read.
SDL_Surface* RasteriseSvg(const std::string& file, int w, int h);

// Counts pixels with alpha above threshold; the surface must be ARGB8888.
long CountOpaquePixels(SDL_Surface* surface, Uint8 threshold);

// Largest alpha found on the one-pixel border of the surface (ARGB8888), on the
// edges not named in skipEdges (letters l, r, t, b).
Uint8 MaxBorderAlpha(SDL_Surface* surface, const std::string& skipEdges = "");

}  // namespace plumora::art
