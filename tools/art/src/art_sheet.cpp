// plumora-art-sheet: rasterises the art of assets/art/manifest.json with SDL_image
// and writes contact sheets (PNG) that show the parts assembled as in the game.
//
// Sections: canvas and drawing helpers; rig assembly (birds, boughs); the sheets
// (birds, boughs, effects, backgrounds with a mock board, loading, ui); main.
//
// Usage: plumora-art-sheet [--assets DIR] [--out DIR]

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art_manifest.h"

namespace art = plumora::art;

namespace {

// A sheet is drawn at the scale of a 1080 x 2160 phone: 10 world units of height.
constexpr float kPixelsPerUnit = 216.0f;

// Asks fontconfig for a font file. The format string prints no newline, so the collected text can
// go to TTF_OpenFont unchanged. The result stays empty if the command cannot start or prints
// nothing, and main then draws without labels.
std::string FindFont() {
    std::string path;
    if (FILE* p = popen("fc-match -f '%{file}' 'Quicksand:bold'", "r")) {
        // A path longer than the buffer arrives in several reads, so the pieces are appended.
        char buf[512];
        while (fgets(buf, sizeof buf, p)) path += buf;
        pclose(p);
    }
    return path;
}

// An off-screen picture: a software renderer draws into surface_, and Save writes that surface as
// PNG. It owns the surface, the renderer and the cached textures. The font is only borrowed, may
// be null, and must stay open while Text is used.
class Canvas {
public:
    Canvas(int w, int h, SDL_Color bg, const std::string& dir, TTF_Font* font)
        : dir_(dir), font_(font) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        // Lets Fill and Frame honour the alpha of their colour, which the translucent veils and
        // guide lines need. The clear below writes the background at full opacity.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(renderer_);
    }
    ~Canvas() {
        // The textures belong to the renderer and the renderer draws into the surface, so they are
        // released in that order.
        for (auto& [key, tex] : cache_) SDL_DestroyTexture(tex);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    // The destructor frees raw SDL handles, so a copy would free them a second time.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }

    // The SVG rasterised at exactly w x h pixels (cached per size).
    SDL_Texture* Texture(const std::string& rel, int w, int h) {
        // The size is part of the key because each size is a separate rasterisation: one file
        // drawn at 60 and at 120 pixels gives two textures, each made for its own size instead of
        // being scaled from the other.
        std::string key = rel + "@" + std::to_string(w) + "x" + std::to_string(h);
        auto it = cache_.find(key);
        if (it != cache_.end()) return it->second;
        SDL_Texture* tex = nullptr;
        if (SDL_Surface* s = art::RasteriseSvg(dir_ + "/" + rel, w, h)) {
            tex = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(s);
        } else {
            std::fprintf(stderr, "cannot rasterise %s: %s\n", rel.c_str(), SDL_GetError());
        }
        // A failure is stored too, as null. The next request for the same file and size returns
        // null at once, so the message appears once per size and canvas rather than at each draw.
        cache_[key] = tex;
        return tex;
    }

    // Draws a picture with its top-left corner at (x, y), w x h pixels.
    void Image(const std::string& rel, float x, float y, int w, int h, Uint8 alpha = 255) {
        SDL_Texture* t = Texture(rel, w, h);
        if (!t) return;
        // The alpha is a property of the cached texture, which later draws share. It is therefore
        // set for this copy and put back to 255 afterwards.
        SDL_SetTextureAlphaMod(t, alpha);
        SDL_FRect dst{x, y, static_cast<float>(w), static_cast<float>(h)};
        SDL_RenderCopyF(renderer_, t, nullptr, &dst);
        SDL_SetTextureAlphaMod(t, 255);
    }

    // Draws a world part of a rig whose origin is at screen (ox, oy); scale is
    // pixels per world unit; rotation in degrees counter-clockwise in world space.
    void Part(const art::ArtEntry& e, float ox, float oy, float scale, bool flipX,
              float rotation = 0, float sx = 1, float sy = 1, Uint8 alpha = 255,
              bool flipY = false) {
        // The size includes sx and sy before rasterising, so a stretched part is rendered at its
        // final size. A part 0.5 units wide at 216 pixels per unit becomes 108 pixels. The lower
        // limit of 1 keeps a tiny or strongly shrunk part from asking for an empty surface.
        int w = std::max(1, static_cast<int>(std::lround(e.width * scale * sx)));
        int h = std::max(1, static_cast<int>(std::lround(e.height * scale * sy)));
        SDL_Texture* t = Texture(e.path, w, h);
        if (!t) return;
        // (px, py) is where the pivot lands on the screen. Mirroring negates the horizontal
        // offset, and the vertical offset is subtracted because world y points up while screen y
        // points down. sx and sy do not touch the offset, so scaling leaves the pivot in place.
        float px = ox + (flipX ? -e.offsetX : e.offsetX) * scale;
        float py = oy - e.offsetY * scale;
        // (ax, ay) is the pivot measured in pixels from the top-left corner of the picture. pivotY
        // counts from the bottom, hence the 1 - pivotY: with h = 100 and pivotY = 0.25, ay is 75.
        float ax = e.pivotX * static_cast<float>(w);
        float ay = (1.0f - e.pivotY) * static_cast<float>(h);
        // A flipped picture has its pivot at the mirrored place: with w = 100, an ax of 20 becomes
        // 80. Without this the part would jump sideways when flipped instead of turning over about
        // its pivot.
        if (flipX) ax = static_cast<float>(w) - ax;
        if (flipY) ay = static_cast<float>(h) - ay;
        // A textured quad: the software renderer's rotated copy blends twice and
        // would show soft edges fainter than the game draws them.
        float angle = (flipX != flipY ? rotation : -rotation) * static_cast<float>(M_PI) / 180.0f;
        // With y pointing down, a positive angle in the formulas below turns clockwise on the
        // screen, so a counter-clockwise world rotation enters negated. One flip reverses the
        // sense of turning, so that a mirrored bird lifts its wing as the mirror image does; two
        // flips cancel out. A wing at -65 thus becomes +65 unflipped and -65 with flipX.
        float cs = std::cos(angle), sn = std::sin(angle);
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        // Corners relative to the pivot, in the order top left, top right, bottom right, bottom
        // left. Turning these and then adding (px, py) rotates the part about its pivot. The
        // texture coordinates must follow the same order.
        const float cx[4] = {-ax, fw - ax, fw - ax, -ax};
        const float cy[4] = {-ay, -ay, fh - ay, fh - ay};
        const float u[4] = {0, 1, 1, 0};
        const float v[4] = {0, 0, 1, 1};
        SDL_Vertex vert[4];
        for (int i = 0; i < 4; ++i) {
            vert[i].position = {px + cx[i] * cs - cy[i] * sn, py + cx[i] * sn + cy[i] * cs};
            // The alpha travels in the vertices, so the cached texture's own alpha setting is not
            // touched here.
            vert[i].color = {255, 255, 255, alpha};
            // Flipping swaps the texture coordinates and leaves the corners alone, so the winding
            // of the quad does not change.
            vert[i].tex_coord = {flipX ? 1 - u[i] : u[i], flipY ? 1 - v[i] : v[i]};
        }
        // Two triangles that share the diagonal from corner 0 to corner 2.
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, t, vert, 4, indices, 6);
    }

