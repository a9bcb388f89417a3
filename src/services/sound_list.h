#pragma once
// The sound list (assets/sounds.json): one entry per name the game asks for,
// with the clip file, volume, pitch and loop flag. Accepted shapes: a JSON
// array of entries, or an object whose "sounds" member is that array.

#include <filesystem>
#include <string>
#include <vector>

namespace services {

struct Sound {
    std::string name;
    std::string clip;  // file below the asset folder, as the audio backend finds it
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
};

// False with `error` naming the file and the entry at fault.
bool ParseSoundList(const std::string& text, const std::string& fileName, std::vector<Sound>& out,
                    std::string& error);
bool LoadSoundList(const std::filesystem::path& file, std::vector<Sound>& out, std::string& error);

}  // namespace services
