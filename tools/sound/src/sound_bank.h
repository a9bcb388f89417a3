#pragma once
// Every sound the game asks for by name, with its sound-list settings and the
// recipe that synthesises its clip. This is the one list: the tool writes the
// clips and assets/sounds.json from it, and the tests check it against the
// names the game's code builds.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "synth.h"

namespace sound {

// Bird colours have a call each ("Bird 0" ...); moves carry 1 to 4 birds ("fly 1 bird" ...).
inline constexpr int kBirdColours = 12;
inline constexpr int kMaxBirdsPerMove = 4;
// The music loop: 8 bars of 4 beats at 96 beats a minute.
inline constexpr double kMusicSeconds = 20.0;

struct SoundEntry {
    std::string name;
    std::string file;  // below the asset folder
    double volume = 1.0;
    double pitch = 1.0;
    bool loop = false;
};

struct GameSound {
    SoundEntry entry;
    std::function<Buffer()> render;
};

std::vector<GameSound> GameSounds();

// The bird call of one colour and the flight of n birds, for tests that compare them.
Buffer RenderBirdCall(int colour);
Buffer RenderFlight(int birds);

// The sound list in the format the game reads.
std::string SoundListJson(const std::vector<GameSound>& sounds);

// Writes sounds.json and every clip below `assetFolder`; false with `error` on failure.
bool WriteAll(const std::filesystem::path& assetFolder, std::string& error);

}  // namespace sound
