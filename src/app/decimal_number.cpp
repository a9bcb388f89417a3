#include "app/decimal_number.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace app {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

const char* SkipDigits(const char* p, const char* last) {
    while (p != last && IsDigit(*p)) ++p;
    return p;
}

}  // namespace

std::from_chars_result ParseDecimal(const char* first, const char* last, double& value) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    const char* intEnd = SkipDigits(p, last);
    bool digits = intEnd != p;
    p = intEnd;
    if (p != last && *p == '.') {
        const char* fracEnd = SkipDigits(p + 1, last);
        digits = digits || fracEnd != p + 1;
        p = fracEnd;
    }
    if (!digits) return {first, std::errc::invalid_argument};
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* e = p + 1;
        if (e != last && (*e == '+' || *e == '-')) ++e;
        const char* expEnd = SkipDigits(e, last);
        if (expEnd != e) p = expEnd;  // "1e" reads as 1, as from_chars does
    }
    // The text is known to be a plain decimal number, so strtod reads all of it.
    const std::string text(first, p);
    errno = 0;
    const double v = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE) return {p, std::errc::result_out_of_range};
    value = v;
    return {p, std::errc()};
}

}  // namespace app
