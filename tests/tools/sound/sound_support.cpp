/*
 * Gives the sound tests decoded WAV data, whole file contents and lookup by sound name. A decoding
 * failure comes back in the result with SDL's message, while the two readers return an empty
 * result for a file that cannot be opened.
 */
#include "sound_support.h"

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace sound_test {

Decoded DecodeWithSdl(const std::filesystem::path& file) {
    Decoded out;
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &spec, &data, &length) == nullptr) {
        out.error = file.string() + ": " + SDL_GetError();
        return out;
    }
    out.ok = true;
    out.rate = spec.freq;
    out.channels = spec.channels;
    out.signed16 = spec.format == AUDIO_S16LSB || spec.format == AUDIO_S16SYS;
    // Other formats leave `samples` empty although `ok` is true, so check `signed16` before using
    // them.
    if (out.signed16) {
        // `length` is in bytes: 8 bytes make 4 samples, counted over all channels together.
        out.samples.resize(length / sizeof(std::int16_t));
        std::memcpy(out.samples.data(), data, out.samples.size() * sizeof(std::int16_t));
    }
    SDL_FreeWAV(data);
    return out;
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const sound::GameSound* FindSound(const std::vector<sound::GameSound>& sounds,
                                  const std::string& name) {
    // The result points into the caller's vector, so that vector must outlive it.
    for (const sound::GameSound& s : sounds) {
        if (s.entry.name == name) return &s;
    }
    return nullptr;
}

}  // namespace sound_test
