#include "platform/image_io/png_strip.h"

#include <libdeflate.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/image_io/deflate_stream_end.h"
#include "platform/image_io/png_chunk.h"
#include "platform/image_io/png_row_filters.h"

namespace qsc {

namespace {

// A stored block: its header byte (not final, stored, padding), the length
// and its complement, then at most 65535 bytes.
constexpr size_t kStoredHeadBytes = 5;
constexpr size_t kStoredMostBytes = 65535;
// A Photo strip's trial takes rows from so many places.
constexpr size_t kTrialParts = 4;

// How many of an RGB row's pixels after the first equal the pixel on their left.
size_t FlatPixels(const uint8_t* row, size_t pixels) {
    size_t flat = 0;
    size_t p = 1;
#ifdef __SSE2__
    // 16 pixels at a time: the equal bytes of 48, and a pixel flat where its
    // three bytes all are.
    constexpr uint64_t kFirstBytes = 0x249249249249ull;  // bit 3k for each of the 16 pixels
    for (; p + 16 <= pixels; p += 16) {
        const uint8_t* here = row + 3 * p;
        uint64_t equal = 0;
        for (int part = 0; part < 3; ++part) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(here + 16 * part));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(here + 16 * part - 3));
            equal |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b))))
                     << (16 * part);
        }
        flat += static_cast<size_t>(std::popcount(equal & (equal >> 1) & (equal >> 2) & kFirstBytes));
    }
#endif
    for (; p < pixels; ++p) flat += std::memcmp(row + 3 * p, row + 3 * p - 3, 3) == 0 ? 1 : 0;
    return flat;
}

PngRowFilter FilterFor(PngStripCoding coding) {
    return coding == PngStripCoding::FastRepeats ? PngRowFilter::Up : PngRowFilter::SubOrUp;
}

size_t StoredBytes(size_t count) {
    return count + kStoredHeadBytes * std::max<size_t>(1, (count + kStoredMostBytes - 1) / kStoredMostBytes);
}

}  // namespace

PngStripKind ChooseStripKind(const PngStrip& strip) {
    // Palette indices are no numbers that differences make smaller: they
    // stay unfiltered, as PNG advises, and repeats are what compresses them.
    if (strip.bytesPerPixel != 3) return PngStripKind::Flat;
    const size_t pixels = strip.rowBytes / 3;
    if (pixels < 2 || strip.rowCount == 0) return PngStripKind::Flat;
    size_t flat = 0;
    size_t sampled = 0;
    // Every row: a sample of rows could fall on rows of one kind only where
    // the picture repeats (a pattern of stripes, lines of text a few rows apart).
    for (size_t r = 0; r < strip.rowCount; ++r) {
        flat += FlatPixels(strip.rows.data() + r * (strip.rowBytes + 1) + 1, pixels);
        sampled += pixels - 1;
    }
    const double share = static_cast<double>(flat) / static_cast<double>(sampled);
    if (share >= kPngFlatShare) return PngStripKind::Flat;
    return share >= kPngPhotoShare ? PngStripKind::Detailed : PngStripKind::Photo;
}

PngStripCompressor::~PngStripCompressor() {
    libdeflate_free_compressor(repeats_);
    libdeflate_free_compressor(fastRepeats_);
}

libdeflate_compressor* PngStripCompressor::CompressorFor(PngStripCoding coding) {
    const bool fast = coding == PngStripCoding::FastRepeats;
    libdeflate_compressor*& compressor = fast ? fastRepeats_ : repeats_;
    if (compressor == nullptr) compressor = libdeflate_alloc_compressor(fast ? kPngFastRepeatsLevel : kPngRepeatsLevel);
    return compressor;
}

PngStripCoding PngStripCompressor::CodingByTrial(const PngStrip& strip) {
    libdeflate_compressor* compressor = CompressorFor(PngStripCoding::FastRepeats);
    if (compressor == nullptr) return PngStripCoding::Runs;
    // Rows from kTrialParts places spread over the strip (text lines and the
    // space between them, a photo's sky and its ground), an eighth of the
    // strip, or at least a row from each place.
    const size_t filteredRowBytes = strip.rowBytes + 1;
    const size_t parts = std::min(kTrialParts, strip.rowCount);
    const size_t partRows = std::max<size_t>(1, strip.rowCount / (8 * parts));
    if (trial_.size() < parts * partRows * filteredRowBytes) trial_.resize(parts * partRows * filteredRowBytes);
    const auto bytesPerPixel = static_cast<size_t>(strip.bytesPerPixel);
    // Fills the trial's rows, filtered; returns how many bytes they take.
    const auto filterTrial = [&](PngRowFilter filter) {
        size_t bytes = 0;
        for (size_t part = 0; part < parts; ++part) {
            const size_t first = part * strip.rowCount / parts;
            const size_t rows = std::min(partRows, strip.rowCount - first);
            uint8_t* to = trial_.data() + bytes;
            std::memcpy(to, strip.rows.data() + first * filteredRowBytes, rows * filteredRowBytes);
            const uint8_t* above = first > 0 ? strip.rows.data() + (first - 1) * filteredRowBytes + 1
                                   : strip.above.size() == strip.rowBytes ? strip.above.data()
                                                                          : nullptr;
            FilterPngRows(to, rows, strip.rowBytes, bytesPerPixel, above, filter, spare_);
            bytes += rows * filteredRowBytes;
        }
        return bytes;
    };
    const size_t bytes = filterTrial(PngRowFilter::SubOrUp);
    const size_t runs = runs_.Measure(trial_.data(), bytes);
    filterTrial(PngRowFilter::Up);
    const size_t bound = libdeflate_deflate_compress_bound(compressor, bytes);
    if (trialOut_.size() < bound) trialOut_.resize(bound);
    const size_t repeats = libdeflate_deflate_compress(compressor, trial_.data(), bytes, trialOut_.data(), bound);
    return repeats != 0 && repeats < runs ? PngStripCoding::FastRepeats : PngStripCoding::Runs;
}

