#pragma once
// Shared by the sound tests: the shipped sound list and clips decoded by SDL,
// the decoder the game's mixer itself uses for WAV files.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "sound_bank.h"

namespace sound_test {

inline const std::filesystem::path kAssets = PLUMORA_ASSET_DIR;

struct Decoded {
    bool ok = false;
    std::string error;
    int rate = 0;
    int channels = 0;
    bool signed16 = false;
    std::vector<std::int16_t> samples;
};

Decoded DecodeWithSdl(const std::filesystem::path& file);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file);
std::string ReadText(const std::filesystem::path& file);

const sound::GameSound* FindSound(const std::vector<sound::GameSound>& sounds,
                                  const std::string& name);

}  // namespace sound_test
