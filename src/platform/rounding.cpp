#include "platform/rounding.h"

#include <algorithm>

namespace qsc {
namespace {

constexpr int64_t kExact = int64_t{1} << 53;  // doubles hold every integer below this

// start + i * step = n_i / 2^shift with n_i = start * 2^shift + i * m, where
// step = m / 2^shift. Both the product i * step and the sum are exact in
// double precision when every |n_i| and |i * m| stays below 2^53, and then
// RoundHalfEven of the double equals rounding n_i / 2^shift in integers.
bool SeriesIsExact(int32_t start, float step, int64_t first, size_t count, int64_t& n0,
                   int64_t& m, int& shift) {
    if (!std::isfinite(step) || first < 0 || first > (int64_t{1} << 30) || count > (size_t{1} << 30))
        return false;
    int exponent = 0;
    const double fraction = std::frexp(static_cast<double>(step), &exponent);
    m = static_cast<int64_t>(std::ldexp(fraction, 24));  // exact: a float has 24 bits
    shift = 24 - exponent;
    if (shift > 40) return false;
    if (shift < 1) {  // a whole step: scale it to a half-unit grid
        if (1 - shift > 20) return false;
        m <<= (1 - shift);
        shift = 1;
    }
    const int64_t last = first + static_cast<int64_t>(count);
    const int64_t scaledStart = int64_t{start} * (int64_t{1} << shift);
    // |i * m| < 2^24 * 2^20 * 2^31 could overflow only beyond the limits above;
    // check the ends of the range (n_i is linear in i).
    const __int128 nFirst = __int128{scaledStart} + __int128{first} * m;
    const __int128 nLast = __int128{scaledStart} + __int128{last} * m;
    const __int128 product = __int128{last} * (m < 0 ? -m : m);
    if (product >= kExact || nFirst >= kExact || nFirst <= -kExact || nLast >= kExact ||
        nLast <= -kExact || (scaledStart >= kExact || scaledStart <= -kExact))
        return false;
    n0 = static_cast<int64_t>(nFirst);
    return true;
}

}  // namespace

void RoundHalfEvenSeries(int32_t start, float step, int64_t first, std::span<int32_t> out) {
    int64_t n = 0;
    int64_t m = 0;
    int shift = 0;
    if (!SeriesIsExact(start, step, first, out.size(), n, m, shift)) {
        for (size_t j = 0; j < out.size(); ++j) {
            const double i = static_cast<double>(first + static_cast<int64_t>(j));
            out[j] = RoundHalfEven(start + i * step);
        }
        return;
    }
    const int64_t half = int64_t{1} << (shift - 1);
    const int64_t mask = (int64_t{1} << shift) - 1;
    for (int32_t& value : out) {
        // floor(n / 2^shift) and the remainder; up past the half, and at
        // exactly the half to the even neighbour.
        const int64_t whole = n >> shift;
        const int64_t rest = n & mask;
        value = static_cast<int32_t>(whole + ((rest > half) | ((rest == half) & (whole & 1))));
        n += m;
    }
}

}  // namespace qsc
