#include "play/hint_guide.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/math_types.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "model/level_refs.h"
#include "play/bird_controller.h"
#include "play/bough_controller.h"
#include "play/load_level.h"
#include "play/screens_port.h"
#include "state/preferences.h"

namespace play {

namespace {

using Verdict = model::HintPlanner::Verdict;

// A bird's middle above its origin (its feet), where the trail runs.
constexpr float kBirdMiddle = 0.3f;
// The wave of light runs from the birds to the bough in this share of the
// time; the trail fades in and out at the ends.
constexpr float kWaveWidth = 0.35f;
constexpr float kFadeIn = 0.12f;
constexpr float kFadeOut = 0.15f;
constexpr float kRestAlpha = 0.35f;
constexpr float kRestScale = 0.7f;
constexpr float kWaveScale = 0.5f;

}  // namespace

bool HintGuide::ShowTheWay() const {
    return level != nullptr && state::Read(level->Prefs(), state::Keys::showWay);
}

model::search::PackedBoard HintGuide::BoardNow() const {
    return model::HintPlanner::PlayerBoard(model::LevelRefs::map, level->numBough);
}

bool HintGuide::ExtraBoughOffered() const {
    return !level->isAddBough && level->numBough < model::LevelCore::kMaxBoughs &&
           level->ButtonShown(model::BoosterButton::addBough);
}

void HintGuide::Update() {
    if (level == nullptr) return;
    if (pointingHand && !(BoardNow() == pointedBoard)) {
        // The player took the way out (or another): the hand has said its piece.
        if (level->hand.Get() == pointingHand.Get()) {
            world().Destroy(pointingHand.Get());
            level->hand.Reset();
        }
        pointingHand.Reset();
    }
    if (!ShowTheWay()) {
        if (wasOn) planner = model::HintPlanner();  // its boards go with it
        wasOn = false;
        return;
    }
    wasOn = true;
    planner.Follow(BoardNow(), ExtraBoughOffered());
    planner.Advance(model::HintPlanner::kBoardsPerFrame * (showing ? kWaitingSlices : 1));
}

void HintGuide::PlayHint() {
    if (level == nullptr || showing) return;
    level->PrepareHint();
    showing = true;
    if (ScreensPort* screens = level->Screens()) screens->SetHelpButtonState(false);
    StartCoroutine(ShowThenPlay(BoughController::BoardGeneration()));
}

engine::Routine HintGuide::ShowThenPlay(int generation) {
    // A press made before the search has decided waits for it; Update gives
    // the search a larger slice meanwhile.
    while (true) {
        if (generation != BoughController::BoardGeneration()) {
            showing = false;  // a new board; its load sets the buttons
            co_return;
        }
        planner.Follow(BoardNow(), ExtraBoughOffered());
        if (planner.verdict() != Verdict::searching) break;
        co_await engine::Wait::NextFrame();
    }
    switch (planner.verdict()) {
        case Verdict::move:
            break;
        case Verdict::needsExtraBough:
        case Verdict::lost:
            PointAtTheWayOut(planner.verdict());
            LetGo();
            // The same press would only say it again, until the board changes.
            level->SetHintInteractable(false);
            co_return;
        case Verdict::tooLarge:
            // No answer within the search's limit: today's hint, at least.
            LetGo();
            level->PlayScanMove();
            co_return;
        case Verdict::won:
        case Verdict::searching:
            LetGo();
            co_return;
    }
    const model::search::Move move = *planner.NextMove();
    const model::search::PackedBoard shown = BoardNow();
    const engine::Handle<BoughController> src = level->BoughByID(move.src);
    const engine::Handle<BoughController> des = level->BoughByID(move.des);
    if (!src || !des) {
        LetGo();
        co_return;
    }
    co_await DrawTheWay(src, des, move.count);
    if (!src || !des || generation != BoughController::BoardGeneration() ||
        !(BoardNow() == shown)) {
        LetGo();
        co_return;
    }
    ClearLights();
    showing = false;
    src->GetTopBird();
    des->GetTopBird();
    src->StartTransfer(des.Get());
}

// The birds that will fly glow as a picked-up run does, the bough they go to
// lights up as a destination does, and lights run along the flight between.
engine::Routine HintGuide::DrawTheWay(engine::Handle<BoughController> src,
                                      engine::Handle<BoughController> des, int birds) {
    src->GetTopBird();
    des->GetTopBird();
    BirdController* first = src->BirdOn(src->endIndex);
    engine::Transform* from = src->Perch(src->endIndex);
    engine::Transform* to = des->Perch(des->endIndex + 1);
    if (first == nullptr || from == nullptr || to == nullptr) co_return;
    for (int i = 0; i < birds; ++i) {
        if (BirdController* bird = src->BirdOn(src->endIndex - i)) bird->SetHighlight(true);
    }
    des->SetVisualOverride(true);

    // A bird sits where the flight ends as it sits on its own perch.
    const float scale = std::abs(src->transform().lossyScale().y);
    const engine::Vector3 lift(0.0f, kBirdMiddle * scale, 0.0f);
    const engine::Vector3 start = first->transform().position() + lift;
    const engine::Vector3 end =
        to->position() + (first->transform().position() - from->position()) + lift;
    ClearLights();
    std::vector<engine::SpriteRenderer*> sprites;
    std::vector<float> places;
    if (trailLight) {
        for (int i = 0; i < kTrailLights; ++i) {
            engine::GameObject* light = world().Instantiate(trailLight, &transform());
            if (light == nullptr) continue;
            const float t = static_cast<float>(i + 1) / static_cast<float>(kTrailLights + 1);
            light->transform().SetPosition(start + (end - start) * t);
            lights.emplace_back(light);
            sprites.push_back(light->GetComponent<engine::SpriteRenderer>());
            places.push_back(t);
        }
    }
    float elapsed = 0.0f;
    while (elapsed < kShowSeconds) {
        const float u = elapsed / kShowSeconds;
        const float fade = std::clamp(std::min(u / kFadeIn, (1.0f - u) / kFadeOut), 0.0f, 1.0f);
        const float head = engine::mathf::Lerp(-kWaveWidth, 1.0f + kWaveWidth, u);
        for (std::size_t i = 0; i < lights.size(); ++i) {
            if (!lights[i]) continue;
            const float wave =
                std::clamp(1.0f - std::abs(places[i] - head) / kWaveWidth, 0.0f, 1.0f);
            const float size = scale * (kRestScale + kWaveScale * wave);
            lights[i]->transform().SetLocalScale({size, size, 1.0f});
            if (sprites[i] != nullptr)
                sprites[i]->color.a = fade * engine::mathf::Lerp(kRestAlpha, 1.0f, wave);
        }
        co_await engine::Wait::NextFrame();
        if (!src || !des) co_return;
        elapsed += world().time().deltaTime();
    }
}

void HintGuide::PointAtTheWayOut(Verdict verdict) {
    const bool extra = verdict == Verdict::needsExtraBough;
    const bool undo =
        !extra && !level->Steps().empty() && level->ButtonShown(model::BoosterButton::undo);
    level->showToastOnUiThread(extra ? kExtraBoughMessage : undo ? kUndoMessage : kRestartMessage);
    constexpr float offset = model::LevelCore::kHandOffset;
    if (extra) {
        level->PlaceHand(
            {model::BoosterButton::addBough, offset, true, model::LevelCore::kHandAngle});
    } else if (undo) {
        level->PlaceHand({model::BoosterButton::undo, offset, true, model::LevelCore::kHandAngle});
    } else {
        level->PlaceHand({model::BoosterButton::reload, -offset, false, 0.0f});
    }
    pointingHand = level->hand;
    pointedBoard = BoardNow();
}

void HintGuide::LetGo() {
    showing = false;
    ClearLights();
    if (ScreensPort* screens = level->Screens()) screens->SetHelpButtonState(true);
}

void HintGuide::ClearLights() {
    for (const engine::Handle<engine::GameObject>& light : lights) {
        if (light) world().Destroy(light.Get());
    }
    lights.clear();
}

std::optional<HintGuide::Plan> HintGuide::HintPlan() {
    if (level == nullptr || BirdController::numBirdFlying != 0) return std::nullopt;
    if (!ShowTheWay()) {
        const std::optional<model::MoveStep> scan = level->PeekHintMove();
        if (!scan) return std::nullopt;
        return Plan{scan->SrcBough()->boughID, scan->DesBough()->boughID};
    }
    if (!(planner.Board() == BoardNow())) return std::nullopt;
    const std::optional<model::search::Move> move = planner.NextMove();
    if (!move) return std::nullopt;
    return Plan{move->src, move->des};
}

}  // namespace play
