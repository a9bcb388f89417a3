// The settings panel (five switches, "How to play", the privacy page, the
// keyboard's keys, the developer level field of the ad-free build), the
// no-internet panel and the banner's place.

#include <array>
#include <string>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "scenes/board_templates.h"
#include "scenes/fit_panel_canvas.h"
#include "scenes/gameplay_parts.h"
#include "scenes/hide_while_shown.h"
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

// The keyboard's keys in the window, each the same as a tap on its control:
// two columns of four.
struct KeyLine {
    const char* key;
    const char* action;
};
constexpr std::array<std::array<KeyLine, 4>, 2> kKeys{{
    {{{"Ctrl+Z, U", "undo"}, {"H", "hint"}, {"B", "extra bough"}, {"Enter, Space", "next"}}},
    {{{"R", "restart"}, {"M", "music"}, {"Esc", "close"}, {"F11", "full screen"}}},
}};

// Where the card's parts go, from its top edge down; y() turns a distance from
// the top into the y from the card's centre the elements are placed by.
struct SettingsPlan {
    explicit SettingsPlan(bool developerField) {
        rowsEnd = sl::kFirstRowFromTop + 4.0f * sl::kRowPitch + sl::kSwitchSize.y * 0.5f;
        firstButton = rowsEnd + sl::kButtonsGap + sl::kPanelButtonSize.y * 0.5f;
        const float lastButton =
            firstButton + static_cast<float>(kButtons - 1) * sl::kPanelButtonPitch;
        firstKeys = lastButton + sl::kPanelButtonSize.y * 0.5f + sl::kKeysGap;
        float end = firstKeys + 3.0f * sl::kKeysPitch + sl::kKeysLineHeight * 0.5f;
        if (developerField) {
            developer = end + sl::kDeveloperGap + sl::kDeveloperFieldSize.y * 0.5f;
            end = developer + sl::kDeveloperFieldSize.y * 0.5f;
        }
        height = end + sl::kSettingsBottomMargin;
    }
    float y(float fromTop) const { return height * 0.5f - fromTop; }
    float Row(int i) const {
        return y(sl::kFirstRowFromTop + static_cast<float>(i) * sl::kRowPitch);
    }
    float Button(int i) const {
        return y(firstButton + static_cast<float>(i) * sl::kPanelButtonPitch);
    }
    float Keys(int line) const { return y(firstKeys + static_cast<float>(line) * sl::kKeysPitch); }

    static constexpr int kButtons = 2;  // "How to play", then the privacy page
    float rowsEnd = 0.0f;
    float firstButton = 0.0f;
    float firstKeys = 0.0f;
    float developer = 0.0f;
    float height = 0.0f;
};