    // (x, y) is the top-left corner of the text; with centre set, x is its middle, while y still
    // means the top.
    void Text(const std::string& s, int x, int y, SDL_Color c = {60, 50, 80, 255},
              bool centre = false) {
        // A missing font turns labels off for the whole sheet without affecting the pictures.
        if (!font_ || s.empty()) return;
        SDL_Surface* ts = TTF_RenderUTF8_Blended(font_, s.c_str(), c);
        if (!ts) return;
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, ts);
        SDL_Rect dst{centre ? x - ts->w / 2 : x, y, ts->w, ts->h};
        SDL_RenderCopy(renderer_, t, nullptr, &dst);
        SDL_DestroyTexture(t);
        SDL_FreeSurface(ts);
    }

    void Fill(int x, int y, int w, int h, SDL_Color c) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_Rect r{x, y, w, h};
        SDL_RenderFillRect(renderer_, &r);
    }

    void Frame(int x, int y, int w, int h, SDL_Color c) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_Rect r{x, y, w, h};
        SDL_RenderDrawRect(renderer_, &r);
    }

    bool Save(const std::string& file) {
        // SDL may hold draw calls in a queue. Presenting carries them out on surface_, which has
        // to happen before its pixels are written to the file.
        SDL_RenderPresent(renderer_);
        if (IMG_SavePNG(surface_, file.c_str()) != 0) {
            std::fprintf(stderr, "cannot write %s: %s\n", file.c_str(), IMG_GetError());
            return false;
        }
        std::printf("%s\n", file.c_str());
        return true;
    }

private:
    std::string dir_;
    TTF_Font* font_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::map<std::string, SDL_Texture*> cache_;
};

// ------------------------------------------------------------ rigs

struct BirdPose {
    bool flipX = false;
    bool blink = false;
    bool glow = false;
    // The angles go to Part unchanged: counter-clockwise for an unmirrored bird, each about the
    // pivot of its own part. BirdSheet uses -65 for a raised wing.
    float wing = 0;  // degrees
    float head = 0;
    float tail = 0;
    // Scales the height of the body only, about the body's pivot; the other parts keep their size
    // and place.
    float squashY = 1;
};

// Draws the parts from back to front in the fixed order below; the z values of the manifest are
// not consulted. Roles are built from the code, such as "bird/3/wing", while the glow is shared by
// all colours. A role absent from the manifest is left out and the remaining parts are still
// drawn.
void DrawBird(Canvas& c, const art::ArtManifest& m, int code, float ox, float oy, float scale,
              const BirdPose& pose) {
    std::string p = "bird/" + std::to_string(code) + "/";
    const art::ArtEntry* glow = m.Find("bird/glow");
    const art::ArtEntry* tail = m.Find(p + "tail");
    const art::ArtEntry* body = m.Find(p + "body");
    const art::ArtEntry* head = m.Find(p + "head");
    const art::ArtEntry* blink = m.Find(p + "blink");
    const art::ArtEntry* wing = m.Find(p + "wing");
    if (pose.glow && glow) c.Part(*glow, ox, oy, scale, pose.flipX);
    if (tail) c.Part(*tail, ox, oy, scale, pose.flipX, pose.tail);
    if (body) c.Part(*body, ox, oy, scale, pose.flipX, 0, 1, pose.squashY);
    if (head) c.Part(*head, ox, oy, scale, pose.flipX, pose.head);
    // The blink picture is laid over the head, not drawn instead of it, so it has to turn by the
    // same angle.
    if (pose.blink && blink) c.Part(*blink, ox, oy, scale, pose.flipX, pose.head);
    if (wing) c.Part(*wing, ox, oy, scale, pose.flipX, pose.wing);
}

