#include "play/event_names.h"

#include <cstdio>

namespace play {

std::string LevelEventName(std::string_view prefix, int level) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", level);
    std::string name(prefix);
    name += digits;
    return name;
}

}  // namespace play
