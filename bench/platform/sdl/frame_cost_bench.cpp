/*
 * Times the same kind of board frame through the render backend and through bare SDL calls, and
 * returns the median of each. Both paths share one offscreen renderer and the same image and text
 * caches, so the difference lies in the calls made around the textures. Rounds alternate a batch
 * of backend frames with a batch of floor frames. Building the list, and the floor's texture
 * lookups, happen before the clock starts.
 */
#include "frame_cost_bench.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "board_scene.h"
#include "platform/sdl/image_cache.h"
#include "platform/sdl/offscreen_target.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/sdl/text_cache.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// Takes a copy, so sorting leaves the caller's samples alone. An even count gives the upper of the
// two middle values: index 2 of 4.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The floor: what a hand-written renderer of this board would call, with every
// texture looked up before the clock starts.
class BareFloor {
public:
    BareFloor(SDL_Renderer* r, platform::ImageCache& images, platform::TextCache& texts)
        : renderer(r), images(images), texts(texts) {}

    // Turns the list into ready SDL arguments, so it must run for each new list before Draw. The
    // texture pointers are borrowed from the caches and never freed here.
    void Prepare(const engine::DrawList& list) {
        quads.clear();
        for (const engine::DrawItem& item : list.items()) {
            Quad q;
            if (item.kind == engine::DrawKind::Image) {
                const engine::ImageDraw& d = item.image;
                q.texture = images.Get(d.image, d.size.x, d.size.y);
                // The list gives centres while SDL wants the top left corner: the background at x
                // = 270, 608 wide, starts at 270 - 304 = -34.
                q.dst = {d.center.x - d.size.x * 0.5f, d.center.y - d.size.y * 0.5f, d.size.x,
                         d.size.y};
                q.angle = d.rotation;
                q.flip = d.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
                // The highlighted wings' 0.6 becomes 153; opaque gives 255, which Draw takes as
                // nothing to set.
                q.alpha = static_cast<Uint8>(d.color.a * 255.0f);
            } else {
                const platform::TextTexture t = texts.Get(item.text);
                q.texture = t.texture;
                q.dst = {item.text.center.x - t.width * 0.5f, item.text.center.y - t.height * 0.5f,
                         static_cast<float>(t.width), static_cast<float>(t.height)};
            }
            quads.push_back(q);
        }
    }

    void Draw() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Quad& q : quads) {
            if (q.alpha != 255) SDL_SetTextureAlphaMod(q.texture, q.alpha);
            // The plain copy serves unturned, unmirrored quads; only the others pay for the
            // extended call, whose null centre means turning about the middle of dst.
            if (q.angle == 0.0f && q.flip == SDL_FLIP_NONE) {
                SDL_RenderCopyF(renderer, q.texture, nullptr, &q.dst);
            } else {
                SDL_RenderCopyExF(renderer, q.texture, nullptr, &q.dst, q.angle, nullptr, q.flip);
            }
            // Alpha modulation stays on the texture, so without this reset later quads using the
            // same texture would be faded too.
            if (q.alpha != 255) SDL_SetTextureAlphaMod(q.texture, 255);
        }
        SDL_RenderPresent(renderer);
    }

private:
    struct Quad {
        SDL_Texture* texture = nullptr;
        SDL_FRect dst{};
        double angle = 0.0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        Uint8 alpha = 255;
    };
    SDL_Renderer* renderer;
    platform::ImageCache& images;
    platform::TextCache& texts;
    std::vector<Quad> quads;
};

}  // namespace

FrameCost MeasureFrameCost(const std::filesystem::path& artFolder, int rounds, int framesPerRound) {
    // Declared first, so it is destroyed last, after the caches and the backend that use its
    // renderer.
    platform::OffscreenTarget target({540, 1080});
    platform::ImageCache images(target.renderer(), artFolder);
    platform::TextCache texts(target.renderer());
    platform::SdlRenderBackend backend(target.renderer(), images, texts);
    BareFloor floor(target.renderer(), images, texts);
    engine::DrawList list;
    std::vector<std::string> textStore;

    std::vector<double> backendMs;
    std::vector<double> floorMs;
    int frame = 0;
    for (int round = 0; round < rounds; ++round) {
        // The frame number runs on across both batches, so the wings keep moving: with 25 frames a
        // round the backend draws 0 to 24, then the floor 25 to 49.
        for (int f = 0; f < framesPerRound; ++f, ++frame) {
            BuildBoard(list, frame, textStore);
            const auto t0 = Clock::now();
            backend.BeginFrame({540, 1080}, engine::Color::Black());
            backend.Draw(list);
            backend.EndFrame();
            const auto t1 = Clock::now();
            // Round 0 is a warm-up whose times are dropped: 16 rounds of 25 leave 15 * 25 = 375
            // samples per path. A single round leaves none, and both medians are then 0.
            if (round > 0)
                backendMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
        for (int f = 0; f < framesPerRound; ++f, ++frame) {
            BuildBoard(list, frame, textStore);
            floor.Prepare(list);
            const auto t0 = Clock::now();
            floor.Draw();
            const auto t1 = Clock::now();
            if (round > 0)
                floorMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
    }
    return {Median(backendMs), Median(floorMs)};
}

}  // namespace bench
