/*
 * Replays recorded moves on a board whose rows live in the static LevelRefs, so only one
 * ModelBoard can be in use at a time: the constructor resets and fills the shared map, and the
 * destructor resets it again. Play checks the indexes, the move rule and the recorded count in
 * that order, and changes the board only when all three hold.
 */
#include "model_board.h"

#include <algorithm>

#include "model/move_rule.h"

namespace levels::testing {

ModelBoard::ModelBoard(const LevelRecord& level, bool extraBough) {
    model::LevelRefs::Reset();
    model::LevelData data;
    data.no = level.no;
    for (const auto& values : level.map) data.map.push_back(model::Bough{values});
    core.levelData = data;
    model::LevelRefs::InitMap(data);
    // Eight birds on boughs of four perches give 2 boughs to complete.
    core.numBoughToWin = model::CountBirds(data) / model::LevelRefs::kPerches;
    // Play accepts rows below this number only: three rows allow 0 to 2, and the extra bough adds
    // row 3.
    core.numBough = static_cast<int>(data.map.size()) + (extraBough ? 1 : 0);
    std::vector<model::BoughCore*> ids;
    for (std::size_t r = 0; r < model::LevelRefs::map.size(); ++r) {
        boughs.push_back(std::make_unique<model::BoughCore>(static_cast<int>(r), &core));
        ids.push_back(boughs.back().get());
    }
    core.SetBoughs(ids);
}

ModelBoard::~ModelBoard() {
    model::LevelRefs::Reset();
}

std::string ModelBoard::Play(const Move& move) {
    const std::string what = std::to_string(move.src) + " to " + std::to_string(move.des);
    if (std::max(move.src, move.des) >= core.numBough || std::min(move.src, move.des) < 0) {
        return what + ": no such bough in play";
    }
    model::BoughCore& src = Bough(move.src);
    model::BoughCore& des = Bough(move.des);
    if (!model::IsMoveAllowed(src, des)) return what + ": the move rule refuses it";
    const int count = model::BirdsToMove(src, des);
    if (count != move.count) {
        return what + ": carries " + std::to_string(count) + " birds, recorded " +
               std::to_string(move.count);
    }
    model::LevelRefs::Transfer(src, des, count);
    core.AddStep(model::MoveStep(&src, &des, count));
    if (des.CheckBoughCompleted()) {
        model::LevelRefs::FreeBough(des.boughID);
        --core.numBoughToWin;
    }
    return {};
}

bool ModelBoard::IsWon() const {
    // Looking at perch 0 alone relies on birds filling a row from that end.
    const bool empty = std::all_of(
        model::LevelRefs::map.begin(), model::LevelRefs::map.end(),
        [](const model::LevelRefs::Row& row) { return row[0] == model::LevelRefs::kEmptyPerch; });
    return empty && core.numBoughToWin == 0;
}

}  // namespace levels::testing
