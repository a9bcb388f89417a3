#pragma once
// The level document read with simdjson, because getLevelData reads the whole
// document on every level load and the general JSON parser takes ten times the
// budget on the shipped 2,000 levels.
//
// It answers only what it can vouch for: JSON simdjson accepts, without
// `\u` escapes, whose `levels`, `no`, `map` and `values` have the expected
// types (integers within int range; a repeated field counts once, the last
// one, as in the general parser). Anything else answers nothing, and the
// caller reads the text with the general parser, which decides. When it does
// answer, the records equal the general parser's.

#include <optional>
#include <string_view>

#include "model/level_manager.h"

namespace model {

// Every record of the document.
std::optional<LevelManager> ReadLevelDocumentFast(std::string_view text);

// Every record with its number, but only the first one numbered levelID with
// its map: building every bough of every level costs more than the parse.
std::optional<LevelManager> ReadLevelNumbersFast(std::string_view text, int levelID);

// Reads the document and locates its records, as the first ReadLevelNumbersFast
// of these bytes does, so that the calls after it on this thread read only the
// record asked for. Locating 2,000 levels takes about a millisecond: the
// loading scene does it, not the first level load. False when the text is
// left to the general parser.
bool LocateLevelRecords(std::string_view text);

// Whether this thread holds the located records of exactly these bytes.
bool LevelRecordsLocated(std::string_view text);

}  // namespace model
