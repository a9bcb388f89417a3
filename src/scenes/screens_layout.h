#pragma once
// Positions and sizes of the settings panel, the no-internet and remove-ads
// panels, the banner's place and the developer level field, in pixels of the
// 1080 x 1920 reference canvas, y up from the card's centre (the shared popup
// parts are in layout.h).

#include "engine/math_types.h"

namespace scenes::screens_layout {

using engine::Vector2;

// --- settings panel ------------------------------------------------------------
inline constexpr Vector2 kSettingsCardSize{900.0f, 1280.0f};
inline constexpr Vector2 kSettingsRibbonPosition{0.0f, 610.0f};
inline constexpr Vector2 kSettingsClosePosition{400.0f, 610.0f};
inline constexpr float kFirstRowY = 430.0f;
inline constexpr float kRowPitch = 130.0f;
inline constexpr float kIconX = -320.0f;
inline constexpr Vector2 kIconSize{110.0f, 110.0f};
inline constexpr float kLabelX = -250.0f;  // left edge of a row's label, up to the switch
inline constexpr Vector2 kLabelSize{390.0f, 100.0f};
inline constexpr float kSwitchX = 260.0f;
inline constexpr Vector2 kSwitchSize{240.0f, 120.0f};  // a 48 dp target at least
inline constexpr float kRowFontSize = 52.0f;
inline constexpr float kLongRowFontSize = 42.0f;  // "Show me the way" within its label
inline constexpr Vector2 kPrivacyPosition{0.0f, -250.0f};
inline constexpr float kPrivacyFontSize = 46.0f;
// The keyboard keys, left of where the dark theme switch's hint hand hangs.
inline constexpr float kKeysFirstY = -365.0f;
inline constexpr float kKeysPitch = 36.0f;
inline constexpr float kKeysX = -110.0f;
inline constexpr Vector2 kKeysSize{560.0f, 36.0f};
inline constexpr float kKeysFontSize = 30.0f;
inline constexpr Vector2 kDeveloperFieldPosition{0.0f, -540.0f};
inline constexpr Vector2 kDeveloperFieldSize{480.0f, 80.0f};
inline constexpr float kDeveloperFontSize = 40.0f;

// --- no-internet and remove-ads panels ---------------------------------------------
inline constexpr int kNoInternetOrder = 12;  // above the settings panel's hint hand (11)
inline constexpr Vector2 kSmallCardSize{860.0f, 820.0f};
inline constexpr Vector2 kSmallCardPosition{0.0f, 0.0f};
inline constexpr Vector2 kSmallRibbonPosition{0.0f, 360.0f};
inline constexpr Vector2 kSmallClosePosition{380.0f, 360.0f};
inline constexpr Vector2 kNoInternetIconPosition{0.0f, 120.0f};
inline constexpr Vector2 kNoInternetIconSize{240.0f, 240.0f};
inline constexpr Vector2 kNoInternetTextPosition{0.0f, -80.0f};
inline constexpr Vector2 kNoInternetTextSize{760.0f, 150.0f};
inline constexpr float kNoInternetFontSize = 44.0f;
inline constexpr Vector2 kNoInternetButtonPosition{0.0f, -260.0f};

// --- banner placeholder (pinned to the bottom edge) ---------------------------------
inline constexpr Vector2 kBannerSize{1080.0f, 62.0f};
inline constexpr Vector2 kBannerPosition{0.0f, 31.0f};

}  // namespace scenes::screens_layout
