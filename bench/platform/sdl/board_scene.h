#pragma once
// A board as the game draws it: a background, 12 boughs in two columns, 48
// birds of two parts each (the right column mirrored, a few wings turned or
// faded), ten UI buttons and a few texts: about 120 textured quads. The
// pictures are written by the benchmark, so it does not depend on the art.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/draw_list.h"

namespace bench {

// Writes the pictures the scene draws into `folder`.
void WriteBoardArt(const std::filesystem::path& folder);

// Fills `list` (sorted) with the board at 540x1080; `frame` moves the wings.
void BuildBoard(engine::DrawList& list, int frame, std::vector<std::string>& textStore);

}  // namespace bench
