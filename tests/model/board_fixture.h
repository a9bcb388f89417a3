#pragma once
// A small board for the model tests: rows of bird codes (perch 0 first), one
// BoughCore per row plus the spare row, a LevelCore over them, and a view that
// records what the model asks of the playing scene.

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "model/bough_core.h"
#include "model/level_core.h"
#include "model/level_refs.h"
#include "model/level_view.h"
#include "model/move_rule.h"

namespace model::testing {

using Codes = std::vector<int>;
using Rows = std::vector<Codes>;

inline Codes Padded(Codes codes) {
    codes.resize(LevelRefs::kPerches, LevelRefs::kEmptyPerch);
    return codes;
}

inline LevelData MakeLevel(int no, const Rows& rows) {
    LevelData level;
    level.no = no;
    for (const Codes& codes : rows) level.map.push_back(Bough{codes});
    return level;
}

struct StartedTransfer {
    int src;
    int des;
    bool operator==(const StartedTransfer&) const = default;
};

struct FlightBack {
    int from;
    int to;
    int count;
    int fromEndIndex;  // snapshots as the launch loop sees them
    int toEndIndex;
    bool operator==(const FlightBack&) const = default;
};

class RecordingView : public LevelView {
public:
    // The buttons the tutorial hand hangs under (none at first).
    std::set<BoosterButton> handOn;
    bool doneTutor = false;

    std::vector<bool> hintInteractable;
    std::vector<HandPlacement> placedHands;
    std::vector<BoosterButton> handMoves;
    int finishedUndoTutors = 0;
    std::vector<std::string> messages;
    std::vector<std::string> clips;
    std::vector<StartedTransfer> transfers;
    std::vector<FlightBack> flightsBack;
    std::vector<BirdReturn> returnedBirds;
    // The board-changing calls in their order, the selection's release included.
    std::vector<std::string> changes;

    void SetHintInteractable(bool interactable) override {
        hintInteractable.push_back(interactable);
    }
    bool HandOn(BoosterButton button) const override { return handOn.contains(button); }
    void PlaceHand(const HandPlacement& placement) override { placedHands.push_back(placement); }
    void MoveHand(BoosterButton button) override { handMoves.push_back(button); }
    bool DoneTutor() const override { return doneTutor; }
    void FinishUndoTutor() override {
        ++finishedUndoTutors;
        doneTutor = true;
    }
    void ShowNoMoreMove(std::string_view message) override { messages.emplace_back(message); }
    void PlayClip(std::string_view soundName) override { clips.emplace_back(soundName); }
    void ReleaseSelection() override { changes.emplace_back("release"); }
    void StartTransfer(BoughCore& src, BoughCore& des) override {
        changes.emplace_back("transfer");
        transfers.push_back({src.boughID, des.boughID});
    }
    void FlyBirdsBack(BoughCore& from, BoughCore& to, int count) override {
        changes.emplace_back("back");
        flightsBack.push_back({from.boughID, to.boughID, count, from.endIndex, to.endIndex});
    }
    void ReturnCompletedBirds(std::span<const BirdReturn> birds) override {
        changes.emplace_back("return");
        returnedBirds.assign(birds.begin(), birds.end());
    }
};

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        LevelRefs::Reset();
        level.undoLessonLevel = 3;  // the game's undo lesson (play/lessons.h)
    }
    void TearDown() override { LevelRefs::Reset(); }

    // The level's boughs are in play; the spare row gets a bough object too,
    // like the extra-bough slot of the board.
    void Load(const Rows& rows) {
        LevelRefs::InitMap(MakeLevel(1, rows));
        boughs.clear();
        std::vector<BoughCore*> pointers;
        for (std::size_t id = 0; id <= rows.size(); ++id) {
            boughs.emplace_back(static_cast<int>(id), &level);
            pointers.push_back(&boughs.back());
        }
        level.SetBoughs(pointers);
        level.numBough = static_cast<int>(rows.size());
        level.ClearSteps();
        level.SetView(&view);
    }

    BoughCore& B(int id) { return boughs.at(static_cast<std::size_t>(id)); }

    static Codes Row(int id) {
        const auto& row = LevelRefs::map.at(static_cast<std::size_t>(id));
        return {row.begin(), row.end()};
    }
    static Codes CloneRow(int id) {
        const auto& row = LevelRefs::cloneMap.value().at(static_cast<std::size_t>(id));
        return {row.begin(), row.end()};
    }

    // What the playing scene does for a player's move: count the birds,
    // record the move, update the map, and clear a bough it completes.
    int Play(int src, int des) {
        B(src).GetTopBird();
        B(des).GetTopBird();
        const int n = BirdsToMove(B(src), B(des));
        level.AddStep(MoveStep(&B(src), &B(des), n));
        LevelRefs::Transfer(B(src), B(des), n);
        return n;
    }
    bool CompleteIfFull(int des) {
        if (!B(des).CheckBoughCompleted()) return false;
        LevelRefs::FreeBough(des);
        return true;
    }

    std::deque<BoughCore> boughs;  // stable addresses for the history's pointers
    LevelCore level;
    RecordingView view;
};

}  // namespace model::testing
