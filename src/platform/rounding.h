#pragma once
// The one rounding rule of the program: to the nearest integer, exact halves
// to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Every conversion of a
// floating value to an integer goes through here.
#include <cmath>
#include <cstdint>
#include <span>

namespace qsc {

// Inline: the painters' gradients round three channels per line, and calls
// that the compiler can interleave cost a fraction of separate ones.
inline int32_t RoundHalfEven(double value) {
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

// out[j] = RoundHalfEven(start + (first + j) * step) for every j, the sum
// formed in double precision as the painters' gradients form it. Where those
// sums are exact (the usual case: small starts, steps and counts) the series
// is walked in integers, several times faster than rounding each value.
void RoundHalfEvenSeries(int32_t start, float step, int64_t first, std::span<int32_t> out);

}  // namespace qsc
