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

void PackSwappedPixels(const uint8_t* source, uint8_t* row, int32_t count) {
    for (int32_t x = 0; x < count; ++x, source += 4, row += 3) {
        row[0] = source[2];
        row[1] = source[1];
        row[2] = source[0];
    }
}

#ifdef QSC_HAS_SSSE3_PATH
// One byte shuffle turns four pixels (16 bytes) into twelve, in the order
// the shuffle names. Each store writes 16 bytes, so the loop stops while 16
// bytes of the row remain ahead of it, and the last pixels go the portable
// way. Returns how many pixels it packed.
__attribute__((target("ssse3"))) int32_t PackRowSsse3(const uint8_t* source, uint8_t* row, int32_t width,
                                                      bool redFirst) {
    const __m128i order = redFirst ? _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1)
                                   : _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    int32_t x = 0;
    for (; x + 6 <= width; x += 4, source += 16, row += 12) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row), _mm_shuffle_epi8(pixels, order));
    }
    return x;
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
        const int32_t done = PackRowSsse3(source, row, width, false);
        PackBgrRowPortable(source + 4 * static_cast<size_t>(done), row + 3 * static_cast<size_t>(done), width - done);
        return;
    }
#endif
    PackBgrRowPortable(source, row, width);
}

void PackRgbRowPortable(const uint8_t* source, uint8_t* row, int32_t width) {
    PackSwappedPixels(source, row, width);
}

void PackRgbRow(const uint8_t* source, uint8_t* row, int32_t width) {
#ifdef QSC_HAS_SSSE3_PATH
    if (HasSsse3()) {
        const int32_t done = PackRowSsse3(source, row, width, true);
        PackRgbRowPortable(source + 4 * static_cast<size_t>(done), row + 3 * static_cast<size_t>(done), width - done);
        return;
    }
#endif
    PackRgbRowPortable(source, row, width);
}

}  // namespace qsc