// A bough whose origin (screen edge on the perch line) is at (ox, oy), with up to
// four birds; mirrored for the right column.
void DrawBough(Canvas& c, const art::ArtManifest& m, int skin, float ox, float oy, float scale,
               bool mirror, bool highlighted, const std::vector<int>& birds) {
    std::string p = "bough/" + std::to_string(skin) + "/";
    // Drawn first so that the glow lies behind leaves, branch and birds.
    if (highlighted) {
        if (const auto* e = m.Find(p + "highlight")) c.Part(*e, ox, oy, scale, mirror);
    }
    for (const char* part : {"leaves_back", "branch", "leaves_front"}) {
        if (const auto* e = m.Find(p + part)) c.Part(*e, ox, oy, scale, mirror);
    }
    // Birds fill the perches from index 0. Birds beyond the number of perches in the manifest are
    // not drawn.
    for (size_t i = 0; i < birds.size() && i < m.perches.size(); ++i) {
        // A negative code marks an empty perch; the birds after it keep their own places.
        if (birds[i] < 0) continue;
        float x = m.perches[i].x * scale;
        BirdPose pose;
        pose.flipX = mirror;  // birds face the centre
        // Only the last bird of the list glows, and only on a highlighted bough: for {2, 2, 5}
        // that is the bird with i = 2.
        pose.glow = highlighted && i + 1 == birds.size();
        // The perch offset is mirrored by hand because only its sign changes between the columns:
        // a perch at x = 1 lies 216 pixels right of ox at game scale, or 216 pixels left of it
        // when mirrored.
        DrawBird(c, m, birds[i], ox + (mirror ? -x : x), oy - m.perches[i].y * scale, scale, pose);
    }
}

// ------------------------------------------------------------ sheets

const SDL_Color kSheetBg{236, 240, 246, 255};

std::string Label(const art::BirdColour& col) {
    return std::to_string(col.code) + " " + col.name + " / " + col.marking;
}

// The upper part holds one card per colour with four poses, in two columns; the lower part holds
// two rows of small birds. The canvas height follows from the number of colours.
bool BirdSheet(const art::ArtManifest& m, const std::string& dir, const std::string& out,
               TTF_Font* font) {
    const int cellW = 150, rowH = 205, colW = 4 * cellW + 40;
    // Rounds up, so the first column takes the extra colour when the count is odd. Twelve colours
    // give 6 rows and smallTop = 60 + 6 * 205 + 30 = 1320.
    const int rows = static_cast<int>((m.colours.size() + 1) / 2);
    const int smallTop = 60 + rows * rowH + 30;
    Canvas c(2 * colW + 60, smallTop + 420, kSheetBg, dir, font);
    c.Text("Birds: idle, blink, fly (wing up), selected (glow, mirrored) at game size", 30, 14);
    for (size_t i = 0; i < m.colours.size(); ++i) {
        // Fills the left column from top to bottom before the right one: with 6 rows, index 7
        // lands in column 1, row 1.
        int col = static_cast<int>(i) / rows, row = static_cast<int>(i) % rows;
        int x0 = 30 + col * (colW + 10), y0 = 60 + row * rowH;
        c.Fill(x0, y0, colW - 20, rowH - 10, {250, 251, 253, 255});
        c.Text(Label(m.colours[i]), x0 + 8, y0 + 4);
        // The ground line of the card. The origins of the birds are placed on it, and the brown
        // strip starts there and extends downwards.
        float base = static_cast<float>(y0 + rowH - 28);
        int code = m.colours[i].code;
        for (int k = 0; k < 4; ++k) {
            BirdPose pose;
            if (k == 1) pose.blink = true;
            if (k == 2) {
                pose.wing = -65;
                pose.tail = 8;
            }
            if (k == 3) {
                pose.glow = true;
                pose.flipX = true;
            }
            c.Fill(x0 + 10 + k * cellW, static_cast<int>(base), cellW - 30, 4, {150, 110, 80, 255});
            DrawBird(c, m, code, static_cast<float>(x0 + 75 + k * cellW), base, kPixelsPerUnit,
                     pose);
        }
    }
    // readability at small sizes: a bird 60 px and 120 px tall
    c.Text("All colours at 60 px and 120 px bird height", 30, smallTop);
    for (int pass = 0; pass < 2; ++pass) {
        // Converts a wanted bird height to pixels per world unit, taking a bird as 0.55 units
        // tall: 60 / 0.55 is about 109, and 120 / 0.55 about 218, close to the game scale of 216.
        float scale = (pass == 0 ? 60.0f : 120.0f) / 0.55f;
        float base = static_cast<float>(smallTop + (pass == 0 ? 130 : 370));
        // The rows do not wrap, so the step limits how many colours fit: at 108 pixels the twelfth
        // bird stands at 60 + 11 * 108 = 1248 on a canvas 1340 wide.
        float step = pass == 0 ? 75.0f : 108.0f;
        for (size_t i = 0; i < m.colours.size(); ++i) {
            DrawBird(c, m, m.colours[i].code, 60.0f + static_cast<float>(i) * step, base, scale,
                     BirdPose{});
        }
    }
    return c.Save(out);
}

