#pragma once
// The engine's log on SDL_Log priorities (info, warn, error), so lines land
// where the platform keeps them (stderr on a desktop, logcat on a phone).

#include "engine/log.h"

namespace platform {

class SdlLogSink final : public engine::LogSink {
public:
    void Write(engine::LogLevel level, std::string_view message) override;
};

}  // namespace platform
