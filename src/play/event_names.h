#pragma once
// Level numbers in analytics event names: at least three digits ("PLAY_LEVEL_007").

#include <string>
#include <string_view>

namespace play {

std::string LevelEventName(std::string_view prefix, int level);

}  // namespace play
