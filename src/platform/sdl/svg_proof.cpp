#include "platform/sdl/svg_proof.h"

#include <SDL_image.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {

// Small: the proof is that the document rasterises, not what it looks like.
constexpr int kProofPixels = 16;

bool SvgProof::Advance(std::chrono::microseconds budget) {
    const auto start = std::chrono::steady_clock::now();
    while (next < jobs.size()) {
        const Job& job = jobs[next++];
        SDL_RWops* rw =
            SDL_RWFromConstMem(job.document.data(), static_cast<int>(job.document.size()));
        SDL_Surface* surface = nullptr;
        {
#if defined(__SANITIZE_ADDRESS__)
            // SDL_image 2.6 keeps the parsed picture of a document it finds no
            // size in (16 bytes a broken file); the leak check is for our code.
            __lsan::ScopedDisabler sdlImageLeaks;
#endif
            surface = IMG_LoadSizedSVG_RW(rw, kProofPixels, 0);
        }
        SDL_RWclose(rw);
        if (surface == nullptr || surface->w <= 0 || surface->h <= 0) {
            found.push_back(
                {job.name, job.file, std::string("cannot be rasterised: ") + IMG_GetError()});
        }
        if (surface != nullptr) SDL_FreeSurface(surface);
        // Compared in the budget's unit: the unlimited budget (microseconds::max)
        // would overflow as nanoseconds.
        const auto spent = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - start);
        if (spent >= budget) break;
    }
    return Done();
}

}  // namespace platform
