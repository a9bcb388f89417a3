// The settings panel (five switches, the privacy page, the developer level
// field of the ad-free build), the no-internet panel and the banner's place.

#include <array>
#include <string>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "scenes/board_templates.h"
#include "scenes/gameplay_parts.h"
#include "scenes/layout.h"
#include "scenes/panel_parts.h"
#include "scenes/screens_layout.h"
#include "scenes/ui_builder.h"
#include "services/switch.h"
#include "services/switch_settings.h"
#include "ui/hack_lv.h"

namespace scenes {

namespace {

using namespace ui_builder;
namespace sl = screens_layout;

struct SwitchRow {
    services::SwitchEffect effect;  // its setting: name, preference, events
    const char* label;
    const char* iconOn;
    const char* iconOff;  // empty: the on picture greyed
    float fontSize = sl::kRowFontSize;
};

constexpr std::array<SwitchRow, 5> kRows{{
    {services::SwitchEffect::music, "Music", "ui/icon/music", ""},
    {services::SwitchEffect::sounds, "Sounds", "ui/icon/sfx", ""},
    {services::SwitchEffect::vibration, "Vibration", "ui/icon/vibration", ""},
    // The hint's own bulb: the hint shows the way.
    {services::SwitchEffect::showWay, "Show me the way", "ui/booster/hint", "",
     sl::kLongRowFontSize},
    // Last: its hint hand hangs below it, over no other row.
    {services::SwitchEffect::darkTheme, "Dark theme", "ui/icon/dark_theme", "ui/icon/light_theme"},
}};

// The keyboard's keys in the window, each the same as a tap on its control.
constexpr std::array<const char*, 3> kKeys{{
    "Keys: U undo   H hint   B extra bough",
    "R restart   M music   Esc close",
    "Enter next   F11 full screen",
}};

engine::GameObject* BuildSwitchRow(engine::World& world, const GameContent& content,
                                   const GamePlayObjects& objects, engine::Transform& card,
                                   const SwitchRow& row, float y) {
    const std::string name(services::SwitchSettingFor(row.effect).name);
    engine::GameObject* icon =
        Element(world, card, "icon_" + name, layout::kCentre, {sl::kIconX, y}, sl::kIconSize);
    Picture(*icon, content.art.Ui(row.iconOn));
    icon->GetComponent<engine::Image>()->raycastTarget = false;

    const float labelCentre = sl::kLabelX + sl::kLabelSize.x * 0.5f;
    engine::Text* label = Label(world, card, "label_" + name, row.label, row.fontSize,
                                layout::kPanelText, {labelCentre, y}, sl::kLabelSize);
    label->alignment = engine::TextAlign::Left;

    const engine::Vector2 at{sl::kSwitchX, y};
    engine::GameObject* object =
        Element(world, card, "switch_" + name, layout::kCentre, at, sl::kSwitchSize);
    Picture(*object, content.art.Ui("ui/switch/off"));
    ButtonOn(*object, nullptr);
    // The hint hand hangs under the switch where it is drawn.
    PlaceInWorld(*object, objects.geometry.HudPoint(layout::kCentre, layout::kPanelPosition + at));
    auto* control = object->AddComponent<services::Switch>();
    control->name = name;
    control->spriteOn = content.art.Ui("ui/switch/on");
    control->spriteOff = content.art.Ui("ui/switch/off");
    control->prefs = content.prefs;
    control->icon = icon;
    control->iconOn = content.art.Ui(row.iconOn);
    if (row.iconOff[0] != '\0') control->iconOff = content.art.Ui(row.iconOff);
    if (row.effect == services::SwitchEffect::darkTheme)
        control->handPrefab = HandTemplate(content.art);
    return object;
}

// Shown only in the ad-free build (HackLV hides it otherwise). A tap takes the
// level number from the clipboard; scripts type it with type-level.
engine::GameObject* BuildDeveloperField(engine::World& world, const GameContent& content,
                                        engine::Transform& card) {
    engine::GameObject* field = Element(world, card, "developer_level", layout::kCentre,
                                        sl::kDeveloperFieldPosition, sl::kDeveloperFieldSize);
    Picture(*field, content.art.Ui("ui/panel/level_pill"));
    ButtonOn(*field, nullptr);
    engine::Text* text = Label(world, field->transform(), "text", "LEVEL?", sl::kDeveloperFontSize,
                               layout::kTextWhite);
    text->outlineWidth = layout::kOutlineWidth;
    text->outlineColor = layout::kTextOutline;
    auto* hack = field->AddComponent<ui::HackLV>();
    hack->noAds = content.settings.noAds;
    hack->text = text;
    if (!hack->noAds) field->SetActive(false);
    return field;
}

void BuildSettings(engine::World& world, const GameContent& content, GamePlayObjects& objects) {
    engine::GameObject* setting = Popup(world, objects, content, "setting", "setting_pop_close");
    engine::Transform& card = *setting->transform().GetChild(0);
    // Placed at the card's rest size; its opening pop has already scaled it.
    card.SetLocalScale(engine::Vector3::One());
    card.gameObject().GetComponent<engine::UIRect>()->sizeDelta = sl::kSettingsCardSize;
    TitleRibbon(world, content, card, "SETTINGS")->GetComponent<engine::UIRect>()->anchoredPosition =
        sl::kSettingsRibbonPosition;
    objects.settingClose = CloseButton(world, content, card, "close-setting");
    objects.settingClose->GetComponent<engine::UIRect>()->anchoredPosition =
        sl::kSettingsClosePosition;
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const float y = sl::kFirstRowY - static_cast<float>(i) * sl::kRowPitch;
        objects.switches.push_back(BuildSwitchRow(world, content, objects, card, kRows[i], y));
    }
    objects.privacy = WideButton(world, content, card, "privacy", "ui/button/blue",
                                 sl::kPrivacyPosition, "PRIVACY POLICY");
    objects.privacy->GetComponentInChildren<engine::Text>()->fontSize = sl::kPrivacyFontSize;
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const float y = sl::kKeysFirstY - static_cast<float>(i) * sl::kKeysPitch;
        Label(world, card, "keys", kKeys[i], sl::kKeysFontSize, layout::kPanelText, {sl::kKeysX, y},
              sl::kKeysSize)
            ->alignment = engine::TextAlign::Left;
    }
    objects.developerField = BuildDeveloperField(world, content, card);
    objects.setting = setting;
    setting->SetActive(false);
}

