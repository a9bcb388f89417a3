#pragma once
// Reads a decimal number the way std::from_chars reads a double in its general
// format ([-]digits[.digits][e[+-]digits], no leading '+' or blanks), with the
// same result: the end of what was read, invalid_argument when nothing was,
// result_out_of_range (value left alone) past a double's range. Written out
// because the wasm build's C++ library has no floating-point from_chars.

#include <charconv>

namespace app {

std::from_chars_result ParseDecimal(const char* first, const char* last, double& value);

}  // namespace app
