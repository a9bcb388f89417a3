#include "platform/sdl/sdl_log_sink.h"

#include <SDL.h>

#include <string>

namespace platform {

void SdlLogSink::Write(engine::LogLevel level, std::string_view message) {
    SDL_LogPriority priority = SDL_LOG_PRIORITY_INFO;
    if (level == engine::LogLevel::Warning) priority = SDL_LOG_PRIORITY_WARN;
    if (level == engine::LogLevel::Error) priority = SDL_LOG_PRIORITY_ERROR;
    // "%s" keeps a message with a percent sign from being read as a format.
    const std::string text(message);
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%s", text.c_str());
}

}  // namespace platform