bool BoughSheet(const art::ArtManifest& m, const std::string& dir, const std::string& out,
                TTF_Font* font) {
    const int W = 1080, rowH = 300;
    Canvas c(W, 60 + static_cast<int>(m.skins.size()) * rowH, {205, 228, 238, 255}, dir, font);
    c.Text("Bough skins: left column as drawn, right column mirrored and selected", 20, 14);
    for (size_t s = 0; s < m.skins.size(); ++s) {
        // The perch line lies 190 pixels below the top of its row, which leaves 110 below it. For
        // s = 1 that is y = 550, with the label at 370.
        float y = static_cast<float>(60 + s * rowH + 190);
        c.Text(std::to_string(s) + " " + m.skins[s], 20, static_cast<int>(y) - 180);
        int k = static_cast<int>(s);
        // The remainders keep the codes within 0 to 11 while varying the birds from skin to skin;
        // k = 10 gives 10, 1, 7, 7.
        DrawBough(c, m, k, 0, y, kPixelsPerUnit, false, false, {k % 12, (k + 3) % 12, 7, 7});
        // A mirrored bough grows leftwards from its origin, so it is anchored at the right edge of
        // the canvas.
        DrawBough(c, m, k, W, y, kPixelsPerUnit, true, true, {2, 2, (k + 5) % 12});
    }
    return c.Save(out);
}

// The board as the game lays it out on a 1080 x 2160 screen: six boughs per column.
void MockBoard(Canvas& c, const art::ArtManifest& m, int skin, int seed) {
    const float s = kPixelsPerUnit;
    // The world origin is the centre of the canvas. half is the distance from there to a side edge
    // in world units: 1080 / 2 / 216 = 2.5.
    const float cx = static_cast<float>(c.Width()) / 2, cy = static_cast<float>(c.Height()) / 2;
    const float half = static_cast<float>(c.Width()) / 2 / s;
    for (int row = 0; row < 6; ++row) {
        // The rows run from y = 3.1 down to -3.4 in steps of 1.3, which on a canvas 2160 high puts
        // the perch lines between about 410 and 1814 pixels.
        float y = 3.1f - 1.3f * static_cast<float>(row);
        for (int side = 0; side < 2; ++side) {
            std::vector<int> birds;
            // A repeatable pattern instead of random numbers, so a background gives the same board
            // on each run. Each bough gets 0 to 4 birds for a seed of zero or more. Seed 2 in row
            // 1 on the left gives n = 3 and the codes 7, 2 and 9.
            int n = (row + side + seed) % 5;
            for (int k = 0; k < n; ++k) birds.push_back((row * 5 + side * 3 + k * 7 + seed) % 12);
            float x = side == 0 ? -half : half;
            // The left bough of the second row is the selected one. Its last bird glows, unless
            // the seed leaves that bough empty, as seed 4 does.
            DrawBough(c, m, skin, cx + x * s, cy - y * s, s, side == 1, row == 1 && side == 0,
                      birds);
        }
    }
}

// Positions are plain pixels of a canvas 1080 wide, the width of the reference canvas, so
// DrawnSize gets a UI scale of 1 throughout.
void MockButtons(Canvas& c, const art::ArtManifest& m) {
    // booster row at the bottom, settings and shop at the top, like the playing screen
    const char* boosters[] = {"ui/booster/undo", "ui/booster/hint", "ui/booster/add_bough",
                              "ui/booster/reload"};
    int n = 0;
    for (const char* role : boosters) {
        if (const auto* e = m.Find(role)) {
            int w, h;
            art::DrawnSize(*e, 1, 1, &w, &h);
            // Four slots 230 pixels apart, centred on x = 540: 195, 425, 655 and 885.
            c.Image(e->path, 540.0f + (static_cast<float>(n) - 1.5f) * 230.0f - w / 2.0f,
                    1960.0f - h / 2.0f, w, h);
        }
        // Counts the slot even when its picture is missing, so the other buttons keep their
        // places.
        ++n;
    }
    if (const auto* e = m.Find("ui/badge/count")) {
        int w, h;
        art::DrawnSize(*e, 1, 1, &w, &h);
        // Tied to the first booster slot: the badge starts 50 pixels right of that button's centre
        // and 70 above it. It must move along if the row is rearranged.
        c.Image(e->path, 540.0f - 1.5f * 230.0f + 50, 1890, w, h);
    }
    if (const auto* e = m.Find("ui/button/settings")) {
        int w, h;
        art::DrawnSize(*e, 1, 1, &w, &h);
        c.Image(e->path, 40, 150, w, h);
    }
    if (const auto* e = m.Find("ui/button/shop")) {
        int w, h;
        art::DrawnSize(*e, 1, 1, &w, &h);
        // Image takes the left edge, so the width is subtracted to keep the right edge at 1040,
        // matching the 40 pixel margin of the settings button.
        c.Image(e->path, 1040.0f - static_cast<float>(w), 150, w, h);
    }
    if (const auto* e = m.Find("ui/wallet/gold_bar")) {
        int w, h;
        art::DrawnSize(*e, 1, 1, &w, &h);
        c.Image(e->path, 540.0f - w / 2.0f, 160, w, h);
    }
}

