#include "platform/sdl/svg_proof.h"

#include <SDL_image.h>

namespace platform {

// Small: the proof is that the document rasterises, not what it looks like.
constexpr int kProofPixels = 16;

SvgProof::SvgProof(std::vector<Job> jobs) : jobs(std::move(jobs)), worker([this] { Run(); }) {}

SvgProof::~SvgProof() {
    if (worker.joinable()) worker.join();
}

void SvgProof::Run() {
    for (const Job& job : jobs) {
        SDL_RWops* rw =
            SDL_RWFromConstMem(job.document.data(), static_cast<int>(job.document.size()));
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, kProofPixels, 0);
        SDL_RWclose(rw);
        if (surface == nullptr || surface->w <= 0 || surface->h <= 0) {
            // SDL keeps its error text per thread, so this one is the worker's own.
            errors.push_back({job.name, job.file, std::string("cannot be rasterised: ") + IMG_GetError()});
        }
        if (surface != nullptr) SDL_FreeSurface(surface);
    }
    done.store(true, std::memory_order_release);
}

std::vector<AssetError> SvgProof::Take() {
    if (worker.joinable()) worker.join();
    return std::move(errors);
}

}  // namespace platform
