#pragma once
// The tool deals, rates and proves levels with the game's own packed board
// and solver (src/model/search), so the hint the game plans and the proofs
// the tool writes come from one search. These are the names the tool uses.

#include "model/search/packed_board.h"
#include "model/search/solver.h"

namespace levels {

using model::search::BoughTop;
using model::search::kBirdTemplates;
using model::search::kMaxBoughs;
using model::search::kPerches;
using model::search::LegalMoves;
using model::search::LevelVerdict;
using model::search::LowerBound;
using model::search::Move;
using model::search::PackedBoard;
using model::search::Solution;
using model::search::Solve;
using model::search::SolveLevel;
using model::search::SolveOptions;
using model::search::SolveStatus;
using model::search::StateKey;

}  // namespace levels