void CoverBackground(Canvas& c, const art::ArtEntry& e, int x, int y, int w, int h) {
    // scale to the canvas height; the sides are cropped on screens narrower than 9:16
    float k = static_cast<float>(h) / e.height;
    // The width follows the height to keep the proportions and may exceed w. The left edge then
    // moves out by half the surplus: a 1200 x 1920 picture in a 540 x 960 area is 600 wide and
    // starts 30 pixels left of x.
    int bw = static_cast<int>(std::lround(e.width * k));
    c.Image(e.path, static_cast<float>(x + (w - bw) / 2), static_cast<float>(y), bw, h);
}

bool BackgroundSheets(const art::ArtManifest& m, const std::string& dir, const std::string& outDir,
                      TTF_Font* font) {
    bool ok = true;
    auto bgs = m.WithPrefix("background/");
    for (const auto* e : bgs) {
        // The role has to continue with a number after the prefix, as in "background/6"; std::stoi
        // throws on anything else, and nothing here catches it.
        int id = std::stoi(e->role.substr(std::string("background/").size()));
        Canvas c(1080, 2160, {0, 0, 0, 255}, dir, font);
        CoverBackground(c, *e, 0, 0, 1080, 2160);
        // Wraps the id over the available skins so that the backgrounds show different boughs. The
        // lower limit of 1 avoids a remainder by zero when the manifest lists no skins.
        MockBoard(c, m, id % std::max<int>(1, static_cast<int>(m.skins.size())), id);
        MockButtons(c, m);
        // the width a 21:9 portrait screen keeps
        int keep = static_cast<int>(std::lround(2160.0 * 9.0 / 21.0));
        // keep is 926, so the two translucent guide lines stand at x = 77 and x = 1003.
        c.Fill((1080 - keep) / 2, 0, 2, 2160, {255, 0, 80, 160});
        c.Fill((1080 + keep) / 2, 0, 2, 2160, {255, 0, 80, 160});
        ok &= c.Save(outDir + "/background_" + std::to_string(id) + ".png");
    }
    // all backgrounds side by side, uncropped
    const int tw = 270, th = 480;
    Canvas all(static_cast<int>(bgs.size()) / 2 * (tw + 20) + 20, 2 * (th + 60) + 20, kSheetBg, dir,
               font);
    for (size_t i = 0; i < bgs.size(); ++i) {
        // Even indices go to the upper row and odd ones below them: i = 3 gives x = 310 and y =
        // 590.
        int x = 20 + static_cast<int>(i / 2) * (tw + 20),
            y = 50 + static_cast<int>(i % 2) * (th + 60);
        all.Image(bgs[i]->path, static_cast<float>(x), static_cast<float>(y), tw, th);
        all.Text(bgs[i]->role, x, y - 34);
    }
    ok &= all.Save(outDir + "/backgrounds.png");
    return ok;
}

bool LoadingSheet(const art::ArtManifest& m, const std::string& dir, const std::string& out,
                  TTF_Font* font) {
    auto bgs = m.WithPrefix("loading/");
    const int tw = 360, th = 720;
    // Adding 1 before halving gives an odd last picture a column of its own: 3 pictures make 2
    // columns.
    Canvas c(static_cast<int>(bgs.size() + 1) / 2 * (tw + 20) + 20, 2 * (th + 60) + 20, kSheetBg,
             dir, font);
    // Scale from the reference canvas to a thumbnail, 720 / 1920 = 0.375. The vertical positions
    // below are reference pixels multiplied by it.
    const float k = static_cast<float>(th) / 1920.0f;
    for (size_t i = 0; i < bgs.size(); ++i) {
        int x = 20 + static_cast<int>(i / 2) * (tw + 20),
            y = 50 + static_cast<int>(i % 2) * (th + 60);
        CoverBackground(c, *bgs[i], x, y, tw, th);
        c.Text(bgs[i]->role, x, y - 34);
        float cx = static_cast<float>(x) + tw / 2.0f;
        if (const auto* logo = m.Find("ui/logo")) {
            int w = static_cast<int>(logo->width * k), h = static_cast<int>(logo->height * k);
            c.Image(logo->path, cx - w / 2.0f, static_cast<float>(y) + 470 * k, w, h);
        }
        const auto* frame = m.Find("ui/progress/frame");
        const auto* fill = m.Find("ui/progress/fill");
        // The fill takes its size from the frame, so both pictures are needed. It shares the
        // frame's left edge and covers two thirds of its width, showing a bar in progress.
        if (frame && fill) {
            int w = static_cast<int>(frame->width * k), h = static_cast<int>(frame->height * k);
            float fy = static_cast<float>(y) + 1500 * k;
            c.Image(frame->path, cx - w / 2.0f, fy, w, h);
            c.Image(fill->path, cx - w / 2.0f, fy, w * 2 / 3, h);
        }
        BirdPose pose;
        pose.wing = -60;
        DrawBird(c, m, static_cast<int>(i) % 12, cx - 60, static_cast<float>(y) + 1300 * k,
                 kPixelsPerUnit * k * 1.6f, pose);
    }
    return c.Save(out);
}

