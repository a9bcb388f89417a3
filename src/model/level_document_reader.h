#pragma once
// A fast reader for the level document, because getLevelData reads the whole
// document on every level load and the general JSON parser takes several
// times the budget on a document of a few thousand levels.
//
// It reads only what it fully understands: valid JSON whose `levels`, `no`,
// `map` and `values` have the expected types (integers within int range),
// with plain ASCII strings and no repeated known field. Anything else answers
// nothing, and the caller reads the text with the general parser, which
// decides. When it does answer, the records equal the general parser's.

#include <optional>
#include <string_view>

#include "model/level_manager.h"

namespace model {

std::optional<LevelManager> ReadLevelDocumentFast(std::string_view text);

}  // namespace model
