#pragma once
// One strip of a PNG file's rows, compressed on its own: its rows filtered
// and deflated as its content asks, as a piece of the file's one zlib stream
// that can be joined to the pieces before and after it. The strips of a picture
// are compressed side by side, on every core.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/image_io/deflate_runs.h"

struct libdeflate_compressor;

namespace qsc {

// The rows of a strip in the file's layout: each row a byte for its filter
// type, then its pixels as the file stores them before filtering: R, G, B (3
// bytes a pixel) or palette indices (1 byte a pixel). Compressing filters
// them in place.
struct PngStrip {
    std::vector<uint8_t> rows;   // at least (1 + rowBytes) * rowCount bytes
    std::vector<uint8_t> above;  // the row above the strip's first, unfiltered; empty at the picture's top
    size_t rowBytes = 0;
    size_t rowCount = 0;
    int bytesPerPixel = 3;
    bool opensStream = false;  // the picture's first strip: the zlib header goes first
};

// What a strip shows, as far as its compression is concerned, by the share
// of its pixels that equal their left neighbour.
enum class PngStripKind {
    // Text, windows, flat colour: most pixels (kPngFlatShare) are.
    Flat,
    // Text or flat areas beside a photo, a photo with large even areas.
    Detailed,
    // A photo or a gradient: few pixels are (below kPngPhotoShare).
    Photo,
};

// How a strip was compressed.
enum class PngStripCoding {
    // A Flat strip: Sub or Up, row by row (a palette strip unfiltered),
    // deflated with a thorough search for repeats (the same glyphs recur
    // across lines), the strip as one whole. Sub turns the even background
    // of text into zeros and Up a row that repeats the one above; either
    // takes the gradients of a photo beside the text, which unfiltered would
    // cost about twice as much.
    Repeats,
    // A Detailed strip, or a Photo strip whose filtered bytes repeat beyond
    // runs (a photo enlarged to the screen): each byte less the one above
    // (Up), deflated at the fastest level in pieces of kPngPieceBytes.
    FastRepeats,
    // A Photo strip whose filtered bytes repeat in runs only (a photo at its
    // own size): Sub or Up, row by row, and runs (deflate_runs.h).
    Runs,
};

// The shares (0 to 1) of pixels equal to their left neighbour that part the
// kinds: a screen of text is at 0.8 and more, half a screen of text beside a
// photo at 0.5 to 0.7, a photo at its own size below 0.2.
constexpr double kPngFlatShare = 0.7;
constexpr double kPngPhotoShare = 0.3;
// The levels of libdeflate for the two codings that search for repeats.
constexpr int kPngRepeatsLevel = 4;
constexpr int kPngFastRepeatsLevel = 1;
// FastRepeats' pieces: libdeflate writes each as one block, whose end is
// found from the block's own codes (deflate_stream_end.h).
constexpr size_t kPngPieceBytes = size_t{32} << 10;

// The kind a strip's content asks for.
PngStripKind ChooseStripKind(const PngStrip& strip);

// Compresses strips into IDAT chunks, each holding a strip's compressed rows
// and ending on a byte boundary after an empty stored block, so that the next
// strip's data can follow (as a zlib flush leaves it); the stream's end (a
// final block and the checksum) is the caller's. Keeps its memory and its
// compressors from one strip to the next, so that a picture's strips are not
// slowed by fresh memory's first touch.
class PngStripCompressor {
public:
    PngStripCompressor() = default;
    ~PngStripCompressor();
    PngStripCompressor(const PngStripCompressor&) = delete;
    PngStripCompressor& operator=(const PngStripCompressor&) = delete;

    // Filters the strip's rows in place and compresses them; false when the
    // compressor fails (out of memory).
    bool Compress(PngStrip& strip);
    // The chunk of the last Compress, whole.
    const uint8_t* Chunk() const { return chunk_.get(); }
    size_t ChunkBytes() const { return chunkBytes_; }
    // Adler-32 of the strip's filtered rows (with their filter types), and
    // how many bytes it covers.
    uint32_t Adler() const { return adler_; }
    size_t FilteredBytes() const { return filteredBytes_; }
    // How the last strip was compressed.
    PngStripCoding Coding() const { return coding_; }

private:
    libdeflate_compressor* CompressorFor(PngStripCoding coding);
    // For a Photo strip, FastRepeats or Runs, whichever codes a sample of
    // its rows smaller: an eighth of them, from four places. (The sample's
    // rows lack the rows above them that a search for repeats finds text
    // in, which is why Detailed strips are not tried.)
    PngStripCoding CodingByTrial(const PngStrip& strip);
    // Appends the bytes, deflated, as a piece of the stream that others can follow.
    void AppendPiece(libdeflate_compressor* compressor, const uint8_t* bytes, size_t count);
    void AppendStored(const uint8_t* bytes, size_t count);
    void Reserve(size_t more);

    libdeflate_compressor* repeats_ = nullptr;
    libdeflate_compressor* fastRepeats_ = nullptr;
    DeflateRuns runs_;
    std::vector<uint8_t> spare_;  // the row filters' scratch room
    std::vector<uint8_t> trial_;  // the first rows, filtered for a trial
    std::vector<uint8_t> trialOut_;
    // Grows, never shrinks; its first chunkBytes_ bytes are the chunk. Left
    // uninitialised, so that only the pages the output reaches are touched
    // (a strip of text compresses to a small part of the room it is given).
    std::unique_ptr<uint8_t[]> chunk_;
    size_t chunkCapacity_ = 0;
    size_t chunkBytes_ = 0;
    uint32_t adler_ = 1;
    size_t filteredBytes_ = 0;
    PngStripCoding coding_ = PngStripCoding::Repeats;
};

// The zlib header that opens the stream (deflate, 32 KiB window, fastest
// level), and the final block that closes it before the checksum.
constexpr uint8_t kZlibHeader[2] = {0x78, 0x01};
constexpr uint8_t kEmptyFinalBlock[2] = {0x03, 0x00};

}  // namespace qsc