engine::GameObject* BuildSwitchRow(engine::World& world, const GameContent& content,
                                   const BoardGeometry& panel, engine::Transform& card,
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
    PlaceInWorld(*object,
                 panel.HudPoint(layout::kCentre, engine::Vector2{0.0f, sl::kSettingsCardY} + at));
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

void BuildKeys(engine::World& world, engine::Transform& card, const SettingsPlan& plan) {
    for (std::size_t column = 0; column < kKeys.size(); ++column) {
        const float end = sl::kKeyColumnKeyEnd[column];
        const float keyWidth = sl::kKeyColumnKeyWidth[column];
        const float actionWidth = sl::kKeyColumnActionWidth[column];
        for (std::size_t line = 0; line < kKeys[column].size(); ++line) {
            const float y = plan.Keys(static_cast<int>(line));
            const KeyLine& k = kKeys[column][line];
            Label(world, card, "key", k.key, sl::kKeysFontSize, layout::kPanelText,
                  {end - keyWidth * 0.5f, y}, {keyWidth, sl::kKeysLineHeight})
                ->alignment = engine::TextAlign::Right;
            engine::Text* action =
                Label(world, card, "key_action", k.action, sl::kKeysFontSize, layout::kPanelText,
                      {end + sl::kKeyActionGap + actionWidth * 0.5f, y},
                      {actionWidth, sl::kKeysLineHeight});
            action->alignment = engine::TextAlign::Left;
            action->font = "Medium";
        }
    }
}

// Shown only in the ad-free build (HackLV hides it otherwise). A tap takes the
// level number from the clipboard; scripts type it with type-level.
engine::GameObject* BuildDeveloperField(engine::World& world, const GameContent& content,
                                        engine::Transform& card, const SettingsPlan& plan) {
    engine::GameObject* field = Element(world, card, "developer_level", layout::kCentre,
                                        {0.0f, plan.y(plan.developer)}, sl::kDeveloperFieldSize);
    Picture(*field, content.art.Ui("ui/panel/level_pill"));
    ButtonOn(*field, nullptr);
    engine::Text* text = Label(world, field->transform(), "text", "LEVEL?", sl::kDeveloperFontSize,
                               layout::kTextWhite, {0.0f, 2.0f}, layout::kLevelTextSize);
    text->outlineWidth = layout::kOutlineWidth;
    text->outlineColor = layout::kTextOutline;
    text->shrinkToFit = true;
    auto* hack = field->AddComponent<ui::HackLV>();
    hack->noAds = content.settings.noAds;
    hack->text = text;
    if (!hack->noAds) field->SetActive(false);
    return field;
}

void BuildSettings(engine::World& world, const GameContent& content, GamePlayObjects& objects) {
    const PopupParts popup = Popup(world, objects, content, "setting", "setting_pop_close");
    engine::GameObject* setting = popup.popup;
    objects.settingCard = popup.card;
    setting->AddComponent<FitPanelCanvas>()->canvas = setting->GetComponent<engine::Canvas>();
    // The switches' hint hand is a world object: it goes where the fitted panel draws.
    BoardGeometry panel = objects.geometry;
    panel.uiScale = FitPanelCanvas::Scale(panel.screen);
    const SettingsPlan plan(content.settings.noAds);
    engine::Transform& card = popup.card->transform();
    // Placed at the card's rest size; its opening pop has already scaled it.
    card.SetLocalScale(engine::Vector3::One());
    auto* cardRect = card.gameObject().GetComponent<engine::UIRect>();
    cardRect->sizeDelta = {sl::kSettingsCardWidth, plan.height};
    cardRect->anchoredPosition = {0.0f, sl::kSettingsCardY};
    const float top = plan.y(sl::kSettingsRibbonFromTop);
    TitleRibbon(world, content, card, "SETTINGS")
        ->GetComponent<engine::UIRect>()
        ->anchoredPosition = {0.0f, top};
    objects.settingClose = CloseButton(world, content, card, "close-setting");
    objects.settingClose->GetComponent<engine::UIRect>()->anchoredPosition = {sl::kSettingsCloseX,
                                                                              top};
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        objects.switches.push_back(
            BuildSwitchRow(world, content, panel, card, kRows[i], plan.Row(static_cast<int>(i))));
    }
    objects.howtoButton = WideButton(world, content, card, "howto", "ui/button/green",
                                     {0.0f, plan.Button(0)}, "HOW TO PLAY");
    objects.privacy = WideButton(world, content, card, "privacy", "ui/button/blue",
                                 {0.0f, plan.Button(1)}, "PRIVACY POLICY");
    for (engine::GameObject* button : {objects.howtoButton, objects.privacy}) {
        button->GetComponent<engine::UIRect>()->sizeDelta = sl::kPanelButtonSize;
        button->GetComponentInChildren<engine::Text>()->fontSize = sl::kPanelButtonFontSize;
    }
    BuildKeys(world, card, plan);
    objects.developerField = BuildDeveloperField(world, content, card, plan);
    objects.setting = setting;
    setting->SetActive(false);
}

void BuildNoInternet(engine::World& world, const GameContent& content, GamePlayObjects& objects) {
    const PopupParts popup =
        Popup(world, objects, content, "nointernet", "noInternet_close", Animated::panel);
    engine::GameObject* panel = popup.popup;
    objects.noInternetCard = popup.card;
    // Over the settings panel and its hint hand, whose controls call it up.
    panel->GetComponent<engine::Canvas>()->sortingOrder = sl::kNoInternetOrder;
    engine::Transform& card = popup.card->transform();
    if (auto* rect = card.gameObject().GetComponent<engine::UIRect>()) {
        rect->Pin(layout::kCentre, sl::kSmallCardPosition, sl::kSmallCardSize);
    }
    engine::GameObject* ribbon = TitleRibbon(world, content, card, "NO INTERNET");
    ribbon->GetComponent<engine::UIRect>()->anchoredPosition = sl::kSmallRibbonPosition;
    engine::GameObject* icon = Element(world, card, "icon", layout::kCentre,
                                       sl::kNoInternetIconPosition, sl::kNoInternetIconSize);
    Picture(*icon, content.art.Ui("ui/icon/no_internet"));
    Label(world, card, "message", "Check your connection\nand try again.", sl::kNoInternetFontSize,
          layout::kPanelText, sl::kNoInternetTextPosition, sl::kNoInternetTextSize);
    engine::GameObject* cross = CloseButton(world, content, card, "close-nointernet");
    cross->GetComponent<engine::UIRect>()->anchoredPosition = sl::kSmallClosePosition;
    engine::GameObject* ok = WideButton(world, content, card, "ok-nointernet", "ui/button/green",
                                        sl::kNoInternetButtonPosition, "OK");
    objects.noInternetClose = {cross, ok};
    // Called up from the settings panel: its card steps aside meanwhile.
    panel->AddComponent<HideWhileShown>()->covered.push_back(objects.settingCard);
    panel->AddComponent<FitPanelCanvas>()->canvas = panel->GetComponent<engine::Canvas>();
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
