#pragma once
// The engine's audio on SDL_mixer. Every voice is a mixer channel: effects
// overlap on channels of their own, a looping clip (the music) loops on its
// channel until stopped. A clip is found by name below the asset folder, as
// given ("sounds/victory.wav") or in sounds/ with .wav or .ogg added; a
// missing clip is a warning naming it, once, and plays nothing. Pitch other
// than 1 plays a resampled copy, made once per clip and pitch.
//
// No sound device (no driver, no card) is a warning and a silent game: voices
// then behave as the null backend's, so the game runs the same either way.
// The global pause is the engine's (AudioSystem): the mixer would start new
// sounds while paused.
//
// Opening the device costs a few ms of the start (more with no device). The
// window opens it aside (Opening::Aside, then OpenAside once SDL's video and
// the window exist): a worker thread opens it while the first frame is made
// (a build without threads opens it there and then, side_work.h),
// and the first call that needs the device waits for it. Nothing else of SDL
// may be started or stopped meanwhile; SDL's audio start reads hints and the
// environment, so neither is changed meanwhile either.

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "engine/audio_backend.h"

namespace platform {

class MixerAudioBackend final : public engine::AudioBackend {
public:
    static constexpr int kInitialChannels = 32;
    static constexpr int kMaxChannels = 128;

    enum class Opening {
        Now,    // in the constructor
        Aside,  // on a worker from OpenAside, else at the first call that needs it
    };

    explicit MixerAudioBackend(std::filesystem::path assetFolder, Opening opening = Opening::Now);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // Starts opening the device aside (Opening::Aside only).
    void OpenAside();

    bool hasDevice() const {
        Settle();
        return open;
    }
    // A clip whose file is not where its name says.
    void RegisterClip(std::string name, std::filesystem::path file);

    engine::VoiceId Play(std::string_view clip, float volume, float pitch, bool loop) override;
    void Pause(engine::VoiceId voice) override;
    void Resume(engine::VoiceId voice) override;
    void Stop(engine::VoiceId voice) override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    bool IsPlaying(engine::VoiceId voice) const override;

private:
    struct Clip {
        Mix_Chunk* chunk = nullptr;  // nullptr: missing or unreadable (warned once)
        // Resampled copies by pitch in hundredths; they own their samples.
        std::map<int, std::pair<Mix_Chunk*, std::vector<Uint8>>> pitched;
    };

    // Opens the device; a failure is kept in `openWarning` for Settle to log.
    void OpenDevice();
    // Waits for (or does) the opening, once; logs how it went.
    void Settle() const;
    Clip& Load(std::string_view name);
    std::filesystem::path Resolve(std::string_view name) const;
    Mix_Chunk* Pitched(Clip& clip, float pitch);
    int ChannelOf(engine::VoiceId voice) const;
    int StartOnChannel(Mix_Chunk* chunk, bool loop);

    std::filesystem::path assetFolder;
    // Settle is called from const queries too: the opening is not what they ask about.
    mutable std::future<void> opener;
    mutable bool settled = false;
    std::string openWarning;
    bool open = false;
    bool audioSubsystem = false;  // SDL's audio is ours to quit
    int frequency = 0;
    Uint16 format = 0;
    int outputChannels = 0;
    std::map<std::string, std::filesystem::path, std::less<>> registered;
    std::map<std::string, Clip, std::less<>> clips;
    std::vector<engine::VoiceId> owners;  // per mixer channel
    engine::VoiceId lastVoice = 0;
    engine::NullAudioBackend silent;
};

}  // namespace platform
