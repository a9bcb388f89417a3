#pragma once
// Start-up of the window game, launched as a player would (run under Xvfb):
// process start to the first drawn frame of "Loading" and to the first frame
// of "GamePlay" (the loading bar's designed time reported apart), the CPU the
// process used until then, and its peak resident memory.

#include <string>

namespace bench {

// Launches the game `runs` times and prints every figure with its
// min/median/max and target; then one launch playing level 907 (twelve
// boughs) for `holdSeconds`, for the peak memory. Returns 1 when the game did
// not start.
int MeasureStartup(const std::string& game, int runs, double holdSeconds);

}  // namespace bench
