#pragma once
// Positions and sizes of the "How to play" page, in pixels of the 1080 x 1920
// reference canvas: x from the card's centre, y down from the card's top edge
// (the card grows at the bottom for the way back from a lesson).

#include "engine/math_types.h"

namespace scenes::howto_layout {

using engine::Vector2;

inline constexpr int kOrder = 12;  // over the settings panel and its hint hand (11)
inline constexpr float kCardWidth = 900.0f;
inline constexpr float kCardTop =
    650.0f;  // its top edge above the screen's centre, under the wallet
inline constexpr float kRibbonFromTop = 30.0f;
inline constexpr float kCloseX = 400.0f;

// The rule, with two pictures: a move, and a full bough flying off.
inline constexpr float kTextFontSize = 38.0f;
inline constexpr Vector2 kRulePosition{0.0f, 190.0f};
inline constexpr Vector2 kRuleSize{800.0f, 150.0f};  // three lines
inline constexpr float kBoughWidth = 330.0f;         // a picture of a bough, birds on it
inline constexpr Vector2 kMoveFrom{-205.0f, 355.0f};
inline constexpr Vector2 kMoveTo{205.0f, 355.0f};
inline constexpr Vector2 kArrowPosition{0.0f, 330.0f};
inline constexpr Vector2 kArrowSize{84.0f, 70.0f};
inline constexpr Vector2 kMarkerSize{70.0f, 74.0f};
inline constexpr Vector2 kFullPosition{0.0f, 505.0f};
inline constexpr Vector2 kFullTextSize{800.0f, 50.0f};
inline constexpr Vector2 kFullBough{-170.0f, 600.0f};
inline constexpr Vector2 kSparklePositions[] = {{0.0f, 560.0f}, {70.0f, 600.0f}, {140.0f, 570.0f}};
inline constexpr Vector2 kSparkleSize{56.0f, 56.0f};

// The four boosters, two by two: the button's picture and what it does.
inline constexpr float kBoostersFromTop = 745.0f;
inline constexpr float kBoosterRowPitch = 140.0f;
inline constexpr float kBoosterColumnX = 205.0f;  // each column's middle, either side
inline constexpr Vector2 kBoosterIconSize{110.0f, 110.0f};
inline constexpr float kBoosterIconX = -145.0f;  // from the column's middle
inline constexpr Vector2 kBoosterTextSize{270.0f, 110.0f};
inline constexpr float kBoosterTextX = 50.0f;  // its box reaches 185 right of the middle
inline constexpr float kBoosterFontSize = 28.0f;

// The lessons: one numbered button each, its subject under it.
inline constexpr Vector2 kLessonsTitlePosition{0.0f, 1000.0f};
inline constexpr Vector2 kLessonsTitleSize{800.0f, 56.0f};
inline constexpr float kLessonsFromTop = 1105.0f;
inline constexpr float kLessonPitch = 155.0f;
inline constexpr Vector2 kLessonSize{140.0f, 130.0f};  // a 48 dp target
inline constexpr float kLessonFontSize = 60.0f;
inline constexpr float kLessonCaptionFromTop = 1200.0f;
inline constexpr Vector2 kLessonCaptionSize{150.0f, 44.0f};
inline constexpr float kLessonCaptionFontSize = 30.0f;
inline constexpr float kShortCardHeight = 1320.0f;

// While a lesson plays again: the way back to the player's own level.
inline constexpr float kBackFromTop = 1340.0f;
inline constexpr Vector2 kBackSize{600.0f, 130.0f};
inline constexpr float kBackFontSize = 46.0f;
inline constexpr float kTallCardHeight = 1490.0f;

}  // namespace scenes::howto_layout