// Room for at least `more` bytes after the chunk's bytes so far.
void PngStripCompressor::Reserve(size_t more) {
    const size_t needed = chunkBytes_ + more;
    if (needed <= chunkCapacity_) return;
    const size_t capacity = std::max(needed, chunkCapacity_ + chunkCapacity_ / 2);
    std::unique_ptr<uint8_t[]> grown(new uint8_t[capacity]);
    if (chunkBytes_ > 0) std::memcpy(grown.get(), chunk_.get(), chunkBytes_);
    chunk_ = std::move(grown);
    chunkCapacity_ = capacity;
}

void PngStripCompressor::AppendStored(const uint8_t* bytes, size_t count) {
    Reserve(StoredBytes(count));
    do {
        const size_t length = std::min(count, kStoredMostBytes);
        uint8_t* out = chunk_.get() + chunkBytes_;
        const auto complement = static_cast<uint16_t>(~length);
        const uint8_t head[kStoredHeadBytes] = {0x00, static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
                                                static_cast<uint8_t>(complement),
                                                static_cast<uint8_t>(complement >> 8)};
        std::memcpy(out, head, kStoredHeadBytes);
        std::memcpy(out + kStoredHeadBytes, bytes, length);
        chunkBytes_ += kStoredHeadBytes + length;
        bytes += length;
        count -= length;
    } while (count > 0);
}

void PngStripCompressor::AppendPiece(libdeflate_compressor* compressor, const uint8_t* bytes, size_t count) {
    const size_t bound = libdeflate_deflate_compress_bound(compressor, count);
    const size_t stored = StoredBytes(count);
    Reserve(std::max(bound + kDeflateJoinSlack, stored));
    uint8_t* out = chunk_.get() + chunkBytes_;
    const size_t written = libdeflate_deflate_compress(compressor, bytes, count, out, bound);
    // A piece that does not compress goes in as it is, as does one whose
    // end cannot be found (never seen: libdeflate writes whole streams).
    if (written != 0 && written + kDeflateJoinSlack < stored) {
        if (const std::optional<size_t> joined = EndWithoutFinalBlock(out, written)) {
            chunkBytes_ += *joined;
            return;
        }
    }
    AppendStored(bytes, count);
}

bool PngStripCompressor::Compress(PngStrip& strip) {
    const size_t filteredRowBytes = strip.rowBytes + 1;
    if (strip.rowBytes == 0 || strip.rowCount == 0 || strip.rows.size() < strip.rowCount * filteredRowBytes)
        return false;
    switch (ChooseStripKind(strip)) {
    case PngStripKind::Flat:
        coding_ = PngStripCoding::Repeats;
        break;
    case PngStripKind::Detailed:
        coding_ = PngStripCoding::FastRepeats;
        break;
    case PngStripKind::Photo:
        coding_ = CodingByTrial(strip);
        break;
    }
    libdeflate_compressor* compressor = nullptr;
    if (coding_ != PngStripCoding::Runs) {
        compressor = CompressorFor(coding_);
        if (compressor == nullptr) return false;
    }

    filteredBytes_ = strip.rowCount * filteredRowBytes;
    uint8_t* const rows = strip.rows.data();
    const PngRowFilter filter = strip.bytesPerPixel == 1 ? PngRowFilter::None : FilterFor(coding_);
    FilterPngRows(rows, strip.rowCount, strip.rowBytes, static_cast<size_t>(strip.bytesPerPixel),
                  strip.above.size() == strip.rowBytes ? strip.above.data() : nullptr, filter, spare_);
    adler_ = libdeflate_adler32(1, rows, filteredBytes_);

    // The chunk's length and type, then the pieces of the stream.
    chunkBytes_ = 0;
    Reserve(kPngChunkHeadBytes + sizeof kZlibHeader);
    std::memcpy(chunk_.get() + 4, "IDAT", 4);
    chunkBytes_ = kPngChunkHeadBytes;
    if (strip.opensStream) {
        std::memcpy(chunk_.get() + chunkBytes_, kZlibHeader, sizeof kZlibHeader);
        chunkBytes_ += sizeof kZlibHeader;
    }
    if (coding_ == PngStripCoding::Runs) {
        Reserve(DeflateRuns::Bound(filteredBytes_));
        chunkBytes_ += runs_.Compress(rows, filteredBytes_, chunk_.get() + chunkBytes_);
    } else {
        const size_t piece = coding_ == PngStripCoding::FastRepeats ? kPngPieceBytes : filteredBytes_;
        for (size_t at = 0; at < filteredBytes_; at += piece)
            AppendPiece(compressor, rows + at, std::min(piece, filteredBytes_ - at));
    }

    // The chunk's length and CRC, now that its data is known.
    Reserve(kPngChunkTailBytes);
    SealPngChunk(chunk_.get(), chunkBytes_ - kPngChunkHeadBytes);
    chunkBytes_ += kPngChunkTailBytes;
    return true;
}

}  // namespace qsc
