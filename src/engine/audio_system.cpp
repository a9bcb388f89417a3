#include "engine/audio_system.h"

#include "engine/audio_source.h"

namespace engine {

void AudioSystem::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (AudioSource* s = sources[i]) s->OnGlobalPause(paused);
    }
}

VoiceId AudioSystem::PlayOneShot(std::string_view clip, float volume, float pitch) {
    // A one-shot held until the return from the background would play out of context.
    if (paused_ || clip.empty()) return 0;
    return backend_->Play(clip, volume, pitch, false);
}

}  // namespace engine