bool EffectSheet(const art::ArtManifest& m, const std::string& dir, const std::string& out,
                 TTF_Font* font) {
    Canvas c(1400, 1240, {70, 96, 130, 255}, dir, font);
    const SDL_Color white{255, 255, 255, 255};
    const float s = kPixelsPerUnit;
    c.Text("Completion effect parts", 20, 14, white);
    float x = 40;
    for (const auto* e : m.WithPrefix("effect/finish/")) {
        // Part positions the pivot, not the left edge. Adding half the width makes a part with a
        // central pivot and no offset start at x, where its label starts too.
        c.Part(*e, x + e->width * s / 2, 250, s, false);
        // 14 is the length of "effect/finish/", which WithPrefix guarantees at the start of the
        // role.
        c.Text(e->role.substr(14), static_cast<int>(x), 390, white);
        // Narrow parts still advance by at least 150 pixels, which leaves room for the label
        // underneath.
        x += std::max(e->width * s, 110.0f) + 40;
    }
    // "finish 1" at three moments, over a bough
    c.Text("finish 1 at 0.15 s, 0.4 s, 0.8 s", 20, 440, white);
    const float times[] = {0.15f, 0.4f, 0.8f};
    for (int k = 0; k < 3; ++k) {
        float ox = 240.0f + static_cast<float>(k) * 460.0f, oy = 680;
        float t = times[k];
        // Growth is linear and complete at 0.4 s, so the three moments give 0.375, 1 and 1.
        float grow = std::min(1.0f, t / 0.4f);
        if (const auto* e = m.Find("effect/finish/burst")) {
            // The clamp comes before the cast because a negative float does not convert to Uint8
            // in a defined way. Here the alpha is 216 at 0.15 s.
            c.Part(*e, ox, oy, s, false, t * 20, grow, grow,
                   static_cast<Uint8>(255 * std::max(0.0f, 1.0f - t)));
        }
        if (const auto* e = m.Find("effect/finish/ring")) {
            // The ring keeps growing after the burst has stopped: about 0.43, 0.8 and 1.4 times
            // its size at the three moments.
            float g = 0.2f + 1.2f * t / 0.8f;
            c.Part(*e, ox, oy, s, false, 0, g, g,
                   static_cast<Uint8>(255 * std::max(0.0f, 1.0f - t / 0.9f)));
        }
        // The puff fades out by 0.6 s, so in the third picture the clamp makes it fully
        // transparent.
        if (const auto* e = m.Find("effect/finish/puff")) {
            c.Part(*e, ox, oy, s, false, 0, 1 + t * 2, 1 + t * 2,
                   static_cast<Uint8>(230 * std::max(0.0f, 1.0f - t / 0.6f)));
        }
        for (int i = 0; i < 8; ++i) {
            // 0.785 is about an eighth of a turn in radians, so the eight parts spread evenly
            // around the bough, starting at 0.3.
            float a = static_cast<float>(i) * 0.785f + 0.3f;
            // The distance grows with the burst, from about 138 pixels at the first moment to 205
            // at full growth. The factor 0.7 on the vertical part below flattens the circle to an
            // ellipse.
            float r = (0.45f + 0.5f * grow) * s;
            const char* role = i % 3 == 0   ? "effect/finish/star"
                               : i % 3 == 1 ? "effect/finish/sparkle"
                                            : "effect/finish/feather";
            if (const auto* e = m.Find(role)) {
                c.Part(*e, ox + std::cos(a) * r, oy + std::sin(a) * r * 0.7f, s, false,
                       static_cast<float>(i) * 40, grow, grow);
            }
        }
    }
    c.Text("Hand (as drawn, flipped and turned -40 degrees), markers, confetti", 20, 860, white);
    if (const auto* e = m.Find("hand")) {
        c.Part(*e, 90, 905, s, false);
        // upside down and turned, as at a booster button (the fingertip is the pivot)
        c.Part(*e, 300, 1180, s, false, -40, 1, 1, 255, true);
    }
    x = 520;
    for (const char* role : {"marker/TrueBough", "marker/FalseBough"}) {
        if (const auto* e = m.Find(role)) c.Part(*e, x, 1040, s, false);
        // x advances even if a marker is missing, so the confetti that continues from it starts at
        // 820 in either case.
        x += 150;
    }
    for (const auto* e : m.WithPrefix("confetti/")) {
        c.Part(*e, x, 1040, s * 1.5f, false, 20);
        x += 70;
    }
    return c.Save(out);
}

// Works in two passes: the first places the pictures in rows, the second draws them. The canvas
// needs its height when it is created, and that is known only once the last row is laid out.
bool UiSheet(const art::ArtManifest& m, const std::string& dir, const std::string& out,
             TTF_Font* font) {
    // flow layout at reference size, half scale for the big panels
    const int W = 2000;
    std::vector<const art::ArtEntry*> ui;
    for (const auto& e : m.entries) {
        if (e.ui) ui.push_back(&e);
    }
    int x = 20, y = 50, rowH = 0;
    struct Placed {
        const art::ArtEntry* e;
        int x, y, w, h;
    };
    std::vector<Placed> placed;
    for (const auto* e : ui) {
        // The halving goes in as the UI scale of DrawnSize, so the layout and the drawing use the
        // same reduced size.
        float k = (e->width > 700 || e->height > 700) ? 0.5f : 1.0f;
        int w, h;
        art::DrawnSize(*e, 1, k, &w, &h);
        // A cell is at least 190 pixels wide, so the labels of small icons have some room.
        int cellW = std::max(w, 170) + 20;
        // Starts a new row when the cell would pass the right edge: at x = 1850 a picture 100 wide
        // needs a cell of 190 and moves down. The row's tallest picture plus 50 for the label sets
        // the next y.
        if (x + cellW > W) {
            x = 20;
            y += rowH + 50;
            rowH = 0;
        }
        placed.push_back({e, x, y, w, h});
        x += cellW;
        rowH = std::max(rowH, h);
    }
    Canvas c(W, y + rowH + 60, {120, 150, 185, 255}, dir, font);
    for (const auto& p : placed) {
        c.Image(p.e->path, static_cast<float>(p.x), static_cast<float>(p.y), p.w, p.h);
        // One pixel outside the picture, so the outline shows its bounds without covering its
        // edge.
        c.Frame(p.x - 1, p.y - 1, p.w + 2, p.h + 2, {255, 255, 255, 60});
        // Keeps the text after the last slash, "close" for "ui/button/close". Without a slash,
        // rfind returns npos, and adding 1 wraps to 0, so the whole role is shown.
        c.Text(p.e->role.substr(p.e->role.rfind('/') + 1), p.x, p.y + p.h + 4,
               {255, 255, 255, 255});
    }
    return c.Save(out);
}

