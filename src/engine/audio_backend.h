#pragma once
// What plays sound: the SDL mixer in the windowed app (src/platform), the null
// backend headless. Voices are identified by positive ids; 0 means "not playing".

#include <cstdint>
#include <set>
#include <string_view>

namespace engine {

using VoiceId = std::int32_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // 0 when the clip is unknown or no voice is free.
    virtual VoiceId Play(std::string_view clip, float volume, float pitch, bool loop) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // False once a non-looping voice has finished or was stopped.
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

// Plays nothing; a voice counts as playing until stopped (its length is unknown).
class NullAudioBackend final : public AudioBackend {
public:
    VoiceId Play(std::string_view, float, float, bool) override {
        live.insert(++lastVoice);
        return lastVoice;
    }
    void Pause(VoiceId) override {}
    void Resume(VoiceId) override {}
    void Stop(VoiceId voice) override { live.erase(voice); }
    void SetVolume(VoiceId, float) override {}
    bool IsPlaying(VoiceId voice) const override { return live.count(voice) != 0; }

private:
    std::set<VoiceId> live;
    VoiceId lastVoice = 0;
};

}  // namespace engine
