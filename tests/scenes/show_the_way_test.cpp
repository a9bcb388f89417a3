// "Show me the way" in the real playing scene, headless: with the option off
// the hint is the move scan's first move, played at once; with it on the
// hint draws the first move of a shortest win and then plays it, wins a level
// press after press in the fewest moves, and on a board that can no longer
// be won says so and points at the booster that saves it. The counter and the
// events of a press are the same either way.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/system_services.h"
#include "engine/ui/ui_controls.h"
#include "model/bough_core.h"
#include "model/hint_planner.h"
#include "model/level_refs.h"
#include "model/search/solver.h"
#include "play/bird_controller.h"
#include "play/bough_controller.h"
#include "play/hint_guide.h"
#include "play/load_level.h"
#include "play/view_calls.h"
#include "scene_fixture.h"
#include "services/log_event_manager.h"
#include "state/preferences.h"
#include "ui/ui_manager.h"

namespace scenes::testing {
namespace {

// On level 7's first board the move scan's first move (0 -> 3) is not the
// first move of a shortest win (2 -> 3).
constexpr int kLevel = 7;

struct Press {
    std::vector<std::string> events;
    int counter = 0;
    std::string badge;
};

class ShowTheWayTest : public SceneTest {
protected:
    void Start(int level, bool showWay, int hints = 3) {
        state::Write(prefs, state::Keys::hint, hints);
        state::Write(prefs, state::Keys::undo, 3);
        if (showWay) state::Write(prefs, state::Keys::showWay, true);
        Load("GamePlay", {1080, 1920}, level);
        RunSeconds(3.0);
    }
    play::HintGuide& Guide() { return *Level().gameObject().GetComponent<play::HintGuide>(); }
    std::pair<int, int> ScanMove() {
        const auto move = Level().PeekHintMove();
        return {move->SrcBough()->boughID, move->DesBough()->boughID};
    }
    std::pair<int, int> Step(std::size_t i) const {
        const model::MoveStep& step = Level().Steps().at(i);
        return {step.SrcBough()->boughID, step.DesBough()->boughID};
    }
    // The press and what it logged and spent, the frames after it not run.
    Press PressHint() {
        const std::size_t before = services::LogEventManager::instance->trackedEvents().size();
        EXPECT_TRUE(engine::TapControl(*world, "hint"));
        RunFrames(1);
        const auto& all = services::LogEventManager::instance->trackedEvents();
        return {{all.begin() + static_cast<std::ptrdiff_t>(before), all.end()},
                state::Read(prefs, state::Keys::hint),
                std::string(play::view::GetText(Level().hintButton.countText))};
    }
    int TrailLights() const {
        const engine::Transform& t = Level().transform();
        int lights = 0;
        for (int i = 0; i < t.childCount(); ++i) {
            lights += t.GetChild(i)->gameObject().name() == "trail light";
        }
        return lights;
    }
    std::vector<std::string> Toasts() {
        return static_cast<engine::RecordingToast*>(world->services().toast)->shown;
    }
    // The button the tutorial hand hangs under, or nothing.
    engine::GameObject* HandButton() const {
        engine::GameObject* hand = Level().Hand();
        if (hand == nullptr || hand->transform().parent() == nullptr) return nullptr;
        return &hand->transform().parent()->gameObject();
    }
    // Until the hint has played its move (or said its piece) and the birds are down.
    void Settle() {
        for (int i = 0; i < 12 * 60 && Guide().Showing(); ++i) RunFrames(1);
        RunUntilIdle(12.0);
    }
    void PlayMoves(const std::vector<std::pair<int, int>>& moves) {
        for (const auto& [src, des] : moves) {
            TapBough(src);
            TapBough(des);
            RunUntilIdle();
        }
        ASSERT_EQ(Level().Steps().size(), moves.size());
        RunFrames(2);
    }
};

const Press kSpentOne{{"HINT_LEVEL_007", "BTN_HINT"}, 2, "2"};

TEST_F(ShowTheWayTest, WithTheOptionOffTheHintIsTheMoveScansFirstMovePlayedAtOnce) {
    Start(kLevel, false);
    const std::pair<int, int> scan = ScanMove();
    ASSERT_EQ(scan, std::make_pair(0, 3));
    const Press press = PressHint();
    EXPECT_EQ(press.events, kSpentOne.events);
    EXPECT_EQ(press.counter, kSpentOne.counter);
    EXPECT_EQ(press.badge, kSpentOne.badge);
    ASSERT_EQ(Level().Steps().size(), 1u) << "the move starts in the press's frame";
    EXPECT_EQ(Step(0), scan);
    EXPECT_EQ(TrailLights(), 0);
    EXPECT_FALSE(Level().BoughByID(3)->VisualOverrideOn()) << "a hint move lights nothing";
    EXPECT_EQ(Guide().Planner().verdict(), model::HintPlanner::Verdict::searching)
        << "nothing was planned";
}

TEST_F(ShowTheWayTest, WithTheOptionOnTheHintDrawsTheShortestWinsMoveThenPlaysIt) {
    Start(kLevel, true);
    const std::pair<int, int> scan = ScanMove();
    const std::optional<play::HintGuide::Plan> plan = Guide().HintPlan();
    ASSERT_TRUE(plan.has_value()) << "planned while the player looked at the board";
    ASSERT_EQ(std::make_pair(plan->src, plan->des), std::make_pair(2, 3));
    ASSERT_NE(std::make_pair(plan->src, plan->des), scan);
    play::BoughController* src = Level().BoughByID(plan->src);
    src->GetTopBird();
    const int top = src->endIndex;

    const Press press = PressHint();
    EXPECT_EQ(press.events, kSpentOne.events);
    EXPECT_EQ(press.counter, kSpentOne.counter);
    EXPECT_EQ(press.badge, kSpentOne.badge);

    RunSeconds(0.3);
    EXPECT_TRUE(Level().Steps().empty()) << "drawn first";
    EXPECT_EQ(TrailLights(), play::HintGuide::kTrailLights);
    EXPECT_TRUE(src->BirdOn(top)->IsHighlighted());
    EXPECT_TRUE(Level().BoughByID(plan->des)->VisualOverrideOn());
    EXPECT_FALSE(play::view::IsInteractable(Level().hintButton.button));
    TapBough(1);
    EXPECT_FALSE(Level().BoughByID(1)->isSelected) << "the board holds still meanwhile";

    RunSeconds(play::HintGuide::kShowSeconds);
    ASSERT_EQ(Level().Steps().size(), 1u);
    EXPECT_EQ(Step(0), std::make_pair(plan->src, plan->des));
    EXPECT_EQ(TrailLights(), 0);
    RunUntilIdle();
    EXPECT_TRUE(play::view::IsInteractable(Level().hintButton.button));
    EXPECT_FALSE(Level().BoughByID(plan->des)->VisualOverrideOn());
}

// Press after press until the victory: as many presses as the fewest moves
// of the level, level 737's search (the collection's largest) included,
// which a press made at once has to wait for.
TEST_F(ShowTheWayTest, HintAfterHintWinsALevelInTheFewestMoves) {
    for (const int level : {kLevel, 737}) {
        SCOPED_TRACE("level " + std::to_string(level));
        TearDown();
        world = std::make_unique<engine::World>();
        Start(level, true, 100);
        const auto board = model::HintPlanner::PlayerBoard(model::LevelRefs::map, Level().numBough);
        const std::size_t fewest = model::search::Solve(board).moves.size();
        std::size_t presses = 0;
        while (!play::view::IsActive(Level().victory.panel) && presses <= fewest) {
            ASSERT_TRUE(play::view::IsInteractable(Level().hintButton.button))
                << "after " << presses;
            ASSERT_TRUE(engine::TapControl(*world, "hint"));
            ++presses;
            RunFrames(1);
            Settle();
        }
        EXPECT_TRUE(play::view::IsActive(Level().victory.panel));
        EXPECT_EQ(presses, fewest);
    }
}

// Level 244 after 0 -> 10: lost as it stands, won with the extra bough.
TEST_F(ShowTheWayTest, ALostBoardSaysSoAndPointsAtTheExtraBoughThatSavesIt) {
    Start(244, true);
    PlayMoves({{0, 10}});
    ASSERT_TRUE(play::view::IsInteractable(Level().hintButton.button)) << "moves are left";
    const model::LevelRefs::Board lost = model::LevelRefs::map;
    EXPECT_FALSE(Guide().HintPlan().has_value());

    const Press press = PressHint();
    EXPECT_EQ(press.counter, 2) << "a press is spent as before";
    Settle();
    EXPECT_EQ(Toasts(), std::vector<std::string>{play::HintGuide::kExtraBoughMessage});
    EXPECT_EQ(HandButton(), Level().addBoughButton.button);
    EXPECT_EQ(model::LevelRefs::map, lost) << "no move";
    EXPECT_FALSE(play::view::IsInteractable(Level().hintButton.button))
        << "it would only say it again";
    EXPECT_TRUE(play::view::IsInteractable(Level().undoButton.button));
}

// Level 490 (twelve boughs, no room for the extra one) after 8 -> 10 and
// 6 -> 10: only undo saves it. The hand goes once the board has changed,
// even when the option was switched off meanwhile.
TEST_F(ShowTheWayTest, ABoardOnlyUndoSavesPointsAtUndoUntilTheBoardChanges) {
    Start(490, true);
    PlayMoves({{8, 10}, {6, 10}});
    PressHint();
    Settle();
    EXPECT_EQ(Toasts(), std::vector<std::string>{play::HintGuide::kUndoMessage});
    EXPECT_EQ(HandButton(), Level().undoButton.button);
    EXPECT_EQ(Level().Steps().size(), 2u);

    state::Write(prefs, state::Keys::showWay, false);
    ASSERT_TRUE(engine::TapControl(*world, "undo"));
    RunFrames(2);
    RunUntilIdle();
    EXPECT_EQ(Level().Steps().size(), 1u);
    EXPECT_EQ(Level().Hand(), nullptr);
    EXPECT_TRUE(play::view::IsInteractable(Level().hintButton.button));
}

}  // namespace
}  // namespace scenes::testing
