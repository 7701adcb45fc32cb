#include "platform/rounding.h"

#include <algorithm>
#include <bit>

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
    // step = m / 2^shift, read from the float's own fields: 24 significant
    // bits (23 stored and the leading one of a normal number).
    const uint32_t bits = std::bit_cast<uint32_t>(step);
    const int exponent = static_cast<int>((bits >> 23) & 0xFF);
    const int64_t significand = bits & 0x7FFFFF;
    m = exponent == 0 ? significand : (significand | 0x800000);
    if (bits >> 31) m = -m;
    shift = m == 0 ? 1 : 150 - std::max(exponent, 1);  // 2^-149 is the smallest float step
    if (shift > 40) return false;
    if (shift < 1) {  // a whole step: scale it to a half-unit grid
        if (1 - shift > 20) return false;
        m <<= (1 - shift);
        shift = 1;
    }
    const int64_t last = first + static_cast<int64_t>(count);
    const int64_t scaledStart = int64_t{start} * (int64_t{1} << shift);
    // In 128 bits nothing here overflows; n_i is linear in i, so its ends
    // bound it.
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
