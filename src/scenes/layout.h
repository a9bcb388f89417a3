#pragma once
// Every authored position, size, colour and drawing order of the two scenes.
// World values are in world units (the camera shows 10 units of height, y up);
// UI values are in pixels of the 1080 x 1920 reference canvas, y up from the
// anchor they are pinned to.

#include "engine/math_types.h"

namespace scenes::layout {

using engine::Color;
using engine::Vector2;

// --- camera and background --------------------------------------------------
inline constexpr float kCameraHalfHeight = 5.0f;
inline constexpr Color kCameraClear{0.55f, 0.78f, 0.90f};
inline constexpr Vector2 kBackgroundSize{5.625f, 10.0f};  // the art's 9:16 box
inline constexpr Vector2 kUiReference{1080.0f, 1920.0f};

// --- drawing orders ---------------------------------------------------------
// World sprites and camera canvases share one order; birds use 1..6 and the
// decorative victory bird 12 (set by the board code).
inline constexpr int kBackgroundOrder = -100;
// Sorting layers: the background under everything, then the halos of selected
// birds and boughs (switched on late, they would otherwise draw over the parts
// they light), then the rest.
inline constexpr int kBackgroundLayer = -2;
inline constexpr int kHaloLayer = -1;
inline constexpr int kBoughOrder = 0;
inline constexpr int kHudOrder = 1;     // shop button canvas: 1, raised to 14 over the panel
inline constexpr int kEffectOrder = 7;  // completion burst, above the birds
inline constexpr int kMarkerOrder = 8;  // level-2 legal / illegal markers
inline constexpr int kHandOrder = 9;    // over the board and HUD, under the panels
inline constexpr int kPopupOrder = 10;  // victory and rating panels
inline constexpr int kVictoryPictureOrder = 11;
inline constexpr int kVictoryTitleOrder = 12;  // the ribbon's title above the burst
inline constexpr int kConfettiOrder = 13;
inline constexpr int kGoldBarOrder = 15;  // the wallet stays readable over the panel
inline constexpr int kMessageOrder = 20;

// --- board ------------------------------------------------------------------
inline constexpr int kRows = 6;
// Rows spread over the band the HUD leaves free (reference pixels kept clear at
// the top and bottom: under the level label, over the booster row), between
// these pitches (at slot scale 1; a grown board's rows grow with it).
inline constexpr float kMinRowPitch = 1.1f;
inline constexpr float kMaxRowPitch = 1.3f;
inline constexpr float kHudTopReserve = 340.0f;
inline constexpr float kHudBottomReserve = 250.0f;
// A row's reach above its perch line (a selected bird's glow) and below it (leaves).
inline constexpr float kRowAbove = 0.8f;
inline constexpr float kRowBelow = 0.58f;
// How far a bough's origin (its stub) may sit beyond the screen edge while the
// bird on the outer perch stays whole.
inline constexpr float kEdgeOverhang = 0.22f;
// Half the width of a bird, the nearest any bird may come to x = 0 is half the gap.
inline constexpr float kBirdHalfWidth = 0.34f;
inline constexpr float kColumnGap = 0.4f;
// The two columns' bough tips (branch and leaves) keep this much apart.
inline constexpr float kTipGap = 0.2f;
// Where a screen leaves room across and down, the slots may grow this much.
inline constexpr float kMaxSlotScale = 1.12f;
// Birds sit this far below their perch object (the flight code's seat drop), so
// perches are lifted by it over the branch.
inline constexpr float kPerchLift = 0.35f;
// Tap area of a slot, around the bough's middle (the slot root), in slot units.
inline constexpr Vector2 kSlotColliderSize{2.05f, 1.0f};
inline constexpr Vector2 kSlotColliderOffset{0.0f, 0.3f};

// --- HUD (reference pixels) -------------------------------------------------
// The shorter side of anything a player presses: 48 dp on a phone the
// reference canvas fills (1080 pixels across about 415 dp).
inline constexpr float kMinTouchTarget = 125.0f;

inline constexpr Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr Vector2 kTopRight{1.0f, 1.0f};
inline constexpr Vector2 kTop{0.5f, 1.0f};
inline constexpr Vector2 kBottom{0.5f, 0.0f};
inline constexpr Vector2 kCentre{0.5f, 0.5f};

inline constexpr Vector2 kSettingsPosition{105.0f, -125.0f};
inline constexpr Vector2 kShopPosition{-105.0f, -125.0f};
inline constexpr Vector2 kCornerButtonSize{130.0f, 130.0f};
inline constexpr Vector2 kHideUiPosition{95.0f, -272.0f};
inline constexpr Vector2 kHideUiSize{130.0f, 130.0f};  // a 48 dp target
inline constexpr Vector2 kAttentionPosition{42.0f, 42.0f};
inline constexpr Vector2 kAttentionSize{48.0f, 48.0f};
inline constexpr Vector2 kGoldBarPosition{-355.0f, -125.0f};
// The bar is drawn at its picture's shape inside a taller tap target.
inline constexpr Vector2 kGoldBarSize{320.0f, 130.0f};
inline constexpr Vector2 kGoldBarPicture{320.0f, 96.0f};
inline constexpr Vector2 kGoldTextPosition{28.0f, 2.0f};  // right of the coin on the bar
inline constexpr Vector2 kGoldTextSize{200.0f, 70.0f};
inline constexpr float kGoldFontSize = 50.0f;
inline constexpr Vector2 kLevelPillPosition{0.0f, -275.0f};
inline constexpr Vector2 kLevelPillSize{440.0f, 100.0f};
// The label keeps between the pill's two leaves; a long number shrinks.
inline constexpr Vector2 kLevelTextPosition{0.0f, 2.0f};
inline constexpr Vector2 kLevelTextSize{280.0f, 84.0f};
inline constexpr float kLevelFontSize = 54.0f;

inline constexpr float kBoosterRowY = 150.0f;
inline constexpr float kBoosterSpacing = 232.0f;
inline constexpr Vector2 kBoosterSize{170.0f, 170.0f};
inline constexpr Vector2 kBadgePosition{58.0f, 58.0f};  // from the booster's centre
inline constexpr Vector2 kBadgeSize{64.0f, 64.0f};
inline constexpr float kBadgeFontSize = 38.0f;

inline constexpr Color kTextWhite{1.0f, 1.0f, 1.0f};
inline constexpr Color kTextOutline{0.16f, 0.20f, 0.36f};
inline constexpr Color kGoldOutline{0.36f, 0.2f, 0.05f};
inline constexpr float kOutlineWidth = 4.0f;

// --- popups -----------------------------------------------------------------
inline constexpr Color kBackdrop{0.05f, 0.07f, 0.16f, 0.62f};
inline constexpr Vector2 kPanelSize{900.0f, 1060.0f};
inline constexpr Vector2 kPanelPosition{0.0f, -40.0f};
inline constexpr Vector2 kRibbonPosition{0.0f, 480.0f};  // from the panel's centre
inline constexpr Vector2 kRibbonSize{760.0f, 170.0f};
inline constexpr Vector2 kRibbonTextPosition{0.0f, 14.0f};
inline constexpr float kRibbonFontSize = 60.0f;
inline constexpr Vector2 kLaurelPosition{0.0f, 150.0f};
inline constexpr Vector2 kLaurelSize{700.0f, 300.0f};
// The decorative bird's place: its holder is scaled so the template's small
// local scale on the panel gives a bird about a unit tall.
inline constexpr Vector2 kVictoryBirdPlace{0.0f, 230.0f};  // reference pixels from the panel centre
inline constexpr float kVictoryHolderScale = 30.0f;
inline constexpr float kVictoryBurstSize = 3.1f;  // world units
inline constexpr Vector2 kRewardTextPosition{40.0f, -60.0f};
inline constexpr Vector2 kRewardCoinPosition{-80.0f, -60.0f};
inline constexpr Vector2 kRewardCoinSize{80.0f, 80.0f};
inline constexpr float kRewardFontSize = 64.0f;
inline constexpr Vector2 kSpawnCoinPosition{0.0f, -60.0f};
inline constexpr Vector2 kSpawnCoinSize{160.0f, 160.0f};
inline constexpr Vector2 kBonusPosition{0.0f, -225.0f};
inline constexpr Vector2 kNextPosition{0.0f, -400.0f};
inline constexpr Vector2 kWideButtonSize{480.0f, 150.0f};
inline constexpr Vector2 kBonusTextPosition{70.0f, 4.0f};  // right of the video icon
inline constexpr float kButtonFontSize = 58.0f;
inline constexpr Vector2 kCloseButtonPosition{400.0f, 480.0f};
inline constexpr Vector2 kCloseButtonSize{130.0f, 130.0f};  // a 48 dp target
inline constexpr Vector2 kRateStarsPosition{0.0f, 90.0f};
inline constexpr Vector2 kStarSize{130.0f, 130.0f};
inline constexpr float kStarSpacing = 150.0f;
inline constexpr Vector2 kRateTextPosition{0.0f, 280.0f};
inline constexpr Vector2 kRateQuestionPosition{0.0f, -110.0f};
inline constexpr Vector2 kRateButtonPosition{0.0f, -330.0f};
inline constexpr Color kPanelText{0.27f, 0.20f, 0.45f};
inline constexpr float kPanelFontSize = 48.0f;

// --- floating messages ------------------------------------------------------
inline constexpr Vector2 kMessagePosition{0.0f, 120.0f};  // with no place to go
inline constexpr Vector2 kMessageSize{720.0f, 100.0f};
inline constexpr float kMessageFontSize = 50.0f;
// Between the wallet (down to 170 from the top) and the boughs, which reach
// up to 298 on the widest shape (3:2, where the rows are pressed together
// past kHudTopReserve), over the level label.
inline constexpr Vector2 kMessagePlacePosition{0.0f, -234.0f};  // from the top

// --- confetti (world units, from the screen's edges) ------------------------
inline constexpr float kConfettiSideY = -1.5f;
inline constexpr float kConfettiTopInset = 0.2f;
inline constexpr int kConfettiSideCount = 55;
inline constexpr int kConfettiTopCount = 70;
inline constexpr Color kConfettiColours[] = {{1.0f, 0.36f, 0.36f}, {1.0f, 0.78f, 0.2f},
                                             {0.4f, 0.85f, 0.45f}, {0.35f, 0.7f, 1.0f},
                                             {0.78f, 0.5f, 1.0f},  {1.0f, 0.55f, 0.8f}};

// --- hand -------------------------------------------------------------------
inline constexpr float kHandAlpha = 1.0f;

// --- loading scene ------------------------------------------------------------
inline constexpr Vector2 kLogoPosition{0.0f, -460.0f};  // from the top
inline constexpr Vector2 kLogoSize{860.0f, 344.0f};
inline constexpr Vector2 kProgressPosition{0.0f, 300.0f};  // from the bottom
inline constexpr Vector2 kProgressSize{700.0f, 64.0f};
inline constexpr float kLoadingBirdScale = 1.6f;
inline constexpr Vector2 kLoadingBirdStart{1.1f, -1.2f};  // world units; it flies by (-1.3, +0.5)

}  // namespace scenes::layout
