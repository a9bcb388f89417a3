#pragma once
// A white RGBA surface with a software renderer and one font: just what a
// chart needs (lines, dots, text, rotated text), saved with IMG_SavePNG.

#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

namespace levels {

class PlotCanvas {
public:
    // `fontFile` empty: the Quicksand Bold found when the build was configured.
    PlotCanvas(int width, int height, const std::string& fontFile);
    ~PlotCanvas();
    PlotCanvas(const PlotCanvas&) = delete;
    PlotCanvas& operator=(const PlotCanvas&) = delete;

    // Empty when the canvas and its fonts are ready, else the failure.
    const std::string& Error() const { return error; }

    void Colour(SDL_Color colour);
    void Line(int x0, int y0, int x1, int y1);
    void ThickLine(int x0, int y0, int x1, int y1);
    void Box(int x, int y, int w, int h);
    enum class Anchor { Left, Centre, Right };
    void Text(const std::string& text, int x, int y, Anchor anchor, bool large = false);
    // Reads bottom to top, centred on (x, y).
    void UpwardText(const std::string& text, int x, int y);
    std::string SavePng(const std::string& path);

private:
    SDL_Surface* RenderText(const std::string& text, bool large);

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    TTF_Font* font = nullptr;
    TTF_Font* titleFont = nullptr;
    SDL_Color colour{0, 0, 0, 255};
    bool ownsTtf = false;  // TTF_Init was ours, so TTF_Quit is too
    std::string error;
};

}  // namespace levels
