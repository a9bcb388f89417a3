#pragma once
// The colour a window's bars take beside the game: the mean colour of the
// theme's background picture, so a window wider or taller than any phone
// shows the scene's sky or night around the game, not black.

#include <filesystem>
#include <optional>

#include "engine/math_types.h"

namespace platform {

// The picture drawn small and averaged; nullopt when it cannot be read.
std::optional<engine::Color> MeanColourOfPicture(const std::filesystem::path& file);

}  // namespace platform
