/*
 * Wraps an SDL surface and the software renderer that draws into it, plus one font file opened at
 * two sizes. The constructor stops at the first failure and records it, so Error has to be empty
 * before anything is drawn. Colour sets the state that later shapes and texts use, and SavePng
 * writes the finished surface.
 */
#include "levels/report/plot_canvas.h"

#include <SDL_image.h>

namespace levels {

PlotCanvas::PlotCanvas(int width, int height, const std::string& fontFile) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        error = SDL_GetError();
        return;
    }
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        error = SDL_GetError();
        return;
    }
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    // SDL_ttf may already be running for someone else; ownsTtf is set only when it was started
    // here, so the destructor does not shut it down for them.
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            error = TTF_GetError();
            return;
        }
        ownsTtf = true;
    }
    const std::string file = fontFile.empty() ? PLUMORA_PLOT_FONT : fontFile;
    font = TTF_OpenFont(file.c_str(), 17);
    titleFont = TTF_OpenFont(file.c_str(), 26);
    if (font == nullptr || titleFont == nullptr) {
        error = file.empty() ? "no font for the plot (install fonts-quicksand or give --font)"
                             : "cannot open the font " + file + ": " + TTF_GetError();
    }
}

// Also runs after a constructor that stopped early, hence the null checks. Fonts must be closed
// before TTF_Quit, and the renderer goes before the surface it draws into.
PlotCanvas::~PlotCanvas() {
    if (font != nullptr) TTF_CloseFont(font);
    if (titleFont != nullptr) TTF_CloseFont(titleFont);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (surface != nullptr) SDL_FreeSurface(surface);
    if (ownsTtf) TTF_Quit();
}

void PlotCanvas::Colour(SDL_Color c) {
    // Kept as well as handed to the renderer, because SDL_ttf takes the text colour as an argument
    // of its own.
    colour = c;
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

void PlotCanvas::Line(int x0, int y0, int x1, int y1) {
    SDL_RenderDrawLine(renderer, x0, y0, x1, y1);
}

void PlotCanvas::ThickLine(int x0, int y0, int x1, int y1) {
    // Copies shifted by one pixel both up and down and sideways, so steep and flat lines come out
    // about equally thick.
    for (int d = -1; d <= 1; ++d) {
        SDL_RenderDrawLine(renderer, x0, y0 + d, x1, y1 + d);
        SDL_RenderDrawLine(renderer, x0 + d, y0, x1 + d, y1);
    }
}

void PlotCanvas::Box(int x, int y, int w, int h) {
    const SDL_Rect rect{x, y, w, h};
    SDL_RenderFillRect(renderer, &rect);
}

SDL_Surface* PlotCanvas::RenderText(const std::string& text, bool large) {
    return TTF_RenderUTF8_Blended(large ? titleFont : font, text.c_str(), colour);
}

void PlotCanvas::Text(const std::string& text, int x, int y, Anchor anchor, bool large) {
    SDL_Surface* glyphs = RenderText(text, large);
    if (glyphs == nullptr) return;
    // y is the middle of the text for every anchor; the anchor moves it only sideways.
    SDL_Rect at{x, y - glyphs->h / 2, glyphs->w, glyphs->h};
    if (anchor == Anchor::Centre) at.x -= glyphs->w / 2;
    if (anchor == Anchor::Right) at.x -= glyphs->w;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, glyphs);
    SDL_RenderCopy(renderer, texture, nullptr, &at);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(glyphs);
}

void PlotCanvas::UpwardText(const std::string& text, int x, int y) {
    SDL_Surface* glyphs = RenderText(text, false);
    if (glyphs == nullptr) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, glyphs);
    // The rectangle is the one before turning. SDL turns it about its centre, so text 120 by 20
    // pixels ends up 20 wide and 120 high around the same (x, y).
    const SDL_Rect at{x - glyphs->w / 2, y - glyphs->h / 2, glyphs->w, glyphs->h};
    SDL_RenderCopyEx(renderer, texture, nullptr, &at, -90.0, nullptr, SDL_FLIP_NONE);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(glyphs);
}

std::string PlotCanvas::SavePng(const std::string& path) {
    // Flushes drawing commands the renderer may still be holding, so the surface is complete when
    // it is written.
    SDL_RenderPresent(renderer);
    if (IMG_SavePNG(surface, path.c_str()) != 0) return IMG_GetError();
    return {};
}

}  // namespace levels
