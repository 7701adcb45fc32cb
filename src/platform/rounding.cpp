#include "platform/rounding.h"

#include <cmath>

namespace qsc {

int32_t RoundHalfEven(double value) {
    // The same in every floating-point rounding mode, with no mode to read or
    // switch and no branch on the data: truncate, then the fraction (exact)
    // decides; an exact half goes to the even neighbour.
    if (!(std::fabs(value) < 0x1p62)) return static_cast<int32_t>(__builtin_roundeven(value));
    int64_t whole = static_cast<int64_t>(value);
    const double fraction = value - static_cast<double>(whole);
    whole += static_cast<int64_t>((fraction > 0.5) | ((fraction == 0.5) & ((whole & 1) != 0)));
    whole -= static_cast<int64_t>((fraction < -0.5) | ((fraction == -0.5) & ((whole & 1) != 0)));
    return static_cast<int32_t>(whole);
}

}  // namespace qsc
