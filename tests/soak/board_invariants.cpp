#include "soak/board_invariants.h"

#include <algorithm>
#include <sstream>
#include <variant>

#include "economy/coin_roll.h"
#include "engine/game_object.h"
#include "engine/preference_store.h"
#include "engine/transform.h"
#include "model/bough_core.h"
#include "model/level_refs.h"
#include "play/bird_controller.h"
#include "play/bough_controller.h"
#include "play/game_manager.h"
#include "play/load_level.h"
#include "state/preference_keys.h"

namespace soak {

namespace {

std::string RowText(const model::LevelRefs::Row& row) {
    std::ostringstream text;
    text << "[";
    for (std::size_t i = 0; i < row.size(); ++i) text << (i ? "," : "") << row[i];
    text << "]";
    return text.str();
}

// Looks at direct children only and counts hidden birds too; whether a bird is active is checked
// by the caller.
int BirdsOnPerch(const engine::Transform* perch) {
    int birds = 0;
    for (int c = 0; c < perch->childCount(); ++c) {
        if (perch->GetChild(c)->gameObject().GetComponent<play::BirdController>() != nullptr)
            ++birds;
    }
    return birds;
}

std::map<std::string, std::int32_t, std::less<>> ItemValues(const engine::PreferenceStore& store) {
    std::map<std::string, std::int32_t, std::less<>> items;
    for (const auto& [key, value] : store.Snapshot()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (key.rfind(state::Keys::itemPrefix, 0) != 0) continue;
        if (const auto* v = std::get_if<std::int32_t>(&value)) items.emplace(key, *v);
    }
    return items;
}

}  // namespace

std::vector<std::int32_t> CoinSources() {
    std::vector<std::int32_t> sources = {play::LoadLevel::kLevelReward};
    for (const int amount : economy::RandomDoubleCoin::kAmounts) sources.push_back(amount);
    for (const int amount : economy::RandomCoin::kAmounts) sources.push_back(amount);
    return sources;
}

std::string BoardInvariants::AfterFrame(const engine::PreferenceStore& store) {
    std::string broken = Board();
    if (broken.empty()) broken = Wallet(store);
    return broken;
}

std::string BoardInvariants::Board() {
    const int flying = play::BirdController::numBirdFlying;
    // Tested before the level is looked up, so it holds even while no level is loaded.
    if (flying < 0) return "numBirdFlying is " + std::to_string(flying);
    const play::LoadLevel* flow = play::LoadLevel::instance;
    if (flow == nullptr) return {};

    const int generation = play::BoughController::BoardGeneration();
    const bool fresh = generation != lastGeneration;
    // Stored before any later return, so a board counts as fresh for one call only.
    lastGeneration = generation;
    if (fresh && flying != 0) {
        return "numBirdFlying is " + std::to_string(flying) + " on a board just built";
    }

    const auto& map = model::LevelRefs::map;
    std::map<int, int> expected;
    for (const model::Bough& bough : flow->levelData.map) {
        for (const int code : bough.values) {
            // Negative codes are empty perches and are left out of the count.
            if (code >= 0) ++expected[code];
        }
    }
    std::map<int, int> counted;
    for (std::size_t id = 0; id < map.size(); ++id) {
        const model::LevelRefs::Row& row = map[id];
        bool gap = false;
        for (const int code : row) {
            if (code < 0) {
                gap = true;
                continue;
            }
            // Birds must fill a row from the start: 2,2,-1,-1 passes, while 2,-1,2,-1 fails at the
            // third place.
            if (gap) return "bough " + std::to_string(id) + " has a gap: " + RowText(row);
            ++counted[code];
        }
        // The first place is enough to test, because the loop above has already ruled out a bird
        // behind an empty place.
        if (static_cast<int>(id) >= flow->numBough && row[0] >= 0) {
            return "bough " + std::to_string(id) + " is out of play but holds " + RowText(row);
        }
    }
    // A completed set leaves the map but its step stays in the list, so four birds are added back.
    // If a level has eight of code 2 and one set is done, 4 in the map + 4 = 8 still agrees.
    for (const model::MoveStep& step : flow->Steps()) {
        if (step.IsCompletionMarker()) counted[step.NumBirdToTransfer()] += 4;
    }
    if (counted != expected) {
        std::ostringstream text;
        text << "birds per colour (map + 4 per completion) differ from the level's:";
        for (const auto& [code, n] : expected) text << " " << code << ":" << n;
        text << " expected, counted";
        for (const auto& [code, n] : counted) text << " " << code << ":" << n;
        return text.str();
    }

    if (const play::GameManager* manager = play::GameManager::instance) {
        if (const play::BoughController* selected = manager->firstBough) {
            if (!selected->isSelected) {
                return "bough " + std::to_string(selected->boughID) +
                       " is the selection but not marked selected";
            }
            // Works on a copy because GetTopBird writes its result into the object; called on the
            // selection itself, it would refresh the very values under test.
            model::BoughCore measured = *selected;
            measured.GetTopBird();
            if (measured.topBirdType != selected->topBirdType ||
                measured.numBirdInTop != selected->numBirdInTop ||
                measured.endIndex != selected->endIndex) {
                return "the selection's top run on bough " + std::to_string(selected->boughID) +
                       " is stale: the map holds " +
                       RowText(map[static_cast<std::size_t>(selected->boughID)]);
            }
        }
    }

    const bool changed = flying != settledFlying || map != settledMap || fresh;
    settledFlying = flying;
    // Returns without storing the map, so a row altered during a flight still counts as changed
    // once the birds have landed.
    if (flying != 0) return {};
    // The drawn birds are compared at once after a change. On a quiet board the counter rises by
    // one a call and the comparison runs at the thirtieth, which catches a drawing that drifts
    // while the map stays the same.
    if (!changed && ++framesSinceSeated < 30) return {};
    framesSinceSeated = 0;
    settledMap = map;
    for (std::size_t id = 0; id < map.size() && static_cast<int>(id) < flow->numBough; ++id) {
        const play::BoughController* bough = flow->BoughByID(static_cast<int>(id));
        if (bough == nullptr) continue;
        for (int perch = 0; perch < model::LevelRefs::kPerches; ++perch) {
            const engine::Transform* place = bough->Perch(perch);
            const int code = map[id][static_cast<std::size_t>(perch)];
            const int seated = place != nullptr ? BirdsOnPerch(place) : 0;
            const play::BirdController* bird = bough->BirdOn(perch);
            // An empty place must have no bird. A held one needs exactly one, and it must be the
            // bird the bough knows, of the map's code, and active.
            const bool matches = code < 0 ? seated == 0
                                          : seated == 1 && bird != nullptr &&
                                                bird->GetBirdType() == code &&
                                                bird->gameObject().activeInHierarchy();
            if (!matches) {
                return "bough " + std::to_string(id) + " perch " + std::to_string(perch) +
                       " draws " + std::to_string(seated) + " bird(s)" +
                       (bird != nullptr ? " of code " + std::to_string(bird->GetBirdType())
                                        : std::string()) +
                       " while the map holds " + RowText(map[id]);
            }
        }
    }
    return {};
}

std::string BoardInvariants::Wallet(const engine::PreferenceStore& store) {
    const std::int32_t wallet =
        store.GetInt(state::Keys::currentGold.name, state::Keys::currentGold.defaultValue);
    if (wallet < 0) return "the wallet is " + std::to_string(wallet);
    if (!walletSeen) {
        walletSeen = true;
        lastWallet = wallet;
        items = ItemValues(store);
        return {};
    }
    if (wallet == lastWallet) return {};
    const std::int64_t change = static_cast<std::int64_t>(wallet) - lastWallet;
    lastWallet = wallet;
    auto now = ItemValues(store);
    // What a frame may do to the wallet: a purchase (an item now holds its
    // price, which is what left the wallet), a payout, or both at once (the
    // gift's coins landing in the frame of a purchase).
    std::vector<std::int64_t> spent = {0};
    for (const auto& [key, value] : now) {
        const auto before = items.find(key);
        if (before == items.end() || before->second != value) spent.push_back(value);
    }
    std::vector<std::int64_t> paid = {0};
    for (const std::int32_t source : CoinSources()) paid.push_back(source);
    bool known = false;
    for (const std::int64_t price : spent) {
        for (const std::int64_t payout : paid) {
            known = known || change == payout - price;
            // A payout that would pass the wallet's limit is held there.
            known = known || (wallet == state::kStoredMax && payout > 0 && change > -price &&
                              change < payout - price);
        }
    }
    items = std::move(now);
    if (!known)
        return "the wallet moved by " + std::to_string(change) + " to " + std::to_string(wallet) +
               ", which no coin source pays";
    return {};
}

}  // namespace soak
