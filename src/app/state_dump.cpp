#include "app/state_dump.h"

#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/control_names.h"
#include "app/headless_host.h"
#include "economy/coin_roll.h"
#include "economy/dot_indicate.h"
#include "economy/gift_countdown.h"
#include "economy/shop_manager.h"
#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_frame.h"
#include "engine/world.h"
#include "model/level_refs.h"
#include "play/bird_controller.h"
#include "play/bough_controller.h"
#include "play/collaborators.h"
#include "play/hint_guide.h"
#include "play/load_level.h"
#include "play/screens_port.h"
#include "play/view_calls.h"
#include "services/app_lovin_initializer.h"
#include "services/audio_manager.h"
#include "services/log_event_manager.h"
#include "services/switch.h"
#include "state/preferences.h"
#include "ui/ui_manager.h"

namespace app {
namespace {

using nlohmann::json;

// Dump index: board (level flow and boughs), controls (buttons and hand),
// saved values, services (ads, sound, analytics), recorded system calls.

json StepJson(const model::MoveStep& step) {
    if (step.IsCompletionMarker()) return {{"done", step.NumBirdToTransfer()}};
    return {{"src", step.SrcBough() != nullptr ? json(step.SrcBough()->boughID) : json()},
            {"des", step.DesBough() != nullptr ? json(step.DesBough()->boughID) : json()},
            {"n", step.NumBirdToTransfer()}};
}

json TextOrNull(const engine::GameObject* object) {
    if (object == nullptr) return nullptr;
    const std::string_view text = play::view::GetText(object);
    return text.empty() ? json() : json(std::string(text));
}

bool Shown(const engine::GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

json SelectedBough(const play::LoadLevel& flow) {
    for (const play::BoughController* b : flow.listBough) {
        if (b != nullptr && b->isSelected) return b->boughID;
    }
    return nullptr;
}

// The birds seated on each bough's perches by bird code (-1 none), and
// the boughs showing the destination's look, both by boughID as the map.
json SeatedBirds(const play::LoadLevel& flow) {
    json rows = json::array();
    for (std::size_t id = 0; id < model::LevelRefs::map.size(); ++id) {
        const play::BoughController* bough = flow.BoughByID(static_cast<int>(id));
        if (bough == nullptr) {
            rows.push_back(nullptr);
            continue;
        }
        json row = json::array();
        for (int perch = 0; perch < model::LevelRefs::kPerches; ++perch) {
            const play::BirdController* bird = bough->BirdOn(perch);
            row.push_back(bird != nullptr ? bird->GetBirdType() : -1);
        }
        rows.push_back(row);
    }
    return rows;
}

json LitBoughs(const play::LoadLevel& flow) {
    json ids = json::array();
    for (std::size_t id = 0; id < model::LevelRefs::map.size(); ++id) {
        const play::BoughController* bough = flow.BoughByID(static_cast<int>(id));
        if (bough != nullptr && bough->VisualOverrideOn()) ids.push_back(id);
    }
    return ids;
}

json Awaiting() {
    json ids = json::array();
    if (play::BoughController::currentDesBough) {
        for (const play::BoughController* b : *play::BoughController::currentDesBough) {
            if (b != nullptr) ids.push_back(b->boughID);
        }
    }
    return ids;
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
const play::BoosterParts* BoosterNamed(const std::string& name) {
    const play::LoadLevel* flow = play::LoadLevel::instance;
    if (flow == nullptr) return nullptr;
    if (name == "undo") return &flow->undoButton;
    if (name == "hint") return &flow->hintButton;
    if (name == "addbough") return &flow->addBoughButton;
    return nullptr;
}

json ButtonJson(engine::World& world, const std::string& name, engine::GameObject* object) {
    const ControlState state = DescribeControl(world, object);
    json b = {{"shown", state.shown}, {"interactable", state.interactable}};
    // The state a switch shows.
    if (const auto* control = object->GetComponent<services::Switch>()) b["on"] = control->IsChecked();
    if (name == "setting") {
        // The gear and its attention marker (its first child), as seen.
        b["opacity"] = Opacity(object);
        b["attention"] = Opacity(play::view::Child(object, 0));
    } else if (const play::BoosterParts* booster = BoosterNamed(name)) {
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

// The move a hint press would make now, as the hint itself would choose it.
json HintPlan(play::LoadLevel& flow) {
    auto* guide = flow.gameObject().GetComponent<play::HintGuide>();
    const std::optional<play::HintGuide::Plan> plan =
        guide != nullptr ? guide->HintPlan() : std::nullopt;
    if (!plan) return nullptr;
    return {{"src", plan->src}, {"des", plan->des}};
}

// Where the tutorial hand points: the bough or the control it hangs under.
json HandTarget(engine::World& world, const play::LoadLevel& flow) {
    const engine::GameObject* hand = flow.Hand();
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

// The panels covering the board, as the screens controller holds them.
json Panels() {
    const ui::UIManager* screens = ui::UIManager::instance;
    if (screens == nullptr) return nullptr;
    json shown = json::array();
    const std::pair<const char*, const engine::GameObject*> panels[] = {
        {"setting", screens->setting},     {"rate", screens->rateUS},
        {"victory", screens->victory},     {"shop", screens->shop},
        {"removeADS", screens->removeADS}, {"noInternet", screens->noInternet}};
    for (const auto& [name, panel] : panels) {
        if (Shown(panel)) shown.push_back(name);
    }
    return shown;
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

json StringList(std::vector<std::string>& recorded) {
    json list = recorded;
    recorded.clear();
    return list;
}

}  // namespace

json StateDump::Take() {
    json out = json::object();
    engine::World& world = host.world();
    const engine::Scene& scene = world.scenes().GetActiveScene();
    out["scene"] = scene.isValid() ? json(scene.name) : json();
    const auto seconds = host.SecondsSinceStart();
    out["time"] = seconds ? json(*seconds) : json();
    const auto* slider =
        scene.name == "Loading" ? world.FindObjectOfType<engine::Slider>() : nullptr;
    // Four places are all a bar can show; more only repeats float noise.
    out["progress"] =
        slider != nullptr ? json(std::round(slider->value() * 10000.0) / 10000.0) : json();
    Board(out);
    Controls(out);
    Saved(out);
    Services(out);
    Recorded(out);
    return out;
}

void StateDump::Board(json& out) const {
    const play::LoadLevel* flow = play::LoadLevel::instance;
    for (const char* key :
         {"level", "label", "map", "numBough", "numBoughToWin", "isAddBough", "steps",
          "numBirdFlying", "selected", "awaiting", "birds", "lit", "hintPlan"})
        out[key] = nullptr;
    if (flow == nullptr) return;
    out["level"] = flow->currentLevel;
    out["label"] = TextOrNull(flow->levelLabel);
    json rows = json::array();
    for (const model::LevelRefs::Row& row : model::LevelRefs::map) rows.push_back(row);
    out["map"] = rows;
    out["numBough"] = flow->numBough;
    out["numBoughToWin"] = flow->numBoughToWin;
    out["isAddBough"] = flow->isAddBough;
    json steps = json::array();
    for (const model::MoveStep& step : flow->Steps()) steps.push_back(StepJson(step));
    out["steps"] = steps;
    out["numBirdFlying"] = play::BirdController::numBirdFlying;
    out["selected"] = SelectedBough(*flow);
    out["awaiting"] = Awaiting();
    out["birds"] = SeatedBirds(*flow);
    out["lit"] = LitBoughs(*flow);
    out["hintPlan"] = HintPlan(*play::LoadLevel::instance);
}

void StateDump::Controls(json& out) const {
    engine::World& world = host.world();
    json buttons = json::object();
    for (const std::string& name : ControlNames(world)) {
        if (engine::GameObject* object = FindControlObject(world, name))
            buttons[name] = ButtonJson(world, name, object);
    }
    out["buttons"] = buttons;
    const play::LoadLevel* flow = play::LoadLevel::instance;
    out["hand"] = flow != nullptr ? HandTarget(world, *flow) : json();
    const play::ScreensPort* screens = play::FindScreens(world);
    out["popupShowing"] = screens != nullptr ? json(screens->PopupShowing()) : json();
    out["panels"] = Panels();
}

void StateDump::Saved(json& out) const {
    const engine::PreferenceStore& store = host.store();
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
    out["skin"] = play::LoadLevel::instance != nullptr
                      ? json(state::Read(store, state::Keys::currentBoughType))
                      : json();
    out["theme"] = nullptr;
    if (ui::UIManager::instance != nullptr)
        out["theme"] = state::Read(store, state::Keys::currentThemeType);
    out["rolls"] = {{"victory", nullptr}, {"gift", nullptr}};
    out["gift"] = nullptr;
    // The amounts showing, while their rolls exist.
    if (economy::RandomDoubleCoin::instance != nullptr)
        out["rolls"]["victory"] = economy::RandomDoubleCoin::doubleCoin;
    if (economy::RandomCoin::instance != nullptr)
        out["rolls"]["gift"] = economy::RandomCoin::doubleCoin;
    // The gift exists once the shop has been shown in this scene.
    if (const economy::ShopManager* shop = economy::ShopManager::instance) {
        const economy::GiftCountdown* clock = shop->giftCountdown;
        const std::string showing = clock != nullptr ? clock->Showing() : std::string();
        out["gift"] = {{"dots", economy::DotIndicate::numDot},
                       {"countdown", showing.empty() ? json() : json(showing)},
                       {"interactable", play::view::IsInteractable(shop->giftButton)}};
    }
}

void StateDump::Services(json& out) {
    out["music"] = nullptr;
    out["ad"] = nullptr;
    out["banner"] = nullptr;
    out["events"] = nullptr;
    out["sounds"] = nullptr;
    out["revenue"] = nullptr;
    if (const auto* ads = services::AppLovinInitializer::instance) {
        const platform::HeadlessAdNetwork& network = host.adNetwork();
        if (ads->mediation == &network) {
            // What is on screen; the controller's flags trail it by design.
            out["ad"] = AdName(network.showing());
            out["banner"] = network.banner();
        } else {
            out["ad"] = ads->isIntersShowing    ? json("interstitial")
                        : ads->isRewardShowing  ? json("rewarded")
                        : ads->isOpenAdsShowing ? json("appopen")
                                                : json();
            out["banner"] = ads->isBannerShowing;
        }
    }
    if (const auto* analytics = services::LogEventManager::instance) {
        const std::vector<services::TrackedEvent>& all = analytics->trackedRecords();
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
        const std::vector<services::AdRevenueRecord>& all = host.attribution().records();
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
    if (auto* audio = services::AudioManager::instance) {
        out["music"] = audio->isPlaying("background");
        const std::vector<std::string>& all = audio->playedClips();
        json sounds = json::array();
        for (std::size_t i = std::min(soundsShown, all.size()); i < all.size(); ++i)
            sounds.push_back(all[i]);
        soundsShown = all.size();
        out["sounds"] = sounds;
    }
}

void StateDump::Recorded(json& out) {
    // Floating messages and toasts, in the order the game showed them within
    // each kind.
    json messages = StringList(host.messages().shown);
    for (const json& toast : StringList(host.toast().shown)) messages.push_back(toast);
    out["messages"] = messages;
    out["urls"] = StringList(host.urls().opened);
    out["vibrations"] = host.vibrator().pulses;
    host.vibrator().pulses.clear();
}

}  // namespace app
