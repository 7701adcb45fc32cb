#include "platform/image_io/png_row_filters.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace qsc {

namespace {

// The filter types a row starts with.
constexpr uint8_t kFilterNone = 0;
constexpr uint8_t kFilterSub = 1;
constexpr uint8_t kFilterUp = 2;

// Each filter writes the filtered bytes and returns their cost: their sum
// read as signed values, the usual estimate of how well a row will compress
// (smaller is better).

#ifdef __SSE2__
// The signed bytes' sizes, |v|, summed into the two halves of the result:
// as unsigned bytes, |v| is the smaller of v and -v.
inline __m128i AddCost(__m128i sums, __m128i filtered) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i size = _mm_min_epu8(filtered, _mm_sub_epi8(zero, filtered));
    return _mm_add_epi64(sums, _mm_sad_epu8(size, zero));
}

inline uint64_t CostOf(__m128i sums) {
    return static_cast<uint64_t>(_mm_cvtsi128_si64(sums)) +
           static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
}
#endif

inline uint64_t ByteCost(uint8_t filtered) {
    return static_cast<uint64_t>(std::abs(static_cast<int8_t>(filtered)));
}

uint64_t FilterSub(const uint8_t* row, uint8_t* out, size_t count, size_t bytesPerPixel) {
    uint64_t cost = 0;
    size_t i = 0;
    for (; i < std::min(count, bytesPerPixel); ++i) {
        out[i] = row[i];
        cost += ByteCost(out[i]);
    }
#ifdef __SSE2__
    __m128i sums = _mm_setzero_si128();
    for (; i + 16 <= count; i += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        const __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i - bytesPerPixel));
        const __m128i filtered = _mm_sub_epi8(here, left);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), filtered);
        sums = AddCost(sums, filtered);
    }
    cost += CostOf(sums);
#endif
    for (; i < count; ++i) {
        out[i] = static_cast<uint8_t>(row[i] - row[i - bytesPerPixel]);
        cost += ByteCost(out[i]);
    }
    return cost;
}

// `out` may be `row`: each byte is read before it is written.
uint64_t FilterUp(const uint8_t* row, const uint8_t* above, uint8_t* out, size_t count) {
    uint64_t cost = 0;
    size_t i = 0;
#ifdef __SSE2__
    __m128i sums = _mm_setzero_si128();
    for (; i + 16 <= count; i += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        const __m128i up = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i));
        const __m128i filtered = _mm_sub_epi8(here, up);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), filtered);
        sums = AddCost(sums, filtered);
    }
    cost += CostOf(sums);
#endif
    for (; i < count; ++i) {
        out[i] = static_cast<uint8_t>(row[i] - above[i]);
        cost += ByteCost(out[i]);
    }
    return cost;
}

}  // namespace

void FilterPngRows(uint8_t* rows, size_t rowCount, size_t rowBytes, size_t bytesPerPixel, const uint8_t* above,
                   PngRowFilter filter, std::vector<uint8_t>& spare) {
    if (filter == PngRowFilter::SubOrUp && spare.size() < 2 * rowBytes) spare.resize(2 * rowBytes);
    for (size_t r = rowCount; r-- > 0;) {
        uint8_t* row = rows + r * (rowBytes + 1);
        const uint8_t* up = r > 0 ? row - rowBytes : above;
        uint8_t* bytes = row + 1;
        if (filter == PngRowFilter::None || (filter == PngRowFilter::Up && up == nullptr)) {
            row[0] = kFilterNone;
        } else if (filter == PngRowFilter::Up) {
            row[0] = kFilterUp;
            FilterUp(bytes, up, bytes, rowBytes);
        } else {
            uint8_t* sub = spare.data();
            uint8_t* upped = spare.data() + rowBytes;
            const uint64_t subCost = FilterSub(bytes, sub, rowBytes, bytesPerPixel);
            const bool takeUp = up != nullptr && FilterUp(bytes, up, upped, rowBytes) < subCost;
            row[0] = takeUp ? kFilterUp : kFilterSub;
            std::memcpy(bytes, takeUp ? upped : sub, rowBytes);
        }
    }
}

}  // namespace qsc
