#pragma once
// 16-bit PCM WAV files: the one format every SDL_mixer build loads.

#include <cstdint>
#include <string>
#include <vector>

namespace sound {

struct Pcm16 {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;  // interleaved when channels > 1
};

// A canonical 44-byte RIFF/WAVE header followed by the little-endian samples.
std::vector<std::uint8_t> EncodeWav(const Pcm16& pcm);

}  // namespace sound
