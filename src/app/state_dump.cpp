#include "app/state_dump.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/bough_rects.h"
#include "app/control_names.h"
#include "app/headless_host.h"
#include "economy/economy_snapshot.h"
#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_frame.h"
#include "engine/world.h"
#include "play/board_snapshot.h"
#include "play/bough_controller.h"
#include "play/view_calls.h"
#include "services/services_snapshot.h"
#include "services/switch.h"
#include "state/preferences.h"
#include "ui/screens_snapshot.h"

namespace app {
namespace {

using nlohmann::json;

// Dump index: board (level flow and boughs), controls (buttons and hand),
// saved values, services (ads, sound, analytics), recorded system calls.

json StepJson(const model::MoveStep& step) {
    // A completion marker becomes {"done": n}; a move becomes src, des and n. In a move, a missing
    // bough is written as null instead of being followed.
    if (step.IsCompletionMarker()) return {{"done", step.NumBirdToTransfer()}};
    return {{"src", step.SrcBough() != nullptr ? json(step.SrcBough()->boughID) : json()},
            {"des", step.DesBough() != nullptr ? json(step.DesBough()->boughID) : json()},
            {"n", step.NumBirdToTransfer()}};
}

// A missing object and an empty text both give null, so a reader of the dump cannot tell them
// apart.
json TextOrNull(const engine::GameObject* object) {
    if (object == nullptr) return nullptr;
    const std::string_view text = play::view::GetText(object);
    return text.empty() ? json() : json(std::string(text));
}

// Accepts null so that callers can pass the result of a child lookup directly.
bool Shown(const engine::GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

// How much of a shown element shows: its picture's alpha under the canvas
// groups above it, to two places (0 is invisible).
json Opacity(const engine::GameObject* object) {
    if (!Shown(object)) return nullptr;
    engine::UIFrame frame;
    if (!engine::ResolveFrame(*object, frame)) return nullptr;
    const auto* image = object->GetComponent<engine::Image>();
    const float alpha = frame.alpha * (image != nullptr ? image->color.a : 1.0f);
    return std::round(alpha * 100.0f) / 100.0f;
}

// The booster a control name presses, with its badge and marker.
const play::BoosterParts* BoosterNamed(const std::string& name,
                                       const std::optional<play::BoardSnapshot>& board) {
    if (!board) return nullptr;
    if (name == "undo") return &board->undo;
    if (name == "hint") return &board->hint;
    if (name == "addbough") return &board->addBough;
    return nullptr;
}

json ButtonJson(engine::World& world, const std::string& name, engine::GameObject* object,
                const std::optional<play::BoardSnapshot>& board,
                const std::optional<ui::ScreensSnapshot>& screens) {
    const ControlState state = DescribeControl(world, object);
    json b = {{"shown", state.shown}, {"interactable", state.interactable}};
    // The state a switch shows.
    if (const auto* control = object->GetComponent<services::Switch>())
        b["on"] = control->IsChecked();
    if (name == "setting") {
        // The gear and its attention marker, as seen.
        b["opacity"] = Opacity(object);
        b["attention"] = Opacity(screens ? screens->settingAttention : nullptr);
    } else if (const play::BoosterParts* booster = BoosterNamed(name, board)) {
        // The extra bough has no counter, only its watch-ad marker.
        if (booster->badge != nullptr)
            b["badge"] = Shown(booster->badge) ? TextOrNull(booster->countText) : json();
        b["marker"] = Shown(booster->adMarker);
    } else if (name.rfind("buy ", 0) == 0 || name == "doublecoin" || name == "gift" ||
               name == "goldbar") {
        // A shop row's price or videos watched; the amount a bonus button
        // offers; the wallet as the gold bar shows it (it trails a payout).
        b["text"] = TextOrNull(object);
    }
    return b;
}

// Where the tutorial hand points: the bough or the control it hangs under.
json HandTarget(engine::World& world, const engine::GameObject* hand) {
    if (hand == nullptr) return nullptr;
    const std::vector<std::string> controls = ControlNames(world);
    for (const engine::Transform* t = hand->transform().parent(); t != nullptr; t = t->parent()) {
        const engine::GameObject& o = t->gameObject();
        if (const auto* bough = o.GetComponent<play::BoughController>())
            return "bough:" + std::to_string(bough->boughID);
        for (const std::string& name : controls) {
            if (FindControlObject(world, name) == &o) return name;
        }
    }
    return nullptr;
}

json AdName(std::optional<platform::FullScreenAd> ad) {
    if (!ad) return nullptr;
    switch (*ad) {
        case platform::FullScreenAd::Interstitial:
            return "interstitial";
        case platform::FullScreenAd::Rewarded:
            return "rewarded";
        case platform::FullScreenAd::AppOpen:
            return "appopen";
    }
    return nullptr;
}

// Every key of a dump, each written once: a key whose owner does not exist
// (yet, or in this scene) stays null.
constexpr const char* kKeys[] = {
    // the run
    "scene", "time", "progress",
    // the board
    "level", "label", "map", "numBough", "numBoughToWin", "isAddBough", "steps", "numBirdFlying",
    "selected", "awaiting", "birds", "lit", "hintPlan", "boughRects",
    // the controls
    "buttons", "hand", "popupShowing", "panels",
    // what is saved and shown of it
    "wallet", "prefs", "skin", "theme", "rolls", "gift",
    // the services
    "music", "ad", "banner", "events", "sounds", "revenue",
    // what the game asked of the system
    "messages", "urls", "vibrations"};

json OrNull(const std::string& text) {
    return text.empty() ? json() : json(text);
}

template <typename T>
json OrNull(const std::optional<T>& value) {
    return value ? json(*value) : json();
}

void Board(json& out, const play::BoardSnapshot& board) {
    out["level"] = board.level;
    out["label"] = OrNull(board.label);
    out["map"] = board.map;
    out["numBough"] = board.numBough;
    out["numBoughToWin"] = board.numBoughToWin;
    out["isAddBough"] = board.isAddBough;
    json steps = json::array();
    for (const model::MoveStep& step : board.steps) steps.push_back(StepJson(step));
    out["steps"] = steps;
    out["numBirdFlying"] = board.numBirdFlying;
    out["selected"] = OrNull(board.selected);
    out["awaiting"] = board.awaiting;
    json birds = json::array();
    for (const auto& row : board.birds) birds.push_back(OrNull(row));
    out["birds"] = birds;
    out["lit"] = board.lit;
    if (board.hintPlan)
        out["hintPlan"] = {{"src", board.hintPlan->src}, {"des", board.hintPlan->des}};
}

void Controls(json& out, engine::World& world, const std::optional<play::BoardSnapshot>& board,
              const std::optional<ui::ScreensSnapshot>& screens) {
    json buttons = json::object();
    for (const std::string& name : ControlNames(world)) {
        if (engine::GameObject* object = FindControlObject(world, name))
            buttons[name] = ButtonJson(world, name, object, board, screens);
    }
    out["buttons"] = buttons;
    if (board) out["hand"] = HandTarget(world, board->hand);
    if (screens) {
        out["popupShowing"] = screens->popupShowing;
        out["panels"] = screens->panels;
    }
}

void Saved(json& out, const engine::PreferenceStore& store, bool boardShown, bool screensShown,
           const economy::EconomySnapshot& economy) {
    // An unsaved wallet reads as the game reads it: the key's default.
    out["wallet"] =
        store.GetInt(state::Keys::currentGold.name, state::Keys::currentGold.defaultValue);
    json prefs = json::object();
    for (const auto& [key, value] : store.Snapshot()) {
        if (const auto* i = std::get_if<std::int32_t>(&value))
            prefs[key] = *i;
        else
            prefs[key] = std::get<std::string>(value);
    }
    out["prefs"] = prefs;
    // The skin and theme in use are the saved ones, once their scene shows them.
    if (boardShown) out["skin"] = state::Read(store, state::Keys::currentBoughType);
    if (screensShown) out["theme"] = state::Read(store, state::Keys::currentThemeType);
    // The amounts showing, while their rolls exist.
    out["rolls"] = {{"victory", OrNull(economy.victoryRoll)}, {"gift", OrNull(economy.giftRoll)}};
    if (const auto& gift = economy.gift) {
        out["gift"] = {{"dots", gift->dots},
                       {"countdown", OrNull(gift->countdown)},
                       {"interactable", gift->interactable}};
    }
}

// The headless host, as a dump reads it.
class HostSource final : public DumpSource {
public:
    explicit HostSource(HeadlessHost& host) : host(host) {}
    engine::World& world() override { return host.world(); }
    const engine::PreferenceStore& store() override { return host.store(); }
    std::optional<double> SecondsSinceStart() const override { return host.SecondsSinceStart(); }
    const std::vector<services::AdRevenueRecord>& revenue() override {
        return host.attribution().records();
    }
    const platform::HeadlessAdNetwork* scriptedAds() override { return &host.adNetwork(); }
    // Floating messages and toasts, in the order the game showed them within each kind.
    std::vector<std::string> TakeMessages() override {
        std::vector<std::string> shown = std::exchange(host.messages().shown, {});
        for (std::string& toast : std::exchange(host.toast().shown, {}))
            shown.push_back(std::move(toast));
        return shown;
    }
    std::vector<std::string> TakeUrls() override { return std::exchange(host.urls().opened, {}); }
    std::vector<int> TakeVibrations() override { return std::exchange(host.vibrator().pulses, {}); }

private:
    HeadlessHost& host;
};

}  // namespace

StateDump::StateDump(HeadlessHost& host)
    : owned(std::make_unique<HostSource>(host)), source(*owned) {}

StateDump::~StateDump() = default;

json StateDump::Take() {
    json out = json::object();
    for (const char* key : kKeys) out[key] = nullptr;
    engine::World& world = source.world();
    const engine::Scene& scene = world.scenes().GetActiveScene();
    out["scene"] = scene.isValid() ? json(scene.name) : json();
    const auto seconds = source.SecondsSinceStart();
    out["time"] = seconds ? json(*seconds) : json();
    const auto* slider =
        scene.name == "Loading" ? world.FindObjectOfType<engine::Slider>() : nullptr;
    // Four places are all a bar can show; more only repeats float noise.
    if (slider != nullptr) out["progress"] = std::round(slider->value() * 10000.0) / 10000.0;
    const std::optional<play::BoardSnapshot> board = play::SnapshotBoard();
    const std::optional<ui::ScreensSnapshot> screens = ui::SnapshotScreens();
    if (board) Board(out, *board);
    if (board) {
        out["boughRects"] = BoughRects(world, board->boughs,
                                       [this](engine::Vector2 p) { return source.ToWindow(p); });
    }
    Controls(out, world, board, screens);
    Saved(out, source.store(), board.has_value(), screens.has_value(), economy::SnapshotEconomy());
    Services(out, services::SnapshotServices());
    Recorded(out);
    return out;
}

void StateDump::Services(json& out, const services::ServicesSnapshot& snapshot) {
    if (const auto& ads = snapshot.ads) {
        const platform::HeadlessAdNetwork* network = source.scriptedAds();
        if (network != nullptr && ads->network == network) {
            // What is on screen; the controller's flags trail it by design.
            out["ad"] = AdName(network->showing());
            out["banner"] = network->banner();
        } else {
            out["ad"] = ads->interstitial ? json("interstitial")
                        : ads->rewarded   ? json("rewarded")
                        : ads->appOpen    ? json("appopen")
                                          : json();
            out["banner"] = ads->banner;
        }
    }
    if (snapshot.events != nullptr) {
        const std::vector<services::TrackedEvent>& all = *snapshot.events;
        json events = json::array();
        for (std::size_t i = std::min(eventsShown, all.size()); i < all.size(); ++i) {
            json event = {{"name", all[i].name}};
            if (!all[i].parameters.empty()) {
                json params = json::object();
                for (const services::EventParameter& p : all[i].parameters) {
                    if (const auto* s = std::get_if<std::string>(&p.value))
                        params[p.name] = *s;
                    else
                        params[p.name] = std::get<double>(p.value);
                }
                event["params"] = params;
            }
            events.push_back(event);
        }
        eventsShown = all.size();
        out["events"] = events;
    }
    {
        const std::vector<services::AdRevenueRecord>& all = source.revenue();
        json revenue = json::array();
        for (std::size_t i = std::min(revenueShown, all.size()); i < all.size(); ++i) {
            const services::AdRevenueRecord& r = all[i];
            json record = {{"source", r.source}, {"revenue", r.revenue}, {"currency", r.currency}};
            if (!r.network.empty()) record["network"] = r.network;
            if (!r.unit.empty()) record["unit"] = r.unit;
            if (!r.placement.empty()) record["placement"] = r.placement;
            revenue.push_back(record);
        }
        revenueShown = all.size();
        out["revenue"] = revenue;
    }
    out["music"] = OrNull(snapshot.music);
    if (snapshot.sounds != nullptr) {
        const std::vector<std::string>& all = *snapshot.sounds;
        json sounds = json::array();
        for (std::size_t i = std::min(soundsShown, all.size()); i < all.size(); ++i)
            sounds.push_back(all[i]);
        soundsShown = all.size();
        out["sounds"] = sounds;
    }
}

void StateDump::Recorded(json& out) {
    out["messages"] = source.TakeMessages();
    out["urls"] = source.TakeUrls();
    out["vibrations"] = source.TakeVibrations();
}

}  // namespace app