// Mock popups at the reference canvas, to judge the UI pictures together.
class Ui {
public:
    // (ox, oy) is the top-left corner of the mock screen on the sheet and k the scale of the
    // reference canvas. The canvas and manifest are held by reference and must outlive this
    // object.
    Ui(Canvas& c, const art::ArtManifest& m, float ox, float oy, float k)
        : c_(c), m_(m), ox_(ox), oy_(oy), k_(k) {}
    // Draws a UI picture centred at (x, y) of the 1080 x 1920 canvas, scaled by s.
    void At(const std::string& role, float x, float y, float s = 1) {
        // An unknown role is skipped without a message.
        const auto* e = m_.Find(role);
        if (!e) return;
        // s changes only the size; the centre stays at (x, y). With ox = 20 and k = 0.5, a picture
        // 200 wide at x = 540 has its centre at 290 and its left edge at 240.
        int w = static_cast<int>(e->width * s * k_), h = static_cast<int>(e->height * s * k_);
        c_.Image(e->path, ox_ + x * k_ - w / 2.0f, oy_ + y * k_ - h / 2.0f, w, h);
    }
    void Label(const std::string& text, float x, float y, SDL_Color col = {90, 60, 40, 255}) {
        // Canvas::Text takes the top of the line, so 12 pixels are subtracted to bring the text
        // roughly to the middle on y. The font size does not follow k_.
        c_.Text(text, static_cast<int>(ox_ + x * k_), static_cast<int>(oy_ + y * k_) - 12, col,
                true);
    }

private:
    Canvas& c_;
    const art::ArtManifest& m_;
    float ox_, oy_, k_;
};

