#pragma once
// Sounds and the vibration switch (AudioManager). The process-wide audio
// component implements it; a sound name with no clip is ignored there.

#include <string_view>

namespace play {

class AudioPort {
public:
    virtual ~AudioPort() = default;
    virtual void PlayClip(std::string_view name) = 0;
    // The vibration setting: 1 on, 0 off.
    virtual int vibrate() const = 0;
};

}  // namespace play
