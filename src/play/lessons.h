#pragma once
// The lessons of the first levels, written once. Level 1 teaches the move
// with a pointing hand and level 2 with markers where the picked-up birds may
// go; levels 3, 4 and 5 each introduce one booster, free, with the hand on its
// button: on level 3 the undo, once the first move has given it something to
// take back, on level 4 the extra bough and on level 5 the hint, with the
// board. From the level after its lesson a booster costs its counter or a
// video, and its badge or marker shows.

#include <array>

#include "model/level_view.h"

namespace play {

inline constexpr int kHandLesson = 1;
inline constexpr int kMarkerLesson = 2;

struct BoosterLesson {
    int level;
    model::BoosterButton booster;  // the booster it introduces, and the hand's button
    bool handAfterFirstMove;       // else the hand comes with the board
};

inline constexpr std::array<BoosterLesson, 3> kBoosterLessons{{
    {3, model::BoosterButton::undo, true},
    {4, model::BoosterButton::addBough, false},
    {5, model::BoosterButton::hint, false},
}};

// The lesson of `level`, or nullptr for a level that introduces no booster.
constexpr const BoosterLesson* BoosterLessonOn(int level) {
    for (const BoosterLesson& lesson : kBoosterLessons) {
        if (lesson.level == level) return &lesson;
    }
    return nullptr;
}

// The level that introduces `booster` (0 for one no lesson introduces).
constexpr int LessonLevel(model::BoosterButton booster) {
    for (const BoosterLesson& lesson : kBoosterLessons) {
        if (lesson.booster == booster) return lesson.level;
    }
    return 0;
}

inline constexpr int kUndoLesson = LessonLevel(model::BoosterButton::undo);
inline constexpr int kAddBoughLesson = LessonLevel(model::BoosterButton::addBough);
inline constexpr int kHintLesson = LessonLevel(model::BoosterButton::hint);
// Every lesson is over after this level.
inline constexpr int kLessonLevels = kHintLesson;

}  // namespace play
