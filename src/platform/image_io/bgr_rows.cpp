#include "platform/image_io/bgr_rows.h"

#include <bit>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QSC_HAS_SSSE3_PATH 1
#endif

namespace qsc {

namespace {

void PackPixels(const uint8_t* source, uint8_t* row, int32_t count) {
    for (int32_t x = 0; x < count; ++x, source += 4, row += 3) {
        row[0] = source[0];
        row[1] = source[1];
        row[2] = source[2];
    }
}

#ifdef QSC_HAS_SSSE3_PATH
// One byte shuffle turns four pixels (16 bytes) into twelve. Each store
// writes 16 bytes, so the loop stops while 16 bytes of the row remain ahead
// of it, and the last pixels go the portable way.
__attribute__((target("ssse3"))) void PackBgrRowSsse3(const uint8_t* source, uint8_t* row, int32_t width) {
    const __m128i dropFourth = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    int32_t x = 0;
    for (; x + 6 <= width; x += 4, source += 16, row += 12) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row), _mm_shuffle_epi8(pixels, dropFourth));
    }
    PackBgrRowPortable(source, row, width - x);
}

bool HasSsse3() {
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}
#endif

}  // namespace

void PackBgrRowPortable(const uint8_t* source, uint8_t* row, int32_t width) {
    static_assert(std::endian::native == std::endian::little);
    // Eight pixels (32 bytes) become three 64-bit words (24 bytes).
    int32_t x = 0;
    for (; x + 8 <= width; x += 8, source += 32, row += 24) {
        uint64_t p[4];
        std::memcpy(p, source, sizeof p);
        // Two pixels of one word become its low six bytes.
        const auto two = [](uint64_t v) { return (v & 0xFFFFFFull) | ((v >> 8) & 0xFFFFFF000000ull); };
        const uint64_t a = two(p[0]), b = two(p[1]), c = two(p[2]), d = two(p[3]);
        const uint64_t packed[3] = {a | (b << 48), (b >> 16) | (c << 32), (c >> 32) | (d << 16)};
        std::memcpy(row, packed, sizeof packed);
    }
    PackPixels(source, row, width - x);
}

void PackBgrRow(const uint8_t* source, uint8_t* row, int32_t width) {
#ifdef QSC_HAS_SSSE3_PATH
    if (HasSsse3()) {
        PackBgrRowSsse3(source, row, width);
        return;
    }
#endif
    PackBgrRowPortable(source, row, width);
}

}  // namespace qsc