// Draws four mock screens side by side, each 540 x 960. Calls on ui paint over earlier ones, so
// their order is the stacking order of a popup.
bool ScreensSheet(const art::ArtManifest& m, const std::string& dir, const std::string& out,
                  TTF_Font* font) {
    const float k = 0.5f;
    const int sw = static_cast<int>(1080 * k), sh = static_cast<int>(1920 * k);
    Canvas c(4 * (sw + 20) + 20, sh + 40, kSheetBg, dir, font);
    const SDL_Color white{255, 255, 255, 255};
    const char* titles[] = {"Victory", "Settings", "Shop", "Rate us"};
    for (int p = 0; p < 4; ++p) {
        float ox = 20.0f + static_cast<float>(p) * (sw + 20), oy = 20;
        if (const auto* bg = m.Find(p % 2 ? "background/5" : "background/6")) {
            CoverBackground(c, *bg, static_cast<int>(ox), static_cast<int>(oy), sw, sh);
        }
        // A translucent dark veil over the background; it has to come before the popup parts so
        // that they stay bright.
        c.Fill(static_cast<int>(ox), static_cast<int>(oy), sw, sh, {20, 20, 40, 110});
        Ui ui(c, m, ox, oy, k);
        // Drawn before the panel, so only what reaches past the panel's edge remains visible. The
        // laurel comes after the panel and before the ribbon, and so lies between them.
        if (p == 0) ui.At("ui/victory/burst", 540, 640, 1.1f);
        ui.At("ui/panel/frame", 540, 1000);
        if (p == 0) ui.At("ui/victory/laurel", 540, 560);
        ui.At("ui/panel/ribbon", 540, 460);
        ui.Label(titles[p], 540, 440, white);
        if (p != 0) ui.At("ui/button/close", 930, 500);
        if (p == 0) {
            for (int i = 0; i < 3; ++i) {
                // The middle star is raised by 40 and enlarged, the side stars keep their normal
                // size.
                ui.At("ui/star/filled", 380.0f + 160.0f * static_cast<float>(i), i == 1 ? 600 : 640,
                      i == 1 ? 1.3f : 1.0f);
            }
            ui.At("ui/coin_stack", 540, 840);
            ui.At("ui/wallet/gold_bar", 540, 980);
            ui.Label("+30", 580, 978, white);
            ui.At("ui/button/bonus", 540, 1180);
            ui.Label("+90", 580, 1175, white);
            ui.At("ui/button/green", 540, 1360);
            ui.Label("Next level", 540, 1355, white);
        } else if (p == 1) {
            const char* icons[] = {"ui/icon/music", "ui/icon/sfx", "ui/icon/vibration",
                                   "ui/icon/dark_theme"};
            const char* names[] = {"Music", "Sound", "Vibration", "Dark theme"};
            for (int i = 0; i < 4; ++i) {
                float y = 680.0f + 170.0f * static_cast<float>(i);
                ui.At(icons[i], 240, y);
                ui.Label(names[i], 470, y);
                // One switch is shown off so that both states can be compared.
                ui.At(i == 2 ? "ui/switch/off" : "ui/switch/on", 790, y);
            }
            ui.At("ui/button/blue", 540, 1380);
            ui.Label("Privacy", 540, 1375, white);
        } else if (p == 2) {
            ui.At("ui/shop/tab_active", 350, 610, 0.9f);
            ui.At("ui/shop/icon_skins", 350, 610, 0.8f);
            ui.At("ui/shop/tab_inactive", 730, 610, 0.9f);
            ui.At("ui/shop/icon_themes", 730, 610, 0.8f);
            for (int i = 0; i < 4; ++i) {
                // A grid of two by two cards centred at x = 370 and 710, y = 860 and 1250. Each
                // card shows a different state: in use, blue button, locked with a price, and
                // unlocked by videos.
                float x = 370.0f + 340.0f * static_cast<float>(i % 2);
                float y = 860.0f + 390.0f * static_cast<float>(i / 2);
                ui.At("ui/shop/card", x, y);
                if (i == 0) ui.At("ui/icon/used", x + 110, y - 150);
                if (i == 1) ui.At("ui/button/blue", x, y + 120, 0.5f);
                if (i == 2) {
                    ui.At("ui/icon/lock", x + 110, y - 150);
                    ui.At("ui/button/green", x, y + 120, 0.5f);
                    ui.At("ui/coin", x - 60, y + 116, 0.6f);
                    ui.Label("1000", x + 20, y + 116, white);
                }
                if (i == 3) {
                    ui.At("ui/button/green", x, y + 120, 0.5f);
                    ui.At("ui/icon/video", x - 60, y + 116, 0.55f);
                    ui.Label("1/3", x + 20, y + 116, white);
                }
            }
            // the preview area of the cards: a bough and a theme thumbnail
            ui.At("ui/gift/closed", 260, 1560, 0.8f);
            for (int i = 0; i < 5; ++i) {
                ui.At(i < 2 ? "ui/gift/dot_on" : "ui/gift/dot_off",
                      420.0f + 50.0f * static_cast<float>(i), 1560);
            }
            ui.At("ui/icon/clock", 720, 1560);
            ui.Label("00:01:30", 840, 1560);
            ui.At("ui/wallet/gold_bar", 540, 300);
            ui.Label("1250", 580, 298, white);
        } else {
            for (int i = 0; i < 5; ++i) {
                ui.At(i < 4 ? "ui/star/filled" : "ui/star/empty",
                      260.0f + 140.0f * static_cast<float>(i), 800, 0.9f);
            }
            ui.Label("How do you like Plumora?", 540, 680);
            ui.At("ui/button/green", 540, 1100);
            ui.Label("Rate now", 540, 1095, white);
            ui.At("ui/icon/no_internet", 540, 1400, 0.8f);
        }
    }
    return c.Save(out);
}

}  // namespace

// Returns 2 for an unknown option, 1 when the manifest cannot be loaded or a sheet cannot be
// written, and 0 otherwise.
int main(int argc, char** argv) {
    // The default folder is a macro that the build has to define as a string literal.
    std::string assets = PLUMORA_ASSET_DIR;
    std::string outDir = "art-sheets";
    // Options are read as pairs of name and value; if one is repeated, the last value wins.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--assets") {
            assets = argv[i + 1];
        } else if (a == "--out") {
            outDir = argv[i + 1];
        } else {
            std::fprintf(stderr, "usage: %s [--assets DIR] [--out DIR]\n", argv[0]);
            return 2;
        }
    }
    const std::string dir = assets + "/art";
    std::string error;
    auto manifest = art::LoadManifest(dir + "/manifest.json", &error);
    if (!manifest) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // This overload throws when the folder cannot be created, so the sheets are not started
    // without a place to write them.
    std::filesystem::create_directories(outDir);
    // Has to come before TTF_OpenFont.
    TTF_Init();
    TTF_Font* font = nullptr;
    std::string fontFile = FindFont();
    if (!fontFile.empty()) font = TTF_OpenFont(fontFile.c_str(), 22);
    if (!font) std::fprintf(stderr, "no Quicksand font found; sheets have no labels\n");

    bool ok = true;
    // &= evaluates its right side even when ok is already false, so one sheet that cannot be
    // written does not stop the others.
    ok &= BirdSheet(*manifest, dir, outDir + "/birds.png", font);
    ok &= BoughSheet(*manifest, dir, outDir + "/boughs.png", font);
    ok &= EffectSheet(*manifest, dir, outDir + "/effects.png", font);
    ok &= BackgroundSheets(*manifest, dir, outDir, font);
    ok &= LoadingSheet(*manifest, dir, outDir + "/loading.png", font);
    ok &= UiSheet(*manifest, dir, outDir + "/ui.png", font);
    ok &= ScreensSheet(*manifest, dir, outDir + "/screens.png", font);
    // Each sheet's canvas is gone by now, so nothing uses the font any more. It has to be closed
    // before TTF_Quit.
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    // Reflects only whether the PNG files were written; a picture that could not be rasterised
    // shows up as a message on stderr.
    return ok ? 0 : 1;
}
