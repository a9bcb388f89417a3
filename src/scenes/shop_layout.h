#pragma once
// Positions, sizes and colours of the shop panel, in pixels of the 1080 x 1920
// reference canvas; panel parts are placed from the panel's centre. Touch
// targets are at least 130 reference pixels on their short side (48 dp on a
// 1080-pixel-wide phone screen at 2.6 pixels per dp).

#include "engine/math_types.h"

namespace scenes::shop_layout {

using engine::Color;
using engine::Vector2;

// Above the victory panel (10), under the shop button raised to 14 and the
// gold bar (15).
inline constexpr int kShopOrder = 13;

inline constexpr Vector2 kPanelPosition{0.0f, -90.0f};
inline constexpr Vector2 kPanelSize{1030.0f, 1700.0f};
inline constexpr Vector2 kRibbonPosition{0.0f, 820.0f};
inline constexpr Vector2 kRibbonSize{620.0f, 150.0f};
inline constexpr Vector2 kClosePosition{430.0f, 790.0f};
inline constexpr Vector2 kCloseSize{130.0f, 130.0f};

// --- the daily gift strip -----------------------------------------------------
inline constexpr Vector2 kGiftBoxPosition{-355.0f, 585.0f};
inline constexpr Vector2 kGiftBoxSize{240.0f, 240.0f};
inline constexpr Vector2 kGiftCoinsPosition{-355.0f, 650.0f};
inline constexpr Vector2 kGiftCoinsSize{150.0f, 150.0f};
inline constexpr Vector2 kGiftButtonPosition{20.0f, 640.0f};
inline constexpr Vector2 kGiftButtonSize{420.0f, 140.0f};
inline constexpr Vector2 kGiftAmountPosition{40.0f, 2.0f};  // right of the button's video icon
inline constexpr Vector2 kGiftAmountSize{170.0f, 100.0f};
inline constexpr Vector2 kGiftCoinIconPosition{160.0f, 0.0f};
inline constexpr Vector2 kGiftCoinIconSize{72.0f, 72.0f};
inline constexpr Vector2 kGiftStatusPosition{20.0f, 530.0f};
inline constexpr Vector2 kGiftStatusSize{420.0f, 60.0f};
inline constexpr Vector2 kClockIconPosition{-110.0f, 0.0f};
inline constexpr Vector2 kClockIconSize{52.0f, 52.0f};
inline constexpr Vector2 kClockTextPosition{40.0f, 0.0f};
inline constexpr Vector2 kClockTextSize{240.0f, 60.0f};
inline constexpr float kGiftDotsY = 470.0f;
inline constexpr float kGiftDotsX = 20.0f;
inline constexpr float kGiftDotSpacing = 62.0f;
inline constexpr Vector2 kGiftDotSize{44.0f, 44.0f};
inline constexpr float kGiftFontSize = 58.0f;
inline constexpr float kStatusFontSize = 38.0f;

// --- the dark-theme switch ----------------------------------------------------
inline constexpr Vector2 kDarkIconPosition{285.0f, 665.0f};
inline constexpr Vector2 kDarkIconSize{80.0f, 80.0f};
inline constexpr Vector2 kDarkLabelPosition{405.0f, 665.0f};  // right of the icon
inline constexpr Vector2 kDarkLabelSize{140.0f, 60.0f};
inline constexpr float kDarkLabelFontSize = 38.0f;
inline constexpr Vector2 kDarkSwitchPosition{350.0f, 550.0f};
inline constexpr Vector2 kDarkSwitchSize{260.0f, 130.0f};

// --- tabs -----------------------------------------------------------------------
inline constexpr float kTabY = 365.0f;
inline constexpr float kTabX = 250.0f;
inline constexpr Vector2 kTabSize{480.0f, 140.0f};
inline constexpr Vector2 kTabIconPosition{-150.0f, 4.0f};
inline constexpr Vector2 kTabIconSize{84.0f, 84.0f};
inline constexpr Vector2 kTabTextPosition{40.0f, 4.0f};
inline constexpr float kTabFontSize = 50.0f;

// Floating messages over the shop: on the first row of cards, below the tabs
// and above the cards' buttons.
inline constexpr Vector2 kMessagePlacePosition{0.0f, 80.0f};

// --- the two lists ---------------------------------------------------------------
// Both fill the panel below the tabs; the themes stand in columns by scenery,
// light above dark.
inline constexpr Vector2 kListPosition{0.0f, -265.0f};
inline constexpr Vector2 kListSize{1000.0f, 1110.0f};
inline constexpr float kRowPitch = 550.0f;  // between the two rows of cards
inline constexpr float kBoughColumnPitch = 330.0f;
inline constexpr Vector2 kBoughCardSize{320.0f, 535.0f};
inline constexpr Vector2 kBoughPreviewPosition{0.0f, 60.0f};
inline constexpr Vector2 kBoughPreviewSize{270.0f, 150.0f};
inline constexpr float kThemeColumnPitch = 198.0f;
inline constexpr Vector2 kThemeCardSize{192.0f, 535.0f};
inline constexpr Vector2 kThemePreviewPosition{0.0f, 50.0f};
inline constexpr Vector2 kThemePreviewSize{158.0f, 281.0f};
inline constexpr Vector2 kCardNamePosition{0.0f, 225.0f};
inline constexpr Vector2 kCardNameSize{300.0f, 56.0f};
inline constexpr float kCardNameFontSize = 36.0f;
inline constexpr float kThemeNameFontSize = 30.0f;
inline constexpr Vector2 kCardButtonPosition{0.0f, -185.0f};
inline constexpr Vector2 kBoughButtonSize{290.0f, 136.0f};
inline constexpr Vector2 kThemeButtonSize{182.0f, 136.0f};
inline constexpr float kPriceIconShare = 0.3f;  // of the button's width, on its left
inline constexpr float kPriceFontSize = 40.0f;
inline constexpr float kWatchFontSize = 34.0f;
inline constexpr float kNarrowWatchFontSize = 30.0f;
inline constexpr float kStateFontSize = 38.0f;

inline constexpr Color kCardTint{1.0f, 1.0f, 1.0f, 0.96f};
inline constexpr Color kUsedTint{0.62f, 0.66f, 0.78f, 1.0f};
inline constexpr Color kShopText{0.27f, 0.20f, 0.45f};

}  // namespace scenes::shop_layout
