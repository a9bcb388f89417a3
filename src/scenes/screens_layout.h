#pragma once
// Positions and sizes of the settings panel, the no-internet and remove-ads
// panels, the banner's place and the developer level field, in pixels of the
// 1080 x 1920 reference canvas, y up from the card's centre (the shared popup
// parts are in layout.h).

#include "engine/math_types.h"

namespace scenes::screens_layout {

using engine::Vector2;

// --- settings panel (y down from the card's top edge) ------------------------------
// The card is as tall as what it holds: five switch rows, the wide buttons,
// the keys, and in the ad-free build the developer level field.
inline constexpr float kSettingsCardWidth = 900.0f;
inline constexpr float kSettingsCardY = -90.0f;  // its centre from the screen's, under the wallet
inline constexpr float kSettingsRibbonFromTop = 30.0f;
inline constexpr float kSettingsCloseX = 400.0f;
inline constexpr float kFirstRowFromTop = 205.0f;
inline constexpr float kRowPitch = 135.0f;
inline constexpr float kIconX = -320.0f;
inline constexpr Vector2 kIconSize{110.0f, 110.0f};
inline constexpr float kLabelX = -250.0f;  // left edge of a row's label, up to the switch
inline constexpr Vector2 kLabelSize{380.0f, 100.0f};
inline constexpr float kSwitchX = 265.0f;
inline constexpr Vector2 kSwitchSize{250.0f, 125.0f};  // a 48 dp target
inline constexpr float kRowFontSize = 52.0f;
inline constexpr float kLongRowFontSize = 42.0f;  // "Show me the way" within its label
// The wide buttons, one under the other: the dark theme switch's hint hand
// hangs beside them, right of their ends.
inline constexpr float kButtonsGap = 35.0f;  // from the last row's switch to the first button
inline constexpr Vector2 kPanelButtonSize{480.0f, 130.0f};
inline constexpr float kPanelButtonPitch = 150.0f;
inline constexpr float kPanelButtonFontSize = 46.0f;
// The keyboard's keys: two columns, each key right-aligned against its action.
inline constexpr float kKeysGap = 45.0f;  // from the last button to the first line's middle
inline constexpr float kKeysPitch = 42.0f;
inline constexpr float kKeysFontSize = 34.0f;
inline constexpr float kKeyColumnKeyEnd[2] = {-170.0f, 160.0f};  // a key's right edge
inline constexpr float kKeyColumnKeyWidth[2] = {230.0f, 70.0f};
inline constexpr float kKeyColumnActionWidth[2] = {210.0f, 220.0f};
inline constexpr float kKeyActionGap = 20.0f;
inline constexpr float kKeysLineHeight = 40.0f;
// The level pill's shape, a 48 dp target.
inline constexpr Vector2 kDeveloperFieldSize{550.0f, 125.0f};
inline constexpr float kDeveloperGap = 40.0f;
inline constexpr float kDeveloperFontSize = 46.0f;
// The frame's border is about 90 pixels wide.
inline constexpr float kSettingsBottomMargin = 95.0f;

// --- no-internet and remove-ads panels ---------------------------------------------
inline constexpr int kNoInternetOrder = 12;  // above the settings panel's hint hand (11)
inline constexpr Vector2 kSmallCardSize{860.0f, 820.0f};
inline constexpr Vector2 kSmallCardPosition{0.0f, 0.0f};
inline constexpr Vector2 kSmallRibbonPosition{0.0f, 360.0f};
inline constexpr Vector2 kSmallClosePosition{380.0f, 360.0f};
inline constexpr Vector2 kNoInternetIconPosition{0.0f, 120.0f};
inline constexpr Vector2 kNoInternetIconSize{240.0f, 240.0f};
inline constexpr Vector2 kNoInternetTextPosition{0.0f, -80.0f};
inline constexpr Vector2 kNoInternetTextSize{760.0f, 150.0f};  // two lines
inline constexpr float kNoInternetFontSize = 44.0f;
inline constexpr Vector2 kNoInternetButtonPosition{0.0f, -260.0f};

// --- banner placeholder (pinned to the bottom edge) ---------------------------------
inline constexpr Vector2 kBannerSize{1080.0f, 62.0f};
inline constexpr Vector2 kBannerPosition{0.0f, 31.0f};

}  // namespace scenes::screens_layout
