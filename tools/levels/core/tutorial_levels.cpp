/*
 * Answers fixed boards and a fixed line of moves from literal tables; each row lists a bough from
 * its base to its tip, and {} is an empty bough.
 */
#include "levels/core/tutorial_levels.h"

namespace levels {

std::vector<std::vector<int>> TutorialLevel(int no) {
    switch (no) {
        case 1:
            return {{1, 1, 0, 0}, {0, 0}, {1, 1}};
        case 2:
            return {{1, 1}, {0, 0}, {0, 1, 0, 1}};
        case 3:
            return {{0, 1, 0, 0}, {2, 2, 1, 0}, {1, 2, 2, 1}, {}};
        case 4:
            return {{0, 0, 1, 1}, {0, 2, 1, 2}, {1, 2, 2, 0}, {}};
        case 5:
            return {{0, 0}, {0, 1, 2}, {1, 2}, {2, 0}, {2, 1, 1}};
        default:
            return {};
    }
}

std::vector<Move> HandTutorialLine() {
    // Two birds from bough 0 to bough 1, then two from bough 2 to bough 0.
    return {{0, 1, 2}, {2, 0, 2}};
}

}  // namespace levels