void BuildNoInternet(engine::World& world, const GameContent& content, GamePlayObjects& objects) {
    engine::GameObject* panel =
        Popup(world, objects, content, "nointernet", "noInternet_close", Animated::panel);
    // Over the settings panel and its hint hand, whose controls call it up.
    panel->GetComponent<engine::Canvas>()->sortingOrder = sl::kNoInternetOrder;
    engine::Transform& card = *panel->transform().GetChild(0);
    if (auto* rect = card.gameObject().GetComponent<engine::UIRect>()) {
        rect->Pin(layout::kCentre, sl::kSmallCardPosition, sl::kSmallCardSize);
    }
    engine::GameObject* ribbon = TitleRibbon(world, content, card, "NO INTERNET");
    ribbon->GetComponent<engine::UIRect>()->anchoredPosition = sl::kSmallRibbonPosition;
    engine::GameObject* icon = Element(world, card, "icon", layout::kCentre,
                                       sl::kNoInternetIconPosition, sl::kNoInternetIconSize);
    Picture(*icon, content.art.Ui("ui/icon/no_internet"));
    Label(world, card, "message", "Check your connection and try again.", sl::kNoInternetFontSize,
          layout::kPanelText, sl::kNoInternetTextPosition, sl::kNoInternetTextSize);
    engine::GameObject* cross = CloseButton(world, content, card, "close-nointernet");
    cross->GetComponent<engine::UIRect>()->anchoredPosition = sl::kSmallClosePosition;
    engine::GameObject* ok = WideButton(world, content, card, "ok-nointernet", "ui/button/green",
                                        sl::kNoInternetButtonPosition, "OK");
    objects.noInternetClose = {cross, ok};
    objects.noInternet = panel;
    panel->SetActive(false);
}

// The place the advert banner takes along the bottom edge (the local ad
// service draws the strip itself): an empty, see-through rect that stops no tap.
void BuildBannerPlace(engine::World& world, GamePlayObjects& objects) {
    engine::GameObject* banner = Element(world, objects.hud->transform(), "banner_view",
                                         layout::kBottom, sl::kBannerPosition, sl::kBannerSize);
    Picture(*banner, "", engine::Color::Clear())->raycastTarget = false;
    banner->SetActive(false);
    objects.bannerView = banner;
}

}  // namespace

void BuildScreens(engine::World& world, const GameContent& content, GamePlayObjects& objects) {
    BuildSettings(world, content, objects);
    BuildNoInternet(world, content, objects);
    BuildBannerPlace(world, objects);
}

}  // namespace scenes
