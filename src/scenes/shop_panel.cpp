// The shop panel. Index: helpers; the gift strip; the dark-theme switch; the
// cards and their three state buttons; the tabs; BuildShopPanel.

#include "scenes/shop_panel.h"

#include <string>
#include <vector>

#include "economy/coin_roll.h"
#include "economy/dot_indicate.h"
#include "economy/gift_countdown.h"
#include "economy/shop_item.h"
#include "economy/shop_manager.h"
#include "engine/anim/animator.h"
#include "engine/anim/track_builders.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/fit_panel_canvas.h"
#include "scenes/layout.h"
#include "scenes/play_on_enable.h"
#include "scenes/shop_layout.h"
#include "scenes/ui_animations.h"
#include "scenes/ui_builder.h"
#include "services/switch.h"
#include "services/switch_settings.h"
#include "state/theme_catalogue.h"
#include "ui/ui_manager.h"

namespace scenes {

namespace {

using namespace ui_builder;
namespace L = shop_layout;

// Returns the label it was given, so a call can wrap Label and still yield the text, as BuildGift
// does for the amount.
engine::Text* Outlined(engine::Text* label) {
    label->outlineWidth = layout::kOutlineWidth;
    label->outlineColor = layout::kTextOutline;
    return label;
}

engine::GameObject* PictureAt(engine::World& world, engine::Transform& parent,
                              const std::string& name, const std::string& sprite,
                              engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* object = Element(world, parent, name, layout::kCentre, position, size);
    Picture(*object, sprite);
    return object;
}

// Attaches no listener yet: callers that want one add it through OnPress. ShowTab relies on the
// Image that PictureAt puts on the same object.
engine::GameObject* ButtonAt(engine::World& world, engine::Transform& parent,
                             const std::string& name, const std::string& sprite,
                             engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* button = PictureAt(world, parent, name, sprite, position, size);
    ButtonOn(*button, nullptr);
    return button;
}

// An object without a Button is skipped silently and the press is dropped. Listeners are added,
// not replaced, so a second call on the same button leaves the first one in place.
void OnPress(engine::GameObject* button, std::function<void()> press) {
    if (auto* b = button->GetComponent<engine::Button>()) b->AddListener(std::move(press));
}

// The gift box: "idle" bobs with the lid shut, "open" shakes it and shows it open.
engine::ControllerPtr GiftBoxController() {
    // The track names "closed" and "open" must match the two child pictures BuildGift makes under
    // the box. Each state drives the visibility of both, so entering either one also undoes what
    // the other left behind.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "gift box";
    engine::AnimatorState idle;
    idle.name = "idle";
    idle.clip.name = "idle";
    idle.clip.length = 2.4f;
    idle.clip.Add(
        engine::tracks::Oscillation("", engine::TrackProperty::PositionY, 8.0f, 2.4f, 2.4f));
    idle.clip.Add(engine::tracks::Ease("closed", engine::TrackProperty::Visible, 1.0f, 1.0f, 0.1f));
    idle.clip.Add(engine::tracks::Ease("open", engine::TrackProperty::Visible, 0.0f, 0.0f, 0.1f));
    controller->AddState(std::move(idle));
    engine::AnimatorState open;
    open.name = "open";
    open.clip.name = "open";
    open.clip.length = 1.5f;
    open.loop = false;
    open.clip.Add(
        engine::tracks::DampedBounce("", engine::TrackProperty::Rotation, 12.0f, 5.0f, 4.0f, 0.6f));
    open.clip.Add(engine::tracks::Pop("", 1.0f, 1.12f, 0.6f, 0.1f));
    // The pictures swap over the first 0.5 s of the 1.5 s clip, alongside the shake, which leaves
    // the last second with the box shown open.
    open.clip.Add(engine::tracks::Ease("closed", engine::TrackProperty::Visible, 1.0f, 0.0f, 0.5f));
    open.clip.Add(engine::tracks::Ease("open", engine::TrackProperty::Visible, 0.0f, 1.0f, 0.5f));
    controller->AddState(std::move(open));
    controller->AddAnyStateTransition("open", "open");
    controller->AddAnyStateTransition("idle", "idle");
    controller->defaultState = "idle";
    return controller;
}

struct GiftParts {
    engine::GameObject* box = nullptr;
    engine::GameObject* coins = nullptr;
    engine::GameObject* button = nullptr;
    economy::DotIndicate* dots = nullptr;
    economy::GiftCountdown* countdown = nullptr;
};

GiftParts BuildGift(engine::World& world, const GameContent& content, engine::Transform& panel) {
    GiftParts gift;
    gift.box =
        Element(world, panel, "gift_box", layout::kCentre, L::kGiftBoxPosition, L::kGiftBoxSize);
    PictureAt(world, gift.box->transform(), "closed", content.art.Ui("ui/gift/closed"), {},
              L::kGiftBoxSize);
    PictureAt(world, gift.box->transform(), "open", content.art.Ui("ui/gift/open"), {},
              L::kGiftBoxSize);
    gift.box->AddComponent<engine::Animator>()->SetController(GiftBoxController());

    gift.coins = PictureAt(world, panel, "gift_coins", content.art.Ui("ui/coin_stack"),
                           L::kGiftCoinsPosition, L::kGiftCoinsSize);
    gift.coins->AddComponent<engine::Animator>()->SetController(SpawnCoinController());
    // Starts switched off so that no coins show before a gift is taken; the object reaches the
    // manager as spawnCoin.
    gift.coins->SetActive(false);

    gift.button = ButtonAt(world, panel, "gift", content.art.Ui("ui/button/bonus"),
                           L::kGiftButtonPosition, L::kGiftButtonSize);
    engine::Text* amount =
        Outlined(Label(world, gift.button->transform(), "amount", "50", L::kGiftFontSize,
                       layout::kTextWhite, L::kGiftAmountPosition, L::kGiftAmountSize));
    amount->gameObject().AddComponent<economy::RandomCoin>();
    PictureAt(world, gift.button->transform(), "coin", content.art.Ui("ui/coin"),
              L::kGiftCoinIconPosition, L::kGiftCoinIconSize);

    // What shows under the button: "free" while a gift can be taken, else the clock.
    engine::GameObject* active = Element(world, panel, "gift_free", layout::kCentre,
                                         L::kGiftStatusPosition, L::kGiftStatusSize);
    Label(world, active->transform(), "text", "Free coins, 5 a day", L::kStatusFontSize,
          L::kShopText);
    // Placed exactly where "gift_free" is, so the two must not be shown together; building ends
    // with the free line on and the clock off.
    engine::GameObject* clock = Element(world, panel, "gift_clock", layout::kCentre,
                                        L::kGiftStatusPosition, L::kGiftStatusSize);
    PictureAt(world, clock->transform(), "icon", content.art.Ui("ui/icon/clock"),
              L::kClockIconPosition, L::kClockIconSize);
    engine::Text* time = Label(world, clock->transform(), "time", "00:00:00", L::kStatusFontSize,
                               L::kShopText, L::kClockTextPosition, L::kClockTextSize);
    // The countdown lives on the clock object itself, so it is active only while the clock is. Its
    // links are set before the clock is switched off, and `text` takes the label's object, not the
    // Text.
    gift.countdown = clock->AddComponent<economy::GiftCountdown>();
    gift.countdown->text = &time->gameObject();
    gift.countdown->active = active;
    gift.countdown->button = gift.button;
    clock->SetActive(false);

    // This object only carries the component. The dot pictures are children of the panel, so
    // moving or hiding "gift_dots" would not affect them.
    engine::GameObject* dots = world.CreateObject("gift_dots", &panel);
    gift.dots = dots->AddComponent<economy::DotIndicate>();
    gift.dots->on = content.art.Ui("ui/gift/dot_on");
    gift.dots->off = content.art.Ui("ui/gift/dot_off");
    gift.dots->btnGetGift = gift.button;
    gift.dots->prefs = content.prefs;
    for (int i = 0; i < economy::DotIndicate::kGiftsPerDay; ++i) {
        // The 2.0 centres a row of five on kGiftDotsX: i = 0 to 4 gives offsets of -2, -1, 0, 1
        // and 2 spacings. Another number of gifts would need another middle value, (count - 1) /
        // 2.
        const float x = L::kGiftDotsX + (static_cast<float>(i) - 2.0f) * L::kGiftDotSpacing;
        gift.dots->dots.push_back(PictureAt(world, panel, "dot" + std::to_string(i + 1),
                                            gift.dots->off, {x, L::kGiftDotsY}, L::kGiftDotSize));
    }
    return gift;
}

// The shop's dark-theme switch, under its sun or moon and the word "Night",
// the same control as the settings panel's: it
// shows "darktheme" (or, never set, the night by the clock) and a press saves
// the new shade, applies the switching rule and logs it. It carries no hint
// hand: the settings panel's switch teaches the press, and a hand would draw
// under this panel.
engine::GameObject* BuildDarkSwitch(engine::World& world, const GameContent& content,
                                    engine::Transform& panel, economy::ShopManager& shop) {
    engine::GameObject* icon =
        PictureAt(world, panel, "dark_icon", content.art.Ui("ui/icon/dark_theme"),
                  L::kDarkIconPosition, L::kDarkIconSize);
    engine::Text* label = Label(world, panel, "dark_label", "Night", L::kDarkLabelFontSize,
                                L::kShopText, L::kDarkLabelPosition, L::kDarkLabelSize);
    label->alignment = engine::TextAlign::Left;
    engine::GameObject* sw =
        ButtonAt(world, panel, "shop-darktheme", content.art.Ui("ui/switch/off"),
                 L::kDarkSwitchPosition, L::kDarkSwitchSize);
    auto* control = sw->AddComponent<services::Switch>();
    control->name = services::SwitchSettingFor(services::SwitchEffect::darkTheme).name;
    control->spriteOn = content.art.Ui("ui/switch/on");
    control->spriteOff = content.art.Ui("ui/switch/off");
    control->prefs = content.prefs;
    control->icon = icon;
    control->iconOn = content.art.Ui("ui/icon/dark_theme");
    control->iconOff = content.art.Ui("ui/icon/light_theme");
    const engine::Handle<services::Switch> handle = control;
    OnPress(sw, [handle] {
        if (handle) handle->OnClickButton();
    });
    shop.initDarkSwitch = [handle] {
        if (handle) handle->InitState();
    };
    return sw;
}

// A state button of a card: buy (price with its coin or video icon), select or used.
engine::GameObject* BuyButton(engine::World& world, const GameContent& content,
                              engine::Transform& card, const economy::ShopRow& row,
                              engine::Vector2 size) {
    engine::GameObject* buy = ButtonAt(
        world, card, "buy_" + std::to_string(row.itemType) + "_" + std::to_string(row.itemID),
        content.art.Ui("ui/button/blue"), L::kCardButtonPosition, size);
    const bool videos = row.payMethod == economy::ShopItem::VIEW_ADS;
    // A narrow card's video button has room for the words alone.
    const bool narrow = size.x < L::kBoughButtonSize.x;
    const bool iconShown = !(narrow && videos);
    const float icon = iconShown ? size.x * L::kPriceIconShare : 0.0f;
    const float textWidth = size.x - icon - 16.0f;
    // The text first: the shop writes the video count into the first text.
    engine::Text* label =
        Label(world, buy->transform(), "text", videos ? "Watch ad" : std::to_string(row.price),
              videos ? (narrow ? L::kNarrowWatchFontSize : L::kWatchFontSize) : L::kPriceFontSize,
              layout::kTextWhite, {icon / 2.0f - 4.0f, 2.0f}, {textWidth, size.y - 16.0f});
    // Prices and video counts alike: outlined, never past the button's side.
    Outlined(label)->shrinkToFit = true;
    if (iconShown) {
        PictureAt(world, buy->transform(), "icon",
                  content.art.Ui(videos ? "ui/icon/video" : "ui/coin"),
                  {-size.x / 2.0f + icon / 2.0f + 8.0f, 0.0f}, {icon * 0.8f, icon * 0.8f});
    }
    return buy;
}

economy::ShopItem* BuildStateButtons(engine::World& world, const GameContent& content,
                                     engine::GameObject& card, const economy::ShopRow& row,
                                     engine::Vector2 size, economy::ShopManager& shop) {
    auto* item = card.AddComponent<economy::ShopItem>();
    item->itemID = row.itemID;
    item->itemType = row.itemType;
    item->payMethod = row.payMethod;
    item->price = row.price;
    item->shop = &shop;
    item->prefs = content.prefs;
    const std::string suffix = std::to_string(row.itemType) + "_" + std::to_string(row.itemID);
    // Buy, select and used share one position and size, so only one may be active at a time.
    // Building leaves buy on and the other two off, and the ShopItem holds all three so that it
    // can change which one shows.
    item->buy = BuyButton(world, content, card.transform(), row, size);
    item->select = ButtonAt(world, card.transform(), "select_" + suffix,
                            content.art.Ui("ui/button/green"), L::kCardButtonPosition, size);
    Outlined(Label(world, item->select->transform(), "text", "USE", L::kStateFontSize,
                   layout::kTextWhite));
    item->select->SetActive(false);
    // "In use" is a mark, not a button: pressing it would do nothing.
    item->used = PictureAt(world, card.transform(), "used_" + suffix,
                           content.art.Ui("ui/button/blue"), L::kCardButtonPosition, size);
    item->used->GetComponent<engine::Image>()->color = L::kUsedTint;
    // A narrow card has room for the words alone.
    const bool narrow = size.x < L::kBoughButtonSize.x;
    // On a 300 by 100 button the icon is 50 wide and centred at -112, and the words get a box 250
    // wide centred at 22. Without the icon the words take the full width, centred at 0.
    if (!narrow) {
        PictureAt(world, item->used->transform(), "icon", content.art.Ui("ui/icon/used"),
                  {-size.x / 2.0f + size.y * 0.32f + 6.0f, 0.0f}, {size.y * 0.5f, size.y * 0.5f});
    }
    Label(world, item->used->transform(), "text", "IN USE", L::kStateFontSize * 0.8f,
          layout::kTextWhite, {narrow ? 0.0f : size.y * 0.22f, 0.0f},
          {narrow ? size.x : size.x - size.y * 0.5f, size.y});
    item->used->SetActive(false);
    return item;
}

engine::GameObject* Card(engine::World& world, const GameContent& content, engine::Transform& list,
                         const std::string& name, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* card = Element(world, list, name, layout::kCentre, position, size);
    Picture(*card, content.art.Ui("ui/shop/card"), L::kCardTint);
    return card;
}

std::string SkinName(const GameContent& content, int id) {
    const std::vector<std::string>& skins = content.art.manifest->skins;
    // An id outside the manifest's list and a skin listed without a name both fall back to a title
    // such as "Bough 7". Testing for an empty name here also makes name[0] below valid.
    if (id < 0 || static_cast<std::size_t>(id) >= skins.size() ||
        skins[static_cast<std::size_t>(id)].empty()) {
        return "Bough " + std::to_string(id);
    }
    std::string name = skins[static_cast<std::size_t>(id)];
    if (name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

void BuildBoughCard(engine::World& world, const GameContent& content, engine::Transform& list,
                    const economy::ShopRow& row, economy::ShopManager& shop) {
    const int column = row.itemID % 3;
    const int line = row.itemID / 3;
    const engine::Vector2 at{(static_cast<float>(column) - 1.0f) * L::kBoughColumnPitch,
                             (0.5f - static_cast<float>(line)) * L::kRowPitch};
    engine::GameObject* card = Card(world, content, list, "bough_card" + std::to_string(row.itemID),
                                    at, L::kBoughCardSize);
    Label(world, card->transform(), "name", SkinName(content, row.itemID), L::kCardNameFontSize,
          L::kShopText, L::kCardNamePosition, L::kCardNameSize);
    engine::GameObject* preview = Element(world, card->transform(), "preview", layout::kCentre,
                                          L::kBoughPreviewPosition, L::kBoughPreviewSize);
    const std::string skin = "bough/" + std::to_string(row.itemID) + "/";
    for (const char* part : {"leaves_back", "branch", "leaves_front"}) {
        engine::GameObject* layer = Fill(world, preview->transform(), part);
        engine::Image* image = Picture(*layer, content.art.Ui(skin + part));
        // Keeping the aspect needs the picture's true size. The manifest supplies it when it lists
        // the part; otherwise nativeSize stays as Picture left it.
        image->preserveAspect = true;
        if (const ArtPart* art = content.art.manifest->Find(skin + part)) {
            image->nativeSize = art->size;
        }
    }
    shop.listItemsBough.push_back(
        BuildStateButtons(world, content, *card, row, L::kBoughButtonSize, shop));
}

void BuildThemeCard(engine::World& world, const GameContent& content, engine::Transform& list,
                    const economy::ShopRow& row, economy::ShopManager& shop) {
    const int scenery = state::SceneryOf(row.itemID);
    const bool dark = state::IsDarkTheme(row.itemID);
    const engine::Vector2 at{(static_cast<float>(scenery) - 2.0f) * L::kThemeColumnPitch,
                             (dark ? -0.5f : 0.5f) * L::kRowPitch};
    engine::GameObject* card = Card(world, content, list, "theme_card" + std::to_string(row.itemID),
                                    at, L::kThemeCardSize);
    // The night shade shows in its picture; the name is the scenery's.
    const std::string name(state::SceneryName(row.itemID));
    Label(world, card->transform(), "name", name, L::kThemeNameFontSize, L::kShopText,
          L::kCardNamePosition, {L::kThemeCardSize.x, L::kCardNameSize.y});
    PictureAt(world, card->transform(), "preview",
              content.art.Ui(state::BackgroundRole(row.itemID)), L::kThemePreviewPosition,
              L::kThemePreviewSize);
    shop.listItemsTheme.push_back(
        BuildStateButtons(world, content, *card, row, L::kThemeButtonSize, shop));
}

struct Tab {
    engine::GameObject* button = nullptr;
    engine::GameObject* list = nullptr;
};

Tab BuildTab(engine::World& world, const GameContent& content, engine::Transform& panel,
             const std::string& name, const char* icon, const std::string& text, float x) {
    // No listener is attached here, since a press has to change both tabs and the other one may
    // not be built yet.
    Tab tab;
    tab.button = ButtonAt(world, panel, name, content.art.Ui("ui/shop/tab_inactive"), {x, L::kTabY},
                          L::kTabSize);
    PictureAt(world, tab.button->transform(), "icon", content.art.Ui(icon), L::kTabIconPosition,
              L::kTabIconSize);
    Outlined(Label(world, tab.button->transform(), "text", text, L::kTabFontSize,
                   layout::kTextWhite, L::kTabTextPosition, {300.0f, 100.0f}));
    tab.list =
        Element(world, panel, name + "_list", layout::kCentre, L::kListPosition, L::kListSize);
    return tab;
}

// Changes both tabs in one step, because their lists share one position and would overlap if both
// were on. The Images are used without a null test, so both buttons must come from ButtonAt.
void ShowTab(const Tab& shown, const Tab& hidden, const std::string& active,
             const std::string& inactive) {
    shown.list->SetActive(true);
    hidden.list->SetActive(false);
    shown.button->GetComponent<engine::Image>()->sprite = active;
    hidden.button->GetComponent<engine::Image>()->sprite = inactive;
}

void BuildTabs(engine::World& world, const GameContent& content, engine::Transform& panel,
               economy::ShopManager& shop) {
    const Tab boughs =
        BuildTab(world, content, panel, "tab-boughs", "ui/shop/icon_skins", "BOUGHS", -L::kTabX);
    const Tab themes =
        BuildTab(world, content, panel, "tab-themes", "ui/shop/icon_themes", "THEMES", L::kTabX);
    for (const economy::ShopRow& row : content.settings.shopRows) {
        // Any type other than TYPE_BOUGH becomes a theme card, so a new item type needs its own
        // branch here.
        if (row.itemType == economy::ShopItem::TYPE_BOUGH) {
            BuildBoughCard(world, content, boughs.list->transform(), row, shop);
        } else {
            BuildThemeCard(world, content, themes.list->transform(), row, shop);
        }
    }
    const std::string active = content.art.Ui("ui/shop/tab_active");
    const std::string inactive = content.art.Ui("ui/shop/tab_inactive");
    ShowTab(boughs, themes, active, inactive);
    // Tabs and sprites are captured by value, because these locals are gone by the time a press
    // arrives. The two listeners differ only in which tab is passed as the shown one.
    OnPress(boughs.button,
            [boughs, themes, active, inactive] { ShowTab(boughs, themes, active, inactive); });
    OnPress(themes.button,
            [boughs, themes, active, inactive] { ShowTab(themes, boughs, active, inactive); });
}

}  // namespace

engine::GameObject* BuildShopPanel(engine::World& world, const GameContent& content,
                                   const GamePlayObjects& objects, ui::UIManager& screens,
                                   play::RewardedVideos* ads) {
    engine::Canvas* canvas = CameraCanvas(world, objects.camera, "shop_panel", L::kShopOrder);
    engine::GameObject* root = &canvas->gameObject();
    root->AddComponent<FitPanelCanvas>()->canvas = canvas;
    Picture(*root, "", layout::kBackdrop);  // stops taps to the board
    engine::GameObject* panel = Element(world, canvas->transform(), "panel", layout::kCentre,
                                        L::kPanelPosition, L::kPanelSize);
    Picture(*panel, content.art.Ui("ui/panel/frame"));
    panel->AddComponent<engine::Animator>()->SetController(PanelController("close_shop"));
    panel->AddComponent<PlayOnEnable>()->state = "open";
    screens.parts.shopCard = panel;

    engine::GameObject* ribbon =
        PictureAt(world, panel->transform(), "ribbon", content.art.Ui("ui/panel/ribbon"),
                  L::kRibbonPosition, L::kRibbonSize);
    Outlined(Label(world, ribbon->transform(), "text", "SHOP", layout::kRibbonFontSize,
                   layout::kTextWhite, layout::kRibbonTextPosition));
    engine::GameObject* close =
        ButtonAt(world, panel->transform(), "close-shop", content.art.Ui("ui/button/close"),
                 L::kClosePosition, L::kCloseSize);
    const engine::Handle<ui::UIManager> ui = &screens;
    OnPress(close, [ui] {
        if (ui) ui->OnClickShop();
    });

    auto* shop = root->AddComponent<economy::ShopManager>();
    shop->prefs = content.prefs;
    shop->ads = ads;
    shop->screens = &screens;
    shop->goldBar = objects.goldBar;

    const GiftParts gift = BuildGift(world, content, panel->transform());
    shop->boxAnimator = gift.box;
    shop->spawnCoin = gift.coins;
    shop->indicate = gift.dots;
    shop->giftCountdown = gift.countdown;
    shop->giftButton = gift.button;
    const engine::Handle<economy::ShopManager> manager = shop;
    OnPress(gift.button, [manager] {
        if (manager) manager->GetGift();
    });

    shop->swDarkLight = BuildDarkSwitch(world, content, panel->transform(), *shop);
    BuildTabs(world, content, panel->transform(), *shop);
    // Built after the lists: an empty rect, drawn nothing and pressed never.
    screens.shopMessagePlace = Element(world, panel->transform(), "message_place", layout::kCentre,
                                       L::kMessagePlacePosition, layout::kMessageSize);
    if (content.settings.shopRows.empty()) {
        engine::Log::Warning("shop: the scene settings list no shop rows");
    }
    root->SetActive(false);
    return root;
}

}  // namespace scenes
