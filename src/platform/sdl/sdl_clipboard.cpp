/*
 * Wraps SDL's clipboard calls in std::string; both directions check for the video subsystem before
 * they call SDL.
 */
#include "platform/sdl/sdl_clipboard.h"

#include <SDL.h>

#include "engine/log.h"

namespace platform {

std::string SdlClipboard::GetText() const {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return {};
    char* text = SDL_GetClipboardText();  // "" on failure, never null in SDL 2.26
    std::string out = text != nullptr ? text : "";
    // SDL hands over a buffer the caller must free, hence the copy before it.
    SDL_free(text);
    return out;
}

bool SdlClipboard::SetText(std::string_view text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        engine::Log::Warning("clipboard: no video session");
        return false;
    }
    // A string_view need not end in a zero, which SDL expects.
    const std::string copy(text);
    if (SDL_SetClipboardText(copy.c_str()) != 0) {
        engine::Log::Warning(std::string("clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
