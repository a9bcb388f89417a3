#pragma once

#include <string>

namespace bench {

// Starts the game, lets it settle, then measures its CPU time (user + system,
// from /proc) over `seconds` of wall time. Percent of one core; negative when
// the game could not be started or died.
double MeasureIdleCpu(const std::string& game, double settleSeconds, double seconds);

}  // namespace bench
