// MixerAudioBackend: device, clip lookup and loading, pitch resampling,
// voices on channels.

#include "platform/sdl/mixer_audio_backend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log.h"
#include "platform/system/side_work.h"

namespace platform {

MixerAudioBackend::MixerAudioBackend(std::filesystem::path assetFolder, Opening opening)
    : assetFolder(std::move(assetFolder)) {
    // Settling here also logs a failed opening at once; with Aside the warning waits for the first
    // call that settles.
    if (opening == Opening::Now) Settle();
}

void MixerAudioBackend::OpenAside() {
    if (settled || opener.valid()) return;
    opener = StartAside([this] {
        OpenDevice();
        // SDL keeps its error text per thread; a thread it did not start must free it.
        if (kHaveThreads) SDL_TLSCleanup();
    });
}

void MixerAudioBackend::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // Kept rather than logged because this may run on the worker; Settle logs it on the
        // caller's thread after the join.
        openWarning =
            std::string("sound: no audio driver, playing silently (") + SDL_GetError() + ")";
        return;
    }
    audioSubsystem = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // The subsystem stays until the end: closing it right after a failed
        // open can wait ~100 ms for the driver, on the start-up path.
        openWarning =
            std::string("sound: no audio device, playing silently (") + Mix_GetError() + ")";
        return;
    }
    open = true;
    // The device may not run at the rate and channel count asked for, so the real values are read
    // back; Pitched relies on them to step through samples.
    Mix_QuerySpec(&frequency, &format, &outputChannels);
    // One entry per channel actually allocated, 0 meaning no voice has it.
    owners.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
}

void MixerAudioBackend::Settle() const {
    if (settled) return;
    settled = true;
    if (opener.valid()) {
        opener.get();
    } else {
        const_cast<MixerAudioBackend*>(this)->OpenDevice();
    }
    if (!openWarning.empty()) engine::Log::Warning(openWarning);
}

