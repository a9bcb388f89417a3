/*
 * Writes a small set of SVG pictures and composes them into a draw list that stands for one frame
 * of the board. The two halves are tied together by file names alone: the pictures have to be in
 * the folder the renderer's image cache reads before a list naming them is drawn. The list is
 * cleared and rebuilt on each call, and its content depends only on the frame number and the
 * caller's texts, so two renderers can be given equal work.
 */
#include "board_scene.h"

#include <cmath>
#include <fstream>

namespace bench {
namespace {

// The temporary stream closes at the end of the statement, so the file is complete before anything
// tries to load it.
void Write(const std::filesystem::path& file, const std::string& svg) {
    std::ofstream(file) << svg;
}

// The viewBox equals the declared size, so coordinates in the body are pixels of a w by h picture.
std::string Shape(int w, int h, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " +
           std::to_string(h) + "\">" + body + "</svg>";
}

}  // namespace

void WriteBoardArt(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    Write(folder / "background.svg",
          Shape(1080, 1920,
                "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"100%\">"
                "<stop offset=\"0%\" stop-color=\"#8FD3F4\"/><stop offset=\"100%\" "
                "stop-color=\"#F4E7C3\"/></linearGradient></defs>"
                "<rect width=\"1080\" height=\"1920\" fill=\"url(#g)\"/>"
                "<circle cx=\"800\" cy=\"300\" r=\"120\" fill=\"#FFF3B0\"/>"));
    Write(folder / "bough.svg",
          Shape(294, 60,
                "<path d=\"M0 25 Q150 10 294 30 L294 40 Q150 30 0 45 Z\" fill=\"#8B5A2B\"/>"
                "<ellipse cx=\"200\" cy=\"18\" rx=\"30\" ry=\"10\" fill=\"#5FAF4A\"/>"));
    Write(folder / "bird_body.svg",
          Shape(44, 49,
                "<ellipse cx=\"22\" cy=\"28\" rx=\"20\" ry=\"19\" fill=\"#E63B3B\"/>"
                "<circle cx=\"30\" cy=\"20\" r=\"5\" fill=\"#fff\"/>"
                "<circle cx=\"31\" cy=\"20\" r=\"2.5\" fill=\"#222\"/>"));
    Write(folder / "bird_wing.svg",
          Shape(24, 33, "<ellipse cx=\"12\" cy=\"16\" rx=\"10\" ry=\"15\" fill=\"#B02430\"/>"));
    Write(folder / "button.svg", Shape(110, 110,
                                       "<circle cx=\"55\" cy=\"55\" r=\"52\" fill=\"#FFB84D\"/>"
                                       "<circle cx=\"55\" cy=\"50\" r=\"40\" fill=\"#FFD27F\"/>"));
}

void BuildBoard(engine::DrawList& list, int frame, std::vector<std::string>& texts) {
    using engine::DrawKey;
    using engine::DrawSpace;
    list.Clear();
    engine::ImageDraw d;
    d.image = "background.svg";
    d.center = {270, 540};
    // Keeps the picture's 9:16 shape at full height: 608 wide around x = 270 runs from -34 to 574,
    // so it overhangs both sides.
    d.size = {608, 1080};
    list.AddImage({DrawSpace::World, 0, -100}, d);

    const float ppu = 108.0f;  // 1080 pixels for 10 world units
    for (int bough = 0; bough < 12; ++bough) {
        // Odd boughs go right, and each pair shares a row through the integer division: bough 7 is
        // on the right in row 3, at y = 260 + 3 * 120 = 620.
        const bool right = bough % 2 == 1;
        const float y = 260.0f + static_cast<float>(bough / 2) * 120.0f;
        engine::ImageDraw b;
        b.image = "bough.svg";
        b.size = {2.4f * ppu, 0.49f * ppu};
        b.center = {right ? 540.0f - b.size.x * 0.5f : b.size.x * 0.5f, y};
        b.flipX = right;
        list.AddImage({DrawSpace::World, 0, 0}, b);
        for (int perch = 0; perch < 4; ++perch) {
            // Perches count inward from the bough's own screen edge: x is 40, 92, 144, 196 on the
            // left and 500, 448, 396, 344 on the right.
            const float x = right ? 540.0f - 40.0f - perch * 52.0f : 40.0f + perch * 52.0f;
            engine::ImageDraw body;
            body.image = "bird_body.svg";
            body.size = {0.44f * ppu, 0.49f * ppu};
            body.center = {x, y - 30.0f};
            body.flipX = right;
            list.AddImage({DrawSpace::World, 0, 10}, body);
            engine::ImageDraw wing;
            wing.image = "bird_wing.svg";
            wing.size = {0.24f * ppu, 0.33f * ppu};
            wing.center = {x + (right ? 6.0f : -6.0f), y - 26.0f};
            wing.flipX = right;
            const int bird = bough * 4 + perch;
            // Birds 0, 8, 16 and so on to 40 turn, six in all, swinging within 15 degrees either
            // way. Adding the bird's number to the phase keeps them out of step, and at 0.2 per
            // frame a swing repeats about every 31 frames.
            if (bird % 8 == 0) wing.rotation = 15.0f * std::sin(frame * 0.2f + bird);
            if (bird % 12 == 0) wing.color.a = 0.6f;  // the highlighted run fades
            list.AddImage({DrawSpace::World, 0, 11}, wing);
        }
    }
    for (int button = 0; button < 10; ++button) {
        engine::ImageDraw b;
        b.image = "button.svg";
        b.size = {96, 96};
        b.center = {60.0f + (button % 5) * 105.0f, button < 5 ? 80.0f : 1000.0f};
        list.AddImage({DrawSpace::Screen, 0, 0}, b);
    }
    // Filled only on the first call, so a caller that keeps the vector reuses the same strings
    // each frame. A vector passed in with content needs at least four entries, since the loop
    // below reads four.
    if (texts.empty()) {
        for (const char* t : {"LEVEL 27", "1250", "3", "Undo"}) texts.emplace_back(t);
    }
    const engine::Vector2 at[4] = {{270, 170}, {450, 170}, {60, 130}, {165, 1060}};
    for (int i = 0; i < 4; ++i) {
        engine::TextDraw t;
        t.text = texts[static_cast<std::size_t>(i)];
        t.center = at[i];
        t.fontSize = i == 0 ? 44.0f : 28.0f;
        t.color = engine::Color::White();
        t.outlineWidth = i == 0 ? 2.0f : 0.0f;
        list.AddText({DrawSpace::Screen, 1, 0}, t);
    }
    // Needed because items were added bough by bough, with bodies and wings interleaved, and not
    // in the order of their keys.
    list.Sort();
}

}  // namespace bench
