#include "platform/image_io/png_strip.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/image_io/png_chunk.h"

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

// Sub: each byte less the same byte of the pixel to its left.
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

// Up: each byte less the same byte of the row above.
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

// The row as the file stores it: a filter type, then the filtered bytes.
// Colour rows take Sub (flat runs across) or Up (rows repeating the one
// above), whichever costs less; palette indices are not numbers that
// differences make smaller, so they stay unfiltered, as PNG advises.
void FilterRow(const PngStrip& strip, const uint8_t* row, const uint8_t* above, uint8_t* out, uint8_t* spare) {
    const size_t count = strip.rowBytes;
    if (strip.bytesPerPixel == 1) {
        out[0] = kFilterNone;
        std::memcpy(out + 1, row, count);
        return;
    }
    const uint64_t subCost = FilterSub(row, out + 1, count, static_cast<size_t>(strip.bytesPerPixel));
    out[0] = kFilterSub;
    if (above == nullptr) return;  // the picture's top row: Up would be None
    if (FilterUp(row, above, spare, count) < subCost) {
        out[0] = kFilterUp;
        std::memcpy(out + 1, spare, count);
    }
}

}  // namespace

PngStripCompressor::PngStripCompressor() {
    // Runs of equal bytes only (what filtered screens are made of): much
    // faster than searching for longer matches, and nearly as good on screens.
    ready_ = deflateInit2(&stream_, 1, Z_DEFLATED, -15, 8, Z_RLE) == Z_OK;
}

PngStripCompressor::~PngStripCompressor() {
    if (ready_) deflateEnd(&stream_);
}

// Room for at least `more` bytes of output after the chunk's bytes so far.
void PngStripCompressor::Reserve(size_t more) {
    if (chunk_.size() < chunkBytes_ + more) chunk_.resize(chunkBytes_ + more);
    stream_.next_out = chunk_.data() + chunkBytes_;
    stream_.avail_out = static_cast<uInt>(chunk_.size() - chunkBytes_);
}

// Feeds bytes to the compressor (all of them, or to a byte boundary with
// Z_SYNC_FLUSH), growing the chunk as the output needs.
bool PngStripCompressor::Deflate(const uint8_t* bytes, size_t count, int flush) {
    stream_.next_in = const_cast<Bytef*>(bytes);
    stream_.avail_in = static_cast<uInt>(count);
    for (;;) {
        if (stream_.avail_out == 0) Reserve(count + 1024);
        const uInt room = stream_.avail_out;
        const int result = deflate(&stream_, flush);
        chunkBytes_ += room - stream_.avail_out;
        if (result != Z_OK && result != Z_BUF_ERROR) return false;
        // Done when all input is taken and, for a flush, the output had room
        // to spare (zlib's sign that nothing of the flush is left).
        if (stream_.avail_in == 0 && (flush == Z_NO_FLUSH || stream_.avail_out != 0)) return true;
    }
}

bool PngStripCompressor::Compress(const PngStrip& strip) {
    if (!ready_ || strip.rowBytes == 0 || strip.rows.size() < strip.rowBytes * strip.rowCount) return false;
    if (deflateReset(&stream_) != Z_OK) return false;
    const size_t filteredRowBytes = strip.rowBytes + 1;
    filteredBytes_ = strip.rowCount * filteredRowBytes;
    filtered_.resize(filteredRowBytes);
    spare_.resize(strip.rowBytes);

    // The chunk's length and type, then the data as it comes out of zlib.
    chunkBytes_ = 0;
    Reserve(kPngChunkHeadBytes + sizeof kZlibHeader + deflateBound(&stream_, static_cast<uLong>(filteredBytes_)) +
            kPngChunkTailBytes + 16);
    std::memcpy(chunk_.data() + 4, "IDAT", 4);
    chunkBytes_ = kPngChunkHeadBytes;
    if (strip.opensStream) {
        std::memcpy(chunk_.data() + chunkBytes_, kZlibHeader, sizeof kZlibHeader);
        chunkBytes_ += sizeof kZlibHeader;
    }
    Reserve(0);

    uLong adler = adler32(0L, Z_NULL, 0);
    for (size_t r = 0; r < strip.rowCount; ++r) {
        const uint8_t* row = strip.rows.data() + r * strip.rowBytes;
        const uint8_t* above =
            r > 0 ? row - strip.rowBytes : (strip.above.size() == strip.rowBytes ? strip.above.data() : nullptr);
        FilterRow(strip, row, above, filtered_.data(), spare_.data());
        adler = adler32(adler, filtered_.data(), static_cast<uInt>(filteredRowBytes));
        if (!Deflate(filtered_.data(), filteredRowBytes, Z_NO_FLUSH)) return false;
    }
    if (!Deflate(nullptr, 0, Z_SYNC_FLUSH)) return false;
    adler_ = static_cast<uint32_t>(adler);

    // The chunk's length and CRC, now that its data is known.
    if (chunk_.size() < chunkBytes_ + kPngChunkTailBytes) chunk_.resize(chunkBytes_ + kPngChunkTailBytes);
    SealPngChunk(chunk_.data(), chunkBytes_ - kPngChunkHeadBytes);
    chunkBytes_ += kPngChunkTailBytes;
    return true;
}

}  // namespace qsc
