#include "app/decimal_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

namespace {

// The desktop's C++ library has floating-point from_chars: the reader written
// for the wasm build must give its answers exactly, text by text.
TEST(DecimalNumber, ReadsWhatFromCharsReads) {
#if !defined(__cpp_lib_to_chars)
    GTEST_SKIP() << "this C++ library has no floating-point from_chars to compare with";
#else
    const char* texts[] = {
        "0",   "0.5",  ".5",     "5.",     "-2.25",  "1e3",       "1E-3", "8.64e4",
        "1e",  "1e+",  "2.5e-x", "12abc",  "-",      ".",         "-.",   "+1",
        " 1",  "e5",   "1e400",  "-1e400", "1e-400", "0.0000004", "",     "3.14159265358979323846",
        "007", "1..2", "1.5s"};
    for (const std::string text : texts) {
        const char* end = text.data() + text.size();
        double expected = -7.0;
        double got = -7.0;
        const auto want = std::from_chars(text.data(), end, expected);
        const auto have = app::ParseDecimal(text.data(), end, got);
        EXPECT_EQ(have.ec, want.ec) << '"' << text << '"';
        EXPECT_EQ(have.ptr - text.data(), want.ptr - text.data()) << '"' << text << '"';
        EXPECT_EQ(got, expected) << '"' << text << '"';
    }
#endif
}

}  // namespace