MixerAudioBackend::~MixerAudioBackend() {
    if (opener.valid()) opener.wait();
    if (!open) {
        if (audioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips) {
        if (clip.chunk != nullptr) Mix_FreeChunk(clip.chunk);
        for (auto& [pitch, copy] : clip.pitched) Mix_FreeChunk(copy.first);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::RegisterClip(std::string name, std::filesystem::path file) {
    // A later registration replaces an earlier one, but Load looks in `clips` first, so a name
    // already played keeps what it loaded, even a failure.
    registered.insert_or_assign(std::move(name), std::move(file));
}

std::filesystem::path MixerAudioBackend::Resolve(std::string_view name) const {
    // A registered file wins without a check that it exists. Otherwise "victory" is tried as
    // victory, sounds/victory, sounds/victory.wav, then sounds/victory.ogg.
    if (auto it = registered.find(name); it != registered.end()) return it->second;
    const std::filesystem::path given = assetFolder / std::string(name);
    std::error_code ec;
    if (std::filesystem::is_regular_file(given, ec)) return given;
    const std::filesystem::path inSounds = assetFolder / "sounds" / std::string(name);
    if (std::filesystem::is_regular_file(inSounds, ec)) return inSounds;
    for (const char* ext : {".wav", ".ogg"}) {
        std::filesystem::path p = inSounds;
        p += ext;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    // Nothing was found: this path is returned so that loading fails and the warning has a file to
    // name.
    return inSounds;
}

MixerAudioBackend::Clip& MixerAudioBackend::Load(std::string_view name) {
    auto it = clips.find(name);
    if (it != clips.end()) return it->second;
    Clip clip;
    const std::filesystem::path file = Resolve(name);
    clip.chunk = Mix_LoadWAV(file.c_str());
    if (clip.chunk == nullptr) {
        engine::Log::Warning("sound \"" + std::string(name) + "\": " + file.string() + ": " +
                             Mix_GetError());
    }
    // A failed load is stored too, with a null chunk, which keeps the warning to one and spares
    // later plays the file search. Map entries do not move, so the returned reference survives
    // later loads.
    return clips.emplace(std::string(name), std::move(clip)).first->second;
}

// Plays faster and higher (or slower and lower) by reading the samples at a
// different rate, with linear interpolation between frames.
Mix_Chunk* MixerAudioBackend::Pitched(Clip& clip, float pitch) {
    // Rounding to hundredths bounds the copies per clip to 25..400: 1.004 becomes 100 and plays
    // the original, 1.5 becomes 150.
    const int hundredths = static_cast<int>(std::lround(std::clamp(pitch, 0.25f, 4.0f) * 100.0f));
    // The loop below reads 16-bit samples only; in another device format the clip plays at its own
    // pitch.
    if (hundredths == 100 || format != AUDIO_S16SYS || outputChannels <= 0) return clip.chunk;
    if (auto it = clip.pitched.find(hundredths); it != clip.pitched.end()) return it->second.first;

    const double step = hundredths / 100.0;
    const auto* in = reinterpret_cast<const Sint16*>(clip.chunk->abuf);
    const std::size_t frames = clip.chunk->alen / (sizeof(Sint16) * outputChannels);
    // At pitch 1.5, 3000 frames become 2000, and output frame 1 reads at 1.5, halfway between
    // input frames 1 and 2.
    const std::size_t outFrames = static_cast<std::size_t>(static_cast<double>(frames) / step);
    std::vector<Uint8> bytes(outFrames * outputChannels * sizeof(Sint16));
    auto* out = reinterpret_cast<Sint16*>(bytes.data());
    for (std::size_t f = 0; f < outFrames; ++f) {
        const double at = static_cast<double>(f) * step;
        const std::size_t i = std::min(static_cast<std::size_t>(at), frames - 1);
        // Past the last frame there is nothing to blend with, so it is held: 100 frames at pitch
        // 0.5 end with output frame 199 reading at 99.5, where i and j are both 99.
        const std::size_t j = std::min(i + 1, frames - 1);
        const double t = at - static_cast<double>(i);
        for (int c = 0; c < outputChannels; ++c) {
            const double a = in[i * outputChannels + c];
            const double b = in[j * outputChannels + c];
            out[f * outputChannels + c] = static_cast<Sint16>(std::lround(a + (b - a) * t));
        }
    }
    // The chunk points into `bytes` without copying, so the buffer has to live as long as the
    // chunk.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes.data(), static_cast<Uint32>(bytes.size()));
    if (chunk == nullptr) return clip.chunk;
    // The vector's buffer does not move when the vector is moved into the map.
    clip.pitched.emplace(hundredths, std::make_pair(chunk, std::move(bytes)));
    return chunk;
}

int MixerAudioBackend::StartOnChannel(Mix_Chunk* chunk, bool loop) {
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // No channel was free: their number doubles (32, 64, 128) and the play is tried once more.
    // Sounding voices are not cut off to make room, and new channels start unowned.
    if (channel < 0 && static_cast<int>(owners.size()) < kMaxChannels) {
        const int more = std::min(static_cast<int>(owners.size()) * 2, kMaxChannels);
        owners.resize(static_cast<std::size_t>(Mix_AllocateChannels(more)), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    return channel;
}

engine::VoiceId MixerAudioBackend::Play(std::string_view name, float volume, float pitch,
                                        bool loop) {
    Settle();
    // `open` no longer changes after Settle, so a voice id is always handled by the backend that
    // issued it.
    if (!open) return silent.Play(name, volume, pitch, loop);
    if (name.empty()) return 0;
    Clip& clip = Load(name);
    if (clip.chunk == nullptr) return 0;
    const int channel = StartOnChannel(Pitched(clip, pitch), loop);
    // Also keeps the index into `owners` below in range.
    if (channel < 0 || channel >= static_cast<int>(owners.size())) {
        engine::Log::Warning("sound \"" + std::string(name) + "\": no free channel");
        return 0;
    }
    // A channel keeps the volume of its previous voice, so each play sets its own; 0.5 gives 64 of
    // 128.
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // Overwriting the entry retires the voice that had this channel before: its id is no longer
    // found, so late calls for it cannot touch the new sound. Ids start at 1, leaving 0 for
    // "nothing played".
    owners[static_cast<std::size_t>(channel)] = ++lastVoice;
    return lastVoice;
}

int MixerAudioBackend::ChannelOf(engine::VoiceId voice) const {
    // 0 marks unowned channels in `owners`, so searching for it would find one of those.
    if (voice == 0) return -1;
    const auto it = std::find(owners.begin(), owners.end(), voice);
    return it == owners.end() ? -1 : static_cast<int>(it - owners.begin());
}

void MixerAudioBackend::Pause(engine::VoiceId voice) {
    Settle();
    if (!open) return silent.Pause(voice);
    // A paused channel still counts as playing for the mixer, so it is not handed to a new sound
    // and IsPlaying stays true.
    if (const int c = ChannelOf(voice); c >= 0) Mix_Pause(c);
}

void MixerAudioBackend::Resume(engine::VoiceId voice) {
    Settle();
    if (!open) return silent.Resume(voice);
    if (const int c = ChannelOf(voice); c >= 0) Mix_Resume(c);
}

void MixerAudioBackend::Stop(engine::VoiceId voice) {
    Settle();
    if (!open) return silent.Stop(voice);
    if (const int c = ChannelOf(voice); c >= 0) {
        Mix_HaltChannel(c);
        // Giving up the channel makes the id unknown at once; a voice that ends by itself keeps
        // its entry until the channel is reused.
        owners[static_cast<std::size_t>(c)] = 0;
    }
}

void MixerAudioBackend::SetVolume(engine::VoiceId voice, float volume) {
    Settle();
    if (!open) return silent.SetVolume(voice, volume);
    if (const int c = ChannelOf(voice); c >= 0) {
        Mix_Volume(c,
                   static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }
}

bool MixerAudioBackend::IsPlaying(engine::VoiceId voice) const {
    Settle();
    if (!open) return silent.IsPlaying(voice);
    // A finished channel may have been taken by a newer voice: ownership decides.
    const int c = ChannelOf(voice);
    // The entry outlives the sound, so the mixer is asked as well whether the channel is still
    // active.
    return c >= 0 && Mix_Playing(c) != 0;
}

}  // namespace platform
